/*
 * Shows a picture fitted to the window, a draggable frame over it, and numbered child windows that
 * the mouse can move. The parts share state: m_rcPicture says where the picture lies,
 * m_rcLabels[0] is the frame, and markers are clamped against both. Layout computes the placement,
 * DrawContent stores and paints it, and LayoutLabels pulls the frame back onto the picture before
 * drawing it. A dragged marker moves just its own window, so SaveMarkerRects has to run to bring
 * m_rcMarkers up to date.
 */
#include "dialogs/controls/KBImageWnd.h"

#include "dialogs/controls/AspectKeeperRectTracker.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/window/Paint.h"

#include <algorithm>

using namespace kv::dialogs;

// ---- CWndPanMarker ----

BEGIN_MESSAGE_MAP(CWndPanMarker, CWnd)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CWndPanMarker::CWndPanMarker(CKBImageWnd* preview, int number) : m_preview(preview), m_number(number) {}

// Loads the artwork on the first draw and keeps it. Number 1 gives resource 396 and number 12
// gives 407. After a failed load m_loaded stays FALSE, so the next draw tries again and meanwhile
// shows the numbered tag.
void CWndPanMarker::LoadMarkerBitmap() {
    if (!m_loaded) {
        m_loaded = m_bitmap.LoadBitmap(IDB_PAN_MARKER_FIRST + static_cast<UINT>(m_number - 1));
    }
}

void CWndPanMarker::OnPaint() {
    CPaintDC dc(this);
    DrawMarker(&dc);
}

void CWndPanMarker::DrawMarker(CDC* pDC) {
    LoadMarkerBitmap();
    CRect client;
    GetClientRect(&client);
    if (m_loaded) {
        CDC source;
        source.CreateCompatibleDC(pDC);
        CBitmap* old = source.SelectObject(&m_bitmap);
        // SRCAND combines the artwork with the surface below it: white pixels leave that surface
        // unchanged, black ones come out black.
        pDC->BitBlt(0, 0, client.Width(), client.Height(), &source, 0, 0, SRCAND);
        // The bitmap has to leave the memory DC before that DC goes, because m_bitmap lives on and
        // is selected again at the next paint.
        source.SelectObject(old);
        return;
    }
    // Without the artwork: a numbered tag.
    pDC->FillSolidRect(&client, RGB(255, 255, 255));
    pDC->DrawEdge(&client, EDGE_RAISED, BF_RECT);
    CString label;
    label.Format(u"%d", m_number);
    pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(label, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CWndPanMarker::OnLButtonDown(UINT, CPoint point) {
    m_dragging = TRUE;
    m_grab = point;
    // With the capture, moves and the release still arrive here after the cursor has left the
    // small marker window.
    SetCapture();
}

// Moves the window so that the grabbed point stays under the cursor. The point is relative to the
// marker itself: grabbed at x = 5 and now at x = 12, the window moves 7 to the right. Because the
// next point is measured from the moved window, m_grab stays the same for the whole drag.
void CWndPanMarker::OnMouseMove(UINT, CPoint point) {
    if (!m_dragging) {
        return;
    }
    CRect rect;
    GetWindowRect(&rect);
    // GetWindowRect gives screen coordinates, but MoveWindow on a child expects those of the
    // parent's client area.
    GetParent()->ScreenToClient(&rect);
    rect.OffsetRect(point.x - m_grab.x, point.y - m_grab.y);
    m_preview->ClampMarkerRect(rect);
    MoveWindow(&rect);
    m_rect = rect;
}

void CWndPanMarker::OnLButtonUp(UINT, CPoint) {
    if (m_dragging) {
        m_dragging = FALSE;
        ReleaseCapture();
    }
}

// ---- CKBImageWnd ----

BEGIN_MESSAGE_MAP(CKBImageWnd, CPartIdentificationWnd)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CKBImageWnd::CKBImageWnd() {
    // Every slot gets a default position, including those beyond m_nMarkers, so MakeMarker finds a
    // rectangle whichever markers come into use.
    for (int k = 0; k < kMaxPanMarkers; ++k) {
        m_rcMarkers[static_cast<size_t>(k)] = DefaultMarkerRect(k);
    }
    // The base constructor gives box 0 a default size. It is emptied here because SetBitmap takes
    // an all-zero frame to mean that none has been set yet.
    m_rcLabels[0] = CRect(0, 0, 0, 0);
}

CKBImageWnd::~CKBImageWnd() {
    for (auto& marker : m_markers) {
        if (marker && marker->m_hWnd) {
            marker->DestroyWindow();
        }
        marker.reset();
    }
    if (m_hBitmap) {
        ::DeleteObject(kv::gdi::ToObj(m_hBitmap));
        m_hBitmap = nullptr;
    }
}

// Calls CWnd::Create and not the base class's version, so the plain trackers and the scroll bar
// style set up there are left out; the label boxes get aspect-keeping trackers instead. The first
// m_nMarkers markers are created hidden, and the closing SetPanKind decides whether they show.
BOOL CKBImageWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                         CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
    if (!CWnd::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext)) {
        return FALSE;
    }
    CRect r(rect);
    m_rcCreate = r;
    m_rcPicture = CRect(0, 0, r.Width(), r.Height());
    m_sizeView = CSize(r.Width(), r.Height());
    for (int i = 0; i < kLabelBoxes; ++i) {
        m_pTrackers[static_cast<size_t>(i)] =
            std::make_unique<CAspectKeeperRectTracker>(&m_rcLabels[static_cast<size_t>(i)], kTrackerStyle);
    }
    for (int k = 0; k < m_nMarkers; ++k) {
        MakeMarker(k);
    }
    SetPanKind(m_nPanKind);
    return TRUE;
}

