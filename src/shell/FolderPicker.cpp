/*
 * Passes folder requests to whichever service is installed, through one shared pointer that owns
 * nothing. The recorder puts itself into that slot when built and puts the earlier service back
 * when destroyed, so nested recorders must end in reverse order.
 */
#include "shell/FolderPicker.h"

namespace kv {
namespace {
FolderPickerService*& Installed() {
    static FolderPickerService* service = nullptr;
    return service;
}
} // namespace

FolderPickerService* SetFolderPickerService(FolderPickerService* service) {
    FolderPickerService* previous = Installed();
    Installed() = service;
    return previous;
}

bool PickFolder(const FolderPickerRequest& request, CString& folder) {
    FolderPickerService* service = Installed();
    return service && service->PickFolder(request, folder);
}

FolderPickerRecorder::FolderPickerRecorder() : m_previous(SetFolderPickerService(this)) {}

FolderPickerRecorder::~FolderPickerRecorder() {
    SetFolderPickerService(m_previous);
}

bool FolderPickerRecorder::PickFolder(const FolderPickerRequest& request, CString& folder) {
    m_requests.push_back(request);
    if (m_answers.empty()) {
        return false;
    }
    std::optional<CString> answer = m_answers.front();
    m_answers.pop_front();
    // An empty optional is used up as one scripted cancel, and folder keeps its value.
    if (!answer) {
        return false;
    }
    folder = *answer;
    return true;
}
} // namespace kv
