// One store of a course holding every media kind writes the project tree the kinds promise; a
// second store and a store after loading change nothing.
#include "objects/media/ComponentAudio.h"
#include "objects/media/ComponentHTML5.h"
#include "objects/media/ComponentSilverlight.h"
#include "objects/media/ComponentSlideshow.h"
#include "objects/media/ComponentVideo.h"
#include "objects/media/MediaFixtures.h"
#include "platform/image/CxImage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <set>

namespace {
using kvtest::FakeScreen;

// The tests pick objects out of screen.objects by index, so the order of the Add calls in SetUp is
// part of the fixture: 0 and 1 are videos, 2 and 3 sounds, 4 the slideshow, 5 the Silverlight
// package and 6 the HTML5 activity. An object added in the middle shifts the casts in
// OneStoreWritesTheProjectTree. env is declared first, so the media kinds are registered and the
// clock is set before the screen exists, and it is destroyed last.
class CourseStore : public ::testing::Test {
protected:
    void SetUp() override {
        author = dir / "author";
        dir.Write("author/My Clip.WMV", "clip bytes");
        dir.Write("author/intro.part.wmv", "intro bytes");
        dir.Write("author/Song One.WMA", "song bytes");
        dir.Write("author/My App.xap", "package bytes");
        dir.Write("author/html5/quiz.html", "<html>quiz</html>");
        dir.Write("author/html5/assets/a.js", "var a = 1;");
        // Larger than the slideshow's rectangle in both directions, so the store has to shrink it.
        kvtest::WriteJpeg(author + "/big photo.jpg", 2000, 1000);
        course = dir / "courses/intro.ksv";
        project = dir / "courses/intro";
        // The course file is opened inside this folder, so it must exist before the first store.
        // The project folder is left out on purpose of the test: the store has to create it.
        std::filesystem::create_directories(dir / "courses");

        auto* clip = screen.Add(new CComponentVideo(nullptr));
        clip->SetRect(CRect(10, 70, 400, 400));
        clip->UpdatePreview(CString(author + "/My Clip.WMV"), FALSE);
        // Two dots in the name check that just the last extension is replaced: intro.part.wmv gets
        // the playlist intro.part.wvx, not intro.wvx.
        screen.Add(new CComponentVideo(nullptr))->UpdatePreview(CString(author + "/intro.part.wmv"), FALSE);
        // Both sounds name the same author file and differ in the play button. They end up sharing
        // one copy, so the expected tree lists songone.wma and songone.wax once.
        for (int play : {1, 0}) {
            auto* song = screen.Add(new CComponentAudio(nullptr));
            song->SetSoundFile(CString(author + "/Song One.WMA"));
            song->SetPlayButton(play);
        }
        auto* slides = screen.Add(new CComponentSlideshow(nullptr));
        // 636 - 36 = 600 wide and 500 - 92 = 408 high, the box the stored slide is fitted into.
        slides->SetRect(CRect(36, 92, 636, 500));
        // The thumbnail width starts at 0; storing works out the real one and writes it back into
        // the slide.
        slides->SetSlides({{CString(author + "/big photo.jpg"), u"Title", u"Info", 0}});
        screen.Add(new CComponentSilverlight(nullptr))->SetSource(CString(author + "/My App.xap"));
        auto* quiz = screen.Add(new CComponentHTML5(nullptr));
        quiz->SetActivityFile(CString(author + "/html5/quiz.html"));
        // With the folder imported, assets/a.js travels along with the start page.
        quiz->SetImportFolder(true);
    }

