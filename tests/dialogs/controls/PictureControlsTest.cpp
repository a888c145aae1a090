// The image static's layouts and badge, the aspect-keeping tracker, the font combo's order and
// the audio player's playback.
#include "dialogs/controls/AspectKeeperRectTracker.h"
#include "dialogs/controls/AudioPlay.h"
#include "dialogs/controls/FontComboBox.h"
#include "dialogs/controls/ImageStatic.h"
#include "platform/gfx/Gdi.h"
#include "platform/media/WavFixture.h"
#include "platform/ui/testing/WindowCapture.h"
#include "support/TempDir.h"
#include "support/ui/GuiTest.h"

#include <array>
#include <chrono>
#include <map>
#include <thread>

namespace {
// Fills four bytes a pixel in the order blue, green, red, alpha, so a 50 x 50 picture takes 10000
// bytes. The cast comes first so that the whole product is computed as size_t and not as int.
HBITMAP Solid(int w, int h, COLORREF c) {
    kv::gfx::BitmapPixels px;
    px.width = w;
    px.height = h;
    px.bgra.resize(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.bgra.size(); i += 4) {
        px.bgra[i] = GetBValue(c);
        px.bgra[i + 1] = GetGValue(c);
        px.bgra[i + 2] = GetRValue(c);
        px.bgra[i + 3] = 255;
    }
    return kv::gfx::CreateBitmapFromPixels(px);
}

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Gives each test a shown host window for its controls. An ASSERT that fails in SetUp skips the
// test body, while TearDown still runs.
class PictureControlsTest : public kvtest::GuiTest {
protected:
    void SetUp() override {
        kvtest::GuiTest::SetUp();
        ASSERT_TRUE(
            host.CreateEx(0, nullptr, u"Dialog", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
        host.ShowWindow(SW_SHOW);
        kvtest::Pump();
    }
    void TearDown() override {
        // The loader is global state. Clearing it here keeps a test's own loader from serving the
        // tests that run after it.
        kv::gfx::SetBitmapResourceLoader(nullptr);
        host.DestroyWindow();
        kvtest::Pump();
        kvtest::GuiTest::TearDown();
    }
    CWnd host;
};
} // namespace

TEST_F(PictureControlsTest, ImageStaticKeepsTheAspectWithoutStretch) {
    // Both pictures go into a 100 x 100 control and are scaled by one half. 200 x 100 becomes 100
    // x 50, with (100 - 50) / 2 = 25 free rows above it, so y = 30 hits the picture and y = 20 the
    // margin.
    struct Case {
        int w, h;
        CPoint inside, outside;
    } cases[] = {
        {200, 100, CPoint(50, 30), CPoint(50, 20)}, // drawn 100 x 50 at (0, 25)
        {100, 200, CPoint(30, 50), CPoint(20, 50)}, // drawn 50 x 100 at (25, 0)
    };
    for (const auto& c : cases) {
        CBitmap picture;
        picture.Attach(kv::gdi::ToObj(Solid(c.w, c.h, kRed)));
        CImageStatic image;
        ASSERT_TRUE(image.Create(u"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 110), &host, 5));
        image.SetStretch(FALSE);
        image.SetImage(picture);
        kvtest::Pump();
        EXPECT_EQ(kv::ui::GetWindowPixel(&image, c.inside), kRed) << c.w;
        EXPECT_EQ(kv::ui::GetWindowPixel(&image, c.outside), kWhite) << c.w;
        // Neither SetImage nor Invalidate follows, so the switch alone has to bring the repaint.
        // The margin pixel that was white must now be red.
        image.SetStretch(TRUE);
        kvtest::Pump();
        EXPECT_EQ(kv::ui::GetWindowPixel(&image, c.outside), kRed);
        image.DestroyWindow();
    }
}

// The badge pictures are loaded once for the program's run, however many image statics show them.
TEST_F(PictureControlsTest, OnlyTheFirstBadgeIsDrawnFromPicturesLoadedOnce) {
    // Static, so that the lambda can count without capturing anything.
    static std::map<UINT, int> loads;
    kv::gfx::SetBitmapResourceLoader([](UINT id) -> HBITMAP {
        ++loads[id];
        switch (id) {
        case IDB_KENBURNS_BADGE:
            return Solid(kBadgeSize, kBadgeSize, RGB(0, 0, 255));
        case IDB_BADGE_MASK:
            return Solid(kBadgeSize, kBadgeSize, RGB(0, 0, 0));
        case IDB_FLIPCARD_BADGE:
            return Solid(kBadgeSize, kBadgeSize, RGB(0, 255, 0));
        default:
            return nullptr;
        }
    });
    CBitmap picture;
    picture.Attach(kv::gdi::ToObj(Solid(50, 50, kRed)));
    std::array<CImageStatic, 3> images;
    for (size_t i = 0; i < images.size(); ++i) {
        CImageStatic& image = images[i];
        ASSERT_TRUE(
            image.Create(u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 150), &host, 5 + static_cast<int>(i)));
        image.SetImage(picture);
        // Both badges are asked for, and the blue one must win the corner.
        image.m_kenBurnsBadge = TRUE;
        image.m_flipCardBadge = TRUE;
        image.Invalidate();
        kvtest::Pump();
        // In the 200 x 150 control this point lies 5 pixels from the right and bottom edges, where
        // the badge is drawn. The next check shows that the picture is untouched away from the
        // corner.
        EXPECT_EQ(kv::ui::GetWindowPixel(&image, CPoint(195, 145)), RGB(0, 0, 255));
        EXPECT_EQ(kv::ui::GetWindowPixel(&image, CPoint(50, 20)), kRed);
        // With the first flag off the second badge gets its turn, which also makes its picture
        // load.
        image.m_kenBurnsBadge = FALSE;
        image.Invalidate();
        kvtest::Pump();
        EXPECT_EQ(kv::ui::GetWindowPixel(&image, CPoint(195, 145)), RGB(0, 255, 0));
    }
    // Three controls have painted both badges by now, so a count of 1 shows that the pictures are
    // shared between them.
    for (UINT id : {IDB_KENBURNS_BADGE, IDB_BADGE_MASK, IDB_FLIPCARD_BADGE}) {
        EXPECT_EQ(loads[id], 1) << "badge " << id;
    }
    EXPECT_EQ(loads[IDB_MAGNIFIER_BADGE], 0) << "a badge never shown is never loaded";
    for (CImageStatic& image : images) {
        image.DestroyWindow();
    }
}

TEST_F(PictureControlsTest, AspectTrackerKeepsTheRatioOrOnlyMoves) {
    CRect start(0, 0, 200, 100);
    CAspectKeeperRectTracker tracker(&start, 0);
    tracker.SetAspectRatio(2.0, 1);
    // In MFC's numbering the low four bits are the corner handles. The mode set by 1 offers only
    // those, while mode 0 below offers all eight.
    EXPECT_EQ(tracker.GetHandleMask(), 0x0Fu);
    CRect dragged(0, 0, 300, 120);
    // Handle 2 is the bottom right corner. The width leads: 300 / 2.0 = 150 replaces the dragged
    // height of 120, and the top left corner stays.
    tracker.AdjustRect(2, &dragged);
    EXPECT_EQ(dragged, CRect(0, 0, 300, 150));
    tracker.SetAspectRatio(2.0, 0);
    EXPECT_EQ(tracker.GetHandleMask(), 0xFFu);
    // Now a drag can only move. The new top left (30, 40) is taken, the dragged size of 60 x 20 is
    // dropped and the starting 200 x 100 is put back, which gives right 230 and bottom 140.
    tracker.m_keepAspect = FALSE;
    CRect moved(30, 40, 90, 60);
    tracker.AdjustRect(2, &moved);
    EXPECT_EQ(moved, CRect(30, 40, 230, 140));
}

TEST_F(PictureControlsTest, FontNamesAreListedAscending) {
    CFontComboBox fonts;
    // CBS_SORT is not among the styles, so the ascending order has to come from the control's own
    // insertion.
    ASSERT_TRUE(fonts.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED,
                             CRect(10, 10, 200, 200), &host, 6));
    for (const char16_t* name : {u"Verdana", u"Arial", u"Times New Roman", u"Courier New"}) {
        fonts.AddFontName(name);
    }
    const char16_t* expected[] = {u"Arial", u"Courier New", u"Times New Roman", u"Verdana"};
    ASSERT_EQ(fonts.GetCount(), 4);
    for (int i = 0; i < 4; ++i) {
        CString text;
        fonts.GetLBText(i, text);
        EXPECT_EQ(text, CString(expected[i]));
        // The item data must travel with its row: each pointer leads to the name shown in that
        // same row, also after later names were inserted above it.
        EXPECT_EQ(*static_cast<CString*>(fonts.GetItemDataPtr(i)), CString(expected[i]));
    }
    fonts.DestroyWindow();
}

TEST_F(PictureControlsTest, AudioPlayerPlaysInTheBackground) {
    kvtest::TempDir dir;
    const std::string wav = dir / "tone.wav";
    ASSERT_TRUE(kvtest::MakeWav(wav, 0.5));
    {
        // The inner block ends the player's life before the last check, which expects its hidden
        // child control, id 1, to be gone from the host.
        CAudioPlay audio(&host, "fakesink");
        CWnd* control = host.GetDlgItem(1);
        ASSERT_NE(control, nullptr);
        CString name;
        control->GetWindowText(name);
        EXPECT_EQ(name, CString(u"Audio player"));
        EXPECT_FALSE(control->IsWindowVisible());

        audio.Play(CString(wav.c_str()));
        EXPECT_TRUE(audio.IsPlaying());
        // Nobody calls Stop here: the half-second tone has to end by itself, well within the 5
        // seconds allowed.
        EXPECT_TRUE(kvtest::WaitFor([&] { return !audio.IsPlaying(); }, 5000));

        // The longer tone makes sure that it is Stop that ends the playback and not the end of the
        // file.
        ASSERT_TRUE(kvtest::MakeWav(wav, 5.0));
        audio.Play(CString(wav.c_str()));
        EXPECT_TRUE(audio.IsPlaying());
        audio.Stop();
        EXPECT_FALSE(audio.IsPlaying());
    }
    EXPECT_EQ(host.GetDlgItem(1), nullptr);
}
