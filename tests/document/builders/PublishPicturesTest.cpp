// The picture steps of a publish run: button pictures copied or composed from the author's
// state pictures, the panel line pictures, and the background pictures.
#include "document/builders/BuilderFixture.h"

#include "document/CoursePictures.h"
#include "document/builders/DocumentBuilders.h"
#include "document/builders/ScreenLayoutService.h"
#include "objects/pictures/ComponentBackgroundImage.h"
#include "platform/image/CxImage.h"
#include "shell/Scaling.h"

#include <filesystem>
#include <set>

namespace kvtest {
namespace {
// Entries are compared as a sorted set, so the order in which the directory is read does not
// matter. Subfolders count by name like files, which matters where a folder stands in a picture's
// place. The folder must exist, since directory_iterator throws otherwise.
std::set<std::string> FilesIn(const std::string& folder) {
    std::set<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        out.insert(e.path().filename().string());
    }
    return out;
}

// The result of the load is dropped: a picture that is missing or unreadable shows up in the
// caller's check of IsValid or of the width. It reads PNG, so the JPEG backgrounds are loaded
// directly in their tests.
CxImage Load(const std::string& path) {
    CxImage picture;
    picture.Load(CString(path), CXIMAGE_FORMAT_PNG);
    return picture;
}

// The expectations count x from the left edge and y from the top one, so row 0 belongs to the top
// cell of a composed button. Alpha is not asked for; the result compares directly with RGB().
COLORREF At(const CxImage& picture, int x, int y) {
    return CxImage::ToColor(picture.GetPixelColor(x, y, false));
}
} // namespace

class PublishPictures : public BuilderTest {
protected:
    // The tests overwrite or remove files in the picture folder, so the theme and the folder have
    // to be in place before a test body starts.
    PublishPictures() {
        WriteTheme("Fixture");
        std::filesystem::create_directories(pics);
    }
    // Needs a background screen, so CreateDefaultBackgroundScreen has to run first. The part is
    // handed over to the screen and not deleted here.
    void AddNavigationPart(int code) {
        auto* part = new CComponentBackgroundImage(nullptr);
        part->SetPart(code);
        doc.BackgroundScreen->AddComponent(part);
    }
    // Initialised before the constructor body runs, which is why the constructor can already
    // create this folder.
    std::string pics = program / "out/content/scripts/pics";
};

// The whole folder content is compared, so a picture too many fails as well as one too few. The
// default background brings just the four btn_ pictures; the nav_ pictures appear once navigation
// parts are on the background.
TEST_F(PublishPictures, ButtonsOfTheThemeForThePartsPresent) {
    doc.CreateDefaultBackgroundScreen();
    kv::SaveButtonsForPublish(doc, CString(pics));
    EXPECT_EQ(FilesIn(pics),
              std::set<std::string>({"btn_done.png", "btn_play.png", "btn_stop.png", "btn_print.png"}));

    // Six codes go in but four nav_ pictures are expected, so a part on the background does not by
    // itself mean a picture.
    for (int code : {0, 1, 4, 30, 32, 10}) {
        AddNavigationPart(code);
    }
    doc.Buttons[kv::kBtnDone].Use = FALSE; // not consulted
    kv::SaveButtonsForPublish(doc, CString(pics));
    EXPECT_EQ(FilesIn(pics),
              std::set<std::string>({"btn_done.png", "btn_play.png", "btn_stop.png", "btn_print.png",
                                     "nav_next.png", "nav_back.png", "nav_menu.png", "nav_search.png"}));
    // Bytes are compared rather than pixels: the theme's file has to arrive as it is, and a
    // picture decoded and encoded again could differ here.
    EXPECT_EQ(ReadBytes(pics + "/btn_done.png"),
              ReadBytes(program / "Themes/Fixture/buttons/regular/btn_done.png"));
}

