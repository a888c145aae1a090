// "Import questions from CSV file...": the open dialog and the messages; the import itself is
// CsvImportPresenter's.
#include "editor/view/EditFrmVw.h"

#include "document/MetaMPage.h"
#include "editor/pane/LeftPane.h"
#include "editor/pane/PropPageThumbs.h"
#include "editor/view/CsvImportOverView.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/dialogs/CommonDialogs.h"

namespace kv::editor {
// Returns false on cancel and leaves path as it was, so path is written only after OK. The flags
// make the dialog itself turn down a path or file that does not exist.
bool CsvImportOverView::ChooseCsvFile(CString& path) {
    CFileDialog dialog(TRUE, u"csv", nullptr, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                       u"CSV files (*.csv) |*.csv||", &View());
    if (dialog.DoModal() != IDOK) {
        return false;
    }
    path = dialog.GetPathName();
    return true;
}

void CsvImportOverView::RefreshThumbs() {
    View().PaneOps()->ThumbsPage().RefreshList();
}

void CsvImportOverView::Warn(const CString& message) {
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
}
} // namespace kv::editor

void kv::editor::QuestionCommands::OnImportCsvQuestions() {
    CKestrovaDoc* course = m_view.GetCourse();
    if (course == nullptr) {
        return;
    }
    // The adapter lends the presenter the file dialog, the warning box and the thumbnail refresh
    // above; both objects live on the stack for this one call.
    kv::editor::CsvImportOverView view(m_view);
    kv::editor::CsvImportPresenter(*course, view).Import();
}
