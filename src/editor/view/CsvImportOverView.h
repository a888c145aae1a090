// The Edit view's side of "Import questions from CSV file...": the open dialog, the messages, and
// the screens inserted one by one with the lists over all of them brought up to date once.
#pragma once

#include "editor/presenters/CsvImportPresenter.h"
#include "editor/view/ViewScreenInsertion.h"
#include "platform/ui/framework/Toolkit.h"

namespace kv::editor {
class CsvImportOverView : public ViewScreenInsertion<CsvImportView> {
public:
    using ViewScreenInsertion::ViewScreenInsertion;
    bool ChooseCsvFile(CString& path) override;
    void Warn(const CString& message) override;
    void RefreshThumbs() override;
    // Each screen is shown and its thumbnail drawn as it comes, the windows of the one before
    // deleted; the lists over all screens wait for the last, so that an import takes time in step
    // with its questions.
    void ShowInsertedScreen(CMetaMPage* screen, int selectType) override {
        View().ShowInsertedScreen(screen, selectType, true, false);
        kv::ui::DeleteClosedWindows();
    }
    void FinishImport() override { View().UpdateScreenLists(true); }
};
} // namespace kv::editor
