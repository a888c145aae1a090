/*
 * Runs the folder copy and delete functions on small trees in a temporary folder and compares the
 * whole result with an expected map. Tree turns a folder into such a map, so a file too many shows
 * up just as a missing one does. Where a source or a linked folder must stay untouched, a map
 * taken beforehand is compared with one taken afterwards. The awkward entries are the point of
 * most cases: symbolic links, FIFOs, read-only files, and names with unusual characters or another
 * case.
 */
#include "platform/base/files/FolderOps.h"
#include "platform/base/system/SystemError.h"

#include "support/FifoWatchdog.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {
// Builds the path from UTF-8 explicitly, as the functions under test take CString while the test
// names are byte strings.
CString P(const kvtest::TempDir& dir, const std::string& name) {
    return CString::FromUtf8(dir / name);
}

// Relative path -> content ("/" for a folder, "->" target for a link) of everything below root.
std::map<std::string, std::string> Tree(const fs::path& root) {
    std::map<std::string, std::string> tree;
    // The iterator does not descend into linked folders by default, so a link adds one entry and
    // nothing from behind it.
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string rel = fs::relative(it->path(), root).string();
        // Links must be tested first: is_directory follows a link, so a linked folder would
        // otherwise be recorded as "/".
        if (it->is_symlink()) {
            tree[rel] = "->" + fs::read_symlink(it->path()).string();
        } else if (it->is_directory()) {
            tree[rel] = "/";
        } else {
            tree[rel] = kvtest::ReadBytes(it->path().string());
        }
    }
    return tree;
}
} // namespace

TEST(FolderOps, StrippedCopyLeavesEverySourceInPlace) {
    kvtest::TempDir dir;
    dir.Write("export/My <b>File.png", "1");
    dir.Write("export/Photo.PNG", "2");
    dir.Write("export/sub/a&b.js", "3");
    dir.Write("export/sub/Page.HTM", "4");
    const auto before = Tree(dir / "export");

    kv::FolderFileCopy how;
    how.recursive = true;
    how.lowerCaseNames = true;
    // One listed character is enough to leave a file out: "My <b>File.png" has a blank and angle
    // brackets, "a&b.js" an ampersand. FindOneOf gives an index, with a negative value for no
    // match, so a hit at index 0 counts too.
    how.leaveOut = [](const CString& name) { return name.FindOneOf(u" <>&#[]") >= 0; };
    EXPECT_TRUE(kv::CopyFolderFiles(P(dir, "export"), P(dir, "out"), how));

    EXPECT_EQ(Tree(dir / "export"), before);
    EXPECT_EQ(Tree(dir / "out"),
              (std::map<std::string, std::string>{{"photo.png", "2"}, {"sub", "/"}, {"sub/page.htm", "4"}}));

    // Without recursion the sub-folders stay out.
    EXPECT_TRUE(kv::CopyFolderFiles(P(dir, "export"), P(dir, "flat"), {}));
    // The default options also keep the case of names and leave nothing out, so the file with
    // blanks and brackets is copied here.
    EXPECT_EQ(Tree(dir / "flat"),
              (std::map<std::string, std::string>{{"My <b>File.png", "1"}, {"Photo.PNG", "2"}}));
    EXPECT_FALSE(kv::CopyFolderFiles(P(dir, "missing"), P(dir, "x"), {}));
}