// Widths tell the themes apart: btn_done.png is 44 wide in Other and 30 in Fixture. Other has one
// picture in each of two size folders, so both the choice of theme and the choice of size folder
// can be seen in the result.
TEST_F(PublishPictures, ButtonsComeFromTheThemeTheCourseShows) {
    WritePicture(program / "Themes/Other/buttons/regular/btn_done.png", 44, 11, RGB(9, 9, 9));
    WritePicture(program / "Themes/Other/buttons/small/btn_play.png", 44, 11, RGB(9, 9, 9));
    struct Case {
        BOOL elementThemes;
        const char16_t* buttonTheme;
        unsigned width; // of btn_done.png
    } cases[] = {
        {TRUE, u"Other", 44},
        {TRUE, u"", 30},       // an empty button theme is the course theme
        {FALSE, u"Other", 30}, // a button theme left from earlier is not used while element themes are off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // The three settings are applied to the same document and folder, so each run has to
        // replace the btn_done.png of the run before: 44, then 30, then 30 again.
        doc.UseElementThemes = c.elementThemes;
        doc.ButtonTheme = c.buttonTheme;
        kv::SaveButtonsForPublish(doc, CString(pics));
        EXPECT_EQ(Load(pics + "/btn_done.png").GetWidth(), c.width);
    }
    // With size 0 the pictures come from the small folder, where Other has btn_play.png and
    // nothing else.
    doc.SundryButtonSize = 0;
    doc.UseElementThemes = TRUE;
    doc.ButtonTheme = u"Other";
    // The runs above left a btn_stop.png from Fixture. Without removing it, its presence would say
    // nothing about the next run.
    std::filesystem::remove(pics + "/btn_stop.png");
    kv::SaveButtonsForPublish(doc, CString(pics));
    EXPECT_EQ(Load(pics + "/btn_play.png").GetWidth(), 44u) << "the size folder of SundryButtonSize";
    EXPECT_FALSE(std::filesystem::exists(pics + "/btn_stop.png")) << "a picture the theme lacks is left out";
}

// The cell takes the largest width and the largest height of the three pictures: 50 from b.png and
// 30 from c.png. Three cells stacked give 50 x 90, in the order normal, over, inactive, with each
// picture centred in its cell.
TEST_F(PublishPictures, OwnStatePicturesComposeIntoThreeCells) {
    WritePicture(program / "own/a.png", 40, 20, RGB(255, 0, 0));
    WritePicture(program / "own/b.png", 50, 10, RGB(0, 255, 0));
    WritePicture(program / "own/c.png", 30, 30, RGB(0, 0, 255));
    NavButton& done = doc.Buttons[kv::kBtnDone];
    // Switches this button from the theme's picture to the author's own files named below.
    done.UseThemeImage = FALSE;
    done.Image = CString(program / "own/a.png");
    done.ImageOver = CString(program / "own/b.png");
    done.ImageInactive = CString(program / "own/c.png");
    kv::SaveButtonsForPublish(doc, CString(pics));

    const CxImage n = Load(pics + "/btn_done.png");
    ASSERT_TRUE(n.IsValid());
    EXPECT_EQ(n.GetWidth(), 50u);
    EXPECT_EQ(n.GetHeight(), 90u);
    // A: 5 in from the left and 5 below the top of the top cell.
    EXPECT_EQ(At(n, 5, 5), RGB(255, 0, 0));
    // The last pixel of A: 5 + 40 - 1 = 44 across and 5 + 20 - 1 = 24 down. Together with the
    // first pixel and the two neighbours outside, this fixes the place of A and not merely its
    // presence.
    EXPECT_EQ(At(n, 44, 24), RGB(255, 0, 0));
    EXPECT_NE(At(n, 4, 5), RGB(255, 0, 0));
    EXPECT_NE(At(n, 5, 4), RGB(255, 0, 0));
    // B: 10 high in a 30-high cell: 10 below the middle cell's top.
    EXPECT_EQ(At(n, 0, 40), RGB(0, 255, 0));
    EXPECT_NE(At(n, 0, 39), RGB(0, 255, 0));
    // C fills its cell's height, 10 in from the left.
    EXPECT_EQ(At(n, 10, 60), RGB(0, 0, 255));
    EXPECT_EQ(At(n, 39, 89), RGB(0, 0, 255));
    // The rest is the transparent key colour.
    EXPECT_TRUE(n.IsTransparent());
    EXPECT_EQ(At(n, 0, 0), CxImage::ToColor(n.GetTransColor()));
}

