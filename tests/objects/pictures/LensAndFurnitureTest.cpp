// The magnifier lens, the background screen's elements and the composed question-screen pictures.
#include "PictureFixtures.h"

#include "objects/pictures/ComponentBackgroundImage.h"
#include "objects/pictures/ComponentComposeImage.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/pictures/ComponentMagnifier.h"
#include "objects/pictures/SharedComposites.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/File.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/gfx/Gdi.h"
#include "shell/ProgramInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
using kvtest::TempDir;

// Checks the lens, the background elements and the composed pictures by setting up an element,
// then reading back its rectangle, pixels, bitmap handle or stored record. An element gets its
// part or style before its rectangle, and the rectangle before its file or composite, because
// position rules and picture sizes are worked out from what came before. IsDark and InkIn reduce
// drawn text to a box of dark pixels, so text is checked by place and size and not by exact
// glyphs. The course options, the app folder and the count of composed pictures live outside the
// elements, so the tests set, reset or compare them around each check.
bool IsDark(const CxImage& p, int x, int y) {
    const RGBQUAD q = p.GetPixelColor(x, y, false);
    // The channels are summed, so strong colours count as dark too: the lens frame RGB(221, 0, 0)
    // gives 221. Boxes searched for text must therefore leave the frame out. A light grey of 240
    // per channel gives 720 and does not count.
    return q.rgbRed + q.rgbGreen + q.rgbBlue < 300;
}

// Columns and rows that hold dark pixels inside a box of the picture.
struct Ink {
    // The starting values are the result for a box without dark pixels: left and top stay at 1 <<
    // 30, right and bottom at -1. The first dark pixel replaces all four.
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};
// The box excludes its right and bottom edges, as CRect does, but the returned Ink includes its
// last dark column and row. CRect(1, 1, 299, 72) searches columns 1 to 298 and rows 1 to 71.
Ink InkIn(const CxImage& p, const CRect& box) {
    Ink ink;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            if (IsDark(p, x, y)) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
    }
    return ink;
}

TEST(Magnifier, ANewLensIsRedFramedWhiteWithItsThreeLines) {
    CComponentMagnifier lens;
    EXPECT_EQ(lens.GetBorderColour(), RGB(221, 0, 0));
    // A lens refuses to be cloned, so a caller that copies elements has to handle a null result.
    EXPECT_EQ(lens.Clone(TRUE), nullptr);
    lens.SetPosition(CRect(0, 0, 300, 200), TRUE);
    // The lens picture is made here from the rectangle set just before; SetPosition has to come
    // first.
    lens.UpdateData(FALSE);
    const CxImage& p = lens.GetLensPicture();
    // An ASSERT, because the pixel reads below make sense only in a picture of this size.
    ASSERT_EQ(p.GetWidth(), 300u);
    EXPECT_EQ(CxImage::ToColor(p.GetPixelColor(0, 100, false)), RGB(221, 0, 0));
    EXPECT_EQ(CxImage::ToColor(p.GetPixelColor(150, 199, false)), RGB(221, 0, 0));
    EXPECT_EQ(CxImage::ToColor(p.GetPixelColor(5, 5, false)), RGB(255, 255, 255));
    // Baselines at 70, 85 and 100: three lines of text above the middle, none below it.
    EXPECT_GE(InkIn(p, CRect(1, 1, 299, 72)).top, 50);
    // The search starts at row 86, just under the second baseline, so it sees the third line
    // alone. Without that line top would stay at 1 << 30 and the check would fail.
    EXPECT_LT(InkIn(p, CRect(1, 86, 299, 101)).top, 101);
    // A right of -1 means no dark pixel at all. Starting at row 104 leaves a few rows under the
    // last baseline for descenders, and ending before 199 leaves out the bottom frame row.
    EXPECT_EQ(InkIn(p, CRect(1, 104, 299, 199)).right, -1);
    EXPECT_NE(lens.GetDisplayBitmap(), nullptr);
}

