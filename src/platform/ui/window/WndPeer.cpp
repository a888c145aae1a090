// The life of a window: creation, messages, default processing, destruction.
#include "platform/ui/window/NativePeer.h"
#include "platform/ui/window/Redraw.h"

#include "platform/ui/framework/DocTemplate.h"
#include "platform/ui/framework/Document.h"
#include "platform/ui/framework/Frame.h"
#include "platform/ui/framework/UiApp.h"
#include "platform/ui/framework/WinApp.h"
#include "platform/ui/menus/MenuData.h"

#include <algorithm>
#include <array>
#include <new>
#include <unordered_map>
#include <vector>

namespace kv::ui {
namespace {
// Holds each existing peer with the serial it got at creation. CreateWindowFor adds the entry and
// DestroyPeer erases it before deleting the peer, so a handle can be looked up by address without
// reading memory that may be gone.
std::unordered_map<HWND, std::uint64_t>& Live() {
    static std::unordered_map<HWND, std::uint64_t> m;
    return m;
}
// Finds the peer from its widget. ReleaseNative erases the entry before the widget is deleted, so
// a widget still waiting for idle deletion leads to no peer.
std::unordered_map<const wxWindow*, HWND>& ByNative() {
    static std::unordered_map<const wxWindow*, HWND> m;
    return m;
}
// Grows with each peer, so a lower serial means an older window. DestroyPeer depends on this for
// its order and for its cut-off.
std::uint64_t g_nextSerial = 1;
std::uint64_t g_destructionSteps = 0;

// The messages being handled, innermost last (for Default and GetCurrentMessage).
struct MessageFrame {
    MSG msg;
    MessageFrame* prev;
};
MessageFrame* g_messages = nullptr;

// Puts a message on top of g_messages for as long as the scope lives. The frame is on the stack of
// Send, so nested sends unwind in the right order without allocating, and a pointer to its msg is
// good only until that Send returns.
struct MessageScope {
    MessageFrame frame;
    MessageScope(HWND h, UINT m, WPARAM w, LPARAM l) {
        frame.msg.hwnd = h;
        frame.msg.message = m;
        frame.msg.wParam = w;
        frame.msg.lParam = l;
        frame.prev = g_messages;
        g_messages = &frame;
    }
    ~MessageScope() { g_messages = frame.prev; }
};

DispatchContext* g_dispatch = nullptr;

// Widgets without a parent to delete them that could not be listed for deletion for want of
// memory: listed with the next widget that can be, so that nothing leaks for good.
std::array<wxWindow*, 64> g_unlisted{};
size_t g_unlistedCount = 0;

// Lists the widget for the toolkit to delete when idle; allocates, but never throws.
void ScheduleDeletion(wxWindow* w) {
    try {
        // The backlog goes first, and the count drops only after a listing succeeds: if the call
        // throws, that widget is still recorded and is tried again next time.
        for (; g_unlistedCount > 0; --g_unlistedCount) {
            wxTheApp->ScheduleForDestruction(g_unlisted[g_unlistedCount - 1]);
        }
        wxTheApp->ScheduleForDestruction(w);
    } catch (const std::bad_alloc&) {
        // A widget with a parent goes with it; one without waits for the next listing.
        if (w->GetParent() == nullptr && g_unlistedCount < g_unlisted.size()) {
            g_unlisted[g_unlistedCount++] = w;
        }
    }
}

// Removes the widget without running any more of our handlers for it.
void ReleaseNative(HWND h) {
    wxWindow* w = h->native;
    if (!w) {
        return;
    }
    // Both links are cut before the widget is touched, so events raised by releasing the mouse,
    // hiding or destroying find no peer for it.
    ByNative().erase(w);
    h->native = nullptr;
    // The toolkit requires a window to give up the mouse capture before it is deleted.
    if (w->HasCapture()) {
        w->ReleaseMouse();
    }
    if (w->IsTopLevel()) {
        try {
            w->Destroy(); // the toolkit deletes top-level windows when idle
        } catch (const std::bad_alloc&) {
            w->Hide();
            ScheduleDeletion(w);
        }
        return;
    }
    // A child may be destroyed from inside one of its own event handlers: hide it now and let
    // the toolkit delete it when idle (or with its parent, whichever comes first).
    // One whose parent goes too goes with the parent's widget: deleting each child on its own
    // would search its parent's child list once per child.
    if (HWND up = h->parent; up && up->destroying && up->native && up->native->IsDescendant(w)) {
        return;
    }
    w->Hide();
    ScheduleDeletion(w);
}

// Removes h from its parent's or owner's list in constant time by moving the last entry into its
// slot. Detaching A from [A, B, C] leaves [C, B], with C's slot set to 0. The list therefore does
// not keep creation order, which is why DestroyPeer picks by serial.
void Detach(HWND h) {
    HWND up = h->dependentOf;
    if (!up) {
        return;
    }
    std::vector<HWND>& list = up->dependents;
    const std::size_t i = h->dependentSlot;
    if (i < list.size() && list[i] == h) {
        list[i] = list.back();
        list[i]->dependentSlot = i;
        list.pop_back();
    }
    h->dependentOf = nullptr;
}
} // namespace

// Moves h to another list, leaving the old one first. Null, or h itself, only detaches it. The
// slot must equal the index h is pushed at, because Detach finds it there.
void SetDependentOf(HWND h, HWND parentOrOwner) {
    Detach(h);
    if (parentOrOwner && parentOrOwner != h) {
        h->dependentOf = parentOrOwner;
        h->dependentSlot = parentOrOwner->dependents.size();
        parentOrOwner->dependents.push_back(h);
    }
}

const char16_t* const kDialogClass = u"#32770";

namespace {
HostedNativeFactory g_hostedNative = nullptr;
// The factory, if set, gets the first offer, for child windows only. Null makes CreateWindowFor
// fall back to the class's own CreateNative.
wxWindow* HostedNative(HWND h, wxWindow* parent, const CREATESTRUCT& cs) {
    return g_hostedNative && (cs.style & WS_CHILD) ? g_hostedNative(h, parent, cs) : nullptr;
}
} // namespace

void SetHostedNativeFactory(HostedNativeFactory factory) {
    g_hostedNative = factory;
}

bool WindowClass::DefProc(HWND, UINT, WPARAM, LPARAM, LRESULT&) {
    return false;
}

void ApplyClassCursor(HWND h) {
    if (!IsWindow(h) || !h->native || !h->cls) {
        return;
    }
    // Windows the layer draws show the arrow; the toolkit's widgets their own cursor.
    h->native->SetCursor(h->cls->SelfDrawn() ? wxCursor(wxCURSOR_ARROW) : wxNullCursor);
}
CWnd* WindowClass::NewDefaultObject() {
    return new CWnd;
}

// Tells whether h is still the same window, without dereferencing it, so a deleted handle may be
// passed. The serial matters because a new peer can be allocated at the old address: if serial 7
// was destroyed and serial 12 now sits there, asking for 7 gives false.
bool IsLive(HWND h, std::uint64_t serial) {
    auto it = Live().find(h);
    return it != Live().end() && it->second == serial;
}

HWND PeerOfNative(const wxWindow* w) {
    auto it = ByNative().find(w);
    return it == ByNative().end() ? nullptr : it->second;
}

// Starts with the widget itself and climbs, so an inner part of a compound widget leads to the
// window around it.
HWND NearestPeer(const wxWindow* w) {
    for (; w; w = w->GetParent()) {
        if (HWND h = PeerOfNative(w)) {
            return h;
        }
    }
    return nullptr;
}

// The class chooses the widget that holds children, which need not be the window's own widget.
wxWindow* ChildParentOf(HWND h) {
    return h && h->cls ? h->cls->ChildParent(h) : NativeOf(h);
}

bool IsTopLevel(HWND h) {
    return h && !(h->style & WS_CHILD);
}

// The current WS_CHILD bit decides which link is read; CreateWindowFor fills only the one that
// matches the style.
HWND ParentOrOwner(HWND h) {
    if (!h) {
        return nullptr;
    }
    return (h->style & WS_CHILD) ? h->parent : h->owner;
}

DispatchContext* CurrentDispatch() {
    return g_dispatch;
}

// Links a context that belongs to the caller; it must stay alive until its PopDispatch. Pops must
// mirror pushes, since PopDispatch restores ctx->prev without checking that ctx is on top.
void PushDispatch(DispatchContext* ctx) {
    ctx->prev = g_dispatch;
    g_dispatch = ctx;
}

void PopDispatch(DispatchContext* ctx) {
    g_dispatch = ctx->prev;
}

// Marks only the innermost dispatch, and only if both message and window match. A message the
// program sends by itself, or one forwarded to a parent, thus does not switch on the toolkit's
// default for unrelated input.
void RequestNativeDefault(HWND h, UINT message) {
    // The window the input went to, or the one pre-translation gave it to (a text box's control
    // behind its edit window): the toolkit's default (a menu's mnemonic) then runs for the key.
    if (g_dispatch && g_dispatch->message == message &&
        (g_dispatch->h == h || (g_dispatch->translating != nullptr && g_dispatch->translating->hwnd == h))) {
        g_dispatch->nativeDefault = true;
    }
}

// Builds peer, object and widget, then sends the first messages. Returns null on failure, also
// when a handler destroys the window on the way. If obj is null, a default object is made and is
// deleted along with the peer.
HWND CreateWindowFor(CWnd* obj, CREATESTRUCT& cs) {
    if (!EnsureToolkit()) {
        return nullptr;
    }
    std::unique_ptr<WindowClass> cls = MakeWindowClass(cs);
    if (!cls) {
        return nullptr;
    }
    HWND parent = cs.hwndParent;
    if (parent && !IsWindow(parent)) {
        return nullptr;
    }
    if ((cs.style & WS_CHILD) && !parent) {
        return nullptr;
    }
    auto* h = new HWND__;
    h->cls = std::move(cls);
    // Visibility is held back: the window is shown as the last step, after WM_CREATE and WM_SIZE,
    // and that step tests cs.style because the bit is missing here.
    h->style = static_cast<DWORD>(cs.style) & ~WS_VISIBLE;
    h->exStyle = cs.dwExStyle;
    h->serial = g_nextSerial++;
    if (cs.style & WS_CHILD) {
        h->parent = parent;
        // For a child window the hMenu field carries the control id, not a menu.
        h->id = static_cast<int>(reinterpret_cast<UINT_PTR>(cs.hMenu));
    } else {
        // The owner of a top-level window is the top-level window of the given parent.
        HWND owner = parent;
        while (owner && (owner->style & WS_CHILD)) {
            owner = owner->parent;
        }
        h->owner = owner;
    }
    h->text = CString(cs.lpszName ? cs.lpszName : u"");
    if (!obj) {
        obj = h->cls->NewDefaultObject();
        h->autoObject = true;
    }
    h->wnd = obj;
    obj->m_hWnd = h;
    // From here on IsWindow(h) is true although the widget does not exist yet, so a live peer may
    // have a null native.
    Live()[h] = h->serial;

    SetDependentOf(h, (cs.style & WS_CHILD) ? h->parent : h->owner);

    wxWindow* parentNative = nullptr;
    if (cs.style & WS_CHILD) {
        parentNative = ChildParentOf(parent);
    } else if (h->owner) {
        parentNative = h->owner->native;
    }
    wxWindow* native = HostedNative(h, parentNative, cs);
    if (!native) {
        native = h->cls->CreateNative(h, parentNative, cs);
    }
    // Without a widget the steps above are undone by hand, with no destroy messages. Detach must
    // come before the delete, or the parent's list would keep a dangling entry. An object supplied
    // by the caller survives with its handle cleared.
    if (!native) {
        Detach(h);
        Live().erase(h);
        obj->m_hWnd = nullptr;
        if (h->autoObject) {
            delete obj;
        }
        delete h;
        return nullptr;
    }
    h->native = native;
    ByNative()[native] = h;
    if (cs.style & WS_CHILD) {
        wxFont font = InheritedDialogFont(parent);
        if (font.IsOk()) {
            native->SetFont(font);
        }
    }
    // The toolkit creates child widgets already shown; hide them until the final step.
    if (native->IsShown() && !native->IsTopLevel()) {
        native->Hide();
    }
    if (cs.style & WS_DISABLED) {
        native->Enable(false);
    }
    BindStandardEvents(h);
    ApplyFixedSize(h);
    // Copied to a local because handlers below may destroy the window, after which h->serial
    // cannot be read. Each send is followed by an IsLive check before h is used again.
    std::uint64_t serial = h->serial;
    if (!h->autoObject) {
        obj->PreSubclassWindow(); // as for windows that are subclassed later
        if (!IsLive(h, serial)) {
            return nullptr;
        }
    }
    LRESULT created = Send(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs));
    if (!IsLive(h, serial)) {
        return nullptr;
    }
    // A result of -1 refuses the window. By now it has received messages, so it goes through
    // DestroyPeer and gets its closing messages too.
    if (created == -1) {
        DestroyPeer(h);
        return nullptr;
    }
    // Tell the new window its size, as the platform does after WM_CREATE.
    wxSize client = native->GetClientSize();
    h->lastClient = client;
    // Width is in the low word and height in the high word: a client area of 300 by 200 gives 200
    // * 65536 + 300 = 13107500.
    Send(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.x, client.y));
    if (!IsLive(h, serial)) {
        return nullptr;
    }
    if (cs.style & WS_VISIBLE) {
        if (h->wnd) {
            h->wnd->ShowWindow(SW_SHOW);
        }
    }
    return h;
}

