// The background screen built from a shipped theme, as the canvas shows it: the bars and the Next
// button in the theme's colours at the rectangles the page element layout computes.
#include "editor/EditorFixture.h"
#include "editor/gui/EditViewFixture.h"

#include "editor/screens/ElementLayout.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentBackgroundImage.h"
#include "platform/image/CxImage.h"
#include "shell/ProgramInfo.h"

#include <cstdlib>

namespace kvtest {
namespace {
// Builds the background screen from the Classical theme, renders the canvas and compares chosen
// pixels with the matching points of the theme's own picture files. The course settings come
// first, then the layout is reset and built, and the screen is shown before it is rendered. Near
// compares red, green and blue separately and accepts a difference of up to 8 in each, so 100
// matches 108 but not 109.
bool Near(COLORREF a, const RGBQUAD& b, int tolerance = 8) {
    return std::abs(GetRValue(a) - b.rgbRed) <= tolerance &&
           std::abs(GetGValue(a) - b.rgbGreen) <= tolerance &&
           std::abs(GetBValue(a) - b.rgbBlue) <= tolerance;
}

CString ThemeFile(const char* file) {
    return CString(KV_DATA_DIR) + "/Themes/Classical/" + file;
}

class BackgroundBuildTest : public EditViewTest {
protected:
    void SetUp() override {
        EditViewTest::SetUp();
        kv::SetAppFolder(CString(KV_DATA_DIR));
    }
    void TearDown() override {
        // The folder is set through a free function and not through the view, so it is cleared
        // here to keep it from reaching the next test.
        kv::SetAppFolder(CString());
        EditViewTest::TearDown();
    }
};
} // namespace

TEST_F(BackgroundBuildTest, TheBarsAndTheNextButtonShowTheThemesPicturesAtTheirRectangles) {
    Course().Theme = u"Classical";
    Course().MultipleTopicCourse = 0;
    Course().UseProgressBar = FALSE;
    view->Layout().ResetBackgroundLayout();
    view->Layout().BuildBackgroundScreen();
    ShowScreen(screen);
    CBitmap shown;
    RenderCanvas(shown);
    Screenshot(Canvas(), "edit-canvas-theme-background");

    const CRect top = view->Layout().GetElementRect({}, kv::editor::kElemTopBar);
    const CRect nav = view->Layout().GetElementRect({}, kv::editor::kElemNavigationBar);
    EXPECT_EQ(top, CRect(0, 0, 1008, 60));
    EXPECT_EQ(nav, CRect(0, 620, 1008, 680));
    CxImage topPicture;
    CxImage navPicture;
    CxImage nextPicture;
    ASSERT_TRUE(topPicture.Load(ThemeFile("top.png"), CXIMAGE_FORMAT_PNG));
    ASSERT_TRUE(navPicture.Load(ThemeFile("nav.png"), CXIMAGE_FORMAT_PNG));
    ASSERT_TRUE(nextPicture.Load(ThemeFile("buttons/regular/nav_next.png"), CXIMAGE_FORMAT_PNG));
    // Probes clear of the screen's own shape and line.
    for (int x : {20, 700, 990}) {
        // The picture is stretched across 1008 pixels, so a screen column is scaled back to a
        // picture column: in a picture 504 wide, 700 becomes 350.
        EXPECT_TRUE(Near(Pixel(shown, x, 30), topPicture.GetPixelColor(x * topPicture.GetWidth() / 1008, 30)))
            << "top bar at " << x;
    }
    // Row 640 on the screen is row 20 of the bar, which starts at 620.
    EXPECT_TRUE(
        Near(Pixel(shown, 600, 640), navPicture.GetPixelColor(600 * navPicture.GetWidth() / 1008, 20)));
    EXPECT_EQ(CRect(Course().Buttons[kv::kBtnNext].Rect), CRect(928, 624, 1000, 676));
    CComponentBase* next = nullptr;
    for (CComponentBase* c : Course().BackgroundScreen->ComponentsOfType(kv::kBackgroundImage)) {
        if (static_cast<CComponentBackgroundImage*>(c)->GetPartNumber() == kv::editor::kElemNext) {
            next = c;
        }
    }
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetRect().left, 928);
    // (36, 26) is the middle of the 72 by 52 button. It is compared only if the picture is opaque
    // there, since otherwise the bar behind would show through.
    const RGBQUAD centre = nextPicture.GetPixelColor(36, 26);
    if (centre.rgbReserved == 255) {
        EXPECT_TRUE(Near(Pixel(shown, next->GetRect().left + 36, next->GetRect().top + 26), centre));
    }
    EXPECT_FALSE(Course().NoThemeBackground);
}
} // namespace kvtest
