/*
 * Ties a window with two panes to a model that does the geometry. Create sets the model up from
 * the profile or a given start; sizing, dragging and SetSplitterPos change the model, and
 * ApplyLayout then moves the panes to its rectangles. During a drag a ghost bar alone follows the
 * mouse, and the panes move on release. OnDestroy writes the position back when the profile is in
 * use. The profile flag, the initial split and the hidden flag have to be set before Create, which
 * reads them once.
 */
#include "shell/widgets/SSplitter.h"

#include "platform/gfx/CDC.h"
#include "platform/ui/desktop/Cursors.h"
#include "platform/ui/tracker/GhostBar.h"
#include "platform/ui/window/MessageMap.h"

IMPLEMENT_DYNAMIC(CSSplitter, CStatic)

BEGIN_MESSAGE_MAP(CSSplitter, CStatic)
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_DESTROY()
ON_WM_CAPTURECHANGED()
ON_MESSAGE(UWM_SPLITTER_MOVED, &CSSplitter::OnSplitterMoved)
ON_WM_KEYDOWN()
ON_WM_SYSKEYDOWN()
END_MESSAGE_MAP()

CSSplitter::CSSplitter() = default;

// Defined here because the header merely declares GhostBar, and the unique_ptr needs the complete
// type to delete it.
CSSplitter::~CSSplitter() = default;

BOOL CSSplitter::PreCreateWindow(CREATESTRUCT& cs) {
    cs.style |= SS_NOTIFY; // so that the static hears the mouse
    return CStatic::PreCreateWindow(cs);
}

CRect CSSplitter::Client() const {
    CRect r;
    GetClientRect(&r);
    return r;
}

// Either pane may be null. If the window itself cannot be made, the result is FALSE and the panes
// keep their old parent. When the style holds both split bits, the vertical one wins.
BOOL CSSplitter::Create(DWORD dwStyle, CWnd* pParentWnd, CWnd* pFirstPane, CWnd* pSecondPane, UINT nID,
                        const RECT& rect, UINT nFirstMin, UINT nSecondMin) {
    m_nID = static_cast<int>(nID);
    m_pNotifyOwner = pParentWnd;
    if (!CStatic::Create(u"", dwStyle | SS_NOTIFY, rect, pParentWnd, nID)) {
        return FALSE;
    }
    // The panes become children before ApplyLayout runs, because MoveWindow takes coordinates
    // relative to the parent.
    for (CWnd* pane : {pFirstPane, pSecondPane}) {
        if (pane) {
            pane->SetParent(this);
            pane->SetOwner(pParentWnd);
        }
    }
    m_nMinLeft = m_nMinTop = static_cast<int>(nFirstMin);
    m_nMinRight = m_nMinBottom = static_cast<int>(nSecondMin);
    if (dwStyle & splitVertical) {
        m_pLeftPane = pFirstPane;
        m_pRightPane = pSecondPane;
        m_bVertical = TRUE;
        // Without a stored place the left pane's right edge starts at twice its minimum: a minimum
        // of 60 gives 120, which the model then clamps to the window.
        const int stored = m_bUseProfile ? kv::ReadSplitPosition(kv::VerticalSplitSection(m_nID),
                                                                 kv::kVerticalSplitEntry, 2 * m_nMinLeft)
                                         : (m_nInitialSplit >= 0 ? m_nInitialSplit : 2 * m_nMinLeft);
        m_model.SetUpVertical(Client(), m_nMinLeft, m_nMinRight, stored);
        // This has to come before ApplyLayout, which overwrites m_bFirstPaneHidden with the
        // model's answer. The flag has no effect on a horizontal split.
        if (m_bFirstPaneHidden) {
            m_model.HideFirst();
        }
    } else if (dwStyle & splitHorizontal) {
        m_pTopPane = pFirstPane;
        m_pBottomPane = pSecondPane;
        m_bHorizontal = TRUE;
        // Here the number is the bottom pane's height, so the fallback is twice the second
        // minimum: 40 gives a pane 80 high before clamping.
        const int stored = m_bUseProfile ? kv::ReadSplitPosition(kv::HorizontalSplitSection(m_nID),
                                                                 kv::kHorizontalSplitEntry, 2 * m_nMinBottom)
                                         : (m_nInitialSplit >= 0 ? m_nInitialSplit : 2 * m_nMinBottom);
        m_model.SetUpHorizontal(Client(), m_nMinTop, m_nMinBottom, stored);
    }
    ApplyLayout();
    return TRUE;
}

