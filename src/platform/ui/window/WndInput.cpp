// Translation of toolkit events into window messages; focus, capture and key state.
#include "platform/ui/window/NativePeer.h"

#include "platform/ui/framework/WinApp.h"
#include "platform/ui/window/InputMethod.h"

#include <wx/utils.h>

#include <chrono>
#include <set>

namespace kv::ui {
namespace {
// The window that has the focus as far as window messages are concerned. It is written only by
// FocusChanged and ForgetWindow, and it can name a window that is already gone, so readers test it
// with IsWindow first.
HWND g_focus = nullptr;
// The window that holds the mouse capture in this layer. The toolkit's own capture is kept beside
// it and can be absent, so each release asks HasCapture before calling ReleaseMouse.
HWND g_capture = nullptr;
HWND g_pointer = nullptr; // the window the pointer was last seen over
bool g_shift = false;
bool g_control = false;
bool g_alt = false;
bool g_left = false;
bool g_right = false;
bool g_middle = false;
wxPoint g_mouse{0, 0};
// False until the first mouse event; until then g_mouse holds no real position and GetCursorPos
// asks the toolkit instead.
bool g_mouseKnown = false;
// Virtual keys that are down now, filled and emptied by NoteKey. OnKeyDown uses the set to
// recognise auto-repeat and GetKeyState answers from it.
std::set<UINT>& KeysDown() {
    static std::set<UINT> s;
    return s;
}
// Innermost paint in progress. Sessions are linked through prev because a paint can start while
// another is still running.
PaintSession* g_paint = nullptr;

// Builds the MK_ bits of a mouse message's wParam. Left button with Ctrl gives MK_LBUTTON |
// MK_CONTROL, that is 0x0001 | 0x0008 = 0x0009.
UINT MouseFlags(const wxMouseState& m) {
    UINT f = 0;
    if (m.LeftIsDown()) {
        f |= MK_LBUTTON;
    }
    if (m.RightIsDown()) {
        f |= MK_RBUTTON;
    }
    if (m.MiddleIsDown()) {
        f |= MK_MBUTTON;
    }
    if (m.ShiftDown()) {
        f |= MK_SHIFT;
    }
    if (m.ControlDown()) {
        f |= MK_CONTROL;
    }
    return f;
}

// Turns one toolkit mouse event into window messages. Any message sent from here can destroy the
// window, so IsLive is asked again before h is used further. The final Skip hands the event to the
// native widget only if DispatchInput reports that the default processing wants it.
void OnMouse(HWND h, std::uint64_t serial, wxMouseEvent& ev) {
    if (!IsLive(h, serial)) {
        ev.Skip();
        return;
    }
    wxWindow* w = h->native;
    wxPoint screen = w ? w->ClientToScreen(ev.GetPosition()) : ev.GetPosition();
    // Key and button state is recorded before anything is sent, so a handler that calls
    // GetKeyState or GetCursorPos sees the state that belongs to this event.
    NoteModifiers(ev.ShiftDown(), ev.ControlDown(), ev.AltDown());
    NoteMouse(screen, ev.LeftIsDown(), ev.RightIsDown(), ev.MiddleIsDown());
    wxEventType t = ev.GetEventType();
    // A leave event must not count as the pointer being over h, otherwise the window just left
    // would become the pointer window again.
    if (t != wxEVT_LEAVE_WINDOW && g_pointer != h) {
        g_pointer = h;
        OfferToolTip(h);
        if (!IsLive(h, serial)) {
            return;
        }
    }
    UINT msg = 0;
    if (t == wxEVT_LEFT_DOWN) {
        msg = WM_LBUTTONDOWN;
    } else if (t == wxEVT_LEFT_UP) {
        msg = WM_LBUTTONUP;
    } else if (t == wxEVT_LEFT_DCLICK) {
        msg = WM_LBUTTONDBLCLK;
    } else if (t == wxEVT_RIGHT_DOWN) {
        msg = WM_RBUTTONDOWN;
    } else if (t == wxEVT_RIGHT_UP) {
        msg = WM_RBUTTONUP;
    } else if (t == wxEVT_RIGHT_DCLICK) {
        msg = WM_RBUTTONDBLCLK;
    } else if (t == wxEVT_MIDDLE_DOWN) {
        msg = WM_MBUTTONDOWN;
    } else if (t == wxEVT_MIDDLE_UP) {
        msg = WM_MBUTTONUP;
    } else if (t == wxEVT_MIDDLE_DCLICK) {
        msg = WM_MBUTTONDBLCLK;
    } else if (t == wxEVT_MOTION) {
        msg = WM_MOUSEMOVE;
    } else if (t == wxEVT_MOUSEWHEEL) {
        int delta = ev.GetWheelRotation();
        // Scales the toolkit's rotation to WHEEL_DELTA units: a rotation of 15 where one notch is
        // 30 becomes 15 * 120 / 30 = 60. The test also prevents a division by zero.
        if (ev.GetWheelDelta() > 0) {
            delta = delta * WHEEL_DELTA / ev.GetWheelDelta();
        }
        // The delta travels as a 16-bit value in the high word, so -120 is stored as 0xFF88 and
        // reads back as -120 through a short. Unlike the button and move messages, the wheel
        // message carries screen coordinates.
        bool native = DispatchInput(h, WM_MOUSEWHEEL,
                                    MAKEWPARAM(MouseFlags(ev), static_cast<UINT>(static_cast<WORD>(delta))),
                                    MAKELPARAM(screen.x, screen.y));
        ev.Skip(native);
        return;
    } else if (t == wxEVT_LEAVE_WINDOW) {
        // The leave request is good for one message. It is cleared before the send so that a
        // handler can call TrackMouseEvent again and have the new request survive.
        if (h->trackLeave) {
            h->trackLeave = false;
            Send(h, WM_MOUSELEAVE);
        }
        ev.Skip();
        return;
    } else {
        ev.Skip();
        return;
    }
    if (msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN || msg == WM_LBUTTONDBLCLK) {
        // The platform asks the window (and through it its parents) about activation first.
        HWND top = h;
        // Climbs through child windows to the first window without WS_CHILD, which is the one
        // WM_MOUSEACTIVATE names as the window to be activated.
        while (IsWindow(top) && (top->style & WS_CHILD)) {
            top = top->parent;
        }
        LRESULT activate =
            Send(h, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top), MAKELPARAM(HTCLIENT, msg));
        if (!IsLive(h, serial)) {
            return;
        }
        // With either of these answers the click is dropped: no button message is sent and the
        // native widget does not get the event.
        if (activate == MA_ACTIVATEANDEAT || activate == MA_NOACTIVATEANDEAT) {
            ev.Skip(false);
            return;
        }
    }
    if (msg == WM_MOUSEMOVE) {
        // The platform asks for the cursor before each move.
        LRESULT set = Send(h, WM_SETCURSOR, reinterpret_cast<WPARAM>(h), MAKELPARAM(1, WM_MOUSEMOVE));
        if (!IsLive(h, serial)) {
            return;
        }
        (void)set;
    }
    bool native = DispatchInput(h, msg, MouseFlags(ev), MAKELPARAM(ev.GetX(), ev.GetY()));
    ev.Skip(native);
}

bool ProducesChar(const wxKeyEvent& ev) {
    return ev.GetUnicodeKey() != WXK_NONE;
}

// Turns a key press into WM_KEYDOWN or WM_SYSKEYDOWN. It sets up its own dispatch context instead
// of calling DispatchInput because it needs to know separately whether the key was consumed,
// whether it was dispatched and whether the default was asked for; together these decide if a
// character event may follow.
void OnKeyDown(HWND h, std::uint64_t serial, wxKeyEvent& ev) {
    if (!IsLive(h, serial)) {
        ev.Skip();
        return;
    }
    NoteModifiers(ev.ShiftDown(), ev.RawControlDown(), ev.AltDown());
    // A text control gets the key through the input method first, as the toolkit's own text
    // widgets do: it composes (dead keys, compose sequences, hex entry, East Asian text) before
    // shortcuts see the key; keys it does not take go on as key messages.
    if (FilterKeyThroughInputMethod(h)) {
        ev.Skip(false);
        return;
    }
    if (!IsLive(h, serial)) {
        return;
    }
    UINT vk = KeyToVirtualKey(ev);
    if (vk == 0) {
        ev.Skip();
        return;
    }
    // Must be read before NoteKey, which adds the key to the set; afterwards every press would
    // look like a repeat.
    bool repeat = KeysDown().count(vk) != 0;
    NoteKey(vk, true);
    bool alt = ev.AltDown();
    bool ctrl = ev.RawControlDown();
    // Alt without Ctrl makes a system key. Ctrl+Alt stays an ordinary key, and F10 is a system key
    // even on its own.
    UINT msg = ((alt && !ctrl) || vk == VK_F10) ? WM_SYSKEYDOWN : WM_KEYDOWN;
    DWORD flags = (alt ? KF_ALTDOWN : 0) | (repeat ? KF_REPEAT : 0);
    MSG m;
    m.hwnd = h;
    m.message = msg;
    m.wParam = vk;
    // Low word is a repeat count of 1, high word the KF_ flags. A held key without Alt gives 1 |
    // (0x4000 << 16) = 0x40000001; a first press with Alt gives 0x20000001.
    m.lParam = static_cast<LPARAM>(1 | (static_cast<DWORD>(flags) << 16));
    DispatchContext ctx;
    ctx.h = h;
    ctx.message = msg;
    ctx.translating = &m;
    PushDispatch(&ctx);
    bool consumed = PreTranslateInput(m) != FALSE;
    // Pre-translation receives the message by reference and may redirect it or destroy its window,
    // so the target and message are read back from m rather than taken from h and msg.
    if (!consumed && IsWindow(m.hwnd)) {
        ctx.h = m.hwnd;
        ctx.message = m.message;
        Send(m.hwnd, m.message, m.wParam, m.lParam);
    }
    PopDispatch(&ctx);
    // A key that was used up as a shortcut or dialog key ends here. Without Skip the toolkit makes
    // no character event, so Enter that pressed a default button does not also arrive as WM_CHAR.
    if (consumed && !ctx.dispatched) {
        ev.Skip(false);
        return;
    }
    if (!IsLive(h, serial)) {
        return;
    }
    // Windows that draw themselves always get their characters, as after the platform's
    // translation of key messages; widgets get the key only when the default was asked for.
    ev.Skip(ctx.nativeDefault || (h->cls->SelfDrawn() && ProducesChar(ev)));
}

void OnKeyUp(HWND h, std::uint64_t serial, wxKeyEvent& ev) {
    if (!IsLive(h, serial)) {
        ev.Skip();
        return;
    }
    NoteModifiers(ev.ShiftDown(), ev.RawControlDown(), ev.AltDown());
    UINT vk = KeyToVirtualKey(ev);
    // The release is recorded before the input method can take the event. Otherwise the key would
    // stay in KeysDown and its next press would be reported as a repeat.
    NoteKey(vk, false);
    if (FilterKeyThroughInputMethod(h)) {
        ev.Skip(false);
        return;
    }
    if (!IsLive(h, serial)) {
        return;
    }
    if (vk == 0) {
        ev.Skip();
        return;
    }
    bool alt = ev.AltDown();
    UINT msg = ((alt && !ev.RawControlDown()) || vk == VK_F10) ? WM_SYSKEYUP : WM_KEYUP;
    // A release always carries KF_UP and KF_REPEAT, since the key was down before: without Alt the
    // lParam is 0xC0000001.
    DWORD flags = KF_UP | KF_REPEAT | (alt ? KF_ALTDOWN : 0);
    bool native = DispatchInput(h, msg, vk, static_cast<LPARAM>(1 | (static_cast<DWORD>(flags) << 16)));
    ev.Skip(native);
}

// Sends the character of a key event as UTF-16 units, one message for each. A character outside
// the basic plane takes two: U+1F600 arrives as 0xD83D and then 0xDE00, so a receiver has to join
// the pair.
void OnChar(HWND h, std::uint64_t serial, wxKeyEvent& ev) {
    if (!IsLive(h, serial)) {
        ev.Skip();
        return;
    }
    wxChar c = ev.GetUnicodeKey();
    if (c == WXK_NONE) {
        ev.Skip();
        return;
    }
    bool alt = ev.AltDown() && !ev.RawControlDown();
    std::u16string units = Utf8ToUtf16(wxString(c).utf8_string());
    // The answer for the last unit decides whether the widget gets the event; if the conversion
    // yields no units, the event goes on to the toolkit.
    bool native = true;
    for (char16_t u : units) {
        native = DispatchInput(h, alt ? WM_SYSCHAR : WM_CHAR, u,
                               static_cast<LPARAM>(1 | (alt ? (KF_ALTDOWN << 16) : 0)));
        if (!IsLive(h, serial)) {
            return;
        }
    }
    ev.Skip(native);
}

// Runs one paint as WM_ERASEBKGND followed by WM_PAINT. The session makes the device context and
// update area available through CurrentPaint while the two messages are handled.
void OnPaint(HWND h, std::uint64_t serial, wxPaintEvent& ev) {
    if (!IsLive(h, serial) || !h->native) {
        ev.Skip();
        return;
    }
    // The toolkit requires a wxPaintDC to be created inside a paint handler, whether or not
    // anything is drawn.
    wxPaintDC dc(h->native);
    PaintSession session;
    session.h = h;
    session.dc = &dc;
    // Only the bounding box of the update region is kept, so two small areas in opposite corners
    // count as one large rectangle.
    session.update = FromWx(h->native->GetUpdateRegion().GetBox());
    session.prev = g_paint;
    g_paint = &session;
    {
        // The wrapper lives only for the erase message; the block ends it before WM_PAINT draws
        // through the same device context.
        DcOnWx erase(dc, h->native->GetClientSize());
        Send(h, WM_ERASEBKGND, reinterpret_cast<WPARAM>(erase.get()), 0);
    }
    if (IsLive(h, serial)) {
        Send(h, WM_PAINT, 0, 0);
    }
    // Must run even if the window died while painting, because session is on the stack and g_paint
    // would be left pointing at it.
    g_paint = session.prev;
}

// Sends WM_SIZE only when the client size has really changed, so repeated toolkit size events stay
// silent.
void OnSize(HWND h, std::uint64_t serial, wxSizeEvent& ev) {
    if (!IsLive(h, serial) || !h->native) {
        return;
    }
    wxSize client = h->native->GetClientSize();
    bool top = h->native->IsTopLevel();
    if (client != h->lastClient) {
        // Stored before the send, so a size event with the same size that arrives while WM_SIZE is
        // handled does not send it again.
        h->lastClient = client;
        UINT kind = SIZE_RESTORED;
        if (auto* t = dynamic_cast<wxTopLevelWindow*>(h->native)) {
            kind = t->IsIconized() ? SIZE_MINIMIZED : (t->IsMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED);
        }
        Send(h, WM_SIZE, kind, MAKELPARAM(client.x, client.y));
    }
    // Top-level windows lay out their children themselves (wx would stretch a single child).
    ev.Skip(!top);
}
} // namespace

