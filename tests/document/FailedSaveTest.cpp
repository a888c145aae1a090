// A store that does not make its place the course's (a save that fails after copying media into
// the project folder, a recovery copy) leaves every object on a file that exists, its own course's
// where it has one: the course saved again, or elsewhere, has all of its pictures.
#include "CourseFixtures.h"

#include "document/KestrovaDoc.h"
#include "document/kinds/AllKinds.h"
#include "objects/pictures/ComponentImage.h"
#include "platform/base/system/MessageBox.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
using kvtest::NewPicture;
using kvtest::PictureFiles;

// A screen of pictures taken from files outside any project folder.
void MakeCourse(CKestrovaDoc& doc, const kvtest::TempDir& dir) {
    kvtest::EnsureDefaultSounds();
    kv::RegisterAllKinds();
    doc.OnNewDocument();
    doc.EnableAutoBackup = 0;
    auto* screen = kvtest::NewScreen(900, "Pictures", "P");
    for (int i = 0; i < 3; ++i) {
        screen->AddComponent(
            NewPicture(kvtest::WritePhoto(dir / ("media/photo" + std::to_string(i) + ".jpg"), i), 100 * i));
    }
    doc.AddScreen(screen, nullptr, FALSE, FALSE);
}

// How many of the course's pictures exist, the count when every one does.
int PicturesFound(CKestrovaDoc& doc, size_t expected) {
    const std::vector<std::string> files = PictureFiles(doc);
    int found = 0;
    for (const std::string& file : files) {
        found += fs::is_regular_file(file) ? 1 : 0;
    }
    return files.size() == expected ? found : -1;
}

TEST(FailedSave, EveryPictureStaysOnAFileThatExists) {
    // The course file is larger than the limit, every picture copy smaller: the store copies the
    // pictures, then the course file cannot be written.
    enum class Save { ElsewhereAfterASave, FirstOfANewCourse, InPlaceWithANewPicture };
    for (const Save how :
         {Save::ElsewhereAfterASave, Save::FirstOfANewCourse, Save::InPlaceWithANewPicture}) {
        kvtest::ScopedHome home;
        kvtest::TempDir dir;
        const int result = kvtest::InChild([&]() -> int {
            kv::MessageBoxRecorder boxes;
            CKestrovaDoc doc;
            MakeCourse(doc, dir);
            const std::string first = dir / "First.ksv";
            const std::string failed = how == Save::InPlaceWithANewPicture ? first : dir / "Failed.ksv";
            size_t pictures = 3;
            size_t limit = 4 * 1024; // pictures of about 1 KB, a course file of 7 KB
            if (how != Save::FirstOfANewCourse) {
                if (!doc.SaveCourseFile(CString::FromUtf8(first))) {
                    return 2;
                }
                limit = static_cast<size_t>(fs::file_size(first)) - 1;
            }
            if (how == Save::InPlaceWithANewPicture) {
                doc.Screens.GetHead()->AddComponent(
                    NewPicture(kvtest::WritePhoto(dir / "media/new.jpg", 7), 400));
                ++pictures;
            }
            doc.SetModifiedFlag(TRUE);
            if (!kvtest::FullDiskPast(limit)) {
                return 3;
            }
            if (doc.SaveCourseFile(CString::FromUtf8(failed))) {
                return 4;
            }
            const std::vector<CString> texts = boxes.Texts();
            if (texts.size() != 1 || texts[0].Find(u"The course could not be saved to") != 0) {
                return 5;
            }
            if (PicturesFound(doc, pictures) != static_cast<int>(pictures)) {
                return 6;
            }
            // A course that has a file of its own shows its own project folder's copies again, and
            // the new folder goes.
            if (how == Save::ElsewhereAfterASave) {
                const std::string own = (dir.path() / "First/").string();
                for (const std::string& file : PictureFiles(doc)) {
                    if (file.compare(0, own.size(), own) != 0) {
                        return 7;
                    }
                }
                if (fs::exists(dir / "Failed")) {
                    return 8;
                }
            }
            // With room again, the course saves with every picture, and its file shows them all.
            if (!kvtest::DiskRoomAgain()) {
                return 9;
            }
            const std::string saved = how == Save::FirstOfANewCourse ? failed : first;
            if (!doc.SaveCourseFile(CString::FromUtf8(saved)) || boxes.Texts().size() != 1) {
                return 10;
            }
            CKestrovaDoc reopened;
            if (!reopened.OpenCourseFile(CString::FromUtf8(saved)) || boxes.Texts().size() != 1) {
                return 11;
            }
            return PicturesFound(reopened, pictures) == static_cast<int>(pictures) ? 0 : 12;
        });
        EXPECT_EQ(result, 0) << static_cast<int>(how);
    }
}
TEST(FailedSave, ARecoveryCopyLeavesTheCourseOnItsOwnMedia) {
    kvtest::ScopedHome home;
    kvtest::TempDir dir;
    kv::MessageBoxRecorder boxes;
    CKestrovaDoc doc;
    MakeCourse(doc, dir);
    const std::string course = dir / "Lesson.ksv";
    ASSERT_TRUE(doc.SaveCourseFile(CString::FromUtf8(course)));
    doc.Screens.GetHead()->AddComponent(NewPicture(kvtest::WritePhoto(dir / "media/new.jpg", 7), 400));
    doc.SetModifiedFlag(TRUE);
    const CString copy = doc.SaveRecoveryCopy(CString(dir / "fallback"));
    ASSERT_FALSE(copy.IsEmpty());
    EXPECT_EQ(doc.GetPathName(), CString::FromUtf8(course));
    EXPECT_TRUE(doc.IsModified());
    const std::string own = (dir.path() / "Lesson/").string();
    for (const std::string& file : PictureFiles(doc)) {
        EXPECT_EQ(file.compare(0, own.size(), own), 0) << file;
    }
    // The recovery copy may go: the course saves with every picture.
    fs::remove(copy.ToUtf8());
    fs::remove_all(fs::path(copy.ToUtf8()).replace_extension());
    ASSERT_TRUE(doc.SaveCourse());
    CKestrovaDoc reopened;
    ASSERT_TRUE(reopened.OpenCourseFile(CString::FromUtf8(course)));
    EXPECT_EQ(PicturesFound(reopened, 4), 4);
    EXPECT_TRUE(boxes.Texts().empty());
}
} // namespace