// The owner's answer goes back through pResult, so a pane gets the same reply as if the owner were
// its parent.
BOOL CSSplitter::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (m_bForwardToOwner && m_pNotifyOwner != nullptr && m_pNotifyOwner->m_hWnd != nullptr) {
        *pResult = m_pNotifyOwner->SendMessage(WM_NOTIFY, wParam, lParam);
        return TRUE;
    }
    return CStatic::OnNotify(wParam, lParam, pResult);
}

BOOL CSSplitter::OnCommand(WPARAM wParam, LPARAM lParam) {
    // lParam is the control's window handle. Menu and accelerator commands carry 0 there and take
    // the normal route.
    if (m_bForwardToOwner && lParam != 0 && m_pNotifyOwner != nullptr && m_pNotifyOwner->m_hWnd != nullptr) {
        m_pNotifyOwner->SendMessage(WM_COMMAND, wParam, lParam);
        return TRUE;
    }
    return CStatic::OnCommand(wParam, lParam);
}

// Data flows one way here, from the model to the members and panes. Call it after any change to
// the model's layout, or the windows and the mirrored rectangles go stale.
void CSSplitter::ApplyLayout() {
    m_nLeftWidth = m_model.LeftWidth();
    m_nBottomHeight = m_model.BottomHeight();
    m_bFirstPaneHidden = m_model.IsFirstHidden();
    if (m_bVertical) {
        // While the first pane is hidden, m_rcLeft keeps its last value and the empty bar
        // rectangle leaves nothing to hit or draw.
        if (!m_bFirstPaneHidden) {
            m_rcLeft = m_model.First();
            m_rcVertBar = m_model.Bar();
        } else {
            m_rcVertBar.SetRectEmpty();
        }
        m_rcRight = m_model.Second();
        if (m_pLeftPane) {
            if (m_bFirstPaneHidden) {
                m_pLeftPane->ShowWindow(SW_HIDE);
            } else {
                m_pLeftPane->MoveWindow(&m_rcLeft, TRUE);
            }
        }
        if (m_pRightPane) {
            m_pRightPane->MoveWindow(&m_rcRight, TRUE);
        }
    } else if (m_bHorizontal) {
        m_rcTop = m_model.First();
        m_rcBottom = m_model.Second();
        m_rcHorzBar = m_model.Bar();
        if (m_pTopPane) {
            m_pTopPane->MoveWindow(&m_rcTop, TRUE);
        }
        if (m_pBottomPane) {
            m_pBottomPane->MoveWindow(&m_rcBottom, TRUE);
        }
    }
}

// The model clamps the position, so GetSplitterPos may answer with another number than the one
// given. The parent is not told of the move.
void CSSplitter::SetSplitterPos(int nPos) {
    m_model.SetPos(nPos);
    ApplyLayout();
}

int CSSplitter::GetSplitterPos() const {
    return m_model.GetPos();
}

int CSSplitter::GetSplitType() const {
    return m_bVertical ? 1 : (m_bHorizontal ? 2 : 0);
}

void CSSplitter::HideFirstPane() {
    if (!m_bVertical || m_bFirstPaneHidden) {
        return;
    }
    m_model.HideFirst();
    ApplyLayout();
}

// ApplyLayout moves the pane but does not show it, so it is shown here, after it has reached its
// place.
void CSSplitter::RestoreFirstPane() {
    if (!m_bVertical) {
        return;
    }
    m_model.RestoreFirst();
    ApplyLayout();
    if (m_pLeftPane) {
        m_pLeftPane->ShowWindow(SW_SHOW);
    }
}

