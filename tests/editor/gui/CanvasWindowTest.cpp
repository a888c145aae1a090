// The canvas window paints the page as the author sees it: the cached background stretched under
// the screen, the window colour outside the page, the grid, and no page fill without the
// background; the background screen shows no cached picture under itself.
#include "editor/EditorFixture.h"
#include "editor/gui/EditViewFixture.h"

#include "editor/CanvasRenderer.h"
#include "objects/pictures/ComponentBackgroundImage.h"

namespace kvtest {
namespace {
bool Near(COLORREF a, COLORREF b, int tolerance = 8) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
           std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

TEST_F(EditViewTest, PageShowsTheBackgroundStretchedWithTheWindowColourOutside) {
    CBitmap shown;
    RenderCanvas(shown);
    Screenshot(Canvas(), "edit-canvas-page");
    EXPECT_TRUE(Near(Pixel(shown, 20, 20), kPageBackground));
    EXPECT_TRUE(Near(Pixel(shown, 1000, 670), kPageBackground));
    EXPECT_TRUE(Near(Pixel(shown, 250, 200), kShapeFill));     // the rectangle
    EXPECT_TRUE(Near(Pixel(shown, 500, 425), RGB(0, 130, 0))); // the line
    EXPECT_EQ(Pixel(shown, 1010, 100), kv::editor::kOutsidePageColour);
    EXPECT_EQ(Pixel(shown, 100, 685), kv::editor::kOutsidePageColour);
}

TEST_F(EditViewTest, GridHasSeventeenRowsEndingOnTheBottomEdgeAndTwentyFiveColumns) {
    view->Display().grid = true;
    view->RepaintCanvas();
    CBitmap shown;
    RenderCanvas(shown);
    Screenshot(Canvas(), "edit-canvas-grid");
    std::vector<int> rows;
    for (int y = 0; y < 700; ++y) {
        if (Pixel(shown, 20, y) == kv::editor::kGridColour) {
            rows.push_back(y);
        }
    }
    std::vector<int> columns;
    for (int x = 0; x < 1100; ++x) {
        if (Pixel(shown, x, 20) == kv::editor::kGridColour) {
            columns.push_back(x);
        }
    }
    ASSERT_EQ(rows.size(), 17u);
    EXPECT_EQ(rows.front(), 40);
    EXPECT_EQ(rows.back(), 680);
    ASSERT_EQ(columns.size(), 25u);
    EXPECT_EQ(columns.back(), 1000);
}

TEST_F(EditViewTest, WithoutTheBackgroundThePageIsNotFilled) {
    view->Display().background = false;
    CBitmap shown;
    RenderCanvas(shown);
    // What lay under the page stays; the objects and the outside are painted.
    EXPECT_EQ(Pixel(shown, 20, 20), RGB(1, 2, 3));
    EXPECT_TRUE(Near(Pixel(shown, 250, 200), kShapeFill));
    EXPECT_EQ(Pixel(shown, 1010, 100), kv::editor::kOutsidePageColour);
}

TEST_F(EditViewTest, TheBackgroundScreenShowsNoCachedPictureUnderItself) {
    // The cache holds the full-page picture; the picture itself now covers the left half only.
    backgroundPicture->SetPosition(CRect(0, 0, 500, 680), FALSE);
    screen->HideComponents();
    view->SetCurrentPage(Course().BackgroundScreen);
    Course().BackgroundScreen->ShowComponents();
    CBitmap shown;
    RenderCanvas(shown);
    EXPECT_TRUE(Near(Pixel(shown, 100, 100), kPageBackground));
    EXPECT_EQ(Pixel(shown, 800, 100), RGB(255, 255, 255));
}
} // namespace
} // namespace kvtest
