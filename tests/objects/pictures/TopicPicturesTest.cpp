// Main-menu topic pictures, completion-status pictures and the older topic buttons: their tiles,
// records and snippets.
#include "PictureFixtures.h"

#include "objects/pictures/ComponentTopicButtons.h"
#include "objects/pictures/ComponentTopicImage.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/File.h"
#include "platform/base/system/MessageBox.h"
#include "shell/AppState.h"
#include "shell/ProgramInfo.h"

#include <gtest/gtest.h>

namespace {
using kvtest::TempDir;

TEST(TopicImage, TilesAreFittedIntoTheRectangleAndNeverEnlarged) {
    struct Case {
        CSize picture, rect, tile;
    };
    // A picture larger than the rectangle shrinks by one factor for both sides: 300 x 100 in 200 x
    // 200 gives a width of 200 and a height of 100 x 200 / 300 = 66.67, cut to 66. The 100 x 80
    // picture already fits and keeps its size.
    const std::vector<Case> cases = {
        {{400, 300}, {200, 200}, {200, 150}},
        {{100, 80}, {200, 200}, {100, 80}},
        {{300, 100}, {200, 200}, {200, 66}},
        {{200, 200}, {200, 200}, {200, 200}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CComponentTopicImage::TileSize(c.picture, c.rect), c.tile)
            << c.picture.cx << "x" << c.picture.cy;
    }
}

// The project folder sits beside the course file and has its name without the extension. The
// temporary folder is declared first because both paths are built from it.
struct TopicCourse {
    TempDir dir;
    std::string file = dir / "c/course.ksv";
    std::string project = dir / "c/course";
};

TEST(TopicImage, StoringWritesThePictureAndTheTileNamedByTheTopicNumber) {
    TopicCourse course;
    const std::string source =
        kvtest::WriteGradient(course.dir / "src/Menu Pic.jpg", 400, 300, CXIMAGE_FORMAT_JPG);
    CComponentTopicImage topic;
    // The 400 x 300 picture halves to 200 x 150 in this rectangle, which is the tile size expected
    // below.
    topic.SetPosition(CRect(0, 0, 200, 200), TRUE);
    topic.SetTopicNumber(2);
    topic.SetTargetScreen(17);
    topic.SetTopicNameAndLabel(u"Safety", CString(source.c_str()));
    const std::string record = kvtest::StoreRecord(topic, course.file);
    // The JPEG source arrives as a PNG copy under its own name, while the tile takes its name from
    // topic number 2.
    EXPECT_EQ(kvtest::FilesBelow(course.project),
              (std::set<std::string>{"Images/Menu Pic.png", "Images/KV/kv2.png"}));
    EXPECT_EQ(kvtest::PictureSize(course.project + "/Images/KV/kv2.png"), CSize(200, 150));
    // Storing also changes the object: it now points at the copy in the project and no longer at
    // the source.
    EXPECT_EQ(topic.GetImageFile(), CString((course.project + "/Images/Menu Pic.png").c_str()));

    CComponentTopicImage loaded;
    kvtest::LoadRecord(loaded, record, course.file);
    EXPECT_EQ(loaded.GetTopicName(), u"Safety");
    EXPECT_EQ(loaded.GetTargetScreen(), 17u);
    EXPECT_EQ(loaded.GetTopicNumber(), 2);
    // The loaded topic takes the tile as its picture, not the full copy that the stored object
    // points at.
    EXPECT_EQ(loaded.GetImageFile(), CString((course.project + "/Images/KV/kv2.png").c_str()));
    EXPECT_NE(loaded.GetDisplayBitmap(), nullptr);
}

TEST(TopicImage, AFixedTileSizeKeepsTheTileAt200By145) {
    TopicCourse course;
    const std::string source =
        kvtest::WriteGradient(course.dir / "src/wide.png", 400, 100, CXIMAGE_FORMAT_PNG);
    CComponentTopicImage topic;
    topic.SetPosition(CRect(0, 0, 100, 100), TRUE);
    // Fitted into the 100 x 100 rectangle, the 400 x 100 picture would give a tile of 100 x 25.
    // The flag overrides both the rectangle and the proportions of the picture.
    topic.SetTileSize(TRUE);
    topic.SetImageFile(CString(source.c_str()));
    kvtest::StoreRecord(topic, course.file);
    // No topic number was set, so the tile carries number 0.
    EXPECT_EQ(kvtest::PictureSize(course.project + "/Images/KV/kv0.png"), CSize(200, 145));
}

TEST(TopicImage, AThumbnailWritesNoPictureCopyButStillNamesItsTile) {
    TopicCourse course;
    const std::string source = kvtest::WriteGradient(course.dir / "src/pic.png", 50, 40, CXIMAGE_FORMAT_PNG);
    CComponentTopicImage topic;
    topic.SetPosition(CRect(0, 0, 100, 100), TRUE);
    topic.SetImageFile(CString(source.c_str()));
    // With a thumbnail index set, the store leaves out the copy in Images and writes the numbered
    // tile alone.
    topic.SetThumbnailIndex(3);
    topic.SetTopicNumber(4);
    const std::string record = kvtest::StoreRecord(topic, course.file);
    EXPECT_EQ(kvtest::FilesBelow(course.project), (std::set<std::string>{"Images/KV/kv4.png"}));
    CComponentTopicImage loaded;
    kvtest::LoadRecord(loaded, record, course.file);
    EXPECT_EQ(loaded.GetThumbnailIndex(), 3);
    // The tile exists on disk, yet a topic with a thumbnail index loads no bitmap from it.
    EXPECT_EQ(loaded.GetDisplayBitmap(), nullptr);
}

TEST(TopicImage, APictureThatDoesNotLoadKeepsThePreviousOneAndWritesNoBlackTile) {
    TopicCourse course;
    const std::string good = kvtest::WriteGradient(course.dir / "src/good.png", 50, 40, CXIMAGE_FORMAT_PNG);
    // A text file with a picture's extension exists but cannot be decoded.
    const std::string broken = course.dir.Write("src/broken.png", "no picture");
    {
        CComponentTopicImage topic;
        topic.SetImageFile(CString(good.c_str()));
        topic.SetImageFile(CString(broken.c_str()));
        // The path and the pixels must stay together: after the failed load both still belong to
        // the good picture, which is 50 wide.
        EXPECT_EQ(topic.GetImageFile(), CString(good.c_str()));
        EXPECT_EQ(topic.GetPicture().GetWidth(), 50u);
    }
    CComponentTopicImage topic;
    topic.SetPosition(CRect(0, 0, 100, 100), TRUE);
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    unsigned int code = 40;
    // Writes the record by hand in the field order of the current version, so it can name a tile
    // that was never written. It holds one integer more before the target than the older record in
    // the next test.
    ar << code << RECT{0, 0, 100, 100} << CString(u"T") << -1 << CString(u"kv0.png") << 0 << 0 << 0u << 0;
    ar.Close();
    // A loaded topic whose tile has gone: the next store writes nothing for it.
    kvtest::LoadRecord(topic, file.Bytes(), course.file);
    // The recorder is installed after the load, so the one box counted below comes from the store.
    kv::MessageBoxRecorder boxes;
    kvtest::StoreRecord(topic, course.file);
    EXPECT_TRUE(kvtest::FilesBelow(course.project).empty());
    EXPECT_EQ(boxes.Texts().size(), 1u);
}

TEST(TopicImage, OlderFilesReadTheTargetRightAfterThePhotoFlag) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    // In this layout the 1 is the photo flag, 33 the target and 5 the topic number. If the reader
    // expected the newer extra integer, it would take 33 for it and shift the rest.
    ar << 40u << RECT{0, 0, 10, 10} << CString(u"T") << 2 << CString(u"kv5.png") << 1 << 33u << 5;
    ar.Close();
    CComponentTopicImage topic;
    // The course folder does not exist, so kv5.png cannot be found; the other values must be read
    // all the same.
    kvtest::LoadRecord(topic, file.Bytes(), "/nonexistent/c.ksv", 10000044);
    EXPECT_FALSE(topic.GetTileSize());
    EXPECT_EQ(topic.GetTargetScreen(), 33u);
    EXPECT_EQ(topic.GetTopicNumber(), 5);
    // The stored rectangle 0,0,10,10 comes back 60 lower with its size unchanged.
    EXPECT_EQ(topic.GetRect(), CRect(0, 60, 10, 70));
}

