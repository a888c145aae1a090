// CRectTracker: a rectangle with a border and sizing handles that the user moves and resizes
// with the mouse. Track runs until the button is released (TRUE when the rectangle changed) or
// Escape / the right button cancels (the rectangle is restored); while it runs the mouse input of
// the window goes to the tracker, and a frame shows the rectangle being dragged.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"
#include "platform/ui/WinStructs.h"

class CDC;
class CWnd;

class CRectTracker {
public:
    enum StyleFlags {
        solidLine = 1,
        dottedLine = 2,
        hatchedBorder = 4,
        resizeInside = 8,
        resizeOutside = 16,
        hatchInside = 32,
    };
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
    CRectTracker(const RECT& rect, UINT nStyle) : CRectTracker(&rect, nStyle) {}
    virtual ~CRectTracker() = default;

    CRect m_rect;
    UINT m_nStyle = 0;
    CSize m_sizeMin;
    int m_nHandleSize = 6;

    void Draw(CDC* pDC) const;
    // The rectangle with the border and the outside handles.
    void GetTrueRect(LPRECT lpTrueRect) const;
    // Sets the cursor for the part under the pointer; TRUE when it is over the tracker.
    BOOL SetCursor(CWnd* pWnd, UINT nHitTest) const;
    BOOL Track(CWnd* pWnd, CPoint point, BOOL bAllowInvert = FALSE, CWnd* pWndClipTo = nullptr);
    BOOL TrackRubberBand(CWnd* pWnd, CPoint point, BOOL bAllowInvert = TRUE);
    int HitTest(CPoint point) const;
    // The handle as seen on a rectangle that may be inverted.
    int NormalizeHit(int nHandle) const;

    // While tracking: the rectangle is adjusted (the default keeps the minimum size), then shown.
    virtual void DrawTrackerRect(LPCRECT lpRect, CWnd* pWndClipTo, CDC* pDC, CWnd* pWnd);
    virtual void AdjustRect(int nHandle, LPRECT lpRect);
    virtual void OnChangedRect(const CRect& rectOld);
    // Bits 0..7: which handles exist (corners, then sides).
    virtual UINT GetHandleMask() const;
    virtual int GetHandleSize(LPCRECT lpRect = nullptr) const;

protected:
    BOOL m_bAllowInvert = FALSE;
    CRect HandleRect(int nHandle) const;
    BOOL TrackHandle(int nHandle, CWnd* pWnd, CPoint point, CWnd* pWndClipTo);

private:
    void ModifyPointers(int nHandle, int** px, int** py, int* xDiff, int* yDiff);
};
