/*
 * Checks the rectangles of a colour popup, the shift that keeps a popup on the screen, and the
 * rows of a line list. The colour layout is computed once from cell count, cell size, margin, text
 * size and the two box flags; cell rectangles and hit tests then read from that result, so drawing
 * and clicking can share the same numbers.
 */
#include "dialogs/layout/PopupLayout.h"
#include "dialogs/layout/ColourGrid.h"

#include <gtest/gtest.h>

using namespace kv::dialogs;

TEST(PopupLayout, ColourPopupBoxesAndCells) {
    ColourPopupLayout plain = LayoutColourPopup(40, 18, 2, CSize(0, 0), false, false);
    EXPECT_EQ(plain.window.cx, 8 * 18 + 4);
    EXPECT_EQ(plain.window.cy, 5 * 18 + 4);
    EXPECT_TRUE(plain.defaultBox.IsRectEmpty());
    // Cell 9 is row 1, column 1 of 8, and starts one cell of 18 past the margin of 2, at 20.
    EXPECT_EQ(plain.CellRect(9), CRect(20, 20, 38, 38));
    EXPECT_EQ(plain.HitTest(CPoint(21, 21)), 9);
    EXPECT_EQ(plain.HitTest(CPoint(1, 1)), -1);

    // Text 200 wide, 14 high: both boxes 5 x 2 + 14 + 2 = 26 high, the window widened to 204.
    ColourPopupLayout both = LayoutColourPopup(40, 18, 2, CSize(200, 14), true, true);
    EXPECT_EQ(both.defaultBox, CRect(2, 2, 202, 28));
    EXPECT_EQ(both.gridTop, 2 + 26 + 2);
    // The cells end at 30 + 5 * 18 = 120 and the custom box starts two margins lower, at 124. It
    // is 26 high and ends at 150, and two more margins give the window height of 154.
    EXPECT_EQ(both.customBox, CRect(2, 94 + 30, 202, 94 + 30 + 26));
    EXPECT_EQ(both.window, CSize(204, 94 + 30 + 30));
    EXPECT_EQ(both.HitTest(CPoint(100, 10)), kDefaultBox);
    EXPECT_EQ(both.HitTest(CPoint(100, 130)), kCustomBox);
    EXPECT_EQ(both.HitTest(CPoint(3, 31)), 0);
    EXPECT_EQ(both.HitTest(CPoint(180, 40)), -1); // right of the 8 columns
}

TEST(PopupLayout, KeptOnScreen) {
    const CSize screen(1000, 800);
    struct Case {
        CRect in;
        int parent;
        CRect out;
    } cases[] = {
        {{100, 100, 200, 200}, 30, {100, 100, 200, 200}},
        {{950, 100, 1050, 200}, 30, {900, 100, 1000, 200}},
        {{-20, 100, 80, 200}, 30, {0, 100, 100, 200}},
        {{100, 750, 200, 850}, 30, {100, 620, 200, 720}}, // above the button: own height + parent's
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeepPopupOnScreen(c.in, screen, c.parent), c.out);
    }
}

// Rows are 21 high and repeat every 22, so row 9 starts at 3 + 9 * 22 = 201. The hit test counts
// the bottom edge as part of the row: y 24 is still row 0, and y 223 is past the last of the ten
// rows.
TEST(PopupLayout, LineRows) {
    EXPECT_EQ(LineRowRect(0, 100), CRect(3, 3, 97, 24));
    EXPECT_EQ(LineRowRect(9, 100), CRect(3, 201, 97, 222));
    struct Case {
        int y, row;
    } cases[] = {{2, -1}, {3, 0}, {24, 0}, {25, 1}, {222, 9}, {223, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(LineRowAt(c.y), c.row) << c.y;
    }
    EXPECT_EQ(ColourCellSize(18, 2), 18);
    EXPECT_EQ(ColourCellSize(10, 3), 13);
}
