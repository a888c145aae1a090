/*
 * Draws a rectangle with its handles, finds the handle under a point, and moves or resizes the
 * rectangle while the mouse is dragged. TrackHandle opens a session and feeds its events through
 * BeginDrag, DragTo and EndDrag, in that order. Each DragTo writes into m_rect through
 * GetModifyPointers, lets AdjustRect correct the result, then calls OnChangedRect and
 * DrawTrackerRect. Drawing, hit tests and dragging all read the same table of handle places, so a
 * handle is hit exactly where it is drawn. m_rect may be inverted during and after a drag; code
 * that needs ordered edges normalises a copy.
 */
#include "platform/ui/tracker/RectTracker.h"

#include "platform/gfx/CDC.h"
#include "platform/ui/tracker/TrackSession.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kDefaultHandleSize = 4;
constexpr UINT kEscapeKey = 0x1B;

enum class Edge { Near, Far }; // left/top or right/bottom

// Where each handle sits and what it turns into when the rectangle is inverted.
struct HandlePlace {
    Edge x;      // the vertical edge the handle hangs on
    Edge y;      // the horizontal edge
    int centreX; // 1: centred along the horizontal edge
    int centreY; // 1: centred along the vertical edge
    int shiftX;  // handle sizes to move left so the handle lies inside the edge
    int shiftY;
    int mirrorX; // the handle of the horizontally inverted rectangle
    int mirrorY; // the handle of the vertically inverted rectangle
};

// Indexed by the hit codes 0 to 7, so the rows must stay in the order of TrackerHit. The mirror
// columns also tell which axes a handle moves: row 4 (top) has mirrorX 4, itself, so it leaves x
// alone, while its mirrorY 6 differs, so it moves y.
const HandlePlace kPlaces[8] = {
    {Edge::Near, Edge::Near, 0, 0, 0, 0, 1, 3}, // top left
    {Edge::Far, Edge::Near, 0, 0, -1, 0, 0, 2}, // top right
    {Edge::Far, Edge::Far, 0, 0, -1, -1, 3, 1}, // bottom right
    {Edge::Near, Edge::Far, 0, 0, 0, -1, 2, 0}, // bottom left
    {Edge::Near, Edge::Near, 1, 0, 0, 0, 4, 6}, // top
    {Edge::Far, Edge::Near, 0, 1, -1, 0, 7, 5}, // right
    {Edge::Near, Edge::Far, 1, 0, 0, -1, 6, 4}, // bottom
    {Edge::Near, Edge::Near, 0, 1, 0, 0, 5, 7}, // left
};

LONG* EdgeX(CRect& r, Edge e) {
    return e == Edge::Near ? &r.left : &r.right;
}
LONG* EdgeY(CRect& r, Edge e) {
    return e == Edge::Near ? &r.top : &r.bottom;
}
LONG EdgeXOf(const CRect& r, Edge e) {
    return e == Edge::Near ? r.left : r.right;
}
LONG EdgeYOf(const CRect& r, Edge e) {
    return e == Edge::Near ? r.top : r.bottom;
}

bool IsHandle(int h) {
    return h >= 0 && h < 8;
}

} // namespace

CRectTracker::CRectTracker() {
    Construct();
}

CRectTracker::CRectTracker(LPCRECT lpSrcRect, UINT nStyle) {
    Construct();
    if (lpSrcRect) {
        m_rect = *lpSrcRect;
    }
    m_nStyle = nStyle;
}

CRectTracker::~CRectTracker() = default;

void CRectTracker::Construct() {
    m_nStyle = 0;
    m_nHandleSize = kDefaultHandleSize;
    // 8 by 8 with the default handle size, enough for two full handles side by side. A later
    // change of m_nHandleSize does not update this.
    m_sizeMin = CSize(m_nHandleSize * 2, m_nHandleSize * 2);
    m_rectLast.SetRectEmpty();
    m_sizeLast = CSize(0, 0);
    m_bErase = FALSE;
    m_bFinalErase = FALSE;
}

// Works on m_rect when lpRect is null. For example, a size of 4 in a rectangle 6 wide gives 8 > 6,
// so the handles shrink to 3. The result can reach 0 on a very thin rectangle; outside handles
// keep their full size.
int CRectTracker::GetHandleSize(LPCRECT lpRect) const {
    const CRect r = lpRect ? CRect(*lpRect) : m_rect;
    int size = m_nHandleSize;
    if (!(m_nStyle & resizeOutside)) {
        // Inside handles must leave room for the rectangle itself.
        const int room = std::min(std::abs(r.Width()), std::abs(r.Height()));
        if (size * 2 > room) {
            size = room / 2;
        }
    }
    return size;
}

