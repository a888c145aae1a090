/*
 * Draws a small course into memory bitmaps through CanvasRenderer and reads single pixels back to
 * see what was painted where. The fixture gives the renderer its document and current screen; a
 * test then adds objects, builds or refreshes the cached background where it needs one, draws, and
 * probes points whose colour tells which layer is on top. Objects appear on the canvas after
 * SetShownComponents has been called for their screen. The later tests cover the cache's rebuild
 * conditions and the separate paths for publishing, printing and screen bitmaps.
 */
#include "editor/CanvasRenderer.h"
#include "editor/EditorFixture.h"

#include "objects/pictures/ComponentBackgroundImage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using kv::editor::CanvasRenderer;
using kv::editor::kGridColour;
using kv::editor::kOutsidePageColour;
using kvtest::Pixel;

constexpr COLORREF kWhite = RGB(255, 255, 255);

// A course with a background picture over the whole page and a top bar, shown on a canvas larger
// than the page.
class CanvasPainting : public ::testing::Test {
protected:
    CanvasPainting() {
        // The picture is added before the bar because later parts are painted over earlier ones;
        // the other way round, the bar would be hidden.
        course.AddBackgroundPart(CComponentBackgroundImage::kBackground, CRect(0, 0, 1008, 680),
                                 kvtest::kBackgroundFill);
        course.AddBackgroundPart(CComponentBackgroundImage::kTopBar, CRect(0, 0, 1008, 60),
                                 kvtest::kTopBarFill);
        renderer.SetDocument(&course.doc);
        renderer.SetCurrentScreen(course.screen);
    }
    // Declared before the renderer, which is given pointers into it: members are destroyed in
    // reverse order, so the renderer goes first.
    kvtest::EditorCourse course;
    CanvasRenderer renderer;
    // Leaves a strip of 92 pixels to the right of the page and one of 80 below it for the outside
    // colour.
    const CRect client{0, 0, 1100, 760};
};

TEST_F(CanvasPainting, PageShowsTheBackgroundStretchedAndTheWindowColourOutside) {
    course.FillScreen();
    renderer.SetShownComponents(*course.screen);
    ASSERT_TRUE(renderer.BuildBackgroundBitmap());
    kvtest::DrawTarget target(client.Width(), client.Height());
    renderer.OnDraw(&target.dc, client);
    struct Probe {
        int x, y;
        COLORREF colour;
    };
    // Right and bottom edges are exclusive: (1007, 679) is the last pixel of the page, while x =
    // 1008 and y = 680 already lie outside. The point (950, 300) misses all the objects and so
    // shows the background.
    const Probe probes[] = {
        {50, 650, kvtest::kBackgroundFill}, {1007, 679, kvtest::kBackgroundFill},
        {20, 20, kvtest::kTopBarFill},      {250, 200, kvtest::kRectangleFill},
        {650, 350, kvtest::kEllipseFill},   {950, 300, kvtest::kBackgroundFill},
        {1008, 100, kOutsidePageColour},    {1099, 759, kOutsidePageColour},
        {500, 680, kOutsidePageColour},     {1050, 700, kOutsidePageColour},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(Pixel(target.bitmap, p.x, p.y), p.colour) << p.x << "," << p.y;
    }
}

