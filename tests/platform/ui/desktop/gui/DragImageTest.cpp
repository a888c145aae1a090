/*
 * Checks the picture that travels with the pointer during a drag, and the cursors that show where
 * a drop would land. The drag state is reached through static calls and so outlives a single test.
 * Calls go in the order Begin, Enter, Move, Leave, End, and a Move before Begin is refused.
 */
#include "platform/ui/desktop/DragImage.h"

#include "platform/ui/desktop/Cursors.h"
#include "support/ui/GuiTest.h"

namespace {

class DragImageTest : public kvtest::GuiTest {
protected:
    void SetUp() override {
        kvtest::GuiTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        ASSERT_TRUE(
            frame.CreateEx(0, nullptr, u"Tree", WS_OVERLAPPEDWINDOW, CRect(50, 40, 350, 240), nullptr, 0));
        frame.ShowWindow(SW_SHOW);
        kvtest::Pump();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // Also clears up after a test that stopped midway, so that no drag is carried into the
            // next one, and does so while the frame still exists.
            kv::ui::DragImage::End();
            frame.DestroyWindow();
        }
        kvtest::GuiTest::TearDown();
    }
    CWnd frame;
};

TEST_F(DragImageTest, ThePictureFollowsThePointerBesideItsHotSpot) {
    kv::gfx::BitmapPixels p;
    p.width = 20;
    p.height = 10;
    p.bgra.assign(20 * 10 * 4, 128);
    EXPECT_FALSE(kv::ui::DragImage::Move(CPoint(1, 1))); // no drag yet
    // The picture's corner is the pointer minus the hot spot. A hot spot of -15 therefore puts it
    // 15 pixels right of and below the pointer: client (10, 20) gives client (25, 35), compared in
    // screen coordinates.
    ASSERT_TRUE(kv::ui::DragImage::Begin(p, CPoint(-15, -15)));
    ASSERT_TRUE(kv::ui::DragImage::Enter(&frame, CPoint(10, 20)));
    EXPECT_TRUE(kv::ui::DragImage::IsShown());
    CPoint client(10, 20);
    frame.ClientToScreen(&client);
    EXPECT_EQ(kv::ui::DragImage::ScreenPosition(), CPoint(client.x + 15, client.y + 15));
    kv::ui::DragImage::Move(CPoint(40, 50));
    CPoint moved(40, 50);
    frame.ClientToScreen(&moved);
    EXPECT_EQ(kv::ui::DragImage::ScreenPosition(), CPoint(moved.x + 15, moved.y + 15));
    // Leaving only hides the picture; the drag itself goes on until End.
    kv::ui::DragImage::Leave(&frame);
    EXPECT_FALSE(kv::ui::DragImage::IsShown());
    EXPECT_TRUE(kv::ui::DragImage::IsDragging());
    kv::ui::DragImage::End();
    EXPECT_FALSE(kv::ui::DragImage::IsDragging());
}

TEST_F(DragImageTest, DropCursorsAreDistinct) {
    HCURSOR into = kv::ui::DropIntoCursor();
    HCURSOR after = kv::ui::DropAfterCursor();
    ASSERT_NE(into, nullptr);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(into, after);
    EXPECT_EQ(kv::ui::DropIntoCursor(), into); // made once
    kv::ui::RegisterCursorResource(236, into);
    kv::ui::RegisterCursorResource(237, after);
    EXPECT_EQ(kv::ui::LoadCursorResource(237), after);
    // An id that nobody registered gives null, not some default cursor.
    EXPECT_EQ(kv::ui::LoadCursorResource(238), nullptr);
    EXPECT_EQ(kv::ui::CursorId(kv::ui::LoadStandardCursor(IDC_NO)), IDC_NO);
}

} // namespace