void CRectTracker::GetTrueRect(LPRECT lpTrueRect) const {
    CRect r = m_rect;
    r.NormalizeRect();
    // With handle size 4 and resizeOutside the growth is 3, and a line around the rectangle makes
    // it 4. It matches the inflation in GetHandleRect, so outside handles end exactly at this
    // border.
    int grow = 0;
    if (m_nStyle & (resizeOutside | hatchedBorder)) {
        grow += GetHandleSize() - 1;
    }
    if (m_nStyle & (solidLine | dottedLine)) {
        ++grow;
    }
    r.InflateRect(grow, grow);
    *lpTrueRect = r;
}

UINT CRectTracker::GetHandleMask() const {
    UINT mask = 0x0F; // the corners are always there
    // With handle size 4 this is 12, so a side must be longer than 16 before its middle handle
    // appears: 17 shows it, 16 does not. The width decides about top and bottom, the height about
    // left and right.
    const int needed = m_nHandleSize * 3;
    if (std::abs(m_rect.Width()) - needed > 4) {
        mask |= 0x50; // top and bottom
    }
    if (std::abs(m_rect.Height()) - needed > 4) {
        mask |= 0xA0; // right and left
    }
    return mask;
}

// Mirrors once per inverted axis. With both extents negative, top left (0) becomes 1 by mirrorX
// and then 2 by mirrorY, which is bottom right. hitMiddle and hitNothing pass through unchanged.
int CRectTracker::NormalizeHit(int nHandle) const {
    if (!IsHandle(nHandle)) {
        return nHandle;
    }
    if (m_rect.Width() < 0) {
        nHandle = kPlaces[nHandle].mirrorX;
    }
    if (m_rect.Height() < 0) {
        nHandle = kPlaces[nHandle].mirrorY;
    }
    return nHandle;
}

// nHandle must be 0 to 7, because NormalizeHit lets other codes through and the result indexes
// kPlaces. For a plain rectangle 0,0,100,100 with size 4, the right handle (5) gets left 100 - 4 =
// 96 and top (100 - 4) / 2 = 48, so it covers 96,48 to 100,52.
void CRectTracker::GetHandleRect(int nHandle, CRect* pHandleRect) const {
    CRect r = m_rect;
    r.NormalizeRect();
    if (m_nStyle & (solidLine | dottedLine)) {
        r.InflateRect(1, 1);
    }
    // The rectangle is normalised, so the handle is too.
    nHandle = NormalizeHit(nHandle);
    const int size = GetHandleSize();
    if (m_nStyle & resizeOutside) {
        // One less than the handle size, so an outside handle still overlaps the edge by one pixel
        // and leaves no gap.
        r.InflateRect(size - 1, size - 1);
    }
    const HandlePlace& p = kPlaces[nHandle];
    int left = EdgeXOf(r, p.x) + size * p.shiftX + p.centreX * (r.Width() - size) / 2;
    int top = EdgeYOf(r, p.y) + size * p.shiftY + p.centreY * (r.Height() - size) / 2;
    pHandleRect->SetRect(left, top, left + size, top + size);
}

int CRectTracker::HitTestHandles(CPoint point) const {
    CRect r;
    GetTrueRect(&r);
    if (!r.PtInRect(point)) {
        return hitNothing;
    }
    // Only shown handles can be hit. The corners come first in the loop, so they win over a side
    // handle they overlap.
    const UINT mask = GetHandleMask();
    for (int i = 0; i < 8; ++i) {
        if (mask & (1u << i)) {
            GetHandleRect(i, &r);
            if (r.PtInRect(point)) {
                return i;
            }
        }
    }
    // Between the handles of a tracker without a hatched border lies nothing.
    if (!(m_nStyle & hatchedBorder)) {
        CRect inner = m_rect;
        inner.NormalizeRect();
        if (m_nStyle & (solidLine | dottedLine)) {
            inner.InflateRect(1, 1);
        }
        if (!inner.PtInRect(point)) {
            return hitNothing;
        }
    }
    return hitMiddle;
}

int CRectTracker::HitTest(CPoint point) const {
    CRect r;
    GetTrueRect(&r);
    if (!r.PtInRect(point)) {
        return hitNothing;
    }
    if (m_nStyle & (resizeInside | resizeOutside)) {
        return HitTestHandles(point);
    }
    return hitMiddle;
}

