/*
 * Ties a view window to its document and its frame, and adds scrolling on top of that. A view
 * joins the document named in its creation context, hands painting to kv::ui::DrawView, and passes
 * commands it does not handle on to the document. CScrollView keeps its sizes in device pixels,
 * while the current position lives only in the window's scroll bars. Bar messages, the wheel and
 * ScrollToPosition are all turned into a relative move that ends in OnScrollBy, which clamps it
 * and repaints. UpdateBars must run whenever the sizes or the client area change, because the
 * limits come from both.
 */
#include "platform/ui/framework/View.h"

#include "platform/ui/framework/Document.h"
#include "platform/ui/framework/Frame.h"
#include "platform/ui/window/NativePeer.h"
#include "platform/ui/window/Paint.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CView, CWnd)
IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_MOUSEACTIVATE()
ON_MESSAGE(WM_INITIALUPDATE, &CView::OnInitialUpdateMessage)
END_MESSAGE_MAP()

CView::CView() = default;

// The view takes itself out of the document, which would otherwise keep a pointer to a deleted
// view.
CView::~CView() {
    if (m_pDocument) {
        m_pDocument->RemoveView(this);
    }
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) {
    cs.style |= WS_CLIPSIBLINGS;
    return CWnd::PreCreateWindow(cs);
}

int CView::OnCreate(LPCREATESTRUCT lpcs) {
    // A failed base creation returns before the view is added, so the document never holds a view
    // without a window.
    if (CWnd::OnCreate(lpcs) == -1) {
        return -1;
    }
    // The cast is unchecked: whoever creates a view must pass a CCreateContext or null as the
    // creation parameter.
    auto* context = static_cast<CCreateContext*>(lpcs->lpCreateParams);
    if (context && context->m_pCurrentDoc) {
        context->m_pCurrentDoc->AddView(this);
    }
    return 0;
}

void CView::OnDestroy() {
    // The frame must let go of the view before the window is destroyed, since PostNcDestroy
    // deletes the object and the frame's active view would dangle.
    if (CFrameWnd* frame = GetParentFrame()) {
        if (frame->GetActiveView() == this) {
            frame->SetActiveView(nullptr);
        }
    }
    CWnd::OnDestroy();
}

// A view owns itself: it must be allocated with new, and no one may touch it after its window is
// gone.
void CView::PostNcDestroy() {
    delete this;
}

void CView::OnPaint() {
    CPaintDC dc(this);
    kv::ui::DrawView(this, dc);
}

int CView::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message) {
    int result = CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    // An answer that refuses activation is passed on untouched, and the active view stays as it
    // was.
    if (result == MA_NOACTIVATE || result == MA_NOACTIVATEANDEAT) {
        return result;
    }
    if (CFrameWnd* frame = GetParentFrame()) {
        CView* active = frame->GetActiveView();
        CWnd* focus = CWnd::GetFocus();
        // The frame already counts this view as active, so only the focus is fetched back. Focus
        // in a child of the view stays there, so clicking the view does not take it from an
        // embedded control.
        if (active == this && focus != this && !IsChild(focus)) {
            OnActivateView(TRUE, this, this);
        } else if (active != this) {
            frame->SetActiveView(this);
        }
    }
    return result;
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM) {
    OnInitialUpdate();
    return 0;
}

void CView::OnInitialUpdate() {
    OnUpdate(nullptr, 0, nullptr);
}

// The default ignores the hint and repaints everything; an override can use the hint to invalidate
// less.
void CView::OnUpdate(CView*, LPARAM, CObject*) {
    Invalidate(TRUE);
}

void CView::OnDraw(CDC*) {}

void CView::OnPrepareDC(CDC*, void*) {}

void CView::OnActivateView(BOOL bActivate, CView*, CView*) {
    if (bActivate && IsWindow(m_hWnd)) {
        SetFocus();
    }
}

void CView::OnActivateFrame(UINT, CFrameWnd*) {}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // The view's own handlers come first, so a view can override a command its document also
    // handles.
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
        return TRUE;
    }
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// CScrollView.
BEGIN_MESSAGE_MAP(CScrollView, CView)
ON_WM_SIZE()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

