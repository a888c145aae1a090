/*
 * Builds wx key, mouse and menu events by hand and passes them to a window's own event handlers,
 * as the toolkit would for real input. Keys share one delivery helper, which sends the key-down or
 * key-up and, where the key makes a character, a character event after the key-down. A handler may
 * destroy the window it serves, so the key and click functions note the handle and its serial
 * first and check both before sending the next event. The menu functions find the item or popup in
 * the frame's menu bar and send the event to the frame, without showing a popup.
 */
#include "platform/ui/testing/InputSimulation.h"

#include "platform/ui/menus/MenuData.h"
#include "platform/ui/window/NativePeer.h"

#include <wx/menu.h>

namespace kv::ui {
namespace {
// Letters and digits have the same codes in both systems, so 'A' stays 65. Punctuation keys give
// their unshifted character, and a key with no entry gives WXK_NONE.
int ToWxKey(UINT vk) {
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) {
        return static_cast<int>(vk);
    }
    // Function keys run in the same order in both systems, so an offset is enough: VK_F1 + 4
    // becomes WXK_F1 + 4, which is F5. The upper bound, VK_F12 + 12, is F24.
    if (vk >= VK_F1 && vk <= VK_F12 + 12) {
        return WXK_F1 + static_cast<int>(vk - VK_F1);
    }
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) {
        return WXK_NUMPAD0 + static_cast<int>(vk - VK_NUMPAD0);
    }
    switch (vk) {
    case VK_BACK:
        return WXK_BACK;
    case VK_TAB:
        return WXK_TAB;
    case VK_RETURN:
        return WXK_RETURN;
    case VK_ESCAPE:
        return WXK_ESCAPE;
    case VK_SPACE:
        return WXK_SPACE;
    case VK_DELETE:
        return WXK_DELETE;
    case VK_INSERT:
        return WXK_INSERT;
    case VK_HOME:
        return WXK_HOME;
    case VK_END:
        return WXK_END;
    case VK_PRIOR:
        return WXK_PAGEUP;
    case VK_NEXT:
        return WXK_PAGEDOWN;
    case VK_LEFT:
        return WXK_LEFT;
    case VK_RIGHT:
        return WXK_RIGHT;
    case VK_UP:
        return WXK_UP;
    case VK_DOWN:
        return WXK_DOWN;
    case VK_SHIFT:
        return WXK_SHIFT;
    case VK_CONTROL:
        return WXK_CONTROL;
    case VK_MENU:
        return WXK_ALT;
    case VK_OEM_COMMA:
        return ',';
    case VK_OEM_PERIOD:
        return '.';
    case VK_OEM_MINUS:
        return '-';
    case VK_OEM_PLUS:
        return '=';
    default:
        return WXK_NONE;
    }
}

// The character a key makes (0 for none), as the keyboard's plain layout gives it.
wxChar CharOf(UINT vk, UINT modifiers) {
    bool shift = (modifiers & kShift) != 0;
    if (vk >= 'A' && vk <= 'Z') {
        // Control turns a letter into its control code: 'C' gives 67 - 65 + 1 = 3. It is tested
        // before Shift, so Control+Shift+C gives 3 too.
        if (modifiers & kControl) {
            return static_cast<wxChar>(vk - 'A' + 1);
        }
        return static_cast<wxChar>(shift ? vk : vk - 'A' + 'a');
    }
    // Shift does not change a digit, so Shift+1 still gives '1'. A digit with Control, like a
    // punctuation key, ends in 0 and so makes no character event.
    if (vk >= '0' && vk <= '9' && !(modifiers & kControl)) {
        return static_cast<wxChar>(vk);
    }
    switch (vk) {
    case VK_SPACE:
        return ' ';
    case VK_RETURN:
        return '\r';
    case VK_ESCAPE:
        return 27;
    case VK_BACK:
        return 8;
    case VK_TAB:
        return '\t';
    default:
        return 0;
    }
}

// wx keeps Control and raw Control apart because they are different keys on macOS; both are set so
// that a handler may ask for either.
void SetModifiers(wxKeyboardState& ev, UINT modifiers) {
    ev.SetShiftDown((modifiers & kShift) != 0);
    ev.SetControlDown((modifiers & kControl) != 0);
    ev.SetRawControlDown((modifiers & kControl) != 0);
    ev.SetAltDown((modifiers & kAlt) != 0);
}