// Sends WM_DESTROY, destroys the dependents, releases the widget, sends WM_NCDESTROY, and only
// then unlists the peer and lets go of the object. The destroying flag turns a second call, for
// example from a WM_DESTROY handler, into a no-op.
void DestroyPeer(HWND h) {
    if (!IsWindow(h) || h->destroying) {
        return;
    }
    h->destroying = true;
    std::uint64_t serial = h->serial;
    Send(h, WM_DESTROY);
    // Children (and owned top-level windows) go next, each with its own messages, in the order
    // they were made.
    // Nothing here allocates: a window may be destroyed while a failed allocation unwinds.
    ++g_destructionSteps;
    // The cut-off for this round. Windows that handlers make from now on have higher serials and
    // are left out, so the loop ends even if each destruction creates another window. It stays 0
    // with no dependents, as serials start at 1.
    std::uint64_t newest = 0;
    for (HWND d : h->dependents) {
        newest = std::max(newest, d->serial);
    }
    for (;;) {
        if (!IsLive(h, serial)) {
            return;
        }
        HWND next = nullptr;
        // Searched afresh each time, because destroying one window runs handlers and reorders the
        // list. Serials 5, 9, 7 go as 5, 7, 9. Windows already being destroyed further up the call
        // stack are skipped, or the loop would pick them forever.
        for (HWND d : h->dependents) {
            if (!d->destroying && d->serial <= newest && (next == nullptr || d->serial < next->serial)) {
                next = d;
            }
        }
        if (next == nullptr) {
            break;
        }
        DestroyPeer(next);
    }
    if (!IsLive(h, serial)) {
        return;
    }
    h->timers.clear();
    ForgetWindow(h);
    ReleaseNative(h);
    // Taken before WM_NCDESTROY, as the steps below still need the object if a handler changes
    // h->wnd. The widget is already released, so handlers of that message see a null native.
    CWnd* obj = h->wnd;
    Send(h, WM_NCDESTROY);
    Detach(h);
    // These windows survive. Clearing the link keeps their later Detach from reaching into the
    // list of a deleted peer.
    for (HWND d : h->dependents) {
        d->dependentOf = nullptr; // made during the window's last messages
    }
    Live().erase(h);
    // The end of the main window ends the program.
    if (CWinApp* app = AfxGetApp(); app && obj && app->m_pMainWnd == obj) {
        app->m_pMainWnd = nullptr;
        PostQuitMessage(0);
    }
    if (obj && obj->m_hWnd == h) {
        // Cleared first, so the object no longer refers to a window when PostNcDestroy runs.
        // Nothing touches obj after that call, which lets an override delete it.
        obj->m_hWnd = nullptr;
        if (h->autoObject) {
            delete obj;
        } else {
            obj->PostNcDestroy();
        }
    } else if (obj && h->autoObject) {
        delete obj;
    }
    delete h;
}

