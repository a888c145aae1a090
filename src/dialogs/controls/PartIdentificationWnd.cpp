/*
 * Shows a picture at its own size with scroll bars where needed and draggable label boxes on top.
 * Erasing the background paints the picture through DrawContent, and OnPaint then adds the boxes,
 * so the two stages can be overridden separately. The boxes in m_rcLabels are window positions and
 * move along when the picture scrolls. Each tracker works on a rectangle of its own, so a changed
 * box needs RenewTracker, and a finished drag has to be copied back.
 */
#include "dialogs/controls/PartIdentificationWnd.h"

#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/window/Paint.h"

using namespace kv::dialogs;

namespace {
// Showing or hiding a bar erases the window again; one guard for all these windows.
bool g_updatingScrollBars = false;
} // namespace

BEGIN_MESSAGE_MAP(CPartIdentificationWnd, CWnd)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CPartIdentificationWnd::CPartIdentificationWnd() {
    for (int i = 0; i < kLabelBoxes; ++i) {
        // The boxes start side by side, each 80 wide: box 0 spans 10 to 90 and box 1 spans 90 to
        // 170.
        m_rcLabels[static_cast<size_t>(i)] = CRect(10 + 80 * i, 10, 90 + 80 * i, 90);
    }
}

CPartIdentificationWnd::~CPartIdentificationWnd() = default;

BOOL CPartIdentificationWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                                    const RECT& rect, CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
    if (!CWnd::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext)) {
        return FALSE;
    }
    CRect r(rect);
    m_rcPicture = CRect(0, 0, r.Width(), r.Height());
    for (int i = 0; i < kLabelBoxes; ++i) {
        RenewTracker(i);
    }
    m_rcCreate = r;
    ModifyStyle(0, WS_HSCROLL);
    return TRUE;
}

void CPartIdentificationWnd::RenewTracker(int i) {
    m_pTrackers[static_cast<size_t>(i)] =
        std::make_unique<CRectTracker>(&m_rcLabels[static_cast<size_t>(i)], kTrackerStyle);
}

// Gives 0 x 0 when there is no bitmap or its data cannot be read, so callers must be ready for an
// empty size.
CSize CPartIdentificationWnd::BitmapSize() const {
    BITMAP bm{};
    CBitmap* bitmap = m_hBitmap ? CBitmap::FromHandle(m_hBitmap) : nullptr;
    if (!bitmap || !bitmap->GetBitmap(&bm)) {
        return CSize(0, 0);
    }
    return CSize(bm.bmWidth, bm.bmHeight);
}

// Works without a window as well, using the creation size as client area. The scroll position is
// subtracted from the placement, so m_rcPicture tells where the scrolled picture lies.
void CPartIdentificationWnd::PlaceImage() {
    if (!m_hBitmap) {
        return;
    }
    m_sizePicture = BitmapSize();
    // Holds the first size measured since SetBitmap, which resets it to zero.
    if (m_sizeFirst.cx == 0) {
        m_sizeFirst = m_sizePicture;
    }
    m_bReduced = FALSE;
    CRect client;
    if (m_hWnd) {
        GetClientRect(&client);
    } else {
        client = CRect(0, 0, m_rcCreate.Width(), m_rcCreate.Height());
    }
    m_rcPicture = PlacePicture(m_sizePicture, client);
    m_rcPicture.OffsetRect(-m_nScrollX, -m_nScrollY);
}

void CPartIdentificationWnd::SetBitmap(HBITMAP bitmap) {
    // The handle is only stored: this class deletes neither the old bitmap nor the new one.
    m_hBitmap = bitmap;
    m_sizeFirst = CSize(0, 0);
    PlaceImage();
    // Until the first picture arrives, the boxes are relative to its corner. They are shifted once
    // by its placement; doing so for later pictures would move them again.
    if (m_bFirstBitmap) {
        m_bFirstBitmap = FALSE;
        for (int i = 0; i < kLabelBoxes; ++i) {
            m_rcLabels[static_cast<size_t>(i)].OffsetRect(m_rcPicture.left, m_rcPicture.top);
            if (m_hWnd) {
                RenewTracker(i);
            }
        }
    }
    if (m_hWnd) {
        Invalidate();
    }
}