// Maps a toolkit key code to a virtual key, or 0 when there is none; the key handlers then leave
// the event to the toolkit. Keypad variants of editing keys share the code of the main key, and
// the message flags built here do not tell them apart.
UINT KeyToVirtualKey(const wxKeyEvent& ev) {
    int k = ev.GetKeyCode();
    // Letters have the code of their capital: 'q' (113) becomes 113 - 97 + 65 = 81, which is 'Q'.
    // The folding also lets press and release match in KeysDown if the case differs between them.
    if (k >= 'a' && k <= 'z') {
        return static_cast<UINT>(k - 'a' + 'A');
    }
    if ((k >= 'A' && k <= 'Z') || (k >= '0' && k <= '9')) {
        return static_cast<UINT>(k);
    }
    if (k >= WXK_F1 && k <= WXK_F24) {
        return VK_F1 + static_cast<UINT>(k - WXK_F1);
    }
    // With Ctrl+Alt the keyboard map gives F1..F12 the console-switch symbols; a display server
    // that has no consoles to switch to hands them to the program, which takes them as F1..F12.
    if (k == WXK_NONE) {
        const UINT raw = ev.GetRawKeyCode();
        if (raw >= kSwitchConsole1 && raw < kSwitchConsole1 + 12) {
            // The third console-switch symbol, kSwitchConsole1 + 2, becomes VK_F1 + 2, which is
            // VK_F3.
            return VK_F1 + (raw - kSwitchConsole1);
        }
    }
    if (k >= WXK_NUMPAD0 && k <= WXK_NUMPAD9) {
        return VK_NUMPAD0 + static_cast<UINT>(k - WXK_NUMPAD0);
    }
    switch (k) {
    case WXK_BACK:
        return VK_BACK;
    case WXK_TAB:
    case WXK_NUMPAD_TAB:
        return VK_TAB;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        return VK_RETURN;
    case WXK_ESCAPE:
        return VK_ESCAPE;
    case WXK_SPACE:
    case WXK_NUMPAD_SPACE:
        return VK_SPACE;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
        return VK_DELETE;
    case WXK_INSERT:
    case WXK_NUMPAD_INSERT:
        return VK_INSERT;
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
        return VK_HOME;
    case WXK_END:
    case WXK_NUMPAD_END:
        return VK_END;
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP:
        return VK_PRIOR;
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN:
        return VK_NEXT;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        return VK_LEFT;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        return VK_RIGHT;
    case WXK_UP:
    case WXK_NUMPAD_UP:
        return VK_UP;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        return VK_DOWN;
    case WXK_SHIFT:
        return VK_SHIFT;
    case WXK_CONTROL:
        return VK_CONTROL;
    case WXK_ALT:
        return VK_MENU;
    case WXK_PAUSE:
        return VK_PAUSE;
    case WXK_CAPITAL:
        return VK_CAPITAL;
    case WXK_NUMLOCK:
        return VK_NUMLOCK;
    case WXK_SCROLL:
        return VK_SCROLL;
    case WXK_MULTIPLY:
    case WXK_NUMPAD_MULTIPLY:
        return VK_MULTIPLY;
    case WXK_ADD:
    case WXK_NUMPAD_ADD:
        return VK_ADD;
    case WXK_SUBTRACT:
    case WXK_NUMPAD_SUBTRACT:
        return VK_SUBTRACT;
    case WXK_DECIMAL:
    case WXK_NUMPAD_DECIMAL:
        return VK_DECIMAL;
    case WXK_DIVIDE:
    case WXK_NUMPAD_DIVIDE:
        return VK_DIVIDE;
    case WXK_MENU:
    case WXK_WINDOWS_MENU:
        return VK_APPS;
    case WXK_HELP:
        return VK_HELP;
    case WXK_SNAPSHOT:
    case WXK_PRINT:
        return VK_SNAPSHOT;
    case ',':
        return VK_OEM_COMMA;
    case '.':
        return VK_OEM_PERIOD;
    case '-':
        return VK_OEM_MINUS;
    // Both characters give one code, so the key is the same with and without Shift.
    case '=':
    case '+':
        return VK_OEM_PLUS;
    case ';':
        return VK_OEM_1;
    case '/':
        return VK_OEM_2;
    case '`':
        return 0xC0;
    case '[':
        return 0xDB;
    case '\\':
        return 0xDC;
    case ']':
        return 0xDD;
    case '\'':
        return 0xDE;
    default:
        return 0;
    }
}