// Calls the window's object directly and returns its result, or 0 if the window is gone or has no
// object. h is not read after WindowProc returns, so a handler may destroy the window it is
// handling.
LRESULT Send(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow(h) || !h->wnd) {
        return 0;
    }
    MessageScope scope(h, message, wParam, lParam);
    return h->wnd->WindowProc(message, wParam, lParam);
}

// Queues the message for the event loop. It is dropped if the window has been destroyed by then,
// even if its address was reused. True means only that it was queued, and whatever lParam points
// to must last until delivery.
bool Post(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow(h) || !wxTheApp) {
        return false;
    }
    std::uint64_t serial = h->serial;
    wxTheApp->CallAfter([h, serial, message, wParam, lParam]() {
        if (IsLive(h, serial)) {
            Send(h, message, wParam, lParam);
        }
    });
    return true;
}

// Goes to the parent only, never to an owner. The id is in the low word and the code in the high
// word: id 5 with code 2 gives 131077.
void NotifyParent(HWND h, int code) {
    if (!IsWindow(h) || !h->parent) {
        return;
    }
    Send(h->parent, WM_COMMAND, MAKEWPARAM(static_cast<UINT>(h->id), static_cast<UINT>(code)),
         reinterpret_cast<LPARAM>(h));
}

// Sets the modified flag of the document when h is the main window or lies inside it. The climb
// stops at the first window that is not a child, so changes in a separate dialog do not count.
void NoteUserChange(HWND h) {
    CWnd* main = AfxGetMainWnd();
    HWND top = h;
    while (IsWindow(top) && (top->style & WS_CHILD)) {
        top = top->parent;
    }
    if (main == nullptr || !IsWindow(top) || top != main->m_hWnd) {
        return;
    }
    auto* frame = dynamic_cast<CFrameWnd*>(main);
    CDocument* doc = frame != nullptr ? frame->GetActiveDocument() : nullptr;
    // The main window's panes may show no view of the document: the application's one document.
    for (int i = 0; doc == nullptr && AfxGetApp() != nullptr && i < AfxGetApp()->GetDocTemplateCount(); ++i) {
        CDocTemplate* t = AfxGetApp()->GetDocTemplate(i);
        POSITION pos = t != nullptr ? t->GetFirstDocPosition() : nullptr;
        // Only the first document of a template is considered, and the loop ends at the first
        // template that has one.
        doc = pos != nullptr ? t->GetNextDoc(pos) : nullptr;
    }
    if (doc != nullptr) {
        doc->SetModifiedFlag(TRUE);
    }
}

