// The list view and tree view's shared scrolling, mouse tracking and default procedure.
#include "platform/ui/itemviews/ItemViewClass.h"

#include "platform/gfx/Gdi.h"

#include <wx/timer.h>

#include <algorithm>
#include <cstdlib>

namespace kv::ui {
// Shared half of the item views: DefProc answers the common window messages itself or passes them
// to the view's own Paint, OnMouse, OnKey, OnScroll and OnWheel, and its return value says whether
// the message is finished with. The remaining methods are helpers for those overrides. Presses,
// drags and the delayed label edit share the press fields and editTimer, which MakeEditTimer must
// have created before BeginPress runs.
ItemViewClass::ItemViewClass() = default;
ItemViewClass::~ItemViewClass() = default;

// The result is not clamped, so the caller must bring it into range: SB_PAGEUP at position 10 with
// a page of 20 gives -10, and SB_BOTTOM gives a huge position.
std::optional<int> ScrolledPosition(UINT code, int pos, int line, int page, int track) {
    switch (code) {
    case SB_LINEUP:
        return pos - line;
    case SB_LINEDOWN:
        return pos + line;
    case SB_PAGEUP:
        return pos - page;
    case SB_PAGEDOWN:
        return pos + page;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        return track;
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return 0x3FFFFFFF;
    default:
        return std::nullopt;
    }
}

void ItemViewClass::MakeEditTimer(HWND h, std::function<void()> begin) {
    // The handle alone can't show that the window is still the same one when the timer fires, so
    // its serial is kept beside it and both are checked.
    std::uint64_t serial = h->serial;
    editTimer = std::make_unique<wxTimer>();
    editTimer->Bind(wxEVT_TIMER, [h, serial, begin = std::move(begin)](wxTimerEvent&) {
        if (IsLive(h, serial)) {
            begin();
        }
    });
}

int ItemViewClass::TextWidth(HWND h, const CString& s) const {
    if (!h->native || s.IsEmpty()) {
        return 0;
    }
    int w = 0;
    int ht = 0;
    h->native->GetTextExtent(ToWx(s), &w, &ht);
    return w;
}

void ItemViewClass::SetScrollBar(HWND h, int bar, int count, int page, int pos) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    // nMax is inclusive: 100 rows give 0..99, and with a page of 20 the thumb stops at 80. An
    // empty view gives 0, not -1.
    info.nMax = std::max(count - 1, 0);
    info.nPage = static_cast<UINT>(std::max(page, 1));
    info.nPos = pos;
    h->wnd->SetScrollInfo(bar, &info, TRUE);
}

bool ItemViewClass::BeginPress(HWND h, bool& hadFocus) {
    editTimer->Stop();
    hadFocus = GetFocusHandle() == h;
    if (!hadFocus && h->wnd) {
        // SetFocus runs focus handlers before it returns, and these may destroy the window; on
        // FALSE the caller must not touch h or this object again.
        std::uint64_t serial = h->serial;
        h->wnd->SetFocus();
        return IsLive(h, serial);
    }
    return true;
}

bool ItemViewClass::PastDragThreshold(CPoint pt) const {
    return std::abs(pt.x - pressPoint.x) > GetSystemMetrics(SM_CXDRAG) ||
           std::abs(pt.y - pressPoint.y) > GetSystemMetrics(SM_CYDRAG);
}

void ItemViewClass::ReleaseOwnCapture(HWND h) {
    if (CWnd::GetCapture() == h->wnd) {
        ReleaseCapture();
    }
}

void ItemViewClass::SendContextMenu(HWND h, CPoint pt) {
    wxPoint screen = h->native->ClientToScreen(wxPoint(pt.x, pt.y));
    Send(h, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(h), MAKELPARAM(screen.x, screen.y));
}

// Vertical position is tested first, so a point beyond a corner, such as (-5, -5), yields only the
// above flag.
UINT ItemViewClass::OutsideClient(HWND h, CPoint pt, const OutsideFlags& flags) {
    const wxSize client = h->native ? h->native->GetClientSize() : wxSize(0, 0);
    if (pt.y < 0) {
        return flags.above;
    }
    if (pt.y >= client.y) {
        return flags.below;
    }
    if (pt.x < 0) {
        return flags.toLeft;
    }
    if (pt.x >= client.x) {
        return flags.toRight;
    }
    return 0;
}

bool ItemViewClass::DefProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (message) {
    case WM_CREATE:
        Measure(h);
        UpdateScrollBars(h);
        return false;
    case WM_DESTROY:
        // The timer is stopped and the edit discarded without its callback, so neither acts on a
        // window being destroyed.
        if (editTimer) {
            editTimer->Stop();
        }
        if (edit.IsOpen()) {
            edit.Discard();
        }
        return false;
    case WM_ERASEBKGND:
        // Claims the background as erased, so Paint has to cover the whole client area itself.
        result = TRUE;
        return true;
    case WM_PAINT:
        Paint(h);
        return true;
    case WM_SIZE:
        UpdateScrollBars(h);
        Redraw(h);
        return false;
    case WM_SETFONT:
        // The default handling must come first: it takes the new font, which Measure then works
        // from.
        GenericDefProc(h, message, wParam, lParam);
        Measure(h);
        UpdateScrollBars(h);
        Redraw(h);
        return true;
    case WM_GETDLGCODE:
        result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        return true;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        Redraw(h);
        NMHDR hdr;
        NotifyParent(h, hdr, message == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS);
        return true;
    }
    case WM_KEYDOWN:
        return OnKey(h, static_cast<UINT>(wParam));
    case WM_CHAR:
        return OnChar(h, static_cast<char16_t>(wParam));
    case WM_VSCROLL:
    case WM_HSCROLL:
        // A zero lParam means the window's own scroll bar; otherwise it names a scroll bar
        // control.
        if (lParam == 0) {
            OnScroll(h, message == WM_VSCROLL, LOWORD(static_cast<DWORD>(wParam)));
            return true;
        }
        return false;
    case WM_MOUSEWHEEL: {
        auto delta = static_cast<short>(HIWORD(static_cast<DWORD>(wParam)));
        // Whole notches only: a delta of -240 gives -2, while 60 gives 0 and scrolls nothing.
        int notches = delta / WHEEL_DELTA;
        if (notches) {
            OnWheel(h, notches);
        }
        return true;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
        return OnMouse(h, message, wParam, lParam);
    case WM_CAPTURECHANGED:
        // Once capture is lost the button-up may never arrive here, so the press is forgotten now.
        pressed = rightPressed = false;
        return false;
    default:
        return false;
    }
}
} // namespace kv::ui
