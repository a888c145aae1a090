// Storing and loading pictures: the copies written into the project folder, borders, and what a
// store, load and store again leaves behind.
#include "PictureFixtures.h"

#include "objects/FieldDump.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/pictures/PictureBorder.h"
#include "platform/base/system/MessageBox.h"
#include "shell/AppState.h"

#include <gtest/gtest.h>

namespace {
using kvtest::TempDir;

// Members initialise in declaration order, so `dir` has to stay first: the paths after it are
// built from it. `project` is the course path without its extension, the folder a store writes
// into.
struct Course {
    TempDir dir;
    std::string file = dir / "c/course.ksv";
    std::string project = dir / "c/course";
    // Sources lie in src/, outside the project folder, so a listing of that folder shows only what
    // a store put there.
    std::string Source(const std::string& name) const { return dir / ("src/" + name); }
};

// The caller owns the result; the tests put it straight into a unique_ptr.
CComponentImage* NewPicture(const std::string& file, const CRect& rect) {
    auto* picture = new CComponentImage();
    picture->SetPosition(rect, TRUE);
    picture->SetImageFile(CString(file.c_str()));
    return picture;
}

struct CopyCase {
    const char* name;
    const char* source;
    // The format the source is written in, which need not be that of the stored copy: the bmp case
    // ends as png.
    DWORD format;
    bool magnifier;
    int effect;
    // The complete set of files below the project folder; an extra file fails the case just as a
    // missing one does.
    std::set<std::string> files;
    const char* imageFileAfter; // relative to the project folder
    CSize resized;              // size of the Images/Resized copy
};

// Each source is 120 x 90 and each object 150 x 80, so a copy's size tells whether it was resized.
// The names show the other rules: spaces go, letters become lower case, .JPEG becomes .jpg and a
// bitmap is stored as png.
TEST(ImageStore, StoringWritesExactlyTheCopiesThePictureNeeds) {
    const std::vector<CopyCase> cases = {
        {"jpeg",
         "My Photo.JPEG",
         CXIMAGE_FORMAT_JPG,
         false,
         0,
         {"Images/myphoto.jpg", "Images/Resized/myphoto.jpg"},
         "Images/myphoto.jpg",
         CSize(150, 80)},
        {"bmp as png",
         "Chart.bmp",
         CXIMAGE_FORMAT_BMP,
         false,
         0,
         {"Images/chart.png", "Images/Resized/chart.png"},
         "Images/chart.png",
         CSize(150, 80)},
        {"magnifier",
         "lens.png",
         CXIMAGE_FORMAT_PNG,
         true,
         0,
         {"Images/lens.png", "Images/magnifier/lens.png", "Images/Resized/lens.png"},
         "Images/magnifier/lens.png",
         CSize(150, 80)},
        {"zoom keeps its size",
         "zoom.gif",
         CXIMAGE_FORMAT_GIF,
         false,
         kv::kKbZoomIn,
         {"Images/zoom.gif", "Images/Resized/zoom.gif"},
         "Images/zoom.gif",
         CSize(120, 90)},
        {"fade is resized",
         "fade.jpg",
         CXIMAGE_FORMAT_JPG,
         false,
         kv::kKbFadeIn,
         {"Images/fade.jpg", "Images/Resized/fade.jpg"},
         "Images/fade.jpg",
         CSize(150, 80)},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Course course;
        const std::string source = kvtest::WriteGradient(course.Source(c.source), 120, 90, c.format);
        ASSERT_FALSE(source.empty());
        // 160 - 10 = 150 wide and 100 - 20 = 80 high, the size expected of a resized copy.
        std::unique_ptr<CComponentImage> picture(NewPicture(source, CRect(10, 20, 160, 100)));
        picture->SetMagnifier(c.magnifier);
        // The effect goes into record 1, not record 0, so a store that looked only at the first
        // record would resize the zoom case to 150 x 80 and fail.
        picture->SetKenBurnsEnabled(1, c.effect);
        // Has to exist before the store, so that a message the store shows is collected here.
        kv::MessageBoxRecorder boxes;
        kvtest::StoreRecord(*picture, course.file);
        EXPECT_TRUE(boxes.Texts().empty());
        EXPECT_EQ(kvtest::FilesBelow(course.project), c.files);
        // Storing changes the picture too: it now names its copy in the project, and with a
        // magnifier that is the one in Images/magnifier.
        EXPECT_EQ(picture->GetImageFile(), CString((course.project + "/" + c.imageFileAfter).c_str()));
        // rfind with position 0 is a test for the prefix. The result can be dereferenced unchecked
        // because each case lists one Images/Resized file; a new case without one would break
        // this.
        const std::string resized = *std::find_if(c.files.begin(), c.files.end(), [](const std::string& f) {
            return f.rfind("Images/Resized/", 0) == 0;
        });
        EXPECT_EQ(kvtest::PictureSize(course.project + "/" + resized), c.resized);
        // The copy the picture now names keeps the source's 120 x 90, whatever was done to the
        // resized one.
        EXPECT_EQ(kvtest::PictureSize(course.project + "/" + c.imageFileAfter), CSize(120, 90));
    }
}

// Border, magnifier, link and chart workbook are all set, so the round trip covers each of the
// copies they bring with them. The second store starts from a picture that already names its copy
// in the project, and must neither rename it nor add to it.
TEST(ImageStore, StoreLoadStoreWritesTheSameRecordAndFiles) {
    Course course;
    const std::string source =
        kvtest::WriteGradient(course.Source("Photo One.jpg"), 100, 50, CXIMAGE_FORMAT_JPG);
    std::unique_ptr<CComponentImage> picture(NewPicture(source, CRect(0, 0, 60, 30)));
    picture->SetBorder(TRUE);
    picture->SetBorderStyle(kv::kBorderBevel);
    picture->SetMagnifier(TRUE);
    picture->SetMagnifierKey(u"photoone.jpg_1f");
    picture->SetAltText(u"A photo");
    picture->SetLink(0, -1, u"https://example.org/", TRUE, FALSE, FALSE, 300, 200, u"Example");
    picture->m_bChartPicture = TRUE;
    // The workbook lands in the project folder itself and keeps its capitals and space, unlike the
    // picture, which becomes photoone.jpg.
    picture->SetChartWorkbookPath(CString(course.dir.Write("src/Sales Book.xlsx", "workbook").c_str()));
    kv::MessageBoxRecorder boxes;

    const std::string first = kvtest::StoreRecord(*picture, course.file);
    // Taken with contents, not just names, so that the comparison after the second store also
    // notices a file that was written again with other bytes.
    const auto filesAfterFirst = kvtest::ContentsBelow(course.project);
    EXPECT_EQ(kvtest::FilesBelow(course.project),
              (std::set<std::string>{"Images/photoone.jpg", "Images/magnifier/photoone.jpg",
                                     "Images/Resized/photoone.jpg", "Sales Book.xlsx"}));

    CComponentImage loaded;
    kvtest::LoadRecord(loaded, first, course.file);
    const std::string second = kvtest::StoreRecord(loaded, course.file);
    // Equal records mean that whatever the load took in, the store gave back in the same form,
    // file paths included.
    EXPECT_EQ(second, first);
    EXPECT_EQ(kvtest::ContentsBelow(course.project), filesAfterFirst);
    EXPECT_TRUE(boxes.Texts().empty());
}

// A failed store must not lose the user's picture: the object goes on naming the source, so that a
// later store can try again, and no partial copy is left in the project.
TEST(ImageStore, APictureThatDoesNotLoadWritesNothingAndKeepsItsFile) {
    Course course;
    const std::string broken = course.dir.Write("src/broken.jpg", "not a picture");
    std::unique_ptr<CComponentImage> picture(NewPicture(broken, CRect(0, 0, 50, 50)));
    kv::MessageBoxRecorder boxes;
    const std::string record = kvtest::StoreRecord(*picture, course.file);
    EXPECT_TRUE(kvtest::FilesBelow(course.project).empty());
    EXPECT_EQ(picture->GetImageFile(), CString(broken.c_str()));
    // Stops here unless there is exactly one message, since the next check reads element 0.
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString((std::string("Failed to copy file from ") + broken + "\nto " +
                                         course.project + "/Images/broken.jpg")
                                            .c_str()));
    // The record still names the copy the next successful store writes.
    CComponentImage loaded;
    // Loading the record gives the path in Images although no file exists there, which shows that
    // a load does not depend on the picture being present.
    kvtest::LoadRecord(loaded, record, course.file);
    EXPECT_EQ(loaded.GetImageFile(), CString((course.project + "/Images/broken.jpg").c_str()));
}