namespace {
// Logical units of a map mode in device pixels at 96 dots per inch.
int ToDevice(int mapMode, int v) {
    // MulDiv rounds to the nearest pixel: in mode 2, 254 units give 96 pixels and 100 units give
    // 38 (37.8 before rounding). Any mode not listed counts pixels already.
    switch (mapMode) {
    case 2: // tenths of a millimetre
        return MulDiv(v, 96, 254);
    case 3: // hundredths of a millimetre
        return MulDiv(v, 96, 2540);
    case 4: // hundredths of an inch
        return MulDiv(v, 96, 100);
    case 5: // thousandths of an inch
        return MulDiv(v, 96, 1000);
    case 6: // twips
        return MulDiv(v, 96, 1440);
    default:
        return v;
    }
}

// The inverse of ToDevice up to rounding: in mode 2, 100 units become 38 pixels, which come back
// as 101 units. Do not compare a converted position for equality with the logical one that was
// set.
int FromDevice(int mapMode, int v) {
    switch (mapMode) {
    case 2:
        return MulDiv(v, 254, 96);
    case 3:
        return MulDiv(v, 2540, 96);
    case 4:
        return MulDiv(v, 100, 96);
    case 5:
        return MulDiv(v, 1000, 96);
    case 6:
        return MulDiv(v, 1440, 96);
    default:
        return v;
    }
}
} // namespace

CScrollView::CScrollView() = default;
CScrollView::~CScrollView() = default;

BOOL CScrollView::PreCreateWindow(CREATESTRUCT& cs) {
    cs.style |= WS_HSCROLL | WS_VSCROLL;
    return CView::PreCreateWindow(cs);
}

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine) {
    m_nMapMode = nMapMode;
    m_totalLog = CSize(sizeTotal);
    // The logical total keeps its signs, but device sizes are lengths, so negative extents are
    // made positive here.
    m_totalDev =
        CSize(ToDevice(nMapMode, std::abs(sizeTotal.cx)), ToDevice(nMapMode, std::abs(sizeTotal.cy)));
    m_pageDev = CSize(ToDevice(nMapMode, std::abs(sizePage.cx)), ToDevice(nMapMode, std::abs(sizePage.cy)));
    m_lineDev = CSize(ToDevice(nMapMode, std::abs(sizeLine.cx)), ToDevice(nMapMode, std::abs(sizeLine.cy)));
    // Pages must be settled before lines, because a missing line step is a tenth of the page. A
    // total of 1000 pixels without steps gives a page of 100 and a line of 10; a given page of 200
    // gives a line of 20.
    if (m_pageDev.cx == 0) {
        m_pageDev.cx = m_totalDev.cx / 10;
    }
    if (m_pageDev.cy == 0) {
        m_pageDev.cy = m_totalDev.cy / 10;
    }
    if (m_lineDev.cx == 0) {
        m_lineDev.cx = m_pageDev.cx / 10;
    }
    if (m_lineDev.cy == 0) {
        m_lineDev.cy = m_pageDev.cy / 10;
    }
    // The sizes may be set before the window exists; they are then only stored, and OnSize applies
    // them to the bars later.
    if (IsWindow(m_hWnd)) {
        UpdateBars();
        Invalidate(TRUE);
    }
}

void CScrollView::GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const {
    nMapMode = m_nMapMode;
    sizeTotal = m_totalDev;
    sizePage = m_pageDev;
    sizeLine = m_lineDev;
}

CPoint CScrollView::GetDeviceScrollPosition() const {
    return CPoint(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT));
}

CPoint CScrollView::GetScrollPosition() const {
    CPoint p = GetDeviceScrollPosition();
    return CPoint(FromDevice(m_nMapMode, p.x), FromDevice(m_nMapMode, p.y));
}

void CScrollView::ScrollToPosition(POINT pt) {
    CPoint dev(ToDevice(m_nMapMode, pt.x), ToDevice(m_nMapMode, pt.y));
    CPoint cur = GetDeviceScrollPosition();
    // Going through OnScrollBy with the difference gives an absolute target the same clamping and
    // repainting as any other scroll.
    OnScrollBy(CSize(dev.x - cur.x, dev.y - cur.y), TRUE);
}

