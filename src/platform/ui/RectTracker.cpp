// The rectangle tracker: drawing, hit testing and the tracking loop (a nested event loop that
// takes the window's mouse input through the layer's input filter).
#include "platform/ui/RectTracker.h"

#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/gfx/Gdi.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/NativePeer.h"

#include <wx/evtloop.h>
#include <wx/popupwin.h>

#include <array>
#include <memory>

namespace {
// The dragged rectangle shown as four thin borderless windows over the screen.
class DragFrame {
public:
    // wx windows are closed with Destroy instead of delete, so that the toolkit can finish events
    // still pending for them.
    ~DragFrame() {
        for (wxPopupWindow* w : m_edges) {
            if (w) {
                w->Destroy();
            }
        }
    }
    void Show(wxWindow* owner, const wxRect& screen) {
        // The four windows are made together on the first call, so the first one tells for all. A
        // click that never changes the rectangle creates none.
        if (!m_edges[0]) {
            wxWindow* top = wxGetTopLevelParent(owner);
            for (wxPopupWindow*& w : m_edges) {
                w = new wxPopupWindow(top, wxBORDER_NONE);
                w->SetBackgroundColour(wxColour(64, 64, 64));
            }
        }
        int x = screen.x;
        int y = screen.y;
        // An empty rectangle still shows as one pixel. The edges lie inside the given area: with y
        // = 20 and height 10 the bottom edge is at 29.
        int wd = std::max(screen.width, 1);
        int ht = std::max(screen.height, 1);
        m_edges[0]->SetSize(x, y, wd, 1);
        m_edges[1]->SetSize(x, y + ht - 1, wd, 1);
        m_edges[2]->SetSize(x, y, 1, ht);
        m_edges[3]->SetSize(x + wd - 1, y, 1, ht);
        for (wxPopupWindow* w : m_edges) {
            w->Show();
        }
    }

private:
    std::array<wxPopupWindow*, 4> m_edges{};
};

// What TrackHandle and TrackFilter share during one drag. It lives on TrackHandle's stack, so the
// filter has to be removed before that method returns. px and py point into the tracker's m_rect,
// and one is null when the handle does not move along that axis.
struct TrackState {
    CRectTracker* tracker = nullptr;
    HWND window = nullptr;
    std::uint64_t serial = 0;
    int handle = CRectTracker::hitNothing;
    int* px = nullptr;
    int* py = nullptr;
    int xDiff = 0;
    int yDiff = 0;
    CSize size{0, 0};
    bool done = false;
    bool cancelled = false;
    // Set at the first change and not taken back; TrackHandle compares with the starting rectangle
    // at the end.
    bool moved = false;
    wxGUIEventLoop* loop = nullptr;
    std::function<void(const CRect&)> show;
};

// Handles input while the nested loop runs. It returns true for messages the tracker keeps to
// itself and false for the rest. Ending the drag always means setting done and leaving the loop;
// cancelled tells TrackHandle to restore the old rectangle.
bool TrackFilter(const MSG& m, void* context) {
    auto* s = static_cast<TrackState*>(context);
    if (s->done) {
        return false;
    }
    // The window can be destroyed while the nested loop runs. The serial taken at the start is
    // checked along with the handle, and the drag then counts as cancelled.
    if (!kv::ui::IsLive(s->window, s->serial)) {
        s->done = true;
        s->cancelled = true;
        s->loop->Exit();
        return false;
    }
    switch (m.message) {
    case WM_MOUSEMOVE: {
        // The position is relative to the window that received the message, so moves over other
        // windows are swallowed without being used.
        if (m.hwnd != s->window) {
            return true;
        }
        CPoint p = kv::ui::PointFromLParam(m.lParam);
        CRect old = s->tracker->m_rect;
        if (s->px) {
            *s->px = p.x - s->xDiff;
        }
        if (s->py) {
            *s->py = p.y - s->yDiff;
        }
        // A move shifts only left and top through the pointers; right and bottom follow from the
        // size at the start, so rounding or clamping cannot build up over many steps.
        if (s->handle == CRectTracker::hitMiddle) {
            s->tracker->m_rect.right = s->tracker->m_rect.left + s->size.cx;
            s->tracker->m_rect.bottom = s->tracker->m_rect.top + s->size.cy;
        }
        s->tracker->AdjustRect(s->handle, &s->tracker->m_rect);
        // Compared after AdjustRect, so a move that the minimum size cancels out neither notifies
        // nor redraws.
        if (old != s->tracker->m_rect) {
            s->moved = true;
            s->tracker->OnChangedRect(old);
            s->show(s->tracker->m_rect);
        }
        return true;
    }
    case WM_LBUTTONUP:
        s->done = true;
        s->loop->Exit();
        return true;
    case WM_KEYDOWN:
        if (m.wParam == VK_ESCAPE) {
            s->done = true;
            s->cancelled = true;
            s->loop->Exit();
        }
        return true;
    case WM_RBUTTONDOWN:
        s->done = true;
        s->cancelled = true;
        s->loop->Exit();
        return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONUP:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_MOUSEWHEEL:
        return true;
    default:
        return false;
    }
}
} // namespace

