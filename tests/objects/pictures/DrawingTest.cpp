// What the canvas and the thumbnails show of the picture kinds: each paints its picture into the
// device context at its rectangle, and a hidden picture keeps nothing loaded afterwards.
#include "PictureFixtures.h"

#include "objects/FieldDump.h"
#include "objects/pictures/ComponentBackgroundImage.h"
#include "objects/pictures/ComponentComposeImage.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/pictures/ComponentMagnifier.h"
#include "objects/pictures/ComponentTopicButtons.h"
#include "objects/pictures/ComponentTopicImage.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/gfx/Gdi.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// A white 120 x 80 page in a memory DC.
struct Page {
    CDC dc;
    CBitmap bitmap;
    // The bitmap that was in the DC before ours; it has to go back in before `bitmap` is read or
    // deleted.
    CBitmap* old = nullptr;
    Page() {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, 120, 80);
        old = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, 120, 80, RGB(255, 255, 255));
    }
    // Members are destroyed in reverse order, `bitmap` before `dc`, so the bitmap must be out of
    // the DC by then: GDI does not delete a bitmap that is still selected.
    ~Page() { dc.SelectObject(old); }
    // Takes the bitmap out of the DC for the read, because GDI does not hand out the bits of a
    // selected bitmap, and selects it again so that later drawing still lands on the page.
    COLORREF At(int x, int y) {
        dc.SelectObject(old);
        kv::gfx::BitmapPixels px;
        kv::gfx::ReadBitmapPixels(static_cast<HBITMAP>(bitmap), px);
        dc.SelectObject(&bitmap);
        // Four bytes a pixel, stored blue, green, red: At(30, 20) on the 120 wide page starts at
        // byte (20 * 120 + 30) * 4 = 9720.
        const size_t i = (static_cast<size_t>(y) * px.width + x) * 4;
        return RGB(px.bgra[i + 2], px.bgra[i + 1], px.bgra[i]);
    }
};

// The rectangle is 40 x 20 like the file, so no scaling blurs the colours: (30, 20) lies inside it
// and (60, 20) to its right. Draw must paint without a display bitmap being held before or after;
// only Show keeps one, until Hide drops it.
TEST(Drawing, AHiddenPicturePaintsItselfAndKeepsNothingLoaded) {
    kvtest::TempDir dir;
    const std::string file = kvtest::WritePicture(dir / "red.png", 40, 20, CXIMAGE_FORMAT_PNG,
                                                  [](int, int) { return RGB(200, 0, 0); });
    CComponentImage picture;
    picture.SetPosition(CRect(10, 10, 50, 30), TRUE);
    picture.SetImageFile(CString(file.c_str()));
    Page page;
    picture.Draw(&page.dc);
    EXPECT_EQ(page.At(30, 20), RGB(200, 0, 0));
    EXPECT_EQ(page.At(60, 20), RGB(255, 255, 255));
    EXPECT_EQ(picture.GetDisplayBitmap(), nullptr);
    picture.Show();
    EXPECT_NE(picture.GetDisplayBitmap(), nullptr);
    picture.Hide();
    EXPECT_EQ(picture.GetDisplayBitmap(), nullptr);
}

// The file is a plain light grey 40 x 30 picture, so dark pixels can only come from the captions,
// and a result of 300 x 200 shows that the object's size counts, not the file's.
TEST(Drawing, APlaceholderPictureShowsItsCaptionsAtTheObjectSize) {
    kvtest::TempDir dir;
    const std::string file = kvtest::WritePicture(dir / "TMP_Medium.png", 40, 30, CXIMAGE_FORMAT_PNG,
                                                  [](int, int) { return RGB(230, 230, 230); });
    // Made again at each size; the second of one size is the kept copy.
    for (const CSize size : {CSize(300, 200), CSize(300, 200), CSize(200, 150)}) {
        SCOPED_TRACE(std::to_string(size.cx) + "x" + std::to_string(size.cy));
        CComponentImage picture;
        picture.SetPosition(CRect(CPoint(0, 0), size), TRUE);
        picture.SetImageFile(CString(file.c_str()));
        // The caller owns the returned bitmap, hence the DeleteObject at the end of each round.
        HBITMAP shown = picture.MakeDisplayBitmap();
        ASSERT_NE(shown, nullptr);
        kv::gfx::BitmapPixels px;
        ASSERT_TRUE(kv::gfx::ReadBitmapPixels(shown, px));
        EXPECT_EQ(px.width, size.cx);
        EXPECT_EQ(px.height, size.cy);
        // Dark caption pixels above the middle (baselines 40 above it and at it), none below.
        int aboveMiddle = 0;
        int below = 0;
        for (int y = 0; y < size.cy; ++y) {
            for (int x = 0; x < size.cx; ++x) {
                const size_t i = (static_cast<size_t>(y) * size.cx + x) * 4;
                // The background sums to 3 * 230 = 690, so a limit of 300 counts only clearly dark
                // pixels. The four extra rows let glyph parts hang below the baseline at the
                // middle: at height 200, rows 0 to 103 count as above.
                if (px.bgra[i] + px.bgra[i + 1] + px.bgra[i + 2] < 300) {
                    (y < size.cy / 2 + 4 ? aboveMiddle : below) += 1;
                }
            }
        }
        EXPECT_GT(aboveMiddle, 50);
        EXPECT_EQ(below, 0);
        ::DeleteObject(shown);
    }
}