// Unlike the WM_COMMAND form, this one also reaches the owner of a top-level window and returns
// the receiver's answer. A sender already filled in by the caller is kept, together with its id.
LRESULT NotifyParent(HWND h, NMHDR& hdr, int code) {
    if (!IsWindow(h)) {
        return 0;
    }
    HWND target = ParentOrOwner(h);
    if (!target) {
        return 0;
    }
    if (!hdr.hwndFrom) {
        hdr.hwndFrom = h;
        hdr.idFrom = static_cast<UINT_PTR>(h->id);
    }
    hdr.code = static_cast<UINT>(code);
    return Send(target, WM_NOTIFY, static_cast<WPARAM>(hdr.idFrom), reinterpret_cast<LPARAM>(&hdr));
}

// Default answers to messages. h must be live and have its class, since both are used here without
// a check.
LRESULT GenericDefProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETTEXT: {
        CString text(reinterpret_cast<const char16_t*>(lParam));
        // The class may keep the text itself. If it declines, the peer stores it and a top-level
        // widget shows it as its title; WM_GETTEXT and WM_GETTEXTLENGTH ask in the same order.
        if (!h->cls->SetText(h, text)) {
            h->text = text;
            if (h->native && h->native->IsTopLevel()) {
                h->native->SetLabel(ToWx(text));
            }
        }
        return TRUE;
    }
    case WM_GETTEXT: {
        CString text;
        if (!h->cls->GetText(h, text)) {
            text = h->text;
        }
        auto* buffer = reinterpret_cast<char16_t*>(lParam);
        int capacity = static_cast<int>(wParam);
        if (!buffer || capacity <= 0) {
            return 0;
        }
        // One place is kept for the terminator, which the result does not count: "Hello" into a
        // buffer of 4 copies "Hel" and returns 3.
        int n = std::min(capacity - 1, text.GetLength());
        std::copy_n(text.GetString(), n, buffer);
        buffer[n] = 0;
        return n;
    }
    case WM_GETTEXTLENGTH: {
        CString text;
        if (!h->cls->GetText(h, text)) {
            text = h->text;
        }
        return text.GetLength();
    }
    case WM_CLOSE:
        if (h->wnd) {
            h->wnd->DestroyWindow();
        }
        return 0;
    case WM_SETFONT: {
        // The handle is stored even if it yields no usable font; the widget then keeps the font it
        // has.
        h->font = reinterpret_cast<void*>(wParam);
        wxFont font = FontFromHandle(h->font);
        if (h->native && font.IsOk()) {
            h->native->SetFont(font);
        }
        if (LOWORD(static_cast<DWORD>(lParam)) && h->native) {
            h->native->Refresh();
        }
        return 0;
    }
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(HandleForFont(h));
    case WM_ERASEBKGND: {
        COLORREF c = h->background != 0xFFFFFFFF ? h->background : DefaultBackground(h);
        // Paints through the CDC in wParam if there is one, otherwise through the paint session in
        // progress. With neither, nothing is drawn and the answer is still TRUE.
        if (auto* dc = reinterpret_cast<CDC*>(wParam)) {
            CRect rc;
            h->wnd->GetClientRect(&rc);
            dc->FillSolidRect(&rc, c);
        } else if (PaintSession* paint = CurrentPaint(h)) {
            paint->dc->SetBackground(wxBrush(ToWxColour(c)));
            paint->dc->Clear();
        }
        return TRUE;
    }
    case WM_MOUSEWHEEL:
        // A toolkit widget with a scroll bar (list box, edit field) scrolls itself.
        if (!h->cls->SelfDrawn() && (h->style & (WS_VSCROLL | WS_HSCROLL))) {
            RequestNativeDefault(h, message);
            return 0;
        }
        // Other windows pass the wheel up like WM_CONTEXTMENU. Each parent that leaves it to this
        // default passes it on, until a window that is not a child returns 0.
        [[fallthrough]];
    case WM_CONTEXTMENU:
        // Offered to the parent, as the platform does.
        if ((h->style & WS_CHILD) && h->parent) {
            return Send(h->parent, message, wParam, lParam);
        }
        return 0;
    case WM_SETCURSOR:
        // The parent may set the cursor; otherwise the window's class cursor shows.
        if ((h->style & WS_CHILD) && h->parent && Send(h->parent, message, wParam, lParam)) {
            return TRUE;
        }
        // The parent's handler may have destroyed h, hence the new check. wParam names the window
        // the cursor is for, so a parent that gets this message from its child does not apply its
        // own cursor.
        if (IsWindow(h) && reinterpret_cast<HWND>(wParam) == h) {
            ApplyClassCursor(h);
        }
        return FALSE;
    case WM_MOUSEACTIVATE:
        if ((h->style & WS_CHILD) && h->parent) {
            LRESULT r = Send(h->parent, message, wParam, lParam);
            if (r) {
                return r;
            }
        }
        return MA_ACTIVATE;
    case WM_SETREDRAW:
        if (h->native) {
            if (wParam) {
                // Calls nest, and the widget is frozen and thawed only at the outer pair. After
                // two "off" calls the first "on" lowers the count from 2 to 1 and the second
                // thaws. An extra "on" is ignored, which keeps Freeze and Thaw balanced.
                if (h->redrawOff > 0 && --h->redrawOff == 0) {
                    h->native->Thaw();
                }
            } else if (h->redrawOff++ == 0) {
                h->native->Freeze();
            }
        }
        return 0;
    case WM_NOTIFY:
    case WM_COMMAND:
    case WM_GETDLGCODE:
    case WM_CREATE:
    case WM_TIMER:
        return 0;
    case WM_CTLCOLOR:
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_PAINT:
    case WM_SIZE:
        // Lets the toolkit act on the input as well; without a matching dispatch in progress this
        // does nothing.
        RequestNativeDefault(h, message);
        if (message == WM_RBUTTONUP) {
            // The platform turns a right click into WM_CONTEXTMENU.
            CPoint pt = kv::ui::PointFromLParam(lParam);
            if (h->native) {
                // WM_RBUTTONUP carries client coordinates, while WM_CONTEXTMENU carries screen
                // coordinates.
                wxPoint s = h->native->ClientToScreen(wxPoint(pt.x, pt.y));
                pt = CPoint(s.x, s.y);
            }
            Send(h, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(h), MAKELPARAM(pt.x, pt.y));
        }
        return 0;
    default:
        return 0;
    }
}