// Points the application folder at a folder of snippet templates for the life of the object.
struct Templates {
    TempDir dir;
    Templates() {
        // The placeholders stand in one comma-separated line, so the expected strings below show
        // each value by its position.
        const std::string text = "<~left~>,<~top~>,<~width~>,<~height~>,<~num~>,<~topiclabel~>,<~counter~>";
        dir.Write("source/PlaceHolderText/mainmenu_image.txt", "image:" + text);
        dir.Write("source/PlaceHolderText/mainmenu_status.txt", "status:" + text + "\r\n");
        kv::SetAppFolder(CString(dir.path().string().c_str()));
    }
    // The page scale is reset along with the folder because a test that uses these templates
    // changes it, and both are shared by the whole program.
    ~Templates() {
        kv::SetAppFolder(CString());
        kv::GetAppState().m_fPageScale = 1.0f;
    }
};

TEST(TopicSnippets, PlaceholdersAreFilledAndTheStatusPictureSitsUpAndLeft) {
    Templates templates;
    CComponentTopicImage topic;
    topic.SetPosition(CRect(100, 200, 300, 345), TRUE);
    topic.SetTopicNumber(0);
    CComponentTopicTCImage status;
    status.SetPosition(CRect(100, 200, 140, 230), TRUE);
    status.SetTopicNumber(0);
    CString html;
    topic.GenerateHTML(html);
    // The rectangle gives left, top, width 300 - 100 = 200 and height 345 - 200 = 145. The label
    // is empty because no name was set, and the last field is 1 for topic number 0.
    EXPECT_EQ(html, u"image:100,200,200,145,0,,1");
    status.GenerateHTML(html);
    // The output replaces what the string held before. The picture moves 5 left and 11 up, and the
    // template's CRLF ends up as a single line feed.
    EXPECT_EQ(html, u"status:95,189,40,30,0,,1\n");
    kv::GetAppState().m_fPageScale = 1.5f;
    status.GenerateHTML(html);
    // The offsets grow with the scale while the size stays: 100 - 5 x 1.5 = 92.5 gives 92, and 200
    // - 11 x 1.5 = 183.5 gives 183.
    EXPECT_EQ(html, u"status:92,183,40,30,0,,1\n");
}

