// The question, activity, branching-question and remediation insertions of the Edit view: the
// screens are QuestionPresenter's; the view asks, and shows the new screen.
#include "editor/view/EditFrmVw.h"
#include "editor/view/ViewScreenInsertion.h"

#include "dialogs/remediation/DlgRemediation.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "editor/pane/LeftPane.h"
#include "editor/presenters/QuestionPresenter.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/ComponentTypes.h"
#include "platform/base/system/MessageBox.h"

namespace {
using kv::editor::QuestionKind;

// Connects the insert commands of the view with QuestionPresenter. A command builds this host on
// the stack, hands it to a temporary presenter and is done when the presenter returns; in between,
// the presenter calls back through the host to ask the user or show a screen. New screens reach
// the panes through ShowInsertedScreen, while UpdateScreenLists does the list work which that
// method can be told to leave out. Nothing is kept here between two commands.
class QuestionOverView : public kv::editor::ViewScreenInsertion<kv::editor::QuestionView> {
public:
    using ViewScreenInsertion::ViewScreenInsertion;
    bool AskYesNo(const CString& text) override {
        return AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION) == IDYES;
    }
    bool IsInLastAssessmentTopic(CMetaMPage* screen) override {
        return View().IsInLastAssessmentTopic(screen) != FALSE;
    }
    void ScrollCanvasToOrigin() override {
        // The canvas object can exist without a window, so the handle is checked before scrolling.
        if (CScrollViewEx* canvas = View().GetCanvas(); canvas != nullptr && canvas->m_hWnd != nullptr) {
            canvas->ScrollToPosition(CPoint(0, 0));
        }
    }
    bool AskRemediation(kv::editor::RemediationAnswer& answer) override {
        CDlgRemediation dialog(&View());
        dialog.m_pDoc = View().GetCourse();
        // The lambda uses this host, which is fine because the dialog is a local that is gone
        // before the host is.
        dialog.m_caption = [this](CMetaMPage* s) { return View().PaneOps()->ThumbCaptionOf(s); };
        if (dialog.DoModal() != IDOK) {
            return false;
        }
        // The values are assigned by position, so their order has to follow the fields of
        // RemediationAnswer. On Cancel the answer is left untouched.
        answer = {dialog.m_questionScreens, dialog.m_nScreenAfter, dialog.m_nScreenReverse,
                  dialog.m_nPassMark};
        return true;
    }
    void ShowRemediationScreen(CMetaMPage* screen) override { View().ShowInsertedScreen(screen, -1, false); }
};

void AddQuestion(CEditFrmVw& view, QuestionKind kind) {
    if (CKestrovaDoc* course = view.GetCourse()) {
        // The host is declared first so that it outlives the temporary presenter, which holds on
        // to it until AddQuestion returns. Without a course the command does nothing.
        QuestionOverView host(view);
        kv::editor::QuestionPresenter(*course, host).AddQuestion(kind);
    }
}

void AddActivity(CEditFrmVw& view, int typeCode, const CString& name) {
    if (CKestrovaDoc* course = view.GetCourse()) {
        QuestionOverView host(view);
        kv::editor::QuestionPresenter(*course, host).AddActivity(typeCode, name);
    }
}
} // namespace

