// What saves cut short left beside a course goes at the next open or save, and nothing else: a
// project folder that a Save As began (marked, its saver gone, no course file), the marker of one
// whose file was written, temporaries of the course file that no one writes to.
#include "CourseFixtures.h"

#include "document/KestrovaDoc.h"
#include "document/SaveDebris.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/system/MessageBox.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {
// The marker of a saver: a process that has ended, or this one.
std::string MarkerOf(bool gone) {
    std::string boot = kvtest::ReadBytes("/proc/sys/kernel/random/boot_id");
    pid_t pid = ::getpid();
    if (gone) {
        pid = ::fork();
        if (pid == 0) {
            ::_exit(0);
        }
        ::waitpid(pid, nullptr, 0);
    }
    return std::to_string(pid) + "\n" + boot;
}

void Age(const std::string& path) {
    ASSERT_TRUE(kv::SetFileModifiedTime(CString::FromUtf8(path), CTime(2020, 1, 1, 0, 0, 0).GetTime()));
}

TEST(SaveDebris, AnOpenRemovesWhatSavesCutShortLeftAndNothingElse) {
    kvtest::EnsureDefaultSounds();
    kvtest::ScopedHome home;
    kvtest::TempDir dir;
    kv::MessageBoxRecorder boxes;
    const CString course = CString::FromUtf8(dir / "Lesson.ksv");
    {
        CKestrovaDoc doc;
        doc.OnNewDocument();
        ASSERT_TRUE(doc.SaveCourseFile(course));
    }
    const std::string marker = CString(kv::UnfinishedSave::kMarkerName).ToUtf8();
    dir.Write("Cut/Images/half.png", "half");
    dir.Write("Cut/" + marker, MarkerOf(true));
    dir.Write("Done/Images/whole.png", "whole");
    dir.Write("Done/" + marker, MarkerOf(true));
    dir.Write("Done.ksv", "a course file");
    dir.Write("Running/" + marker, MarkerOf(false));
    dir.Write("Plain/notes.txt", "the author's own folder");
    dir.Write(".~Lesson.ksv.123456789", "old temporary");
    Age(dir / ".~Lesson.ksv.123456789");
    dir.Write(".~Lesson.ksv.42", "a save writing now");
    dir.Write(".~Other.ksv.77", "another file's");
    Age(dir / ".~Other.ksv.77");
    dir.Write(".~Lesson.ksv.notes", "not a temporary");
    Age(dir / ".~Lesson.ksv.notes");

    CKestrovaDoc doc;
    ASSERT_TRUE(doc.OpenCourseFile(course));
    EXPECT_FALSE(fs::exists(dir / "Cut"));
    EXPECT_TRUE(fs::exists(dir / "Done/Images/whole.png"));
    EXPECT_FALSE(fs::exists(dir / ("Done/" + marker)));
    EXPECT_TRUE(fs::exists(dir / ("Running/" + marker)));
    EXPECT_TRUE(fs::exists(dir / "Plain/notes.txt"));
    EXPECT_FALSE(fs::exists(dir / ".~Lesson.ksv.123456789"));
    for (const char* kept : {".~Lesson.ksv.42", ".~Other.ksv.77", ".~Lesson.ksv.notes"}) {
        EXPECT_TRUE(fs::exists(dir / kept)) << kept;
    }
}

TEST(SaveDebris, ASaveAsToANewPlaceMarksItsFolderOnlyWhileItRuns) {
    kvtest::EnsureDefaultSounds();
    kvtest::ScopedHome home;
    kvtest::TempDir dir;
    const CString course = CString::FromUtf8(dir / "New.ksv");
    const std::string marker = dir / ("New/" + CString(kv::UnfinishedSave::kMarkerName).ToUtf8());
    {
        const kv::UnfinishedSave running(course);
        EXPECT_EQ(kvtest::ReadBytes(marker).rfind(std::to_string(::getpid()) + "\n", 0), 0u);
        // Not taken for debris while its saver runs.
        kv::RemoveSaveDebris(CString::FromUtf8(dir / "Other.ksv"));
        EXPECT_TRUE(fs::exists(marker));
    }
    EXPECT_FALSE(fs::exists(marker));
    fs::remove_all(dir / "New");
    CKestrovaDoc doc;
    doc.OnNewDocument();
    doc.EnableAutoBackup = 0;
    ASSERT_TRUE(doc.SaveDocumentAs(course, TRUE));
    EXPECT_TRUE(fs::is_directory(dir / "New"));
    EXPECT_FALSE(fs::exists(marker));
    // A folder that is there already is never marked.
    const kv::UnfinishedSave again(course);
    EXPECT_FALSE(fs::exists(marker));
}
} // namespace
