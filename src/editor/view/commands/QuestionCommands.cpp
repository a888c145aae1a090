// The Edit view's question screens: the menus' question kinds and the Ctrl+Alt+F keys.
#include "editor/view/commands/QuestionCommands.h"

#include "editor/view/EditFrmVw.h"
#include "editor/view/QuestionOverView.h"
#include "platform/ui/window/Messages.h"

// Adds question screens to the course, with one handler for each kind that passes the view and its
// QuestionKind to AddQuestion. InsertQuestionForKey maps F1 to F10 onto ten of these handlers, so
// a key and the matching command take the same path. It looks only at the key code, so the caller
// must already have checked the modifier keys. Remediation goes another way, through a
// QuestionPresenter built for the one call.
bool kv::editor::QuestionCommands::InsertQuestionForKey(UINT key) {
    switch (key) {
    case VK_F1:
        OnInsertCompleteParagraph();
        break;
    case VK_F2:
        OnFillInTheBlanks();
        break;
    case VK_F3:
        OnMatchThePairs();
        break;
    case VK_F4:
        OnMultipleChoice();
        break;
    case VK_F5:
        OnInsertTrueFalse();
        break;
    case VK_F6:
        OnInsertPartsIdentification();
        break;
    case VK_F7:
        OnInsertFreeFormText();
        break;
    case VK_F8:
        OnInsertFlashQuestion();
        break;
    case VK_F9:
        OnInsertLikertQuestion();
        break;
    case VK_F10:
        AddDropdownQuestion();
        break;
    default:
        // False means that the key is not one of the ten, so the caller can handle it otherwise.
        // True means only that a handler ran, not that a question was added, since the handlers
        // return nothing.
        return false;
    }
    return true;
}

void kv::editor::QuestionCommands::OnInsertCompleteParagraph() {
    AddQuestion(m_view, QuestionKind::CompleteParagraph);
}

void kv::editor::QuestionCommands::OnFillInTheBlanks() {
    AddQuestion(m_view, QuestionKind::FillBlanks);
}

void kv::editor::QuestionCommands::OnMatchThePairs() {
    AddQuestion(m_view, QuestionKind::MatchPairs);
}

void kv::editor::QuestionCommands::OnMultipleChoice() {
    AddQuestion(m_view, QuestionKind::MultipleChoice);
}

void kv::editor::QuestionCommands::OnInsertTrueFalse() {
    AddQuestion(m_view, QuestionKind::TrueFalse);
}

void kv::editor::QuestionCommands::OnInsertPartsIdentification() {
    AddQuestion(m_view, QuestionKind::PartsIdentification);
}

void kv::editor::QuestionCommands::OnInsertFreeFormText() {
    AddQuestion(m_view, QuestionKind::FreeFormText);
}

void kv::editor::QuestionCommands::OnInsertFlashQuestion() {
    AddQuestion(m_view, QuestionKind::Flash);
}

void kv::editor::QuestionCommands::OnInsertLikertQuestion() {
    AddQuestion(m_view, QuestionKind::Likert);
}

void kv::editor::QuestionCommands::AddDropdownQuestion() {
    AddQuestion(m_view, QuestionKind::Dropdown);
}

// Branching has no case in InsertQuestionForKey, so no function key reaches it there.
void kv::editor::QuestionCommands::OnAddBranchingQuestion() {
    AddQuestion(m_view, QuestionKind::Branching);
}

void kv::editor::QuestionCommands::OnAddRemediation() {
    if (CKestrovaDoc* course = m_view.GetCourse()) {
        // The host must be alive while the presenter uses it; both last only for this call.
        // Without a course neither is made.
        QuestionOverView host(m_view);
        kv::editor::QuestionPresenter(*course, host).AddRemediation();
    }
}