// With the default handle size of 6 the minimum is 12 x 12. It is computed once here, so changing
// m_nHandleSize later leaves it as it is.
CRectTracker::CRectTracker() { m_sizeMin = CSize(m_nHandleSize * 2, m_nHandleSize * 2); }

CRectTracker::CRectTracker(LPCRECT lpSrcRect, UINT nStyle) : CRectTracker() {
    if (lpSrcRect) {
        m_rect = *lpSrcRect;
    }
    m_nStyle = nStyle;
}

// Bit i stands for handle i of TrackerHit. Side handles appear only where there is room between
// the corners: with handle size 6 the width must exceed 3 * 6 + 4 = 22 for top and bottom, and the
// height likewise for left and right. The absolute values keep this right for an inverted
// rectangle.
UINT CRectTracker::GetHandleMask() const {
    UINT mask = 0x0F;  // corners
    int size = m_nHandleSize * 3;
    if (std::abs(m_rect.Width()) - size > 4) {
        mask |= 0x50;  // top and bottom
    }
    if (std::abs(m_rect.Height()) - size > 4) {
        mask |= 0xA0;  // right and left
    }
    return mask;
}

int CRectTracker::GetHandleSize(LPCRECT lpRect) const {
    CRect r = lpRect ? CRect(*lpRect) : m_rect;
    r.NormalizeRect();
    int size = m_nHandleSize;
    // Unless they lie outside, handles shrink to half the shorter side, so opposite ones do not
    // overlap: an 8 x 30 rectangle gets handles of 4. They never go below 1.
    if (!(m_nStyle & resizeOutside)) {
        size = std::min(size, std::max(std::min(r.Width(), r.Height()) / 2, 1));
    }
    return size;
}

// Works on the normalized rectangle, so nHandle means the place on screen. For (10, 10, 50, 40)
// and size 6, outside handles have their left edges at 4 and 50, inside ones at 10 and 44; the
// middle ones start at 10 + (40 - 6) / 2 = 27 in both cases.
CRect CRectTracker::HandleRect(int nHandle) const {
    CRect r = m_rect;
    r.NormalizeRect();
    int size = GetHandleSize();
    int offset = (m_nStyle & resizeOutside) ? -size : 0;
    int left = r.left + offset;
    int top = r.top + offset;
    int right = r.right - offset - size;
    int bottom = r.bottom - offset - size;
    int midX = r.left + (r.Width() - size) / 2;
    int midY = r.top + (r.Height() - size) / 2;
    CPoint p;
    switch (nHandle) {
    case hitTopLeft: p = CPoint(left, top); break;
    case hitTopRight: p = CPoint(right, top); break;
    case hitBottomRight: p = CPoint(right, bottom); break;
    case hitBottomLeft: p = CPoint(left, bottom); break;
    case hitTop: p = CPoint(midX, top); break;
    case hitRight: p = CPoint(right, midY); break;
    case hitBottom: p = CPoint(midX, bottom); break;
    case hitLeft: p = CPoint(left, midY); break;
    default: return CRect(0, 0, 0, 0);
    }
    return CRect(p.x, p.y, p.x + size, p.y + size);
}