void NoteModifiers(bool shift, bool control, bool alt) {
    g_shift = shift;
    g_control = control;
    g_alt = alt;
}

void NoteKey(UINT vk, bool down) {
    if (down) {
        KeysDown().insert(vk);
    } else {
        KeysDown().erase(vk);
    }
}

void NoteMouse(const wxPoint& screen, bool left, bool right, bool middle) {
    g_mouse = screen;
    g_mouseKnown = true;
    g_left = left;
    g_right = right;
    g_middle = middle;
}

// Finds the paint session of h, searching from the innermost paint outwards, because h may be
// painting further out while another window paints inside it. Returns nullptr when h is not being
// painted.
PaintSession* CurrentPaint(HWND h) {
    for (PaintSession* p = g_paint; p; p = p->prev) {
        if (p->h == h) {
            return p;
        }
    }
    return nullptr;
}

// Offers the message to the target and then to its parents until one takes it. The walk ends after
// the first window without WS_CHILD or after hWndStop, and hWndStop itself is still asked. Windows
// without an attached object are passed over.
BOOL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg) {
    for (HWND h = pMsg->hwnd; IsWindow(h); h = (h->style & WS_CHILD) ? h->parent : nullptr) {
        CWnd* w = CWnd::FromHandlePermanent(h);
        if (w && w->PreTranslateMessage(pMsg)) {
            return TRUE;
        }
        if (h == hWndStop) {
            break;
        }
    }
    return FALSE;
}