// Slot k holds marker number k + 1 with child id 100 + k. The object is stored even if its window
// could not be created, which is why other methods test m_hWnd before using a marker. WS_CHILD
// without WS_VISIBLE leaves it hidden until SetPanKind runs.
void CKBImageWnd::MakeMarker(int k) {
    auto marker = std::make_unique<CWndPanMarker>(this, k + 1);
    const CRect& r = m_rcMarkers[static_cast<size_t>(k)];
    if (marker->Create(nullptr, u"", WS_CHILD, r, this, static_cast<UINT>(100 + k))) {
        marker->SetMarkerRect(r);
        marker->Invalidate();
    }
    m_markers[static_cast<size_t>(k)] = std::move(marker);
}

KenBurnsPicture CKBImageWnd::Layout() {
    CRect client;
    GetClientRect(&client);
    if (m_sizeBitmap.cx == 0) {
        m_sizeBitmap = BitmapSize();
    }
    return PlaceKenBurnsPicture(BitmapSize(), CSize(client.Width(), client.Height()), m_sizeView,
                                m_bFit != FALSE, m_nScrollX, m_nScrollY);
}

void CKBImageWnd::PlaceImage() {
    if (!m_hBitmap || !m_hWnd) {
        return;
    }
    KenBurnsPicture p = Layout();
    m_sizeDisplayed = p.displayed;
    m_bScaled = p.scaled;
    m_rcPicture = p.area;
}

void CKBImageWnd::SetBitmap(HBITMAP bitmap) {
    // Passing the handle already held must not delete it, since it stays in use.
    if (m_hBitmap && m_hBitmap != bitmap) {
        ::DeleteObject(kv::gdi::ToObj(m_hBitmap));
    }
    m_hBitmap = bitmap;
    // A zero width makes the next Layout call read the size of the new bitmap.
    m_sizeBitmap = CSize(0, 0);
    PlaceImage();
    if (m_bFirstPicture) {
        m_bFirstPicture = FALSE;
        // The default frame is applied with the first picture alone, and just when no frame was
        // set beforehand. It needs the values PlaceImage has stored, so it comes after that call.
        if (CRect(m_rcLabels[0]) == CRect(0, 0, 0, 0)) {
            m_rcLabels[0] =
                DefaultKenBurnsFrame(KenBurnsPicture{m_rcPicture, m_sizeDisplayed, m_bScaled != FALSE});
        }
        RenewFrameTracker();
    }
    if (m_hWnd) {
        Invalidate();
    }
}

// Builds a new tracker from the current frame, needed after each change to m_rcLabels[0] because
// the tracker works on its own m_rect. The ratio is that of the displayed picture: 400 x 300 gives
// about 1.33 to 1. A height of zero skips the division and sets no ratio.
void CKBImageWnd::RenewFrameTracker() {
    auto tracker = std::make_unique<CAspectKeeperRectTracker>(&m_rcLabels[0], kTrackerStyle);
    if (m_sizeDisplayed.cy > 0) {
        tracker->SetAspectRatio(static_cast<double>(m_sizeDisplayed.cx) / m_sizeDisplayed.cy, 1);
    }
    m_pTrackers[0] = std::move(tracker);
}