// A FIFO among the files is refused and named; the other files are copied and nothing waits.
TEST(FolderOps, CopiesNameTheFilesTheyCouldNotCopy) {
    kvtest::TempDir dir;
    dir.Write("theme/a.png", "a");
    dir.Write("theme/sub/b.png", "b");
    ASSERT_TRUE(kvtest::MakeFifo(dir / "theme/theme.css"));
    ASSERT_TRUE(kvtest::MakeFifo(dir / "theme/sub/pipe.js"));
    // Opening a FIFO for reading normally blocks until a writer comes, so a copy that tried it
    // could hang the test. The watchdog is given both FIFOs, and the last check of the test
    // requires that it never had to step in.
    kvtest::FifoWatchdog watchdog({dir / "theme/theme.css", dir / "theme/sub/pipe.js"}, 5);
    std::vector<std::string> failed;
    kv::FolderFileCopy how;
    how.recursive = true;
    how.failed = [&](const CString& file) {
        // The error code is read inside the callback, so the copy has to set it before it reports
        // the file.
        EXPECT_EQ(kv::GetLastSystemError(), static_cast<DWORD>(ERROR_BAD_FILE_TYPE));
        failed.push_back(fs::relative(file.ToUtf8(), dir.path()).string());
    };
    EXPECT_FALSE(kv::CopyFolderFiles(P(dir, "theme"), P(dir, "out"), how));
    // Directory order is not defined, so the names are sorted before they are compared.
    std::sort(failed.begin(), failed.end());
    EXPECT_EQ(failed, (std::vector<std::string>{"theme/sub/pipe.js", "theme/theme.css"}));
    EXPECT_EQ(Tree(dir / "out"),
              (std::map<std::string, std::string>{{"a.png", "a"}, {"sub", "/"}, {"sub/b.png", "b"}}));
    // The plain tree copy has to report failure for the same FIFOs, again without waiting on them.
    EXPECT_FALSE(kv::CopyFolderTree(P(dir, "theme"), P(dir, "tree")));
    EXPECT_FALSE(watchdog.Fired());
}

TEST(FolderOps, TreeCopyTakesEmptyFoldersAndOverwrites) {
    kvtest::TempDir dir;
    dir.Write("course/Images/a.jpg", "new");
    // Writing a file and removing it again leaves its parent behind as an empty folder, which the
    // copy must reproduce.
    dir.Write("course/Empty/.keep", "");
    fs::remove(dir / "course/Empty/.keep");
    dir.Write("outside/secret", "s");
    // The copy passes over this link and still returns true: neither "link" nor the file behind it
    // appears in the expected tree.
    fs::create_directory_symlink(dir / "outside", dir / "course/link");
    dir.Write("backup/course/Images/a.jpg", "old");

    EXPECT_TRUE(kv::CopyFolderTree(P(dir, "course"), P(dir, "backup/course")));
    EXPECT_EQ(Tree(dir / "backup/course"),
              (std::map<std::string, std::string>{{"Empty", "/"}, {"Images", "/"}, {"Images/a.jpg", "new"}}));
}

TEST(FolderOps, DeletingContentsTakesReadOnlyFilesAndStaysInside) {
    kvtest::TempDir dir;
    dir.Write("outside/keep.txt", "keep");
    dir.Write("outside/folder/deep.txt", "deep");
    dir.Write("project/ro.txt", "r");
    dir.Write("project/sub/ro2.txt", "r");
    ::chmod((dir / "project/ro.txt").c_str(), 0444);
    ::chmod((dir / "project/sub/ro2.txt").c_str(), 0444);
    ::chmod((dir / "project/sub").c_str(), 0555);
    fs::create_directory_symlink(dir / "outside/folder", dir / "project/sub/linkdir");
    fs::create_symlink(dir / "outside/keep.txt", dir / "project/linkfile");
    // Both links in the project lead into this tree, so any deletion that followed one would
    // change it.
    const auto outside = Tree(dir / "outside");

    // Without recursion a sub-folder stops the deletion.
    EXPECT_FALSE(kv::DeleteFolderContents(P(dir, "project"), FALSE, FALSE));
    EXPECT_TRUE(fs::exists(dir / "project/sub"));

    // Deletions take names as spelled: another spelling is another folder.
    EXPECT_FALSE(kv::DeleteFolderContents(P(dir, "Project"), TRUE, FALSE));
    EXPECT_TRUE(fs::exists(dir / "project/sub/ro2.txt"));

    // The second argument allows sub-folders to be deleted, the third also removes the folder
    // itself. With TRUE, FALSE the project folder is left, but empty.
    EXPECT_TRUE(kv::DeleteFolderContents(P(dir, "project"), TRUE, FALSE));
    EXPECT_TRUE(fs::is_directory(dir / "project"));
    EXPECT_TRUE(fs::is_empty(dir / "project"));
    // The links are gone with the rest of the project while their targets keep every file.
    EXPECT_EQ(Tree(dir / "outside"), outside);

    EXPECT_TRUE(kv::DeleteFolderContents(P(dir, "project"), TRUE, TRUE));
    EXPECT_FALSE(fs::exists(dir / "project"));
    // The folder went with the call before, and a folder that does not exist is a failure, not an
    // empty success.
    EXPECT_FALSE(kv::DeleteFolderContents(P(dir, "project"), TRUE, TRUE));
}

