// Typed text from the toolkit's input method (GtkIMContext) for the text controls the program
// draws itself: such a control gets each key press through the input method first (as the
// toolkit's own text widgets do), the method's committed text arrives as WM_CHAR, and the text
// being composed (the preedit) shows at the control's caret.
#pragma once

#include "platform/ui/window/Handles.h"

namespace kv::ui {
// Offers the key press or release being handled to the input method of h's widget, when the
// window that has the focus (h, or a light window within it) takes typed text. True when the
// method took the key; the text it committed has been delivered as characters by then.
bool FilterKeyThroughInputMethod(HWND h);

// The focus moved between windows: a composition in progress is dropped with its preedit.
void InputMethodFocusMoved();
} // namespace kv::ui
