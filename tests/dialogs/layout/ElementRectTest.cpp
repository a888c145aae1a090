/*
 * Checks how typed element numbers are forced into a page: top and left are brought onto the page
 * first, then width and height are cut to the room that remains beside them, with 1 as the least
 * size.
 */
#include "dialogs/layout/ElementRect.h"

#include <gtest/gtest.h>

namespace {
using kv::ElementRect;

TEST(ElementRect, NumbersAreKeptInsideThePage) {
    struct Case {
        ElementRect typed;
        ElementRect kept;
    };
    const Case cases[] = {
        {{10, 20, 300, 200}, {10, 20, 300, 200}},     // inside: unchanged
        {{100, 2000, 300, 200}, {100, 1007, 1, 200}}, // left 2000 on 1008: 1007, width then 1
        {{-5, 10, 50, 50}, {0, 10, 50, 50}},          // top -5 gives 0
        {{10, -3, 50, 50}, {10, 0, 50, 50}},
        {{10, 10, 0, -4}, {10, 10, 1, 1}},        // width 0 and a negative height give 1
        {{100, 10, 50, 700}, {100, 10, 50, 580}}, // height 700: 680, then 680 - top
        {{0, 0, 5000, 5000}, {0, 0, 1008, 680}},
        {{679, 1007, 10, 10}, {679, 1007, 1, 1}}, // last pixel
        {{900, 10, 10, 10}, {679, 10, 10, 1}},
        {{0, 0, 1, 1}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kv::KeepElementInPage(c.typed, SIZE{1008, 680}), c.kept)
            << c.typed.top << "," << c.typed.left << "," << c.typed.width << "," << c.typed.height;
    }
}

// Top 500 on a page 300 high becomes 299, which leaves a height of 1; left 400 stays, and the
// width is cut to 480 - 400 = 80.
TEST(ElementRect, AnotherCourseSizeBoundsByItsOwnSides) {
    EXPECT_EQ(kv::KeepElementInPage({500, 400, 400, 400}, SIZE{480, 300}), (ElementRect{299, 400, 80, 1}));
}
} // namespace