// A copy, so the caller may create or destroy windows while walking it. The order is unspecified,
// and an entry may be dead by the time it is reached.
std::vector<HWND> AllWindows() {
    std::vector<HWND> all;
    all.reserve(Live().size());
    for (const auto& entry : Live()) {
        all.push_back(entry.first);
    }
    return all;
}

int LiveWindowCount() {
    return static_cast<int>(Live().size());
}

std::uint64_t DestructionSteps() {
    return g_destructionSteps;
}

// Sets the smallest and largest size to the current outer size, so the user cannot resize the
// window. Windows with WS_THICKFRAME are left resizable.
void ApplyFixedSize(HWND h) {
    if (!IsWindow(h) || !h->native || !h->native->IsTopLevel() || (h->style & WS_THICKFRAME)) {
        return;
    }
    wxSize s = h->native->GetSize();
    h->native->SetSizeHints(s, s);
}
} // namespace kv::ui

// Compares the address only. Code that must recognise the same window after running handlers keeps
// the serial and asks IsLive.
BOOL IsWindow(HWND hWnd) {
    return hWnd && kv::ui::Live().count(hWnd) != 0;
}

namespace {
std::unordered_map<std::u16string, UINT>& RegisteredMessages() {
    static std::unordered_map<std::u16string, UINT> m;
    return m;
}
} // namespace

