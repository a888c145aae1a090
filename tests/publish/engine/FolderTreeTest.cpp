/*
 * Checks which folders the publish engine lays out for each publish mode and course setting, and
 * what it does when the target already has content. The first test compares the whole set of
 * folders on disk with a common list plus the extras of each case, so a missing folder and an
 * unexpected one both fail. The other tests call the same build method on existing output while a
 * recorder answers and stores the message boxes. They read its result as 1 for built, -1 for
 * declined by the user and 0 for failed.
 */
#include "platform/base/system/MessageBox.h"
#include "publish/engine/Publish.h"
#include "publish/fixture/FixtureCourse.h"
#include "support/ToolCheck.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using kvtest::FixtureCourse;

namespace {
// Folders expected below the target in each case. Parents such as "content/media" need entries of
// their own because the comparison is of exact sets.
const std::vector<std::string> kBase = {
    "content",
    "content/media",
    "content/media/default_audio",
    "content/media/questions",
    "content/media/html5activities",
    "content/media/questions/audio",
    "content/media/activities",
    "content/images",
    "content/images/questions",
    "content/images/slideshow",
    "content/images/magnifier",
    "content/scripts",
    "content/scripts/pics",
    "content/scripts/pics/slideshow",
    "content/scripts/pics/mc",
    "content/scripts/pics/tree",
    "content/glossary",
};

// Builds the expected set relative to the listing root. The prefix must be empty or end in a
// slash: "out/" yields "out" itself, then "out/content" and so on. Entries of extra are inserted
// as they are, so they must already carry the path from the root.
std::set<std::string> Prefixed(const std::string& prefix, const std::vector<std::string>& extra) {
    std::set<std::string> out;
    if (!prefix.empty()) {
        out.insert(prefix.substr(0, prefix.size() - 1));
    }
    for (const auto& f : kBase) {
        out.insert(prefix + f);
    }
    for (const auto& f : extra) {
        out.insert(f);
    }
    return out;
}

struct TreeCase {
    const char* name;
    int mode;
    const char* target; // below the course folder
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*settings)(CKestrovaDoc&);
    std::vector<std::string> extra; // relative to the course folder's "root"
};
} // namespace

TEST(FolderTree, ExactSetsPerModeAndSetting) {
    auto none = [](CKestrovaDoc&) {};
    const TreeCase cases[] = {
        {"standalone", 4, "root/out", none, {}},
        {"lan", 1, "root/out", none, {}},
        {"preview", 0, "root/out", none, {}},
        {"web asp", 2, "root/out", [](CKestrovaDoc& d) { d.UseASP = TRUE; }, {"out/content/include"}},
        {"web asp paypal",
         2,
         "root/out",
         [](CKestrovaDoc& d) {
             // The PayPal folder is expected beside content, as out/ksv_ipn, while the ASP include
             // folder goes inside content.
             d.UseASP = TRUE;
             d.PayPalIntegration = TRUE;
         },
         {"out/content/include", "out/ksv_ipn"}},
        {"web php",
         2,
         "root/out",
         [](CKestrovaDoc& d) { d.UseASP = FALSE; },
         {"out/content/include", "out/content/adodb", "out/content/adodb/drivers", "out/content/adodb/lang"}},
        {"scorm 1.2", 3, "root/out", [](CKestrovaDoc& d) { d.SCORM12 = TRUE; }, {}},
        {"scorm 2004",
         3,
         "root/out",
         [](CKestrovaDoc& d) { d.SCORM12 = FALSE; },
         {"out/common", "out/extend", "out/unique", "out/vocab"}},
        {"app, no tracking",
         5,
         "root/App Source/project",
         none,
         {"App Source", "App Source/project/IconSplash", "App Source/project/IconSplash/Android",
          "App Source/project/IconSplash/Apple"}},
        {"app with sign-in and recording",
         5,
         "root/App Source/project",
         [](CKestrovaDoc& d) {
             // With a target named "project" in small letters, Tracking is expected one level up,
             // beside the project folder.
             d.SignIn = TRUE;
             d.RecordData = TRUE;
         },
         {"App Source", "App Source/Tracking", "App Source/project/IconSplash",
          "App Source/project/IconSplash/Android", "App Source/project/IconSplash/Apple"}},
        {"app in .../Project keeps Tracking inside",
         5,
         "root/App Source/Project",
         [](CKestrovaDoc& d) {
             // The same settings as the case before; only the capital P differs, and it moves
             // Tracking inside the target. This fits GetBaseFolder, which cuts off "/project" but
             // leaves "/Project" in place.
             d.SignIn = TRUE;
             d.RecordData = TRUE;
         },
         {"App Source", "App Source/Project/Tracking", "App Source/Project/IconSplash",
          "App Source/Project/IconSplash/Android", "App Source/Project/IconSplash/Apple"}},
        {"remote with paypal",
         6,
         "root/Remote/project",
         [](CKestrovaDoc& d) { d.PayPalIntegration = TRUE; },
         {"Remote", "Remote/Tracking", "Remote/ksv_ipn"}},
    };
    for (const TreeCase& tc : cases) {
        // A new course for each case, so that settings switched on by one case do not carry over
        // to the next.
        FixtureCourse c;
        tc.settings(c.doc);
        const std::string root = c.OutputFolder("root");
        const std::string target = c.OutputFolder(tc.target);
        CPublish engine(&c.doc, CString(target), u"c", &c.tree);
        engine.SetPublishMode(tc.mode);
        ASSERT_EQ(engine.BuildTargetDirectoryAndSubDirectories(CString(target), TRUE), 1) << tc.name;
        // For the target "root/App Source/project" this gives "App Source/project/", with the
        // trailing slash that Prefixed needs.
        const std::string rel = std::filesystem::relative(target, root).generic_string() + "/";
        auto expected = Prefixed(rel, tc.extra);
        // Adds the parent of a target two levels deep. In "out/" the first slash is also the last
        // character, so nothing is added; in "App Source/project/" the first slash is at 10 and
        // the last at 18, so "App Source" goes in. The set absorbs the repeat from the extras.
        if (rel.find('/') != rel.size() - 1) {
            expected.insert(rel.substr(0, rel.find('/')));
        }
        EXPECT_EQ(kvtest::FoldersBelow(root), expected) << tc.name;
    }
}