// Delivers a key event; TRUE when no handler stopped it (the toolkit would go on with it).
bool DeliverKey(wxWindow* w, wxEventType type, UINT vk, UINT modifiers, wxChar ch) {
    wxKeyEvent ev(type);
    ev.SetEventObject(w);
    ev.SetId(w->GetId());
    // A character event carries the character as its key code, the other types carry the key. For
    // A without Shift the key-down has 65 and the character event 97.
    ev.m_keyCode = type == wxEVT_CHAR && ch ? static_cast<int>(ch) : ToWxKey(vk);
    ev.m_uniChar = ch ? ch : static_cast<wxChar>(WXK_NONE);
    // A letter's key-down holds the capital whatever the modifiers: Control+C has 'C' here and 3
    // in the character event.
    if (type != wxEVT_CHAR && ch && vk >= 'A' && vk <= 'Z') {
        ev.m_uniChar = static_cast<wxChar>(vk);
    }
    SetModifiers(ev, modifiers);
    w->GetEventHandler()->ProcessEvent(ev);
    // A handler that consumes the key leaves the skip flag clear, and SimulateKeyDown then sends
    // no character event.
    return ev.GetSkipped();
}
} // namespace

void SimulateKeyDown(CWnd* w, UINT virtualKey, UINT modifiers) {
    wxWindow* native = NativeOf(w);
    if (!native) {
        return;
    }
    // Taken before delivery, because the handler may destroy the window; after the event only the
    // handle and serial are used, not w.
    HWND h = w->m_hWnd;
    std::uint64_t serial = h->serial;
    wxChar ch = CharOf(virtualKey, modifiers);
    bool goesOn = DeliverKey(native, wxEVT_KEY_DOWN, virtualKey, modifiers, ch);
    // The native window is read again from the handle, since the pointer fetched above may be
    // stale once the key-down has run.
    if (goesOn && ch && IsLive(h, serial) && h->native) {
        DeliverKey(h->native, wxEVT_CHAR, virtualKey, modifiers, ch);
    }
}

// The character is passed as 0, so a key-up carries just the key code and the modifiers.
void SimulateKeyUp(CWnd* w, UINT virtualKey, UINT modifiers) {
    wxWindow* native = NativeOf(w);
    if (native) {
        DeliverKey(native, wxEVT_KEY_UP, virtualKey, modifiers, 0);
    }
}

void SimulateKey(CWnd* w, UINT virtualKey, UINT modifiers) {
    HWND h = w ? w->m_hWnd : nullptr;
    std::uint64_t serial = IsWindow(h) ? h->serial : 0;
    SimulateKeyDown(w, virtualKey, modifiers);
    // The key-down may have closed the window, as Escape can do to a dialog, so w is used again
    // only if the same window is still there.
    if (IsLive(h, serial)) {
        SimulateKeyUp(w, virtualKey, modifiers);
    }
}

// Sends one character event per character, with no key-down, key-up or modifiers, so handlers of
// those do not see this text. It also reaches characters that CharOf cannot make, such as
// punctuation.
void SimulateChars(CWnd* w, const CString& text) {
    wxWindow* native = NativeOf(w);
    if (!native) {
        return;
    }
    for (wxUniChar c : ToWx(text)) {
        wxKeyEvent ev(wxEVT_CHAR);
        ev.SetEventObject(native);
        ev.m_keyCode = static_cast<int>(c.GetValue());
        ev.m_uniChar = static_cast<wxChar>(c.GetValue());
        native->GetEventHandler()->ProcessEvent(ev);
    }
}

void SimulateMouse(CWnd* w, UINT message, CPoint point, UINT modifiers) {
    wxWindow* native = NativeOf(w);
    if (!native) {
        return;
    }
    wxEventType type = wxEVT_MOTION;
    // The button state starts from GetKeyState, so a plain move reports what is held at that
    // moment. A left or right button message then overrides its own button: down while pressing,
    // up on release.
    bool left = (GetKeyState(VK_LBUTTON) & 0x8000) != 0;
    bool right = (GetKeyState(VK_RBUTTON) & 0x8000) != 0;
    switch (message) {
    case WM_LBUTTONDOWN:
        type = wxEVT_LEFT_DOWN;
        left = true;
        break;
    case WM_LBUTTONUP:
        type = wxEVT_LEFT_UP;
        left = false;
        break;
    case WM_LBUTTONDBLCLK:
        type = wxEVT_LEFT_DCLICK;
        left = true;
        break;
    case WM_RBUTTONDOWN:
        type = wxEVT_RIGHT_DOWN;
        right = true;
        break;
    case WM_RBUTTONUP:
        type = wxEVT_RIGHT_UP;
        right = false;
        break;
    case WM_MBUTTONDOWN:
        type = wxEVT_MIDDLE_DOWN;
        break;
    case WM_MBUTTONUP:
        type = wxEVT_MIDDLE_UP;
        break;
    // WM_MOUSEMOVE lands here and stays a motion event, as does any message not listed above.
    default:
        break;
    }
    wxMouseEvent ev(type);
    ev.SetEventObject(native);
    ev.SetPosition(wxPoint(point.x, point.y));
    ev.SetLeftDown(left);
    ev.SetRightDown(right);
    ev.SetShiftDown((modifiers & kShift) != 0);
    ev.SetControlDown((modifiers & kControl) != 0);
    ev.SetRawControlDown((modifiers & kControl) != 0);
    ev.SetAltDown((modifiers & kAlt) != 0);
    if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_UP || type == wxEVT_LEFT_DCLICK) {
        // The second press of a double click counts 2, a single press or a release counts 1. Other
        // events keep the toolkit's default count.
        ev.m_clickCount = type == wxEVT_LEFT_DCLICK ? 2 : 1;
    }
    native->GetEventHandler()->ProcessEvent(ev);
}