TEST_F(CanvasPainting, GridEveryFortyPixelsEndsOnTheBottomEdgeAndBeforeTheRightEdge) {
    ASSERT_TRUE(renderer.BuildBackgroundBitmap());
    // Set after the bitmap was built, so the lines have to come from OnDraw and not from the
    // cached picture.
    renderer.Options().grid = true;
    kvtest::DrawTarget target(client.Width(), client.Height());
    renderer.OnDraw(&target.dc, client);
    std::vector<int> rows;
    for (int y = 0; y < client.Height(); ++y) {
        // Column 20 lies midway between the page edge and the first grid line at 40, so it meets
        // horizontal lines without running along a vertical one. The scan covers the whole client
        // area, so a stray line outside the page would be found too.
        if (Pixel(target.bitmap, 20, y) == kGridColour) {
            rows.push_back(y);
        }
    }
    std::vector<int> columns;
    for (int x = 0; x < client.Width(); ++x) {
        if (Pixel(target.bitmap, x, 20) == kGridColour) {
            columns.push_back(x);
        }
    }
    std::vector<int> expectedRows;
    // 680 is a multiple of 40, so the 17th row falls on y = 680, one pixel below the page. 1008 is
    // not, so the 25th and last column is at 1000.
    for (int y = 40; y <= 680; y += 40) {
        expectedRows.push_back(y);
    }
    std::vector<int> expectedColumns;
    for (int x = 40; x <= 1000; x += 40) {
        expectedColumns.push_back(x);
    }
    EXPECT_EQ(rows, expectedRows);
    EXPECT_EQ(columns, expectedColumns);
    EXPECT_EQ(rows.size(), 17u);
    EXPECT_EQ(columns.size(), 25u);
    EXPECT_EQ(Pixel(target.bitmap, 1008, 300), kOutsidePageColour);
    EXPECT_EQ(Pixel(target.bitmap, 1000, 679), kGridColour);
    EXPECT_EQ(Pixel(target.bitmap, 1000, 680), kGridColour) << "the bottom line crosses the last column";
}

TEST_F(CanvasPainting, WithoutShowBackgroundThePageIsLeftAsItWas) {
    ASSERT_TRUE(renderer.BuildBackgroundBitmap());
    course.FillScreen();
    renderer.SetShownComponents(*course.screen);
    renderer.Options().showBackground = false;
    kvtest::DrawTarget target(client.Width(), client.Height());
    // DrawTarget starts out white, which would look the same as a painted page. An odd colour
    // shows that the page area was really left alone.
    target.dc.FillSolidRect(0, 0, client.Width(), client.Height(), RGB(1, 2, 3));
    renderer.OnDraw(&target.dc, client);
    EXPECT_EQ(Pixel(target.bitmap, 50, 650), RGB(1, 2, 3)) << "no white page, no background picture";
    EXPECT_EQ(Pixel(target.bitmap, 250, 200), kvtest::kRectangleFill);
    EXPECT_EQ(Pixel(target.bitmap, 1050, 100), kOutsidePageColour);
}

TEST_F(CanvasPainting, BackgroundScreenShowsNoCachedPictureUnderItself) {
    ASSERT_TRUE(renderer.BuildBackgroundBitmap());
    // The cached picture exists but must not be used here: the background screen's parts are
    // themselves the objects being shown, and they would otherwise appear twice.
    renderer.SetCurrentScreen(course.doc.BackgroundScreen);
    kvtest::DrawTarget target(client.Width(), client.Height());
    renderer.OnDraw(&target.dc, client);
    EXPECT_EQ(Pixel(target.bitmap, 50, 650), kWhite);
    // Its own parts are drawn as the objects it shows.
    renderer.SetShownComponents(*course.doc.BackgroundScreen);
    renderer.OnDraw(&target.dc, client);
    EXPECT_EQ(Pixel(target.bitmap, 50, 650), kvtest::kBackgroundFill);
}

// No bitmap is built in this test, so the page colour has to come straight from the document. It
// also depends on a current screen: without one, the custom colour is ignored.
TEST_F(CanvasPainting, CustomBackgroundColourFillsThePageWithoutABackgroundScreenPicture) {
    course.doc.UseCustomBackground = TRUE;
    course.doc.BgColor = RGB(10, 200, 30);
    kvtest::DrawTarget target(client.Width(), client.Height());
    renderer.OnDraw(&target.dc, client);
    EXPECT_EQ(Pixel(target.bitmap, 500, 500), RGB(10, 200, 30));
    renderer.SetCurrentScreen(nullptr);
    renderer.OnDraw(&target.dc, client);
    EXPECT_EQ(Pixel(target.bitmap, 500, 500), kWhite) << "no current screen: the white page only";
}