void CPartIdentificationWnd::SetLabelRect(int i, const RECT& rect) {
    if (i < 0 || i >= kLabelBoxes) {
        return;
    }
    m_rcLabels[static_cast<size_t>(i)] = rect;
    if (m_hWnd) {
        RenewTracker(i);
        Invalidate(FALSE);
    }
}

int CPartIdentificationWnd::GetFittedWidth(int left, int top, int right, int bottom) const {
    return FittedWidth(BitmapSize(), CSize(right - left, bottom - top), m_bReduceToFit != FALSE);
}

int CPartIdentificationWnd::GetFittedHeight(int left, int top, int right, int bottom) const {
    return FittedHeight(BitmapSize(), CSize(right - left, bottom - top), m_bReduceToFit != FALSE);
}

BOOL CPartIdentificationWnd::OnEraseBkgnd(CDC* pDC) {
    return DrawContent(pDC);
}

BOOL CPartIdentificationWnd::DrawContent(CDC* pDC) {
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, RGB(255, 255, 255));
    if (m_hBitmap) {
        CDC memory;
        memory.CreateCompatibleDC(pDC);
        CBitmap* old = memory.SelectObject(CBitmap::FromHandle(m_hBitmap));
        m_sizePicture = BitmapSize();
        m_bReduced = FALSE;
        m_rcPicture = PlacePicture(m_sizePicture, client);
        // The picture scrolls by reading the bitmap from the scroll offset onward, while the
        // target position stays the same.
        pDC->BitBlt(m_rcPicture.left, m_rcPicture.top, m_sizePicture.cx, m_sizePicture.cy, &memory,
                    m_nScrollX, m_nScrollY, SRCCOPY);
        memory.SelectObject(old);
    }
    // Comes after the picture has been measured, because the need for bars is decided from
    // m_sizePicture.
    UpdateScrollBars();
    return TRUE;
}

void CPartIdentificationWnd::UpdateScrollBars() {
    // Changing a bar can bring another erase and so a call back into this method; the guard ends
    // that inner call at once.
    if (g_updatingScrollBars) {
        return;
    }
    g_updatingScrollBars = true;
    CRect client;
    GetClientRect(&client);
    const int vBar = GetSystemMetrics(SM_CXVSCROLL);
    const int hBar = GetSystemMetrics(SM_CYHSCROLL);
    // Adds back the room taken by bars now showing, so the decision does not depend on them. With
    // a bar 17 wide and a client width of 283, the full width is 300.
    const int width = client.Width() + (m_bVScroll ? vBar : 0);
    const int height = client.Height() + (m_bHScroll ? hBar : 0);
    ScrollBarsNeeded need = NeedScrollBars(m_sizePicture, width, height, vBar, hBar);
    auto setBar = [&](int bar, bool shown, int range, int page) {
        ShowScrollBar(static_cast<UINT>(bar), shown ? TRUE : FALSE);
        if (shown) {
            SCROLLINFO info{};
            info.cbSize = sizeof(info);
            info.fMask = SIF_RANGE | SIF_PAGE;
            info.nMin = 0;
            info.nMax = range;
            // nPage is unsigned, so a negative page in a very small window is raised to 0 first.
            info.nPage = static_cast<UINT>(std::max(page, 0));
            SetScrollInfo(bar, &info, TRUE);
            EnableScrollBarCtrl(bar, TRUE);
        }
    };
    // Each bar's page is reduced by the thickness of the other bar when that one is shown as well.
    setBar(SB_HORZ, need.horizontal, m_sizePicture.cx, width - (need.vertical ? vBar : 0));
    setBar(SB_VERT, need.vertical, m_sizePicture.cy, height - (need.horizontal ? hBar : 0));
    m_bHScroll = need.horizontal;
    m_bVScroll = need.vertical;
    g_updatingScrollBars = false;
}

void CPartIdentificationWnd::OnPaint() {
    CPaintDC dc(this);
    LayoutLabels(&dc);
}

void CPartIdentificationWnd::LayoutLabels(CDC* pDC) {
    KeepLabelsOnPicture();
    for (int i = 0; i < m_nLabels && i < kLabelBoxes; ++i) {
        if (auto& tracker = m_pTrackers[static_cast<size_t>(i)]) {
            tracker->Draw(pDC);
        }
    }
}

