#include "platform/ui/tracker/RectTracker.h"

#include "platform/gfx/GfxTestSupport.h"
#include "platform/ui/tracker/ScriptedTrackSession.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT kEscape = 0x1B;
// The canvas's tracker of a resizable object: handles outside, hatched border, dotted line.
constexpr UINT kCanvasStyle =
    CRectTracker::resizeOutside | CRectTracker::hatchedBorder | CRectTracker::dottedLine;

template <class T = CRectTracker> T Make(CRect r, UINT style) {
    return T(&r, style);
}
CRectTracker CanvasTracker() {
    return Make(CRect(100, 100, 200, 150), kCanvasStyle);
}

TEST(RectTrackerGeometry, DefaultsAndTrueRect) {
    CRectTracker t;
    EXPECT_EQ(t.m_nHandleSize, 4);
    EXPECT_EQ(t.m_sizeMin, CSize(8, 8));
    EXPECT_EQ(t.m_nStyle, 0u);

    CRect r;
    CanvasTracker().GetTrueRect(&r);
    EXPECT_EQ(r, CRect(96, 96, 204, 154)); // handle size - 1 for the handles, one for the line
    CRectTracker plain = Make(CRect(200, 150, 100, 100), CRectTracker::solidLine);
    plain.GetTrueRect(&r);
    EXPECT_EQ(r, CRect(99, 99, 201, 151)); // normalised first
}

TEST(RectTrackerGeometry, HandleMaskGrowsWithTheRectangle) {
    struct Case {
        CRect rect;
        UINT mask;
    } cases[] = {
        {CRect(0, 0, 16, 16), 0x0F},                                // 16 - 12 = 4: no side handles
        {CRect(0, 0, 17, 16), 0x5F},                                // top and bottom
        {CRect(0, 0, 16, 17), 0xAF},                                // left and right
        {CRect(0, 0, 100, 60), 0xFF}, {CRect(100, 60, 0, 0), 0xFF}, // inverted rectangles count by their size
    };
    for (const Case& c : cases) {
        CRectTracker t(&c.rect, kCanvasStyle);
        EXPECT_EQ(t.GetHandleMask(), c.mask) << c.rect.Width() << "x" << c.rect.Height();
    }
}

TEST(RectTrackerGeometry, HitTestFindsHandlesBorderAndMiddle) {
    const CRectTracker t = CanvasTracker();
    struct Case {
        CPoint p;
        int hit;
    } cases[] = {
        {{97, 97}, CRectTracker::hitTopLeft},
        {{202, 97}, CRectTracker::hitTopRight},
        {{202, 152}, CRectTracker::hitBottomRight},
        {{97, 152}, CRectTracker::hitBottomLeft},
        {{150, 97}, CRectTracker::hitTop},
        {{202, 125}, CRectTracker::hitRight},
        {{150, 152}, CRectTracker::hitBottom},
        {{97, 125}, CRectTracker::hitLeft},
        {{150, 125}, CRectTracker::hitMiddle},
        {{120, 97}, CRectTracker::hitMiddle}, // on the hatched border between handles: a move
        {{95, 95}, CRectTracker::hitNothing},
        {{204, 154}, CRectTracker::hitNothing},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(t.HitTest(c.p), c.hit) << c.p.x << "," << c.p.y;
    }

    // Without resize styles the whole true rectangle moves.
    CRectTracker moveOnly =
        Make(CRect(100, 100, 200, 150), CRectTracker::hatchedBorder | CRectTracker::dottedLine);
    EXPECT_EQ(moveOnly.HitTest(CPoint(97, 97)), CRectTracker::hitMiddle);
    // Outside handles without a hatched border: the gap between handles is not part of it.
    CRectTracker outside = Make(CRect(100, 100, 200, 150), CRectTracker::resizeOutside);
    EXPECT_EQ(outside.HitTest(CPoint(120, 98)), CRectTracker::hitNothing);
    EXPECT_EQ(outside.HitTest(CPoint(98, 98)), CRectTracker::hitTopLeft);
}

TEST(RectTrackerGeometry, InsideHandlesShrinkOnSmallRectangles) {
    CRectTracker t = Make(CRect(0, 0, 6, 40), CRectTracker::resizeInside);
    // Handles of 3 pixels (half the width), inside the rectangle.
    EXPECT_EQ(t.HitTest(CPoint(2, 2)), CRectTracker::hitTopLeft);
    EXPECT_EQ(t.HitTest(CPoint(3, 2)), CRectTracker::hitTopRight);
    EXPECT_EQ(t.HitTest(CPoint(1, 20)), CRectTracker::hitLeft);
}

