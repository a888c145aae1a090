// Geometry of a line object's tracker: the parts under a point and ends kept inside bounds.
#pragma once

#include "platform/base/core/Geometry.h"

namespace kv::dialogs {
constexpr int kLineHandleHalf = 3;

// 0 on the first end's handle, 1 on the second's, 2 within 4 pixels of the segment, else -1.
// A segment of squared length 2 or less is measured as its first end.
int HitTestLine(CPoint a, CPoint b, CPoint p);

// The point moved into the bounds (each coordinate on its own).
CPoint ClampToBounds(CPoint p, const CRect& bounds);
} // namespace kv::dialogs