// Both the source folder and the course folder have capitals and a space. These must survive, or
// the copy would land in another folder; only "Big Bold.PNG" turns into "bigbold.png".
TEST(ImageStore, StoredNamesLowerOnlyTheFileName) {
    TempDir dir;
    const std::string source =
        kvtest::WriteGradient(dir / "Src Folder/Big Bold.PNG", 20, 20, CXIMAGE_FORMAT_PNG);
    std::unique_ptr<CComponentImage> picture(NewPicture(source, CRect(0, 0, 20, 20)));
    kvtest::StoreRecord(*picture, dir / "My Courses/Safety.ksv");
    EXPECT_EQ(kvtest::FilesBelow(dir / "My Courses/Safety"),
              (std::set<std::string>{"Images/bigbold.png", "Images/Resized/bigbold.png"}));
    EXPECT_EQ(picture->GetImageFile(), CString((dir / "My Courses/Safety/Images/bigbold.png").c_str()));
}

// The decoded colour of a pixel without the alpha byte.
RGBQUAD At(const CxImage& p, int x, int y) {
    return p.GetPixelColor(x, y, false);
}

// Whole-number arithmetic capped at 255: 100 by 30 percent gives 130, while 200 by 30 percent
// would be 260 and stays at 255. Without the cap the cast to BYTE would wrap round to 4.
int Lighter(int c, int percent) {
    return std::min(255, c + c * percent / 100);
}