namespace {
InputHook g_inputHook = nullptr;
} // namespace

// There is one hook at a time: a new one replaces the old, and nullptr removes it.
void SetInputHook(InputHook hook) {
    g_inputHook = hook;
}

void PushPaint(PaintSession* session) {
    session->prev = g_paint;
    g_paint = session;
}

void PopPaint(PaintSession* session) {
    g_paint = session->prev;
}

// Gives the input hook the first chance at a message, then the application object. The window walk
// is done directly only when there is no application object. TRUE means the message must not be
// sent to its window by the caller.
BOOL PreTranslateInput(MSG& msg) {
    if (g_inputHook && g_inputHook(msg)) {
        return TRUE;
    }
    if (CWinApp* app = AfxGetApp()) {
        return app->PreTranslateMessage(&msg);
    }
    return WalkPreTranslateTree(nullptr, &msg);
}

// Sends input through pre-translation and then to its window. Returns true when the native widget
// should process the event as well: the message must have reached a window, either from here or
// through DispatchFromPreTranslate, and the context must have nativeDefault set.
bool DispatchInput(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG m;
    m.hwnd = h;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    m.time = GetTickCount();
    m.pt = CPoint(g_mouse.x, g_mouse.y);
    DispatchContext ctx;
    ctx.h = h;
    ctx.message = message;
    ctx.translating = &m;
    PushDispatch(&ctx);
    bool consumed = PreTranslateInput(m) != FALSE;
    if (!consumed && IsWindow(m.hwnd)) {
        ctx.h = m.hwnd;
        ctx.message = m.message;
        Send(m.hwnd, m.message, m.wParam, m.lParam);
    }
    PopDispatch(&ctx);
    // A consumed message counts only if it was dispatched on the way. IsDialogMessage, for
    // example, delivers a key itself and then returns TRUE, and the widget must still get that key
    // if the default was asked for.
    return (!consumed || ctx.dispatched) && ctx.nativeDefault;
}