void CRectTracker::GetTrueRect(LPRECT lpTrueRect) const {
    if (!lpTrueRect) {
        return;
    }
    CRect r = m_rect;
    r.NormalizeRect();
    int inflate = (m_nStyle & (resizeOutside | hatchedBorder)) ? GetHandleSize() : 0;
    r.InflateRect(inflate, inflate);
    *lpTrueRect = r;
}

void CRectTracker::Draw(CDC* pDC) const {
    if (!pDC) {
        return;
    }
    CRect r = m_rect;
    r.NormalizeRect();
    int saved = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    if (m_nStyle & (solidLine | dottedLine)) {
        CPen pen((m_nStyle & dottedLine) ? PS_DOT : PS_SOLID, 0, RGB(0, 0, 0));
        CPen* oldPen = pDC->SelectObject(&pen);
        // The null brush keeps Rectangle from filling the interior. It stays selected until
        // RestoreDC.
        pDC->SelectStockObject(NULL_BRUSH);
        CRect border = r;
        border.InflateRect(1, 1);
        pDC->Rectangle(&border);
        // The pen must be out of the device context before it is destroyed at the end of this
        // block.
        pDC->SelectObject(oldPen);
    }
    if (m_nStyle & (hatchInside | hatchedBorder)) {
        CBrush hatch(HS_BDIAGONAL, RGB(0, 0, 0));
        if (m_nStyle & hatchInside) {
            pDC->FillRect(&r, &hatch);
        }
        if (m_nStyle & hatchedBorder) {
            CRect outer;
            GetTrueRect(&outer);
            // The top and bottom bands take the full outer width with the corners; the side bands
            // fill only the height between them, so nothing overlaps.
            CRect band(outer.left, outer.top, outer.right, r.top);
            pDC->FillRect(&band, &hatch);
            band = CRect(outer.left, r.bottom, outer.right, outer.bottom);
            pDC->FillRect(&band, &hatch);
            band = CRect(outer.left, r.top, r.left, r.bottom);
            pDC->FillRect(&band, &hatch);
            band = CRect(r.right, r.top, outer.right, r.bottom);
            pDC->FillRect(&band, &hatch);
        }
    }
    if (m_nStyle & (resizeInside | resizeOutside)) {
        UINT mask = GetHandleMask();
        for (int i = 0; i < 8; ++i) {
            if (mask & (1u << i)) {
                CRect h = HandleRect(i);
                pDC->FillSolidRect(&h, RGB(0, 0, 0));
            }
        }
    }
    pDC->RestoreDC(saved);
}

// Handles are tested before the body, in index order, so a corner wins over a side where they
// overlap. The handle is found by its place on screen and returned as the edge of m_rect it moves:
// with right < left, the handle seen at the top left comes back as hitTopRight.
int CRectTracker::HitTest(CPoint point) const {
    if (m_nStyle & (resizeInside | resizeOutside)) {
        UINT mask = GetHandleMask();
        for (int i = 0; i < 8; ++i) {
            if ((mask & (1u << i)) && HandleRect(i).PtInRect(point)) {
                return NormalizeHit(i);
            }
        }
    }
    CRect r;
    GetTrueRect(&r);
    return r.PtInRect(point) ? hitMiddle : hitNothing;
}

// Swaps left and right for a negative width, and top and bottom for a negative height. Each table
// undoes itself, so applying this twice gives the first handle again.
int CRectTracker::NormalizeHit(int nHandle) const {
    if (nHandle == hitMiddle || nHandle == hitNothing) {
        return nHandle;
    }
    static const int kSwapX[] = {hitTopRight, hitTopLeft, hitBottomLeft, hitBottomRight, hitTop, hitLeft, hitBottom, hitRight};
    static const int kSwapY[] = {hitBottomLeft, hitBottomRight, hitTopRight, hitTopLeft, hitBottom, hitRight, hitTop, hitLeft};
    if (m_rect.Width() < 0) {
        nHandle = kSwapX[nHandle];
    }
    if (m_rect.Height() < 0) {
        nHandle = kSwapY[nHandle];
    }
    return nHandle;
}