// The share taken off is rounded down, so 100 by 30 percent gives 70 and 33 gives 33 - 9 = 24. Up
// to 100 percent the result cannot fall below zero.
int Darker(int c, int percent) {
    return c - c * percent / 100;
}

TEST(ImageBorder, BlackAndBevelledBordersHaveTheirPixelValues) {
    Course course;
    const std::string source = kvtest::WritePicture(course.Source("flat.jpg"), 100, 50, CXIMAGE_FORMAT_JPG,
                                                    [](int, int) { return RGB(100, 150, 200); });
    // JPEG coding may shift the colours a little, so the expected values are worked out from this
    // decoded picture and not from the 100, 150, 200 it was drawn with.
    CxImage plain;
    ASSERT_TRUE(plain.Load(CString(source.c_str()), CXIMAGE_FORMAT_JPG));
    std::unique_ptr<CComponentImage> picture(NewPicture(source, CRect(0, 0, 100, 50)));
    picture->SetBorder(TRUE);

    picture->SetBorderStyle(kv::kBorderBlack);
    CxImage black;
    // LoadPicture draws the border into the picture it returns, using the style set at that
    // moment, so one object can serve for both styles.
    ASSERT_TRUE(picture->LoadPicture(black));
    // The band is 2 * 100 / 100 = 2 pixels wide on every side.
    for (const POINT p :
         {POINT{0, 25}, POINT{1, 25}, POINT{50, 0}, POINT{50, 1}, POINT{98, 25}, POINT{50, 48}}) {
        // With bands 2 wide on a 100 x 50 picture, column 98 and row 48 are the innermost lines of
        // the far bands, and columns and rows 0 and 1 make up the near ones.
        const RGBQUAD q = At(black, p.x, p.y);
        EXPECT_EQ(q.rgbRed + q.rgbGreen + q.rgbBlue, 0) << p.x << "," << p.y;
    }
    // (2, 2) is the first pixel inside both near bands and has to be untouched.
    EXPECT_EQ(At(black, 2, 2).rgbRed, At(plain, 2, 2).rgbRed);

    picture->SetBorderStyle(kv::kBorderBevel);
    CxImage bevel;
    ASSERT_TRUE(picture->LoadPicture(bevel));
    struct Expect {
        POINT at;
        // The shades are applied one after the other, not added up: 100 with {30, 40} goes to 130
        // and then 182, where a single 70 percent would give 170. With {-30, 40} it goes to 70 and
        // then 98.
        std::vector<int> percents; // applied in order: bottom, top, left, right
    };
    // The corners are mitred: (0, 0) and (1, 1) take both shades, but (1, 0) only that of its row.
    // (2, 2) lies inside the border and has an empty list.
    const std::vector<Expect> expected = {
        {{50, 0}, {30}},      {{50, 1}, {30}},    {{50, 49}, {-30}}, {{0, 25}, {40}},
        {{99, 25}, {-40}},    {{0, 0}, {30, 40}}, {{1, 0}, {30}},    {{99, 49}, {-30, -40}},
        {{0, 49}, {-30, 40}}, {{1, 1}, {30, 40}}, {{2, 2}, {}},
    };
    for (const Expect& e : expected) {
        RGBQUAD want = At(plain, e.at.x, e.at.y);
        for (int percent : e.percents) {
            auto shade = [percent](BYTE c) {
                return static_cast<BYTE>(percent >= 0 ? Lighter(c, percent) : Darker(c, -percent));
            };
            // RGBQUAD lists its members as blue, green, red, reserved, so the order here matters.
            want = RGBQUAD{shade(want.rgbBlue), shade(want.rgbGreen), shade(want.rgbRed), 0};
        }
        const RGBQUAD got = At(bevel, e.at.x, e.at.y);
        EXPECT_EQ(got.rgbRed, want.rgbRed) << e.at.x << "," << e.at.y;
        EXPECT_EQ(got.rgbGreen, want.rgbGreen) << e.at.x << "," << e.at.y;
        EXPECT_EQ(got.rgbBlue, want.rgbBlue) << e.at.x << "," << e.at.y;
    }
}

