// The group drag in the window layer's drag loop, on a scrolled canvas.
#include "shell/widgets/MultiRectTracker.h"

#include "platform/gfx/CDC.h"
#include "platform/ui/canvas/CanvasView.h"
#include "platform/ui/desktop/Cursors.h"
#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/tracker/gui/TimedSteps.h"
#include "support/ui/GuiTest.h"

namespace {

// A canvas with nothing to draw. The fixture holds it by value, so its empty PostNcDestroy leaves
// its lifetime to the fixture when the window is destroyed.
class Canvas : public CCanvasView {
public:
    void OnDraw(CDC*) override {}
    void PostNcDestroy() override {}
};

class GroupTrackTest : public kvtest::GuiTest {
protected:
    void SetUp() override {
        kvtest::GuiTest::SetUp();
        // A skip in the base ends only the base's function, so it is tested for here before any
        // window is made.
        if (IsSkipped()) {
            return;
        }
        ASSERT_TRUE(
            frame.CreateEx(0, nullptr, u"Group", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 400), nullptr, 0));
        ASSERT_TRUE(canvas.Create(nullptr, u"", WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL,
                                  CRect(0, 0, 480, 360), &frame, 1));
        canvas.SetScrollSizes(MM_TEXT, CSize(1000, 800));
        frame.ShowWindow(SW_SHOW);
        kvtest::Pump();
        group.Add(new CMRTObject(CRect(10, 10, 60, 40), nullptr));
        group.Add(new CMRTObject(CRect(100, 10, 150, 40), nullptr));
        group.Add(new CMRTObject(CRect(200, 50, 230, 90), nullptr));
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The base counts the live windows in its TearDown, so the frame, with the canvas in
            // it, must be gone before that call.
            frame.DestroyWindow();
        }
        kvtest::GuiTest::TearDown();
    }
    void Move(int x, int y) { kv::ui::SimulateMouse(&canvas, WM_MOUSEMOVE, CPoint(x, y)); }

    CWnd frame;
    Canvas canvas;
    CMultiRectTracker group;
};

TEST_F(GroupTrackTest, DragMovesTheGroupAndEscapeKeepsTheMoves) {
    canvas.ScrollToPosition(CPoint(30, 20));
    // Track keeps control until the drag ends, so the input is scheduled before the call and
    // arrives while its loop runs.
    kvtest::TimedSteps steps({[&] { Move(25, 22); }, [&] { Move(30, 25); },
                              [&] { kv::ui::SimulateMouse(&canvas, WM_LBUTTONUP, CPoint(30, 25)); }});
    EXPECT_TRUE(group.Track(&canvas, CPoint(20, 20)));
    EXPECT_EQ(group.m_nScrollX, 30);
    EXPECT_EQ(group.m_nScrollY, 20);
    EXPECT_FALSE(group.IsTracking());
    // The pointer went from (20, 20) to (30, 25), so the members shift by (10, 5): the corner (10,
    // 10) becomes (20, 15).
    EXPECT_EQ(group.GetAt(0)->m_rect, CRect(20, 15, 70, 45));
    EXPECT_EQ(group.GetAt(2)->m_rect, CRect(210, 55, 240, 95));

    kvtest::TimedSteps escape({[&] { Move(30, 30); }, [&] { kv::ui::SimulateKey(&canvas, VK_ESCAPE); }});
    EXPECT_TRUE(group.Track(&canvas, CPoint(25, 20)));
    // Escape ends the drag without undoing it: the move from (25, 20) to (30, 30) adds (5, 10) to
    // the corner (20, 15) left by the first drag.
    EXPECT_EQ(group.GetAt(0)->m_rect, CRect(25, 25, 75, 55));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);

    EXPECT_FALSE(group.Track(&canvas, CPoint(400, 300))); // nothing hit: no drag
}

TEST_F(GroupTrackTest, CursorOverAMemberCorner) {
    // The pointer over the first member's bottom-right corner handle.
    CPoint p(60, 40);
    canvas.ClientToScreen(&p);
    kv::ui::SimulateMouse(&canvas, WM_MOUSEMOVE, CPoint(60, 40));
    // Kept to show that asking for the cursor over a sizing handle leaves the group's rectangle as
    // it was.
    const CRect before = group.m_rect;
    EXPECT_TRUE(group.SetCursor(&canvas, HTCLIENT));
    EXPECT_EQ(kv::ui::CursorId(GetCursor()), IDC_SIZENWSE);
    EXPECT_EQ(group.m_rect, before);
    kv::ui::SimulateMouse(&canvas, WM_MOUSEMOVE, CPoint(400, 300));
    EXPECT_FALSE(group.SetCursor(&canvas, HTCLIENT));
}

} // namespace