// Delivers a message from within pre-translation and marks the running context as dispatched, so
// the input handler that started it does not treat the key as swallowed.
void DispatchFromPreTranslate(const MSG& msg) {
    if (!IsWindow(msg.hwnd)) {
        return;
    }
    DispatchContext* ctx = CurrentDispatch();
    // The mark is set only for the message being translated, matched by its number and by its
    // original or redirected window. Other messages are delivered without touching the context.
    if (ctx != nullptr && ctx->message == msg.message &&
        (ctx->h == msg.hwnd || (ctx->translating != nullptr && ctx->translating->hwnd == msg.hwnd))) {
        ctx->dispatched = true;
    }
    Send(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

// Moves the focus and sends WM_KILLFOCUS, then WM_SETFOCUS. moveNative is true when the program
// asks for the move and false when the toolkit has already made it. A null newFocus takes the
// focus away from the old window without giving it to another.
void FocusChanged(HWND newFocus, bool moveNative) {
    if (newFocus && !IsWindow(newFocus)) {
        return;
    }
    // Setting the native focus brings the toolkit's focus event back into this function; g_focus
    // already names the window then, so no message is sent twice.
    if (newFocus == g_focus) {
        if (moveNative && newFocus && newFocus->native && !newFocus->native->HasFocus()) {
            newFocus->native->SetFocus();
        }
        return;
    }
    HWND old = g_focus;
    // Set before WM_KILLFOCUS goes out, so a handler that moves the focus again changes g_focus
    // and the check after the send notices it.
    g_focus = newFocus;
    InputMethodFocusMoved();
    if (IsWindow(old)) {
        Send(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(newFocus), 0);
    }
    if (g_focus != newFocus) {
        return; // the window that lost the focus moved it elsewhere
    }
    if (moveNative && newFocus && newFocus->native) {
        newFocus->native->SetFocus();
    }
    // Checked again because the native focus change can run handlers that destroy the window or
    // move the focus on.
    if (IsWindow(newFocus) && g_focus == newFocus) {
        Send(newFocus, WM_SETFOCUS, IsWindow(old) ? reinterpret_cast<WPARAM>(old) : 0, 0);
    }
}

HWND PointerWindow() {
    return IsWindow(g_pointer) ? g_pointer : nullptr;
}
HWND CaptureWindow() {
    return IsWindow(g_capture) ? g_capture : nullptr;
}

// Drops each reference this file's globals hold to h, without sending messages. It needs h->native
// to be valid still if h has the capture, since the toolkit's capture is released here too.
void ForgetWindow(HWND h) {
    if (g_pointer == h) {
        g_pointer = nullptr;
    }
    if (g_focus == h) {
        g_focus = nullptr;
    }
    if (g_capture == h) {
        g_capture = nullptr;
        if (h->native && h->native->HasCapture()) {
            h->native->ReleaseMouse();
        }
    }
}

// Connects the toolkit events of a window to the handlers above. h->native and h->cls must be set
// before the call. The lambdas keep the handle together with its serial and check the pair with
// IsLive before using the window, because an event can arrive after the window is gone.
void BindStandardEvents(HWND h) {
    wxWindow* w = h->native;
    std::uint64_t serial = h->serial;
    auto mouse = [h, serial](wxMouseEvent& ev) { OnMouse(h, serial, ev); };
    for (wxEventType t : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
                          wxEVT_RIGHT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_MIDDLE_DCLICK,
                          wxEVT_MOTION, wxEVT_MOUSEWHEEL, wxEVT_LEAVE_WINDOW}) {
        w->Bind(wxEventTypeTag<wxMouseEvent>(t), mouse);
    }
    w->Bind(wxEVT_KEY_DOWN, [h, serial](wxKeyEvent& ev) { OnKeyDown(h, serial, ev); });
    w->Bind(wxEVT_KEY_UP, [h, serial](wxKeyEvent& ev) { OnKeyUp(h, serial, ev); });
    w->Bind(wxEVT_CHAR, [h, serial](wxKeyEvent& ev) { OnChar(h, serial, ev); });
    w->Bind(wxEVT_SET_FOCUS, [h, serial](wxFocusEvent& ev) {
        ev.Skip();
        if (IsLive(h, serial)) {
            // The toolkit has moved the focus already, so only the messages are left to do.
            FocusChanged(h, false);
        }
    });
    // The toolkit expects a window that captures the mouse to handle this event. The capture is
    // already lost, so g_capture is only cleared and no ReleaseMouse is called.
    w->Bind(wxEVT_MOUSE_CAPTURE_LOST, [h, serial](wxMouseCaptureLostEvent&) {
        if (IsLive(h, serial) && g_capture == h) {
            g_capture = nullptr;
            Send(h, WM_CAPTURECHANGED, 0, 0);
        }
    });
    w->Bind(wxEVT_SIZE, [h, serial](wxSizeEvent& ev) { OnSize(h, serial, ev); });
    if (h->cls->SelfDrawn()) {
        // Stops the toolkit from erasing the background itself; OnPaint asks for that through
        // WM_ERASEBKGND.
        w->SetBackgroundStyle(wxBG_STYLE_PAINT);
        w->Bind(wxEVT_PAINT, [h, serial](wxPaintEvent& ev) { OnPaint(h, serial, ev); });
    }
    if (w->IsTopLevel()) {
        WatchDisabledClicks(w);
        w->Bind(wxEVT_CLOSE_WINDOW, [h, serial](wxCloseEvent& ev) {
            if (!IsLive(h, serial)) {
                ev.Skip();
                return;
            }
            Send(h, WM_CLOSE);
            // The window decides by how it handles WM_CLOSE. If it still exists afterwards it
            // chose to stay, and the veto keeps the toolkit from destroying it.
            if (IsLive(h, serial) && ev.CanVeto()) {
                ev.Veto();
            }
        });
        w->Bind(wxEVT_ACTIVATE, [h, serial](wxActivateEvent& ev) {
            ev.Skip();
            if (IsLive(h, serial)) {
                Send(h, WM_ACTIVATE, ev.GetActive() ? WA_ACTIVE : WA_INACTIVE, 0);
            }
        });
    }
    if (w->HasFlag(wxHSCROLL) || w->HasFlag(wxVSCROLL)) {
        auto scroll = [h, serial](wxScrollWinEvent& ev) {
            if (!IsLive(h, serial)) {
                return;
            }
            wxEventType t = ev.GetEventType();
            UINT code = SB_ENDSCROLL;
            if (t == wxEVT_SCROLLWIN_LINEUP) {
                code = SB_LINEUP;
            } else if (t == wxEVT_SCROLLWIN_LINEDOWN) {
                code = SB_LINEDOWN;
            } else if (t == wxEVT_SCROLLWIN_PAGEUP) {
                code = SB_PAGEUP;
            } else if (t == wxEVT_SCROLLWIN_PAGEDOWN) {
                code = SB_PAGEDOWN;
            } else if (t == wxEVT_SCROLLWIN_THUMBTRACK) {
                code = SB_THUMBTRACK;
            } else if (t == wxEVT_SCROLLWIN_THUMBRELEASE) {
                code = SB_THUMBPOSITION;
            } else if (t == wxEVT_SCROLLWIN_TOP) {
                code = SB_TOP;
            } else if (t == wxEVT_SCROLLWIN_BOTTOM) {
                code = SB_BOTTOM;
            }
            bool vertical = ev.GetOrientation() == wxVERTICAL;
            ScrollBarState& s = vertical ? h->vscroll : h->hscroll;
            // The toolkit counts positions from 0 while the window's range starts at nMin: with a
            // range from 10, toolkit position 5 is reported as 15.
            int pos = ev.GetPosition() + s.nMin;
            // The message has only 16 bits for the position, so 70000 would arrive as 4464. The
            // full value is kept here, before the send, for handlers that need it.
            s.nTrackPos = pos;
            Send(h, vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, static_cast<UINT>(pos)), 0);
            // Releasing the thumb is one toolkit event but two messages: the final position, then
            // the end of scrolling.
            if (code == SB_THUMBPOSITION && IsLive(h, serial)) {
                Send(h, vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
            }
        };
        for (wxEventType t : {wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP,
                              wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK,
                              wxEVT_SCROLLWIN_THUMBRELEASE, wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM}) {
            w->Bind(wxEventTypeTag<wxScrollWinEvent>(t), scroll);
        }
    }
}
} // namespace kv::ui

