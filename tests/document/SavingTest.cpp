// Save and Save As: the names they give a course, when they ask for one, the backup of the last
// save, and what a save that fails leaves behind.
#include "CourseFixtures.h"
#include "Fakes.h"

#include "document/AutoBackup.h"
#include "document/CourseSaving.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "objects/pictures/ComponentImage.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/system/MessageBox.h"
#include "platform/base/system/Time.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Answers the save dialog with the given paths in turn and records what it was offered.
class FakeHost : public kv::CourseFileHost {
public:
    // Puts this host in place of the current one and remembers that one, which the destructor sets
    // again. Hosts therefore have to be destroyed in the reverse order of their making, as local
    // variables are.
    FakeHost() : m_previous(kv::SetCourseFileHost(this)) {}
    ~FakeHost() override { kv::SetCourseFileHost(m_previous); }

    // The offered name is recorded before anything is decided, so a cancelled dialog counts in
    // "offered" too. An empty "answers" stands for Cancel: the call returns false and leaves
    // "chosen" as it was. Otherwise the first answer is used up, so a test that saves twice needs
    // two answers.
    bool AskSavePath(const CString& name, CString& chosen) override {
        offered.push_back(name);
        if (answers.empty()) {
            return false;
        }
        chosen = answers.front();
        answers.erase(answers.begin());
        return true;
    }
    CString CourseTitle() override { return title; }
    void PathTaken(const CString& path) override { taken.push_back(path); }

    std::vector<CString> answers;
    std::vector<CString> offered;
    // Paths reported through PathTaken: one entry after a save that gave the course a new name,
    // none after a save that failed.
    std::vector<CString> taken;
    CString title = u"Untitled";

private:
    kv::CourseFileHost* m_previous;
};

TEST(CourseSaving, TheNamesSaveAsGives) {
    struct Case {
        const char16_t* chosen;
        const char16_t* saved;
    };
    // Only ".ksv", in either case, counts as an extension. In "report.final" the dot is therefore
    // one more character to drop, which gives "reportfinal.ksv", while "Y.KSV" keeps its capitals
    // and gets no second ending. A hyphen is dropped as "#" is; blanks and underscores stay. An
    // empty result is how the function says that no usable name is left.
    const Case cases[] = {
        {u"/c/My Course #2.ksv", u"/c/My Course 2.ksv"},
        {u"/c/My Course #2", u"/c/My Course 2.ksv"},
        {u"/c/report.final", u"/c/reportfinal.ksv"},
        {u"/x/y", u"/x/y.ksv"},
        {u"/x/Y.KSV", u"/x/Y.KSV"},
        {u"/a.b/c_d e.ksv", u"/a.b/c_d e.ksv"},                        // the folders are never cleaned
        {u"/c/#first.ksv", u"/c/first.ksv"},                           // the first character is cleaned too
        {u"/c/Caf\u00e9-\u00fcber.ksv", u"/c/Caf\u00e9\u00fcber.ksv"}, // letters of any script stay
        {u"/c/#%;.ksv", u""},                                          // nothing left of the name
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kv::CleanCourseSavePath(CString(c.chosen)), CString(c.saved)) << CString(c.chosen).ToUtf8();
    }
}

// Here the title is cut at the first character that does not fit, where CleanCourseSavePath drops
// such characters and keeps the rest: "a#b" becomes "a.ksv", not "ab.ksv". A blank ends the name
// as well, so "Fire safety" is offered as "Fire.ksv".
TEST(CourseSaving, TheNameOfferedForAnUntitledCourse) {
    EXPECT_EQ(kv::UntitledCourseFileName(u"Untitled"), u"Untitled.ksv");
    EXPECT_EQ(kv::UntitledCourseFileName(u"Fire safety"), u"Fire.ksv");
    EXPECT_EQ(kv::UntitledCourseFileName(u"a#b"), u"a.ksv");
    EXPECT_EQ(kv::UntitledCourseFileName(u"100%;x"), u"100.ksv");
    EXPECT_EQ(kv::UntitledCourseFileName(u"dir/x\\y"), u"dir.ksv");
}

