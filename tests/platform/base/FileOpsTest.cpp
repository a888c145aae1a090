/*
 * Checks the Windows-style file calls and their kv helpers on a POSIX file system. Each test works
 * in its own temporary folder and looks at the result with std::filesystem or by reading the bytes
 * back, so a call is judged by what it left on disk as well as by its return value. Names are
 * taken exactly as spelled, so a different case means a different file. Where the reason of a
 * failure matters, it is read with GetLastSystemError right after the call, before another call
 * can replace it.
 */
#include "platform/base/files/FileOps.h"
#include "platform/base/files/FileBytes.h"

#include "support/FifoWatchdog.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace fs = std::filesystem;
using kvtest::ReadBytes;

namespace {
CString P(const kvtest::TempDir& dir, const std::string& name) {
    return CString::FromUtf8(dir / name);
}

// Counts hidden entries too, though not those in subfolders, so a forgotten work file shows up as
// one too many.
size_t CountEntries(const fs::path& folder) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) {
        ++n;
    }
    return n;
}
} // namespace

TEST(FileOps, CopyFileOverwritesOnlyWhenAsked) {
    kvtest::TempDir dir;
    dir.Write("a.txt", "new");
    dir.Write("b.txt", "old");
    // The last argument is TRUE to fail when the target exists. With FALSE below, the same copy
    // replaces it.
    EXPECT_FALSE(CopyFile(P(dir, "a.txt"), P(dir, "b.txt"), TRUE));
    EXPECT_EQ(kv::GetLastSystemError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
    EXPECT_EQ(ReadBytes(dir / "b.txt"), "old");
    EXPECT_TRUE(CopyFile(P(dir, "a.txt"), P(dir, "b.txt"), FALSE));
    EXPECT_EQ(ReadBytes(dir / "b.txt"), "new");
    // TRUE is no obstacle here, as c.txt does not exist yet.
    EXPECT_TRUE(CopyFile(P(dir, "a.txt"), P(dir, "c.txt"), TRUE));
    EXPECT_EQ(ReadBytes(dir / "c.txt"), "new");
    // No work files are left beside the targets.
    EXPECT_EQ(CountEntries(dir.path()), 3u);
    EXPECT_FALSE(CopyFile(P(dir, "missing.txt"), P(dir, "d.txt"), FALSE));
    // A failed copy must not leave an empty target behind.
    EXPECT_FALSE(fs::exists(dir / "d.txt"));
}

// A FIFO, a device or a folder is refused at once: the copy never waits for a writer.
TEST(FileOps, CopyRefusesWhatIsNotARegularFile) {
    kvtest::TempDir dir;
    ASSERT_TRUE(kvtest::MakeFifo(dir / "pipe.css"));
    fs::create_symlink("/dev/zero", dir / "zero.mp3");
    fs::create_directory(dir / "folder.png");
    // Set up before the first copy, so that the check of Fired at the end covers all of them.
    kvtest::FifoWatchdog watchdog({dir / "pipe.css"}, 5);
    const std::pair<const char*, DWORD> cases[] = {{"pipe.css", ERROR_BAD_FILE_TYPE},
                                                   {"zero.mp3", ERROR_BAD_FILE_TYPE},
                                                   {"folder.png", ERROR_ACCESS_DENIED}};
    for (const auto& [name, error] : cases) {
        EXPECT_FALSE(CopyFile(P(dir, name), P(dir, std::string("copy-") + name), FALSE)) << name;
        EXPECT_EQ(kv::GetLastSystemError(), error) << name;
        EXPECT_FALSE(fs::exists(dir / (std::string("copy-") + name))) << name;
    }
    EXPECT_FALSE(watchdog.Fired());
    // The pipe, the link and the folder are all there is: neither a copy nor a work file was
    // added.
    EXPECT_EQ(CountEntries(dir.path()), 3u);
}

TEST(FileOps, CopyOntoItselfLeavesTheFileIntact) {
    kvtest::TempDir dir;
    dir.Write("Media/Clip.wav", "RIFF data");
    // A copy that first emptied its target would destroy the source here. It has to succeed and
    // leave the bytes alone.
    EXPECT_TRUE(CopyFile(P(dir, "Media/Clip.wav"), P(dir, "Media/Clip.wav"), FALSE));
    // Another spelling is another (missing) file; a hard link is the same file.
    EXPECT_FALSE(CopyFile(P(dir, "Media/clip.WAV"), P(dir, "Media/Clip.wav"), FALSE));
    // Two names for one file, so comparing paths is not enough to see that source and target are
    // the same.
    fs::create_hard_link(dir / "Media/Clip.wav", dir / "Media/link.wav");
    EXPECT_TRUE(CopyFile(P(dir, "Media/link.wav"), P(dir, "Media/Clip.wav"), FALSE));
    EXPECT_EQ(ReadBytes(dir / "Media/Clip.wav"), "RIFF data");
}

TEST(FileOps, CopyKeepsTimeAndRefusesReadOnlyTarget) {
    kvtest::TempDir dir;
    dir.Write("src.ksv", "course");
    dir.Write("ro.ksv", "keep");
    // An old time, so that a copy stamped with the moment of its making would fail the check.
    ASSERT_TRUE(kv::SetFileModifiedTime(P(dir, "src.ksv"), 1381313702));
    ASSERT_TRUE(CopyFile(P(dir, "src.ksv"), P(dir, "copy.ksv"), FALSE));
    kv::FileStatus st;
    ASSERT_TRUE(kv::GetFileStatus(P(dir, "copy.ksv"), st));
    EXPECT_EQ(st.modified, 1381313702);
    EXPECT_EQ(st.size, 6);

    ASSERT_TRUE(SetFileAttributes(P(dir, "ro.ksv"), FILE_ATTRIBUTE_READONLY));
    EXPECT_TRUE(GetFileAttributes(P(dir, "ro.ksv")) & FILE_ATTRIBUTE_READONLY);
    // FALSE allows overwriting, yet the read-only attribute still protects the target.
    EXPECT_FALSE(CopyFile(P(dir, "src.ksv"), P(dir, "ro.ksv"), FALSE));
    EXPECT_EQ(kv::GetLastSystemError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    // On POSIX, removing a file depends on the permissions of its folder, so the refusal has to
    // come from a check of the file's own attribute.
    EXPECT_FALSE(DeleteFile(P(dir, "ro.ksv")));
    EXPECT_EQ(ReadBytes(dir / "ro.ksv"), "keep");
    // Taking the attribute away is all that the deletion below needs.
    ASSERT_TRUE(SetFileAttributes(P(dir, "ro.ksv"), FILE_ATTRIBUTE_NORMAL));
    EXPECT_TRUE(DeleteFile(P(dir, "ro.ksv")));
    EXPECT_FALSE(fs::exists(dir / "ro.ksv"));
}

TEST(FileOps, AttributesOfFilesAndFolders) {
    kvtest::TempDir dir;
    dir.Write("sub/.hidden", "");
    dir.Write("plain.txt", "x");
    // Compared for equality, so a plain folder and a plain file must each carry exactly this one
    // attribute.
    EXPECT_EQ(GetFileAttributes(P(dir, "sub")), FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(GetFileAttributes(P(dir, "plain.txt")), FILE_ATTRIBUTE_ARCHIVE);
    // Nothing set this attribute; it follows from the leading dot of the name.
    EXPECT_TRUE(GetFileAttributes(P(dir, "sub/.hidden")) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(GetFileAttributes(P(dir, "none")), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(kv::IsExistingFolder(P(dir, "sub")));
    EXPECT_FALSE(kv::IsExistingFile(P(dir, "sub")));
    EXPECT_TRUE(kv::IsExistingFile(P(dir, "plain.txt")));
    // Names are taken as spelled.
    EXPECT_FALSE(kv::IsExistingFolder(P(dir, "Sub")));
    EXPECT_FALSE(kv::IsExistingFile(P(dir, "PLAIN.txt")));
    EXPECT_EQ(GetFileAttributes(P(dir, "SUB/.hidden")), INVALID_FILE_ATTRIBUTES);
    // A longer name that begins like an existing one is still a missing file.
    EXPECT_FALSE(kv::IsExistingFile(P(dir, "plain.txt2")));
}

TEST(FileOps, MoveRefusesAnExistingTargetUnlessReplacing) {
    kvtest::TempDir dir;
    dir.Write("a", "A");
    dir.Write("b", "B");
    // MoveFile has no way to ask for replacement, so an existing target stops it. MoveFileEx with
    // the flag goes through and takes the source away.
    EXPECT_FALSE(MoveFile(P(dir, "a"), P(dir, "b")));
    EXPECT_EQ(kv::GetLastSystemError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_TRUE(MoveFileEx(P(dir, "a"), P(dir, "b"), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(ReadBytes(dir / "b"), "A");
    EXPECT_FALSE(fs::exists(dir / "a"));
    // A change of case only renames the file.
    dir.Write("Folder/Name.TXT", "n");
    // To this file system the new spelling is a name not yet taken, so the plain move needs no
    // replace flag.
    EXPECT_TRUE(MoveFile(P(dir, "Folder/Name.TXT"), P(dir, "Folder/name.txt")));
    // A move into another spelling of the folder goes nowhere.
    EXPECT_FALSE(MoveFile(P(dir, "Folder/name.txt"), P(dir, "folder/x.txt")));
    EXPECT_TRUE(fs::exists(dir / "Folder/name.txt"));
    EXPECT_FALSE(fs::exists(dir / "Folder/Name.TXT"));
    // A folder moves as a whole, and the file renamed above is found under the new name.
    EXPECT_TRUE(MoveFile(P(dir, "Folder"), P(dir, "Moved")));
    EXPECT_EQ(ReadBytes(dir / "Moved/name.txt"), "n");
}

TEST(FileOps, FoldersOneOrAWholePath) {
    kvtest::TempDir dir;
    EXPECT_TRUE(CreateDirectory(P(dir, "Project")));
    // Making a single folder fails when it exists, whereas CreateDirectoryPath below accepts
    // folders that are already there.
    EXPECT_FALSE(CreateDirectory(P(dir, "Project")));
    EXPECT_EQ(kv::GetLastSystemError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    // Two levels are missing here and both are made. The slash at the end is accepted.
    EXPECT_TRUE(kv::CreateDirectoryPath(P(dir, "Project/Images/Resized/")));
    EXPECT_TRUE(fs::is_directory(dir / "Project/Images/Resized"));
    EXPECT_TRUE(kv::CreateDirectoryPath(P(dir, "Project/Images")));
    // Another spelling is made as a folder of its own.
    EXPECT_TRUE(kv::CreateDirectoryPath(P(dir, "project/images")));
    EXPECT_TRUE(fs::is_directory(dir / "project/images"));
    dir.Write("file", "");
    // A file stands where a folder of the path would have to be, and it is not replaced.
    EXPECT_FALSE(kv::CreateDirectoryPath(P(dir, "file/sub")));
    // Only an empty folder can be removed. Project still holds Images, while Resized below is
    // empty.
    EXPECT_FALSE(RemoveDirectory(P(dir, "Project")));
    EXPECT_TRUE(RemoveDirectory(P(dir, "Project/Images/Resized")));
    EXPECT_FALSE(fs::exists(dir / "Project/Images/Resized"));
}

TEST(FileOps, TemporaryNamesAreUnique) {
    kvtest::TempDir dir;
    const CString folder = CString::FromUtf8(dir.path().string());
    // The file is created along with its name, which is why the next call cannot be given the same
    // one.
    const CString a = kv::CreateTempFile(folder, "kv", ".tmp");
    const CString b = kv::CreateTempFile(folder, "kv", ".tmp");
    ASSERT_FALSE(a.IsEmpty());
    EXPECT_NE(a, b);
    EXPECT_TRUE(kv::IsExistingFile(a));
    EXPECT_EQ(a.Right(4), ".tmp");
    const CString f = kv::CreateTempFolder(folder, "run");
    EXPECT_TRUE(kv::IsExistingFolder(f));
    // The slash is part of the result, so a name can be appended directly.
    EXPECT_EQ(kv::GetTempFolder().Right(1), "/");
    // Failure is told by an empty path, here because the folder does not exist.
    EXPECT_TRUE(kv::CreateTempFile(folder + "/missing", "kv").IsEmpty());
}

TEST(FileOps, AtomicWriteReplacesAndKeepsPermissions) {
    kvtest::TempDir dir;
    const CString path = P(dir, "store.ini");
    // The mode is for a file that does not exist yet.
    ASSERT_TRUE(kv::WriteFileAtomic(path, "one", 0600));
    EXPECT_EQ(fs::status(dir / "store.ini").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    ::chmod((dir / "store.ini").c_str(), 0640);
    // No mode is given, so the 0640 set just above has to be carried over to the file that takes
    // its place.
    ASSERT_TRUE(kv::WriteFileAtomic(path, "two"));
    EXPECT_EQ(fs::status(dir / "store.ini").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    std::string bytes;
    ASSERT_TRUE(kv::ReadFileBytes(P(dir, "store.ini"), bytes));
    EXPECT_EQ(bytes, "two");
    // The one entry is store.ini itself, so the temporary used for writing is gone.
    EXPECT_EQ(CountEntries(dir.path()), 1u);
    // Another spelling is another file: writing it leaves store.ini as it was.
    ASSERT_TRUE(kv::WriteFileAtomic(P(dir, "STORE.ini"), "three"));
    ASSERT_TRUE(kv::ReadFileBytes(P(dir, "store.ini"), bytes));
    EXPECT_EQ(bytes, "two");
    EXPECT_EQ(CountEntries(dir.path()), 2u);
    // Missing folders are not made on the way; the write fails instead.
    EXPECT_FALSE(kv::WriteFileAtomic(P(dir, "no/such/folder.ini"), "x"));
}
