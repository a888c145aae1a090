// The Ken Burns preview: the fitted picture and default frame, which effects show the frame and
// markers, the marker count, and a dragged marker held where the frame stays on the picture.
#include "dialogs/controls/KBImageWnd.h"
#include "platform/gfx/Gdi.h"
#include "platform/ui/testing/InputSimulation.h"
#include "support/ui/GuiTest.h"

namespace {
HBITMAP Picture(int w, int h) {
    kv::gfx::BitmapPixels px;
    px.width = w;
    px.height = h;
    // Each pixel has four bytes, all set to 200. The width is widened to size_t first so that the
    // product is not worked out in int.
    px.bgra.assign(static_cast<size_t>(w) * h * 4, 200);
    return kv::gfx::CreateBitmapFromPixels(px);
}

class KBImageWndTest : public kvtest::GuiTest {
protected:
    void SetUp() override {
        kvtest::GuiTest::SetUp();
        ASSERT_TRUE(host.CreateEx(0, nullptr, u"Ken Burns Effect", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 260),
                                  nullptr, 0));
        ASSERT_TRUE(preview.Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &host, 9));
        host.ShowWindow(SW_SHOW);
        preview.SetBitmap(Picture(400, 300)); // the preview owns it
        preview.RedrawWindow();
        kvtest::Pump();
    }
    void TearDown() override {
        host.DestroyWindow();
        kvtest::Pump();
        kvtest::GuiTest::TearDown();
    }
    int VisibleMarkers() const {
        int shown = 0;
        for (int k = 0; k < kv::dialogs::kMaxPanMarkers; ++k) {
            // GetMarker gives null for an index past the current count, so the loop may run to the
            // maximum. A window counts as visible only if its parents are too, which is why SetUp
            // shows the host.
            if (preview.GetMarker(k) && preview.GetMarker(k)->IsWindowVisible()) {
                ++shown;
            }
        }
        return shown;
    }
    CWnd host;
    CKBImageWnd preview;
};
} // namespace

TEST_F(KBImageWndTest, FirstPictureIsFittedWithADefaultFrame) {
    // The 400 x 300 picture goes into a 200 x 200 window: the width decides, the scale is one
    // half, and the height becomes 150.
    EXPECT_EQ(preview.m_sizeDisplayed, CSize(200, 150));
    EXPECT_TRUE(preview.m_bScaled);
    EXPECT_EQ(preview.m_rcPicture, CRect(0, 0, 200, 150));
    // The default frame starts at 10, 10 and is 80 x 60, the same 4:3 shape as the picture.
    EXPECT_EQ(preview.GetImageRect(), CRect(10, 10, 90, 70));
}

TEST_F(KBImageWndTest, MarkersShowOnlyForAnAutomatedPan) {
    preview.SetMarkerCount(12);
    // Markers need both effect 3 and pan kind 2. Each of the other cases breaks one of the two
    // conditions and must hide the twelve markers shown by the first.
    struct Case {
        int effect, panKind, shown;
    } cases[] = {{3, 2, 12}, {3, 1, 0}, {1, 2, 0}, {0, 2, 0}};
    for (const auto& c : cases) {
        preview.SetEffect(c.effect);
        preview.SetPanKind(c.panKind);
        EXPECT_EQ(VisibleMarkers(), c.shown) << c.effect << "/" << c.panKind;
    }
    preview.SetEffect(3);
    preview.SetPanKind(2);
    preview.SetMarkerCount(3);
    EXPECT_EQ(VisibleMarkers(), 3);
    // Lowering the count from 12 to 3 leaves the indexes 0 to 2, so index 3 has no marker any
    // more.
    EXPECT_EQ(preview.GetMarker(3), nullptr);
    preview.SetMarkerCount(0); // at least one marker
    EXPECT_EQ(preview.GetMarkerCount(), 1);
}

TEST_F(KBImageWndTest, DraggedMarkerStopsWhereTheFrameWouldLeaveThePicture) {
    preview.SetEffect(3);
    preview.SetMarkerRect(0, CRect(80, 40, 109, 87));
    CWndPanMarker* marker = preview.GetMarker(0);
    ASSERT_NE(marker, nullptr);
    kv::ui::SimulateMouse(marker, WM_LBUTTONDOWN, CPoint(10, 10));
    // The mouse goes far past the left and bottom edges, so both limits take hold in a single
    // drag.
    kv::ui::SimulateMouse(marker, WM_MOUSEMOVE, CPoint(-300, 200));
    kv::ui::SimulateMouse(marker, WM_LBUTTONUP, CPoint(-300, 200));
    preview.SaveMarkerRects();
    // The frame is 80 x 60: its centre keeps 40 from the left and 30 from the bottom (150).
    EXPECT_EQ(preview.MarkerRect(0), CRect(40, 73, 69, 120));
}