// The blocks below build on each other: the folders left by one are the starting state of the
// next, so their order matters.
TEST(FolderTree, ExistingOutput) {
    FixtureCourse c;
    const std::string out = c.OutputFolder();
    CPublish engine(&c.doc, CString(out), u"c", &c.tree);
    engine.SetPublishMode(4);

    // Only empty sub-folders: nothing asked, nothing deleted.
    std::filesystem::create_directories(out + "/keep/inner");
    {
        // Each block has its own recorder, so the requests counted are those of its own call.
        kv::MessageBoxRecorder boxes;
        EXPECT_EQ(engine.BuildTargetDirectoryAndSubDirectories(CString(out), TRUE), 1);
        EXPECT_TRUE(boxes.Requests().empty());
        EXPECT_TRUE(std::filesystem::exists(out + "/keep/inner"));
    }
    // No: -1 and nothing changes.
    kvtest::TempDir scratch;
    std::filesystem::create_directories(out + "/old");
    std::ofstream(out + "/old/stale.txt") << "stale";
    {
        kv::MessageBoxRecorder boxes;
        boxes.Answer(IDNO);
        EXPECT_EQ(engine.BuildTargetDirectoryAndSubDirectories(CString(out), TRUE), -1);
        ASSERT_EQ(boxes.Requests().size(), 1u);
        EXPECT_EQ(
            boxes.Requests()[0].text,
            CString(
                u"The folder " + CString(out) +
                u" already exists and may contain files.\nDo you want to remove any existing files and continue?"));
        EXPECT_EQ(boxes.Requests()[0].type, MB_YESNO | MB_ICONEXCLAMATION);
        EXPECT_TRUE(std::filesystem::exists(out + "/old/stale.txt"));
    }
    // Yes: emptied and rebuilt.
    {
        kv::MessageBoxRecorder boxes;
        boxes.Answer(IDYES);
        EXPECT_EQ(engine.BuildTargetDirectoryAndSubDirectories(CString(out), TRUE), 1);
        EXPECT_FALSE(std::filesystem::exists(out + "/old"));
        // The empty folder from the first block goes too: once the user agrees, the whole target
        // is cleared and not just the folders with files.
        EXPECT_FALSE(std::filesystem::exists(out + "/keep"));
        EXPECT_TRUE(std::filesystem::exists(out + "/content/glossary"));
    }
    // The ask flag off (preview): emptied without a question.
    std::ofstream(out + "/content/again.txt") << "x";
    {
        kv::MessageBoxRecorder boxes;
        EXPECT_EQ(engine.BuildTargetDirectoryAndSubDirectories(CString(out), FALSE), 1);
        EXPECT_TRUE(boxes.Requests().empty());
        EXPECT_FALSE(std::filesystem::exists(out + "/content/again.txt"));
    }
}

namespace {
// Makes a file that cannot be deleted: immutable for the superuser, in a read-only folder for
// anyone else. FALSE when the file system allows neither.
bool MakeUndeletable(const std::string& folder, const std::string& file, bool on) {
    // Permission bits do not stop the superuser, so root needs the immutable attribute. For other
    // users, deleting a file depends on write access to its folder, not to the file.
    if (geteuid() == 0) {
        const int fd = open(file.c_str(), O_RDONLY);
        if (fd < 0) {
            return false;
        }
        int flags = 0;
        // The current flags are read first so that only the immutable bit changes and the file's
        // other attributes survive.
        bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        // If reading failed, flags holds no real state, so the short circuit keeps it from being
        // written back.
        ok = ok && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        close(fd);
        return ok;
    }
    std::filesystem::permissions(folder, on ? std::filesystem::perms(0555) : std::filesystem::perms(0755));
    return true;
}
} // namespace

TEST(FolderTree, AnUndeletableFileFailsTheStepByName) {
    FixtureCourse c;
    const std::string out = c.OutputFolder();
    std::filesystem::create_directories(out + "/locked");
    const std::string file = out + "/locked/busy.js";
    std::ofstream(file) << "x";
    if (!MakeUndeletable(out + "/locked", file, true)) {
        KV_REQUIRE_OR_SKIP("the file system cannot hold an undeletable file");
    }
    CPublish engine(&c.doc, CString(out), u"c", &c.tree);
    engine.SetPublishMode(4);
    kv::MessageBoxRecorder boxes;
    boxes.Answer(IDYES);
    const int result = engine.BuildTargetDirectoryAndSubDirectories(CString(out), TRUE);
    // Lifted before the checks, because an ASSERT that fails ends the test and would leave the
    // file locked.
    MakeUndeletable(out + "/locked", file, false);
    EXPECT_EQ(result, 0);
    // The first box is the question about existing files, the second reports the failure.
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_NE(boxes.Requests()[1].text.Find(CString(file)), -1) << boxes.Requests()[1].text.ToUtf8();
    EXPECT_NE(engine.StepError.Find(u"busy.js"), -1);
    EXPECT_FALSE(std::filesystem::exists(out + "/content")) << "no new output beside stale files";
}