void CScrollView::UpdateBars() {
    if (!IsWindow(m_hWnd)) {
        return;
    }
    CRect client;
    GetClientRect(&client);
    const int totals[2] = {m_totalDev.cx, m_totalDev.cy};
    const int extents[2] = {client.Width(), client.Height()};
    const int bars[2] = {SB_HORZ, SB_VERT};
    for (int i = 0; i < 2; ++i) {
        SCROLLINFO info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = 0;
        int pos = GetScrollPos(bars[i]);
        if (totals[i] > extents[i] && extents[i] > 0) {
            // The range includes its last value. A total of 1000 in a client area of 300 gives
            // nMax 999, nPage 300 and a last position of 700, so an old position of 850 is pulled
            // back to 700.
            info.nMax = totals[i] - 1;
            info.nPage = static_cast<UINT>(extents[i]);
            info.nPos = std::clamp(pos, 0, totals[i] - extents[i]);
        } else {
            // An empty range at position 0 is set when the content fits on this axis or the client
            // area has no extent.
            info.nMax = 0;
            info.nPage = 0;
            info.nPos = 0;
        }
        SetScrollInfo(bars[i], &info, TRUE);
    }
}

void CScrollView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    UpdateBars();
}

BOOL CScrollView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll) {
    bool moved = false;
    const int bars[2] = {SB_HORZ, SB_VERT};
    const int deltas[2] = {sizeScroll.cx, sizeScroll.cy};
    for (int i = 0; i < 2; ++i) {
        if (deltas[i] == 0) {
            continue;
        }
        int pos = GetScrollPos(bars[i]);
        int limit = GetScrollLimit(bars[i]);
        // With position 680, a delta of 50 and a limit of 700 the target is 700. The inner max
        // keeps the upper bound from falling below 0, which std::clamp does not allow.
        int target = std::clamp(pos + deltas[i], 0, std::max(limit, 0));
        if (target != pos) {
            moved = true;
            // With bDoScroll FALSE nothing changes, and the result only tells whether the move
            // would have had an effect.
            if (bDoScroll) {
                SetScrollPos(bars[i], target, TRUE);
            }
        }
    }
    if (moved && bDoScroll) {
        Invalidate(TRUE);
    }
    return moved ? TRUE : FALSE;
}

BOOL CScrollView::OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll) {
    // Low byte: the horizontal code, high byte: the vertical one (0xFF for none).
    UINT hCode = nScrollCode & 0xFF;
    UINT vCode = (nScrollCode >> 8) & 0xFF;
    // Yields a distance, not a target, so both axes can go to OnScrollBy in one call and be
    // clamped there. The vertical code names serve the horizontal bar too, as the left and right
    // codes have the same values.
    auto step = [&](UINT code, int bar, int page, int line) {
        int pos = GetScrollPos(bar);
        int limit = GetScrollLimit(bar);
        switch (code) {
        case SB_TOP:
            return -pos;
        case SB_BOTTOM:
            return limit - pos;
        case SB_LINEUP:
            return -line;
        case SB_LINEDOWN:
            return line;
        case SB_PAGEUP:
            return -page;
        case SB_PAGEDOWN:
            return page;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            // Thumb codes carry an absolute position: nPos 120 at position 100 gives a move of 20.
            return static_cast<int>(nPos) - pos;
        default:
            return 0;
        }
    };
    CSize delta(hCode == 0xFF ? 0 : step(hCode, SB_HORZ, m_pageDev.cx, m_lineDev.cx),
                vCode == 0xFF ? 0 : step(vCode, SB_VERT, m_pageDev.cy, m_lineDev.cy));
    return OnScrollBy(delta, bDoScroll);
}

void CScrollView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    // A non-null pScrollBar means a scroll bar control sent the message, not the window's own bar,
    // so the view must not scroll.
    if (pScrollBar) {
        CView::OnHScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    // The other axis is marked as unused: a line down code of 1 is packed as 0xFF01 here and as
    // 0x01FF in OnVScroll.
    OnScroll(MAKEWORD(nSBCode, 0xFF), nPos, TRUE);
}

void CScrollView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    if (pScrollBar) {
        CView::OnVScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    OnScroll(MAKEWORD(0xFF, nSBCode), nPos, TRUE);
}

BOOL CScrollView::OnMouseWheel(UINT, short zDelta, CPoint) {
    // Turning the wheel forward is positive but scrolls up, hence the minus. One notch of 120
    // gives -3 lines, or -48 pixels with the fallback step of 16.
    int lines = -zDelta / WHEEL_DELTA * 3;
    int step = m_lineDev.cy > 0 ? m_lineDev.cy : 16;
    return OnScrollBy(CSize(0, lines * step), TRUE);
}

void CScrollView::OnPrepareDC(CDC* pDC, void* pInfo) {
    CView::OnPrepareDC(pDC, pInfo);
    // The offset is in device pixels, so it must come from GetDeviceScrollPosition and not from
    // the logical position.
    kv::ui::SetViewportScroll(pDC, GetDeviceScrollPosition());
}
