// The speech-bubble picker's rectangles and highlighted drawings.
#include "dialogs/layout/BubbleShapePicker.h"

#include <gtest/gtest.h>

// CRect::PtInRect leaves out the right and bottom edges, so a plain call to it would fail here:
// (150, 30) belongs to shape 0 while (151, 30) belongs to none. On the left, x 118 is in and 117
// is out.
TEST(BubbleShapePicker, APointPicksTheFirstBubbleHoldingItBoundsIncluded) {
    struct Case {
        CPoint point;
        int shape;
    } const cases[] = {
        {{150, 30}, 0}, {{151, 30}, -1}, {{118, 8}, 0},  {{117, 8}, -1},  {{58, 8}, 1},   {{14, 102}, 2},
        {{46, 78}, 3},  {{197, 124}, 4}, {{165, 56}, 5}, {{150, 166}, 6}, {{58, 144}, 7}, {{100, 90}, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kv::BubbleShapeAt(c.point), c.shape) << c.point.x << "," << c.point.y;
    }
}

TEST(BubbleShapePicker, EachShapeHasItsHighlightAndNoneShowsTheFirst) {
    const UINT expected[] = {563, 562, 567, 566, 565, 564, 568, 570};
    for (int shape = 0; shape < 8; ++shape) {
        EXPECT_EQ(kv::BubbleShapeHighlight(shape), expected[shape]);
    }
    // With no shape chosen the drawing of shape 0 is used, 563, while index 8, one past the last
    // shape, gives an empty rectangle.
    EXPECT_EQ(kv::BubbleShapeHighlight(kv::kBubbleShapeNone), 563u);
    EXPECT_EQ(kv::BubbleShapeRect(3), CRect(14, 56, 46, 78));
    EXPECT_TRUE(kv::BubbleShapeRect(8).IsRectEmpty());
}
