/*
 * Checks which part of a line a point hits, 0 and 1 for its ends, 2 for the segment and -1 for a
 * miss, and how a point is brought back inside bounds. The ends must be tried before the segment,
 * since a point near an end is near the segment too.
 */
#include "dialogs/layout/LineGeometry.h"

#include <gtest/gtest.h>

using namespace kv::dialogs;

TEST(LineGeometry, HitTestFindsHandlesThenTheSegment) {
    const CPoint a(10, 10), b(110, 10);
    struct Case {
        CPoint p;
        int part;
    } cases[] = {
        {{10, 10}, 0},  {{13, 13}, 0}, {{7, 7}, 0},   {{14, 10}, 2},   {{110, 13}, 1},   {{60, 13}, 2},
        {{60, 14}, -1}, {{60, 7}, 2},  {{60, 6}, -1}, {{118, 10}, -1}, {{200, 200}, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HitTestLine(a, b, c.p), c.part) << c.p.x << "," << c.p.y;
    }
    // A zero-length line (both ends on one point) is measured to that point without dividing by 0.
    EXPECT_EQ(HitTestLine(CPoint(0, 0), CPoint(0, 0), CPoint(0, 5)), -1);
    // Both ends cover this point, and end 0 wins. In the next check (4, 4) is outside the 3 pixels
    // around (0, 0) but within those around (1, 1), so end 1 answers.
    EXPECT_EQ(HitTestLine(CPoint(0, 0), CPoint(0, 0), CPoint(3, 3)), 0);
    EXPECT_EQ(HitTestLine(CPoint(0, 0), CPoint(1, 1), CPoint(4, 4)), 1);
}

TEST(LineGeometry, EndsAreClampedEachOnItsOwn) {
    const CRect bounds(0, 0, 200, 100);
    struct Case {
        CPoint in, out;
    } cases[] = {
        {{-5, 50}, {0, 50}},  {{50, -9}, {50, 0}},      {{250, 120}, {200, 100}},
        {{20, 30}, {20, 30}}, {{200, 100}, {200, 100}},
    };
    for (const auto& c : cases) {
        CPoint p = ClampToBounds(c.in, bounds);
        EXPECT_EQ(p.x, c.out.x);
        EXPECT_EQ(p.y, c.out.y);
    }
}