TEST_F(CanvasPainting, BackgroundPageColourFollowsTheCourse) {
    // The background picture covers the probed point and would hide the page colour. RemoveHead
    // just unlinks a part, so it has to be deleted here.
    while (!course.doc.BackgroundScreen->Components.IsEmpty()) {
        delete course.doc.BackgroundScreen->Components.RemoveHead();
    }
    struct Case {
        BOOL custom;
        const char16_t* image;
        BOOL noTheme;
        COLORREF expected;
    };
    // The custom colour applies when it is switched on and no image is named. Otherwise the theme
    // colour is used if NoThemeBackground is set, and white if it is not; the second row shows an
    // image name overriding the custom colour.
    const Case cases[] = {
        {TRUE, u"", FALSE, RGB(10, 20, 30)},
        {TRUE, u"bg.png", TRUE, RGB(90, 80, 70)},
        {FALSE, u"", TRUE, RGB(90, 80, 70)},
        {FALSE, u"", FALSE, kWhite},
    };
    for (const Case& c : cases) {
        course.doc.UseCustomBackground = c.custom;
        course.doc.BgImage = c.image;
        course.doc.BgColor = RGB(10, 20, 30);
        course.doc.NoThemeBackground = c.noTheme;
        course.doc.ThemeBackgroundRGB[0] = 90;
        course.doc.ThemeBackgroundRGB[1] = 80;
        course.doc.ThemeBackgroundRGB[2] = 70;
        kvtest::DrawTarget target(1008, 680);
        renderer.RenderBackgroundPage(course.doc.BackgroundScreen, &target.dc, 0, 0);
        EXPECT_EQ(Pixel(target.bitmap, 500, 300), c.expected) << c.custom << c.noTheme;
    }
}

// RefreshBackgroundBitmap returns true when it rebuilt the bitmap and false when the cached one
// still fits. A caller can use the result to decide whether anything changed.
TEST_F(CanvasPainting, CachedBackgroundIsRebuiltOnlyWhenTheBackgroundScreenChanged) {
    ASSERT_TRUE(renderer.RefreshBackgroundBitmap()) << "first build";
    EXPECT_FALSE(renderer.RefreshBackgroundBitmap()) << "unchanged";
    auto* next = course.AddBackgroundPart(CComponentBackgroundImage::kNext, CRect(900, 620, 980, 660),
                                          kvtest::kNextFill);
    ASSERT_TRUE(renderer.RefreshBackgroundBitmap()) << "a part was added";
    kvtest::DrawTarget target(client.Width(), client.Height());
    renderer.OnDraw(&target.dc, client);
    EXPECT_EQ(Pixel(target.bitmap, 940, 640), kvtest::kNextFill);
    EXPECT_FALSE(renderer.RefreshBackgroundBitmap());
    // The part is moved through the pointer kept from AddBackgroundPart, with no notice to the
    // renderer, so the refresh has to detect the change itself. The old centre (940, 640) must
    // fall back to the background and the new one (140, 640) show the part.
    next->SetPosition(CRect(100, 620, 180, 660), FALSE);
    ASSERT_TRUE(renderer.RefreshBackgroundBitmap()) << "a part was moved";
    renderer.OnDraw(&target.dc, client);
    EXPECT_EQ(Pixel(target.bitmap, 940, 640), kvtest::kBackgroundFill);
    EXPECT_EQ(Pixel(target.bitmap, 140, 640), kvtest::kNextFill);
    // What counts is the resulting colour, not the flag: turning the option on while the colour
    // stays white needs no rebuild.
    course.doc.UseCustomBackground = TRUE;
    EXPECT_FALSE(renderer.RefreshBackgroundBitmap()) << "the custom colour is the same white";
    course.doc.BgColor = RGB(10, 20, 30);
    EXPECT_TRUE(renderer.RefreshBackgroundBitmap()) << "the background colour changed";
    renderer.FreeBackgroundBitmap();
    EXPECT_EQ(renderer.GetBackgroundBitmap(), nullptr);
    EXPECT_TRUE(renderer.RefreshBackgroundBitmap()) << "freed: built again";
}

