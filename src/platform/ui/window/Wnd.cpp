/*
 * Implements CWnd, the object that handles a window's messages, on top of the HWND record and its
 * wx widget. WindowProc hands a message to OnWndMsg, which tries commands, notifications and the
 * message map, and lets a child control answer some messages about itself; what stays unhandled
 * goes to DefWindowProc, first the window class and then the generic default. Styles, ids, timers
 * and scroll bars live in the record, so the methods change it together with the widget. A handler
 * may destroy the window during a send, so code that goes on afterwards compares the serial number
 * taken before it.
 */
#include "platform/ui/window/Wnd.h"

#include "platform/ui/commands/CmdUI.h"
#include "platform/ui/window/NativePeer.h"

#include <algorithm>
#include <cwctype>

using kv::ui::NativeOf;

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

const CWnd CWnd::wndTop;
// The four marker objects own no window. SetWindowPos recognises a marker by its address, so they
// must be passed by pointer and not copied.
const CWnd CWnd::wndBottom;
const CWnd CWnd::wndTopMost;
const CWnd CWnd::wndNoTopMost;

namespace kv::ui {
CWnd* WndFromHandle(HWND h) {
    return CWnd::FromHandle(h);
}

// Returns a copy of the list, in the order of the container's widgets, so a caller can send
// messages while children come and go. GetDlgItem, the tab order and the sibling queries all rest
// on this order.
std::vector<HWND> ChildrenOf(HWND h) {
    std::vector<HWND> out;
    wxWindow* container = ChildParentOf(h);
    if (!container) {
        return out;
    }
    for (wxWindow* child : container->GetChildren()) {
        HWND c = PeerOfNative(child);
        // Widgets without a record are the toolkit's own helpers. A record with another parent, or
        // one already being destroyed, is no child of h either.
        if (c && c->parent == h && !c->destroying) {
            out.push_back(c);
        }
    }
    return out;
}
} // namespace kv::ui

namespace {
// One timer of a window, owned by the record's timers map. It keeps the serial beside the handle
// because a later window may stand at the same address.
class WindowTimer : public wxTimer {
public:
    WindowTimer(HWND h, UINT_PTR id, TIMERPROC proc) : m_h(h), m_serial(h->serial), m_id(id), m_proc(proc) {}
    void Notify() override {
        if (!kv::ui::IsLive(m_h, m_serial)) {
            return;
        }
        // A callback replaces WM_TIMER instead of adding to it. Either call may kill this timer
        // and so delete the object, which is why nothing after it reads a member.
        if (m_proc) {
            m_proc(m_h, WM_TIMER, m_id, GetTickCount());
        } else {
            kv::ui::Send(m_h, WM_TIMER, m_id, 0);
        }
    }

private:
    HWND m_h;
    std::uint64_t m_serial;
    UINT_PTR m_id;
    TIMERPROC m_proc;
};

// Reads blanks, one optional sign, digits and blanks, and demands that this uses up the whole
// text. " -12 " gives -12 when signed; "12a" fails because the scan stops at index 2 of 3; an
// empty text fails for want of a digit. value is left alone on the failures found before its
// assignment.
bool ParseDialogInt(const CString& text, BOOL bSigned, long long& value) {
    int i = 0;
    int n = text.GetLength();
    while (i < n && kv::IsSpace(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        // An unsigned field refuses the minus sign itself, so even "-0" fails, while "+5" passes.
        if (text[i] == u'-' && !bSigned) {
            return false;
        }
        negative = text[i] == u'-';
        ++i;
    }
    int digits = 0;
    long long v = 0;
    while (i < n && text[i] >= u'0' && text[i] <= u'9') {
        v = v * 10 + (text[i] - u'0');
        // Testing after each digit keeps v near 32 bits, so the multiplication cannot overflow 64
        // bits however many digits the text has.
        if (v > 0xFFFFFFFFLL) {
            return false;
        }
        ++i;
        ++digits;
    }
    while (i < n && kv::IsSpace(text[i])) {
        ++i;
    }
    if (digits == 0 || i != n) {
        return false;
    }
    value = negative ? -v : v;
    // The signed range is narrower than the test in the loop: 2147483648 passes as unsigned but
    // fails here, while -2147483648 still fits.
    if (bSigned && (value > 0x7FFFFFFFLL || value < -0x80000000LL)) {
        return false;
    }
    return true;
}
} // namespace

CWnd::CWnd() = default;

// Destroys the window only if it still points back at this object. The derived parts are already
// gone here, so virtual calls made during the destruction reach CWnd's versions; a class whose own
// handlers must see it has to call DestroyWindow earlier.
CWnd::~CWnd() {
    if (m_hWnd && IsWindow(m_hWnd) && m_hWnd->wnd == this) {
        kv::ui::DestroyPeer(m_hWnd);
    }
    m_hWnd = nullptr;
}

// CWnd has no entries of its own, just the zero terminator, so a lookup goes straight on to the
// map of CCmdTarget.
const AFX_MSGMAP* CWnd::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
    static const AFX_MSGMAP map = {&CCmdTarget::GetThisMessageMap, &entries[0]};
    return &map;
}
const AFX_MSGMAP* CWnd::GetMessageMap() const {
    return GetThisMessageMap();
}

// Returns null for a dead handle, and also the temporary objects that the framework made. Such a
// pointer should not be kept, since SubclassWindow deletes the object when another takes its
// place.
CWnd* CWnd::FromHandle(HWND hWnd) {
    return IsWindow(hWnd) ? hWnd->wnd : nullptr;
}

// Leaves out objects the framework made itself. Reflection uses this form, so a control's messages
// go back only to an object the program attached.
CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    return IsWindow(hWnd) && !hWnd->autoObject ? hWnd->wnd : nullptr;
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
    // WS_CHILD is forced here; a top-level window has to be made through CreateEx.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    nID, lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x,
                    int y, int nWidth, int nHeight, HWND hWndParent, UINT nID, LPVOID lpParam) {
    // An object stands for one window at a time, so a second creation fails and leaves the first
    // window as it is.
    if (m_hWnd) {
        return FALSE;
    }
    CREATESTRUCT cs;
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = static_cast<LONG>(dwStyle);
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    // The id travels in the menu field, widened to pointer size before the cast.
    cs.hMenu = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID));
    cs.lpCreateParams = lpParam;
    // PreCreateWindow sees the complete request and may change any field or refuse. After a
    // refusal PostNcDestroy gives an object that deletes itself there its chance, so nothing may
    // touch this object between that call and the return.
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    return kv::ui::CreateWindowFor(this, cs) != nullptr;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) {
    return TRUE;
}
void CWnd::PreSubclassWindow() {}
void CWnd::PostNcDestroy() {}

BOOL CWnd::DestroyWindow() {
    if (!m_hWnd || !IsWindow(m_hWnd)) {
        return FALSE;
    }
    kv::ui::DestroyPeer(m_hWnd);
    return TRUE;
}

// Attaches this object to an existing window in place of the one the framework made. It fails if
// this object already has a window, or if another object of the program holds the target.
BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (m_hWnd || !IsWindow(hWnd)) {
        return FALSE;
    }
    CWnd* old = hWnd->wnd;
    if (old && old != this && !hWnd->autoObject) {
        return FALSE;
    }
    if (old && old != this) {
        // The handle must be cleared before the delete: otherwise the destructor would find the
        // window still pointing at the old object and destroy it.
        old->m_hWnd = nullptr;
        delete old;
    }
    hWnd->wnd = this;
    hWnd->autoObject = false;
    m_hWnd = hWnd;
    // Runs after both pointers are set, so an override can already use m_hWnd and send messages to
    // the window.
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    CWnd* item = pParent ? pParent->GetDlgItem(static_cast<int>(nID)) : nullptr;
    return item ? SubclassWindow(item->m_hWnd) : FALSE;
}