// The bevel does the real work here, because black over black looks the same: a second bevel would
// take a red of 100 from 130 on to 169, far outside the tolerance of 6.
TEST(ImageBorder, ABorderIsDrawnOnceOverSaveAndLoadCycles) {
    for (int style : {kv::kBorderBlack, kv::kBorderBevel}) {
        SCOPED_TRACE(style);
        Course course;
        const std::string source =
            kvtest::WritePicture(course.Source("flat.jpg"), 100, 50, CXIMAGE_FORMAT_JPG,
                                 [](int, int) { return RGB(100, 150, 200); });
        std::unique_ptr<CComponentImage> picture(NewPicture(source, CRect(0, 0, 100, 50)));
        picture->SetBorder(TRUE);
        picture->SetBorderStyle(style);
        // The reference: the border drawn a single time on the source, before anything was stored.
        CxImage once;
        ASSERT_TRUE(picture->LoadPicture(once));

        std::string record = kvtest::StoreRecord(*picture, course.file);
        const std::string copy = course.project + "/Images/flat.jpg";
        // Taking its own copy again (as the editor's replace command may) adds no border either.
        picture->SetImageFile(CString(copy.c_str()));
        CxImage again;
        ASSERT_TRUE(picture->LoadPicture(again));
        EXPECT_NEAR(At(again, 50, 0).rgbRed, At(once, 50, 0).rgbRed, 6);
        // The bytes after the first store. Later stores must leave them alone, since coding a JPEG
        // anew each time would wear the picture down.
        const std::string firstCopy = kvtest::ReadBytes(copy);
        // Each round loads the record the round before it stored, so a small change per cycle
        // would add up and show.
        for (int cycle = 0; cycle < 2; ++cycle) {
            CComponentImage loaded;
            kvtest::LoadRecord(loaded, record, course.file);
            CxImage shown;
            ASSERT_TRUE(loaded.LoadPicture(shown));
            // The top band keeps one border's shade (within the JPEG coding of the copy).
            for (const POINT p : {POINT{50, 0}, POINT{0, 25}, POINT{99, 25}, POINT{50, 49}}) {
                // The four points are the middles of the four edges, each in one band only, away
                // from the corners where two shades meet.
                EXPECT_NEAR(At(shown, p.x, p.y).rgbRed, At(once, p.x, p.y).rgbRed, 6) << p.x << "," << p.y;
                EXPECT_NEAR(At(shown, p.x, p.y).rgbBlue, At(once, p.x, p.y).rgbBlue, 6) << p.x << "," << p.y;
            }
            record = kvtest::StoreRecord(loaded, course.file);
            EXPECT_EQ(kvtest::ReadBytes(copy), firstCopy);
        }
    }
}

