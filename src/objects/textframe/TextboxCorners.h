// The corners a text box's frame is drawn with and where its text goes inside the frame.
#pragma once

#include "objects/textframe/TextboxFormat.h"
#include "platform/base/core/Geometry.h"

namespace kv::textframe {
// The radii drawn and laid out in a box of w by h: with rounding on, a radius beyond half a side
// becomes the smaller half; without rounding all are 0.
TextCorners CornersForBox(const TextCorners& corners, int w, int h);

// The extra insets that rounded corners give the text: a third of the larger radius on each side.
struct SideInsets {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    bool operator==(const SideInsets&) const = default;
};
SideInsets CornerInsets(const TextCorners& drawn);

// The text's rectangle in a w by h window: borders, margins and corner insets taken off.
CRect TextAreaInWindow(const TextboxFrame& frame, const TextCorners& corners, int w, int h);
// The text's rectangle in a preview of the box at rect: margins and corner insets taken off, the
// borders not.
CRect TextAreaInPreview(const TextboxFrame& frame, const TextCorners& corners, const CRect& rect);
} // namespace kv::textframe