// Moves the view from the current screen to the new one. A selectType of 0 or more selects the
// first object of that type, and -1 selects nothing. With updateLists false the labels, numbers
// and page lists stay as they are until UpdateScreenLists is called, which saves rebuilding them
// for each screen of a series.
void CEditFrmVw::ShowInsertedScreen(CMetaMPage* screen, int selectType, bool questionFlow, bool updateLists) {
    if (m_pCurrentPage != nullptr) {
        // The thumbnail of the old screen is refreshed while its components are still shown;
        // hiding them comes after.
        UpdateThumb(m_pCurrentPage);
        m_pCurrentPage->HideComponents();
        ClearCanvasSelection();
    }
    AddScreenToPanes(screen);
    if (updateLists) {
        LabelThumbs();
    }
    screen->ShowComponents();
    if (selectType >= 0 && m_pCanvas != nullptr) {
        for (CComponentBase* c : screen->ComponentsOfType(selectType)) {
            m_pCanvas->SetSelectedDirectly(c);
            // Leaves after the first match, so one object at most is selected.
            break;
        }
    }
    if (updateLists) {
        NumberScreens();
        RebuildPageLists();
    }
    if (questionFlow) {
        UpdateCurrentThumb();
    }
    if (CKestrovaDoc* course = GetCourse()) {
        course->SetModifiedFlag(TRUE);
    }
    // Needs both flags: a question shown with updateLists false gets its thumbnail refreshed
    // above, but the menu links wait for UpdateScreenLists.
    if (questionFlow && updateLists) {
        UpdateMenuLinks();
    }
}

void CEditFrmVw::UpdateScreenLists(bool questionFlow) {
    LabelThumbs();
    NumberScreens();
    RebuildPageLists();
    if (questionFlow) {
        UpdateMenuLinks();
    }
}

void CEditFrmVw::OnInsertCompleteParagraph() {
    AddQuestion(*this, QuestionKind::CompleteParagraph);
}

void CEditFrmVw::OnFillInTheBlanks() {
    AddQuestion(*this, QuestionKind::FillBlanks);
}

void CEditFrmVw::OnMatchThePairs() {
    AddQuestion(*this, QuestionKind::MatchPairs);
}

void CEditFrmVw::OnMultipleChoice() {
    AddQuestion(*this, QuestionKind::MultipleChoice);
}

void CEditFrmVw::OnInsertTrueFalse() {
    AddQuestion(*this, QuestionKind::TrueFalse);
}

void CEditFrmVw::OnInsertPartsIdentification() {
    AddQuestion(*this, QuestionKind::PartsIdentification);
}

void CEditFrmVw::OnInsertFreeFormText() {
    AddQuestion(*this, QuestionKind::FreeFormText);
}

void CEditFrmVw::OnInsertFlashQuestion() {
    AddQuestion(*this, QuestionKind::Flash);
}

void CEditFrmVw::OnInsertLikertQuestion() {
    AddQuestion(*this, QuestionKind::Likert);
}

void CEditFrmVw::AddDropdownQuestion() {
    AddQuestion(*this, QuestionKind::Dropdown);
}

void CEditFrmVw::OnAddBranchingQuestion() {
    AddQuestion(*this, QuestionKind::Branching);
}

// The activity commands from here to AddMemory differ in the type code and the name they hand to
// the presenter.
void CEditFrmVw::AddCrossword() {
    AddActivity(*this, kv::kCrossword, u"Crossword puzzle");
}
void CEditFrmVw::AddWordsearch() {
    AddActivity(*this, kv::kWordsearch, u"Wordsearch game");
}
void CEditFrmVw::AddTicTacKnow() {
    AddActivity(*this, kv::kTicTacKnow, u"TicTacKnow game");
}
void CEditFrmVw::AddJigsaw() {
    AddActivity(*this, kv::kJigsaw, u"Jigsaw puzzle");
}
void CEditFrmVw::AddSlider() {
    AddActivity(*this, kv::kSlider, u"Slider puzzle");
}
void CEditFrmVw::AddHangman() {
    AddActivity(*this, kv::kHangman, u"Hangman game");
}
void CEditFrmVw::AddMemory() {
    AddActivity(*this, kv::kMemory, u"Memory game");
}

void CEditFrmVw::OnAddRemediation() {
    if (CKestrovaDoc* course = GetCourse()) {
        // Goes to the presenter directly, since remediation has no question kind; the user's
        // settings come back through AskRemediation.
        QuestionOverView host(*this);
        kv::editor::QuestionPresenter(*course, host).AddRemediation();
    }
}