BOOL CRectTracker::SetCursor(CWnd* pWnd, UINT nHitTest) const {
    if (nHitTest != HTCLIENT || !pWnd) {
        return FALSE;
    }
    CPoint p;
    GetCursorPos(&p);
    pWnd->ScreenToClient(&p);
    int hit = HitTest(p);
    if (hit == hitNothing) {
        return FALSE;
    }
    LPCTSTR shape = IDC_SIZEALL;
    // HitTest has already translated the handle to the edges of m_rect; the second call turns it
    // back into the place on screen, which decides the direction of the arrows.
    switch (NormalizeHit(hit)) {
    case hitTopLeft:
    case hitBottomRight: shape = IDC_SIZENWSE; break;
    case hitTopRight:
    case hitBottomLeft: shape = IDC_SIZENESW; break;
    case hitTop:
    case hitBottom: shape = IDC_SIZENS; break;
    case hitLeft:
    case hitRight: shape = IDC_SIZEWE; break;
    default: break;
    }
    ::SetCursor(LoadCursor(nullptr, shape));
    return TRUE;
}

// Called for each change during a drag, with a null device context, which an override has to
// expect. The visible frame is drawn separately by DragFrame.
void CRectTracker::DrawTrackerRect(LPCRECT, CWnd*, CDC*, CWnd*) {}

// Works on m_rect itself and ignores the rectangle passed in. Moving the whole rectangle needs no
// check, as its size stays the same.
void CRectTracker::AdjustRect(int nHandle, LPRECT) {
    if (nHandle == hitMiddle || nHandle == hitNothing) {
        return;
    }
    int* px = nullptr;
    int* py = nullptr;
    ModifyPointers(nHandle, &px, &py, nullptr, nullptr);
    // The minimum size: the dragged edge stops at the opposite edge plus the minimum.
    if (px) {
        // sign makes the width positive while the edge is on its normal side. With minimum 12 and
        // right at 110, a left edge dragged to 105 gives (105 - 110) * -1 = 5 and is put at 110 -
        // 12 = 98.
        int* opposite = px == &m_rect.left ? &m_rect.right : &m_rect.left;
        int sign = px == &m_rect.left ? -1 : 1;
        int width = (*px - *opposite) * sign;
        if (!m_bAllowInvert && width < m_sizeMin.cx) {
            *px = *opposite + sign * m_sizeMin.cx;
        } else if (m_bAllowInvert && std::abs(width) < m_sizeMin.cx) {
            *px = *opposite + (width < 0 ? -sign : sign) * m_sizeMin.cx;
        }
    }
    if (py) {
        int* opposite = py == &m_rect.top ? &m_rect.bottom : &m_rect.top;
        int sign = py == &m_rect.top ? -1 : 1;
        int height = (*py - *opposite) * sign;
        if (!m_bAllowInvert && height < m_sizeMin.cy) {
            *py = *opposite + sign * m_sizeMin.cy;
        } else if (m_bAllowInvert && std::abs(height) < m_sizeMin.cy) {
            *py = *opposite + (height < 0 ? -sign : sign) * m_sizeMin.cy;
        }
    }
}

void CRectTracker::OnChangedRect(const CRect&) {}

// Gives the addresses of the coordinates a handle moves, null for an axis it leaves alone. They
// point into m_rect, so writing through them changes the rectangle directly.
void CRectTracker::ModifyPointers(int nHandle, int** px, int** py, int* xDiff, int* yDiff) {
    *px = nullptr;
    *py = nullptr;
    switch (nHandle) {
    case hitTopLeft: *px = &m_rect.left; *py = &m_rect.top; break;
    case hitTopRight: *px = &m_rect.right; *py = &m_rect.top; break;
    case hitBottomRight: *px = &m_rect.right; *py = &m_rect.bottom; break;
    case hitBottomLeft: *px = &m_rect.left; *py = &m_rect.bottom; break;
    case hitTop: *py = &m_rect.top; break;
    case hitRight: *px = &m_rect.right; break;
    case hitBottom: *py = &m_rect.bottom; break;
    case hitLeft: *px = &m_rect.left; break;
    case hitMiddle: *px = &m_rect.left; *py = &m_rect.top; break;
    default: break;
    }
    (void)xDiff;
    (void)yDiff;
}

