// Window helpers shared by the program's dialogs: the control-colour answer in the main window's
// look colour, and right-to-left layout.
#pragma once

#include "platform/gfx/GdiTypes.h"

class CBrush;
class CDC;
class CWnd;

namespace kv::app {
// The main window's look: its colour and the brush painted in it (made on first use).
struct WindowLook {
    COLORREF colour;
    CBrush* brush;
};
// Answers the look of the program's main window, or false when there is none (no main window,
// or one of another kind). The main window registers it.
using WindowLookSource = bool (*)(WindowLook& look);
void SetWindowLookSource(WindowLookSource source);

// The brush and colours for a dialog's WM_CTLCOLOR request. Dialog backgrounds, scroll bars and
// static controls paint in the look colour with black text; edit controls and list boxes paint
// white with black text; every other kind takes the look brush. Without a main window's look the
// answer is null (the caller's default then applies).
HBRUSH OnCtlColorCommon(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
// The main window's look colour, or fallback when there is no main window's look.
COLORREF MainWindowColour(COLORREF fallback);
// Adds (TRUE) or removes (FALSE) the right-to-left layout style; nothing for a null window.
void SetRightToLeftLayout(CWnd* pWnd, BOOL bRightToLeft);
// A window with the right-to-left layout style mirrors its children across its client area; the
// client width it mirrored across, or 0 for a window without the style.
int MirrorChildControls(CWnd& window);
// Moves the children by the change of width since mirroredWidth, so mirrored controls keep their
// distance from the right edge, and records the new width; nothing while mirroredWidth is 0.
void KeepMirroredChildren(CWnd& window, int& mirroredWidth, int newWidth);
} // namespace kv::app