// A damaged record's giant rectangle (4854 x 9984 from a fuzzed file) gets no lens picture at
// once, instead of a minute spent filling one.
TEST(Magnifier, AGiantRectangleGetsNoLensPicture) {
    CComponentMagnifier lens;
    lens.SetPosition(CRect(0, 0, 4854, 9984), TRUE);
    lens.UpdateData(FALSE);
    EXPECT_EQ(lens.GetLensPicture().GetWidth(), 0u);
    // A long side alone does not rule a picture out: 4096 x 20 is about 82 thousand pixels,
    // against some 48 million for 4854 x 9984. The same lens recovers once its rectangle is
    // reasonable again.
    lens.SetPosition(CRect(0, 0, 4096, 20), TRUE);
    lens.UpdateData(FALSE);
    EXPECT_EQ(lens.GetLensPicture().GetWidth(), 4096u);
    EXPECT_EQ(CxImage::ToColor(lens.GetLensPicture().GetPixelColor(4000, 10, false)), RGB(255, 255, 255));
}

TEST(Magnifier, TheRecordKeepsItsRectangleWhateverTheVersion) {
    CComponentMagnifier lens;
    lens.SetPosition(CRect(5, 6, 105, 86), TRUE);
    lens.SetBorderColour(RGB(1, 2, 3));
    // For a lens the image file string serves as its key: GetMagnifierKey returns this same text
    // after loading.
    lens.SetImageFile(u"pic.jpg_abc");
    const std::string record = kvtest::StoreRecord(lens, "/nonexistent/c.ksv");
    CComponentMagnifier loaded;
    kvtest::LoadRecord(loaded, record, "/nonexistent/c.ksv", 10000040);
    EXPECT_EQ(loaded.GetRect(), CRect(5, 6, 105, 86));
    EXPECT_EQ(loaded.GetBorderColour(), RGB(1, 2, 3));
    EXPECT_EQ(loaded.GetMagnifierKey(), u"pic.jpg_abc");
    // Its picture is made when first drawn, framed in the colour read.
    EXPECT_EQ(loaded.GetLensPicture().GetWidth(), 0u);
    // Loading alone makes neither the lens picture nor a display bitmap; Draw below makes both.
    EXPECT_EQ(loaded.GetDisplayBitmap(), nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, 120, 100);
    CBitmap* old = dc.SelectObject(&bitmap);
    loaded.Draw(&dc);
    // The locals are destroyed in reverse order, the bitmap before the device context, so the
    // bitmap must be deselected first.
    dc.SelectObject(old);
    // The width follows from the stored rectangle: 105 - 5 = 100. Row 40 of column 0 then lies on
    // the left frame, away from the corners.
    ASSERT_EQ(loaded.GetLensPicture().GetWidth(), 100u);
    EXPECT_EQ(CxImage::ToColor(loaded.GetLensPicture().GetPixelColor(0, 40, false)), RGB(1, 2, 3));
    EXPECT_NE(loaded.GetDisplayBitmap(), nullptr);
}

TEST(Magnifier, KeysAreUniqueOnTheScreenAndKeepTheirShape) {
    kvtest::FakeScreen screen;
    CComponentMagnifier lens;
    const CString first = lens.MakeKey(u"/x/Pic.jpg", &screen);
    // The key is the file name without its folder, an underscore and then lowercase hex digits.
    // "Pic.jpg_" is 8 characters long, which is why the loop starts at index 8.
    ASSERT_EQ(first.Left(8), u"Pic.jpg_");
    for (int i = 8; i < first.GetLength(); ++i) {
        EXPECT_NE(CString(u"0123456789abcdef").Find(first[i]), -1) << i;
    }
    // Another lens and a picture already hold that key, as after loading an older course.
    CComponentMagnifier other;
    other.SetImageFile(first);
    CComponentImage picture;
    // No screen is passed here, so the key is made without elements to compare it against, and it
    // can repeat one already in use.
    picture.SetMagnifierKey(lens.MakeKey(u"/x/Pic.jpg", nullptr));
    screen.Add(&other);
    screen.Add(&picture);
    // The same path and screen as the first call; what differs is the elements added since. The
    // digits have to change while the file name part stays.
    const CString second = lens.MakeKey(u"/x/Pic.jpg", &screen);
    EXPECT_NE(second, first);
    EXPECT_EQ(second.Left(8), u"Pic.jpg_");
}

