// The folder picker as a service: the GUI registers the real dialog, tests install a
// FolderPickerRecorder, and without one every request is answered as cancelled.
#pragma once

#include "platform/base/strings/CString.h"

#include <deque>
#include <optional>
#include <vector>

// Browse flags of a folder picker.
constexpr UINT BIF_RETURNONLYFSDIRS = 0x0001;
constexpr UINT BIF_EDITBOX = 0x0010;
constexpr UINT BIF_NEWDIALOGSTYLE = 0x0040;

namespace kv {
struct FolderPickerRequest {
    // Owned by the main window (true) or without an owner window.
    bool ownedByMainWindow = false;
    CString instruction;
    // Empty: the picker's own starting place.
    CString initialFolder;
    UINT flags = 0;
};

class FolderPickerService {
public:
    virtual ~FolderPickerService() = default;
    // Shows the picker; true with the chosen folder, false when the user cancelled.
    virtual bool PickFolder(const FolderPickerRequest& request, CString& folder) = 0;
};

// Installs a service (nullptr: none, every request cancelled); returns the one it replaces.
FolderPickerService* SetFolderPickerService(FolderPickerService* service);
// Asks the installed picker.
bool PickFolder(const FolderPickerRequest& request, CString& folder);

// Keeps every request and answers with the scripted folders in order (an empty optional
// cancels), then cancels. Installs itself for its lifetime and restores the previous service.
class FolderPickerRecorder : public FolderPickerService {
public:
    FolderPickerRecorder();
    ~FolderPickerRecorder() override;
    FolderPickerRecorder(const FolderPickerRecorder&) = delete;
    FolderPickerRecorder& operator=(const FolderPickerRecorder&) = delete;

    void Answer(std::optional<CString> folder) { m_answers.push_back(std::move(folder)); }
    bool PickFolder(const FolderPickerRequest& request, CString& folder) override;
    const std::vector<FolderPickerRequest>& Requests() const { return m_requests; }

private:
    std::vector<FolderPickerRequest> m_requests;
    std::deque<std::optional<CString>> m_answers;
    FolderPickerService* m_previous;
};
} // namespace kv