using kv::ui::g_capture;
using kv::ui::g_focus;

// Returns the window that had the focus before, or nullptr if there was none, if it was destroyed
// during the change, or if this object has no window.
CWnd* CWnd::SetFocus() {
    HWND old = g_focus;
    if (!IsWindow(m_hWnd)) {
        return nullptr;
    }
    kv::ui::FocusChanged(m_hWnd, true);
    return IsWindow(old) ? FromHandle(old) : nullptr;
}

CWnd* CWnd::GetFocus() {
    return IsWindow(g_focus) ? FromHandle(g_focus) : nullptr;
}

HWND GetFocusHandle() {
    return IsWindow(g_focus) ? g_focus : nullptr;
}

// Takes the capture and returns the previous holder. When this window already has it, nothing is
// sent and the window itself is returned.
CWnd* CWnd::SetCapture() {
    HWND h = m_hWnd;
    HWND old = g_capture;
    if (!IsWindow(h) || !h->native) {
        return nullptr;
    }
    if (old == h) {
        return this;
    }
    // Changed before the old window is released, so code that runs during the release already
    // finds the new holder.
    g_capture = h;
    if (IsWindow(old) && old->native && old->native->HasCapture()) {
        old->native->ReleaseMouse();
    }
    // A widget without a toolkit window of its own (a light window) keeps the capture in the
    // layer only: the toolkit's capture stack would keep it after the widget is gone.
    if (!h->native->HasCapture() && h->native->GetHandle()) {
        h->native->CaptureMouse();
    }
    if (IsWindow(old)) {
        kv::ui::Send(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(h));
    }
    return IsWindow(old) ? FromHandle(old) : nullptr;
}