// A topic whose tile picture is missing (none chosen, or its file gone) links by its label alone,
// so the published menu asks for no missing picture file.
TEST(TopicSnippets, ATopicWithoutItsPictureWritesNoPicture) {
    Templates templates;
    // Replaces the list template from the constructor with one that holds an image tag, so that
    // its removal can be seen.
    templates.dir.Write(
        "source/PlaceHolderText/mainmenu_image.txt",
        "<div><a data-topic=\"<~num~>\"><img src=\"images/kv<~num~>.png\" alt=\"\"></a></div>");
    CComponentTopicImage topic;
    topic.SetPosition(CRect(100, 200, 300, 345), TRUE);
    topic.SetTopicNumber(2);
    CString html;
    topic.GenerateHTML(html);
    // The whole image tag goes, while the link around it keeps its topic number.
    EXPECT_EQ(html, u"<div><a data-topic=\"2\"></a></div>");
}

TEST(TopicSnippets, AMissingTemplateNamesTheKindAndLeavesTheOutput) {
    TempDir empty;
    kv::SetAppFolder(CString(empty.path().string().c_str()));
    kv::MessageBoxRecorder boxes;
    CComponentTopicTCImage status;
    CString html = u"kept";
    status.GenerateHTML(html);
    // The folder is put back before the checks, because a failed ASSERT leaves the test at once.
    kv::SetAppFolder(CString());
    EXPECT_EQ(html, u"kept");
    ASSERT_EQ(boxes.Texts().size(), 1u);
    // Only the first 55 characters are compared, so the test does not depend on the rest of the
    // message.
    EXPECT_EQ(boxes.Texts()[0].Left(55), u"FATAL Error: CComponentTopicTCImage: Could not open fil");
}

