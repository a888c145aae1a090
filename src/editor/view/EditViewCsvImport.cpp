// "Import questions from CSV file...": the open dialog and the messages; the import itself is
// CsvImportPresenter's.
#include "editor/view/EditFrmVw.h"
#include "editor/view/ViewScreenInsertion.h"

#include "document/MetaMPage.h"
#include "editor/presenters/CsvImportPresenter.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/CommonDialogs.h"

namespace {
// Supplies the dialogs and the thumbnail refresh that the presenter asks for, so the import logic
// itself needs no window code.
class CsvImportOverView : public kv::editor::ViewScreenInsertion<kv::editor::CsvImportView> {
public:
    using ViewScreenInsertion::ViewScreenInsertion;
    // On Cancel the path is left untouched and false is returned. The dialog flags accept only a
    // file and folder that exist.
    bool ChooseCsvFile(CString& path) override {
        CFileDialog dialog(TRUE, u"csv", nullptr, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                           u"CSV files (*.csv) |*.csv||", &View());
        if (dialog.DoModal() != IDOK) {
            return false;
        }
        path = dialog.GetPathName();
        return true;
    }
    // Messages from the import appear with a warning icon and a single OK button.
    void Warn(const CString& message) override { AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION); }
    void RefreshThumbs() override { View().RefreshThumbList(); }
};
} // namespace

void CEditFrmVw::OnImportCsvQuestions() {
    CKestrovaDoc* course = GetCourse();
    if (course == nullptr) {
        return;
    }
    // The adapter lives on the stack and is lent to the presenter for this one Import call, so
    // neither may be kept afterwards.
    CsvImportOverView view(*this);
    kv::editor::CsvImportPresenter(*course, view).Import();
}
