/*
 * Picks the mouse cursor for the part of the tracker under the mouse. The cursor position is read
 * afresh and hit-tested, and the hit is then normalised before it is mapped to a shape.
 */
#include "platform/ui/desktop/Cursors.h"
#include "platform/ui/tracker/RectTracker.h"

#include "platform/ui/window/Wnd.h"

namespace {
// The cursor of each hit code, on the normalised rectangle; 9 is the border between handles.
UINT CursorOfHit(int hit) {
    switch (hit) {
    case CRectTracker::hitTopLeft:
    case CRectTracker::hitBottomRight:
        return IDC_SIZENWSE;
    case CRectTracker::hitTopRight:
    case CRectTracker::hitBottomLeft:
        return IDC_SIZENESW;
    case CRectTracker::hitTop:
    case CRectTracker::hitBottom:
        return IDC_SIZENS;
    case CRectTracker::hitRight:
    case CRectTracker::hitLeft:
        return IDC_SIZEWE;
    default:
        return IDC_SIZEALL;
    }
}
} // namespace

BOOL CRectTracker::SetCursor(CWnd* pWnd, UINT nHitTest) const {
    if (nHitTest != HTCLIENT || !pWnd) {
        return FALSE;
    }
    CPoint point;
    ::GetCursorPos(&point);
    pWnd->ScreenToClient(&point);
    int hit = HitTestHandles(point);
    if (hit < 0) {
        return FALSE;
    }
    // On an inverted rectangle a handle shows on the opposite side. With a negative width, handle
    // 0 appears at the top right and needs the other diagonal cursor.
    hit = NormalizeHit(hit);
    ::SetCursor(kv::ui::LoadStandardCursor(CursorOfHit(hit)));
    return TRUE;
}
