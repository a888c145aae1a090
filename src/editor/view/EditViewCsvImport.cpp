// "Import questions from CSV file...": one question screen per line of the chosen file, each after
// the one before, made by the same builders as the question commands.
#include "editor/view/EditFrmVw.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/builders/QuestionScreens.h"
#include "editor/course/CsvQuestions.h"
#include "objects/ComponentTypes.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/CommonDialogs.h"
#include "questions/quiz/ComponentMultipleChoice.h"

#include <fstream>
#include <iterator>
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
    std::ifstream in(dialog.GetPathName().ToUtf8(), std::ios::binary);
    if (!in) {
        AfxMessageBox(CString::Formatted(u"Unable to open the file %s", dialog.GetPathName()), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const kv::editor::CsvEntry& entry : kv::editor::ReadCsvQuestions(kv::editor::DecodeCsvBytes(bytes))) {
        if (!entry.isQuestion) {
            AfxMessageBox(entry.message, MB_OK | MB_ICONEXCLAMATION);
            continue;
        }
        CString id;
        if (!GetNewScreenId(m_pCurrentPage ? m_pCurrentPage->GetOutlineKey() : CString(), id)) {
            break;
        }
        CMetaMPage* screen = CsvBuildScreen(*course, entry.question, id, m_pCurrentPage);
        if (screen != nullptr) {
            ShowInsertedScreen(screen, CsvSelectType(entry.question.kind), true);
        }
    }
    RefreshThumbList();
}