TEST(RectTrackerGeometry, NormalizeHitMirrorsInvertedRectangles) {
    CRectTracker both = Make(CRect(200, 150, 100, 100), kCanvasStyle);
    EXPECT_EQ(both.NormalizeHit(CRectTracker::hitTopLeft), CRectTracker::hitBottomRight);
    EXPECT_EQ(both.NormalizeHit(CRectTracker::hitTop), CRectTracker::hitBottom);
    EXPECT_EQ(both.NormalizeHit(CRectTracker::hitMiddle), CRectTracker::hitMiddle);
    CRectTracker wide = Make(CRect(200, 100, 100, 150), kCanvasStyle);
    EXPECT_EQ(wide.NormalizeHit(CRectTracker::hitTopLeft), CRectTracker::hitTopRight);
    EXPECT_EQ(wide.NormalizeHit(CRectTracker::hitRight), CRectTracker::hitLeft);
    EXPECT_EQ(wide.NormalizeHit(CRectTracker::hitTop), CRectTracker::hitTop);
}

TEST(RectTrackerDraw, OutlineHandlesAndHatchStayInTheTrueRect) {
    kvtest::Canvas c(120, 100);
    CRectTracker t = Make(CRect(20, 20, 60, 50), kCanvasStyle);
    // A scrolled DC: the tracker draws in client coordinates regardless.
    c.dc.SetViewportOrg(-30, -30);
    t.Draw(&c.dc);
    c.dc.SetViewportOrg(0, 0);
    CRect trueRect;
    t.GetTrueRect(&trueRect);
    EXPECT_EQ(c.Ink(), trueRect);
    EXPECT_EQ(c.Px(16, 16), RGB(0, 0, 0));       // top-left handle
    EXPECT_EQ(c.Px(40, 35), RGB(255, 255, 255)); // inside stays clear without hatchInside

    kvtest::Canvas h(120, 100);
    CRectTracker hatched =
        Make(CRect(20, 20, 60, 50),
             CRectTracker::dottedLine | CRectTracker::hatchedBorder | CRectTracker::hatchInside);
    hatched.Draw(&h.dc);
    int dark = 0;
    for (int y = 22; y < 48; ++y) {
        for (int x = 22; x < 58; ++x) {
            dark += h.Px(x, y) == RGB(0, 0, 0);
        }
    }
    EXPECT_GT(dark, 50);  // hatched inside
    EXPECT_LT(dark, 700); // but not filled
}

class TrackerDrag : public ::testing::Test {
protected:
    kvtest::TrackScript script;
    kvtest::ScopedTrackScript scoped{script};
    CWnd* const wnd = reinterpret_cast<CWnd*>(0x1000); // only passed through to the session
};

TEST_F(TrackerDrag, MoveReturnsAfterButtonUpWithTheMovedRectangle) {
    CRectTracker t = CanvasTracker();
    script.Move(160, 130);
    script.Move(165, 135);
    script.Up(170, 140);
    EXPECT_TRUE(t.Track(wnd, CPoint(150, 125)));
    EXPECT_EQ(t.m_rect, CRect(120, 115, 220, 165));
    EXPECT_TRUE(script.events.empty());
    ASSERT_EQ(script.windows.size(), 1u);
    EXPECT_EQ(script.windows[0], wnd);
    // The outline followed the drag as an overlay and is gone at the end.
    ASSERT_GE(script.overlays.size(), 2u);
    ASSERT_EQ(script.overlays[0].size(), 1u);
    CRect first = script.overlays[0][0].rect;
    EXPECT_EQ(first, CRect(107, 102, 213, 158)); // (110,105,210,155) grown by the border of 3
    EXPECT_TRUE(script.overlays.back().empty());
}

TEST_F(TrackerDrag, EscapeAndRightButtonCancelAndRestore) {
    for (bool escape : {true, false}) {
        CRectTracker t = CanvasTracker();
        script.Move(160, 130);
        escape ? script.Key(kEscape) : script.RightDown(160, 130);
        script.Up(170, 140); // never reached
        EXPECT_FALSE(t.Track(wnd, CPoint(150, 125)));
        EXPECT_EQ(t.m_rect, CRect(100, 100, 200, 150));
        EXPECT_TRUE(script.overlays.back().empty());
        script.events.clear();
    }
}

TEST_F(TrackerDrag, OtherKeysAreSwallowed) {
    CRectTracker t = CanvasTracker();
    script.Move(160, 130);
    script.Key('A');
    script.Up(160, 130);
    EXPECT_TRUE(t.Track(wnd, CPoint(150, 125)));
    EXPECT_EQ(t.m_rect, CRect(110, 105, 210, 155));
}

TEST_F(TrackerDrag, CornerResizeKeepsTheMinimumSize) {
    CRectTracker t = CanvasTracker();
    script.Move(150, 130);
    script.Up(101, 101); // far past the top-left corner
    EXPECT_TRUE(t.Track(wnd, CPoint(202, 152)));
    EXPECT_EQ(t.m_rect, CRect(100, 100, 108, 108));

    CRectTracker big = CanvasTracker();
    big.m_sizeMin = CSize(50, 40);
    script.Move(130, 130);
    script.Up(120, 120);
    EXPECT_TRUE(big.Track(wnd, CPoint(202, 152)));
    EXPECT_EQ(big.m_rect, CRect(100, 100, 150, 140));
}

