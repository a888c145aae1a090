// Where a text box's text goes inside its frame, and the two texts its window shows besides the
// text itself: the effects tooltip and the thumbnail's sketch of the text.
#pragma once

#include "objects/text/TextboxFormat.h"
#include "platform/base/CString.h"
#include "platform/base/Geometry.h"

namespace kv::richtext {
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

// The rich edit's rectangle in a w by h window: borders, margins and corner insets taken off.
CRect TextAreaInWindow(const TextboxFrame& frame, const TextCorners& corners, int w, int h);
// The text's rectangle in a preview of the box at rect: margins and corner insets taken off, the
// borders not.
CRect TextAreaInPreview(const TextboxFrame& frame, const TextCorners& corners, const CRect& rect);

// "Fade in" for each effect code 6, "Fade out" for each 7, joined by "/"; empty without either.
CString FadeTooltipText(const TextEffects& effects);

// The thumbnail's sketch: every character at an odd position becomes a blank.
CString SketchOfText(const CString& text);
} // namespace kv::richtext