void CKBImageWnd::SetImageRect(const RECT& frame, BOOL fromRecord) {
    CRect r(frame);
    // The size check guards the divisions below; m_sizeBitmap is zero until Layout has read the
    // bitmap.
    if (m_bFit && fromRecord && m_sizeBitmap.cx > 0 && m_sizeBitmap.cy > 0) {
        float sx = static_cast<float>(m_rcPicture.Width()) / static_cast<float>(m_sizeBitmap.cx);
        float sy = static_cast<float>(m_rcPicture.Height()) / static_cast<float>(m_sizeBitmap.cy);
        float s = m_sizeBitmap.cx > m_sizeBitmap.cy && m_bScaled ? std::min(sx, sy) : std::max(sx, sy);
        const int w = r.Width();
        const int h = r.Height();
        r.left = static_cast<int>(static_cast<float>(m_rcPicture.left) * s + static_cast<float>(r.left));
        r.top = static_cast<int>(static_cast<float>(m_rcPicture.top) * s + static_cast<float>(r.top));
        // Only the position is converted; the frame keeps the width and height it came with.
        r.right = r.left + w;
        r.bottom = r.top + h;
    }
    m_rcLabels[0] = r;
    RenewFrameTracker();
    // Markers are clamped against the frame, so they are fitted again after it has changed, and
    // both the stored rectangle and the live window are updated.
    for (int k = 0; k < m_nMarkers; ++k) {
        CRect& marker = m_rcMarkers[static_cast<size_t>(k)];
        ClampMarkerRect(marker);
        if (auto& w = m_markers[static_cast<size_t>(k)]; w && w->m_hWnd) {
            w->MoveWindow(&marker);
            w->SetMarkerRect(marker);
        }
    }
    if (m_hWnd) {
        Invalidate();
    }
}

void CKBImageWnd::SetMarkerRect(int k, const RECT& rect) {
    if (k < 0 || k >= kMaxPanMarkers) {
        return;
    }
    m_rcMarkers[static_cast<size_t>(k)] = rect;
    if (auto& w = m_markers[static_cast<size_t>(k)]; w && w->m_hWnd) {
        w->MoveWindow(&rect);
        w->SetMarkerRect(rect);
    }
}

void CKBImageWnd::ClampMarkerRect(RECT& marker) const {
    CRect kept = kv::dialogs::ClampMarkerRect(CRect(marker), m_rcLabels[0], m_rcPicture);
    marker = kept;
}

void CKBImageWnd::SetEffect(int effect) {
    m_nEffect = effect;
    SetPanKind(m_nPanKind);
}

// Markers are visible only while the effect is 3 and the pan kind is 2, and then just the first
// m_nMarkers. SetEffect and SetMarkerCount pass the unchanged kind through here to apply this rule
// again.
void CKBImageWnd::SetPanKind(int kind) {
    m_nPanKind = kind;
    const bool shown = m_nEffect == 3 && m_nPanKind == 2;
    for (int k = 0; k < kMaxPanMarkers; ++k) {
        if (auto& w = m_markers[static_cast<size_t>(k)]; w && w->m_hWnd) {
            w->ShowWindow(shown && k < m_nMarkers ? SW_SHOW : SW_HIDE);
        }
    }
    if (m_hWnd) {
        Invalidate();
    }
}

// Limits the count to 1 up to kMaxPanMarkers, then adds or removes markers at the end so that the
// earlier ones keep their places. Going from 2 to 5, LayoutNewMarkers supplies rects[0] to
// rects[2] for slots 2 to 4. Before the window exists only the rectangles are stored, and Create
// makes the markers later.
void CKBImageWnd::SetMarkerCount(int n) {
    n = std::clamp(n, 1, kMaxPanMarkers);
    if (n > m_nMarkers) {
        std::vector<CRect> rects = LayoutNewMarkers(m_nMarkers, n, m_rcLabels[0], m_rcPicture);
        for (int k = m_nMarkers; k < n; ++k) {
            m_rcMarkers[static_cast<size_t>(k)] = rects[static_cast<size_t>(k - m_nMarkers)];
            if (m_hWnd) {
                MakeMarker(k);
            }
        }
    } else {
        for (int k = n; k < m_nMarkers; ++k) {
            if (auto& w = m_markers[static_cast<size_t>(k)]; w && w->m_hWnd) {
                w->DestroyWindow();
            }
            m_markers[static_cast<size_t>(k)].reset();
        }
    }
    // The count has to be stored before SetPanKind, which compares each slot with it; otherwise
    // added markers would stay hidden.
    m_nMarkers = n;
    SetPanKind(m_nPanKind);
}

