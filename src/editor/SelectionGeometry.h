// Pure geometry of the editing canvas: snapping and squaring a drag's end point, keeping moved
// objects inside the course page, and clamping what the drawing tools add. Points and rectangles
// are in whatever coordinates the caller uses for both arguments.
#pragma once

#include "platform/base/core/Geometry.h"

namespace kv::editor {
// With Shift on the line tool: the end moves so the line runs horizontal, vertical or at 45 degrees,
// whichever is nearest (a ratio of the short to the long side from one half on gives 45 degrees).
// Nothing changes when the line is already horizontal, vertical or diagonal.
void SnapLineEnd(const POINT& start, POINT& end);

// With Shift on the rectangle and ellipse tools: the shorter side grows to the longer one, keeping
// the direction of the drag.
void SquareEnd(const POINT& start, POINT& end);

// The rectangle shifted back into the page (0, 0, page) without changing its size: by -left when
// left < 0, by -top when top < 0, by page.cx - right when right > page.cx, by page.cy - bottom when
// bottom > page.cy, in that order (a wider object ends on the right edge with a negative left).
CRect KeepInPage(const CRect& rect, const SIZE& page);

// What the rectangle and ellipse tools add: each edge clamped into the page (left and top not
// below 0, right and bottom not beyond the page).
CRect ClampDrawnRect(const CRect& rect, const SIZE& page);
// What the line tool adds: each coordinate clamped into 0..page.
CPoint ClampDrawnPoint(const POINT& point, const SIZE& page);

// A press within this many pixels around the single tracker still moves or resizes its object.
constexpr int kTrackerReach = 5;
bool InTrackerReach(const CRect& tracker, const POINT& point);

// Arrow-key moves of a group: true when the rectangle already touches the page edge that the step
// (dx, dy) moves towards, so the whole group stays where it is.
bool TouchesEdgeToward(const CRect& rect, int dx, int dy, const SIZE& page);

// The step of an arrow key: the repeat count (at least 1), or 5 with Shift.
int ArrowStep(int repeatCount, bool shift);
} // namespace kv::editor
