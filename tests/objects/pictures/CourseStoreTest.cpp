// A course with pictures stored through the course document: the files its project folder gets,
// and a second store of the loaded course that writes the same bytes.
#include "PictureFixtures.h"
#include "shell/ProgramInfo.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "objects/pictures/ComponentBackgroundImage.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/pictures/ComponentMagnifier.h"
#include "objects/pictures/ComponentTopicImage.h"
#include "platform/base/files/Path.h"
#include "platform/base/files/UserFolders.h"
#include "platform/base/system/MessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {
// The built-in feedback sounds every save copies.
void EnsureDefaultSounds() {
    // The sounds go below the program's folder, not the test's temporary one, so they outlast the
    // test; files already there are left as they are.
    const std::string folder =
        kv::PathJoin(kv::GetAppFolder(), u"source/publish/content/media/default_audio").ToUtf8();
    std::filesystem::create_directories(folder);
    for (const char* name : {"ksv_caf.mp3", "ksv_waf.mp3", "ksv_again.mp3"}) {
        if (!std::filesystem::exists(folder + "/" + name)) {
            std::ofstream(folder + "/" + name) << "sound " << name;
        }
    }
}

std::set<std::string> ImagesOf(const std::string& project) {
    std::set<std::string> out;
    for (const std::string& f : kvtest::FilesBelow(project)) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. A folder named Images deeper in the project does not count.
        if (f.rfind("Images/", 0) == 0) {
            out.insert(f);
        }
    }
    return out;
}

TEST(CourseStore, StoringACourseWritesThePictureFilesAndAStableSecondStore) {
    EnsureDefaultSounds();
    kvtest::ScopedHome home;
    kvtest::TempDir dir;
    // Capitals, the space and the long extension are there to be changed: the project gets this
    // picture as myphoto.jpg.
    const std::string jpeg = kvtest::WriteGradient(dir / "media/My Photo.JPEG", 400, 300, CXIMAGE_FORMAT_JPG);
    const std::string bmp = kvtest::WriteGradient(dir / "media/Diagram.bmp", 64, 48, CXIMAGE_FORMAT_BMP);
    const std::string bar = kvtest::WriteGradient(dir / "media/bar.png", 300, 40, CXIMAGE_FORMAT_PNG);
    const std::string coursePath = dir / "Course One.ksv";
    const std::string project = dir / "Course One";

    // Recording starts before the first save, so the check at the end covers both saves and the
    // load between them.
    kv::MessageBoxRecorder boxes;
    CKestrovaDoc doc;
    auto* screen = new CMetaMPage(1, u"Intro", u"banner", CString(), 1, u"1", 2, -1);
    doc.AddScreen(screen, nullptr, FALSE, FALSE);

    auto* photo = new CComponentImage();
    // The box is 200 x 150, half the 400 x 300 source in each direction, which is the size
    // expected of the resized copy below.
    photo->SetPosition(CRect(40, 100, 240, 250), TRUE);
    photo->SetImageFile(CString(jpeg.c_str()));
    photo->SetBorder(TRUE);
    auto* lens = new CComponentMagnifier();
    lens->SetPosition(CRect(300, 100, 450, 200), TRUE);
    // The key is made from the photo's file and the screen, so the photo must have its picture by
    // now. Lens and photo get the same key, which ties them together.
    const CString key = lens->MakeKey(photo->GetImageFile(), screen);
    lens->SetImageFile(key);
    photo->SetMagnifierKey(key);
    photo->SetMagnifier(TRUE);
    auto* diagram = new CComponentImage();
    // This box is exactly the picture's own 64 x 48, yet a resized copy is still expected, and
    // both copies of the BMP are PNG files.
    diagram->SetPosition(CRect(40, 300, 104, 348), TRUE);
    diagram->SetImageFile(CString(bmp.c_str()));
    auto* topic = new CComponentTopicImage();
    // A box of 200 x 145 is slightly too flat for a 4:3 picture. Fitted by height, the width is
    // 145 * 400 / 300 = 193.3, hence the 193 x 145 checked after the save.
    topic->SetPosition(CRect(500, 100, 700, 245), TRUE);
    topic->SetTopicNumber(0);
    topic->SetImageFile(CString(jpeg.c_str()));
    // The list's type is spelled out because the four pointers have different classes and none
    // could be deduced.
    for (CComponentBase* c : std::initializer_list<CComponentBase*>{photo, lens, diagram, topic}) {
        ASSERT_TRUE(screen->AddComponent(c));
    }
    CMetaMPage* background = doc.CreateDefaultBackgroundScreen();
    ASSERT_NE(background, nullptr);
    auto* navBar = new CComponentBackgroundImage();
    navBar->SetPart(CComponentBackgroundImage::kNavigationBar);
    navBar->SetPosition(CRect(0, 640, 1008, 680), TRUE);
    navBar->SetImageFile(CString(bar.c_str()));
    ASSERT_TRUE(background->AddComponent(navBar));

    ASSERT_TRUE(doc.SaveCourseFile(CString(coursePath.c_str())));
    // Whole sets are compared, so an unexpected extra file fails the test just as a missing one
    // does.
    EXPECT_EQ(ImagesOf(project), (std::set<std::string>{
                                     "Images/myphoto.jpg",
                                     "Images/magnifier/myphoto.jpg",
                                     "Images/Resized/myphoto.jpg",
                                     "Images/diagram.png",
                                     "Images/Resized/diagram.png",
                                     "Images/My Photo.png",
                                     "Images/KV/kv0.png",
                                     "Images/bar.png",
                                     "Images/Resized/bar.png",
                                 }));
    EXPECT_EQ(kvtest::PictureSize(project + "/Images/Resized/myphoto.jpg"), CSize(200, 150));
    EXPECT_EQ(kvtest::PictureSize(project + "/Images/KV/kv0.png"), CSize(193, 145));
    // Saving also changes the object in memory: the photo no longer names the source JPEG but the
    // magnifier copy in the project folder.
    EXPECT_EQ(photo->GetImageFile(), CString((project + "/Images/magnifier/myphoto.jpg").c_str()));
    // Both snapshots must be taken before the second save, which writes to the same course path
    // and project folder.
    const std::string firstCourse = kvtest::ReadBytes(coursePath);
    const auto firstImages = kvtest::ContentsBelow(project + "/Images");

    // A second document makes the next save depend on what was read back from the file, not on
    // objects still in memory from building the course.
    CKestrovaDoc loaded;
    ASSERT_TRUE(loaded.OpenCourseFile(CString(coursePath.c_str())));
    ASSERT_TRUE(loaded.SaveCourseFile(CString(coursePath.c_str())));
    EXPECT_EQ(kvtest::ReadBytes(coursePath), firstCourse);
    EXPECT_EQ(kvtest::ContentsBelow(project + "/Images"), firstImages);
    // Any message box raised on the way fails the test and puts its text in the report.
    for (const CString& text : boxes.Texts()) {
        ADD_FAILURE() << text.ToUtf8();
    }
}
} // namespace