// The picture is stored with a black border first, so the later styles are asked of a picture that
// has already been through a store.
TEST(ImageBorder, ChangingTheStyleRedrawsFromTheUnborderedOriginal) {
    Course course;
    const std::string source = kvtest::WritePicture(course.Source("flat.jpg"), 100, 50, CXIMAGE_FORMAT_JPG,
                                                    [](int, int) { return RGB(100, 150, 200); });
    std::unique_ptr<CComponentImage> picture(NewPicture(source, CRect(0, 0, 100, 50)));
    picture->SetBorder(TRUE);
    picture->SetBorderStyle(kv::kBorderBlack);
    kvtest::StoreRecord(*picture, course.file);
    // A bevel drawn over the black band would stay black, as 0 + 0 * 30 / 100 = 0. A red above 100
    // is therefore only possible from pixels without the border.
    picture->SetBorderStyle(kv::kBorderBevel);
    CxImage bevel;
    ASSERT_TRUE(picture->LoadPicture(bevel));
    EXPECT_GT(At(bevel, 50, 0).rgbRed, 100); // lightened, not black
    picture->SetBorder(FALSE);
    CxImage none;
    ASSERT_TRUE(picture->LoadPicture(none));
    // With the border off, the left edge is back near 100; a bevel left behind would show 140
    // there. The tolerance of 4 is for the JPEG coding.
    EXPECT_NEAR(At(none, 0, 25).rgbRed, 100, 4);
}

// This covers the PNG half of the rule; the photo object half is checked where such a picture is
// stored with its border switched on.
TEST(ImageBorder, OnlyJpegPicturesThatAreNotPhotoObjectsGetABorder) {
    Course course;
    const std::string png = kvtest::WritePicture(course.Source("flat.png"), 100, 50, CXIMAGE_FORMAT_PNG,
                                                 [](int, int) { return RGB(100, 150, 200); });
    std::unique_ptr<CComponentImage> picture(NewPicture(png, CRect(0, 0, 100, 50)));
    picture->SetBorder(TRUE);
    CxImage shown;
    ASSERT_TRUE(picture->LoadPicture(shown));
    // PNG is lossless, so the corner can be compared exactly: a black border would give 0 here and
    // a bevel 182.
    EXPECT_EQ(At(shown, 0, 0).rgbRed, 100);
}

// The dump writes the bare file name without its folder, and a line break in a text as the two
// characters \n, which keeps every field on one line.
TEST(ImageDump, FieldsComeInStoredOrder) {
    Course course;
    CComponentImage picture;
    picture.SetImageFile(u"/somewhere/pic.png");
    picture.SetAltText(u"Two\nlines");
    kv::TextFieldDump dump;
    picture.DumpFields(dump);
    const std::string& text = dump.Text();
    // A prefix test: the dump must begin with these three lines, while what follows them is left
    // open.
    EXPECT_EQ(text.rfind("  file: pic.png\n  altText: Two\\nlines\n  reserved: \n", 0), 0u) << text;
    EXPECT_LT(text.find("kenburns3.random"), text.find("playInSequence"));
    // A field with no value is still written, with nothing after its colon.
    EXPECT_NE(text.find("  magnifierKey: \n"), std::string::npos);
}
} // namespace

