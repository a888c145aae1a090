/*
 * Connects the folder picker service to CFolderDialog. One static picker object is registered at
 * start and withdrawn at the end, and its address tells whether the registered service is still
 * this one.
 */
#include "app/dialogs/ShellServices.h"

#include "dialogs/options/FolderDialog.h"
#include "platform/ui/framework/WinApp.h"
#include "shell/FolderPicker.h"

namespace kv::app {
namespace {
class FolderDialogPicker : public kv::FolderPickerService {
public:
    // Returns true only for OK with a non-empty path. Cancel leaves `folder` as the caller passed
    // it.
    bool PickFolder(const kv::FolderPickerRequest& request, CString& folder) override {
        CFolderDialog dlg(request.instruction, request.initialFolder,
                          request.ownedByMainWindow ? AfxGetMainWnd() : nullptr, request.flags);
        if (dlg.DoModal() != IDOK) {
            return false;
        }
        folder = dlg.GetFolderPath();
        return !folder.IsEmpty();
    }
};

FolderDialogPicker& Picker() {
    static FolderDialogPicker picker;
    return picker;
}
} // namespace

void InstallShellServices() {
    kv::SetFolderPickerService(&Picker());
}

void RemoveShellServices() {
    // Setting null is also how the current service is learnt, so another one has to be put back
    // afterwards.
    kv::FolderPickerService* previous = kv::SetFolderPickerService(nullptr);
    if (previous != &Picker()) {
        kv::SetFolderPickerService(previous); // another service was installed over ours: keep it
    }
}
} // namespace kv::app