void CRectTracker::Draw(CDC* pDC) const {
    if (!pDC) {
        return;
    }
    const int saved = pDC->SaveDC();
    // m_rect is in client pixels, so the caller's mapping and origins are set aside here;
    // RestoreDC brings them back.
    pDC->SetMapMode(MM_TEXT);
    pDC->SetViewportOrg(0, 0);
    pDC->SetWindowOrg(0, 0);

    CRect r = m_rect;
    r.NormalizeRect();

    if (m_nStyle & (solidLine | dottedLine)) {
        CPen pen((m_nStyle & dottedLine) ? PS_DOT : PS_SOLID, 0, RGB(0, 0, 0));
        pDC->SelectObject(&pen);
        pDC->SelectStockObject(NULL_BRUSH);
        pDC->SetROP2(R2_COPYPEN);
        pDC->SetBkMode(OPAQUE);
        pDC->SetBkColor(RGB(255, 255, 255));
        CRect line = r;
        line.InflateRect(1, 1); // the line lies just outside the rectangle
        pDC->Rectangle(&line);
        // The pen is destroyed at the end of this block, so it must no longer be selected by then.
        pDC->SelectStockObject(BLACK_PEN);
    }

    if (m_nStyle & hatchInside) {
        CBrush hatch(HS_BDIAGONAL, RGB(0, 0, 0));
        pDC->SetBkMode(TRANSPARENT);
        pDC->FillRect(&r, &hatch);
    }

    if (m_nStyle & hatchedBorder) {
        CBrush hatch(HS_BDIAGONAL, RGB(0, 0, 0));
        pDC->SetBkMode(OPAQUE);
        pDC->SetBkColor(RGB(255, 255, 255));
        CRect outer;
        GetTrueRect(&outer);
        // The top and bottom bands span the full outer width, corners included, while the side
        // bands cover just the height of r. So no part of the hatch is painted twice.
        const CRect bands[4] = {
            CRect(outer.left, outer.top, outer.right, r.top),
            CRect(outer.left, r.bottom, outer.right, outer.bottom),
            CRect(outer.left, r.top, r.left, r.bottom),
            CRect(r.right, r.top, outer.right, r.bottom),
        };
        for (const CRect& band : bands) {
            if (!band.IsRectEmpty()) {
                pDC->FillRect(&band, &hatch);
            }
        }
    }

    if (m_nStyle & (resizeInside | resizeOutside)) {
        const UINT mask = GetHandleMask();
        for (int i = 0; i < 8; ++i) {
            if (mask & (1u << i)) {
                CRect h;
                GetHandleRect(i, &h);
                pDC->FillSolidRect(&h, RGB(0, 0, 0));
            }
        }
    }
    pDC->RestoreDC(saved);
}

// The returned pointers lead into m_rect itself, so writing through them moves the edge. For the
// right handle (5), ppx points at m_rect.right, ppy is null and py is the vertical middle. The
// handle is not normalised here: a drag keeps hold of the same field even after the rectangle has
// turned over. px and py may be null, ppx and ppy may not.
void CRectTracker::GetModifyPointers(int nHandle, LONG** ppx, LONG** ppy, int* px, int* py) {
    if (nHandle == hitMiddle) {
        nHandle = hitTopLeft; // a move drags the top-left corner and keeps the size
    }
    const HandlePlace& p = kPlaces[nHandle];
    *ppx = nullptr;
    *ppy = nullptr;
    // A handle that stays itself when its axis is inverted sits in the middle of that axis and
    // does not move it.
    if (p.mirrorX != nHandle) {
        *ppx = EdgeX(m_rect, p.x);
        if (px) {
            *px = **ppx;
        }
    } else if (px) {
        *px = m_rect.left + std::abs(m_rect.Width()) / 2;
    }
    if (p.mirrorY != nHandle) {
        *ppy = EdgeY(m_rect, p.y);
        if (py) {
            *py = **ppy;
        }
    } else if (py) {
        *py = m_rect.top + std::abs(m_rect.Height()) / 2;
    }
}