// Neither object is given a picture file, so all that shows is composed by the object itself.
TEST(Drawing, FurnitureAndLensPaintTheirComposedPictures) {
    Page page;
    CComponentMagnifier lens;
    lens.SetPosition(CRect(0, 0, 120, 80), TRUE);
    lens.SetBorderColour(RGB(0, 0, 200));
    lens.Draw(&page.dc);
    EXPECT_EQ(page.At(0, 40), RGB(0, 0, 200));
    // The border is thin enough to leave (3, 3) white.
    EXPECT_EQ(page.At(3, 3), RGB(255, 255, 255));

    Page second;
    CComponentComposeImage box;
    box.SetPosition(CRect(20, 20, 60, 60), TRUE);
    // The composite is rendered before Draw paints it: a black edge at x = 20, the fill at the
    // centre, and nothing outside the rectangle.
    box.RenderComposite(RGB(10, 200, 10), TRUE, CString());
    box.Draw(&second.dc);
    EXPECT_EQ(second.At(20, 40), RGB(0, 0, 0));
    EXPECT_EQ(second.At(40, 40), RGB(10, 200, 10));
    EXPECT_EQ(second.At(10, 10), RGB(255, 255, 255));
}

// Only a few fields are set on each object, so the expected texts also fix the defaults, such as
// aspectRatio 1 and thumbnailIndex -1.
TEST(Dump, EachKindWritesItsStoredFieldsInOrder) {
    struct Case {
        std::unique_ptr<CComponentBase> object;
        const char* text;
    };
    auto background = std::make_unique<CComponentBackgroundImage>();
    background->SetPart(15);
    auto compose = std::make_unique<CComponentComposeImage>();
    compose->SetStyle(24);
    compose->m_bFromTheme = TRUE;
    compose->m_strThemeFile = u"btn_done.png";
    auto lens = std::make_unique<CComponentMagnifier>();
    lens->SetImageFile(u"a.jpg_1");
    auto topic = std::make_unique<CComponentTopicImage>();
    topic->SetTopicName(u"Intro");
    topic->SetTopicNumber(3);
    auto status = std::make_unique<CComponentTopicTCImage>();
    status->SetTopicName(u"Intro");
    // Case holds a unique_ptr and can only be moved; an initializer list would have to copy its
    // elements, so the cases are pushed one by one.
    std::vector<Case> cases;
    cases.push_back(
        {std::move(background), "  part: 15\n  keepAspect: 0\n  aspectRatio: 1\n  fromTheme: 0\n  file: \n"});
    cases.push_back(
        {std::move(compose),
         "  style: 24\n  keepAspect: 0\n  aspectRatio: 1\n  fromTheme: 1\n  themeFile: btn_done.png\n"});
    // The name given to SetImageFile comes out as the lens's magnifierKey.
    cases.push_back({std::move(lens), "  borderColour: #dd0000\n  magnifierKey: a.jpg_1\n"});
    cases.push_back({std::move(topic),
                     "  topicName: Intro\n  thumbnailIndex: -1\n  tile: kv3.png\n  photoObject: 0\n"
                     "  tileSize: 0\n  targetScreen: 0\n  topicNumber: 3\n"});
    cases.push_back(
        {std::move(status),
         "  topicName: Intro\n  spare: 0\n  statusFile: \n  targetScreen: 0\n  topicNumber: 0\n"});
    for (Case& c : cases) {
        // A new dump for each case, so that no text carries over from the one before.
        kv::TextFieldDump dump;
        c.object->DumpFields(dump);
        EXPECT_EQ(dump.Text(), c.text);
    }
}
} // namespace
