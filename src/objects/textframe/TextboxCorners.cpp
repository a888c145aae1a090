/*
 * Fits corner radii to a box and derives the text's area from them. CornersForBox limits the
 * radii, CornerInsets turns the limited radii into room on each side, and both text area functions
 * chain the two before taking off the margins. Radii must be limited first, or a small box would
 * lose too much room.
 */
#include "objects/textframe/TextboxCorners.h"

#include <algorithm>

namespace kv::textframe {
TextCorners CornersForBox(const TextCorners& corners, int w, int h) {
    TextCorners drawn = corners;
    if (!corners.rounded) {
        for (int& r : drawn.radii) {
            r = 0;
        }
        return drawn;
    }
    const int halfW = w / 2;
    const int halfH = h / 2;
    for (int& r : drawn.radii) {
        // Half the shorter side is the limit: in a box of 100 by 40 a radius of 30 becomes 20.
        if (r > halfW || r > halfH) {
            r = std::min(halfW, halfH);
        }
    }
    return drawn;
}

SideInsets CornerInsets(const TextCorners& drawn) {
    if (!drawn.rounded) {
        return {};
    }
    const int tl = drawn.radii[1] / 3;
    const int tr = drawn.radii[2] / 3;
    const int bl = drawn.radii[3] / 3;
    const int br = drawn.radii[4] / 3;
    // Each side gives way to the larger of its two corners: radii 30 and 12 on the left give 10.
    return {std::max(tl, bl), std::max(tr, br), std::max(tl, tr), std::max(bl, br)};
}

CRect TextAreaInWindow(const TextboxFrame& frame, const TextCorners& corners, int w, int h) {
    const SideInsets extra = CornerInsets(CornersForBox(corners, w, h));
    const int left = frame.border[0] + frame.margin[0] + extra.left;
    const int right = frame.border[1] + frame.margin[1] + extra.right;
    const int top = frame.border[2] + frame.margin[2] + extra.top;
    const int bottom = frame.border[3] + frame.margin[3] + extra.bottom;
    return CRect(left, top, left + (w - left - right), top + (h - top - bottom));
}

CRect TextAreaInPreview(const TextboxFrame& frame, const TextCorners& corners, const CRect& rect) {
    const SideInsets extra = CornerInsets(CornersForBox(corners, rect.Width(), rect.Height()));
    // Unlike the window's area, this one starts at rect and leaves the border widths out.
    return CRect(rect.left + frame.margin[0] + extra.left, rect.top + frame.margin[2] + extra.top,
                 rect.right - frame.margin[1] - extra.right, rect.bottom - frame.margin[3] - extra.bottom);
}
} // namespace kv::textframe