CWnd* CWnd::GetCapture() {
    return IsWindow(g_capture) ? FromHandle(g_capture) : nullptr;
}

BOOL ReleaseCapture() {
    HWND old = g_capture;
    // Cleared before the message is sent, so a WM_CAPTURECHANGED handler that calls ReleaseCapture
    // again finds nothing to release and the calls do not recurse.
    g_capture = nullptr;
    if (IsWindow(old)) {
        if (old->native && old->native->HasCapture()) {
            old->native->ReleaseMouse();
        }
        kv::ui::Send(old, WM_CAPTURECHANGED, 0, 0);
    }
    return TRUE;
}

BOOL TrackMouseEvent(TRACKMOUSEEVENT* t) {
    if (!t || !IsWindow(t->hwndTrack)) {
        return FALSE;
    }
    // TME_CANCEL wins over TME_LEAVE when both are given. OnMouse reads the flag at the next leave
    // event.
    t->hwndTrack->trackLeave = !(t->dwFlags & TME_CANCEL) && (t->dwFlags & TME_LEAVE);
    return TRUE;
}

BOOL GetCursorPos(LPPOINT lpPoint) {
    if (!lpPoint) {
        return FALSE;
    }
    // Prefers the position of the last mouse event, which matches the message being handled, over
    // the pointer's present place. With neither an event nor an application object the answer is
    // (0, 0).
    wxPoint p = kv::ui::g_mouseKnown ? kv::ui::g_mouse : (wxTheApp ? wxGetMousePosition() : wxPoint(0, 0));
    lpPoint->x = p.x;
    lpPoint->y = p.y;
    return TRUE;
}

UINT GetDoubleClickTime() {
    return 500;
}

// Modifiers and buttons come from the state noted with the last input event, other keys from
// KeysDown. The result is 0x8000 or 0, so callers test the high bit.
SHORT GetKeyState(int nVirtKey) {
    bool down = false;
    switch (nVirtKey) {
    case VK_SHIFT:
        down = kv::ui::g_shift;
        break;
    case VK_CONTROL:
        down = kv::ui::g_control;
        break;
    case VK_MENU:
        down = kv::ui::g_alt;
        break;
    case VK_LBUTTON:
        down = kv::ui::g_left;
        break;
    case VK_RBUTTON:
        down = kv::ui::g_right;
        break;
    case VK_MBUTTON:
        down = kv::ui::g_middle;
        break;
    default:
        down = kv::ui::KeysDown().count(static_cast<UINT>(nVirtKey)) != 0;
        break;
    }
    return down ? static_cast<SHORT>(0x8000) : 0;
}

SHORT GetAsyncKeyState(int vKey) {
    return GetKeyState(vKey);
}

BOOL MessageBeep(UINT) {
    if (wxTheApp) {
        wxBell();
    }
    return TRUE;
}

