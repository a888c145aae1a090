// CRectTracker: the rectangle tracker. It draws a rectangle with resize handles, hit-tests them,
// and lets the user move or resize the rectangle with the mouse. Track and TrackRubberBand keep
// the blocking contract: they return once the button is released (or the drag is cancelled).
//
// The outline that follows the mouse during a drag is an overlay that the window redraws over
// its own painting (kv::ui::TrackSession), never drawn with XOR into the window.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/core/Types.h"
#include "platform/ui/tracker/TrackSession.h"
#include "platform/ui/window/WinStructs.h"

class CDC;
class CWnd;

class CRectTracker {
public:
    // Style flags.
    enum StyleFlags {
        solidLine = 1,
        dottedLine = 2,
        hatchedBorder = 4,
        resizeInside = 8,
        resizeOutside = 16,
        hatchInside = 32,
    };
    // Hit codes: the handles 0 to 7 in this order, then the middle.
    enum TrackerHit {
        hitNothing = -1,
        hitTopLeft = 0,
        hitTopRight = 1,
        hitBottomRight = 2,
        hitBottomLeft = 3,
        hitTop = 4,
        hitRight = 5,
        hitBottom = 6,
        hitLeft = 7,
        hitMiddle = 8,
    };

    CRectTracker();
    CRectTracker(LPCRECT lpSrcRect, UINT nStyle);
    virtual ~CRectTracker();

    UINT m_nStyle = 0;
    CRect m_rect;
    CSize m_sizeMin;
    int m_nHandleSize = 0;

    // Drawing and hit tests (client coordinates of the tracked window).
    void Draw(CDC* pDC) const;
    // The rectangle with everything the tracker draws around it (border, outside handles).
    void GetTrueRect(LPRECT lpTrueRect) const;
    // hitNothing outside the true rectangle; a handle code or hitMiddle inside it.
    int HitTest(CPoint point) const;
    // The handle code as it reads on the normalised rectangle (an inverted rectangle swaps sides).
    int NormalizeHit(int nHandle) const;
    // Shows the cursor of the handle under the mouse; FALSE when the mouse is not over the tracker.
    BOOL SetCursor(CWnd* pWnd, UINT nHitTest) const;

    // Drags a handle or the whole rectangle from point; TRUE when the rectangle changed.
    BOOL Track(CWnd* pWnd, CPoint point, BOOL bAllowInvert = FALSE, CWnd* pWndClipTo = nullptr);
    // Drags a new rectangle from point; TRUE when it is not empty.
    BOOL TrackRubberBand(CWnd* pWnd, CPoint point, BOOL bAllowInvert = TRUE);

    // Overridables.
    // Draws (or erases) the moving outline; the default shows it as the session's overlay.
    virtual void DrawTrackerRect(LPCRECT lpRect, CWnd* pWndClipTo, CDC* pDC, CWnd* pWnd);
    // Fixes the rectangle during a drag; the default keeps the minimum size.
    virtual void AdjustRect(int nHandle, LPRECT lpRect);
    // Called after each change of m_rect during a drag.
    virtual void OnChangedRect(const CRect& rectOld);
    // Bits 0 to 7: which handles are shown (the corners always; the sides when there is room).
    virtual UINT GetHandleMask() const;

    // The drag itself, one step at a time. Track runs them inside the session's loop; tests and
    // owners with their own input can run them directly.
    void BeginDrag(int nHandle, CPoint point);
    // Moves the dragged part to point; final is the button-up. TRUE when m_rect changed.
    BOOL DragTo(CPoint point, BOOL bFinal);
    // Ends the drag: cancelled restores the rectangle the drag began with. TRUE when it changed.
    BOOL EndDrag(BOOL bCancelled);

protected:
    // Handle code under point (hitNothing, 0-7, hitMiddle), whatever the resize styles.
    int HitTestHandles(CPoint point) const;
    void GetHandleRect(int nHandle, CRect* pHandleRect) const;
    // The handle size for a rectangle: smaller handles on small rectangles unless they are outside.
    int GetHandleSize(LPCRECT lpRect = nullptr) const;
    // Which coordinates of m_rect the handle moves (nullptr: that axis is not moved), and the
    // handle's current position on each axis.
    void GetModifyPointers(int nHandle, LONG** ppx, LONG** ppy, int* px, int* py);
    BOOL TrackHandle(int nHandle, CWnd* pWnd, CPoint point, CWnd* pWndClipTo);
    // The moving outline of a rectangle, as DrawTrackerRect shows it.
    kv::ui::OverlayShape OutlineShape(const CRect& rect) const;

    BOOL m_bAllowInvert = FALSE;
    CRect m_rectLast;
    CSize m_sizeLast;
    BOOL m_bErase = FALSE;
    BOOL m_bFinalErase = FALSE;

    // The running drag (between BeginDrag and EndDrag).
    kv::ui::TrackSession* m_pSession = nullptr;

private:
    void Construct();

    int m_dragHandle = hitNothing;
    CRect m_dragStart;
    CSize m_dragSize;
    CPoint m_dragOffset;
    BOOL m_dragMoved = FALSE;
};