// Gives the same id for the same name, ignoring case, as long as the program runs. A null or empty
// name gives 0.
UINT RegisterWindowMessage(LPCTSTR lpString) {
    if (!lpString || !*lpString) {
        return 0;
    }
    CString key(lpString);
    key.MakeLower();
    auto& m = RegisteredMessages();
    auto it = m.find(key.str());
    if (it != m.end()) {
        return it->second;
    }
    // Entries are not removed, so the size is the next free offset: the first name gets
    // WM_REGISTERED_FIRST, the third gets that plus 2.
    UINT id = WM_REGISTERED_FIRST + static_cast<UINT>(m.size());
    m[key.str()] = id;
    return id;
}

// A result of 0 can be a real value, an unknown index or a window that is gone.
LONG GetWindowLong(HWND hWnd, int nIndex) {
    if (!IsWindow(hWnd)) {
        return 0;
    }
    switch (nIndex) {
    case GWL_ID:
        return hWnd->id;
    case GWL_STYLE:
        return static_cast<LONG>(hWnd->style);
    case GWL_EXSTYLE:
        return static_cast<LONG>(hWnd->exStyle);
    default:
        return 0;
    }
}

// Returns the previous value. Only the stored number changes: a new WS_CHILD bit does not move the
// window between parent, owner and dependents.
LONG SetWindowLong(HWND hWnd, int nIndex, LONG dwNewLong) {
    if (!IsWindow(hWnd)) {
        return 0;
    }
    LONG old = GetWindowLong(hWnd, nIndex);
    switch (nIndex) {
    case GWL_ID:
        hWnd->id = dwNewLong;
        break;
    case GWL_STYLE: {
        DWORD oldStyle = hWnd->style;
        hWnd->style = static_cast<DWORD>(dwNewLong);
        // Called after the new style is stored, so the class reads the new value from the window
        // and gets the old one as an argument. The style that did not change is passed as it is.
        hWnd->cls->StyleChanged(hWnd, oldStyle, hWnd->exStyle);
        break;
    }
    case GWL_EXSTYLE: {
        DWORD oldEx = hWnd->exStyle;
        hWnd->exStyle = static_cast<DWORD>(dwNewLong);
        hWnd->cls->StyleChanged(hWnd, hWnd->style, oldEx);
        break;
    }
    default:
        return 0;
    }
    return old;
}

// The innermost message being handled, or null outside any Send. The pointer must not be kept
// after the handler returns.
const MSG* CWnd::GetCurrentMessage() {
    return kv::ui::g_messages ? &kv::ui::g_messages->msg : nullptr;
}

// False only for a live window with WM_SETREDRAW "off" calls still open; a window that is gone
// counts as on.
bool kv::ui::IsRedrawOn(HWND window) {
    return !::IsWindow(window) || window->redrawOff == 0;
}
