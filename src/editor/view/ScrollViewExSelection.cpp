// The canvas's selection, trackers, mouse, keys and drawing tools.
#include "editor/view/ScrollViewEx.h"

#include "editor/view/EditFrmVw.h"
#include "objects/ComponentBase.h"

LRESULT CScrollViewEx::OnSelectComponentMessage(WPARAM wParam, LPARAM lParam) { return OnSelectComponent(wParam, lParam); }
LRESULT CScrollViewEx::OnSelectComponent(WPARAM, LPARAM lParam) {
    m_pSelected = reinterpret_cast<CComponentBase*>(lParam);
    return 0;
}
void CScrollViewEx::RemoveTracker(BOOL clearMulti) {
    m_pTracker.reset();
    m_pLineTracker.reset();
    if (clearMulti) {
        m_multiTracker.RemoveAll();
    }
    if (m_hWnd) {
        Invalidate(TRUE);
    }
}
void CScrollViewEx::DeleteComponent(CComponentBase*) {}
BOOL CScrollViewEx::AddToMultiSelection(CComponentBase*, const CRect&) { return FALSE; }
void CScrollViewEx::ArmTool(int kind) {
    m_bToolArmed = TRUE;
    m_nToolKind = kind;
}
void CScrollViewEx::DrawOverlays(CDC*) {}
BOOL CScrollViewEx::PreTranslateMessage(MSG* pMsg) { return CCanvasView::PreTranslateMessage(pMsg); }
void CScrollViewEx::OnLButtonDown(UINT nFlags, CPoint point) { CCanvasView::OnLButtonDown(nFlags, point); }
void CScrollViewEx::OnMouseMove(UINT nFlags, CPoint point) { CCanvasView::OnMouseMove(nFlags, point); }
void CScrollViewEx::OnLButtonUp(UINT nFlags, CPoint point) { CCanvasView::OnLButtonUp(nFlags, point); }
BOOL CScrollViewEx::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    return CCanvasView::OnSetCursor(pWnd, nHitTest, message);
}
void CScrollViewEx::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) { CCanvasView::OnKeyDown(nChar, nRepCnt, nFlags); }
void CScrollViewEx::MoveSelectionByKey(UINT, UINT) {}
void CScrollViewEx::DeleteSelection() {}
