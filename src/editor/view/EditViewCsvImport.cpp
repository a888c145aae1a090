// "Import questions from CSV file...": one question screen per line of the chosen file, each after
// the one before, made by the same builders as the question commands.
#include "editor/view/EditFrmVw.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/builders/QuestionScreens.h"
#include "editor/course/CsvQuestionFile.h"
#include "objects/ComponentTypes.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/CommonDialogs.h"
#include "questions/quiz/ComponentMultipleChoice.h"

#include <string>

namespace {
using kv::editor::CsvQuestion;
using kv::editor::CsvQuestionKind;

CMetaMPage* CsvBuildScreen(CKestrovaDoc& course, const CsvQuestion& q, const CString& id, CMetaMPage* after) {
    switch (q.kind) {
    case CsvQuestionKind::CompleteParagraph:
        return kv::AddCompleteParagraphScreen(course, u"Complete Paragraph", id, after, q.instruction, q.text, q.words,
                                              q.correctFeedback, q.wrongFeedback);
    case CsvQuestionKind::Dropdown:
        return kv::AddDropdownScreen(course, u"Dropdown", id, after, q.instruction, q.text, q.words,
                                     q.correctFeedback, q.wrongFeedback);
    case CsvQuestionKind::FillBlanks:
        return kv::AddFillBlanksScreen(course, u"Fill in Blanks", id, after, q.instruction, q.text, q.words,
                                       q.correctFeedback, q.wrongFeedback);
    case CsvQuestionKind::MultipleChoice: {
        CMetaMPage* screen = kv::AddMultipleChoiceScreen(course, u"Multiple Choice", id, after, q.text, q.options,
                                                         q.correct, q.correctFeedback, q.wrongFeedback, FALSE);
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

int CsvSelectType(CsvQuestionKind kind) {
    if (kind == CsvQuestionKind::CompleteParagraph) {
        return kv::kCompleteParagraph;
    }
    return kind == CsvQuestionKind::Dropdown ? kv::kDropdown : -1;
}
} // namespace

void CEditFrmVw::OnImportCsvQuestions() {
    Record("OnImportCsvQuestions");
    CKestrovaDoc* course = GetCourse();
    if (course == nullptr) {
        return;
    }
    CFileDialog dialog(TRUE, u"csv", nullptr, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                       u"CSV files (*.csv) |*.csv||", this);
    if (dialog.DoModal() != IDOK) {
        return;
    }
    const kv::editor::CsvFileReport report =
        kv::editor::ReadCsvQuestionFile(dialog.GetPathName(), [&](const CsvQuestion& question) {
            CString id;
            if (!GetNewScreenId(m_pCurrentPage ? m_pCurrentPage->GetOutlineKey() : CString(), id)) {
                return false;
            }
            CMetaMPage* screen = CsvBuildScreen(*course, question, id, m_pCurrentPage);
            if (screen != nullptr) {
                ShowInsertedScreen(screen, CsvSelectType(question.kind), true);
            }
            return true;
        });
    if (!report.failure.IsEmpty()) {
        AfxMessageBox(report.failure, MB_OK | MB_ICONEXCLAMATION);
    }
    if (const CString problems = kv::editor::CsvProblemsText(report); !problems.IsEmpty()) {
        AfxMessageBox(problems, MB_OK | MB_ICONEXCLAMATION);
    }
    RefreshThumbList();
}
