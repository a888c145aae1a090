// The speech-bubble shape picker's drawing: the eight small bubbles around the face, each with
// its rectangle (bounds included) in the picker's client area and its highlighted drawing.
#pragma once

#include "platform/base/core/Geometry.h"

namespace kv {
constexpr int kBubbleShapeNone = 8;
constexpr UINT IDB_BUBBLE_PICKER_PLAIN = 561;

// The first shape, in code order, whose rectangle holds the point; -1 outside every one.
int BubbleShapeAt(CPoint point);
// The rectangle of shape 0 to 7 (inclusive right and bottom), empty for any other code.
CRect BubbleShapeRect(int shape);
// The drawing with the shape highlighted; "none" (8) and unknown codes show shape 0's.
UINT BubbleShapeHighlight(int shape);
} // namespace kv