void CSSplitter::DrawBar(CDC* pDC, const CRect& rcOffset) const {
    if (!pDC) {
        return;
    }
    if (m_bVertical) {
        // The bar's hit area is symmetric about its centre: edges 97 and 103 give x = 100, plus
        // the offset. The line's length comes from rcOffset and not from the bar.
        const int x = (m_rcVertBar.left + m_rcVertBar.right) / 2 + rcOffset.left;
        CRect line(x, rcOffset.top, x + 1, rcOffset.bottom);
        pDC->FillSolidRect(&line, RGB(0, 0, 0));
    } else if (m_bHorizontal) {
        const int y = m_rcTop.bottom + rcOffset.top;
        CRect line(rcOffset.left, y, rcOffset.right, y + 1);
        pDC->FillSolidRect(&line, RGB(0, 0, 0));
    }
}

void CSSplitter::OnSize(UINT nType, int cx, int cy) {
    CStatic::OnSize(nType, cx, cy);
    // Creating the window can send WM_SIZE before Create has chosen a split; there is nothing to
    // lay out then.
    if (m_bVertical || m_bHorizontal) {
        m_model.Resize(Client());
        ApplyLayout();
    }
}

// With m_bPassClicksToParent the press goes to the parent and no drag starts. Otherwise a press on
// the bar starts a drag, and the parent is told of the press whether it hit the bar or not.
void CSSplitter::OnLButtonDown(UINT nFlags, CPoint point) {
    if (m_bPassClicksToParent) {
        if (CWnd* parent = GetParent()) {
            CPoint p = point;
            MapWindowPoints(parent, &p, 1);
            parent->SendMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(p.x, p.y));
        }
        Default();
        return;
    }
    if (m_model.BeginDrag(point)) {
        CRect window;
        GetWindowRect(&window);
        // Read before SetFocus below, so that Escape can give the focus back. It is kept as a
        // window handle and looked up again when needed.
        CWnd* focus = CWnd::GetFocus();
        if (m_bVertical) {
            m_rcVertTrack = window;
            m_ptLastVertDrag = point;
            m_bVertDragging = TRUE;
            m_hWndFocusBeforeVertDrag = focus ? focus->m_hWnd : nullptr;
        } else {
            m_rcHorzTrack = window;
            m_ptLastHorzDrag = point;
            m_bHorzDragging = TRUE;
            m_hWndFocusBeforeHorzDrag = focus ? focus->m_hWnd : nullptr;
        }
        m_ghost = std::make_unique<kv::ui::GhostBar>(this);
        m_ghost->MoveTo(m_model.GhostBar());
        // The capture keeps mouse moves coming when the pointer leaves the window, and the focus
        // brings Escape to PreTranslateMessage.
        SetCapture();
        SetFocus();
        ::SetCursor(kv::ui::LoadStandardCursor(m_bVertical ? IDC_SIZEWE : IDC_SIZENS));
    }
    // The parent gets the press at its own coordinates (a table drags from there).
    if (CWnd* parent = GetParent()) {
        CPoint p = point;
        MapWindowPoints(parent, &p, 1);
        // The drag is already running at this point. A parent that takes the capture in its
        // handler ends it through OnCaptureChanged.
        parent->SendMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(p.x, p.y));
    }
    Default();
}

void CSSplitter::OnMouseMove(UINT nFlags, CPoint point) {
    if (!m_model.Bar().IsRectEmpty() && m_model.Bar().PtInRect(point)) {
        ::SetCursor(kv::ui::LoadStandardCursor(m_bVertical ? IDC_SIZEWE : IDC_SIZENS));
    }
    if (m_bVertDragging || m_bHorzDragging) {
        // The position comes back clamped, so the ghost stops at the minimum sizes even when the
        // mouse goes on. The track rectangle moves by the difference from the last position: from
        // 100 to 110 shifts it by 10.
        const int pos = m_model.DragTo(point);
        if (m_bVertDragging) {
            m_rcVertTrack.OffsetRect(pos - m_ptLastVertDrag.x, 0);
            m_ptLastVertDrag = CPoint(pos, point.y);
        } else {
            m_rcHorzTrack.OffsetRect(0, pos - m_ptLastHorzDrag.y);
            m_ptLastHorzDrag = CPoint(point.x, pos);
        }
        if (m_ghost) {
            m_ghost->MoveTo(m_model.GhostBar());
        }
    }
    CStatic::OnMouseMove(nFlags, point);
}