TEST(FolderOps, ALinkGivenAsTheFolderIsNeverFollowed) {
    kvtest::TempDir dir;
    dir.Write("real/a.txt", "a");
    dir.Write("real/sub/b.txt", "b");
    ::chmod((dir / "real").c_str(), 0555);
    fs::create_directory_symlink(dir / "real", dir / "alias");
    fs::create_directory_symlink(dir / "real", dir / "alias2");
    const auto before = Tree(dir / "real");

    // Emptying through the link is refused; removing the folder removes the link alone.
    for (BOOL recursive : {FALSE, TRUE}) {
        EXPECT_FALSE(kv::DeleteFolderContents(P(dir, "alias"), recursive, FALSE));
        // With a slash at the end, the system resolves the path to the folder behind the link, so
        // this spelling needs its own check.
        EXPECT_FALSE(kv::DeleteFolderContents(P(dir, "alias/"), recursive, FALSE));
    }
    EXPECT_TRUE(kv::DeleteFolderContents(P(dir, "alias/"), TRUE, TRUE));
    EXPECT_TRUE(kv::RemoveFolderTree(P(dir, "alias2")));
    // symlink_status looks at the link itself. A plain exists would follow it and could not tell a
    // removed link from one whose target is gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "alias")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "alias2")));
    EXPECT_EQ(Tree(dir / "real"), before);
    // Tree records names and contents but no permissions, so the mode set to 0555 above is checked
    // separately: the owner's write bit must still be off.
    EXPECT_EQ(fs::status(dir / "real").permissions() & fs::perms::owner_write, fs::perms::none)
        << "the linked folder's permissions changed";
    ::chmod((dir / "real").c_str(), 0755);
}

TEST(FolderOps, RemovingALinkedTreeRemovesOnlyTheLink) {
    kvtest::TempDir dir;
    dir.Write("real/a.txt", "a");
    fs::create_directory_symlink(dir / "real", dir / "alias");
    EXPECT_TRUE(kv::RemoveFolderTree(P(dir, "alias")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "alias")));
    EXPECT_EQ(kvtest::ReadBytes(dir / "real/a.txt"), "a");
    // The same call on the real folder does remove the files, which shows that the link made the
    // difference above.
    EXPECT_TRUE(kv::RemoveFolderTree(P(dir, "real")));
    EXPECT_FALSE(fs::exists(dir / "real"));
}

TEST(FolderOps, DeletingMatchingFilesTakesNamesLiterally) {
    kvtest::TempDir dir;
    dir.Write("pub/style.css", "");
    // The percent signs are part of the name: it must be matched and deleted as written, with no
    // environment variable put in its place.
    dir.Write("pub/%TEMP%.css", "");
    dir.Write("pub/page.htm", "p");
    // A folder whose own name fits the pattern; it and its content must outlive the wildcard
    // deletion.
    dir.Write("pub/sub.css/inner.css", "i");
    ::chmod((dir / "pub/style.css").c_str(), 0444);
    // The pattern ignores case, so *.CSS takes style.css, although read-only, and %TEMP%.css. It
    // applies to files directly in pub.
    EXPECT_TRUE(kv::DeleteMatchingFiles(P(dir, "pub/*.CSS")));
    EXPECT_EQ(Tree(dir / "pub"), (std::map<std::string, std::string>{
                                     {"page.htm", "p"}, {"sub.css", "/"}, {"sub.css/inner.css", "i"}}));
    EXPECT_TRUE(kv::DeleteMatchingFiles(P(dir, "pub/page.htm")));
    EXPECT_FALSE(fs::exists(dir / "pub/page.htm"));
    // A folder's path deletes the files in it.
    EXPECT_TRUE(kv::DeleteMatchingFiles(P(dir, "pub/sub.css")));
    // The folder given as the path stays; just the file in it is deleted.
    EXPECT_TRUE(fs::is_empty(dir / "pub/sub.css"));
}