// Called after the dragged edges have been set, and moves just those edges, so the opposite side
// stays put. A move of the whole rectangle keeps its size and needs no correction. lpRect must
// point at a CRect, as it does in DragTo.
void CRectTracker::AdjustRect(int nHandle, LPRECT lpRect) {
    if (nHandle == hitMiddle || !lpRect) {
        return;
    }
    CRect& r = *static_cast<CRect*>(lpRect);
    LONG* px = nullptr;
    LONG* py = nullptr;
    {
        // The moved coordinates, found on lpRect the way GetModifyPointers finds them on m_rect.
        const HandlePlace& p = kPlaces[nHandle];
        if (p.mirrorX != nHandle) {
            px = EdgeX(r, p.x);
        }
        if (p.mirrorY != nHandle) {
            py = EdgeY(r, p.y);
        }
    }
    // Keep the minimum width: the moved edge goes back to the minimum distance from the other
    // edge, on the side the rectangle now lies (or the original side when inversion is refused).
    auto enforce = [this](LONG* moved, LONG nearEdge, LONG farEdge, LONG* nearPtr, int extent, int minimum) {
        // Without inversion the signed extent is used, so a negative one always counts as too
        // small. Take left 10, the right edge dragged to 5 and a minimum of 8: when inversion is
        // refused, sign is -5 / -5 = 1 and right becomes 18; when it is allowed, sign is -5 / 5 =
        // -1 and right becomes 2.
        const int absExtent = m_bAllowInvert ? std::abs(extent) : extent;
        if (absExtent >= minimum) {
            return;
        }
        // An extent of zero has no side and cannot be divided by; it counts as not inverted. A
        // rubber band starts this way.
        const int sign = absExtent != 0 ? extent / absExtent : 1;
        if (moved == nearPtr) {
            *moved = farEdge - sign * minimum;
        } else {
            *moved = nearEdge + sign * minimum;
        }
    };
    if (px) {
        enforce(px, r.left, r.right, &r.left, r.Width(), m_sizeMin.cx);
    }
    if (py) {
        enforce(py, r.top, r.bottom, &r.top, r.Height(), m_sizeMin.cy);
    }
}

void CRectTracker::OnChangedRect(const CRect&) {}

kv::ui::OverlayShape CRectTracker::OutlineShape(const CRect& rect) const {
    CRect r = rect;
    r.NormalizeRect();
    CSize border(1, 1);
    if (m_nStyle & hatchedBorder) {
        // The handle size is taken from the rectangle passed in, not from m_rect, since DragTo
        // also asks for the outline of the previous rectangle. A handle size of 4 gives a border
        // of 3 lying wholly outside the rectangle.
        const int b = std::max(1, GetHandleSize(&r) - 1);
        border = CSize(b, b);
        r.InflateRect(b, b);
    }
    return kv::ui::OverlayShape::Frame(r, border);
}

// Driven by two flags that the caller sets first. With m_bErase alone it just records the outline,
// with neither it replaces the overlay, and with m_bFinalErase it empties the overlay. Without a
// session nothing is shown, but m_rectLast and m_sizeLast are still kept.
void CRectTracker::DrawTrackerRect(LPCRECT lpRect, CWnd*, CDC*, CWnd*) {
    const kv::ui::OverlayShape outline = OutlineShape(*lpRect);
    // An erase is followed by a draw at the new place; only the draw changes the overlay.
    if ((m_bFinalErase || !m_bErase) && m_pSession) {
        std::vector<kv::ui::OverlayShape> shapes;
        if (!m_bFinalErase) {
            shapes.push_back(outline);
        }
        m_pSession->SetOverlay(std::move(shapes));
    }
    m_rectLast = outline.rect;
    m_sizeLast = m_bFinalErase ? CSize(0, 0) : outline.border;
}

void CRectTracker::BeginDrag(int nHandle, CPoint point) {
    m_dragHandle = nHandle;
    m_dragStart = m_rect;
    // Signed, so moving an inverted rectangle keeps it inverted.
    m_dragSize = CSize(m_rect.Width(), m_rect.Height());
    m_dragMoved = FALSE;
    LONG* px = nullptr;
    LONG* py = nullptr;
    int hx = 0;
    int hy = 0;
    GetModifyPointers(nHandle, &px, &py, &hx, &hy);
    // The distance from the handle's coordinate to the press, which keeps the edge from jumping to
    // the mouse. With the right edge at 100 grabbed at 98 the offset is -2, so a mouse at 118 puts
    // the edge at 120.
    m_dragOffset = CPoint(point.x - hx, point.y - hy);
}

