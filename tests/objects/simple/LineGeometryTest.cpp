// The line's bounding box, hit test and moves.
#include "document/Fakes.h"
#include "objects/simple/ComponentLine.h"
#include "shell/CoursePage.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
struct BoxCase {
    CPoint start, end;
    int width;
    CRect box;
};

TEST(LineGeometry, BoundingBoxes) {
    kv::SetCoursePageSize(1008, 680);
    const BoxCase cases[] = {
        {{100, 50}, {100, 200}, 1, {97, 50, 103, 200}},    // vertical: padded sideways
        {{100, 200}, {100, 50}, 1, {97, 50, 103, 200}},    // either direction
        {{0, 0}, {300, 0}, 1, {0, 0, 300, 3}},             // the top stays at 0, less than the pad
        {{2, 10}, {2, 20}, 1, {2, 10, 5, 20}},             // the left likewise
        {{1006, 10}, {1006, 20}, 1, {1003, 10, 1006, 20}}, // the right would pass the page's width
        {{10, 678}, {20, 678}, 1, {10, 675, 20, 681}},     // the bottom test leaves out the pad
        {{10, 679}, {20, 679}, 2, {10, 675, 20, 683}},
        {{10, 681}, {20, 681}, 1, {10, 678, 20, 681}}, // below the page's height: not padded
        {{50, 50}, {50, 50}, 4, {44, 44, 56, 56}},     // one point: both paddings
        {{10, 20}, {110, 70}, 9, {10, 20, 110, 70}},   // sloped: the ends' box alone
    };
    for (const BoxCase& c : cases) {
        EXPECT_EQ(CComponentLine::BoundingBox(c.start, c.end, c.width), c.box)
            << c.start.x << "," << c.start.y << " " << c.end.x << "," << c.end.y << " w" << c.width;
    }
}

struct HitCase {
    CPoint start, end, probe;
    bool hit;
};

TEST(LineGeometry, HitTests) {
    const HitCase cases[] = {
        {{0, 0}, {100, 100}, {50, 54}, true},
        {{0, 0}, {100, 100}, {50, 45}, true},
        {{0, 0}, {100, 100}, {50, 55}, false}, // the bottom edge is left out
        {{0, 0}, {100, 100}, {50, 44}, false},
        {{0, 0}, {100, 100}, {101, 101}, false},
        {{0, 0}, {100, 100}, {0, 0}, true},
        {{0, 0}, {100, 100}, {100, 100}, true},
        {{100, 100}, {0, 0}, {50, 54}, true}, // the ends are ordered by x first
        {{10, 0}, {10, 100}, {10, 50}, true},
        {{10, 0}, {10, 100}, {11, 50}, false}, // no sideways tolerance on a vertical line
        {{10, 100}, {10, 0}, {10, 50}, true},
        {{10, 100}, {10, 0}, {10, 0}, true},
        {{10, 100}, {10, 0}, {10, 101}, false},
        {{0, 0}, {3, 10}, {1, 3}, true},  // the line's y at x=1 is 3.33, truncated to 3
        {{0, 0}, {3, 10}, {1, 8}, false}, // 3 + 5 excluded
        {{0, 10}, {4, 0}, {1, 2}, true},  // 7.5 truncates toward zero to 7; 2 = 7 - 5
        {{0, 10}, {4, 0}, {1, 1}, false},
    };
    for (const HitCase& c : cases) {
        CComponentLine line;
        line.SetPoints(c.start, c.end, TRUE);
        EXPECT_EQ(line.HitTest(c.probe) != FALSE, c.hit)
            << c.start.x << "," << c.start.y << " " << c.end.x << "," << c.end.y << " at " << c.probe.x << ","
            << c.probe.y;
    }
}

TEST(LineGeometry, MovingTheRectangleMovesBothPointsAndCopiesLieOnTheLine) {
    CComponentLine line;
    line.SetLineWidth(2);
    line.SetPoints(CPoint(10, 20), CPoint(110, 70), TRUE);
    const CRect moved(30, 25, 200, 90); // 20 right, 5 down; the size is the caller's
    line.SetPosition(moved, FALSE);
    POINT a;
    POINT b;
    line.GetPoints(a, b);
    EXPECT_EQ(CPoint(a), CPoint(30, 25));
    EXPECT_EQ(CPoint(b), CPoint(130, 75));
    EXPECT_EQ(line.GetRect(), moved);

    line.Show();
    for (BOOL samePosition : {TRUE, FALSE}) {
        std::unique_ptr<CComponentBase> copy(line.Clone(samePosition));
        auto* copied = dynamic_cast<CComponentLine*>(copy.get());
        ASSERT_NE(copied, nullptr);
        POINT ca;
        POINT cb;
        copied->GetPoints(ca, cb);
        EXPECT_EQ(CPoint(ca), CPoint(a));
        EXPECT_EQ(CPoint(cb), CPoint(b));
        EXPECT_EQ(copied->GetRect(), moved);
        EXPECT_EQ(copied->GetLineWidth(), 2);
        EXPECT_TRUE(copied->IsShown());
    }
}
// Changes to a shown line repaint the canvas, which draws the shown lines among the objects.
TEST(LineGeometry, AShownLineOnTheCanvasRepaintsWhenItChanges) {
    kvtest::FakeEditor editor;
    static int canvas;
    CComponentLine line(reinterpret_cast<CScrollViewEx*>(&canvas));
    line.SetPoints(CPoint(0, 0), CPoint(10, 10), TRUE);
    line.SetLineColour(RGB(1, 2, 3));
    EXPECT_EQ(editor.invalidations, 0); // hidden
    line.Show();
    line.SetLineWidth(3);
    line.SetPosition(CRect(5, 5, 20, 20), TRUE);
    EXPECT_EQ(editor.invalidations, 3);
    line.Hide();
    line.SetLineWidth(4);
    EXPECT_EQ(editor.invalidations, 3);
}
} // namespace