struct Background {
    kvtest::FakePictureCourse course;
    kvtest::FakeScreen screen;
    TempDir dir;
    // Places an element and puts it on the screen, in that order, so its first SetPosition runs
    // before the screen lists it. The returned pointer stays valid as long as the Background does,
    // because the vector owns the element on the heap.
    CComponentBackgroundImage* Add(int part, const CRect& rect) {
        auto* e = new CComponentBackgroundImage();
        e->SetPart(part);
        e->SetPosition(rect, TRUE);
        screen.Add(e);
        owned.emplace_back(e);
        return e;
    }
    // Declared last and so destroyed first: the elements go while the course, the screen and the
    // folder still exist.
    std::vector<std::unique_ptr<CComponentBackgroundImage>> owned;
};

TEST(BackgroundImage, TheLogoKeepsASmallSquarePictureAndFitsAnyOther) {
    struct Case {
        CSize picture;
        CSize shown;
        // Tells whether the held picture itself was scaled. When false, the element keeps the
        // file's own pixels and only its rectangle has the shown size: 60 x 60 is held as it is
        // and shown at 50 x 50.
        bool resampled;
    };
    for (const Case& c : {Case{{50, 50}, {50, 50}, false}, Case{{600, 100}, {300, 50}, true},
                          Case{{60, 60}, {50, 50}, false}, Case{{100, 100}, {50, 50}, true}}) {
        // Packs both sizes into one number for the failure message: 600 x 100 is traced as 600100.
        SCOPED_TRACE(c.picture.cx * 1000 + c.picture.cy);
        Background b;
        const std::string file =
            kvtest::WriteGradient(b.dir / "logo.png", c.picture.cx, c.picture.cy, CXIMAGE_FORMAT_PNG);
        CComponentBackgroundImage* logo = b.Add(CComponentBackgroundImage::kLogo, CRect(10, 5, 20, 15));
        logo->SetImageFile(CString(file.c_str()));
        // The top left corner stays where the element was placed, while the placed 10 x 10 size
        // gives way to the fitted one. For 600 x 100, halved to 300 x 50, the rectangle is (10, 5,
        // 310, 55).
        EXPECT_EQ(logo->GetRect(), CRect(10, 5, 10 + c.shown.cx, 5 + c.shown.cy));
        const CSize held(logo->GetPicture().GetWidth(), logo->GetPicture().GetHeight());
        EXPECT_EQ(held, c.resampled ? c.shown : c.picture);
    }
}

TEST(BackgroundImage, BarsFollowOnlyInHeightAndTheTopBarRefitsTheLogo) {
    Background b;
    const std::string file = kvtest::WriteGradient(b.dir / "logo.png", 600, 100, CXIMAGE_FORMAT_PNG);
    CComponentBackgroundImage* top = b.Add(CComponentBackgroundImage::kTopBar, CRect(0, 0, 1008, 60));
    CComponentBackgroundImage* nav =
        b.Add(CComponentBackgroundImage::kNavigationBar, CRect(0, 640, 1008, 680));
    CComponentBackgroundImage* logo = b.Add(CComponentBackgroundImage::kLogo, CRect(10, 5, 20, 15));
    // The logo needs its picture before the top bar changes, as refitting works from the picture's
    // proportions.
    logo->SetImageFile(CString(file.c_str()));
    top->SetPosition(CRect(30, 10, 500, 90), TRUE);
    // Of the requested (30, 10, 500, 90) only the height, 90 - 10 = 80, is taken. The bar stays at
    // the page's top and keeps its full width, and the course option follows.
    EXPECT_EQ(top->GetRect(), CRect(0, 0, 1008, 80));
    EXPECT_EQ(b.course.options.TopBarHeight, 80);
    // 600 x 100 into 400 x trunc(0.84 x 80) = 67.
    EXPECT_EQ(logo->GetRect(), CRect(10, 5, 410, 71));
    nav->SetPosition(CRect(0, 600, 900, 650), TRUE);
    // The navigation bar is held at its bottom edge instead: a requested height of 50 gives a top
    // of 680 - 50 = 630.
    EXPECT_EQ(nav->GetRect(), CRect(0, 630, 1008, 680));
}

