/*
 * Turns the questions of a CSV file into course screens, one at a time while the file is being
 * read. Import passes ReadCsvQuestionFile a callback that gets an id for each question, has
 * BuildCsvQuestionScreen make the screen and hands the result to the view. Messages to the user
 * wait until reading is over, so they do not interrupt the import.
 */
#include "editor/presenters/CsvImportPresenter.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/builders/QuestionScreens.h"
#include "editor/course/CsvQuestionFile.h"
#include "objects/ComponentTypes.h"
#include "questions/quiz/ComponentMultipleChoice.h"

namespace kv::editor {
CMetaMPage* BuildCsvQuestionScreen(CKestrovaDoc& course, const CsvQuestion& q, const CString& id,
                                   CMetaMPage* after) {
    switch (q.kind) {
    case CsvQuestionKind::CompleteParagraph:
        return kv::AddCompleteParagraphScreen(course, u"Complete Paragraph", id, after, q.instruction, q.text,
                                              q.words, q.correctFeedback, q.wrongFeedback);
    case CsvQuestionKind::Dropdown:
        return kv::AddDropdownScreen(course, u"Dropdown", id, after, q.instruction, q.text, q.words,
                                     q.correctFeedback, q.wrongFeedback);
    case CsvQuestionKind::FillBlanks:
        return kv::AddFillBlanksScreen(course, u"Fill in Blanks", id, after, q.instruction, q.text, q.words,
                                       q.correctFeedback, q.wrongFeedback);
    case CsvQuestionKind::MultipleChoice: {
        // This builder takes neither an instruction nor the single-answer setting, so both are set
        // afterwards on the multiple choice components of the finished screen.
        CMetaMPage* screen =
            kv::AddMultipleChoiceScreen(course, u"Multiple Choice", id, after, q.text, q.options, q.correct,
                                        q.correctFeedback, q.wrongFeedback, FALSE);
        if (screen != nullptr) {
            for (CComponentBase* c : screen->ComponentsOfType(kv::kMultipleChoice)) {
                if (auto* mc = dynamic_cast<CComponentMultipleChoice*>(c)) {
                    mc->SetOneAnswer(q.oneAnswer);
                    mc->SetInstruction(q.instruction);
                }
            }
        }
        return screen;
    }
    case CsvQuestionKind::TrueFalse:
        return kv::AddTrueFalseScreen(course, u"True False", id, after, q.text, q.options, q.correct,
                                      q.correctFeedback, q.wrongFeedback, TRUE, q.instruction);
    }
    return nullptr;
}

// Gives the component type passed on to the view with the new screen; -1 stands for the kinds that
// have none.
int CsvQuestionSelectType(CsvQuestionKind kind) {
    if (kind == CsvQuestionKind::CompleteParagraph) {
        return kv::kCompleteParagraph;
    }
    return kind == CsvQuestionKind::Dropdown ? kv::kDropdown : -1;
}

void CsvImportPresenter::Import() {
    CString path;
    if (!m_view.ChooseCsvFile(path)) {
        return;
    }
    int imported = 0;
    bool beyondLimit = false;
    const CsvFileReport report = ReadCsvQuestionFile(path, [&](const CsvQuestion& question) {
        // The check comes before the count, so only a question beyond the limit sets the flag; a
        // file holding exactly kCsvQuestionLimit questions brings no warning.
        if (imported == kCsvQuestionLimit) {
            beyondLimit = true;
            return false;
        }
        ++imported;
        CString id;
        if (!m_view.NewScreenId(id)) {
            return false;
        }
        // The current screen is asked for anew with each question, as showing an inserted screen
        // may change it.
        CMetaMPage* screen = BuildCsvQuestionScreen(m_course, question, id, m_view.CurrentScreen());
        if (screen != nullptr) {
            m_view.ShowInsertedScreen(screen, CsvQuestionSelectType(question.kind));
        }
        return true;
    });
    // A failure partway through does not undo earlier questions, so the import is finished for
    // them before the failure is reported.
    if (imported > 0) {
        m_view.FinishImport();
    }
    if (!report.failure.IsEmpty()) {
        m_view.Warn(report.failure);
    }
    if (beyondLimit) {
        m_view.Warn(
            CString::Formatted(u"The file\n%s\nholds more than %d questions, the most one import takes: the "
                               u"first %d were imported.",
                               path, kCsvQuestionLimit, kCsvQuestionLimit));
    }
    if (const CString problems = CsvProblemsText(report); !problems.IsEmpty()) {
        m_view.Warn(problems);
    }
    // Runs even if nothing was imported; only cancelling the file choice skips it.
    m_view.RefreshThumbs();
}
} // namespace kv::editor