namespace {
TEST(ImageStore, PhotoObjectsTakeTheirMaskAndAreStoredAsPngWithoutABorder) {
    TempDir dir;
    // The library root is state shared by the whole program, and the picture is recognised as a
    // photo object by lying below it. It has to be set before the picture is used.
    kv::GetAppState().m_strLibraryRoot = CString((dir / "Library/").c_str());
    const std::string photo =
        kvtest::WritePicture(dir / "Library/Photo_Objects/image_JPG/Apple.jpg", 40, 40, CXIMAGE_FORMAT_JPG,
                             [](int, int) { return RGB(200, 30, 30); });
    // The mask has the photo's base name in the neighbouring mask folder. Black makes a pixel
    // transparent and white opaque, so the left half, x below 20, should vanish.
    kvtest::WritePicture(dir / "Library/Photo_Objects/mask/Apple.png", 40, 40, CXIMAGE_FORMAT_PNG,
                         [](int x, int) { return x < 20 ? RGB(0, 0, 0) : RGB(255, 255, 255); });
    std::unique_ptr<CComponentImage> picture(NewPicture(photo, CRect(0, 0, 40, 40)));
    picture->SetBorder(TRUE);
    ASSERT_TRUE(picture->IsPhotoObject());
    const std::string course = dir / "c/course.ksv";
    // The photo is a JPEG, which cannot hold transparency; the stored copies become png so that
    // the mask survives.
    kvtest::StoreRecord(*picture, course);
    EXPECT_EQ(kvtest::FilesBelow(dir / "c/course"),
              (std::set<std::string>{"Images/apple.png", "Images/Resized/apple.png"}));
    CxImage stored;
    ASSERT_TRUE(stored.Load(CString((dir / "c/course/Images/apple.png").c_str()), CXIMAGE_FORMAT_PNG));
    ASSERT_TRUE(stored.AlphaIsValid());
    EXPECT_EQ(stored.AlphaGet(5, 20), 0);
    EXPECT_EQ(stored.AlphaGet(35, 20), 255);
    // The photo's red is 200; the limit of 150 allows for its JPEG coding and still catches a
    // darkened band in the edge row.
    EXPECT_GT(stored.GetPixelColor(35, 0, false).rgbRed, 150); // no black border band
    // Put back to empty, or later tests in the same process would go on seeing this library.
    kv::GetAppState().m_strLibraryRoot.Empty();
}
} // namespace

namespace {
// Every property is set to something before cloning, so a value that is missing from the copy was
// dropped by Clone and not simply never there.
TEST(ImageClone, ACopyKeepsThePictureAndEffectsButNotLinkAltTextOrLens) {
    CComponentImage source;
    source.SetPosition(CRect(100, 100, 300, 250), TRUE);
    // No such file exists; the copy is expected to take over the path as it stands.
    source.SetImageFile(u"/nowhere/pic.jpg");
    source.SetAltText(u"alt");
    source.SetKeywords(u"kw");
    source.SetLink(1, 4, CString(), FALSE, FALSE, TRUE, 0, 0, u"Go");
    source.SetMagnifier(TRUE);
    source.SetMagnifierKey(u"pic.jpg_1");
    // Record 2 rather than 0, so that copying only the first record would be noticed.
    source.SetKenBurnsEnabled(2, kv::kKbFadeOut);
    source.SetFlipCard(TRUE);
    source.SetFlipcardString6(u"Back");
    source.SetBorder(TRUE);
    source.SetBorderStyle(kv::kBorderBevel);
    // The clone comes back as an owned base pointer; `picture` below only looks into it and must
    // not be deleted.
    std::unique_ptr<CComponentBase> copy(source.Clone(TRUE));
    auto* picture = dynamic_cast<CComponentImage*>(copy.get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetRect(), source.GetRect());
    EXPECT_EQ(picture->GetImageFile(), u"/nowhere/pic.jpg");
    EXPECT_EQ(picture->GetKenBurns(2).Effect, kv::kKbFadeOut);
    EXPECT_TRUE(picture->GetFlipCard());
    EXPECT_EQ(picture->GetFlipcardString6(), u"Back");
    EXPECT_TRUE(picture->GetBorder());
    EXPECT_EQ(picture->GetBorderStyle(), kv::kBorderBevel);
    // From here on come the properties that belong to the one object and start out empty in its
    // copy.
    EXPECT_FALSE(picture->HasLink());
    EXPECT_TRUE(picture->GetAltText().IsEmpty());
    EXPECT_TRUE(picture->GetKeywords().IsEmpty());
    EXPECT_FALSE(picture->GetMagnifier());
    EXPECT_TRUE(picture->GetMagnifierKey().IsEmpty());
}
} // namespace