TEST(CourseSaving, SaveOfAnUntitledCourseAsksAndCleansTheName) {
    kvtest::EnsureDefaultSounds();
    kvtest::TempDir dir;
    FakeHost host;
    host.title = u"Fire safety";
    CKestrovaDoc doc;
    doc.OnNewDocument();
    // The answer has a blank, a "#" and no extension, so the path has to be cleaned after the
    // dialog returns: "My Course #2" loses the "#" and gains ".ksv".
    host.answers.push_back(CString(dir / "My Course #2"));
    ASSERT_TRUE(doc.SaveCourse());
    ASSERT_EQ(host.offered.size(), 1u);
    EXPECT_EQ(host.offered[0], u"Fire.ksv");
    const CString saved(dir / "My Course 2.ksv");
    EXPECT_TRUE(kv::IsExistingFile(saved));
    // The project folder lies beside the course file and has its name without ".ksv", so it must
    // follow the cleaned name and not the typed one.
    EXPECT_TRUE(kv::IsExistingFolder(CString(dir / "My Course 2")));
    EXPECT_EQ(doc.GetPathName(), saved);
    EXPECT_EQ(host.taken, std::vector<CString>{saved});
    EXPECT_FALSE(doc.IsModified());
    // A new course file is its owner's only.
    struct stat st {};
    ASSERT_EQ(::stat(saved.ToUtf8().c_str(), &st), 0);
    // The mask 0777 takes the file type bits out of st_mode and leaves the permissions: read and
    // write for the owner, nothing for the group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // No backup on the first save.
    EXPECT_FALSE(fs::exists(dir.path() / "My Course 2 Backups"));
}