// Detaches the object and leaves the window alive. The window gets a fresh default object of its
// class, so its messages still have a receiver, and autoObject lets a later SubclassWindow replace
// that object.
HWND CWnd::UnsubclassWindow() {
    HWND h = m_hWnd;
    if (!IsWindow(h)) {
        m_hWnd = nullptr;
        return nullptr;
    }
    h->wnd = h->cls->NewDefaultObject();
    h->wnd->m_hWnd = h;
    h->autoObject = true;
    m_hWnd = nullptr;
    return h;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return kv::ui::Send(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return kv::ui::Post(m_hWnd, message, wParam, lParam) ? TRUE : FALSE;
}

// Goes through a copy of the child list, parent before its own children. With bOnlyPerm a child
// without a permanent object gets no message, but its descendants are still visited when bDeep is
// set.
void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm) {
    if (!IsWindow(m_hWnd)) {
        return;
    }
    for (HWND child : kv::ui::ChildrenOf(m_hWnd)) {
        // Read before the send because the handler may destroy the child; the descent below goes
        // on only if this same window is still alive.
        std::uint64_t serial = child->serial;
        if (!bOnlyPerm || FromHandlePermanent(child)) {
            kv::ui::Send(child, message, wParam, lParam);
        }
        if (bDeep && kv::ui::IsLive(child, serial) && child->wnd) {
            child->wnd->SendMessageToDescendants(message, wParam, lParam, bDeep, bOnlyPerm);
        }
    }
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

// Runs the default processing only for a message that no handler took, so a handler that wants it
// as well has to call Default itself.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) {
        result = DefWindowProc(message, wParam, lParam);
    }
    return result;
}

// Returns TRUE when a handler took the message; pResult, which may be null, is written only then.
// Commands and notifications have routes of their own and never reach the message-map lookup
// below.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    LRESULT result = 0;
    if (message == WM_COMMAND) {
        if (OnCommand(wParam, lParam)) {
            if (pResult) {
                *pResult = 1;
            }
            return TRUE;
        }
        return FALSE;
    }
    if (message == WM_NOTIFY) {
        auto* hdr = reinterpret_cast<NMHDR*>(lParam);
        if (hdr && hdr->hwndFrom && OnNotify(wParam, lParam, &result)) {
            if (pResult) {
                *pResult = result;
            }
            return TRUE;
        }
        return FALSE;
    }
    // The window's own map comes first here, and the control is asked only when that has no entry.
    // OnCommand and OnNotify do it the other way round and ask the control first.
    if (!kv::ui::DispatchMessageEntry(this, message, wParam, lParam, &result)) {
        // Owner-drawn items and control colours go back to the control that asked.
        if (message == WM_DRAWITEM || message == WM_MEASUREITEM || message == WM_CTLCOLOR ||
            ((message == WM_HSCROLL || message == WM_VSCROLL) && lParam)) {
            // Each message names its control in a different place: in the structure behind lParam,
            // as the handle in lParam itself, or, for WM_MEASUREITEM, as the id in wParam.
            HWND child = nullptr;
            if (message == WM_DRAWITEM) {
                child = reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem;
            } else if (message == WM_CTLCOLOR) {
                auto* args = reinterpret_cast<kv::ui::CtlColorArgs*>(lParam);
                child = args->pWnd ? args->pWnd->m_hWnd : nullptr;
            } else if (message == WM_HSCROLL || message == WM_VSCROLL) {
                child = reinterpret_cast<HWND>(lParam);
            } else if (message == WM_MEASUREITEM) {
                CWnd* item = GetDlgItem(static_cast<int>(wParam));
                child = item ? item->m_hWnd : nullptr;
            }
            CWnd* obj = FromHandlePermanent(child);
            // The test against this keeps a window that names itself as the sender from being
            // asked a second time.
            if (obj && obj != this && obj->OnChildNotify(message, wParam, lParam, &result)) {
                if (pResult) {
                    *pResult = result;
                }
                return TRUE;
            }
        }
        return FALSE;
    }
    if (pResult) {
        *pResult = result;
    }
    return TRUE;
}

// The window class may answer first; its DefProc returns true when result is final. Only what it
// declines reaches the generic processing.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow(m_hWnd)) {
        return 0;
    }
    LRESULT result = 0;
    if (m_hWnd->cls && m_hWnd->cls->DefProc(m_hWnd, message, wParam, lParam, result)) {
        return result;
    }
    return kv::ui::GenericDefProc(m_hWnd, message, wParam, lParam);
}

// Takes the parameters from the current message and not from the calling handler, so arguments the
// handler changed have no effect here. Outside a message, as when a handler is called directly, it
// does nothing and returns 0.
LRESULT CWnd::Default() {
    const MSG* msg = GetCurrentMessage();
    if (!msg) {
        return 0;
    }
    return DefWindowProc(msg->message, msg->wParam, msg->lParam);
}

// The low word of wParam is the id and the high word the notification code: 0x00030065 is id 101
// with code 3. A null lParam marks a menu item or an accelerator, whose high word is replaced by
// CN_COMMAND below.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT nID = LOWORD(static_cast<DWORD>(wParam));
    auto hWndCtrl = reinterpret_cast<HWND>(lParam);
    int nCode = HIWORD(static_cast<DWORD>(wParam));
    if (!hWndCtrl) {
        // A menu item or an accelerator: a disabled command does not run.
        if (nID == 0) {
            return FALSE;
        }
        // TRUE reports the disabled command as handled, so it ends here instead of going on to the
        // default processing.
        if (!kv::ui::IsCommandEnabled(this, nID)) {
            return TRUE;
        }
        nCode = CN_COMMAND;
    } else {
        if (kv::ui::NotifyLockout() && kv::ui::NotifyLockout() == m_hWnd) {
            return TRUE; // notifications from the controls are off while UpdateData runs
        }
        CWnd* child = FromHandlePermanent(hWndCtrl);
        LRESULT r = 0;
        // The control gets its own notification first and can keep it from the parent by handling
        // it.
        if (child && child != this && child->OnChildNotify(WM_COMMAND, wParam, lParam, &r)) {
            return TRUE;
        }
        // Tested only after the reflection, so a control with id 0 can still handle its own
        // notifications; there is just no command entry to look up for it.
        if (nID == 0) {
            return FALSE;
        }
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    HWND hWndCtrl = hdr->hwndFrom;
    // A live control's own id wins over the one in the header, which serves only when the sender
    // is no window of this layer.
    UINT nID = IsWindow(hWndCtrl) ? static_cast<UINT>(hWndCtrl->id) : static_cast<UINT>(hdr->idFrom);
    int nCode = static_cast<int>(hdr->code);
    // The control gets the notification back first (reflection); a window that notifies itself
    // sees it in its own reflected entries.
    CWnd* child = FromHandlePermanent(hWndCtrl);
    if (child && child->OnChildNotify(WM_NOTIFY, static_cast<WPARAM>(nID), lParam, pResult)) {
        return TRUE;
    }
    AFX_NOTIFY notify{pResult, hdr};
    // The command route has one integer for both parts: the low word holds the notification code
    // and the high word WM_NOTIFY. A code of -2 becomes 0xFFFE in the low word, so only 16 bits of
    // a code take part in the match.
    return OnCmdMsg(nID, static_cast<int>(MAKELONG(static_cast<WORD>(nCode), WM_NOTIFY)), &notify, nullptr);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

// Lets a control handle a message that was meant for its parent. WM_REFLECT_BASE is added to the
// message number, so an entry for the control's own notifications cannot be confused with one for
// those of its children.
BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    switch (message) {
    case WM_COMMAND: {
        int code = HIWORD(static_cast<DWORD>(wParam));
        // Named with its class to bypass an overridden OnCmdMsg: a reflected command is looked up
        // on the control itself and does not travel the route of ordinary commands. Reflected
        // entries use id 0.
        return CCmdTarget::OnCmdMsg(
            0, static_cast<int>(MAKELONG(static_cast<WORD>(code), WM_REFLECT_BASE + WM_COMMAND)), nullptr,
            nullptr);
    }
    case WM_NOTIFY: {
        auto* hdr = reinterpret_cast<NMHDR*>(lParam);
        // Gives a handler a place to write its result even when the caller wants none.
        LRESULT dummy = 0;
        AFX_NOTIFY notify{pResult ? pResult : &dummy, hdr};
        return CCmdTarget::OnCmdMsg(
            0, static_cast<int>(MAKELONG(static_cast<WORD>(hdr->code), WM_REFLECT_BASE + WM_NOTIFY)), &notify,
            nullptr);
    }
    case WM_CTLCOLOR:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_HSCROLL:
    case WM_VSCROLL: {
        LRESULT r = 0;
        if (kv::ui::DispatchMessageEntry(this, WM_REFLECT_BASE + message, wParam, lParam, &r)) {
            if (pResult) {
                *pResult = r;
            }
            return TRUE;
        }
        return FALSE;
    }
    default:
        return FALSE;
    }
}