TEST_F(TrackerDrag, InversionOnlyWhenAllowed) {
    CRectTracker t = CanvasTracker();
    script.Move(60, 70);
    script.Up(50, 60);
    EXPECT_TRUE(t.Track(wnd, CPoint(202, 152), TRUE));
    EXPECT_EQ(t.m_rect, CRect(100, 100, 48, 58)); // inverted; the caller normalises

    CRectTracker refused = CanvasTracker();
    script.Move(60, 70);
    script.Up(50, 60);
    EXPECT_TRUE(refused.Track(wnd, CPoint(202, 152), FALSE));
    EXPECT_EQ(refused.m_rect, CRect(100, 100, 108, 108));

    // Inverted, but still at least the minimum on the far side.
    CRectTracker thin = CanvasTracker();
    script.Move(60, 70);
    script.Up(96, 60);
    EXPECT_TRUE(thin.Track(wnd, CPoint(202, 152), TRUE));
    EXPECT_EQ(thin.m_rect, CRect(100, 100, 92, 58));
}

TEST_F(TrackerDrag, SideHandleMovesOneAxis) {
    CRectTracker t = CanvasTracker();
    script.Move(240, 200);
    script.Up(250, 300);
    EXPECT_TRUE(t.Track(wnd, CPoint(202, 125)));
    EXPECT_EQ(t.m_rect, CRect(100, 100, 248, 150));
}

TEST_F(TrackerDrag, ClickWithoutMovingChangesNothing) {
    // Only a drag that moved counts: a lone button-up, wherever it lands, changes nothing.
    CRectTracker lone = CanvasTracker();
    script.Up(170, 140);
    EXPECT_FALSE(lone.Track(wnd, CPoint(150, 125)));
    EXPECT_EQ(lone.m_rect, CRect(100, 100, 200, 150));

    CRectTracker t = CanvasTracker();
    script.Up(150, 125);
    EXPECT_FALSE(t.Track(wnd, CPoint(150, 125)));
    EXPECT_EQ(t.m_rect, CRect(100, 100, 200, 150));
    // A drag that comes back to where it began also reports no change.
    script.Move(170, 140);
    script.Up(150, 125);
    EXPECT_FALSE(t.Track(wnd, CPoint(150, 125)));
}

TEST_F(TrackerDrag, MissOrHeldCaptureStartsNoDrag) {
    CRectTracker t = CanvasTracker();
    EXPECT_FALSE(t.Track(wnd, CPoint(10, 10)));
    EXPECT_EQ(script.sessions, 0);
    script.refuse = true;
    script.Up(170, 140);
    EXPECT_FALSE(t.Track(wnd, CPoint(150, 125)));
    EXPECT_EQ(t.m_rect, CRect(100, 100, 200, 150));
}

TEST_F(TrackerDrag, LostCaptureKeepsTheMoves) {
    CRectTracker t = CanvasTracker();
    script.Move(160, 130); // then the script ends: the capture went elsewhere
    EXPECT_TRUE(t.Track(wnd, CPoint(150, 125)));
    EXPECT_EQ(t.m_rect, CRect(110, 105, 210, 155));
    EXPECT_TRUE(script.overlays.back().empty());
}

TEST_F(TrackerDrag, RubberBand) {
    CRectTracker t;
    script.Move(30, 20);
    script.Up(50, 40);
    EXPECT_TRUE(t.TrackRubberBand(wnd, CPoint(10, 10)));
    EXPECT_EQ(t.m_rect, CRect(10, 10, 50, 40));

    script.Move(5, 5);
    script.Up(1, 0); // up and to the left: inverted band, as the caller normalises it
    EXPECT_TRUE(t.TrackRubberBand(wnd, CPoint(10, 10)));
    EXPECT_EQ(t.m_rect, CRect(10, 10, 1, 0));

    script.Up(10, 10); // a plain click
    EXPECT_FALSE(t.TrackRubberBand(wnd, CPoint(10, 10)));
    EXPECT_EQ(t.m_rect, CRect(10, 10, 10, 10));
}

// Owners fix the rectangle through AdjustRect and hear each change through OnChangedRect.
class SquareTracker : public CRectTracker {
public:
    using CRectTracker::CRectTracker;
    void AdjustRect(int nHandle, LPRECT lpRect) override {
        handles.push_back(nHandle);
        CRect& r = *static_cast<CRect*>(lpRect);
        r.bottom = r.top + r.Width();
    }
    void OnChangedRect(const CRect& old) override { olds.push_back(old); }
    std::vector<int> handles;
    std::vector<CRect> olds;
};

TEST_F(TrackerDrag, OverridesSeeEveryStep) {
    SquareTracker t = Make<SquareTracker>(CRect(0, 0, 40, 40), kCanvasStyle);
    script.Move(60, 10);
    script.Up(80, 10);
    EXPECT_TRUE(t.Track(wnd, CPoint(41, 41))); // bottom-right handle
    EXPECT_EQ(t.m_rect, CRect(0, 0, 79, 79));
    EXPECT_EQ(t.handles, (std::vector<int>{CRectTracker::hitBottomRight, CRectTracker::hitBottomRight}));
    EXPECT_EQ(t.olds, (std::vector<CRect>{CRect(0, 0, 40, 40), CRect(0, 0, 59, 59)}));
}

} // namespace
