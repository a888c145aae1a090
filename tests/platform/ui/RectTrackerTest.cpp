// The rectangle tracker: hit tests of its handles, resizing and moving with the mouse, Escape
// restoring the rectangle, a rubber band, and an AdjustRect that keeps the aspect ratio.
#include "platform/ui/InputSimulation.h"
#include "platform/ui/RectTracker.h"
#include "support/ui/GuiTest.h"

namespace {
// Drives trackers with simulated mouse input and compares the rectangle they leave behind. Track
// and TrackRubberBand keep control until the drag ends, so a test first queues the moves with Drag
// and then starts the tracker, which consumes them. The first test uses one tracker throughout, so
// each drag starts from the rectangle the previous one left.
class RectTrackerTest : public kvtest::GuiTest {
protected:
    void SetUp() override {
        kvtest::GuiTest::SetUp();
        ASSERT_TRUE(host.CreateEx(0, nullptr, u"Canvas", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
        host.ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        host.DestroyWindow();
        kvtest::GuiTest::TearDown();
    }
    // Queues the drag: moves to each point, then the release (or a key instead).
    void Drag(std::vector<CPoint> points, UINT key = 0) {
        // The points and the key are captured by value because Drag has returned by the time this
        // runs. The release uses the last point, so the list must not be empty unless a key is
        // given.
        kv::ui::RunSoon([this, points, key] {
            for (CPoint p : points) {
                kv::ui::SimulateMouse(&host, WM_MOUSEMOVE, p);
            }
            if (key) {
                kv::ui::SimulateKey(&host, key);
            } else {
                kv::ui::SimulateMouse(&host, WM_LBUTTONUP, points.back());
            }
        });
    }
    CWnd host;
};

// Keeps height = width / 2 while a corner is dragged.
class HalfHeightTracker : public CRectTracker {
public:
    using CRectTracker::CRectTracker;
    void AdjustRect(int nHandle, LPRECT lpRect) override {
        CRectTracker::AdjustRect(nHandle, lpRect);
        // A move keeps the size, so only resizing needs the ratio restored. The base adjusts
        // first, and the height is then taken from its width.
        if (nHandle != hitMiddle) {
            lpRect->bottom = lpRect->top + (lpRect->right - lpRect->left) / 2;
        }
    }
};
} // namespace

TEST_F(RectTrackerTest, HandlesResizeTheMiddleMovesAndEscapeRestores) {
    CRectTracker tracker(CRect(50, 50, 150, 120), CRectTracker::solidLine | CRectTracker::resizeInside);
    EXPECT_EQ(tracker.HitTest(CPoint(148, 118)), CRectTracker::hitBottomRight);
    EXPECT_EQ(tracker.HitTest(CPoint(52, 52)), CRectTracker::hitTopLeft);
    EXPECT_EQ(tracker.HitTest(CPoint(100, 85)), CRectTracker::hitMiddle);
    EXPECT_EQ(tracker.HitTest(CPoint(10, 10)), CRectTracker::hitNothing);

    Drag({CPoint(160, 130), CPoint(170, 140)});
    EXPECT_TRUE(tracker.Track(&host, CPoint(148, 118)));
    // The press was 2 pixels inside the corner and that distance is kept: 170 + 2 = 172 and 140 +
    // 2 = 142.
    EXPECT_EQ(tracker.m_rect, CRect(50, 50, 172, 142));

    Drag({CPoint(110, 95), CPoint(130, 105)});
    EXPECT_TRUE(tracker.Track(&host, CPoint(100, 85)));
    // The pointer went 30 right and 20 down in total, so both corners shift by that and the size
    // stays 122 by 92.
    EXPECT_EQ(tracker.m_rect, CRect(80, 70, 202, 162));

    Drag({CPoint(20, 20)}, VK_ESCAPE);
    EXPECT_FALSE(tracker.Track(&host, CPoint(100, 85)));
    EXPECT_EQ(tracker.m_rect, CRect(80, 70, 202, 162));

    // Shrinking stops at the minimum size.
    Drag({CPoint(60, 60)});
    // The corner would land at (62, 62), beyond the fixed corner (80, 70), so both sides stop at
    // the minimum instead of turning over.
    tracker.Track(&host, CPoint(200, 160));
    EXPECT_EQ(tracker.m_rect.Width(), tracker.m_sizeMin.cx);
    EXPECT_EQ(tracker.m_rect.Height(), tracker.m_sizeMin.cy);
}

TEST_F(RectTrackerTest, RubberBandsAndAdjustedRectangles) {
    CRectTracker band;
    Drag({CPoint(40, 30), CPoint(90, 70)});
    EXPECT_TRUE(band.TrackRubberBand(&host, CPoint(10, 10)));
    EXPECT_EQ(band.m_rect, CRect(10, 10, 90, 70));

    HalfHeightTracker picture(CRect(20, 20, 120, 70), CRectTracker::resizeOutside);
    Drag({CPoint(220, 150)});
    // The drag alone would give 200 by 130; AdjustRect cuts the height to 200 / 2 = 100.
    EXPECT_TRUE(picture.Track(&host, CPoint(120, 70)));
    EXPECT_EQ(picture.m_rect.Width(), 200);
    EXPECT_EQ(picture.m_rect.Height(), 100);
}
