/*
 * Holds the process-wide state through which tests answer dialogs. Queued handlers wait in two
 * first-in, first-out queues, one for window dialogs and one for common dialogs. The Take
 * functions hand the front handler to the dialog that asks. The unattended flag, the counter and
 * the caption list are merely stored here; acting on them is up to the dialogs. Nothing is locked,
 * so calls must not overlap between threads.
 */
#include "platform/ui/dialogs/ModalDriver.h"

#include <deque>

namespace kv::ui {
namespace {
std::deque<DialogHandler>& Handlers() {
    static std::deque<DialogHandler> q;
    return q;
}
std::deque<CommonDialogHandler>& CommonHandlers() {
    static std::deque<CommonDialogHandler> q;
    return q;
}
std::vector<CString>& Captions() {
    static std::vector<CString> v;
    return v;
}
bool g_unattended = false;
int g_unanswered = 0;
} // namespace

void QueueDialogHandler(DialogHandler handler) {
    Handlers().push_back(std::move(handler));
}
void QueueCommonDialogHandler(CommonDialogHandler handler) {
    CommonHandlers().push_back(std::move(handler));
}

// Empties both queues but keeps the flag, the counter and the captions.
void ClearDialogHandlers() {
    Handlers().clear();
    CommonHandlers().clear();
}

bool HasQueuedDialogHandler() {
    return !Handlers().empty();
}

void SetUnattended(bool unattended) {
    g_unattended = unattended;
}
bool IsUnattended() {
    return g_unattended;
}
int UnansweredDialogCount() {
    return g_unanswered;
}
void ResetUnansweredDialogCount() {
    g_unanswered = 0;
}
const std::vector<CString>& ShownDialogCaptions() {
    return Captions();
}
void ClearShownDialogCaptions() {
    Captions().clear();
}

bool TakeDialogHandler(DialogHandler& handler) {
    if (Handlers().empty()) {
        return false;
    }
    // Popped before the caller runs it, so a handler that opens a second dialog gives that one the
    // next handler.
    handler = std::move(Handlers().front());
    Handlers().pop_front();
    return true;
}

bool TakeCommonDialogHandler(CommonDialogHandler& handler) {
    if (CommonHandlers().empty()) {
        return false;
    }
    handler = std::move(CommonHandlers().front());
    CommonHandlers().pop_front();
    return true;
}

void NoteUnansweredDialog() {
    ++g_unanswered;
}
void NoteShownDialog(const CString& caption) {
    Captions().push_back(caption);
}
} // namespace kv::ui
