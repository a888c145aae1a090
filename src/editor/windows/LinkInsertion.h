// What the text box and the table cells share when they make a link of the selected text: the
// add-link dialog and the values it gives.
#pragma once

#include "platform/base/strings/CString.h"

class CScrollViewEx;

namespace kv::editor {
struct LinkValues {
    CString text; // the link text as the dialog ends with it
    int kind = 0; // 1 a screen, 0 a web address or script
    int targetScreen = -1;
    CString address; // a script's code escaped for the published page
    BOOL popup = FALSE;
    BOOL script = FALSE;
    BOOL maximumSize = FALSE;
    int width = 0;
    int height = 0;
    CString title;
};

// Runs the add-link dialog on the selected text (the course taken from the canvas's view); false
// on Cancel and when the link has neither a target screen nor an address.
bool AskForLink(CScrollViewEx* canvas, const CString& selectedText, LinkValues& out);
} // namespace kv::editor