// Covers an odd remainder when centring, the fallback for states without a picture, and a normal
// picture that cannot be loaded.
TEST_F(PublishPictures, ComposedPictureMarginsAndAPictureAlone) {
    WritePicture(program / "own/a.png", 30, 30, RGB(255, 0, 0));
    WritePicture(program / "own/short.png", 30, 25, RGB(0, 0, 255));
    CxImage n;
    ASSERT_TRUE(kv::ComposeThreeStatePicture(CString(program / "own/a.png"),
                                             CString(program / "own/short.png"), CString(), 9, n));
    // The 25-high picture in its 30-high cell: 2 free below, 3 above.
    EXPECT_NE(At(n, 0, 32), RGB(0, 0, 255));
    // The middle cell covers rows 30 to 59. Of the 5 free rows 3 go above, so the picture fills
    // rows 33 to 57; rounding the other way would already colour row 32.
    EXPECT_EQ(At(n, 0, 33), RGB(0, 0, 255));
    EXPECT_EQ(At(n, 0, 57), RGB(0, 0, 255));
    EXPECT_NE(At(n, 0, 58), RGB(0, 0, 255));
    // An empty inactive picture is the normal one.
    EXPECT_EQ(At(n, 0, 60), RGB(255, 0, 0));

    // With one picture given, the cell is as high as that picture, 25, and the three cells make
    // 75. The rows checked are the first of each cell and the very last, so a gap between the
    // cells would show.
    ASSERT_TRUE(kv::ComposeThreeStatePicture(CString(program / "own/short.png"), CString(), CString(), 6, n));
    EXPECT_EQ(n.GetHeight(), 75u);
    for (int y : {0, 25, 50, 74}) {
        EXPECT_EQ(At(n, 15, y), RGB(0, 0, 255)) << y;
    }
    EXPECT_FALSE(kv::ComposeThreeStatePicture(CString(program / "own/none.png"), CString(), CString(), 6, n));
    // The variable still held the picture of the call before. A failed call leaves it invalid, so
    // an old result cannot be taken for a new one.
    EXPECT_FALSE(n.IsValid());
}

// The steps build on one another: the same folder and document are used throughout, and the files
// left by one call are the starting point of the next. Widths show where a picture came from.
TEST_F(PublishPictures, PanelLinesFromTheThemeTheAuthorOrNone) {
    const std::string line1 = pics + "/qpan_line1.png";
    // A 3 x 3 marker that no theme supplies: while it keeps its width, the call has not touched
    // the file.
    WritePicture(line1, 3, 3, RGB(1, 1, 1));

    doc.ShowQBar = FALSE;
    kv::SaveQuestionComposeComponentsForPublish(doc, CString(pics));
    EXPECT_EQ(Load(line1).GetWidth(), 3u) << "left alone without the question bar";
    EXPECT_EQ(Load(pics + "/qpan_line2.png").GetWidth(), 40u);

    doc.ShowQBar = TRUE;
    doc.QBarStyle = u"DEFAULT";
    kv::SaveQuestionComposeComponentsForPublish(doc, CString(pics));
    EXPECT_EQ(Load(line1).GetWidth(), 85u) << "the course theme";

    // The height ratio counts, not the width ratio: 85 x 768 / 680 = 96, while 1024 / 1008 would
    // give about 86.
    SetPage(1024, 768);
    kv::SaveQuestionComposeComponentsForPublish(doc, CString(pics));
    // Scaled by 768 / 680 = 1.1294118.
    EXPECT_EQ(Load(line1).GetWidth(), 96u);
    EXPECT_EQ(Load(line1).GetHeight(), 11u);

    doc.QBarStyle = u"Missing";
    kv::SaveQuestionComposeComponentsForPublish(doc, CString(pics));
    EXPECT_FALSE(std::filesystem::exists(line1)) << "a theme without the picture deletes the earlier copy";

    WritePicture(program / "own/bottom.png", 7, 7, RGB(5, 5, 5));
    // Colour off and image on together select the author's picture; the path alone is not the
    // choice.
    doc.BottomPanelUseBgColor = FALSE;
    doc.BottomPanelUseBgImage = TRUE;
    doc.BottomPanelBgImage = CString(program / "own/bottom.png");
    doc.TopPanelUseBgColor = FALSE;
    // Earlier calls wrote this file. It has to go first, so that its absence afterwards proves
    // that the call wrote none.
    std::filesystem::remove(pics + "/qpan_line2.png");
    kv::SaveQuestionComposeComponentsForPublish(doc, CString(pics));
    EXPECT_EQ(Load(pics + "/qpan_line3.png").GetWidth(), 7u);
    EXPECT_FALSE(std::filesystem::exists(pics + "/qpan_line2.png")) << "neither chosen";
}