BOOL CRectTracker::Track(CWnd* pWnd, CPoint point, BOOL bAllowInvert, CWnd* pWndClipTo) {
    int hit = HitTest(point);
    if (hit < 0) {
        return FALSE;
    }
    m_bAllowInvert = bAllowInvert;
    return TrackHandle(hit, pWnd, point, pWndClipTo);
}

// Starts from an empty rectangle at the point and drags its bottom right corner. A cancelled drag
// or a plain click leaves it empty there. If inverting is allowed, the result can have right <
// left or bottom < top, and the caller has to normalize it.
BOOL CRectTracker::TrackRubberBand(CWnd* pWnd, CPoint point, BOOL bAllowInvert) {
    m_bAllowInvert = bAllowInvert;
    m_rect.SetRect(point.x, point.y, point.x, point.y);
    BOOL changed = TrackHandle(hitBottomRight, pWnd, point, nullptr);
    if (!bAllowInvert) {
        m_rect.NormalizeRect();
    }
    return changed;
}

// Blocks in a nested event loop until TrackFilter ends the drag. Returns TRUE only if the
// rectangle differs from the one at the start; after a cancel the starting one is put back. FALSE
// also comes back at once without a live window or the toolkit.
BOOL CRectTracker::TrackHandle(int nHandle, CWnd* pWnd, CPoint point, CWnd* pWndClipTo) {
    if (!pWnd || !IsWindow(pWnd->m_hWnd) || !kv::ui::EnsureToolkit() || !wxTheApp) {
        return FALSE;
    }
    CRect saved = m_rect;
    TrackState s;
    s.tracker = this;
    s.window = pWnd->m_hWnd;
    s.serial = pWnd->m_hWnd->serial;
    s.handle = nHandle;
    ModifyPointers(nHandle, &s.px, &s.py, nullptr, nullptr);
    // The distance from the pointer to the edge is kept throughout, so the edge does not jump:
    // grabbing an edge at 50 with the pointer at 53 gives 3, and a move to 60 puts it at 57.
    s.xDiff = s.px ? point.x - *s.px : 0;
    s.yDiff = s.py ? point.y - *s.py : 0;
    s.size = CSize(m_rect.Width(), m_rect.Height());
    auto frame = std::make_unique<DragFrame>();
    s.show = [this, &frame, pWnd, pWndClipTo](const CRect& r) {
        DrawTrackerRect(&r, pWndClipTo, nullptr, pWnd);
        if (wxWindow* native = kv::ui::NativeOf(pWnd)) {
            // The frame needs a positive size, so a normalized copy is shown while m_rect may stay
            // inverted.
            CRect n = r;
            n.NormalizeRect();
            wxPoint origin = native->ClientToScreen(wxPoint(n.left, n.top));
            frame->Show(native, wxRect(origin.x, origin.y, n.Width(), n.Height()));
        }
    };
    wxGUIEventLoop loop;
    s.loop = &loop;
    pWnd->SetCapture();
    kv::ui::SetInputFilter(&TrackFilter, &s);
    loop.Run();
    // The filter goes first, since it reaches s and, through s.show, the frame that is released
    // next.
    kv::ui::SetInputFilter(nullptr, nullptr);
    frame.reset();
    // The window may have gone during the loop, or the capture may have passed to another window,
    // whose capture must not be taken away.
    if (kv::ui::IsLive(s.window, s.serial) && CWnd::GetCapture() == pWnd) {
        ReleaseCapture();
    }
    if (s.cancelled || !s.moved) {
        m_rect = saved;
        return FALSE;
    }
    return m_rect != saved ? TRUE : FALSE;
}