// The starting point is arbitrary, so only differences mean anything. The 32-bit value wraps after
// about 49.7 days, but unsigned subtraction still works across the wrap: 0x00000010 - 0xFFFFFFF0 =
// 32 ms.
DWORD GetTickCount() {
    using namespace std::chrono;
    return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

HWND GetDesktopWindow() {
    return nullptr;
}

namespace {
// Enter, Escape and Tab as a dialog handles them; false when the key is the control's own.
bool HandleDialogKey(CWnd& dialog, const MSG* lpMsg) {
    HWND h = dialog.m_hWnd;
    CWnd* pTarget = CWnd::FromHandle(lpMsg->hwnd);
    UINT code = pTarget ? static_cast<UINT>(pTarget->SendMessage(WM_GETDLGCODE, lpMsg->wParam,
                                                                 reinterpret_cast<LPARAM>(lpMsg)))
                        : 0;
    switch (lpMsg->wParam) {
    case VK_RETURN: {
        if (code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) {
            return false;
        }
        // A focused push button is clicked itself, in preference to the default button. A non-zero
        // code also means that pTarget is not null.
        if (code & DLGC_DEFPUSHBUTTON || code & DLGC_UNDEFPUSHBUTTON) {
            pTarget->SendMessage(BM_CLICK);
            return true;
        }
        // A dialog without a default button id falls back to IDOK. The command is sent even if no
        // such control exists, with a null control handle; a disabled button only beeps and the
        // key is still used up.
        UINT def = h->defId ? h->defId : IDOK;
        CWnd* button = dialog.GetDlgItem(static_cast<int>(def));
        if (button && !button->IsWindowEnabled()) {
            MessageBeep(0);
            return true;
        }
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(def, BN_CLICKED),
                           reinterpret_cast<LPARAM>(button ? button->m_hWnd : nullptr));
        return true;
    }
    case VK_ESCAPE: {
        if (code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) {
            return false;
        }
        // Escape acts as a click on IDCANCEL whether or not the dialog has such a button, but a
        // disabled one blocks it.
        CWnd* button = dialog.GetDlgItem(IDCANCEL);
        if (button && !button->IsWindowEnabled()) {
            MessageBeep(0);
            return true;
        }
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                           reinterpret_cast<LPARAM>(button ? button->m_hWnd : nullptr));
        return true;
    }
    case VK_TAB: {
        if (code & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) {
            return false;
        }
        // The control that takes part in the dialog's tab order is the dialog's direct child.
        CWnd* control = pTarget;
        // Climbs from an inner window, such as a part of a composite control, to the ancestor
        // placed directly in the dialog. If the key went to the dialog itself, the search below
        // starts without a current control.
        while (control && control->GetParent() != &dialog && control != &dialog) {
            control = control->GetParent();
        }
        CWnd* next = dialog.GetNextDlgTabItem(control == &dialog ? nullptr : control,
                                              (GetKeyState(VK_SHIFT) & 0x8000) != 0);
        if (next && (next->SendMessage(WM_GETDLGCODE) & DLGC_RADIOBUTTON) &&
            !next->SendMessage(BM_GETCHECK)) {
            // Tab enters a radio group at its checked button.
            for (CWnd* item = dialog.GetNextDlgGroupItem(next); item && item != next;
                 item = dialog.GetNextDlgGroupItem(item)) {
                // The loop goes round the group once and stops on returning to the button it
                // started from, so with none checked the focus goes to the button Tab found.
                if ((item->SendMessage(WM_GETDLGCODE) & DLGC_RADIOBUTTON) && item->SendMessage(BM_GETCHECK)) {
                    next = item;
                    break;
                }
            }
        }
        if (next) {
            next->SetFocus();
            // A control that reports a text selection gets all its text selected (0 to -1), so
            // typing replaces it.
            if (next->SendMessage(WM_GETDLGCODE) & DLGC_HASSETSEL) {
                next->SendMessage(EM_SETSEL, 0, -1);
            }
        }
        return true;
    }
    default:
        return false;
    }
}
} // namespace

// Returns TRUE for every key message aimed at this window or a window inside it, since the key is
// either handled as a dialog key or delivered from here; the caller must not send it again. FALSE
// means the message is not a key or belongs elsewhere.
BOOL CWnd::IsDialogMessage(LPMSG lpMsg) {
    HWND h = m_hWnd;
    if (!IsWindow(h) || !lpMsg || !kv::ui::IsKeyMessage(lpMsg->message)) {
        return FALSE;
    }
    HWND target = lpMsg->hwnd;
    if (target != h && !IsChild(FromHandle(target))) {
        return FALSE;
    }
    // Only plain key presses are tried as dialog keys. Releases, characters and Alt combinations,
    // which come as WM_SYSKEYDOWN, go straight to their window.
    if (lpMsg->message == WM_KEYDOWN && HandleDialogKey(*this, lpMsg)) {
        return TRUE;
    }
    // The keys the dialog does not handle go to their window from here, so the windows above the
    // dialog (a frame's accelerators among them) never see them.
    kv::ui::DispatchFromPreTranslate(*lpMsg);
    return TRUE;
}
