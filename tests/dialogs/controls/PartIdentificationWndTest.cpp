// The picture window with label boxes: placing, scroll bars, boxes kept on the picture, and
// scrolling by a line and back.
#include "dialogs/controls/PartIdentificationWnd.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/gfx/Gdi.h"
#include "platform/ui/testing/WindowCapture.h"
#include "support/ui/GuiTest.h"

#include <array>

namespace {
// A picture of horizontal bands (so that scrolled pixels can be told apart).
HBITMAP Bands(int w, int h) {
    kv::gfx::BitmapPixels px;
    px.width = w;
    px.height = h;
    px.bgra.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The bytes of a pixel are blue, green, red and alpha. Blue grows with x and red falls
            // with y, so a shift in either direction changes the colour; blue starts again from 0
            // at x 256.
            std::uint8_t* p = &px.bgra[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<std::uint8_t>(x % 256);
            p[1] = 120;
            p[2] = static_cast<std::uint8_t>(255 - y % 256);
            p[3] = 255;
        }
    }
    return kv::gfx::CreateBitmapFromPixels(px);
}

class PartIdentificationWndTest : public kvtest::GuiTest {
protected:
    void SetUp() override {
        kvtest::GuiTest::SetUp();
        ASSERT_TRUE(
            host.CreateEx(0, nullptr, u"Question", WS_OVERLAPPEDWINDOW, CRect(0, 0, 460, 360), nullptr, 0));
        ASSERT_TRUE(window.Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &host, 7));
        host.ShowWindow(SW_SHOW);
        kvtest::Pump();
    }
    void TearDown() override {
        host.DestroyWindow();
        kvtest::Pump();
        kvtest::GuiTest::TearDown();
    }
    void Show(int w, int h) {
        // Attach gives the bitmap to the fixture's picture member, which outlives the calls in the
        // test body. Each test calls Show once, so the member is empty at this point.
        picture.Attach(kv::gdi::ToObj(Bands(w, h)));
        window.SetBitmap(picture);
        // The boxes are brought onto the picture when the window paints, so the paint is forced
        // before a test reads any rectangle.
        window.RedrawWindow();
        kvtest::Pump();
    }
    CWnd host;
    CPartIdentificationWnd window;
    CBitmap picture;
};
} // namespace

TEST_F(PartIdentificationWndTest, NarrowPictureIsCentredWithoutBars) {
    Show(300, 200);
    CRect client;
    window.GetClientRect(&client);
    ASSERT_EQ(client.Width(), 400); // no horizontal bar shown
    // The 100 pixels left over in width are split evenly, which puts the picture at x 50. In
    // height it is not centred and starts at 0.
    EXPECT_EQ(window.m_rcPicture, CRect(50, 0, 350, 200));
    EXPECT_FALSE(window.m_bHScroll);
    EXPECT_FALSE(window.m_bVScroll);
    // The first picture moves the boxes onto it.
    EXPECT_EQ(*window.GetLabelRect(0), CRect(60, 10, 140, 90));
    // The picture is narrower than the 400 offered, so its own width is the answer.
    EXPECT_EQ(window.GetFittedWidth(0, 0, 400, 400), 300);
    EXPECT_EQ(kv::ui::GetWindowPixel(&window, CPoint(20, 100)), RGB(255, 255, 255));
}

TEST_F(PartIdentificationWndTest, BoxesOffThePictureComeBackAtTheNextPaint) {
    Show(300, 200);
    // Boxes 0 and 1 are in use now, and these are the ones that the paint has to correct.
    window.m_nLabels = 2;
    window.SetLabelRect(0, CRect(300, 150, 380, 230));
    window.SetLabelRect(1, CRect(0, -50, 500, 400));
    window.SetLabelRect(2, CRect(600, 600, 700, 700)); // not in use: left alone
    window.RedrawWindow();
    kvtest::Pump();
    // The box is 80 x 80 and keeps its size: its right side moves from 380 back to 350 and its
    // bottom from 230 to 200, which gives 270, 120 for the corner.
    EXPECT_EQ(*window.GetLabelRect(0), CRect(270, 120, 350, 200));
    // A box larger than the picture cannot be moved onto it, so it is cut down to the picture's
    // own rectangle.
    EXPECT_EQ(*window.GetLabelRect(1), CRect(50, 0, 350, 200));
    EXPECT_EQ(*window.GetLabelRect(2), CRect(600, 600, 700, 700));
    // The tracker of a box must follow the corrected rectangle, or its handles would stay at the
    // old place.
    EXPECT_EQ(window.GetTracker(0)->m_rect, CRect(270, 120, 350, 200));
}

TEST_F(PartIdentificationWndTest, ScrollingALineMovesPictureAndBoxesAndApplyScrollOffsetReturns) {
    // The width of 800 needs the horizontal bar, while 250 still fits in the height that remains
    // above that bar.
    Show(800, 250);
    EXPECT_TRUE(window.m_bHScroll);
    EXPECT_FALSE(window.m_bVScroll);
    window.m_nLabels = 3;
    std::array<CRect, 10> before;
    for (int i = 0; i < 10; ++i) {
        before[static_cast<size_t>(i)] = *window.GetLabelRect(i);
    }
    // The colour is taken before scrolling; after a line of 6 pixels to the right the same column
    // of the picture must appear at x 6.
    COLORREF shownAt12 = kv::ui::GetWindowPixel(&window, CPoint(12, 220));
    window.SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
    window.RedrawWindow();
    kvtest::Pump();
    EXPECT_EQ(window.m_nScrollX, 6);
    for (int i = 0; i < 10; ++i) {
        CRect expected = before[static_cast<size_t>(i)];
        expected.OffsetRect(-6, 0);
        EXPECT_EQ(*window.GetLabelRect(i), expected) << i; // boxes not in use move too
    }
    EXPECT_EQ(kv::ui::GetWindowPixel(&window, CPoint(6, 220)), shownAt12);
    kvtest::Screenshot(&window, "picture-window-scrolled");

    window.ApplyScrollOffset();
    kvtest::Pump();
    // Going back to offset 0 has to move the boxes by the same 6 pixels as the picture, and the
    // scroll bar's thumb must agree with the stored offset.
    EXPECT_EQ(window.m_nScrollX, 0);
    EXPECT_EQ(window.GetScrollPos(SB_HORZ), 0);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(*window.GetLabelRect(i), before[static_cast<size_t>(i)]) << i;
    }
}

TEST_F(PartIdentificationWndTest, TallWidePictureGetsBothBars) {
    // The height of 290 would fit into 300, but the horizontal bar takes some of that away, and so
    // the vertical bar is needed as well.
    Show(800, 290); // taller than the height left above the horizontal bar
    EXPECT_TRUE(window.m_bHScroll);
    EXPECT_TRUE(window.m_bVScroll);
    EXPECT_EQ(window.GetFittedWidth(0, 0, 400, 400), 400);
    // The width is halved from 800 to 400, and the height follows in proportion: 290 / 2 = 145.
    EXPECT_EQ(window.GetFittedHeight(0, 0, 400, 400), 145);
}