TEST(CourseSaving, CancelledDialogChangesNothing) {
    kvtest::EnsureDefaultSounds();
    kvtest::TempDir dir;
    FakeHost host;
    CKestrovaDoc doc;
    doc.OnNewDocument();
    // The flag is set by hand so that the check after the dialog can tell a cancelled save, which
    // keeps it, from a finished one, which clears it.
    doc.SetModifiedFlag(TRUE);
    // An empty path makes SaveDocumentAs ask the host. The host has no answers yet, so this call
    // is the cancelled dialog.
    EXPECT_FALSE(doc.SaveDocumentAs(CString(), TRUE));
    EXPECT_TRUE(doc.GetPathName().IsEmpty());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(fs::is_empty(dir.path()));

    // A name with nothing left once cleaned is refused with a message.
    kv::MessageBoxRecorder messages;
    host.answers.push_back(CString(dir / "#%;"));
    EXPECT_FALSE(doc.SaveDocumentAs(CString(), TRUE));
    // The message shows the path as it was typed, because the cleaned one is empty and would tell
    // the user nothing.
    EXPECT_EQ(messages.Texts(),
              std::vector<CString>{u"The course was not saved: the name of\n" + CString(dir / "#%;") +
                                   u"\nholds no letter, digit, blank or underscore."});
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(CourseSaving, AReadOnlyOrMissingCourseFileOpensSaveAsAndSaysWhy) {
    kvtest::EnsureDefaultSounds();
    kvtest::TempDir dir;
    FakeHost host;
    kv::MessageBoxRecorder messages;
    CKestrovaDoc doc;
    doc.OnNewDocument();
    const CString first(dir / "first.ksv");
    // Saving by path also gives the course that path, which the dialog below then offers.
    ASSERT_TRUE(doc.SaveCourseFile(first));
    const std::string before = kvtest::ReadBytes(first.ToUtf8());
    ASSERT_TRUE(::SetFileAttributes(first, FILE_ATTRIBUTE_READONLY));

    host.answers.push_back(CString(dir / "second.ksv"));
    // Changes the course, so that its bytes would differ from the first save. Without this, the
    // comparison of first.ksv with "before" would pass even if the read-only file had been written
    // again.
    doc.NextScreenId = 77;
    ASSERT_TRUE(doc.SaveCourse());
    ASSERT_EQ(host.offered.size(), 1u);
    EXPECT_EQ(host.offered[0], first); // the dialog opens on the course's own path
    EXPECT_EQ(kvtest::ReadBytes(first.ToUtf8()), before);
    EXPECT_EQ(doc.GetPathName(), CString(dir / "second.ksv"));
    EXPECT_FALSE(fs::exists(dir.path() / "first Backups")); // Save As makes no backup
    EXPECT_EQ(messages.Texts(),
              std::vector<CString>{u"The course cannot be saved to\n" + first + u"\n'" + first +
                                   u"' is read-only.\nChoose another place or name to save it."});

    // The file was removed behind the course's back: Save As again, nothing is made.
    messages.Clear();
    fs::remove(dir.path() / "second.ksv");
    // The host's only answer went to the save above, so this dialog is cancelled. The save must
    // then return false and must not quietly write the missing file again at the old path.
    EXPECT_FALSE(doc.SaveCourse());
    EXPECT_EQ(host.offered.size(), 2u);
    EXPECT_FALSE(fs::exists(dir.path() / "second.ksv"));
    EXPECT_EQ(messages.Texts(),
              std::vector<CString>{u"The course file\n" + CString(dir / "second.ksv") +
                                   u"\nis no longer there (it or its folder may have been moved, renamed or "
                                   u"deleted). Choose where to save the course."});
}

using kvtest::FullDiskPast;
using kvtest::InChild;

// Seven backups of the course, a folder of notes, a backup of another course and a link.
struct BackupFixture {
    // The temporary folder is declared first because the constructor builds the other paths from
    // it.
    kvtest::TempDir dir;
    CString course;
    fs::path backups;
    fs::path outside;

    // Lays out the backups folder before any course file exists; each test makes Safety.ksv itself
    // with SaveCourseFile. The folder ends up with eleven entries: seven real backups, three
    // folders that only look like backups and one link.
    BackupFixture() {
        course = CString(dir / "Safety.ksv");
        backups = dir.path() / "Safety Backups";
        outside = dir.path() / "outside";
        fs::create_directories(outside);
        dir.Write("outside/keep.txt", "outside");
        for (int day = 1; day <= 7; ++day) {
            // The day is a single digit behind "2013100", so day 3 gives "20131003-101502". The
            // loop must stay below 10, or the stamp would grow to nine digits and no longer have
            // the form of a date.
            const std::string name = "Safety 2013100" + std::to_string(day) + "-101502";
            dir.Write("Safety Backups/" + name + "/Safety.ksv", "old");
        }
        // Three near misses that pruning must leave alone: the right course name without a stamp,
        // a valid stamp under another course's name, and a date written with hyphens.
        dir.Write("Safety Backups/Safety notes/read me.txt", "notes");
        dir.Write("Safety Backups/Other 20000101-000000/Other.ksv", "other");
        dir.Write("Safety Backups/Safety 2013-10-01/x", "not a stamp");
        // A link named like the oldest backup of all: never followed, never removed.
        fs::create_directory_symlink(outside, backups / "Safety 20000101-000000");
    }
    // Sorted, because a directory iterator gives its entries in no fixed order. It lists
    // everything in the folder, including names that begin with a dot, so leftovers of a backup
    // show up as well.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(backups)) {
            names.push_back(e.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST(AutoBackup, APlainSaveBacksUpTheLastSaveAndKeepsTheLimit) {
    kvtest::EnsureDefaultSounds();
    BackupFixture f;
    FakeHost host;
    kv::MessageBoxRecorder messages;
    CKestrovaDoc doc;
    doc.OnNewDocument();
    ASSERT_TRUE(doc.SaveCourseFile(f.course));
    // Content for the project folder, so that the backup has something to copy besides the course
    // file: a picture two levels down and a folder with nothing in it.
    f.dir.Write("Safety/Images/pic.png", "picture");
    fs::create_directories(f.dir.path() / "Safety/Movies/empty");
    // The backup is named after the time of the last save, which is the file's modified time. 9
    // October 2013, 10:15:02 becomes "Safety 20131009-101502", newer than the seven that exist.
    ASSERT_TRUE(kv::SetFileModifiedTime(f.course, CTime(2013, 10, 9, 10, 15, 2).GetTime()));
    const std::string lastSave = kvtest::ReadBytes(f.course.ToUtf8());
    // The course's own defaults are what this test runs on, so they are checked first: if either
    // changed, the list expected below would no longer follow.
    ASSERT_EQ(doc.EnableAutoBackup, 1);
    ASSERT_EQ(doc.BackupLimit, 5);

    doc.NextScreenId = 99;
    ASSERT_TRUE(doc.SaveCourse());
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_TRUE(host.offered.empty());
    // Seven old backups and the new one make eight, and the limit is five, so the three oldest, of
    // 1 to 3 October, go. Those of the 4th to the 7th and the 9th stay. The other four entries
    // neither count towards the limit nor are removed, which gives nine names.
    const std::vector<std::string> expected = {
        "Other 20000101-000000",  "Safety 20000101-000000", "Safety 2013-10-01",
        "Safety 20131004-101502", "Safety 20131005-101502", "Safety 20131006-101502",
        "Safety 20131007-101502", "Safety 20131009-101502", "Safety notes"};
    EXPECT_EQ(f.Names(), expected);
    const fs::path made = f.backups / "Safety 20131009-101502";
    // The copy holds the bytes of the last save while the course file itself has changed by the
    // end of the test. The backup therefore has to be taken before the new course is written over
    // the old one.
    EXPECT_EQ(kvtest::ReadBytes((made / "Safety.ksv").string()), lastSave);
    EXPECT_EQ(kvtest::ReadBytes((made / "Safety/Images/pic.png").string()), "picture");
    // A folder without files is copied too; a copy that walked the files alone would lose it.
    EXPECT_TRUE(fs::is_directory(made / "Safety/Movies/empty"));
    EXPECT_EQ(kvtest::ReadBytes(f.dir / "Safety Backups/Safety notes/read me.txt"), "notes");
    EXPECT_EQ(kvtest::ReadBytes(f.dir / "outside/keep.txt"), "outside");
    EXPECT_TRUE(fs::is_symlink(f.backups / "Safety 20000101-000000"));
    EXPECT_NE(kvtest::ReadBytes(f.course.ToUtf8()), lastSave);
}

TEST(AutoBackup, SettingsThatTurnItOffOrLiftTheLimit) {
    kvtest::EnsureDefaultSounds();
    {
        BackupFixture f;
        CKestrovaDoc doc;
        doc.OnNewDocument();
        ASSERT_TRUE(doc.SaveCourseFile(f.course));
        // With the limit off, the new backup joins the seven old ones and nothing is pruned,
        // though BackupLimit still holds a number.
        doc.LimitBackups = 0;
        ASSERT_TRUE(doc.SaveCourse());
        EXPECT_EQ(kv::ListBackups(CString(f.backups.string()), u"Safety").size(),
                  8u); // the link is no backup
    }
    {
        BackupFixture f;
        CKestrovaDoc doc;
        doc.OnNewDocument();
        ASSERT_TRUE(doc.SaveCourseFile(f.course));
        doc.EnableAutoBackup = 2; // only 1 counts as on
        ASSERT_TRUE(doc.SaveCourse());
        // Eleven entries is exactly what the fixture made: with backups off, the save adds none
        // and prunes none, even though seven is above the limit.
        EXPECT_EQ(f.Names().size(), 11u);
    }
    {
        kvtest::TempDir dir;
        CKestrovaDoc doc;
        doc.OnNewDocument();
        const CString course(dir / "Fresh.ksv");
        ASSERT_TRUE(doc.SaveCourseFile(course));
        doc.EnableAutoBackup = 0;
        ASSERT_TRUE(doc.SaveCourse());
        // With backups off, not even an empty backups folder may appear next to the course.
        EXPECT_FALSE(fs::exists(dir.path() / "Fresh Backups"));
    }
}

TEST(AutoBackup, PercentSignsAndBlanksInNamesAreTakenLiterally) {
    kvtest::EnsureDefaultSounds();
    kvtest::TempDir dir;
    fs::create_directories(dir.path() / "100% Safety");
    CKestrovaDoc doc;
    doc.OnNewDocument();
    doc.BackupLimit = 2;
    // Both names hold text that would change if a path were used as a format string or had its
    // environment variables expanded. The folder has "% S" and the file has "%PATH%", and both
    // must reach the disk as written.
    const CString course(dir / "100% Safety/%PATH% x.ksv");
    ASSERT_TRUE(doc.SaveCourseFile(course));
    // Each save replaces the file and so gives it the present time. The time is set again before
    // every save, so that the three backups get the stamps 000001, 000002 and 000003 instead of
    // perhaps sharing one second. With a limit of two, the first is pruned.
    for (int second = 1; second <= 3; ++second) {
        ASSERT_TRUE(kv::SetFileModifiedTime(course, CTime(2020, 1, 1, 0, 0, second).GetTime()));
        ASSERT_TRUE(doc.SaveCourse());
    }
    EXPECT_EQ(kv::ListBackups(CString((dir.path() / "100% Safety/%PATH% x Backups").string()), u"%PATH% x"),
              (std::vector<CString>{u"%PATH% x 20200101-000002", u"%PATH% x 20200101-000003"}));
}

TEST(AutoBackup, AFailedBackupIsReportedAndTheSaveGoesOn) {
    kvtest::EnsureDefaultSounds();
    kvtest::TempDir dir;
    kv::MessageBoxRecorder messages;
    CKestrovaDoc doc;
    doc.OnNewDocument();
    const CString course(dir / "Blocked.ksv");
    ASSERT_TRUE(doc.SaveCourseFile(course));
    // A plain file with the name of the backups folder makes the creation of that folder fail,
    // whoever runs the test.
    dir.Write("Blocked Backups", "a file where the backups folder goes");
    doc.NextScreenId = 5;
    ASSERT_TRUE(doc.SaveCourse());
    ASSERT_EQ(messages.Texts().size(), 1u);
    // Find returning 0 means that the message begins with this text. The reason that follows it is
    // left open, since it depends on the system.
    EXPECT_EQ(messages.Texts()[0].Find(u"The backup of the course\n" + course + u"\ncould not be made in\n"),
              0);
    EXPECT_NE(messages.Texts()[0].Find(u"The course is saved all the same."), -1);
    // Reading the file into a second document shows that the changed value reached the disk, not
    // just that SaveCourse returned true.
    CKestrovaDoc reopened;
    ASSERT_TRUE(reopened.OpenCourseFile(course));
    EXPECT_EQ(reopened.NextScreenId, 5);
}

// A backup that finds no room (a file past the limit of the disk) goes whole, pushes none of the
// backups kept out, and the save that fits is made; a partial backup an earlier save left goes too.
TEST(AutoBackup, ABackupWithoutRoomLeavesNothingAndTheSaveThatFitsIsMade) {
    kvtest::EnsureDefaultSounds();
    BackupFixture f;
    // The disk limit is set inside the child, so it does not hold for the tests that follow. The
    // parent looks only at the returned number, so each step that can fail has its own code and 0
    // means that all of them passed.
    const int result = InChild([&]() -> int {
        kv::MessageBoxRecorder messages;
        CKestrovaDoc doc;
        doc.OnNewDocument();
        if (!doc.SaveCourseFile(f.course)) {
            return 2;
        }
        const std::string course = kvtest::ReadBytes(f.course.ToUtf8());
        // The picture has to be too large for the limit set below while the course still fits. For
        // a course of 10,000 bytes the picture has 105,536 and the limit is 24,096. The files are
        // written before the limit is set, or this one could not be made either.
        f.dir.Write("Safety/Images/large.png", std::string(course.size() * 4 + 65536, 'x'));
        f.dir.Write("Safety Backups/.Safety 20131008-000000.partial/Safety/Images/cut.png", "cut short");
        // Taken after the partial folder was written, so the list includes it and the comparison
        // below can show that it went.
        const std::vector<std::string> before = f.Names();
        if (!FullDiskPast(course.size() * 2 + 4096)) {
            return 7;
        }
        doc.NextScreenId = 9;
        if (!doc.SaveCourse()) {
            return 3;
        }
        const std::vector<CString> texts = messages.Texts();
        if (texts.size() != 1 || texts[0].Find(u"The backup of the course\n" + f.course) != 0 ||
            texts[0].Find(u"The course is saved all the same.") == -1) {
            return 4;
        }
        // What is expected is the old list without the partial folder. All seven backups are still
        // there although the limit is five, because pruning must wait until a new backup is
        // complete. No new name appears, finished or partial.
        std::vector<std::string> expected = before;
        expected.erase(std::find(expected.begin(), expected.end(), ".Safety 20131008-000000.partial"));
        if (f.Names() != expected) {
            return 5;
        }
        CKestrovaDoc reopened;
        return reopened.OpenCourseFile(f.course) && reopened.NextScreenId == 9 ? 0 : 6;
    });
    EXPECT_EQ(result, 0);
}

// The backup copy steps its progress once per folder of the project (a linked folder is not
// copied and takes no step) and once for the course file, then closes it.
TEST(AutoBackup, TheCopyStepsItsProgressPerFolderAndForTheCourseFile) {
    kvtest::EnsureDefaultSounds();
    const struct {
        const char* name;
        bool projectFolder;
        std::vector<std::string> folders; // under the project folder
    } cases[] = {
        {"a project tree", true, {"Images", "Movies", "Movies/empty"}},
        {"an empty project folder", true, {}},
        {"no project folder", false, {}},
    };
    for (const auto& c : cases) {
        kvtest::TempDir dir;
        CKestrovaDoc doc;
        doc.OnNewDocument();
        const CString course(dir / "Safety.ksv");
        ASSERT_TRUE(doc.SaveCourseFile(course)) << c.name;
        const fs::path project = dir.path() / "Safety";
        // The save made a project folder of its own. It is removed so that the tree holds just the
        // folders of this case and the steps can be counted exactly.
        fs::remove_all(project);
        std::vector<CString> expected;
        if (c.projectFolder) {
            fs::create_directories(project);
            fs::create_directories(dir.path() / "outside/deep");
            // The link leads to a folder that has a folder inside. If the copy followed it,
            // "linked" and "deep" would add steps and the counts below would be too high.
            fs::create_directory_symlink(dir.path() / "outside", project / "linked");
            expected.push_back(CString(project.string()));
            for (const std::string& folder : c.folders) {
                fs::create_directories(project / folder);
                dir.Write("Safety/" + folder + "/file.txt", "x");
                expected.push_back(CString((project / folder).string()));
            }
        }
        expected.push_back(course);
        for (CString& e : expected) {
            e = u"Backing up: " + e;
        }
        // The course file is last at this point and stays out of the sorting, because its step has
        // to come after those of the folders. "closed" is added only afterwards, to keep it at the
        // very end.
        std::sort(expected.begin(), expected.end() - 1);
        expected.push_back(u"closed");

        // Made after the course was saved, so that it sees the progress of the backup alone.
        kvtest::FakeViews views;
        ASSERT_TRUE(doc.BackupProject(course)) << c.name;
        // One total is announced, and it must equal the steps taken; "closed" is no step, hence
        // the minus one. The tree with three folders gives five: the project folder, Images,
        // Movies, Movies/empty and the course file. Without a project folder it is one.
        EXPECT_EQ(views.progressCounts, std::vector<int>{static_cast<int>(expected.size()) - 1}) << c.name;
        EXPECT_EQ(views.progressSteps, static_cast<int>(expected.size()) - 1) << c.name;
        std::vector<CString> seen = views.progress;
        // This has to stop the test when it fails, because the sort below takes end() - 2 and
        // needs at least two entries.
        ASSERT_GE(seen.size(), 2u) << c.name;
        std::sort(seen.begin(), seen.end() - 2); // folders in listing order, then the file
        EXPECT_EQ(seen, expected) << c.name;
    }
}

using kvtest::TreeOf;

// Screens enough to make the course file larger than its last save.
void GrowCourse(CKestrovaDoc& doc) {
    for (int i = 0; i < 200; ++i) {
        doc.Screens.AddTail(kvtest::NewScreen(100 + i, "A screen with a long name to fill the file", "K"));
    }
}

TEST(CourseSaving, AFailedWriteLeavesThePreviousFileAndNothingNew) {
    kvtest::EnsureDefaultSounds();
    kvtest::TempDir dir;
    const int result = InChild([&]() -> int {
        kv::MessageBoxRecorder messages;
        CKestrovaDoc doc;
        doc.OnNewDocument();
        // Backups are off, so that the messages and the files left in the folder come from the
        // save alone.
        doc.EnableAutoBackup = 0;
        const CString course(dir / "Full.ksv");
        if (!doc.SaveCourseFile(course)) {
            return 2;
        }
        const std::string before = kvtest::ReadBytes(course.ToUtf8());
        const auto tree = TreeOf(dir.path());
        // The limit is the size of the file just saved: a course of that size still fits and
        // anything longer fails. GrowCourse then adds 200 screens, which takes the next save past
        // it.
        if (!FullDiskPast(before.size())) {
            return 7;
        }
        GrowCourse(doc);
        if (doc.SaveCourse()) {
            return 3;
        }
        if (kvtest::ReadBytes(course.ToUtf8()) != before) {
            return 4;
        }
        const std::vector<CString> texts = messages.Texts();
        // Only the last message is looked at, since others may come before it. It has to begin
        // with the text about the failed save.
        if (texts.empty() || texts.back().Find(u"The course could not be saved to") != 0) {
            return 5;
        }
        for (const auto& e : fs::directory_iterator(dir.path())) {
            const std::string name = e.path().filename().string();
            if (name != "Full.ksv" && name != "Full") {
                return 6; // a temporary file was left behind
            }
        }
        // To a new place: the project folder it makes goes again, and the course keeps its file.
        if (doc.SaveDocumentAs(CString(dir / "New.ksv"), TRUE) || doc.GetPathName() != course) {
            return 8;
        }
        // Compares the whole folder with the picture taken before the failures, so a leftover at
        // any depth counts, not just one beside the course file.
        return TreeOf(dir.path()) == tree ? 0 : 9;
    });
    EXPECT_EQ(result, 0);
}

// Save As of a changed course with pictures where nothing fits: one message, and nothing of the
// new place is left.
TEST(CourseSaving, ASaveAsThatFindsNoRoomSaysSoOnceAndLeavesNoFolder) {
    kvtest::EnsureDefaultSounds();
    kvtest::TempDir dir;
    const int result = InChild([&]() -> int {
        kv::MessageBoxRecorder messages;
        CKestrovaDoc doc;
        doc.OnNewDocument();
        doc.EnableAutoBackup = 0;
        auto* screen = kvtest::NewScreen(900, "Pictures", "P");
        for (int i = 0; i < 6; ++i) {
            // Each photo is written with a different number, so the six are separate files for
            // Save As to bring to the new place.
            screen->AddComponent(kvtest::NewPicture(
                kvtest::WritePhoto(dir / ("media/photo" + std::to_string(i) + ".jpg"), i + 1), 10 * i));
        }
        doc.AddScreen(screen, nullptr, FALSE, FALSE);
        const CString first(dir / "First.ksv");
        if (!doc.SaveCourseFile(first)) {
            return 2;
        }
        const std::string before = kvtest::ReadBytes(first.ToUtf8());
        doc.NextScreenId = 77;
        doc.SetModifiedFlag(TRUE);
        // 64 bytes is less than any of the photos or the course file needs, so the save fails at
        // whatever it writes first. The first course is saved before this, while there is still
        // room.
        if (!FullDiskPast(64)) {
            return 7;
        }
        if (doc.SaveDocumentAs(CString(dir / "Second.ksv"), TRUE)) {
            return 3;
        }
        // Six pictures and a course file could each report an error. The user must get one message
        // for the whole save.
        if (messages.Texts().size() != 1 ||
            messages.Texts()[0].Find(u"The course could not be saved to") != 0) {
            return 4;
        }
        if (fs::exists(dir.path() / "Second") || fs::exists(dir.path() / "Second.ksv")) {
            return 5;
        }
        return kvtest::ReadBytes(first.ToUtf8()) == before && doc.GetPathName() == first ? 0 : 6;
    });
    EXPECT_EQ(result, 0);
}

TEST(CourseSaving, ASaveKilledBeforeItsRenameLeavesThePreviousFile) {
    kvtest::EnsureDefaultSounds();
    kvtest::TempDir dir;
    const CString course(dir / "Killed.ksv");
    {
        CKestrovaDoc doc;
        doc.OnNewDocument();
        ASSERT_TRUE(doc.SaveCourseFile(course));
    }
    // Read in the parent before the child starts; it is what the file must still hold after the
    // child has died.
    const std::string before = kvtest::ReadBytes(course.ToUtf8());
    const int result = InChild([&]() -> int {
        CKestrovaDoc doc;
        doc.OnNewDocument();
        doc.NextScreenId = 1234;
        doc.EnableAutoBackup = 0;
        // The process is ended by the kernel at its first rename, after the data is written.
        sock_filter filter[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_rename, 3, 0),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_renameat, 2, 0),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_renameat2, 1, 0),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
        };
        // Each jump in the filter counts the instructions it skips. The three tests stand at
        // positions 1, 2 and 3 and skip 3, 2 and 1, so a match always lands on position 5, the
        // kill, and any other call reaches position 4 and is allowed. An instruction added between
        // them would need new distances.
        sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
        // The order matters: without special rights, a process may install a filter only after it
        // has given up gaining new privileges. If either call is refused the child returns 77,
        // which the check in the parent does not accept, so the test cannot pass without the
        // filter.
        if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
            ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
            return 77;
        }
        doc.SaveCourseFile(course);
        return 0; // not reached
    });
    // InChild reports a child ended by a signal as 1000 plus its number. SIGSYS is the signal of
    // the filter's kill, so this value proves that the save got as far as a rename and that the
    // file was not written in place.
    EXPECT_EQ(result, 1000 + SIGSYS);
    EXPECT_EQ(kvtest::ReadBytes(course.ToUtf8()), before);
    CKestrovaDoc reopened;
    ASSERT_TRUE(reopened.OpenCourseFile(course));
    // 1234 was set only in the child. Finding another value shows that the course which opens is
    // the earlier save.
    EXPECT_NE(reopened.NextScreenId, 1234);
}