TEST_F(CanvasPainting, PublishingBackgroundLeavesOutButtonsThenBars) {
    course.AddBackgroundPart(CComponentBackgroundImage::kNext, CRect(900, 620, 980, 660), kvtest::kNextFill);
    struct Case {
        int withoutBars, withoutButtons;
        COLORREF next, topBar;
    };
    // The first flag drops the bars and the second the buttons. Where a part is left out, the
    // background picture below it shows through.
    const Case cases[] = {
        {0, 0, kvtest::kNextFill, kvtest::kTopBarFill},
        {0, 1, kvtest::kBackgroundFill, kvtest::kTopBarFill},
        {1, 1, kvtest::kBackgroundFill, kvtest::kBackgroundFill},
    };
    CBitmap out; // reused: each rendering replaces the last
    for (const Case& c : cases) {
        ASSERT_TRUE(renderer.RenderBackgroundToBitmap(out, c.withoutBars, c.withoutButtons));
        EXPECT_EQ(kvtest::SizeOf(out), CSize(1008, 680));
        EXPECT_EQ(Pixel(out, 940, 640), c.next) << c.withoutBars << c.withoutButtons;
        EXPECT_EQ(Pixel(out, 500, 30), c.topBar) << c.withoutBars << c.withoutButtons;
    }
    delete course.doc.BackgroundScreen;
    // Cleared at once, so that the document holds no pointer to the deleted screen and the
    // renderer can report false for a missing one.
    course.doc.BackgroundScreen = nullptr;
    EXPECT_FALSE(renderer.RenderBackgroundToBitmap(out, 0, 0));
}

TEST_F(CanvasPainting, PrintRenderDrawsShapesAndLinesButNoButtonsOrBackgroundParts) {
    course.FillScreen();
    course.AddBackgroundPart(CComponentBackgroundImage::kNext, CRect(0, 0, 50, 50), kvtest::kNextFill);
    // RemoveTail returns the part added just above, which moves to the content screen without ever
    // being in both lists. It would then print like any other object if its kind were not left
    // out.
    course.screen->Components.AddTail(course.doc.BackgroundScreen->Components.RemoveTail());
    kvtest::DrawTarget target(1008, 680);
    renderer.DrawPageForPrint(course.screen, &target.dc);
    EXPECT_EQ(Pixel(target.bitmap, 250, 200), kvtest::kRectangleFill) << "rectangles print";
    EXPECT_EQ(Pixel(target.bitmap, 650, 350), kvtest::kEllipseFill);
    // Halfway along the line: at x = 500, y is 550 + 50 * 400 / 800 = 575.
    EXPECT_EQ(Pixel(target.bitmap, 500, 575), kvtest::kLineColour);
    EXPECT_EQ(Pixel(target.bitmap, 900, 85), kWhite) << "buttons never print";
    // This point also lies inside the course's top bar, so white shows that the background screen
    // is not printed either.
    EXPECT_EQ(Pixel(target.bitmap, 25, 25), kWhite) << "background parts never print";
}

TEST_F(CanvasPainting, ScreenBitmapHasTheBackgroundExceptOnQuestionScreens) {
    course.FillScreen();
    struct Case {
        int type;
        bool showBackground;
        COLORREF corner;
    };
    // Type 2 follows the showBackground option. For types 3, 10 and 12 the page stays white even
    // with the option on, while the objects are drawn in every row.
    const Case cases[] = {{2, true, kvtest::kBackgroundFill},
                          {2, false, kWhite},
                          {3, true, kWhite},
                          {10, true, kWhite},
                          {12, true, kWhite}};
    for (const Case& c : cases) {
        course.screen->Type = c.type;
        renderer.Options().showBackground = c.showBackground;
        CBitmap out;
        ASSERT_TRUE(renderer.RenderScreenBitmap(course.screen, out, 0, 0, 1008, 680));
        EXPECT_EQ(kvtest::SizeOf(out), CSize(1008, 680));
        EXPECT_EQ(Pixel(out, 50, 650), c.corner) << "type " << c.type;
        EXPECT_EQ(Pixel(out, 250, 200), kvtest::kRectangleFill) << "type " << c.type;
        // Render mode must be switched off again on return, or later drawing with the same
        // renderer would be affected.
        EXPECT_FALSE(renderer.InRenderMode());
    }
    CBitmap out;
    // A missing screen or a width of 0 is refused with false.
    EXPECT_FALSE(renderer.RenderScreenBitmap(nullptr, out, 0, 0, 10, 10));
    EXPECT_FALSE(renderer.RenderScreenBitmap(course.screen, out, 0, 0, 0, 10));
    // These two return nothing to check; the test passes if null arguments are tolerated.
    renderer.RenderPage(nullptr, nullptr);
    renderer.DrawPageComponents(course.screen, nullptr, 0, 0);
}
} // namespace
