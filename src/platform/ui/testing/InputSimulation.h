// Input delivered to windows as the toolkit delivers it, for tests and tools: keys, characters,
// mouse buttons and moves, and menus of a frame's menu bar. The events go through the same
// translation into window messages (and pre-translation, accelerators, dialog keys) as real input.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/ui/window/Wnd.h"

namespace kv::ui {
constexpr UINT kShift = 0x1;
constexpr UINT kControl = 0x2;
constexpr UINT kAlt = 0x4;

// A key pressed and released in window w (w need not have the focus); its character follows
// the key-down when the key makes one.
void SimulateKey(CWnd* w, UINT virtualKey, UINT modifiers = 0);
void SimulateKeyDown(CWnd* w, UINT virtualKey, UINT modifiers = 0);
void SimulateKeyUp(CWnd* w, UINT virtualKey, UINT modifiers = 0);
// Characters typed into a window that draws itself.
void SimulateChars(CWnd* w, const CString& text);
// One mouse event at a client point (WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_RBUTTONUP ...).
void SimulateMouse(CWnd* w, UINT message, CPoint point, UINT modifiers = 0);
// Left button down and up at a client point; a double click adds the second press.
void SimulateClick(CWnd* w, CPoint point, UINT modifiers = 0);
void SimulateDoubleClick(CWnd* w, CPoint point);

// Menus of a frame's menu bar: opening the popup at a position (its update handlers run),
// and choosing an item, which runs only when the item is enabled (FALSE otherwise).
BOOL SimulateMenuOpen(CWnd* frame, int popupIndex);
BOOL SimulateMenuChoice(CWnd* frame, UINT commandId);

// What the menu bar shows for a command: found, enabled, checked, and the label.
struct ShownMenuItem {
    bool found = false;
    bool enabled = false;
    bool checked = false;
    CString label;
};
ShownMenuItem GetShownMenuItem(CWnd* frame, UINT commandId);
} // namespace kv::ui
