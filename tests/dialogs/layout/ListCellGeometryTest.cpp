#include "dialogs/layout/ListCellGeometry.h"

#include <gtest/gtest.h>

using namespace kv::dialogs;

TEST(ListCellGeometry, ColumnHitTakesBothEdgesAndMissesOutside) {
    const std::vector<int> widths{50, 100, 30};
    struct Case {
        int left, x, column;
    } cases[] = {
        {0, -1, -1}, {0, 0, 0},    {0, 50, 0},  {0, 51, 1},   {0, 150, 1}, {0, 151, 2},
        {0, 180, 2}, {0, 181, -1}, {-40, 5, 0}, {-40, 11, 1}, // scrolled: the row's bounds start left of the
                                                              // client area
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HitTestColumn(widths, c.left, c.x), c.column) << "left " << c.left << " x " << c.x;
    }
    EXPECT_EQ(HitTestColumn({}, 0, 0), -1);
}

TEST(ListCellGeometry, ScrollBringsTheColumnIntoTheClientArea) {
    struct Case {
        int x, width, scroll;
    } cases[] = {
        {10, 50, 0},    // fully inside
        {250, 100, 50}, // its end passes the right edge at 300
        {320, 40, 320}, // starts past the right edge
        {-30, 40, -30}, // starts left of the client area
        {300, 10, 10},  // starts on the right edge
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScrollToShowColumn(c.x, c.width, 0, 300), c.scroll) << "x " << c.x;
    }
    EXPECT_EQ(ColumnOffset({50, 100, 30}, 2), 150);
    EXPECT_EQ(ColumnOffset({50, 100, 30}, 0), 0);
}