void CKBImageWnd::SaveMarkerRects() {
    for (int k = 0; k < m_nMarkers; ++k) {
        if (auto& w = m_markers[static_cast<size_t>(k)]; w && w->m_hWnd) {
            CRect r;
            w->GetWindowRect(&r);
            // The stored rectangles are relative to this window's client area, the form in which
            // MakeMarker and MoveWindow use them.
            ScreenToClient(&r);
            m_rcMarkers[static_cast<size_t>(k)] = r;
        }
    }
}

BOOL CKBImageWnd::DrawContent(CDC* pDC) {
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, GetSysColor(COLOR_MENU));
    if (!m_hBitmap) {
        return TRUE;
    }
    // The placement is computed again at each draw, so it follows the current client size, and is
    // stored for LayoutLabels and the marker clamping.
    KenBurnsPicture p = Layout();
    m_sizeDisplayed = p.displayed;
    m_bScaled = p.scaled;
    m_rcPicture = p.area;
    CDC memory;
    memory.CreateCompatibleDC(pDC);
    CBitmap* old = memory.SelectObject(CBitmap::FromHandle(m_hBitmap));
    pDC->SetStretchBltMode(COLORONCOLOR);
    CSize bitmap = BitmapSize();
    if (m_bFit && p.scaled) {
        pDC->StretchBlt(p.area.left, p.area.top, p.area.Width(), p.area.Height(), &memory, 0, 0, bitmap.cx,
                        bitmap.cy, SRCCOPY);
    } else {
        CRect at = p.area;
        at.OffsetRect(m_nScrollX, m_nScrollY);
        pDC->BitBlt(at.left, at.top, bitmap.cx, bitmap.cy, &memory, m_nScrollX, m_nScrollY, SRCCOPY);
    }
    memory.SelectObject(old);
    return TRUE;
}

void CKBImageWnd::LayoutLabels(CDC* pDC) {
    CRect& frame = m_rcLabels[0];
    const CRect& area = m_rcPicture;
    const int sx = m_nScrollX;
    const int sy = m_nScrollY;
    const bool inside = frame.left >= area.left && frame.top >= area.top && frame.right + sx <= area.right &&
                        frame.bottom + sy <= area.bottom;
    // Shrinks the frame to the picture's size first, so that the shifts below can satisfy opposite
    // edges together. With a picture from 0 to 200 and a frame from 150 to 260, the width of 110
    // fits and the frame moves by -60 to 90 to 200.
    if (!inside && m_hBitmap) {
        if (frame.Width() > area.Width()) {
            frame.right = frame.left + area.Width();
        }
        if (frame.Height() > area.Height()) {
            frame.bottom = frame.top + area.Height();
        }
        CRect bounds = area;
        if (!m_bFit) {
            bounds.OffsetRect(-sx, -sy);
        }
        if (frame.top < bounds.top) {
            frame.OffsetRect(0, bounds.top - frame.top);
        }
        if (frame.bottom > bounds.bottom) {
            frame.OffsetRect(0, bounds.bottom - frame.bottom);
        }
        if (frame.left < bounds.left) {
            frame.OffsetRect(bounds.left - frame.left, 0);
        }
        if (frame.right > bounds.right) {
            frame.OffsetRect(bounds.right - frame.right, 0);
        }
        RenewFrameTracker();
    }
    if (FrameShown() && m_pTrackers[0]) {
        m_pTrackers[0]->Draw(pDC);
    }
}

void CKBImageWnd::OnLButtonDown(UINT nFlags, CPoint point) {
    if (m_pTrackers[0] && m_pTrackers[0]->m_rect.PtInRect(point)) {
        m_pTrackers[0]->Track(this, point, TRUE);
        // Track returns when the drag is over, and the result is then in the tracker's own
        // rectangle, so it is copied back to the frame.
        m_rcLabels[0] = m_pTrackers[0]->m_rect;
        Invalidate();
    }
    CWnd::OnLButtonDown(nFlags, point);
}