TEST(BackgroundImage, ElementsMoveOnlyWhereRelocationIsEnabled) {
    Background b;
    struct Case {
        int part;
        // The answers expected while relocation is enabled. While it is off, both are false for
        // all parts in the table.
        BOOL movable, resizable;
    };
    const std::vector<Case> cases = {{0, TRUE, FALSE},  {8, TRUE, FALSE},  {32, TRUE, FALSE},
                                     {10, FALSE, TRUE}, {11, FALSE, TRUE}, {12, FALSE, FALSE},
                                     {13, TRUE, TRUE},  {14, TRUE, FALSE}, {15, TRUE, FALSE},
                                     {16, TRUE, FALSE}, {17, TRUE, TRUE},  {9, FALSE, FALSE}};
    for (const Case& c : cases) {
        CComponentBackgroundImage* e = b.Add(c.part, CRect(0, 0, 10, 10));
        // The option is switched after the element was made, so the element has to read it at the
        // time of the call and may not remember it.
        b.course.options.EnableRelocation = FALSE;
        EXPECT_FALSE(e->IsMovable()) << c.part;
        EXPECT_FALSE(e->IsResizable()) << c.part;
        b.course.options.EnableRelocation = TRUE;
        EXPECT_EQ(e->IsMovable(), c.movable) << c.part;
        EXPECT_EQ(e->IsResizable(), c.resizable) << c.part;
    }
}

TEST(BackgroundImage, AKeepAspectRatioOfZeroOrLessIsIgnored) {
    Background b;
    // Zero would collapse or divide by nothing and a negative ratio would turn the rectangle over,
    // so the requested rectangle has to come through unchanged.
    for (float ratio : {0.0f, -2.0f}) {
        CComponentBackgroundImage* e = b.Add(CComponentBackgroundImage::kTimer, CRect(0, 0, 10, 10));
        e->m_bKeepAspect = TRUE;
        e->m_fAspectRatio = ratio;
        e->SetPosition(CRect(5, 5, 85, 45), TRUE);
        EXPECT_EQ(e->GetRect(), CRect(5, 5, 85, 45)) << ratio;
    }
    CComponentBackgroundImage* e = b.Add(CComponentBackgroundImage::kTimer, CRect(0, 0, 10, 10));
    e->m_bKeepAspect = TRUE;
    e->m_fAspectRatio = 2.0f;
    e->SetPosition(CRect(5, 5, 85, 45), TRUE);
    EXPECT_EQ(e->GetRect(), CRect(5, 5, 85, 45));
    // The ratio is width over height. The first rectangle, 80 x 40, already has it and stays; this
    // one is 45 x 30, so the height is kept and the width becomes 30 x 2 = 60, moving the right
    // edge to 65.
    e->SetPosition(CRect(5, 5, 50, 35), TRUE);
    EXPECT_EQ(e->GetRect(), CRect(5, 5, 65, 35));
}

TEST(BackgroundImage, ThemeElementsStoreNoPictureAndShowTheCurrentTheme) {
    Background b;
    kv::SetAppFolder(CString(KV_DATA_DIR));
    b.course.options.Theme = u"Classical";
    CComponentBackgroundImage* top = b.Add(CComponentBackgroundImage::kTopBar, CRect(0, 0, 1008, 60));
    top->m_bFromTheme = TRUE;
    // Just a file name. The folder comes from the app folder and the course's theme at load time,
    // so a stored course follows a later change of theme.
    top->m_strThemeFile = u"top.png";
    const std::string course = b.dir / "c/course.ksv";
    const std::string record = kvtest::StoreRecord(*top, course);
    // A course's pictures go to a folder named like the course file without its extension. A theme
    // picture must leave nothing there.
    EXPECT_TRUE(kvtest::FilesBelow(b.dir / "c/course").empty());
    CComponentBackgroundImage loaded;
    kvtest::LoadRecord(loaded, record, course);
    EXPECT_EQ(loaded.GetImageFile(), CString(KV_DATA_DIR) + u"/Themes/Classical/top.png");
    EXPECT_TRUE(loaded.GetPicture().IsValid());
    // The app folder is shared by the whole process, so it is put back for later tests. The checks
    // above are EXPECTs, which do not leave the test when they fail, so this line is still
    // reached.
    kv::SetAppFolder(CString());
}