void CWnd::DoDataExchange(CDataExchange*) {}

// Visibility and state.
BOOL CWnd::ShowWindow(int nCmdShow) {
    // Returns whether the window was visible before, not whether the call worked. Visibility here
    // is the WS_VISIBLE bit of the record, not what the widget shows at the moment.
    HWND h = m_hWnd;
    if (!IsWindow(h)) {
        return FALSE;
    }
    BOOL wasVisible = (h->style & WS_VISIBLE) != 0;
    bool show = nCmdShow != SW_HIDE;
    std::uint64_t serial = h->serial;
    if (show != static_cast<bool>(wasVisible)) {
        // Sent only on a real change, and before the bit and the widget change, so the handler
        // still finds the old state. It may also destroy the window, hence the check that follows.
        kv::ui::Send(h, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
        if (!kv::ui::IsLive(h, serial)) {
            return wasVisible;
        }
    }
    wxWindow* w = h->native;
    if (show) {
        h->style |= WS_VISIBLE;
        if (w) {
            w->Show(true);
            if (auto* top = dynamic_cast<wxTopLevelWindow*>(w)) {
                if (nCmdShow == SW_SHOWMAXIMIZED) {
                    top->Maximize(true);
                } else if (nCmdShow == SW_MINIMIZE || nCmdShow == SW_SHOWMINIMIZED ||
                           nCmdShow == SW_SHOWMINNOACTIVE) {
                    top->Iconize(true);
                } else if (nCmdShow == SW_RESTORE) {
                    // Restoring leaves both special states, so a maximized window that was
                    // minimized comes back at its normal size.
                    top->Iconize(false);
                    top->Maximize(false);
                }
            }
        }
    } else {
        h->style &= ~WS_VISIBLE;
        if (w) {
            w->Show(false);
        }
    }
    return wasVisible;
}

// A child counts as visible only if it and every ancestor up to the top-level window have
// WS_VISIBLE: a shown button in a hidden dialog gives FALSE. An owner is not asked, and a chain
// that breaks off before a top-level window gives FALSE.
BOOL CWnd::IsWindowVisible() const {
    for (HWND h = m_hWnd; IsWindow(h); h = (h->style & WS_CHILD) ? h->parent : nullptr) {
        if (!(h->style & WS_VISIBLE)) {
            return FALSE;
        }
        if (!(h->style & WS_CHILD)) {
            return TRUE;
        }
    }
    return FALSE;
}

// Returns whether the window was disabled before. WM_ENABLE follows only a real change, after the
// bit and the widget have been set.
BOOL CWnd::EnableWindow(BOOL bEnable) {
    HWND h = m_hWnd;
    if (!IsWindow(h)) {
        return FALSE;
    }
    BOOL wasDisabled = (h->style & WS_DISABLED) != 0;
    // Equal values mean a change: enabling a disabled window, or disabling an enabled one.
    if (static_cast<bool>(bEnable) == static_cast<bool>(wasDisabled)) {
        if (bEnable) {
            h->style &= ~WS_DISABLED;
        } else {
            h->style |= WS_DISABLED;
            // A disabled window must not keep the focus. The framework's record of it is cleared,
            // and false leaves the widget focus to the toolkit.
            if (GetFocus() == this) {
                kv::ui::FocusChanged(nullptr, false);
            }
        }
        if (h->native) {
            h->native->Enable(bEnable != FALSE);
        }
        kv::ui::Send(h, WM_ENABLE, bEnable ? TRUE : FALSE, 0);
    }
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
    return IsWindow(m_hWnd) && !(m_hWnd->style & WS_DISABLED);
}

BOOL CWnd::IsIconic() const {
    auto* top = dynamic_cast<wxTopLevelWindow*>(NativeOf(this));
    return top && top->IsIconized();
}

BOOL CWnd::IsZoomed() const {
    auto* top = dynamic_cast<wxTopLevelWindow*>(NativeOf(this));
    return top && top->IsMaximized();
}

DWORD CWnd::GetStyle() const {
    return IsWindow(m_hWnd) ? m_hWnd->style : 0;
}
DWORD CWnd::GetExStyle() const {
    return IsWindow(m_hWnd) ? m_hWnd->exStyle : 0;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT) {
    if (!IsWindow(m_hWnd)) {
        return FALSE;
    }
    DWORD old = m_hWnd->style;
    DWORD style = (old & ~dwRemove) | dwAdd;
    if (style == old) {
        return FALSE;
    }
    // The visible and disabled bits go through their own methods, because they also change the
    // widget and send messages; setting the bits alone would leave the two out of step.
    if ((old ^ style) & WS_VISIBLE) {
        ShowWindow((style & WS_VISIBLE) ? SW_SHOWNA : SW_HIDE);
    }
    if ((old ^ style) & WS_DISABLED) {
        EnableWindow((style & WS_DISABLED) ? FALSE : TRUE);
    }
    // Takes these two bits from the record as it stands now, since the calls above have already
    // set them, and the remaining bits from the computed style.
    SetWindowLong(m_hWnd, GWL_STYLE,
                  static_cast<LONG>((m_hWnd->style & (WS_VISIBLE | WS_DISABLED)) |
                                    (style & ~(WS_VISIBLE | WS_DISABLED))));
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT) {
    if (!IsWindow(m_hWnd)) {
        return FALSE;
    }
    DWORD old = m_hWnd->exStyle;
    DWORD style = (old & ~dwRemove) | dwAdd;
    if (style == old) {
        return FALSE;
    }
    SetWindowLong(m_hWnd, GWL_EXSTYLE, static_cast<LONG>(style));
    return TRUE;
}

int CWnd::GetDlgCtrlID() const {
    return IsWindow(m_hWnd) ? m_hWnd->id : 0;
}

int GetDlgCtrlID(HWND hWnd) {
    return IsWindow(hWnd) ? hWnd->id : 0;
}

int CWnd::SetDlgCtrlID(int nID) {
    if (!IsWindow(m_hWnd)) {
        return 0;
    }
    int old = m_hWnd->id;
    m_hWnd->id = nID;
    return old;
}

void CWnd::SetRedraw(BOOL bRedraw) {
    SendMessage(WM_SETREDRAW, bRedraw, 0);
}

// Geometry.
void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
    // A null insert-after window goes with SWP_NOZORDER: a move never changes the stacking.
    SetWindowPos(nullptr, x, y, nWidth, nHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint ? 0 : SWP_NOREDRAW));
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
               bRepaint);
}