    kvtest::MediaTestEnvironment env;
    kvtest::TempDir dir;
    // The outline key ends up in folder names: ss12 for the slides and the last part of
    // quiz_345_12.
    FakeScreen screen{u"12"};
    std::string author;
    std::string course;
    std::string project;
};

// A picture that does not load is reported but does not stop the test; the size comparison that
// follows then runs on an image without the expected contents.
CSize PictureSize(const std::string& path) {
    CxImage image;
    EXPECT_TRUE(image.Load(CString(path), CXIMAGE_FORMAT_JPG)) << path;
    return CSize(static_cast<int>(image.GetWidth()), static_cast<int>(image.GetHeight()));
}

TEST_F(CourseStore, OneStoreWritesTheProjectTree) {
    kvtest::StoreObjects(course, screen.objects);
    EXPECT_TRUE(env.messages.Texts().empty());

    std::set<std::string> files;
    for (const auto& [path, state] : kvtest::Snapshot(project)) {
        files.insert(path);
    }
    // The sets are compared whole, so a stray file fails the test as much as an absent one. In
    // quiz_345_12 the 345 comes from the clock, whose start value 1'700'000'000'345 ends in those
    // milliseconds, and 12 is the screen's key.
    const std::set<std::string> expected = {
        "Movies/myclip.wmv",
        "Movies/myclip.wvx",
        "Movies/intro.part.wmv",
        "Movies/intro.part.wvx",
        "Sounds/songone.wma",
        "Sounds/songone.wax",
        "Images/slideshow/ss12/bigphoto.jpg",
        "Images/slideshow/ss12/thumbs/bigphoto.jpg",
        "Images/slideshow_originals/ss12/bigphoto.jpg",
        "myapp.xap",
        "HTML5Activities/quiz_345_12/quiz.html",
        "HTML5Activities/quiz_345_12/assets/a.js",
    };
    EXPECT_EQ(files, expected);

    EXPECT_EQ(kvtest::ReadFile(project + "/Movies/myclip.wmv"), "clip bytes");
    EXPECT_EQ(
        kvtest::ReadFile(project + "/Movies/myclip.wvx"),
        "<ASX version = \"3.0\">\n    <Entry>\n   <Ref href = \"myclip.wmv\" />\n    </Entry>\n</ASX>\n");
    EXPECT_NE(kvtest::ReadFile(project + "/Movies/intro.part.wvx").find("href = \"intro.part.wmv\""),
              std::string::npos);
    EXPECT_NE(kvtest::ReadFile(project + "/Sounds/songone.wax").find("href = \"songone.wma\""),
              std::string::npos);
    EXPECT_EQ(kvtest::ReadFile(project + "/myapp.xap"), "package bytes");
    EXPECT_EQ(kvtest::ReadFile(project + "/HTML5Activities/quiz_345_12/assets/a.js"), "var a = 1;");

    // The width is the tighter limit: 600 / 2000 = 0.3, which gives 600 x 300 and stays under the
    // height of 408.
    EXPECT_EQ(PictureSize(project + "/Images/slideshow/ss12/bigphoto.jpg"), CSize(600, 300));
    // Fitting 2000 x 1000 into the 125 x 75 thumbnail box gives 125 x 62.5; the stored thumbnail
    // is 126 x 63, a pixel wider than the box.
    EXPECT_EQ(PictureSize(project + "/Images/slideshow/ss12/thumbs/bigphoto.jpg"), CSize(126, 63));
    // The original is compared byte for byte, so loading the picture and saving it again as JPEG
    // would not pass.
    EXPECT_EQ(kvtest::ReadFile(project + "/Images/slideshow_originals/ss12/bigphoto.jpg"),
              kvtest::ReadFile(author + "/big photo.jpg"));
    auto* slides = dynamic_cast<CComponentSlideshow*>(screen.objects[4].get());
    ASSERT_NE(slides, nullptr);
    EXPECT_EQ(slides->GetSlides()[0].thumbWidth, 126);

    // The objects now name their copies.
    EXPECT_EQ(dynamic_cast<CComponentVideo*>(screen.objects[0].get())->GetFileName(),
              CString(project + "/Movies/myclip.wmv"));
    EXPECT_EQ(dynamic_cast<CComponentAudio*>(screen.objects[3].get())->GetAudioFile(),
              CString(project + "/Sounds/songone.wma"));
    EXPECT_EQ(dynamic_cast<CComponentHTML5*>(screen.objects[6].get())->GetFolder(), u"quiz_345_12");
}

TEST_F(CourseStore, StoringAgainAndAfterLoadingChangesNothing) {
    // The first store renames the objects' files to their project copies, so the later stores
    // start from paths inside the project.
    const std::string first = kvtest::StoreObjects(course, screen.objects);
    const auto tree = kvtest::Snapshot(project);

    // The milliseconds go from 345 to 456. A package named afresh would become quiz_456_12, so
    // equal bytes prove that the activity kept its folder name.
    env.clock.Set(env.clock.NowMilliseconds() + 111);
    EXPECT_EQ(kvtest::StoreObjects(course, screen.objects), first);
    // A snapshot holds modification time and inode besides the bytes, so rewriting a file with the
    // same contents is noticed too.
    EXPECT_EQ(kvtest::Snapshot(project), tree) << "a second store copied, truncated or grew a file";

    // The key must match the first screen's, because the slides are looked up in a folder named
    // after it.
    FakeScreen loaded{u"12"};
    kvtest::LoadObjects(course, loaded);
    ASSERT_EQ(loaded.objects.size(), screen.objects.size());
    EXPECT_EQ(kvtest::StoreObjects(course, loaded.objects), first);
    EXPECT_EQ(kvtest::Snapshot(project), tree) << "a store after loading changed the project";
    EXPECT_TRUE(env.messages.Texts().empty());
}
} // namespace