TEST(BackgroundImage, OwnPicturesAreCopiedWithAResizedCopy) {
    Background b;
    const std::string file =
        kvtest::WriteGradient(b.dir / "src/Bar Picture.BMP", 300, 40, CXIMAGE_FORMAT_BMP);
    CComponentBackgroundImage* bar =
        b.Add(CComponentBackgroundImage::kNavigationBar, CRect(0, 600, 1008, 680));
    bar->SetImageFile(CString(file.c_str()));
    const std::string course = b.dir / "c/course.ksv";
    const std::string record = kvtest::StoreRecord(*bar, course);
    // The stored name is lowercase without its space, and the BMP is written as a PNG. "Bar
    // Picture.BMP" becomes barpicture.png, once at its own size and once under Resized at the
    // bar's 1008 x 80.
    EXPECT_EQ(kvtest::FilesBelow(b.dir / "c/course"),
              (std::set<std::string>{"Images/barpicture.png", "Images/Resized/barpicture.png"}));
    EXPECT_EQ(kvtest::PictureSize(b.dir / "c/course/Images/Resized/barpicture.png"), CSize(1008, 80));
    CComponentBackgroundImage loaded;
    kvtest::LoadRecord(loaded, record, course);
    // Storing what was loaded into the same course gives the same bytes, so repeated saves do not
    // change the names or fields.
    EXPECT_EQ(kvtest::StoreRecord(loaded, course), record);
}

TEST(ComposeImage, PlaceholderTextGrowsWithThePageAndStartsAtItsOffset) {
    EXPECT_EQ(CComponentComposeImage::PlaceholderPoints(1.0f), 12);
    // Not a plain product, which would be 12 x 1.5 = 18.
    EXPECT_EQ(CComponentComposeImage::PlaceholderPoints(1.5f), 19);
    for (float scale : {1.0f, 1.5f}) {
        SCOPED_TRACE(scale);
        kvtest::ScopedPageSize page(static_cast<int>(1008 * scale), static_cast<int>(680 * scale));
        CComponentComposeImage bar;
        bar.SetStyle(CComponentComposeImage::kQBar);
        bar.SetPosition(CRect(0, 0, 400, 80), TRUE);
        bar.RenderComposite(RGB(255, 255, 255), TRUE, u"QBar placeholder");
        // The offset grows with the page and is truncated: 25 at scale 1, 37 (from 37.5) at scale
        // 1.5. It serves both as the text's left edge and as its baseline.
        const int at = static_cast<int>(25 * scale);
        const Ink ink = InkIn(bar.GetPicture(), CRect(1, 1, 399, 79));
        EXPECT_GE(ink.left, at);
        EXPECT_LE(ink.left, at + 3);
        EXPECT_LE(ink.bottom, at + 5); // the baseline, with room for descenders
        EXPECT_GE(ink.bottom, at - 1);
        // 12 points give 16 pixels, and 19 points give 25.3, cut to 25. The text above the
        // baseline must then be between half of that and all of it high.
        const int pixels = scale == 1.0f ? 16 : 25; // points x 96 / 72
        EXPECT_GE(at - ink.top, pixels / 2);
        EXPECT_LE(at - ink.top, pixels);
        EXPECT_TRUE(bar.GetImageFile().IsEmpty());
    }
}

