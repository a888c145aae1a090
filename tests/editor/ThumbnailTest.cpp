/*
 * Checks the small and the large thumbnail of a screen, or of the canvas when no screen is passed.
 * Results are compared with stored references, with a renderer that has drawn nothing before, and
 * with a plain render and stretch written out here. Between them these comparisons show that the
 * picture is right and that one render leaves nothing behind for the next. The last test covers
 * how the thumbnail size follows the page shape.
 */
#include "editor/CanvasRenderer.h"
#include "editor/EditorFixture.h"
#include "shell/CoursePage.h"

#include "objects/pictures/ComponentBackgroundImage.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {
using kv::editor::CanvasRenderer;
using kvtest::CompareWithReference;
using kvtest::Pixel;
using kvtest::SizeOf;

class Thumbnails : public ::testing::Test {
protected:
    // The course is filled before the renderer is given its document and current screen, so each
    // test starts from a complete course. The background part covers the whole page, which lets a
    // test tell from one pixel whether the background was drawn.
    Thumbnails() {
        course.AddBackgroundPart(CComponentBackgroundImage::kBackground, CRect(0, 0, 1008, 680),
                                 kvtest::kBackgroundFill);
        course.FillScreen();
        renderer.SetDocument(&course.doc);
        renderer.SetCurrentScreen(course.screen);
    }
    kvtest::EditorCourse course;
    CanvasRenderer renderer;
};

TEST_F(Thumbnails, SmallThumbnailOfAScreenMatchesItsReference) {
    CBitmap out;
    ASSERT_TRUE(renderer.RenderThumbnail(course.screen, out));
    EXPECT_EQ(SizeOf(out), CSize(100, 67));
    EXPECT_EQ(CompareWithReference(out, "thumbnail-screen"), "");
    // The thumbnail render must leave both modes switched off again, or later drawing with the
    // same renderer would still run in them.
    EXPECT_FALSE(renderer.InFrameMode());
    EXPECT_FALSE(renderer.InRenderMode());
}

TEST_F(Thumbnails, LargeThumbnailOfAScreenMatchesItsReference) {
    CBitmap out;
    ASSERT_TRUE(renderer.RenderThumbnail2(course.screen, out));
    EXPECT_EQ(SizeOf(out), CSize(190, 170));
    EXPECT_EQ(CompareWithReference(out, "thumbnail2-screen"), "");
    // The rectangle (100, 100, 400, 300) lands near (47, 50); the button is never drawn.
    EXPECT_EQ(Pixel(out, 47, 50), kvtest::kRectangleFill);
    EXPECT_EQ(Pixel(out, 170, 20), RGB(255, 255, 255));
}

TEST_F(Thumbnails, CanvasThumbnailsKeepTheBackgroundOnlyInTheLargeOne) {
    // Passing no screen draws what the canvas shows, so the background bitmap and the shown
    // components have to be set up first.
    ASSERT_TRUE(renderer.BuildBackgroundBitmap());
    renderer.SetShownComponents(*course.screen);
    renderer.Options().grid = true;
    CBitmap small;
    ASSERT_TRUE(renderer.RenderThumbnail(nullptr, small));
    EXPECT_EQ(CompareWithReference(small, "thumbnail-canvas"), "");
    EXPECT_EQ(Pixel(small, 50, 60), RGB(255, 255, 255)) << "frame mode: no background picture";
    CBitmap large;
    ASSERT_TRUE(renderer.RenderThumbnail2(nullptr, large));
    EXPECT_EQ(CompareWithReference(large, "thumbnail2-canvas"), "");
    // This pixel comes from about (53, 640) on the page, where the background fill shows.
    EXPECT_EQ(Pixel(large, 10, 160), kvtest::kBackgroundFill);
}

// "" when the two bitmaps have the same size and pixels, else the first difference.
std::string Difference(const CBitmap& a, const CBitmap& b) {
    if (SizeOf(a) != SizeOf(b)) {
        return "sizes differ";
    }
    // The sizes are equal from here on, so one size serves both bitmaps. The scan stops at the
    // first difference to keep the failure message short.
    const CSize size = SizeOf(a);
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            if (Pixel(a, x, y) != Pixel(b, x, y)) {
                std::ostringstream out;
                out << "pixel " << x << "," << y;
                return out.str();
            }
        }
    }
    return "";
}