TEST(TopicStatusImage, TheRecordKeepsThePathAsHeld) {
    CComponentTopicTCImage status;
    // No such file exists, so the path can only come back if the record carries it as text.
    status.SetTopicNameAndStatusImage(u"Intro", u"/no/such/themes/x/topic_complete.jpg");
    status.SetTargetScreen(9);
    status.SetTopicNumber(1);
    const std::string record = kvtest::StoreRecord(status, "/nonexistent/c.ksv");
    CComponentTopicTCImage loaded;
    kvtest::LoadRecord(loaded, record, "/nonexistent/c.ksv");
    EXPECT_EQ(loaded.GetStatusImage(), u"/no/such/themes/x/topic_complete.jpg");
    EXPECT_EQ(loaded.GetTargetScreen(), 9u);
    // Storing the loaded object must give the same bytes, so a load and a save leave the record
    // unchanged.
    EXPECT_EQ(kvtest::StoreRecord(loaded, "/nonexistent/c.ksv"), record);
}

TEST(TopicButtons, TilesAreNumberedByTheCourseCounterOnEveryStore) {
    TopicCourse course;
    // Registered for the rest of the test, it hands out 0, 1, 2 and so on as the buttons ask for
    // their tile numbers.
    kvtest::FakePictureCourse counter;
    const std::string source =
        kvtest::WriteGradient(course.dir / "src/wide.png", 400, 200, CXIMAGE_FORMAT_PNG);
    std::vector<std::unique_ptr<CComponentLargeTopic>> buttons;
    for (int i = 0; i < 3; ++i) {
        buttons.push_back(std::make_unique<CComponentLargeTopic>());
        buttons.back()->SetImageFile(CString(source.c_str()));
    }
    for (int store = 0; store < 2; ++store) {
        // Without the reset the second pass would go on with kv3 to kv5, and the listing below
        // would grow.
        counter.counter = 0; // the document resets it when a store begins
        for (auto& b : buttons) {
            kvtest::StoreRecord(*b, course.file);
        }
        // The three buttons share one source, so there is a single copy of it but one tile for
        // each button.
        EXPECT_EQ(kvtest::FilesBelow(course.project),
                  (std::set<std::string>{"Images/wide.png", "Images/KV/kv0.png", "Images/KV/kv1.png",
                                         "Images/KV/kv2.png"}));
    }
    // The button showed the 400 x 200 picture as 200 x 100.
    EXPECT_EQ(kvtest::PictureSize(course.project + "/Images/KV/kv1.png"), CSize(200, 100));
}

TEST(TopicButtons, SmallButtonsWriteTheirTileTwiceAndAPngCopy) {
    TopicCourse course;
    kvtest::FakePictureCourse counter;
    const std::string source = kvtest::WriteGradient(course.dir / "src/Icon.jpg", 76, 38, CXIMAGE_FORMAT_JPG);
    CComponentSmallTopic button;
    button.SetImageFile(CString(source.c_str()));
    const std::string record = kvtest::StoreRecord(button, course.file);
    EXPECT_EQ(kvtest::FilesBelow(course.project),
              (std::set<std::string>{"Images/Icon.png", "Images/M/m0.png", "Images/M/png8/m0.png"}));
    // The 76 x 38 icon is written at half its size.
    EXPECT_EQ(kvtest::PictureSize(course.project + "/Images/M/m0.png"), CSize(38, 19));
    CComponentSmallTopic loaded;
    // The record stored just now is read under an older version number, so both layouts must agree
    // for this kind.
    kvtest::LoadRecord(loaded, record, course.file, 10000044);
    // As with the topic picture, the loaded button points at its tile and not at the copy in
    // Images.
    EXPECT_EQ(loaded.GetImageFile(), CString((course.project + "/Images/M/m0.png").c_str()));
    EXPECT_FALSE(loaded.GetTileSize());
}
} // namespace