// The same furniture on every screen is composed once and shared; another size, text or fill is
// a picture of its own, and a part given a file of its own keeps it alone.
TEST(ComposeImage, PartsOfOneStyleAndSizeShareOnePicture) {
    // Size, text and fill decide which shared picture a panel gets, so the style and position are
    // set before RenderComposite asks for it.
    auto makePanel = [](const CRect& at, const CString& text) {
        auto panel = std::make_unique<CComponentComposeImage>();
        panel->SetStyle(CComponentComposeImage::kTopPanel);
        panel->SetPosition(at, TRUE);
        panel->RenderComposite(RGB(255, 255, 255), TRUE, text);
        return panel;
    };
    // The count covers the whole process and other tests may have added to it, so differences are
    // compared.
    const long before = kv::ComposedPictureCount();
    std::vector<std::unique_ptr<CComponentComposeImage>> panels;
    for (int i = 0; i < 200; ++i) {
        panels.push_back(makePanel(CRect(10, 100, 610, 400), u"Top panel"));
    }
    EXPECT_EQ(kv::ComposedPictureCount() - before, 1);
    // Equal handles prove real sharing; two equal-looking bitmaps would have different ones.
    EXPECT_EQ(panels.front()->GetDisplayBitmap(), panels.back()->GetDisplayBitmap());
    EXPECT_TRUE(IsDark(panels.back()->GetPicture(), 0, 0)); // the frame
    // A clone joins the holders of the shared picture without composing anything, which the
    // unchanged count below confirms.
    std::unique_ptr<CComponentBase> copy(panels.front()->Clone(TRUE));
    EXPECT_EQ(static_cast<CComponentComposeImage*>(copy.get())->GetDisplayBitmap(),
              panels.front()->GetDisplayBitmap());
    EXPECT_EQ(kv::ComposedPictureCount() - before, 1);

    auto taller = makePanel(CRect(10, 100, 610, 420), u"Top panel");
    auto otherText = makePanel(CRect(10, 100, 610, 400), u"Bottom panel");
    // One for the 200 equal panels, one for the other height and one for the other text.
    EXPECT_EQ(kv::ComposedPictureCount() - before, 3);
    EXPECT_NE(taller->GetDisplayBitmap(), panels.front()->GetDisplayBitmap());
    EXPECT_NE(otherText->GetDisplayBitmap(), panels.front()->GetDisplayBitmap());
    EXPECT_EQ(CSize(taller->GetPicture().GetWidth(), taller->GetPicture().GetHeight()), CSize(600, 320));

    // One part's own picture leaves the others' shared one as it was.
    HBITMAP shared = panels.front()->GetDisplayBitmap();
    kv::gfx::BitmapPixels px;
    px.width = 4;
    px.height = 4;
    // 4 x 4 pixels of 4 bytes each make 64 bytes.
    px.bgra.assign(64, 0);
    panels.front()->SetDisplayBitmap(kv::gfx::CreateBitmapFromPixels(px));
    EXPECT_EQ(panels.back()->GetDisplayBitmap(), shared);
    BITMAP bm{};
    // GetObject returns 0 for a handle that has been deleted, so this shows that the first panel
    // gave up its share without destroying the bitmap the others use.
    EXPECT_NE(::GetObject(kv::gdi::ToObj(shared), sizeof bm, &bm), 0);
    EXPECT_EQ(bm.bmWidth, 600);
    // Once the last part lets it go, the next such part composes it again.
    panels.clear();
    // The clone holds the shared picture too; while it lived, the picture would stay and the next
    // panel would reuse it.
    copy.reset();
    auto again = makePanel(CRect(10, 100, 610, 400), u"Top panel");
    // The count tells how many pictures were composed, not how many exist: releasing one does not
    // lower it, and composing again takes it from 3 to 4.
    EXPECT_EQ(kv::ComposedPictureCount() - before, 4);
}

TEST(ComposeImage, TiledPanelsCoverTheWholeRectangle) {
    // The panel is never handed the course; constructing this one is enough for the element to
    // find its options. They are set before the file is loaded, as they decide how it is drawn.
    kvtest::FakePictureCourse course;
    course.options.TopPanelUseImage = TRUE;
    course.options.TopPanelTile = TRUE;
    TempDir dir;
    // The colour encodes the pixel's place in the tile, up to 99 x 2 = 198 and 29 x 8 = 232, so no
    // channel overflows a byte. PNG keeps the values exactly.
    const std::string tile = kvtest::WritePicture(dir / "tile.png", 100, 30, CXIMAGE_FORMAT_PNG,
                                                  [](int x, int y) { return RGB(x * 2, y * 8, 77); });
    CComponentComposeImage panel;
    panel.SetStyle(CComponentComposeImage::kTopPanel);
    panel.SetPosition(CRect(0, 0, 250, 70), TRUE);
    panel.SetImageFile(CString(tile.c_str()));
    const CxImage& p = panel.GetPicture();
    ASSERT_EQ(CSize(p.GetWidth(), p.GetHeight()), CSize(250, 70));
    // The points lie in different repeats, including the cut-off last corner: (249, 69) is tile
    // pixel (49, 9), giving RGB(98, 72, 77), and (200, 60) is a tile's first pixel.
    for (const POINT at : {POINT{5, 5}, POINT{105, 35}, POINT{249, 69}, POINT{200, 60}}) {
        EXPECT_EQ(CxImage::ToColor(p.GetPixelColor(at.x, at.y, false)),
                  RGB((at.x % 100) * 2, (at.y % 30) * 8, 77))
            << at.x << "," << at.y;
    }
}