// A screen's thumbnail made the way it was first built: the page rendered on a fresh white
// bitmap (in the small one's frame mode with its outline), then stretched onto a white bitmap.
void RenderAsFirstBuilt(CanvasRenderer& renderer, CMetaMPage& screen, bool frame, CSize size, CBitmap& out) {
    const CSize page(kv::GetCoursePageWidth(), kv::GetCoursePageHeight());
    kvtest::DrawTarget full(page.cx, page.cy);
    if (frame) {
        // The outline goes down before the components, so that they cover it where they overlap,
        // and it lies 5 pixels in from the sides and 4 from the top and bottom.
        CRect outline(0, 0, page.cx, page.cy);
        outline.DeflateRect(5, 4);
        full.dc.Rectangle(&outline);
    }
    renderer.DrawPageComponents(&screen, &full.dc, 0, 0);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    out.CreateCompatibleBitmap(&dc, size.cx, size.cy);
    CBitmap* old = dc.SelectObject(&out);
    dc.FillSolidRect(0, 0, size.cx, size.cy, RGB(255, 255, 255));
    dc.StretchBlt(0, 0, size.cx, size.cy, &full.dc, 0, 0, page.cx, page.cy, SRCCOPY);
    // Takes the finished bitmap out of the device context, because a bitmap can be selected into
    // only one at a time and the caller reads its pixels next.
    dc.SelectObject(old);
}

TEST_F(Thumbnails, OneRendererMakesTheSamePixelsScreenAfterScreen) {
    // A screen painted all over, rendered between the others, leaves nothing behind.
    CMetaMPage painted(2, u"Painted", u"", u"", 0, u"2", 2, -1);
    // The shape reaches past the page on every side, so any pixel left over from this screen would
    // show up in the next thumbnail.
    course.AddShape(painted, 12, CRect(-200, -200, 1300, 900), RGB(10, 200, 10));
    renderer.Options().showBackground = false;
    renderer.SetShownComponents(*course.screen);
    // The three sources run twice in the same order, so each is drawn once after another source
    // has used the renderer, and the first screen also follows the canvas.
    CMetaMPage* const order[] = {course.screen, &painted, nullptr, course.screen, &painted, nullptr};
    for (CMetaMPage* screen : order) {
        const std::string name = screen != nullptr ? screen->GetName().ToUtf8() : "the canvas";
        CBitmap small;
        CBitmap large;
        ASSERT_TRUE(renderer.RenderThumbnail(screen, small));
        ASSERT_TRUE(renderer.RenderThumbnail2(screen, large));
        // As a renderer that never rendered before makes them.
        CanvasRenderer fresh;
        // The new renderer gets the same document, screen, options and shown components as the
        // shared one. The only difference left is what the shared one has drawn before.
        fresh.SetDocument(&course.doc);
        fresh.SetCurrentScreen(course.screen);
        fresh.Options().showBackground = false;
        fresh.SetShownComponents(*course.screen);
        CBitmap freshSmall;
        CBitmap freshLarge;
        ASSERT_TRUE(fresh.RenderThumbnail(screen, freshSmall));
        ASSERT_TRUE(fresh.RenderThumbnail2(screen, freshLarge));
        EXPECT_EQ(Difference(small, freshSmall), "") << name;
        EXPECT_EQ(Difference(large, freshLarge), "") << name;
        // The plain render needs a page to draw, so the canvas case is compared with the new
        // renderer only.
        if (screen != nullptr) {
            CBitmap firstSmall;
            CBitmap firstLarge;
            RenderAsFirstBuilt(renderer, *screen, true, SizeOf(small), firstSmall);
            RenderAsFirstBuilt(renderer, *screen, false, SizeOf(large), firstLarge);
            EXPECT_EQ(Difference(small, firstSmall), "") << name;
            EXPECT_EQ(Difference(large, firstLarge), "") << name;
        }
    }
}

TEST(ThumbnailSizes, FollowThePageShape) {
    struct Case {
        int width, height;
        CSize small, large;
    };
    // The small width is fixed at 100 and the height follows the page, cut to whole pixels: 100 *
    // 680 / 1008 = 67.5 gives 67. The large size has just two forms, and a square page takes the
    // upright one, 170 x 190.
    const Case cases[] = {
        {1008, 680, CSize(100, 67), CSize(190, 170)},
        {680, 1008, CSize(100, 148), CSize(170, 190)},
        {800, 800, CSize(100, 100), CSize(170, 190)},
        {1260, 850, CSize(100, 67), CSize(190, 170)},
    };
    for (const Case& c : cases) {
        kvtest::EditorCourse course(c.width, c.height);
        course.FillScreen();
        CanvasRenderer renderer;
        renderer.SetDocument(&course.doc);
        CBitmap small;
        CBitmap large;
        ASSERT_TRUE(renderer.RenderThumbnail(course.screen, small));
        ASSERT_TRUE(renderer.RenderThumbnail2(course.screen, large));
        EXPECT_EQ(SizeOf(small), c.small) << c.width << "x" << c.height;
        EXPECT_EQ(SizeOf(large), c.large) << c.width << "x" << c.height;
    }
}
} // namespace