TEST(CourseSaving, AProjectFolderThatCannotBeMadeStopsTheSave) {
    kvtest::EnsureDefaultSounds();
    kvtest::TempDir dir;
    kv::MessageBoxRecorder messages;
    CKestrovaDoc doc;
    doc.OnNewDocument();
    const CString course(dir / "Media.ksv");
    ASSERT_TRUE(doc.SaveCourseFile(course));
    const std::string before = kvtest::ReadBytes(course.ToUtf8());
    // The first save made Images as a folder. A file of that name now blocks it, so the project
    // folder cannot be completed and the save has to stop before it touches the course file.
    fs::remove_all(dir.path() / "Media/Images");
    dir.Write("Media/Images", "a file in the way");
    doc.NextScreenId = 42;
    doc.EnableAutoBackup = 0;
    EXPECT_FALSE(doc.SaveCourse());
    EXPECT_EQ(kvtest::ReadBytes(course.ToUtf8()), before);
    const std::vector<CString> texts = messages.Texts();
    // Two messages in this order: the first names the folder that could not be made, the second
    // says that the course was not saved.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].Find(CString(dir / "Media/Images")), -1);
    EXPECT_EQ(texts[1], u"The course could not be saved to\n" + course);

    // Save As onto another course whose save fails: that course's file is kept, not deleted.
    FakeHost host;
    const std::string other = dir.Write("Other.ksv", "another course");
    // Blocks the project folder of Other.ksv in the same way, so the save fails after an existing
    // course was chosen as its target. Clearing up after the failure must not remove a file that
    // was there before.
    dir.Write("Other", "a file where the project folder goes");
    host.answers.push_back(CString::FromUtf8(other));
    EXPECT_FALSE(doc.SaveDocumentAs(CString(), TRUE));
    EXPECT_EQ(kvtest::ReadBytes(other), "another course");
    EXPECT_EQ(doc.GetPathName(), course);
    // The host hears of a path only once the course is saved there, so a failed Save As reports
    // nothing.
    EXPECT_TRUE(host.taken.empty());
}
} // namespace

