/*
 * Saves screens to picture files through the globally registered screen renderer and reads the
 * files back to check size and colour. A ScreenPictures object registers itself when built and
 * unregisters when destroyed, so saving has to happen while it lives.
 */
#include "editor/ScreenPictures.h"
#include "editor/CanvasRenderer.h"
#include "editor/EditorFixture.h"

#include "platform/image/CxImage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
TEST(ScreenPictures, SavedScreenshotIsTheRenderedScreen) {
    kvtest::EditorCourse course(1260, 850);
    course.FillScreen();
    kv::editor::CanvasRenderer renderer;
    renderer.SetDocument(&course.doc);
    kvtest::TempDir dir;
    CString path(dir / "shot.png");
    {
        kv::editor::ScreenPictures pictures(renderer);
        EXPECT_EQ(kv::GetScreenRenderer(), &pictures);
        ASSERT_TRUE(kv::SavePageScreenshot(course.screen, path, 1));
        // The same screen is turned into a question screen, so the differing picture size can only
        // come from its type, not from the course size.
        course.screen->Type = 3;
        CString question(dir / "question.png");
        ASSERT_TRUE(kv::SavePageScreenshot(course.screen, question, 2));
        CxImage image;
        ASSERT_TRUE(image.Load(question));
        EXPECT_EQ(image.GetWidth(), 1008u) << "question screens keep the base page size";
        EXPECT_EQ(image.GetHeight(), 680u);
    }
    EXPECT_EQ(kv::GetScreenRenderer(), nullptr);
    CxImage image;
    ASSERT_TRUE(image.Load(path));
    EXPECT_EQ(image.GetWidth(), 1260u);
    EXPECT_EQ(image.GetHeight(), 850u);
    // The colour is checked by limits, not by an exact value.
    const RGBQUAD red = image.GetPixelColor(250, 200);
    EXPECT_GT(red.rgbRed, 180);
    EXPECT_LT(red.rgbGreen, 80);
}
} // namespace
