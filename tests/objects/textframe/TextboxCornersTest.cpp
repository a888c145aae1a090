/*
 * Checks the steps that turn a text box's corner radii into the area left for its text.
 * CornersForBox cuts the radii to the box, CornerInsets derives the room each side loses to them,
 * and the two text area functions take that room and the margins off. The window version also
 * takes the borders off. Sides run left, right, top, bottom throughout, and radii 1 to 4 run top
 * left, top right, bottom left, bottom right.
 */
#include "objects/textframe/TextboxCorners.h"

#include <gtest/gtest.h>

namespace {
using kv::textframe::CornerInsets;
using kv::textframe::CornersForBox;
using kv::textframe::SideInsets;
using kv::textframe::TextAreaInPreview;
using kv::textframe::TextAreaInWindow;

kv::TextCorners Rounded(int tl, int tr, int bl, int br) {
    kv::TextCorners c;
    c.rounded = TRUE;
    c.radii[1] = tl;
    c.radii[2] = tr;
    c.radii[3] = bl;
    c.radii[4] = br;
    return c;
}

TEST(TextboxCorners, RadiiBeyondHalfASideShrinkToTheSmallerHalfOnlyWhenRounded) {
    const kv::TextCorners drawn = CornersForBox(Rounded(30, 5, 0, 60), 40, 100);
    EXPECT_EQ(drawn.radii[1], 20); // 30 on a box 40 wide: 20
    EXPECT_EQ(drawn.radii[2], 5);
    EXPECT_EQ(drawn.radii[4], 20);
    kv::TextCorners off = Rounded(30, 5, 0, 60);
    off.rounded = FALSE;
    // With rounding off the radii come back as zeros, so later steps can use them without looking
    // at the flag.
    for (int r : CornersForBox(off, 40, 100).radii) {
        EXPECT_EQ(r, 0);
    }
}

TEST(TextboxCorners, CornerInsetsAreAThirdOfTheLargerRadiusOfEachSide) {
    struct Case {
        kv::TextCorners corners;
        SideInsets insets;
    };
    // In the first row the left side takes the larger of 9 and 3, giving 3, and the bottom the
    // larger of 3 and 0, giving 1. Division drops fractions, so radii of 2 cost no room.
    const Case cases[] = {
        {Rounded(9, 0, 3, 0), {3, 0, 3, 1}},
        {Rounded(0, 12, 0, 7), {0, 4, 4, 2}},
        {Rounded(2, 2, 2, 2), {0, 0, 0, 0}},
        {kv::TextCorners{}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CornerInsets(c.corners), c.insets);
    }
}

TEST(TextboxCorners, TheTextAreaTakesBordersMarginsAndCornersOff) {
    kv::TextboxFrame frame;
    frame.border[0] = 2; // left, right, top, bottom
    frame.border[1] = 1;
    frame.border[2] = 3;
    frame.border[3] = 4;
    frame.margin[0] = 5;
    frame.margin[1] = 6;
    frame.margin[2] = 7;
    frame.margin[3] = 8;
    // Left is 2 + 5 = 7, top 3 + 7 = 10, right 200 - 1 - 6 = 193 and bottom 100 - 4 - 8 = 88.
    EXPECT_EQ(TextAreaInWindow(frame, kv::TextCorners{}, 200, 100), CRect(7, 10, 193, 88));
    // Radii 9 (top-left) and 3 (bottom-left) start the text 3 pixels further right.
    EXPECT_EQ(TextAreaInWindow(frame, Rounded(9, 0, 3, 0), 200, 100), CRect(10, 13, 193, 87));
    // A preview leaves the borders in.
    EXPECT_EQ(TextAreaInPreview(frame, kv::TextCorners{}, CRect(100, 50, 300, 150)),
              CRect(105, 57, 294, 142));
    EXPECT_EQ(TextAreaInPreview(frame, Rounded(9, 0, 3, 0), CRect(100, 50, 300, 150)),
              CRect(108, 60, 294, 141));
}
} // namespace