// Does nothing unless BeginDrag has run. The order is fixed: the old outline is erased,
// OnChangedRect hears of the new rectangle, and then the new outline is drawn. The final step
// draws none, and calls OnChangedRect even when nothing changed.
BOOL CRectTracker::DragTo(CPoint point, BOOL bFinal) {
    if (m_dragHandle == hitNothing) {
        return FALSE;
    }
    const CRect before = m_rect;
    LONG* px = nullptr;
    LONG* py = nullptr;
    GetModifyPointers(m_dragHandle, &px, &py, nullptr, nullptr);
    if (px) {
        *px = point.x - m_dragOffset.x;
    }
    if (py) {
        *py = point.y - m_dragOffset.y;
    }
    if (m_dragHandle == hitMiddle) {
        // The pointers moved only the top-left corner; the opposite one follows at the original
        // distance.
        m_rect.right = m_rect.left + m_dragSize.cx;
        m_rect.bottom = m_rect.top + m_dragSize.cy;
    }
    AdjustRect(m_dragHandle, &m_rect);

    m_bFinalErase = bFinal;
    const BOOL changed = !before.EqualRect(m_rect);
    if (changed || bFinal) {
        // Until a move has changed the rectangle no outline has been drawn, so there is nothing to
        // erase.
        if (m_dragMoved) {
            m_bErase = TRUE;
            DrawTrackerRect(&before, nullptr, nullptr, nullptr);
        }
        OnChangedRect(before);
        if (!bFinal) {
            m_dragMoved = TRUE;
        }
    }
    if (!bFinal && changed) {
        m_bErase = FALSE;
        DrawTrackerRect(&m_rect, nullptr, nullptr, nullptr);
    }
    return changed;
}

BOOL CRectTracker::EndDrag(BOOL bCancelled) {
    if (bCancelled) {
        if (m_dragMoved) {
            // The same flags as at a button-up, so an override of DrawTrackerRect sees a cancel as
            // a final erase. It runs before m_rect is restored, because the outline still lies at
            // the last dragged place.
            m_bErase = m_bFinalErase = TRUE;
            DrawTrackerRect(&m_rect, nullptr, nullptr, nullptr);
        }
        m_rect = m_dragStart;
    }
    // With no earlier move that changed the rectangle, the press counts as a click. Whatever the
    // final step did is undone, such as growing an empty rubber band to the minimum size.
    if (!m_dragMoved) {
        m_rect = m_dragStart;
    }
    if (m_pSession) {
        m_pSession->SetOverlay({});
    }
    m_bFinalErase = FALSE;
    m_bErase = FALSE;
    m_dragHandle = hitNothing;
    return !m_dragStart.EqualRect(m_rect);
}

BOOL CRectTracker::TrackHandle(int nHandle, CWnd* pWnd, CPoint point, CWnd* pWndClipTo) {
    std::unique_ptr<kv::ui::TrackSession> session = kv::ui::BeginTrackSession(pWnd, pWndClipTo);
    if (!session) {
        return FALSE; // another window holds the capture
    }
    // Borrowed from the local owner above, and set back to null before that owner destroys the
    // session. EndDrag still needs it to clear the overlay.
    m_pSession = session.get();
    BeginDrag(nHandle, point);
    BOOL cancelled = FALSE;
    kv::ui::TrackEvent ev;
    // When the session ends by itself, for instance because the capture was lost, the drag is not
    // treated as cancelled: the last rectangle reached is kept.
    while (session->NextEvent(ev)) {
        using Type = kv::ui::TrackEvent::Type;
        if (ev.type == Type::MouseMove || ev.type == Type::LButtonUp) {
            const bool final = ev.type == Type::LButtonUp;
            DragTo(ev.point, final);
            if (final) {
                break;
            }
        } else if (ev.type == Type::RButtonDown || (ev.type == Type::KeyDown && ev.key == kEscapeKey)) {
            cancelled = TRUE;
            break;
        }
        // Other keys are swallowed while the drag runs.
    }
    const BOOL changed = EndDrag(cancelled);
    m_pSession = nullptr;
    return changed;
}

BOOL CRectTracker::Track(CWnd* pWnd, CPoint point, BOOL bAllowInvert, CWnd* pWndClipTo) {
    const int handle = HitTestHandles(point);
    // A press outside the tracker ends here, before any session is opened.
    if (handle < 0) {
        return FALSE;
    }
    m_bAllowInvert = bAllowInvert;
    return TrackHandle(handle, pWnd, point, pWndClipTo);
}

BOOL CRectTracker::TrackRubberBand(CWnd* pWnd, CPoint point, BOOL bAllowInvert) {
    m_bAllowInvert = bAllowInvert;
    // Starts empty at the press, which stays the fixed corner. With inversion allowed the result
    // is not normalised: dragging from 50,50 to 20,30 leaves left 50 and right 20, so callers that
    // need ordered edges must normalise it.
    m_rect.SetRect(point.x, point.y, point.x, point.y);
    return TrackHandle(hitBottomRight, pWnd, point, nullptr);
}