namespace {
TEST(CourseSaving, ANameTheFileSystemTakesSavesAndALongerOneIsRefusedBeforeAnythingIsMade) {
    kvtest::TempDir dir;
    kvtest::EnsureDefaultSounds();
    struct Case {
        std::string title; // the file name without ".ksv"
        bool saves;
    };
    const std::string e = "\xc3\xa9"; // two bytes
    std::string accented;
    // 126 letters of two bytes are 252 bytes, and ".ksv" makes 256. A check that counted letters
    // would see 130 and let the name through.
    for (int i = 0; i < 126; ++i) {
        accented += e;
    }
    // The limit is on bytes and includes the extension: 244 + 4 = 248 and 251 + 4 = 255 are taken,
    // 252 + 4 = 256 is not.
    const Case cases[] = {
        {std::string(244, 'a'), true},
        {std::string(251, 'b'), true},  // 255 bytes with ".ksv": the longest name
        {std::string(252, 'c'), false}, // 256
        {accented, false},              // 126 letters, 256 bytes
    };
    for (const Case& c : cases) {
        CKestrovaDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        kv::MessageBoxRecorder boxes;
        const std::string path = dir / (c.title + ".ksv");
        EXPECT_EQ(doc.SaveCourseFile(CString(path)) != FALSE, c.saves) << c.title.size();
        std::error_code error; // a name too long makes the queries fail: nothing is there
        EXPECT_EQ(fs::exists(path, error), c.saves) << c.title.size();
        // The project folder must exist exactly when the file does. A folder left by a refused
        // save would show that the length was checked too late.
        EXPECT_EQ(fs::is_directory(dir / c.title, error), c.saves) << c.title.size();
        if (c.saves) {
            // The text after the check is evaluated only when the check fails, and then there is
            // at least one message, so the index 0 is valid.
            EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts()[0].ToUtf8();
        } else {
            ASSERT_EQ(boxes.Texts().size(), 1u);
            // Both refused names come to 256 bytes, which is why one text fits the two cases.
            EXPECT_NE(boxes.Texts()[0].Find(u"The name of the course file is 256 bytes long"), -1)
                << boxes.Texts()[0].ToUtf8();
        }
        // No temporary file stays beside it.
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            // rfind with position 0 looks only at the start of the name, so this means "does not
            // begin with .~".
            EXPECT_NE(entry.path().filename().string().rfind(".~", 0), 0u) << entry.path();
        }
    }
}
TEST(CourseSaving, AReadOnlyCourseFileOrFolderIsNeverWritten) {
    kvtest::EnsureDefaultSounds();
    kvtest::TempDir dir;
    FakeHost host;
    kv::MessageBoxRecorder messages;
    CKestrovaDoc doc;
    doc.OnNewDocument();
    doc.EnableAutoBackup = 0;
    const CString course(dir / "Locked.ksv");
    ASSERT_TRUE(doc.SaveCourseFile(course));
    fs::permissions(dir.path() / "Locked.ksv",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Taken after the permissions were changed, so the comparison covers just what the two refused
    // saves might do.
    const auto before = TreeOf(dir.path());
    doc.NextScreenId = 99;
    // Named directly (Save As onto it, or a save by path): refused before anything is written.
    EXPECT_FALSE(doc.SaveDocumentAs(course, TRUE));
    EXPECT_FALSE(doc.SaveCourseFile(course));
    // The same text twice, once for each call. Neither refusal opens the dialog: the host's list
    // below holds a single entry, from the later Save.
    EXPECT_EQ(messages.Texts(), std::vector<CString>(2, u"The course could not be saved to\n" + course +
                                                            u"\n'" + course + u"' is read-only."));
    EXPECT_EQ(TreeOf(dir.path()), before);
    EXPECT_EQ(fs::status(dir.path() / "Locked.ksv").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    // A course in a read-only folder: Save offers Save As, and the dialog cancelled writes nothing.
    kvtest::TempDir other;
    const CString inside(other / "Shelf.ksv");
    // Moves the course to the new folder, so that the plain Save below aims at Shelf.ksv and no
    // longer at the locked file.
    ASSERT_TRUE(doc.SaveCourseFile(inside));
    // Read and execute without write: the folder can still be listed, but no file can be made,
    // renamed or removed in it. The course file itself stays writable.
    fs::permissions(other.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const auto shelf = TreeOf(other.path());
    doc.NextScreenId = 100;
    EXPECT_FALSE(doc.SaveCourse());
    EXPECT_EQ(host.offered, std::vector<CString>{inside});
    EXPECT_EQ(TreeOf(other.path()), shelf);
    // Write permission is given back so that the temporary folder can be cleared when the test
    // ends.
    fs::permissions(other.path(), fs::perms::owner_all);
}
} // namespace