TEST(ComposeImage, MovingATopPanelPutsTheQuestionBarRightAboveIt) {
    kvtest::FakePictureCourse course;
    kvtest::FakeScreen screen;
    CComponentComposeImage bar;
    bar.SetStyle(CComponentComposeImage::kQBar);
    bar.SetPosition(CRect(36, 60, 900, 88), TRUE);
    CComponentComposeImage panel;
    panel.SetStyle(CComponentComposeImage::kTopPanel);
    // Both parts are on the screen before the panel moves, so the move can reach the bar.
    screen.Add(&bar);
    screen.Add(&panel);
    panel.SetPosition(CRect(40, 200, 800, 300), TRUE);
    // The bar takes the panel's left and right edges and keeps its own height of 28. Its bottom is
    // one pixel above the panel, 200 - 1 = 199, which puts its top at 199 - 28 = 171.
    EXPECT_EQ(bar.GetRect(), CRect(40, 171, 800, 199));
    EXPECT_EQ(course.options.QBarHeight, 28);
    EXPECT_TRUE(panel.IsMovable() && panel.IsResizable());
    EXPECT_FALSE(bar.IsMovable() || bar.IsResizable());
}

TEST(ComposeImage, FilesBefore10000069HaveNoThemeFields) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    // The types matter as much as the values, since each one sets how many bytes are written. The
    // last two fields, the 1 and the file name, are the theme fields that the older version does
    // not read.
    ar << 43u << RECT{0, 0, 75, 53} << 24 << 1 << 1.5f << 1 << CString(u"btn_done.png");
    // Closing flushes the archive's buffer into the memory file; before that, Bytes could miss the
    // end of the record.
    ar.Close();
    CComponentComposeImage old;
    kvtest::LoadRecord(old, file.Bytes(), "/nonexistent/c.ksv", 10000068);
    EXPECT_EQ(old.GetStyle(), 24);
    EXPECT_FALSE(old.m_bFromTheme);
    EXPECT_EQ(old.GetRect(), CRect(0, 0, 75, 53));
    CComponentComposeImage current;
    // The same bytes are read again with a version one higher, so the version number alone makes
    // the difference.
    kvtest::LoadRecord(current, file.Bytes(), "/nonexistent/c.ksv", 10000069);
    EXPECT_TRUE(current.m_bFromTheme);
    EXPECT_EQ(current.m_strThemeFile, u"btn_done.png");
}
} // namespace

