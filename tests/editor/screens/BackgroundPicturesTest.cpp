// What the built background screen looks like where no edit window paints it: printed screens,
// screen pictures and thumbnails show the course name in its font and colour while the course
// shows it, and the background picture stretched, centred or tiled as the course places it.
#include "editor/screens/ScreensFixture.h"

#include "editor/CanvasRenderer.h"
#include "editor/screens/BackgroundScreen.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentBackgroundImage.h"
#include "objects/pictures/PictureDisplay.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/image/CxImage.h"
#include "support/TempDir.h"

#include <cstdlib>

using namespace kv::editor;

namespace kvtest {
namespace {
constexpr COLORREF kNameInk = RGB(13, 201, 57);
constexpr COLORREF kPictureFill = RGB(90, 20, 160);

COLORREF PixelAt(CBitmap& bitmap, int x, int y) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    const COLORREF c = dc.GetPixel(x, y);
    dc.SelectObject(old);
    return c;
}

bool Near(COLORREF a, COLORREF b, int tolerance) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
           std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// Pixels within tolerance of the colour, inside and outside the area.
struct Ink {
    int inside = 0;
    int outside = 0;
};

Ink InkOf(CBitmap& bitmap, COLORREF colour, const CRect& area, int tolerance) {
    BITMAP bm{};
    bitmap.GetBitmap(&bm);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    Ink ink;
    for (int y = 0; y < bm.bmHeight; ++y) {
        for (int x = 0; x < bm.bmWidth; ++x) {
            if (Near(dc.GetPixel(x, y), colour, tolerance)) {
                (area.PtInRect(CPoint(x, y)) ? ink.inside : ink.outside) += 1;
            }
        }
    }
    dc.SelectObject(old);
    return ink;
}

CComponentBackgroundImage* PaintedPart(CMetaMPage* screen, int code) {
    for (CComponentBase* c : screen->ComponentsOfType(kv::kBackgroundImage)) {
        auto* part = static_cast<CComponentBackgroundImage*>(c);
        if (part->GetPartNumber() == code) {
            return part;
        }
    }
    return nullptr;
}

// The area scaled from the page into a w x h picture of it, one pixel wider on every side.
CRect Scaled(const CRect& r, int w, int h) {
    return CRect(r.left * w / 1008 - 1, r.top * h / 680 - 1, r.right * w / 1008 + 2, r.bottom * h / 680 + 2);
}

class BackgroundPicturesTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        renderer.SetDocument(&doc);
        content = Add("1", 2, "Intro");
    }
    void Build() { BuildBackgroundScreen(doc, measurer, state, nullptr, nullptr); }
    CanvasRenderer renderer;
    CMetaMPage* content = nullptr;
};
} // namespace

TEST_F(BackgroundPicturesTest, TheCourseNameIsInkedInRenderedScreensOnlyWhileTheCourseShowsIt) {
    doc.FontColor[1] = kNameInk;
    doc.FontSizePoints[1] = u"28";
    doc.FontWeight[1] = u"bold";
    struct Case {
        BOOL shown;
        const char16_t* name;
        bool inked;
    };
    for (const Case& c : {Case{TRUE, u"Harbour Safety Induction", true},
                          Case{FALSE, u"Harbour Safety Induction", false}, Case{TRUE, u"", false}}) {
        SCOPED_TRACE(CString(c.name).ToUtf8() + (c.shown ? " shown" : " not shown"));
        doc.ShowCourseNameOnTopBar = c.shown;
        doc.CourseName = c.name;
        Build();
        const CComponentBackgroundImage* part =
            PaintedPart(doc.BackgroundScreen, CComponentBackgroundImage::kCourseName);
        ASSERT_EQ(part != nullptr, c.inked);
        const CRect where = part != nullptr ? part->GetRect() : CRect();

        // A printed screen and a published screen picture: the screen over the rendered background.
        CBitmap printed;
        ASSERT_TRUE(renderer.RenderScreenBitmap(content, printed, 0, 0, 1008, 680));
        const Ink full = InkOf(printed, kNameInk, where, 0);
        EXPECT_EQ(full.inside > 100, c.inked) << full.inside;
        EXPECT_EQ(full.outside, 0);

        // The background screen's own thumbnail, and the canvas's over the cached background.
        CBitmap thumbnail;
        ASSERT_TRUE(renderer.RenderThumbnail2(doc.BackgroundScreen, thumbnail));
        const Ink small = InkOf(thumbnail, kNameInk, Scaled(where, 190, 170), 60);
        EXPECT_EQ(small.inside > 3, c.inked) << small.inside;
        EXPECT_EQ(small.outside, 0);
        renderer.SetCurrentScreen(content);
        ASSERT_TRUE(renderer.BuildBackgroundBitmap());
        CBitmap canvas;
        ASSERT_TRUE(renderer.RenderThumbnail2(nullptr, canvas));
        EXPECT_EQ(InkOf(canvas, kNameInk, Scaled(where, 190, 170), 60).inside > 3, c.inked);
        renderer.SetCurrentScreen(nullptr);
    }

    // Renaming the course makes the cached background stale; rebuilt, it shows the new name.
    doc.ShowCourseNameOnTopBar = TRUE;
    doc.CourseName = u"Dock";
    Build();
    const CRect where = PaintedPart(doc.BackgroundScreen, CComponentBackgroundImage::kCourseName)->GetRect();
    ASSERT_TRUE(renderer.BuildBackgroundBitmap());
    EXPECT_FALSE(renderer.RefreshBackgroundBitmap());
    doc.CourseName = u"Wharf";
    doc.FontColor[1] = RGB(200, 0, 0);
    EXPECT_TRUE(renderer.RefreshBackgroundBitmap());
    EXPECT_EQ(InkOf(*renderer.GetBackgroundBitmap(), kNameInk, where, 0).inside, 0);
    EXPECT_GT(InkOf(*renderer.GetBackgroundBitmap(), RGB(200, 0, 0), where, 0).inside, 20);
    // The published background without bars leaves the name out with the top bar.
    CBitmap withoutBars;
    ASSERT_TRUE(renderer.RenderBackgroundToBitmap(withoutBars, 1, 0));
    EXPECT_EQ(InkOf(withoutBars, RGB(200, 0, 0), where, 0).inside, 0);
}

