/*
 * Adjusts points and rectangles while objects are drawn, moved or nudged on the page. Snapping and
 * squaring change a drag's end in place and leave its start alone. The page functions return a
 * corrected copy instead, either shifted at full size or cut off at the page edges.
 */
#include "editor/SelectionGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kv::editor {
namespace {
// Snaps the coordinate across the long side: to the start (straight) or to one diagonal.
LONG SnapAcross(LONG start, LONG end, LONG longSide, LONG shortSide) {
    const float ratio = static_cast<float>(shortSide) / static_cast<float>(longSide);
    // Rounding the ratio picks the direction: from (0, 0), an end at (100, 40) gives 0.4 and snaps
    // to (100, 0), while (100, 60) gives 0.6 and snaps to (100, 100).
    if (std::floor(ratio + 0.5f) == 0.0f) {
        return start;
    }
    return end < start ? start - longSide : start + longSide;
}
} // namespace

void SnapLineEnd(const POINT& start, POINT& end) {
    const LONG dx = std::labs(end.x - start.x);
    const LONG dy = std::labs(end.y - start.y);
    // Leaving on a zero side also keeps SnapAcross from dividing by zero.
    if (dx == 0 || dy == 0 || dx == dy) {
        return;
    }
    if (dy < dx) {
        end.y = SnapAcross(start.y, end.y, dx, dy);
    } else {
        end.x = SnapAcross(start.x, end.x, dy, dx);
    }
}

void SquareEnd(const POINT& start, POINT& end) {
    const LONG a = std::labs(end.x - start.x);
    const LONG b = std::labs(end.y - start.y);
    if (a <= b) {
        // A drag with no sideways movement counts as going right: from (0, 0), an end at (0, 50)
        // becomes (50, 50).
        end.x = end.x >= start.x ? start.x + b : start.x - b;
    } else {
        end.y = end.y >= start.y ? start.y + a : start.y - a;
    }
}

CRect KeepInPage(const CRect& rect, const SIZE& page) {
    CRect r = rect;
    if (r.left < 0) {
        r.OffsetRect(-r.left, 0);
    }
    if (r.top < 0) {
        r.OffsetRect(0, -r.top);
    }
    if (r.right > page.cx) {
        r.OffsetRect(page.cx - r.right, 0);
    }
    if (r.bottom > page.cy) {
        r.OffsetRect(0, page.cy - r.bottom);
    }
    return r;
}

CRect ClampDrawnRect(const CRect& rect, const SIZE& page) {
    CRect r = rect;
    r.left = std::max<LONG>(r.left, 0);
    r.top = std::max<LONG>(r.top, 0);
    r.right = std::min<LONG>(r.right, page.cx);
    r.bottom = std::min<LONG>(r.bottom, page.cy);
    return r;
}

CPoint ClampDrawnPoint(const POINT& point, const SIZE& page) {
    return CPoint(std::clamp<LONG>(point.x, 0, page.cx), std::clamp<LONG>(point.y, 0, page.cy));
}

bool InTrackerReach(const CRect& tracker, const POINT& point) {
    CRect reach = tracker;
    reach.InflateRect(kTrackerReach, kTrackerReach);
    // PtInRect leaves out the right and bottom edges, so a tracker ending at x = 100 is reached up
    // to 104, not 105.
    return reach.PtInRect(point) != FALSE;
}

bool TouchesEdgeToward(const CRect& rect, int dx, int dy, const SIZE& page) {
    return (dx < 0 && rect.left <= 0) || (dy < 0 && rect.top <= 0) || (dx > 0 && rect.right >= page.cx) ||
           (dy > 0 && rect.bottom >= page.cy);
}

int ArrowStep(int repeatCount, bool shift) {
    if (shift) {
        return 5;
    }
    return std::max(repeatCount, 1);
}
} // namespace kv::editor
