/*
 * Hit testing and clamping for a line given by its two end points. The handles are tried before
 * the segment, because they cover its ends and would otherwise be reported as the line body.
 */
#include "dialogs/layout/LineGeometry.h"

#include <algorithm>
#include <cmath>

namespace kv::dialogs {
namespace {
bool InHandle(CPoint end, CPoint p) {
    return p.x >= end.x - kLineHandleHalf && p.x <= end.x + kLineHandleHalf &&
           p.y >= end.y - kLineHandleHalf && p.y <= end.y + kLineHandleHalf;
}

double DistanceToSegment(CPoint a, CPoint b, CPoint p) {
    double dx = b.x - a.x;
    double dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    double px = p.x - a.x;
    double py = p.y - a.y;
    // Treating a tiny segment as a point also avoids dividing by zero when both ends coincide.
    if (len2 <= 2.0) {
        return std::sqrt(px * px + py * py);
    }
    // Clamping stops the line at its ends: for (0, 0) to (10, 0), the point (14, 0) is 4 away, not
    // 0.
    double t = std::clamp((px * dx + py * dy) / len2, 0.0, 1.0);
    double ex = px - t * dx;
    double ey = py - t * dy;
    return std::sqrt(ex * ex + ey * ey);
}
} // namespace

int HitTestLine(CPoint a, CPoint b, CPoint p) {
    if (InHandle(a, p)) {
        return 0;
    }
    if (InHandle(b, p)) {
        return 1;
    }
    return DistanceToSegment(a, b, p) < 4.0 ? 2 : -1;
}

CPoint ClampToBounds(CPoint p, const CRect& bounds) {
    int left = bounds.left, top = bounds.top;
    // std::clamp needs low <= high, so inverted bounds collapse to their left or top edge.
    int right = std::max(left, static_cast<int>(bounds.right));
    int bottom = std::max(top, static_cast<int>(bounds.bottom));
    return CPoint(std::clamp(static_cast<int>(p.x), left, right),
                  std::clamp(static_cast<int>(p.y), top, bottom));
}
} // namespace kv::dialogs