TEST_F(BackgroundPicturesTest, TheBackgroundPictureIsPlacedAndPaintedAsTheCourseSays) {
    TempDir dir;
    CxImage picture;
    ASSERT_TRUE(kv::MakeFilledPicture(picture, 100, 80, kPictureFill, false));
    const std::string file = dir / "own.png";
    ASSERT_TRUE(picture.Save(CString(file.c_str()), CXIMAGE_FORMAT_PNG));
    doc.UseCustomBackground = TRUE;
    doc.BgImage = CString(file.c_str());
    doc.HideTopBar = TRUE;
    doc.HideNavigationBar = TRUE;
    doc.UseProgressBar = FALSE;
    for (NavButton& b : doc.Buttons) {
        b.Use = FALSE;
    }
    struct Case {
        const char* placement;
        BOOL asIs, resize, centre, tile;
        CRect rect;
        bool farCorner; // the picture's colour near the page's bottom-right corner
        bool middle;    // and at the page's centre
    };
    const Case cases[] = {
        {"as is", TRUE, FALSE, FALSE, FALSE, CRect(0, 0, 100, 80), false, false},
        {"resize", FALSE, TRUE, FALSE, FALSE, CRect(0, 0, 1008, 680), true, true},
        {"centre", FALSE, FALSE, TRUE, FALSE, CRect(454, 300, 554, 380), false, true},
        {"tile", FALSE, FALSE, FALSE, TRUE, CRect(0, 0, 1008, 680), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        doc.BgImageAsIs = c.asIs;
        doc.BgImageResize = c.resize;
        doc.BgImageCenter = c.centre;
        doc.UseBgImgTile = c.tile;
        Build();
        CComponentBackgroundImage* part =
            PaintedPart(doc.BackgroundScreen, CComponentBackgroundImage::kBackground);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->GetRect(), c.rect);
        EXPECT_EQ(part->GetDisplayModes().Stretch, c.resize ? 1 : 0);
        EXPECT_EQ(part->GetDisplayModes().Centre, c.centre ? 1 : 0);
        EXPECT_EQ(part->GetDisplayModes().Tile, c.tile ? 1 : 0);
        CBitmap printed;
        ASSERT_TRUE(renderer.RenderScreenBitmap(content, printed, 0, 0, 1008, 680));
        EXPECT_EQ(PixelAt(printed, c.rect.left + 5, c.rect.top + 5), kPictureFill);
        EXPECT_EQ(PixelAt(printed, 1000, 670) == kPictureFill, c.farCorner);
        EXPECT_EQ(PixelAt(printed, 504, 340) == kPictureFill, c.middle);
    }

    // The theme's background picture and bars are stretched over their parts; buttons are not.
    doc.UseCustomBackground = FALSE;
    doc.HideTopBar = FALSE;
    doc.Buttons[0].Use = TRUE;
    Build();
    for (int code : {CComponentBackgroundImage::kBackground, CComponentBackgroundImage::kTopBar}) {
        ASSERT_NE(PaintedPart(doc.BackgroundScreen, code), nullptr) << code;
        EXPECT_EQ(PaintedPart(doc.BackgroundScreen, code)->GetDisplayModes().Stretch, 1) << code;
    }
    ASSERT_NE(PaintedPart(doc.BackgroundScreen, CComponentBackgroundImage::kNext), nullptr);
    EXPECT_EQ(PaintedPart(doc.BackgroundScreen, CComponentBackgroundImage::kNext)->GetDisplayModes().Stretch,
              0);
}
} // namespace kvtest