// Moves, sizes, restacks and shows in one call, with positions relative to the parent for a child.
// The order matters: the widget changes first, then WM_MOVE and WM_SIZE report it, then the window
// is shown or hidden, so it appears already laid out.
BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
    HWND h = m_hWnd;
    if (!IsWindow(h) || !h->native) {
        return FALSE;
    }
    wxWindow* w = h->native;
    std::uint64_t serial = h->serial;
    wxPoint pos = w->GetPosition();
    wxSize size = w->GetSize();
    if (nFlags & SWP_NOMOVE) {
        x = pos.x;
        y = pos.y;
    }
    if (nFlags & SWP_NOSIZE) {
        cx = size.x;
        cy = size.y;
    }
    cx = std::max(cx, 0);
    cy = std::max(cy, 0);
    if (h->cls) {
        // Applied before the comparison below, so asking a window of fixed height for another
        // height alone does not count as sizing.
        int fixed = h->cls->FixedHeight(h);
        if (fixed > 0) {
            cy = fixed;
        }
    }
    bool moved = x != pos.x || y != pos.y;
    bool sized = cx != size.x || cy != size.y;
    wxSize clientBefore = w->GetClientSize();
    if (moved || sized) {
        // The toolkit regards every top-level window as resizable, so one without a sizing frame
        // is held by equal minimum and maximum hints. They are renewed before SetSize, as the old
        // hints would still hold the old size.
        if (sized && w->IsTopLevel() && !(h->style & WS_THICKFRAME)) {
            w->SetSizeHints(wxSize(cx, cy), wxSize(cx, cy));
        }
        // Without wxSIZE_ALLOW_MINUS_ONE wx would read a coordinate of -1 as "leave unchanged",
        // and a window could not be placed there.
        w->SetSize(x, y, cx, cy, wxSIZE_ALLOW_MINUS_ONE | wxSIZE_FORCE);
    }
    if (!(nFlags & SWP_NOZORDER) && pWndInsertAfter) {
        if (pWndInsertAfter == &wndBottom) {
            w->Lower();
        } else if (pWndInsertAfter == &wndTop || pWndInsertAfter == &wndTopMost) {
            w->Raise();
        }
    }
    if (moved) {
        kv::ui::Send(h, WM_MOVE, 0, MAKELPARAM(x, y));
        if (!kv::ui::IsLive(h, serial)) {
            return TRUE;
        }
    }
    wxSize client = w->GetClientSize();
    // WM_SIZE goes out only for a client size that differs from the last one reported. lastClient
    // is stored before the send, so a nested call made by the handler does not report the same
    // size again.
    if ((sized || client != clientBefore) && client != h->lastClient) {
        h->lastClient = client;
        kv::ui::Send(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.x, client.y));
        if (!kv::ui::IsLive(h, serial)) {
            return TRUE;
        }
    }
    if (nFlags & SWP_SHOWWINDOW) {
        ShowWindow(SW_SHOWNA);
    } else if (nFlags & SWP_HIDEWINDOW) {
        ShowWindow(SW_HIDE);
    }
    if ((moved || sized) && !(nFlags & SWP_NOREDRAW)) {
        w->Refresh();
    }
    return TRUE;
}

void CWnd::GetWindowRect(LPRECT lpRect) const {
    wxWindow* w = NativeOf(this);
    if (!w) {
        *lpRect = CRect();
        return;
    }
    wxSize size = w->GetSize();
    wxPoint origin;
    // A child's place is built from its parent's client origin and its own position, which works
    // while the windows are hidden; the toolkit's screen position is used only for a shown
    // top-level window.
    if ((m_hWnd->style & WS_CHILD) && m_hWnd->parent) {
        origin = kv::ui::ClientOriginOnScreen(m_hWnd->parent) + w->GetPosition();
    } else {
        origin = w->IsShownOnScreen() ? w->GetScreenPosition() : w->GetPosition();
    }
    *lpRect = CRect(origin.x, origin.y, origin.x + size.x, origin.y + size.y);
}

void CWnd::GetClientRect(LPRECT lpRect) const {
    // The rectangle starts at (0, 0), so right and bottom are the width and height; without a
    // widget it is empty.
    wxWindow* w = NativeOf(this);
    wxSize s = w ? w->GetClientSize() : wxSize(0, 0);
    *lpRect = CRect(0, 0, std::max(s.x, 0), std::max(s.y, 0));
}

namespace kv::ui {
// Where a window's client area starts on the screen; works for hidden windows too.
wxPoint ClientOriginOnScreen(HWND h) {
    if (!IsWindow(h) || !h->native) {
        return wxPoint(0, 0);
    }
    wxWindow* w = h->native;
    // The recursion through the parents ends here, at a top-level window or at one without a
    // parent.
    if (!(h->style & WS_CHILD) || !h->parent) {
        if (w->IsShownOnScreen()) {
            return w->ClientToScreen(wxPoint(0, 0));
        }
        return w->GetPosition() + w->GetClientAreaOrigin();
    }
    // The border size covers both sides, so half of it leads to the client area. With the parent's
    // origin at (100, 80), the child at (10, 20) and a border size of 4 by 4, the result is (112,
    // 102).
    wxSize border = w->GetWindowBorderSize();
    return ClientOriginOnScreen(h->parent) + w->GetPosition() + wxPoint(border.x / 2, border.y / 2);
}
} // namespace kv::ui

void CWnd::ClientToScreen(LPPOINT lpPoint) const {
    if (IsWindow(m_hWnd)) {
        wxPoint o = kv::ui::ClientOriginOnScreen(m_hWnd);
        lpPoint->x += o.x;
        lpPoint->y += o.y;
    }
}