TEST_F(PublishPictures, BackgroundInBothForms) {
    kv::SetScreenLayoutService(nullptr); // the stand-in draws the background itself
    // Without a background screen the call returns with nothing written, which is why the folder
    // is checked before one is created.
    kv::SaveBackgroundForPublish(doc, CString(pics));
    EXPECT_TRUE(FilesIn(pics).empty()) << "no background screen";
    doc.BgColor = RGB(0, 128, 255);
    doc.CreateDefaultBackgroundScreen();
    kv::SaveBackgroundForPublish(doc, CString(pics));
    CxImage bg;
    ASSERT_TRUE(bg.Load(CString(pics + "/bg.jpg"), CXIMAGE_FORMAT_JPG));
    EXPECT_EQ(bg.GetWidth(), 1008u);
    EXPECT_EQ(bg.GetHeight(), 680u);
    EXPECT_TRUE(std::filesystem::exists(pics + "/bg_pop.jpg"));
    EXPECT_TRUE(kv::BackgroundPartLeftOut(32, false, true));
    // Part 10 is kept here and left out below with the first flag set, so for this part the first
    // flag decides.
    EXPECT_FALSE(kv::BackgroundPartLeftOut(10, false, true));
    EXPECT_TRUE(kv::BackgroundPartLeftOut(10, true, true));
    EXPECT_FALSE(kv::BackgroundPartLeftOut(0, false, false));
}

// Pictures that cannot be written (a folder in the way) and an author's button picture that does
// not load are returned, each once, for the run to tell; the others are written.
TEST_F(PublishPictures, PicturesThatCannotBeWrittenAreNamed) {
    kv::SetScreenLayoutService(nullptr);
    doc.CreateDefaultBackgroundScreen();
    // A folder of the same name makes the write fail without any change of access rights.
    for (const char* blocked : {"btn_done.png", "bg_pop.jpg", "qpan_line2.png"}) {
        std::filesystem::create_directories(pics + "/" + blocked);
    }
    NavButton& print = doc.Buttons[kv::kBtnPrint];
    print.UseThemeImage = FALSE;
    // No such file is written in this test, so loading it fails, unlike panel.png below, which
    // loads and fails at the blocked target.
    print.Image = CString(program / "own/gone.png");
    doc.TopPanelUseBgColor = FALSE;
    doc.TopPanelUseBgImage = TRUE;
    WritePicture(program / "own/panel.png", 20, 4, RGB(1, 2, 3));
    doc.TopPanelBgImage = CString(program / "own/panel.png");
    const CString folder(pics);
    const std::string slash = pics + "/";
    // The vectors are compared in order: btn_done.png comes before btn_print.png, and a name
    // reported twice would fail too.
    EXPECT_EQ(kv::SaveButtonsForPublish(doc, folder),
              (std::vector<CString>{CString(slash + "btn_done.png"), CString(slash + "btn_print.png")}));
    EXPECT_EQ(kv::SaveQuestionComposeComponentsForPublish(doc, folder),
              std::vector<CString>{CString(slash + "qpan_line2.png")});
    EXPECT_EQ(kv::SaveBackgroundForPublish(doc, folder), std::vector<CString>{CString(slash + "bg_pop.jpg")});
    // The blocking folders are listed here as well, so the check looks up the names that must have
    // been written instead of comparing the whole set.
    const std::set<std::string> written = FilesIn(pics);
    for (const char* file : {"btn_play.png", "btn_stop.png", "bg.jpg"}) {
        EXPECT_EQ(written.count(file), 1u) << file;
    }
}

