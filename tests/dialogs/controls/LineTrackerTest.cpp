// Dragging a line's ends or the whole line in the window layer's drag loop.
#include "dialogs/controls/LineTracker.h"
#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/tracker/WindowOverlay.h"
#include "platform/ui/tracker/gui/TimedSteps.h"
#include "platform/ui/window/Wnd.h"
#include "support/ui/GuiTest.h"

namespace {
// Track runs its own message loop and returns when the drag is over, so a test cannot send the
// mouse moves after calling it. The moves are therefore handed to TimedSteps beforehand and are
// carried out while Track is running.
class LineTrackerTest : public kvtest::GuiTest {
protected:
    void SetUp() override {
        kvtest::GuiTest::SetUp();
        ASSERT_TRUE(
            canvas.CreateEx(0, nullptr, u"Canvas", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
        canvas.ShowWindow(SW_SHOW);
        kvtest::Pump();
    }
    void TearDown() override {
        canvas.DestroyWindow();
        kvtest::Pump();
        kvtest::GuiTest::TearDown();
    }
    void Move(int x, int y) { kv::ui::SimulateMouse(&canvas, WM_MOUSEMOVE, CPoint(x, y)); }
    void Release(int x, int y) { kv::ui::SimulateMouse(&canvas, WM_LBUTTONUP, CPoint(x, y)); }
    CWnd canvas;
};
} // namespace

TEST_F(LineTrackerTest, DraggingAnEndMovesOnlyThatEndInsideTheBounds) {
    CLineTracker line(50, 50, 150, 50);
    line.SetRect(0, 0, 200, 100);
    kvtest::TimedSteps steps({[&] { Move(160, 80); }, [&] { Move(-30, -20); }, [&] { Release(-30, -20); }});
    // The point 150, 50 is the line's second end, so that end is dragged and the first stays. A
    // drag finished by releasing the button returns 1.
    EXPECT_EQ(line.Track(&canvas, 150, 50), 1);
    EXPECT_EQ(CPoint(line.m_x1, line.m_y1), CPoint(50, 50));
    EXPECT_EQ(CPoint(line.m_x2, line.m_y2), CPoint(0, 0)); // past the left and top edges: on them
    // What was drawn over the window during the drag must be gone once Track returns.
    EXPECT_TRUE(kv::ui::GetWindowOverlay(canvas.m_hWnd).empty());
}

TEST_F(LineTrackerTest, DraggingTheLineClampsEachEndOnItsOwn) {
    CLineTracker line(50, 50, 150, 80);
    line.SetRect(0, 0, 200, 100);
    kvtest::TimedSteps steps({[&] { Move(120, 65); }, [&] { Move(160, 65); }, [&] { Release(160, 65); }});
    // The point 100, 65 is the middle of the line, away from both ends, so the whole line is
    // taken.
    EXPECT_EQ(line.Track(&canvas, 100, 65), 1);
    // +60 in x: the second end stops at 200, the first goes on, so the line's slope changes.
    EXPECT_EQ(CPoint(line.m_x1, line.m_y1), CPoint(110, 50));
    // The second end would come to 150 + 60 = 210 and is held at 200, while the first end goes the
    // full way from 50 to 110.
    EXPECT_EQ(CPoint(line.m_x2, line.m_y2), CPoint(200, 80));
}

TEST_F(LineTrackerTest, EscapeAndRightButtonCancelAndMissesDoNotTrack) {
    CLineTracker line(50, 50, 150, 50);
    line.SetRect(0, 0, 200, 100);
    kvtest::TimedSteps escape({[&] { Move(60, 70); }, [&] { kv::ui::SimulateKey(&canvas, VK_ESCAPE); }});
    EXPECT_EQ(line.Track(&canvas, 50, 50), 0);
    EXPECT_EQ(CPoint(line.m_x1, line.m_y1), CPoint(60, 70)); // the last move stays
    kvtest::TimedSteps right(
        {[&] { Move(70, 70); }, [&] { kv::ui::SimulateMouse(&canvas, WM_RBUTTONDOWN, CPoint(70, 70)); }});
    // The drag starts at 60, 70 because the cancelled drag before it left the first end there.
    EXPECT_EQ(line.Track(&canvas, 60, 70), 0);
    // The line now runs from about 70, 70 to 150, 50, so at x 100 it is near y 62, far above the
    // point 90. Track has to return at once, as no steps are waiting to end a drag.
    EXPECT_EQ(line.Track(&canvas, 100, 90), 0); // neither handle nor within 4 pixels
    // Neither the cancelled drags nor the miss may leave the mouse captured.
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}