void CWnd::ClientToScreen(LPRECT lpRect) const {
    // Both corners move by the same offset, so the size is kept.
    CPoint tl(lpRect->left, lpRect->top);
    CPoint br(lpRect->right, lpRect->bottom);
    ClientToScreen(&tl);
    ClientToScreen(&br);
    *lpRect = CRect(tl, br);
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const {
    if (IsWindow(m_hWnd)) {
        wxPoint o = kv::ui::ClientOriginOnScreen(m_hWnd);
        lpPoint->x -= o.x;
        lpPoint->y -= o.y;
    }
}

void CWnd::ScreenToClient(LPRECT lpRect) const {
    CPoint tl(lpRect->left, lpRect->top);
    CPoint br(lpRect->right, lpRect->bottom);
    ScreenToClient(&tl);
    ScreenToClient(&br);
    *lpRect = CRect(tl, br);
}

// Goes by way of the screen: to screen coordinates first, then to the target's client area. A null
// target leaves the result in screen coordinates.
void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const {
    ClientToScreen(lpRect);
    if (pwndTo) {
        pwndTo->ScreenToClient(lpRect);
    }
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const {
    for (UINT i = 0; i < nCount; ++i) {
        ClientToScreen(&lpPoint[i]);
        if (pwndTo) {
            pwndTo->ScreenToClient(&lpPoint[i]);
        }
    }
}

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    HWND h = m_hWnd;
    if (!IsWindow(h)) {
        return;
    }
    CRect area;
    CWnd* center = pAlternateOwner;
    if (!center) {
        // Without an alternate, a child centres on its parent and a top-level window on its owner.
        center = (h->style & WS_CHILD) ? GetParent() : FromHandle(h->owner);
    }
    // A hidden or missing window is no use as a reference, so the usable area of the display takes
    // its place.
    if (center && center->IsWindowVisible()) {
        center->GetWindowRect(&area);
    } else {
        wxRect d = wxGetClientDisplayRect();
        area = kv::ui::FromWx(d);
    }
    CRect rc;
    GetWindowRect(&rc);
    // In an area from 0 to 1000 a window 400 wide starts at 300. One wider than the area gets a
    // start before its left edge; nothing clamps it to the screen.
    int x = area.left + (area.Width() - rc.Width()) / 2;
    int y = area.top + (area.Height() - rc.Height()) / 2;
    // The computation is in screen coordinates, while SetWindowPos takes a child's position
    // relative to its parent.
    if (h->style & WS_CHILD) {
        CPoint p(x, y);
        if (CWnd* parent = GetParent()) {
            parent->ScreenToClient(&p);
        }
        x = p.x;
        y = p.y;
    }
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const {
    if (!IsWindow(m_hWnd) || !lpwndpl) {
        return FALSE;
    }
    CRect rc;
    GetWindowRect(&rc);
    if ((m_hWnd->style & WS_CHILD) && GetParent()) {
        GetParent()->ScreenToClient(&rc);
    }
    lpwndpl->rcNormalPosition = rc;
    lpwndpl->showCmd = IsZoomed() ? SW_SHOWMAXIMIZED : (IsIconic() ? SW_SHOWMINIMIZED : SW_SHOWNORMAL);
    lpwndpl->flags = 0;
    return TRUE;
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl) {
    if (!IsWindow(m_hWnd) || !lpwndpl) {
        return FALSE;
    }
    CRect rc(lpwndpl->rcNormalPosition);
    MoveWindow(rc.left, rc.top, rc.Width(), rc.Height(), TRUE);
    // A hidden window is shown only for the maximized and minimized states; with another state it
    // just takes the rectangle. SW_HIDE does not hide a visible window here.
    if (lpwndpl->showCmd == SW_SHOWMAXIMIZED || lpwndpl->showCmd == SW_SHOWMINIMIZED ||
        (lpwndpl->showCmd != SW_HIDE && IsWindowVisible())) {
        ShowWindow(static_cast<int>(lpwndpl->showCmd));
    }
    return TRUE;
}

void CWnd::BringWindowToTop() {
    if (wxWindow* w = NativeOf(this)) {
        w->Raise();
    }
}

CWnd* CWnd::SetActiveWindow() {
    if (wxWindow* w = NativeOf(this)) {
        w->Raise();
    }
    return nullptr;
}

BOOL CWnd::SetForegroundWindow() {
    if (wxWindow* w = NativeOf(this)) {
        w->Raise();
        return TRUE;
    }
    return FALSE;
}

// Painting.
void CWnd::Invalidate(BOOL bErase) {
    if (wxWindow* w = NativeOf(this)) {
        // Comes before the refresh, so a control drawn by the toolkit has its new colours when it
        // repaints.
        m_hWnd->cls->Invalidated(m_hWnd);
        w->Refresh(bErase != FALSE);
    }
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) {
    wxWindow* w = NativeOf(this);
    if (!w) {
        return;
    }
    m_hWnd->cls->Invalidated(m_hWnd);
    if (lpRect) {
        w->RefreshRect(kv::ui::ToWx(*lpRect), bErase != FALSE);
    } else {
        w->Refresh(bErase != FALSE);
    }
}

void CWnd::ValidateRect(LPCRECT) {}

void CWnd::UpdateWindow() {
    if (wxWindow* w = NativeOf(this)) {
        w->Update();
    }
}

// Invalidates first and paints second: the update flags make the widget paint at once what has
// been marked so far, while without them the painting waits for the event loop.
BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, void*, UINT flags) {
    wxWindow* w = NativeOf(this);
    if (!w) {
        return FALSE;
    }
    if (flags & (RDW_INVALIDATE | RDW_ERASE | RDW_FRAME)) {
        m_hWnd->cls->Invalidated(m_hWnd);
        if (lpRectUpdate) {
            w->RefreshRect(kv::ui::ToWx(*lpRectUpdate), (flags & RDW_ERASE) != 0);
        } else {
            w->Refresh((flags & RDW_ERASE) != 0);
        }
        if (flags & RDW_ALLCHILDREN) {
            for (HWND child : kv::ui::ChildrenOf(m_hWnd)) {
                if (child->native) {
                    child->native->Refresh((flags & RDW_ERASE) != 0);
                }
            }
        }
    }
    if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) {
        w->Update();
    }
    return TRUE;
}

// Text.
void CWnd::SetWindowText(const CString& text) {
    // Goes through a message so that the window's handler and class take part. The pointer is into
    // the caller's string and holds only during this send.
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.GetString()));
}

void CWnd::GetWindowText(CString& text) const {
    auto* self = const_cast<CWnd*>(this);
    int n = static_cast<int>(self->SendMessage(WM_GETTEXTLENGTH));
    // One character more for the terminator: for a text of 5 the buffer has 6, the message is told
    // 6, and the string is cut back to the count it returns.
    std::u16string buffer(static_cast<size_t>(n) + 1, u'\0');
    int got = static_cast<int>(
        self->SendMessage(WM_GETTEXT, static_cast<WPARAM>(n + 1), reinterpret_cast<LPARAM>(buffer.data())));
    buffer.resize(static_cast<size_t>(std::max(got, 0)));
    text = CString(std::move(buffer));
}

int CWnd::GetWindowText(LPTSTR buffer, int nMaxCount) const {
    return static_cast<int>(const_cast<CWnd*>(this)->SendMessage(WM_GETTEXT, static_cast<WPARAM>(nMaxCount),
                                                                 reinterpret_cast<LPARAM>(buffer)));
}

int CWnd::GetWindowTextLength() const {
    return static_cast<int>(const_cast<CWnd*>(this)->SendMessage(WM_GETTEXTLENGTH));
}

// Relations.
CWnd* CWnd::GetParent() const {
    // A child gives its parent and a popup its owner. Another top-level window gives null even if
    // it has an owner, which GetWindow with GW_OWNER still finds.
    HWND h = m_hWnd;
    if (!IsWindow(h)) {
        return nullptr;
    }
    if (h->style & WS_CHILD) {
        return FromHandle(h->parent);
    }
    return (h->style & WS_POPUP) ? FromHandle(h->owner) : nullptr;
}