namespace {
// A button part takes one state of its picture, within the page: a third of the theme's picture
// (its three states stacked), the whole of the author's picture of the normal state. A part as tall
// as the whole theme picture would be pushed up over what lies above the navigation bar.
TEST(ButtonPictures, PictureButtonsTakeOneStateOfThePictureWithinThePage) {
    const struct {
        bool theme;
        int height; // of the picture
        // Placed at (980, 660), a 75 x 52 button would end at (1055, 712), so it is moved back
        // until it touches the page's corner: 1008 - 75 = 933 and 680 - 52 = 628.
        CRect done;
        // This one fits where it is placed, so its corner stays and only its size changes: 852 +
        // 75 = 927, and 624 + 52 = 676 or 624 + 53 = 677.
        CRect next;
    } cases[] = {
        {true, 156, CRect(933, 628, 1008, 680), CRect(852, 624, 927, 676)},
        {false, 53, CRect(933, 627, 1008, 680), CRect(852, 624, 927, 677)},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.theme ? "the theme's picture" : "the author's picture");
        kvtest::FakePictureCourse course;
        // Set before the parts load their pictures, because the flag decides between a third of
        // the height, 156 / 3 = 52, and all of it.
        course.options.Buttons[0].ThemePicture = k.theme;
        course.options.Buttons[9].ThemePicture = k.theme;
        TempDir dir;
        const std::string file = kvtest::WriteGradient(dir / "button.png", 75, k.height, CXIMAGE_FORMAT_PNG);
        CComponentComposeImage done;
        done.SetStyle(CComponentComposeImage::kDoneButton);
        done.SetPosition(CRect(980, 660, 1000, 670), TRUE);
        done.SetImageFile(CString(file.c_str()));
        EXPECT_EQ(done.GetRect(), k.done);
        EXPECT_EQ(static_cast<int>(done.GetPicture().GetHeight()), k.done.Height())
            << "the canvas shows one state";

        CComponentBackgroundImage next;
        next.SetPart(CComponentBackgroundImage::kNext);
        next.SetPosition(CRect(852, 624, 924, 676), TRUE);
        next.SetImageFile(CString(file.c_str()));
        EXPECT_EQ(next.GetRect(), k.next);
    }
}

TEST(ButtonPictures, ThemeButtonsShowTheirNormalStateOnlyWithinThePage) {
    kvtest::FakePictureCourse course;
    TempDir dir;
    // Three states stacked, the normal one on top.
    const std::string file =
        kvtest::WritePicture(dir / "nav_next.png", 75, 156, CXIMAGE_FORMAT_PNG,
                             [](int, int y) { return y < 52 ? RGB(200, 30, 30) : RGB(30, 30, 200); });
    struct Case {
        CRect placed;
        CRect expected;
    };
    const Case cases[] = {
        {CRect(10, 600, 20, 610), CRect(10, 600, 85, 652)},
        {CRect(990, 660, 1000, 670), CRect(933, 628, 1008, 680)}, // kept on the page
    };
    for (const Case& c : cases) {
        CComponentBackgroundImage next;
        next.SetPart(CComponentBackgroundImage::kNext);
        next.SetPosition(c.placed, TRUE);
        next.SetImageFile(CString(file.c_str()));
        EXPECT_EQ(next.GetRect(), c.expected);
        const CxImage& p = next.GetPicture();
        ASSERT_EQ(CSize(p.GetWidth(), p.GetHeight()), CSize(75, 52));
        // The first, middle and last rows of the top state. Row 52 would already be the blue of
        // the next state.
        for (long y : {0L, 25L, 51L}) {
            const RGBQUAD q = p.GetPixelColor(37, y, false);
            EXPECT_TRUE(q.rgbRed == 200 && q.rgbBlue == 30) << y;
        }
    }
}

TEST(ButtonPictures, TextButtonsShowTheTopThirdWithTheirCaption) {
    kvtest::FakePictureCourse course;
    course.options.Buttons[0] = kv::PictureButton{u"Next", TRUE};
    TempDir dir;
    // 90 wide and 156 high, so the top third is 90 x 52, just the rectangle placed below. The even
    // light fill has no dark pixels, which keeps the picture itself out of the ink measured for
    // the caption.
    const std::string file = kvtest::WritePicture(dir / "nav_next.png", 90, 156, CXIMAGE_FORMAT_PNG,
                                                  [](int, int) { return RGB(240, 240, 240); });
    CComponentBackgroundImage next;
    next.SetPart(CComponentBackgroundImage::kNext);
    next.SetPosition(CRect(10, 600, 100, 652), TRUE);
    next.SetImageFile(CString(file.c_str()));
    const CxImage& p = next.GetPicture();
    ASSERT_EQ(CSize(p.GetWidth(), p.GetHeight()), CSize(90, 52));
    EXPECT_EQ(next.GetRect(), CRect(10, 600, 100, 652));
    // The built-in caption: 8 pixels high, centred, its baseline 46 + 8 pixels down (clipped at 52).
    const Ink ink = InkIn(p, CRect(0, 0, 90, 52));
    EXPECT_GE(ink.top, 44);
    EXPECT_GT(ink.left, 20);
    EXPECT_LT(ink.right, 70);
}
} // namespace