// The page writes the course title itself: the published backgrounds carry no second copy, neither
// the course's name nor the placeholder of an unnamed course, while the editor's form of the same
// background shows the course's name in the part.
TEST_F(PublishPictures, TheBackgroundLeavesTheCourseTitleToThePage) {
    kv::SetScreenLayoutService(nullptr);
    // Black text on light grey: any title drawn into the picture changes pixels clearly, in the
    // comparison and in the count of dark pixels at the end.
    doc.BgColor = RGB(230, 230, 230);
    doc.FontColor[1] = RGB(0, 0, 0);
    doc.FontSizePoints[1] = u"28";
    doc.CreateDefaultBackgroundScreen();
    const std::string without = program / "out/without";
    std::filesystem::create_directories(without);
    // The reference has to be rendered before the course name part is added, as it is the same
    // background without that part.
    kv::SaveBackgroundForPublish(doc, CString(without));
    auto* name = new CComponentBackgroundImage(nullptr);
    name->SetPart(CComponentBackgroundImage::kCourseName);
    name->SetPosition(CRect(20, 10, 600, 70), FALSE);
    doc.BackgroundScreen->AddComponent(name);
    // The empty name comes first and the real one last, because the editor's picture below is
    // drawn with the name the loop leaves behind.
    for (const char16_t* course : {u"", u"Safety at Sea"}) {
        SCOPED_TRACE(CString(course).ToUtf8());
        doc.CourseName = course;
        kv::SaveBackgroundForPublish(doc, CString(pics));
        for (const char* file : {"/bg.jpg", "/bg_pop.jpg"}) {
            CxImage with;
            CxImage plain;
            ASSERT_TRUE(with.Load(CString(pics + file), CXIMAGE_FORMAT_JPG));
            ASSERT_TRUE(plain.Load(CString(without + file), CXIMAGE_FORMAT_JPG));
            int differing = 0;
            // The area reaches 20 beyond the right edge and 10 below the bottom of the part at
            // (20, 10, 600, 70), so a title spilling over is counted too. Both pictures went
            // through JPEG, hence equal input is expected to give equal pixels.
            for (int y = 0; y < 80; ++y) {
                for (int x = 0; x < 620; ++x) {
                    differing += At(with, x, y) != At(plain, x, y) ? 1 : 0;
                }
            }
            EXPECT_EQ(differing, 0) << file << ": pixels of a course title in the picture";
        }
    }
    CxImage editor;
    {
        // The scope covers just the drawing; the pixels are read after it has ended.
        const kv::CoursePictureScope scope(doc);
        ASSERT_TRUE(kv::GetScreenLayoutService().RenderBackground(doc, false, false, editor));
    }
    int dark = 0;
    for (int y = 10; y < 70; ++y) {
        for (int x = 20; x < 600; ++x) {
            // The background has red 230 and the text red 0, so one channel with a limit of 100
            // separates them, with room for smoothed edges.
            dark += GetRValue(At(editor, x, y)) < 100 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 100) << "the editor's form shows the course's name";
}
} // namespace kvtest