CWnd* CWnd::SetParent(CWnd* pWndNewParent) {
    HWND h = m_hWnd;
    if (!IsWindow(h) || !pWndNewParent || !IsWindow(pWndNewParent->m_hWnd)) {
        return nullptr;
    }
    // Read before the links change, because the former parent is the return value.
    CWnd* old = GetParent();
    if (h->style & WS_CHILD) {
        h->parent = pWndNewParent->m_hWnd;
        if (h->native) {
            // The widget goes under the one the new parent sets aside for children, which need not
            // be the parent's own widget. SetDependentOf then moves the record, so that widgets
            // and records agree.
            h->native->Reparent(kv::ui::ChildParentOf(h->parent));
        }
        kv::ui::SetDependentOf(h, h->parent);
    } else {
        h->owner = pWndNewParent->m_hWnd;
        kv::ui::SetDependentOf(h, h->owner);
    }
    return old;
}

// An owner set with SetOwner wins while its window is alive; otherwise the parent stands in. This
// owner belongs to the object and is separate from the owner in the window record.
CWnd* CWnd::GetOwner() const {
    if (m_hWndOwner && IsWindow(m_hWndOwner)) {
        return FromHandle(m_hWndOwner);
    }
    return GetParent();
}

void CWnd::SetOwner(CWnd* pOwnerWnd) {
    m_hWndOwner = pOwnerWnd ? pOwnerWnd->m_hWnd : nullptr;
}

CWnd* CWnd::GetTopLevelParent() const {
    HWND h = m_hWnd;
    while (IsWindow(h) && (h->style & WS_CHILD)) {
        h = h->parent;
    }
    return FromHandle(h);
}

// Climbs the parents to a top-level window first and then the owners, so a control in an owned
// dialog ends at the window that owns the dialog, or further up.
CWnd* CWnd::GetTopLevelOwner() const {
    HWND h = m_hWnd;
    while (IsWindow(h) && (h->style & WS_CHILD)) {
        h = h->parent;
    }
    while (IsWindow(h) && h->owner) {
        h = h->owner;
    }
    return FromHandle(h);
}

// Finds descendants at any depth. The climb stops at the first window that is no child, so an
// owned popup does not count, and neither does the window itself.
BOOL CWnd::IsChild(const CWnd* pWnd) const {
    if (!pWnd || !IsWindow(m_hWnd)) {
        return FALSE;
    }
    for (HWND h = pWnd->m_hWnd; IsWindow(h) && (h->style & WS_CHILD); h = h->parent) {
        if (h->parent == m_hWnd) {
            return TRUE;
        }
    }
    return FALSE;
}

CWnd* CWnd::GetWindow(UINT nCmd) const {
    HWND h = m_hWnd;
    if (!IsWindow(h)) {
        return nullptr;
    }
    if (nCmd == GW_CHILD) {
        auto children = kv::ui::ChildrenOf(h);
        return children.empty() ? nullptr : FromHandle(children.front());
    }
    if (nCmd == GW_OWNER) {
        return (h->style & WS_CHILD) ? nullptr : FromHandle(h->owner);
    }
    // First, last, next and previous are defined among the children of one parent, so a top-level
    // window gets null.
    if (!(h->style & WS_CHILD)) {
        return nullptr;
    }
    auto siblings = kv::ui::ChildrenOf(h->parent);
    auto it = std::find(siblings.begin(), siblings.end(), h);
    if (it == siblings.end()) {
        return nullptr;
    }
    switch (nCmd) {
    case GW_HWNDFIRST:
        return FromHandle(siblings.front());
    case GW_HWNDLAST:
        return FromHandle(siblings.back());
    case GW_HWNDNEXT:
        return (it + 1) == siblings.end() ? nullptr : FromHandle(*(it + 1));
    case GW_HWNDPREV:
        return it == siblings.begin() ? nullptr : FromHandle(*(it - 1));
    default:
        return nullptr;
    }
}

// Looks at the direct children only; with duplicate ids the first in window order wins.
CWnd* CWnd::GetDlgItem(int nID) const {
    if (!IsWindow(m_hWnd)) {
        return nullptr;
    }
    for (HWND child : kv::ui::ChildrenOf(m_hWnd)) {
        if (child->id == nID) {
            return FromHandle(child);
        }
    }
    return nullptr;
}

// Searches all direct children before going deeper, so a near match wins over one inside an
// earlier sibling.
CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const {
    if (!IsWindow(m_hWnd)) {
        return nullptr;
    }
    for (HWND child : kv::ui::ChildrenOf(m_hWnd)) {
        if (child->id == nID && (!bOnlyPerm || FromHandlePermanent(child))) {
            return FromHandle(child);
        }
    }
    for (HWND child : kv::ui::ChildrenOf(m_hWnd)) {
        if (CWnd* found = FromHandle(child)->GetDescendantWindow(nID, bOnlyPerm)) {
            return found;
        }
    }
    return nullptr;
}

namespace {
bool IsTabTarget(HWND h) {
    return (h->style & WS_TABSTOP) && (h->style & WS_VISIBLE) && !(h->style & WS_DISABLED);
}
} // namespace

// Finds the next visible, enabled child with WS_TABSTOP, going round at the ends. If there is none
// it returns pWndCtl, which may be null.
CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const {
    if (!IsWindow(m_hWnd)) {
        return nullptr;
    }
    auto children = kv::ui::ChildrenOf(m_hWnd);
    if (children.empty()) {
        return nullptr;
    }
    int n = static_cast<int>(children.size());
    int start = -1;
    if (pWndCtl) {
        auto it = std::find(children.begin(), children.end(), pWndCtl->m_hWnd);
        if (it != children.end()) {
            start = static_cast<int>(it - children.begin());
        }
    }
    for (int step = 1; step <= n; ++step) {
        // Without a start the scan covers the whole list from one end. Otherwise the second modulo
        // repairs a negative remainder: with n = 5, start 0 and one step back, (-1 % 5 + 5) % 5
        // gives 4, the last child. The final step returns to the start itself.
        int i = start < 0 ? (bPrevious ? n - step : step - 1)
                          : ((start + (bPrevious ? -step : step)) % n + n) % n;
        if (IsTabTarget(children[i])) {
            return FromHandle(children[i]);
        }
    }
    return pWndCtl;
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const {
    if (!IsWindow(m_hWnd) || !pWndCtl) {
        return nullptr;
    }
    auto children = kv::ui::ChildrenOf(m_hWnd);
    auto it = std::find(children.begin(), children.end(), pWndCtl->m_hWnd);
    if (it == children.end()) {
        return nullptr;
    }
    int idx = static_cast<int>(it - children.begin());
    int first = idx;
    // A group begins at a control with WS_GROUP and runs up to the one before the next such
    // control. Without any such control before it, it begins at the first child.
    while (first > 0 && !(children[first]->style & WS_GROUP)) {
        --first;
    }
    int last = idx;
    while (last + 1 < static_cast<int>(children.size()) && !(children[last + 1]->style & WS_GROUP)) {
        ++last;
    }
    int count = last - first + 1;
    for (int step = 1; step <= count; ++step) {
        // Goes round within the group alone: with first = 2, last = 4 and idx = 4, one step
        // forward gives 2 + (3 % 3), the first member again. Tab stops play no part here.
        int i = first + ((idx - first + (bPrevious ? -step : step)) % count + count) % count;
        HWND c = children[i];
        if ((c->style & WS_VISIBLE) && !(c->style & WS_DISABLED)) {
            return FromHandle(c);
        }
    }
    return pWndCtl;
}

void CWnd::SetDlgItemText(int nID, const CString& text) {
    if (CWnd* item = GetDlgItem(nID)) {
        item->SetWindowText(text);
    }
}

int CWnd::GetDlgItemText(int nID, CString& text) const {
    // Emptied first, so a missing control gives an empty text and length 0 instead of what the
    // caller had in it.
    text.Empty();
    if (CWnd* item = GetDlgItem(nID)) {
        item->GetWindowText(text);
    }
    return text.GetLength();
}

CString CWnd::GetDlgItemText(int nID) const {
    CString text;
    GetDlgItemText(nID, text);
    return text;
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned) {
    CString text;
    // The same bits read two ways: 0xFFFFFFFF is written as "-1" when signed and as "4294967295"
    // otherwise.
    if (bSigned) {
        text.Format("%d", static_cast<int>(nValue));
    } else {
        text.Format("%u", nValue);
    }
    SetDlgItemText(nID, text);
}

// A missing control, a malformed number and a real 0 all return 0; only lpTrans tells them apart.
// A signed -5 comes back as 0xFFFFFFFB and has to be cast to int by the caller.
UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const {
    CString text;
    if (!GetDlgItem(nID)) {
        if (lpTrans) {
            *lpTrans = FALSE;
        }
        return 0;
    }
    GetDlgItemText(nID, text);
    long long v = 0;
    bool ok = ParseDialogInt(text, bSigned, v);
    if (lpTrans) {
        *lpTrans = ok ? TRUE : FALSE;
    }
    return ok ? static_cast<UINT>(v) : 0;
}

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* item = GetDlgItem(nID);
    return item ? item->SendMessage(message, wParam, lParam) : 0;
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) {
    SendDlgItemMessage(nIDButton, BM_SETCHECK, nCheck, 0);
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const {
    return static_cast<UINT>(const_cast<CWnd*>(this)->SendDlgItemMessage(nIDButton, BM_GETCHECK, 0, 0));
}

void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
    // Both ends belong to the range, and ids without a control are skipped. A nIDCheckButton
    // outside the range therefore clears the whole group.
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id) {
        if (GetDlgItem(id)) {
            CheckDlgButton(id, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED);
        }
    }
}