void CSSplitter::OnLButtonUp(UINT nFlags, CPoint point) {
    if (m_bVertDragging || m_bHorzDragging) {
        const BOOL vertical = m_bVertDragging;
        // The flags are cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once;
        // OnCaptureChanged would otherwise treat this finished drag as a cancelled one.
        m_bVertDragging = m_bHorzDragging = FALSE;
        m_ghost.reset();
        const bool tell = m_model.EndDrag(point);
        ApplyLayout();
        ReleaseCapture();
        // The flag was saved above because it is cleared by now. The parent hears of the move
        // after the panes are in place, and for a vertical bar only.
        if (vertical && tell) {
            if (CWnd* parent = GetParent()) {
                parent->SendMessage(UWM_SPLITTER_MOVED, 0, 0);
            }
        }
        return;
    }
    CStatic::OnLButtonUp(nFlags, point);
}

// Drops a drag without moving the panes; no layout is needed, since only the ghost had moved. TRUE
// also gives up the capture and restores the focus. FALSE is for a capture already lost, where
// both are left to the window that took it.
void CSSplitter::EndDrag(BOOL bCancelled) {
    if (!m_bVertDragging && !m_bHorzDragging) {
        return;
    }
    // Chosen while the flags still tell which direction was being dragged.
    const HWND focus = m_bVertDragging ? m_hWndFocusBeforeVertDrag : m_hWndFocusBeforeHorzDrag;
    m_bVertDragging = m_bHorzDragging = FALSE;
    m_ghost.reset();
    m_model.CancelDrag();
    if (bCancelled) {
        if (CWnd::GetCapture() == this) {
            ReleaseCapture();
        }
        if (CWnd* w = CWnd::FromHandle(focus)) {
            w->SetFocus();
        }
    }
}

BOOL CSSplitter::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && (m_bVertDragging || m_bHorzDragging)) {
        EndDrag(TRUE); // the panes stay where they were
        return TRUE;
    }
    return CStatic::PreTranslateMessage(pMsg);
}

void CSSplitter::OnCaptureChanged(CWnd* pWnd) {
    // The capture went elsewhere: the drag ends as if cancelled.
    if (m_bVertDragging || m_bHorzDragging) {
        EndDrag(FALSE);
    }
    CStatic::OnCaptureChanged(pWnd);
}

// The model holds one kind of split, so at most one of the two values is written. Each is in the
// form Create reads back: a right edge for a vertical split, a height for a horizontal one.
void CSSplitter::OnDestroy() {
    CStatic::OnDestroy();
    if (!m_bUseProfile) {
        return;
    }
    int value = 0;
    if (m_model.StoredRightEdge(value)) {
        kv::WriteSplitPosition(kv::VerticalSplitSection(m_nID), kv::kVerticalSplitEntry, value);
    }
    if (m_model.StoredBottomHeight(value)) {
        kv::WriteSplitPosition(kv::HorizontalSplitSection(m_nID), kv::kHorizontalSplitEntry, value);
    }
}

LRESULT CSSplitter::OnSplitterMoved(WPARAM, LPARAM) {
    // From a splitter nested in a pane: passed on.
    if (CWnd* parent = GetParent()) {
        parent->SendMessage(UWM_SPLITTER_MOVED, 0, 0);
    }
    return 0;
}

// Passes certain keys to the parent as well as handling them here. With Ctrl these are F1 to F12,
// C and V; without it F1, F5 and F6. So Ctrl+C goes up and a plain C does not.
void CSSplitter::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    const bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    const bool function = nChar >= VK_F1 && nChar <= VK_F12;
    const bool forward = ctrl ? (function || nChar == 'C' || nChar == 'V')
                              : (nChar == VK_F1 || nChar == VK_F5 || nChar == VK_F6);
    if (forward) {
        if (CWnd* parent = GetParent()) {
            parent->SendMessage(WM_KEYDOWN, nChar, nRepCnt);
        }
    }
    // The parent has already received Ctrl+F10; it stops here instead of reaching the base class
    // too.
    if (ctrl && nChar == VK_F10) {
        return;
    }
    CStatic::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CSSplitter::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // F10 comes as a system key; with Ctrl held it is one of the keys passed on.
    if (nChar == VK_F10 && (GetKeyState(VK_CONTROL) & 0x8000) != 0) {
        OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    CStatic::OnSysKeyDown(nChar, nRepCnt, nFlags);
}
