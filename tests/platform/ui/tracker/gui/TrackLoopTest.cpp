// Trackers driven by synthesized mouse and key input: Track runs a nested event loop with the
// mouse captured and returns after the button-up (or Escape).
#include "platform/ui/tracker/RectTracker.h"

#include "platform/gfx/CDC.h"
#include "platform/ui/canvas/CanvasView.h"
#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/testing/WindowCapture.h"
#include "platform/ui/tracker/WindowOverlay.h"
#include "platform/ui/tracker/gui/TimedSteps.h"
#include "support/ui/GuiTest.h"

#include <functional>

namespace {

constexpr UINT kCanvasStyle =
    CRectTracker::resizeOutside | CRectTracker::hatchedBorder | CRectTracker::dottedLine;

// Paints plain white, so that a pixel of another colour must come from the tracker's outline.
class WhiteCanvas : public CCanvasView {
public:
    void OnDraw(CDC* pDC) override {
        CRect r(0, 0, 2000, 2000);
        pDC->FillSolidRect(&r, RGB(255, 255, 255));
    }
    // The canvas is a member of the fixture, so the end of its window must not delete the object.
    // The empty override keeps any such cleanup in the base class from running.
    void PostNcDestroy() override {}
};

using Script = kvtest::TimedSteps;

class TrackLoopTest : public kvtest::GuiTest {
protected:
    void SetUp() override {
        kvtest::GuiTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        ASSERT_TRUE(
            frame.CreateEx(0, nullptr, u"Tracker", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 400), nullptr, 0));
        ASSERT_TRUE(canvas.Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 480, 360), &frame, 1));
        frame.ShowWindow(SW_SHOW);
        kvtest::Pump();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            frame.DestroyWindow();
        }
        kvtest::GuiTest::TearDown();
    }
    // The points are in the canvas's client coordinates, the same ones in which the tracker's
    // rectangle is given.
    void Move(int x, int y) { kv::ui::SimulateMouse(&canvas, WM_MOUSEMOVE, CPoint(x, y)); }
    void Up(int x, int y) { kv::ui::SimulateMouse(&canvas, WM_LBUTTONUP, CPoint(x, y)); }

    CWnd frame;
    WhiteCanvas canvas;
};

TEST_F(TrackLoopTest, TrackReturnsAfterTheButtonUpWithTheMovedRectangle) {
    CRect start(100, 100, 200, 150);
    CRectTracker t(&start, kCanvasStyle);
    bool sawOutline = false;
    int outlineInk = 0;
    // The script must exist before Track is called, because Track does not return until the drag
    // ends. The steps run from a timer inside its nested loop, and the last one has to end the
    // drag.
    Script script({[&] { Move(160, 130); }, [&] { Move(170, 140); },
                   [&] {
                       // While dragging, the outline is an overlay drawn over the canvas.
                       sawOutline = !kv::ui::GetWindowOverlay(canvas.m_hWnd).empty();
                       kvtest::Screenshot(&canvas, "tracker_dragging");
                       // The left side of the outline: (120, 115) grown by the hatched border of 3.
                       for (int y = 120; y < 160; ++y) {
                           // The drag from (150, 125) to (170, 140) moves the rectangle by (20,
                           // 15), so its left edge is at 120 and the border covers 117 to 119.
                           // Column 118 is in the middle of it. The line is dotted, so only some
                           // of the 40 pixels read are coloured.
                           outlineInk +=
                               kv::ui::GetWindowPixel(&canvas, CPoint(118, y)) != RGB(255, 255, 255);
                       }
                   },
                   [&] { Up(170, 140); }});
    EXPECT_TRUE(t.Track(&canvas, CPoint(150, 125)));
    EXPECT_EQ(t.m_rect, CRect(120, 115, 220, 165));
    EXPECT_TRUE(sawOutline);
    EXPECT_GT(outlineInk, 10); // dashes
    EXPECT_TRUE(kv::ui::GetWindowOverlay(canvas.m_hWnd).empty());
    // The capture must be given back as well, or the canvas would go on taking the mouse input.
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    for (int y = 120; y < 160; ++y) {
        EXPECT_EQ(kv::ui::GetWindowPixel(&canvas, CPoint(118, y)), RGB(255, 255, 255)); // gone after the drag
    }
}

TEST_F(TrackLoopTest, EscapeReturnsFalseAndKeepsTheRectangle) {
    CRect start(100, 100, 200, 150);
    CRectTracker t(&start, kCanvasStyle);
    Script script(
        {[&] { Move(160, 130); }, [&] { kv::ui::SimulateKey(&canvas, VK_ESCAPE); }, [&] { Up(170, 140); }});
    // The move before Escape had already shifted the rectangle by (10, 5), so getting the start
    // back shows that cancelling restores it.
    EXPECT_FALSE(t.Track(&canvas, CPoint(150, 125)));
    EXPECT_EQ(t.m_rect, CRect(100, 100, 200, 150));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    kvtest::Pump(); // the button-up after the drag goes to the canvas as usual
}

TEST_F(TrackLoopTest, CornerResizeRespectsTheMinimumSize) {
    CRect start(100, 100, 200, 150);
    CRectTracker t(&start, kCanvasStyle);
    t.m_sizeMin = CSize(40, 30);
    Script script({[&] { Move(150, 130); }, [&] { Move(60, 60); }, [&] { Up(60, 60); }});
    // The press at (202, 152) hits the bottom-right handle. Moving to (60, 60) would put that
    // corner at (58, 58), beyond the top-left one, so the size is held at 40 by 30 and the corner
    // stops at (140, 130).
    EXPECT_TRUE(t.Track(&canvas, CPoint(202, 152)));
    EXPECT_EQ(t.m_rect, CRect(100, 100, 140, 130));
}

TEST_F(TrackLoopTest, RubberBandAndCaptureHeldElsewhere) {
    CRectTracker band;
    Script script({[&] { Move(30, 40); }, [&] { Up(90, 70); }});
    // The press point becomes one corner of the band and the release point the other.
    EXPECT_TRUE(band.TrackRubberBand(&canvas, CPoint(20, 20)));
    EXPECT_EQ(band.m_rect, CRect(20, 20, 90, 70));

    // While the frame holds the capture, Track must refuse at once. No script is running for this
    // call, so a drag that did start would have no step to end it.
    frame.SetCapture();
    CRect start(100, 100, 200, 150);
    CRectTracker t(&start, kCanvasStyle);
    EXPECT_FALSE(t.Track(&canvas, CPoint(150, 125)));
    ReleaseCapture();
}

} // namespace