// Checks the boxes in use against the picture's unscrolled placement and hands the scroll offsets
// to KeepBoxOnPicture. Where that returns true and a tracker exists, the tracker is built again to
// match the box.
void CPartIdentificationWnd::KeepLabelsOnPicture() {
    if (!m_hBitmap) {
        return;
    }
    CRect client;
    if (m_hWnd) {
        GetClientRect(&client);
    } else {
        client = CRect(0, 0, m_rcCreate.Width(), m_rcCreate.Height());
    }
    const CRect picture = PlacePicture(BitmapSize(), client);
    for (int i = 0; i < m_nLabels && i < kLabelBoxes; ++i) {
        if (KeepBoxOnPicture(m_rcLabels[static_cast<size_t>(i)], picture, m_nScrollX, m_nScrollY) &&
            m_pTrackers[static_cast<size_t>(i)]) {
            RenewTracker(i);
        }
    }
}

// The first box containing the point takes the click, so where boxes overlap the lower index wins.
// Track returns once the drag is over; its rectangle then becomes the new box and default handling
// is skipped.
void CPartIdentificationWnd::OnLButtonDown(UINT nFlags, CPoint point) {
    for (int i = 0; i < m_nLabels && i < kLabelBoxes; ++i) {
        auto& tracker = m_pTrackers[static_cast<size_t>(i)];
        if (tracker && tracker->m_rect.PtInRect(point)) {
            tracker->Track(this, point, TRUE);
            m_rcLabels[static_cast<size_t>(i)] = tracker->m_rect;
            Invalidate();
            return;
        }
    }
    CWnd::OnLButtonDown(nFlags, point);
}

// Shifts all the boxes, including those not in use, so they stay in step with the picture if the
// label count grows. Trackers are renewed just for the ones in use.
void CPartIdentificationWnd::ScrollContent(int dx, int dy) {
    for (int i = 0; i < kLabelBoxes; ++i) {
        m_rcLabels[static_cast<size_t>(i)].OffsetRect(dx, dy);
        if (m_hWnd && i < m_nLabels) {
            RenewTracker(i);
        }
    }
    if (m_hWnd) {
        Invalidate();
    }
}

// Returns the view to scroll position 0. The boxes had moved against the scroll, so they move back
// by the same amount: after scrolling by 40, a box at 60 returns to 100.
void CPartIdentificationWnd::ApplyScrollOffset() {
    const int oldX = m_nScrollX;
    const int oldY = m_nScrollY;
    for (int i = 0; i < kLabelBoxes; ++i) {
        m_rcLabels[static_cast<size_t>(i)].OffsetRect(oldX, oldY);
        if (m_hWnd && i < m_nLabels) {
            RenewTracker(i);
        }
    }
    if (m_hWnd) {
        SetScrollPos(SB_HORZ, 0);
        SetScrollPos(SB_VERT, 0);
        ScrollWindow(oldX, oldY);
    }
    // The offsets are cleared before PlaceImage, which subtracts them from the picture's position.
    m_nScrollX = 0;
    m_nScrollY = 0;
    PlaceImage();
    if (m_hWnd) {
        Invalidate();
    }
}

void CPartIdentificationWnd::Scroll(int bar, UINT code, UINT thumb) {
    const int page = bar == SB_HORZ ? m_rcCreate.Width() : m_rcCreate.Height();
    // A reference to the member for this direction, so the assignment at the end updates
    // m_nScrollX or m_nScrollY.
    int& position = bar == SB_HORZ ? m_nScrollX : m_nScrollY;
    const int next = NextScrollPosition(code, position, page, GetScrollLimit(bar), static_cast<int>(thumb));
    // The content moves opposite to the position: from 20 to 50 the delta is 30, and window and
    // boxes shift by -30.
    const int delta = next - position;
    SetScrollPos(bar, next);
    if (delta != 0) {
        if (bar == SB_HORZ) {
            ScrollWindow(-delta, 0);
            ScrollContent(-delta, 0);
        } else {
            ScrollWindow(0, -delta);
            ScrollContent(0, -delta);
        }
    }
    // The position is stored even when nothing moved. Invalidate only marks the window, so the
    // repaint that follows already reads the new offset.
    position = next;
}

void CPartIdentificationWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    Scroll(SB_HORZ, nSBCode, nPos);
    CWnd::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CPartIdentificationWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    Scroll(SB_VERT, nSBCode, nPos);
    CWnd::OnVScroll(nSBCode, nPos, pScrollBar);
}
