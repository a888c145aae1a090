// Handles on the two ends of a line object, their hit test, and a drag of either end or the
// whole line that keeps both ends inside a bounding rectangle. The rubber line is an overlay.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/ui/desktop/Cursors.h"

class CDC;
class CWnd;

class CLineTracker {
public:
    CLineTracker(int x1, int y1, int x2, int y2);
    virtual ~CLineTracker() = default;

    void SetRect(int left, int top, int right, int bottom) { m_bounds = CRect(left, top, right, bottom); }
    // Two 6 x 6 black squares around the ends.
    void Draw(CDC* pDC) const;
    // 0 first end, 1 second end, 2 the line, -1 nothing.
    int HitTest(int x, int y) const;
    // Drags the part under (x, y); 1 when the drag ended with the button released (the ends
    // then hold the new points), 0 when nothing was hit, another window had the capture, or
    // Escape or the right button cancelled.
    int Track(CWnd* window, int x, int y, CWnd* clipWindow = nullptr);

    HCURSOR m_cursorNWSE;
    HCURSOR m_cursorNESW;
    HCURSOR m_cursorMove;
    int m_x1, m_y1;
    int m_x2, m_y2;
    CRect m_bounds;

private:
    void ClampEnds();
};