int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) {
    // Returns the first checked button by id, or 0 when none is checked, so 0 cannot serve as the
    // id of a button here.
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id) {
        if (GetDlgItem(id) && IsDlgButtonChecked(id)) {
            return id;
        }
    }
    return 0;
}

// Timers.
UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer) {
    HWND h = m_hWnd;
    // Timers run on the toolkit's event loop, so without an application object the call fails with
    // 0.
    if (!IsWindow(h) || !wxTheApp) {
        return 0;
    }
    auto timer = std::make_unique<WindowTimer>(h, nIDEvent, lpfnTimer);
    // An elapse of 0 is raised to 1 millisecond.
    timer->Start(static_cast<int>(std::max<UINT>(nElapse, 1)));
    // A timer already under this id is replaced, and its destruction stops it, so an id has one
    // running timer at most.
    h->timers[nIDEvent] = std::move(timer);
    // Id 0 is answered with 1, since 0 means failure. The timer is still filed under 0, and
    // KillTimer finds it only by that.
    return nIDEvent ? nIDEvent : 1;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
    HWND h = m_hWnd;
    if (!IsWindow(h)) {
        return FALSE;
    }
    auto it = h->timers.find(nIDEvent);
    if (it == h->timers.end()) {
        return FALSE;
    }
    it->second->Stop();
    h->timers.erase(it);
    return TRUE;
}

// Scroll bars.
namespace {
// Returns null for a dead window and for a code that names no single bar, such as SB_BOTH; the
// callers then do nothing or return 0.
kv::ui::ScrollBarState* BarOf(HWND h, int nBar) {
    if (!IsWindow(h)) {
        return nullptr;
    }
    if (nBar == SB_HORZ) {
        return &h->hscroll;
    }
    if (nBar == SB_VERT) {
        return &h->vscroll;
    }
    return nullptr;
}

void ApplyScrollBar(HWND h, int nBar) {
    kv::ui::ScrollBarState* s = BarOf(h, nBar);
    if (!s || !h->native) {
        return;
    }
    int orient = nBar == SB_HORZ ? wxHORIZONTAL : wxVERTICAL;
    // A widget made without this scroll bar keeps the values in its record, but there is no bar to
    // update.
    if (!h->native->HasFlag(nBar == SB_HORZ ? wxHSCROLL : wxVSCROLL)) {
        return;
    }
    // The record counts from nMin and the widget from 0. With nMin 0, nMax 99 and nPage 10 the
    // range is 100 and the thumb 10, since nMax itself belongs to the range.
    int range = s->nMax - s->nMin + 1;
    int thumb = s->nPage ? static_cast<int>(s->nPage) : 1;
    // A thumb as large as the range leaves nothing to scroll, so a range of 0 takes the bar away
    // even if it is marked as shown.
    if (!s->shown || range <= thumb) {
        h->native->SetScrollbar(orient, 0, 0, 0, true);
        return;
    }
    h->native->SetScrollbar(orient, s->nPos - s->nMin, thumb, range, true);
}

// The last position at which a full page still fits: nMax 99 with nPage 10 gives 90, and a page of
// 0 gives nMax. The result is never below nMin, which the calls of std::clamp need.
int ScrollLimit(const kv::ui::ScrollBarState& s) {
    int limit = s.nMax - (s.nPage ? static_cast<int>(s.nPage) - 1 : 0);
    return std::max(limit, s.nMin);
}
} // namespace

int CWnd::SetScrollPos(int nBar, int nPos, BOOL) {
    kv::ui::ScrollBarState* s = BarOf(m_hWnd, nBar);
    if (!s) {
        return 0;
    }
    int old = s->nPos;
    // A position past the end is pulled back without an error: 95 becomes 90 with range 0 to 99
    // and page 10. The caller gets the former position, not the one applied.
    s->nPos = std::clamp(nPos, s->nMin, ScrollLimit(*s));
    ApplyScrollBar(m_hWnd, nBar);
    return old;
}

int CWnd::GetScrollPos(int nBar) const {
    kv::ui::ScrollBarState* s = BarOf(m_hWnd, nBar);
    return s ? s->nPos : 0;
}

void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL) {
    kv::ui::ScrollBarState* s = BarOf(m_hWnd, nBar);
    if (!s) {
        return;
    }
    s->nMin = nMinPos;
    s->nMax = nMaxPos;
    s->shown = nMaxPos > nMinPos;
    // The old position may lie outside the new range, so it is clamped again before the widget
    // sees it.
    s->nPos = std::clamp(s->nPos, s->nMin, ScrollLimit(*s));
    ApplyScrollBar(m_hWnd, nBar);
}

void CWnd::GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const {
    kv::ui::ScrollBarState* s = BarOf(m_hWnd, nBar);
    if (lpMinPos) {
        *lpMinPos = s ? s->nMin : 0;
    }
    if (lpMaxPos) {
        *lpMaxPos = s ? s->nMax : 0;
    }
}

BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO info, BOOL) {
    kv::ui::ScrollBarState* s = BarOf(m_hWnd, nBar);
    if (!s || !info) {
        return FALSE;
    }
    if (info->fMask & SIF_RANGE) {
        s->nMin = info->nMin;
        s->nMax = info->nMax;
    }
    if (info->fMask & SIF_PAGE) {
        s->nPage = info->nPage;
    }
    if (info->fMask & SIF_POS) {
        s->nPos = info->nPos;
    }
    // The bar shows when the range is larger than a page, with a page of 0 counted as 1, or when
    // the caller asks to keep it.
    s->shown = (s->nMax - s->nMin + 1) > static_cast<int>(s->nPage ? s->nPage : 1) ||
               (info->fMask & SIF_DISABLENOSCROLL);
    // Comes after all the fields are taken over, because the limit depends on range and page;
    // clamping earlier would measure the new position against old bounds.
    s->nPos = std::clamp(s->nPos, s->nMin, ScrollLimit(*s));
    ApplyScrollBar(m_hWnd, nBar);
    return TRUE;
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO info, UINT nMask) const {
    kv::ui::ScrollBarState* s = BarOf(m_hWnd, nBar);
    if (!s || !info) {
        return FALSE;
    }
    // The mask in the structure is overwritten by nMask, so what the caller had put there does not
    // select anything.
    info->fMask = nMask;
    if (nMask & SIF_RANGE) {
        info->nMin = s->nMin;
        info->nMax = s->nMax;
    }
    if (nMask & SIF_PAGE) {
        info->nPage = s->nPage;
    }
    if (nMask & SIF_POS) {
        info->nPos = s->nPos;
    }
    if (nMask & SIF_TRACKPOS) {
        info->nTrackPos = s->nTrackPos;
    }
    return TRUE;
}

int CWnd::GetScrollLimit(int nBar) const {
    kv::ui::ScrollBarState* s = BarOf(m_hWnd, nBar);
    return s ? ScrollLimit(*s) : 0;
}

void CWnd::ShowScrollBar(UINT nBar, BOOL bShow) {
    // SB_BOTH is split into the two bars here, as BarOf knows only single ones. Showing a bar sets
    // the wish; ApplyScrollBar still keeps it away while there is nothing to scroll.
    for (int bar : {SB_HORZ, SB_VERT}) {
        if (static_cast<int>(nBar) == bar || nBar == SB_BOTH) {
            if (kv::ui::ScrollBarState* s = BarOf(m_hWnd, bar)) {
                s->shown = bShow != FALSE;
                ApplyScrollBar(m_hWnd, bar);
            }
        }
    }
}

BOOL CWnd::EnableScrollBarCtrl(int nBar, BOOL bEnable) {
    ShowScrollBar(static_cast<UINT>(nBar), bEnable);
    return TRUE;
}

// Moves no pixels: the whole client area is marked for repainting, so the paint handler must draw
// at the new scroll position. The distances and rectangles are not used.
void CWnd::ScrollWindow(int, int, LPCRECT, LPCRECT) {
    Invalidate(FALSE);
}

BOOL CWnd::EnableToolTips(BOOL bEnable) {
    kv::ui::EnableWindowToolTips(m_hWnd, bEnable != FALSE);
    return TRUE;
}

void CWnd::OnUpdateCmdUI(CFrameWnd*, BOOL) {}

// Default handlers.
int CWnd::OnCreate(LPCREATESTRUCT) {
    // The handlers from here to OnDropFiles ignore their arguments and call Default, which
    // processes the current message again with its original parameters. An override that calls its
    // base version thus gets the default behaviour, and one that does not leaves it out.
    return static_cast<int>(Default());
}
void CWnd::OnDestroy() {
    Default();
}
void CWnd::OnNcDestroy() {
    Default();
}
void CWnd::OnClose() {
    Default();
}
void CWnd::OnPaint() {
    Default();
}
BOOL CWnd::OnEraseBkgnd(CDC*) {
    // The answer is passed back to the sender of the message, so an override has to return its own
    // answer if it skips the default; the same holds for the other handlers here that return a
    // value.
    return static_cast<BOOL>(Default());
}
void CWnd::OnSize(UINT, int, int) {
    Default();
}
void CWnd::OnMove(int, int) {
    Default();
}
void CWnd::OnTimer(UINT_PTR) {
    Default();
}
void CWnd::OnShowWindow(BOOL, UINT) {
    Default();
}
void CWnd::OnEnable(BOOL) {
    Default();
}
void CWnd::OnSetFocus(CWnd*) {
    Default();
}
void CWnd::OnKillFocus(CWnd*) {
    Default();
}
void CWnd::OnCaptureChanged(CWnd*) {
    Default();
}
void CWnd::OnActivate(UINT, CWnd*, BOOL) {
    Default();
}
void CWnd::OnActivateApp(BOOL, DWORD) {
    Default();
}
void CWnd::OnLButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonDblClk(UINT, CPoint) {
    Default();
}
void CWnd::OnMButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnMButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnMouseMove(UINT, CPoint) {
    Default();
}
void CWnd::OnMouseHover(UINT, CPoint) {
    Default();
}
void CWnd::OnMouseLeave() {
    Default();
}
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) {
    return static_cast<BOOL>(Default());
}
void CWnd::OnKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnKeyUp(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnChar(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnSysKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnSysKeyUp(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnSysChar(UINT, UINT, UINT) {
    Default();
}
UINT CWnd::OnGetDlgCode() {
    return static_cast<UINT>(Default());
}
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) {
    Default();
}
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) {
    Default();
}
void CWnd::OnContextMenu(CWnd*, CPoint) {
    Default();
}
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) {
    return static_cast<BOOL>(Default());
}
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) {
    return static_cast<int>(Default());
}
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT) {
    Default();
}
void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT) {
    Default();
}
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) {
    Default();
}
void CWnd::OnSysCommand(UINT, LPARAM) {
    Default();
}
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) {
    Default();
}
BOOL CWnd::OnQueryNewPalette() {
    return static_cast<BOOL>(Default());
}
void CWnd::OnPaletteChanged(CWnd*) {
    Default();
}
void CWnd::OnDropFiles(HDROP) {
    Default();
}

namespace kv::ui {
// Lets each child of pParent set its state, such as enabled or checked, from the update handlers
// of pTarget. Only direct children are visited.
void UpdateDialogControls(CWnd* pParent, CCmdTarget* pTarget, BOOL bDisableIfNoHandler) {
    if (!pParent || !IsWindow(pParent->m_hWnd)) {
        return;
    }
    UINT index = 0;
    for (HWND child : ChildrenOf(pParent->m_hWnd)) {
        CCmdUI state;
        state.m_nID = static_cast<UINT>(child->id);
        // Counts every child, also one that is then skipped, so the index stays the place in
        // window order.
        state.m_nIndex = index++;
        state.m_pOther = CWnd::FromHandle(child);
        if (!state.m_pOther) {
            continue;
        }
        if (CWnd* perm = CWnd::FromHandlePermanent(child)) {
            // The control's own reflected update entry is asked first; if it handles the update,
            // the target is not asked at all.
            if (perm->CCmdTarget::OnCmdMsg(
                    0, static_cast<int>(MAKELONG(0xFFFF, WM_COMMAND + WM_REFLECT_BASE)), &state, nullptr)) {
                continue;
            }
        }
        BOOL disable = bDisableIfNoHandler;
        if (disable) {
            // Disabling for want of a handler is meant for push buttons. A control that does not
            // report itself as a button, and automatic check boxes, radio buttons and group boxes,
            // keep their state, as they work without a command handler.
            UINT kind = child->style & BS_TYPEMASK;
            if (!(state.m_pOther->SendMessage(WM_GETDLGCODE) & DLGC_BUTTON) || kind == BS_AUTOCHECKBOX ||
                kind == BS_AUTO3STATE || kind == BS_GROUPBOX || kind == BS_AUTORADIOBUTTON) {
                disable = FALSE;
            }
        }
        state.DoUpdate(pTarget, disable);
    }
}
} // namespace kv::ui
