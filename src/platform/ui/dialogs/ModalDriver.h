// Modal dialogs and common dialogs as a service that tests drive.
//
// A test queues a handler; the next modal dialog calls it once the dialog is initialised (its
// controls exist and hold the values of OnInitDialog). The handler sets fields, presses buttons
// (SendMessage(BM_CLICK) on a button, or EndDialog) and must end the dialog; a dialog still open
// when its handler returns is ended with IDABORT and counted as unanswered.
//
// In unattended mode (tests) a modal dialog without a queued handler ends at once with IDCANCEL
// and is counted, so no test ever waits for a user.
#pragma once

#include "platform/base/strings/CString.h"

#include <functional>
#include <vector>

class CDialog;

namespace kv::ui {
using DialogHandler = std::function<void(CDialog& dialog)>;

// What a common dialog asks and, filled in by the handler, what the user chose.
struct CommonDialogRequest {
    enum Kind { FileOpen, FileSave, Color, Folder, Font };
    Kind kind = FileOpen;
    CString title;
    CString initialPath;   // file name, or folder
    CString initialFolder; // files: the folder the dialog opens in
    CString filter;        // "Name|*.ext|...||"
    DWORD flags = 0;
    COLORREF color = 0;         // Color: in and out
    CString path;               // the chosen file or folder
    std::vector<CString> paths; // several files when the dialog allows it
    CString fontFace;           // Font: in and out
    int fontPoints = 0;
    // Font: the effects, in and out.
    bool fontBold = false;
    bool fontItalic = false;
    bool fontUnderline = false;
    bool fontStrikeOut = false;
};
// Returns TRUE for OK.
using CommonDialogHandler = std::function<bool(CommonDialogRequest& request)>;

void QueueDialogHandler(DialogHandler handler);
void QueueCommonDialogHandler(CommonDialogHandler handler);
void ClearDialogHandlers();
bool HasQueuedDialogHandler();

void SetUnattended(bool unattended);
bool IsUnattended();
// Dialogs that ended without being answered (no handler, or the handler left them open).
int UnansweredDialogCount();
void ResetUnansweredDialogCount();
// The captions of the modal dialogs shown, in order (for checks in tests).
const std::vector<CString>& ShownDialogCaptions();
void ClearShownDialogCaptions();

// Used by the dialogs themselves.
bool TakeDialogHandler(DialogHandler& handler);
bool TakeCommonDialogHandler(CommonDialogHandler& handler);
void NoteUnansweredDialog();
void NoteShownDialog(const CString& caption);
} // namespace kv::ui