void SimulateClick(CWnd* w, CPoint point, UINT modifiers) {
    HWND h = w ? w->m_hWnd : nullptr;
    std::uint64_t serial = IsWindow(h) ? h->serial : 0;
    SimulateMouse(w, WM_LBUTTONDOWN, point, modifiers);
    if (IsLive(h, serial)) {
        SimulateMouse(w, WM_LBUTTONUP, point, modifiers);
    }
}

// The full sequence is down, up, double-click, up, and the window is checked between the steps
// because any of them may close it.
void SimulateDoubleClick(CWnd* w, CPoint point) {
    HWND h = w ? w->m_hWnd : nullptr;
    std::uint64_t serial = IsWindow(h) ? h->serial : 0;
    SimulateClick(w, point);
    if (IsLive(h, serial)) {
        SimulateMouse(w, WM_LBUTTONDBLCLK, point);
    }
    if (IsLive(h, serial)) {
        SimulateMouse(w, WM_LBUTTONUP, point);
    }
}

namespace {
// Gives nullptr for a window that is not a frame as well as for a frame without a menu bar, so
// callers need one test.
wxMenuBar* BarOf(CWnd* frame) {
    auto* f = dynamic_cast<wxFrame*>(NativeOf(frame));
    return f ? f->GetMenuBar() : nullptr;
}
} // namespace

BOOL SimulateMenuOpen(CWnd* frame, int popupIndex) {
    wxMenuBar* bar = BarOf(frame);
    // The negative test must come before the cast to size_t below, which would turn -1 into a huge
    // index.
    if (!bar || popupIndex < 0 || popupIndex >= static_cast<int>(bar->GetMenuCount())) {
        return FALSE;
    }
    wxMenu* menu = bar->GetMenu(static_cast<size_t>(popupIndex));
    wxMenuEvent ev(wxEVT_MENU_OPEN, 0, menu);
    ev.SetEventObject(menu);
    NativeOf(frame)->GetEventHandler()->ProcessEvent(ev);
    // TRUE means that the popup exists and the event was sent, whatever the handlers did with it.
    return TRUE;
}

BOOL SimulateMenuChoice(CWnd* frame, UINT commandId) {
    wxMenuBar* bar = BarOf(frame);
    if (!bar) {
        return FALSE;
    }
    wxMenuItem* item = bar->FindItem(ToWxId(commandId));
    // The enabled state is the one the item has now. No open event is sent here, so call
    // SimulateMenuOpen first if update handlers should refresh it.
    if (!item || !item->IsEnabled()) {
        return FALSE;
    }
    wxCommandEvent ev(wxEVT_MENU, ToWxId(commandId));
    ev.SetEventObject(frame ? NativeOf(frame) : nullptr);
    NativeOf(frame)->GetEventHandler()->ProcessEvent(ev);
    return TRUE;
}

ShownMenuItem GetShownMenuItem(CWnd* frame, UINT commandId) {
    ShownMenuItem shown;
    wxMenuBar* bar = BarOf(frame);
    wxMenuItem* item = bar ? bar->FindItem(ToWxId(commandId)) : nullptr;
    if (!item) {
        return shown;
    }
    shown.found = true;
    shown.enabled = item->IsEnabled();
    // IsChecked may be asked only of a checkable item, so the order of the two tests matters.
    shown.checked = item->IsCheckable() && item->IsChecked();
    // The label comes without mnemonic and shortcut: "&Open\tCtrl+O" is reported as "Open".
    shown.label = FromWx(item->GetItemLabelText());
    return shown;
}
} // namespace kv::ui
