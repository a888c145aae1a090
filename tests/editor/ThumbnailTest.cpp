#include "editor/CanvasRenderer.h"
#include "editor/EditorFixture.h"

#include "objects/pictures/ComponentBackgroundImage.h"

#include <gtest/gtest.h>

namespace {
using kv::editor::CanvasRenderer;
using kvtest::CompareWithReference;
using kvtest::Pixel;
using kvtest::SizeOf;

class Thumbnails : public ::testing::Test {
protected:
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
    EXPECT_EQ(Pixel(large, 10, 160), kvtest::kBackgroundFill);
}

TEST(ThumbnailSizes, FollowThePageShape) {
    struct Case {
        int width, height;
        CSize small, large;
    };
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
