// Saves of a course whose media are missing: the course is saved, and one message names the files
// that could not be copied; a course whose folder was renamed while it was open saves into the new
// place with the pictures found there.
#include "CourseFixtures.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/pictures/ComponentTopicImage.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/system/MessageBox.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {
// A picture and a topic picture (its tile in Images/KV) on one screen, saved as dir/name.ksv.
std::string SavePictureCourse(CKestrovaDoc& doc, const kvtest::TempDir& dir, const std::string& name) {
    kvtest::EnsureDefaultSounds();
    doc.OnNewDocument();
    doc.EnableAutoBackup = 0;
    auto* screen = kvtest::NewScreen(900, "Pictures", "P");
    // Both source photos are written to media, outside the course folder, so the save has to copy
    // them in. The tests can then remove media and leave the course with its own copies alone.
    screen->AddComponent(kvtest::NewPicture(kvtest::WritePhoto(dir / "media/photo.jpg", 1), 0));
    auto* topic = new CComponentTopicImage();
    // The tests look for the tile of topic 0 as Images/KV/kv0.png.
    topic->SetTopicNumber(0);
    topic->SetPosition(CRect(0, 200, 120, 280), TRUE);
    topic->SetImageFile(kvtest::WritePhoto(dir / "media/topic.jpg", 2));
    screen->AddComponent(topic);
    doc.AddScreen(screen, nullptr, FALSE, FALSE);
    const std::string path = dir / (name + ".ksv");
    // EXPECT is used because gtest's ASSERT macros need a function that returns void; after a
    // failed save the path is still returned.
    EXPECT_TRUE(doc.SaveCourseFile(CString::FromUtf8(path)));
    return path;
}

TEST(SaveMissingMedia, AMissingPictureIsNamedOnceAndTheCourseIsSaved) {
    kvtest::ScopedHome home;
    kvtest::TempDir dir;
    kv::MessageBoxRecorder boxes;
    std::string path;
    {
        // This document is gone before the files are removed, so the one opened later has only the
        // disk to read from.
        CKestrovaDoc first;
        path = SavePictureCourse(first, dir, "Lesson");
    }
    const std::string tile = dir / "Lesson/Images/KV/kv0.png";
    const std::string photo = dir / "Lesson/Images/photo.jpg";
    ASSERT_TRUE(fs::exists(tile));
    ASSERT_TRUE(fs::exists(photo));
    fs::remove(tile);
    fs::remove(photo);
    // With the originals gone too, a save finds no source for either picture.
    fs::remove_all(dir / "media");

    // Saved as it was opened, and saved again after a change.
    CKestrovaDoc doc;
    ASSERT_TRUE(doc.OpenCourseFile(CString::FromUtf8(path)));
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "changed" : "as opened");
        boxes.Clear();
        kv::FileStamp stampBefore;
        ASSERT_TRUE(kv::GetFileStamp(CString::FromUtf8(path), stampBefore));
        // The flag is set on both rounds, so the first one saves a document that counts as
        // unmodified.
        doc.SetModifiedFlag(changed ? TRUE : FALSE);
        EXPECT_TRUE(doc.SaveCourse());
        EXPECT_FALSE(doc.IsModified());
        kv::FileStamp stampAfter;
        ASSERT_TRUE(kv::GetFileStamp(CString::FromUtf8(path), stampAfter));
        // A changed stamp shows that the course file was written again, even with nothing
        // modified.
        EXPECT_FALSE(stampAfter == stampBefore);
        // ASSERT stops here on an empty list, which the index below would overrun.
        ASSERT_EQ(boxes.Texts().size(), 1u);
        const CString text = boxes.Texts()[0];
        EXPECT_EQ(text.Find(u"The course was saved"), 0) << text.ToUtf8();
        EXPECT_NE(text.Find(CString::FromUtf8(tile)), -1) << text.ToUtf8();
        EXPECT_NE(text.Find(CString::FromUtf8(photo)), -1) << text.ToUtf8();
        EXPECT_EQ(text.Find(u"Failed to copy file"), -1) << text.ToUtf8();
    }

    // The file opens again.
    CKestrovaDoc reopened;
    EXPECT_TRUE(reopened.OpenCourseFile(CString::FromUtf8(path)));
}

TEST(SaveMissingMedia, ACourseWhoseFolderWasRenamedSavesIntoTheNewPlaceWithItsPictures) {
    kvtest::ScopedHome home;
    kvtest::TempDir dir;
    kv::MessageBoxRecorder boxes;
    CKestrovaDoc doc;
    // The course sits one level down, so a single rename moves the file and its folder together
    // while the document still holds the old location.
    fs::create_directories(dir / "old");
    SavePictureCourse(doc, dir, "old/Lesson");
    fs::remove_all(dir / "media");
    fs::rename(dir / "old", dir / "new");
    boxes.Clear();

    const std::string moved = dir / "new/Lesson.ksv";
    doc.SetModifiedFlag(TRUE);
    EXPECT_TRUE(doc.SaveDocumentAs(CString::FromUtf8(moved), TRUE));
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{});
    EXPECT_TRUE(fs::exists(dir / "new/Lesson/Images/KV/kv0.png"));
    EXPECT_TRUE(fs::exists(dir / "new/Lesson/Images/photo.jpg"));
    // The save must not create the old folder again.
    EXPECT_FALSE(fs::exists(dir / "old"));
    const std::vector<std::string> files = kvtest::PictureFiles(doc);
    // An empty list would let the loop pass without checking a picture.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        // Searching backwards from position 0 can match only at the start, so 0 means the path has
        // this prefix.
        EXPECT_EQ(file.rfind(dir / "new/Lesson/", 0), 0u) << file;
        EXPECT_TRUE(fs::exists(file)) << file;
    }
}
} // namespace
