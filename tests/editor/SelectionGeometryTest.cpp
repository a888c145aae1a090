/*
 * Checks the geometry behind drawing, dragging and nudging objects on a 1008 x 680 page. The line
 * and square helpers change the end point in place, relative to the start point. The page helpers
 * return a new rectangle or point: one shifts and keeps the size, the others cut off what lies
 * outside. The last two tests cover how near a press must be to a tracker and when an arrow key
 * may still move something.
 */
#include "editor/SelectionGeometry.h"

#include <gtest/gtest.h>

namespace {
using kv::editor::ClampDrawnPoint;
using kv::editor::ClampDrawnRect;
using kv::editor::KeepInPage;
using kv::editor::SnapLineEnd;
using kv::editor::SquareEnd;

constexpr SIZE kPage{1008, 680};

// Shared by the snap and the square tests: the fixed start, the end as dragged, and the end after
// the helper has changed it.
struct EndCase {
    POINT start;
    POINT end;
    POINT expected;
};

// The shorter side divided by the longer decides. For (100, 49) it is 0.49, so the end goes
// straight to (100, 0); for (100, 50) it is exactly one half and the end goes to (100, 100). The
// diagonal takes the longer side's length and each side keeps its own sign.
TEST(SelectionGeometry, SnapLineEndGoesStraightBelowHalfAndDiagonalFromHalf) {
    const EndCase cases[] = {
        {{0, 0}, {100, -36}, {100, 0}},  // 20 degrees up: horizontal
        {{0, 0}, {100, 36}, {100, 0}},   // 20 degrees down
        {{0, 0}, {100, 58}, {100, 100}}, // 30 degrees: 45
        {{0, 0}, {100, -58}, {100, -100}},
        {{0, 0}, {-100, 58}, {-100, 100}},
        {{0, 0}, {100, 49}, {100, 0}},   // just below one half
        {{0, 0}, {100, 50}, {100, 100}}, // exactly one half
        {{0, 0}, {36, 100}, {0, 100}},   // steep: vertical
        {{0, 0}, {58, 100}, {100, 100}},
        {{0, 0}, {-58, -100}, {-100, -100}},
        {{50, 50}, {150, 85}, {150, 50}}, // start away from the origin
        {{50, 50}, {-50, 110}, {-50, 150}},
        {{0, 0}, {100, 0}, {100, 0}}, // already straight or diagonal: unchanged
        {{0, 0}, {0, -100}, {0, -100}},
        {{0, 0}, {70, 70}, {70, 70}},
        {{0, 0}, {-70, 70}, {-70, 70}},
    };
    for (const EndCase& c : cases) {
        POINT end = c.end;
        SnapLineEnd(c.start, end);
        EXPECT_EQ(end.x, c.expected.x) << "end " << c.end.x << "," << c.end.y;
        EXPECT_EQ(end.y, c.expected.y) << "end " << c.end.x << "," << c.end.y;
    }
}

// The row from (10, 20) to (50, 20) has no height and so no direction to follow. It grows
// downwards by the width of 40, to y = 60.
TEST(SelectionGeometry, SquareEndGrowsTheShorterSideInTheDragDirection) {
    const EndCase cases[] = {
        {{0, 0}, {100, 40}, {100, 100}},     {{0, 0}, {100, -40}, {100, -100}},
        {{0, 0}, {-100, -40}, {-100, -100}}, {{0, 0}, {40, 100}, {100, 100}},
        {{0, 0}, {-40, 100}, {-100, 100}},   {{10, 20}, {50, 20}, {50, 60}},
        {{0, 0}, {30, 30}, {30, 30}},        {{0, 0}, {-30, -30}, {-30, -30}},
    };
    for (const EndCase& c : cases) {
        POINT end = c.end;
        SquareEnd(c.start, end);
        EXPECT_EQ(end.x, c.expected.x) << "end " << c.end.x << "," << c.end.y;
        EXPECT_EQ(end.y, c.expected.y) << "end " << c.end.x << "," << c.end.y;
    }
}

// In the first row the right edge is 92 past 1008, so both sides move left by 92 and the width
// stays 200. For a rectangle wider than the page the right edge wins: 1100 comes back to 1008 and
// the left side ends at -50 - 92 = -142.
TEST(SelectionGeometry, KeepInPageShiftsBackKeepingTheSize) {
    struct Case {
        CRect moved;
        CRect expected;
    };
    const Case cases[] = {
        {CRect(900, 100, 1100, 200), CRect(808, 100, 1008, 200)}, // past the right edge
        {CRect(-20, 50, 80, 150), CRect(0, 50, 100, 150)},
        {CRect(10, -5, 110, 95), CRect(10, 0, 110, 100)},
        {CRect(10, 600, 110, 700), CRect(10, 580, 110, 680)},
        {CRect(1000, 650, 1100, 750), CRect(908, 580, 1008, 680)},
        {CRect(-50, 10, 1100, 100), CRect(-142, 10, 1008, 100)}, // wider than the page
        {CRect(20, 30, 220, 130), CRect(20, 30, 220, 130)},
        {CRect(0, 0, 1008, 680), CRect(0, 0, 1008, 680)},
    };
    for (const Case& c : cases) {
        const CRect r = KeepInPage(c.moved, kPage);
        EXPECT_EQ(r, c.expected) << c.moved.left << "," << c.moved.top;
        EXPECT_EQ(r.Width(), c.moved.Width());
        EXPECT_EQ(r.Height(), c.moved.Height());
    }
}

// Unlike a moved object, a shape being drawn loses the part outside the page, so 200 x 100 at
// (900, 600) ends as 108 x 80. Points may lie on the far edge itself, at 1008 or 680.
TEST(SelectionGeometry, DrawnShapesAndLinesAreClampedIntoThePage) {
    EXPECT_EQ(ClampDrawnRect(CRect(900, 600, 1100, 700), kPage), CRect(900, 600, 1008, 680));
    EXPECT_EQ(ClampDrawnRect(CRect(-10, -20, 50, 60), kPage), CRect(0, 0, 50, 60));
    EXPECT_EQ(ClampDrawnRect(CRect(10, 20, 50, 60), kPage), CRect(10, 20, 50, 60));
    EXPECT_EQ(ClampDrawnPoint(CPoint(1100, -5), kPage), CPoint(1008, 0));
    EXPECT_EQ(ClampDrawnPoint(CPoint(-3, 700), kPage), CPoint(0, 680));
    EXPECT_EQ(ClampDrawnPoint(CPoint(500, 300), kPage), CPoint(500, 300));
}

TEST(SelectionGeometry, TrackerReachIsFivePixelsAround) {
    const CRect tracker(100, 100, 200, 200);
    struct Case {
        POINT p;
        bool inside;
    };
    // The reach is the rectangle widened by 5 on each side, with the left and top edges inside and
    // the right and bottom edges outside. So 95 counts and 205 does not.
    const Case cases[] = {{{150, 150}, true},  {{95, 100}, true}, {{94, 100}, false}, {{204, 204}, true},
                          {{205, 150}, false}, {{150, 95}, true}, {{150, 94}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(kv::editor::InTrackerReach(tracker, c.p), c.inside) << c.p.x << "," << c.p.y;
    }
}

TEST(SelectionGeometry, ArrowMovesStopAtTheEdgeTheyMoveTowards) {
    struct Case {
        CRect r;
        int dx, dy;
        bool blocked;
    };
    // Only the edge in the direction of the move counts: at x = 0 a step left is blocked and a
    // step right is free. An object one pixel short of the edge, as with the bottom at 679, may
    // still take its step.
    const Case cases[] = {
        {CRect(0, 10, 50, 60), -1, 0, true}, // a group at x = 0 does not move left
        {CRect(0, 10, 50, 60), 1, 0, false},   {CRect(10, 0, 50, 60), 0, -5, true},
        {CRect(10, 10, 1008, 60), 1, 0, true}, {CRect(10, 10, 50, 680), 0, 1, true},
        {CRect(10, 10, 50, 679), 0, 1, false}, {CRect(1, 1, 50, 60), -1, -1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kv::editor::TouchesEdgeToward(c.r, c.dx, c.dy, kPage), c.blocked)
            << c.r.left << "," << c.r.top << " by " << c.dx << "," << c.dy;
    }
    EXPECT_EQ(kv::editor::ArrowStep(1, false), 1);
    EXPECT_EQ(kv::editor::ArrowStep(4, false), 4);
    // A step setting of 0 still moves by one pixel, otherwise the arrow keys would do nothing.
    EXPECT_EQ(kv::editor::ArrowStep(0, false), 1);
    EXPECT_EQ(kv::editor::ArrowStep(4, true), 5);
}
} // namespace
