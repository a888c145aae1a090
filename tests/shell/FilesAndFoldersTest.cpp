/*
 * Checks the kv helpers for paths, text files, folders and file names by running them on real
 * files. Tests build their input in a kvtest::TempDir, call the helper with a CString path, then
 * compare the return value, the in/out strings and the bytes on disk. Where stripping characters
 * from names matters, a kvtest::ScopedAppFolder decides which folder's stripchars.txt is used, and
 * a kv::MessageBoxRecorder collects message texts so that reported failures can be asserted.
 * Several tests reuse one tree for successive calls, so the order of their steps matters.
 */
#include "ShellFixtures.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/system/MessageBox.h"
#include "platform/base/system/SystemError.h"
#include "shell/FileNames.h"
#include "shell/FolderHelpers.h"
#include "shell/PathHelpers.h"
#include "shell/TextFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sys/stat.h>
#include <thread>

namespace fs = std::filesystem;

namespace {
using kvtest::Text;

// Gives the helpers their CString path, while the assertions go to the same file through dir
// directly and so don't depend on the code under test.
CString PathOf(const kvtest::TempDir& dir, const std::string& name) {
    return Text(dir / name);
}

TEST(PathHelpers, FileNamesAndExtensions) {
    struct Case {
        const char* path;
        const char* withExtension;
        const char* withoutExtension;
        const char* extension;
    };
    // The extension is whatever follows the last dot of the whole path, not of the file name:
    // "/x.d/file" gives "d/file", and a path without a dot comes back whole. Asking for a name
    // without its extension gives an empty string when the name has no dot, so "/x/noext" yields
    // "" and not "noext".
    const Case cases[] = {
        {"/x/y.z.png", "y.z.png", "y.z", "png"}, {"y.png", "y.png", "y", "png"},      {"", "", "", ""},
        {"/x/noext", "noext", "", "/x/noext"},   {"/x.d/file", "file", "", "d/file"}, {"/x/", "", "", "/x/"},
    };
    for (const Case& c : cases) {
        // The stale start values prove that both functions overwrite their output even when the
        // result is empty.
        CString name("stale");
        kv::GetFileNameFromPath(CString(c.path), name, TRUE);
        EXPECT_EQ(name, c.withExtension) << c.path;
        kv::GetFileNameFromPath(CString(c.path), name, FALSE);
        EXPECT_EQ(name, c.withoutExtension) << c.path;
        CString extension("stale");
        kv::GetFileExtension(CString(c.path), extension);
        EXPECT_EQ(extension, c.extension) << c.path;
    }
}

TEST(PathHelpers, ExistenceAndReadability) {
    kvtest::TempDir dir;
    dir.Write("Folder/Picture.PNG", "x");
    EXPECT_TRUE(kv::FileExists(PathOf(dir, "Folder/Picture.PNG")));
    // The lookup ignores case in folder and file names alike, even where the file system itself
    // distinguishes them.
    EXPECT_TRUE(kv::FileExists(PathOf(dir, "folder/picture.png")));
    // A folder counts as existing too, so a TRUE result doesn't mean the path can be read as a
    // file.
    EXPECT_TRUE(kv::FileExists(PathOf(dir, "Folder")));
    // A wildcard in the last part succeeds if something matches, again ignoring case: *.png finds
    // Picture.PNG.
    EXPECT_TRUE(kv::FileExists(PathOf(dir, "Folder/*.png")));
    EXPECT_FALSE(kv::FileExists(PathOf(dir, "Folder/*.jpg")));
    EXPECT_FALSE(kv::FileExists(CString()));
    EXPECT_TRUE(kv::CanOpenFileForReading(PathOf(dir, "Folder/Picture.PNG")));
    EXPECT_FALSE(kv::CanOpenFileForReading(PathOf(dir, "Folder/missing.txt")));
}

TEST(TextFiles, ReadAnsiWriteUtf8) {
    kvtest::TempDir dir;
    // In Windows-1252 the bytes E9 and 80 are é and €. Reading decodes them and turns CRLF into
    // LF; the three line ends make three lines.
    dir.Write("ansi.txt", "caf\xE9\r\nline\r\n\x80\n");
    CString text("unchanged");
    ASSERT_TRUE(kv::ReadTextFile(PathOf(dir, "ansi.txt"), text));
    EXPECT_EQ(text, Text("café\nline\n€\n"));
    EXPECT_EQ(kv::CountFileLines(PathOf(dir, "ansi.txt")), 3);

    // A failed read must leave the caller's text as it was, while the line count of a missing file
    // is 0 and not an error value.
    text = CString("unchanged");
    EXPECT_FALSE(kv::ReadTextFile(PathOf(dir, "missing.txt"), text));
    EXPECT_EQ(text, "unchanged");
    EXPECT_EQ(kv::CountFileLines(PathOf(dir, "missing.txt")), 0);

    // Writing puts no byte order mark in front and keeps line ends as given: the lone LF and the
    // CRLF both survive.
    ASSERT_TRUE(kv::WriteTextFileUTF8(Text("é\nx\r\n"), PathOf(dir, "out.txt")));
    EXPECT_EQ(kvtest::ReadBytes(dir / "out.txt"), "\xC3\xA9\nx\r\n");
    // The second text is shorter than the first, so leftover bytes would show if the file weren't
    // truncated.
    ASSERT_TRUE(kv::WriteTextFileUTF8(CString("short"), PathOf(dir, "out.txt")));
    EXPECT_EQ(kvtest::ReadBytes(dir / "out.txt"), "short");
    // Missing parent folders aren't created; the write fails.
    EXPECT_FALSE(kv::WriteTextFileUTF8(CString("x"), PathOf(dir, "no/such/folder/out.txt")));
}

TEST(TextFiles, ConvertTextFileToUTF8DropsEmptyLinesAndTrailingBlanks) {
    kvtest::TempDir dir;
    // The conversion rewrites the file in place. "a  " loses its trailing blanks, the empty line
    // and the one holding only a space and a tab disappear, and the final "b" gains a line end,
    // which leaves "a\nb\n".
    dir.Write("lines.txt", "a  \r\n\r\n \t\nb");
    ASSERT_TRUE(kv::ConvertTextFileToUTF8(PathOf(dir, "lines.txt")));
    EXPECT_EQ(kvtest::ReadBytes(dir / "lines.txt"), "a\nb\n");
    // Each E9 byte becomes the pair C3 A9, so the file grows from 4 to 6 bytes.
    dir.Write("ansi.txt", "\xE9t\xE9\n");
    ASSERT_TRUE(kv::ConvertTextFileToUTF8(PathOf(dir, "ansi.txt")));
    EXPECT_EQ(kvtest::ReadBytes(dir / "ansi.txt"), "\xC3\xA9t\xC3\xA9\n");
    EXPECT_FALSE(kv::ConvertTextFileToUTF8(PathOf(dir, "missing.txt")));
}

TEST(FolderHelpers, CreateFolderPath) {
    kvtest::TempDir dir;
    kv::MessageBoxRecorder boxes;
    // An empty path and the root need no folder made and count as success.
    EXPECT_TRUE(kv::CreateFolderPath(CString()));
    EXPECT_TRUE(kv::CreateFolderPath(CString("/")));
    // Missing parents are made in one call, a trailing slash is accepted, and repeating the call
    // on an existing folder succeeds without a message.
    EXPECT_TRUE(kv::CreateFolderPath(PathOf(dir, "a/b/c/")));
    EXPECT_TRUE(fs::is_directory(dir / "a/b/c"));
    EXPECT_TRUE(kv::CreateFolderPath(PathOf(dir, "a/b/c")));
    EXPECT_TRUE(boxes.Texts().empty());

    dir.Write("a/file", "x");
    // Creation stops at the first part that can't be a folder, so there is one message for a/file
    // and none for d or e below it.
    EXPECT_FALSE(kv::CreateFolderPath(PathOf(dir, "a/file/d/e")));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    // The message names the file that stands where a folder should be.
    EXPECT_EQ(boxes.Texts()[0], kv::GetSystemErrorText(ERROR_ALREADY_EXISTS) + u'\n' + PathOf(dir, "a/file"));
    EXPECT_FALSE(fs::exists(dir / "a/file/d"));

    // A file where the last folder should be is no folder.
    EXPECT_FALSE(kv::CreateFolderPath(PathOf(dir, "a/file")));
    // The recorder keeps earlier texts, so 2 means that this call added one.
    EXPECT_EQ(boxes.Texts().size(), 2u);
}

TEST(FolderHelpers, CountFilesInFolder) {
    kvtest::TempDir dir;
    dir.Write("f/one", "1");
    dir.Write("f/two", "2");
    dir.Write("f/sub/a", "a");
    dir.Write("f/sub/b", "b");
    dir.Write("f/sub/deeper/c", "c");
    fs::create_directory(dir.path() / "f/empty");
    // A link to a folder is not descended into (it would count the tree twice or loop).
    fs::create_directory_symlink(dir.path() / "f", dir.path() / "f/sub/loop");
    // Without subfolders just "one" and "two" count; the folders sub and empty add nothing.
    EXPECT_EQ(kv::CountFilesInFolder(PathOf(dir, "f"), FALSE), 2);
    // 2 files in f, 2 in sub and 1 in deeper make 5.
    EXPECT_EQ(kv::CountFilesInFolder(PathOf(dir, "f"), TRUE), 5);
    EXPECT_EQ(kv::CountFilesInFolder(PathOf(dir, "missing"), TRUE), 0);
    EXPECT_EQ(kv::CountFilesInFolder(CString(), TRUE), 0);
}

TEST(FolderHelpers, DeleteFolderContents) {
    kvtest::TempDir dir;
    dir.Write("d/readonly.txt", "r");
    ::chmod((dir / "d/readonly.txt").c_str(), 0444);
    dir.Write("d/plain.txt", "p");
    // The second argument allows subfolders to be deleted, the third removes the folder itself as
    // well. A read-only file doesn't stop the deletion.
    EXPECT_TRUE(kv::DeleteFolderContents(PathOf(dir, "d"), FALSE, FALSE));
    EXPECT_TRUE(fs::is_empty(dir.path() / "d"));

    dir.Write("d/sub/x", "x");
    // With subfolders not allowed, finding one makes the call fail and leaves its contents alone.
    EXPECT_FALSE(kv::DeleteFolderContents(PathOf(dir, "d"), FALSE, FALSE));
    EXPECT_TRUE(fs::exists(dir.path() / "d/sub/x"));

    // A link out of the tree is removed, what it points at stays.
    dir.Write("outside/keep.txt", "keep");
    fs::create_directory_symlink(dir.path() / "outside", dir.path() / "d/sub/link");
    EXPECT_TRUE(kv::DeleteFolderContents(PathOf(dir, "d"), TRUE, FALSE));
    EXPECT_TRUE(fs::is_directory(dir.path() / "d"));
    EXPECT_TRUE(fs::is_empty(dir.path() / "d"));
    EXPECT_EQ(kvtest::ReadBytes(dir / "outside/keep.txt"), "keep");

    EXPECT_TRUE(kv::DeleteFolderContents(PathOf(dir, "d"), TRUE, TRUE));
    EXPECT_FALSE(fs::exists(dir.path() / "d"));
}

TEST(FolderHelpers, CopyFolderFilesLowerCasesAndLeavesStrippedSourcesInPlace) {
    kvtest::TempDir dir;
    kvtest::ScopedAppFolder app(dir.path().string());
    dir.Write("stripchars.txt", " <>&#[]\n");
    dir.Write("src/Photo.JPG", "photo");
    dir.Write("src/My File.png", "spaced");
    dir.Write("src/a#b.gif", "hash");
    dir.Write("src/Sub/Inner.TXT", "inner");
    dir.Write("outside/secret.txt", "secret");
    fs::create_directory_symlink(dir.path() / "outside", dir.path() / "src/linked");
    fs::create_directory(dir.path() / "dst");

    // The third argument turns on stripping, the fourth includes subfolders. With stripping on, a
    // file whose name contains a listed character isn't copied under its stripped or its original
    // name, whereas Photo.JPG arrives in lower case.
    kv::CopyFolderFiles(PathOf(dir, "src"), PathOf(dir, "dst"), TRUE, FALSE);
    EXPECT_EQ(kvtest::ReadBytes(dir / "dst/photo.jpg"), "photo");
    EXPECT_FALSE(fs::exists(dir.path() / "dst/myfile.png"));
    EXPECT_FALSE(fs::exists(dir.path() / "dst/my file.png"));
    EXPECT_FALSE(fs::exists(dir.path() / "dst/ab.gif"));
    EXPECT_FALSE(fs::exists(dir.path() / "dst/Sub"));
    // The sources whose names would need stripping are still there.
    EXPECT_TRUE(fs::exists(dir.path() / "src/My File.png"));
    EXPECT_TRUE(fs::exists(dir.path() / "src/a#b.gif"));

    // Without stripping, the names keep their spaces and # but are still lower-cased. The
    // subfolder keeps its own spelling, so Sub/Inner.TXT becomes Sub/inner.txt, and the linked
    // folder is skipped even though subfolders are included.
    kv::CopyFolderFiles(PathOf(dir, "src"), PathOf(dir, "dst"), FALSE, TRUE);
    EXPECT_EQ(kvtest::ReadBytes(dir / "dst/my file.png"), "spaced");
    EXPECT_EQ(kvtest::ReadBytes(dir / "dst/a#b.gif"), "hash");
    EXPECT_EQ(kvtest::ReadBytes(dir / "dst/Sub/inner.txt"), "inner");
    EXPECT_FALSE(fs::exists(dir.path() / "dst/linked"));
}

TEST(FolderHelpers, TreeCopyAndLiteralDeletions) {
    kvtest::TempDir dir;
    dir.Write("src/A.txt", "a");
    dir.Write("src/empty/.keep", "");
    dir.Write("src/deep/er/B.txt", "b");
    dir.Write("dst/A.txt", "old");
    // Copying into an existing folder merges the trees and overwrites files of the same name.
    EXPECT_TRUE(kv::CopyFolderByXcopy(PathOf(dir, "src"), PathOf(dir, "dst")));
    EXPECT_EQ(kvtest::ReadBytes(dir / "dst/A.txt"), "a");
    EXPECT_EQ(kvtest::ReadBytes(dir / "dst/deep/er/B.txt"), "b");
    // Neither new nor new/target exists yet; the copy creates both.
    EXPECT_TRUE(kv::CopyFolderByXcopy(PathOf(dir, "src"), PathOf(dir, "new/target")));
    EXPECT_EQ(kvtest::ReadBytes(dir / "new/target/A.txt"), "a");

    // The variable holds the name of something that really exists, so expanding
    // %KV_HELPER_TEST_VAR% in a path would delete the wrong item: src.css below, and later the
    // whole src folder.
    setenv("KV_HELPER_TEST_VAR", "src", 1);
    dir.Write("p/%KV_HELPER_TEST_VAR%.css", "literal");
    dir.Write("p/src.css", "expanded");
    dir.Write("p/b.css", "b");
    dir.Write("p/keep.txt", "keep");
    EXPECT_TRUE(kv::DeleteFileByBatch(PathOf(dir, "p/%KV_HELPER_TEST_VAR%.css")));
    EXPECT_FALSE(fs::exists(dir.path() / "p/%KV_HELPER_TEST_VAR%.css"));
    EXPECT_TRUE(fs::exists(dir.path() / "p/src.css"));
    // Percent signs are taken literally, but wildcards still work, and they leave keep.txt alone.
    EXPECT_TRUE(kv::DeleteFileByBatch(PathOf(dir, "p/*.css")));
    EXPECT_FALSE(fs::exists(dir.path() / "p/src.css"));
    EXPECT_FALSE(fs::exists(dir.path() / "p/b.css"));
    EXPECT_TRUE(fs::exists(dir.path() / "p/keep.txt"));

    dir.Write("%KV_HELPER_TEST_VAR%/x", "x");
    EXPECT_TRUE(kv::RemoveFolderByBatch(PathOf(dir, "%KV_HELPER_TEST_VAR%")));
    EXPECT_FALSE(fs::exists(dir.path() / "%KV_HELPER_TEST_VAR%"));
    EXPECT_TRUE(fs::exists(dir.path() / "src/A.txt"));
    // The environment belongs to the whole process, so the variable would otherwise stay set for
    // later tests.
    unsetenv("KV_HELPER_TEST_VAR");
}

TEST(FileNames, StripSpecialCharsWithTheDefaultAndInstalledLists) {
    kvtest::TempDir dir;
    struct Case {
        const char* fileContent; // nullptr: no stripchars.txt
        const char* name;
        const char* stripped;
    };
    // The first line that isn't empty is the list: in "\nxy\nz\n" that is "xy", so the z stays. A
    // file with nothing but line ends falls back to a default that acts like " <>&#[]". Spaces go
    // whatever the list says, and without a file they are all that goes.
    const Case cases[] = {
        {"\n\r\n", "My <b>&File#1[2].png", "MybFile12.png"},
        {" <>&#[]\n", "My <b>&File#1[2].png", "MybFile12.png"},
        {"\nxy\nz\n", "x y z.png", "z.png"},
        {nullptr, "My <b>&File#1[2].png", "My<b>&File#1[2].png"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        fs::remove(dir.path() / "stripchars.txt");
        if (c.fileContent) {
            dir.Write("stripchars.txt", c.fileContent);
        }
        // Made anew for each case because the list is cached after its first use; a single object
        // around the loop would keep the first case's list.
        kvtest::ScopedAppFolder app(dir.path().string());
        CString name(c.name);
        kv::StripSpecialChars(name);
        EXPECT_EQ(name, c.stripped) << c.name;
    }
}

TEST(FileNames, InstalledStripList) {
    kvtest::ScopedAppFolder app(KV_DATA_DIR);
    EXPECT_EQ(kv::GetStripList(), " <>&#[]");
    CString name("My <b>&File#1[2].png");
    kv::StripSpecialChars(name);
    EXPECT_EQ(name, "MybFile12.png");
}

TEST(FileNames, StripListIsReadOncePerRun) {
    kvtest::TempDir dir;
    dir.Write("stripchars.txt", "q\n");
    kvtest::ScopedAppFolder app(dir.path().string());
    CString name("aqb");
    kv::StripSpecialChars(name);
    EXPECT_EQ(name, "ab");
    // The new list would turn "aqb" into "qb"; getting "ab" again shows that the cached "q" is
    // still in use.
    dir.Write("stripchars.txt", "a\n");
    name = CString("aqb");
    kv::StripSpecialChars(name);
    EXPECT_EQ(name, "ab");
    EXPECT_EQ(kv::GetStripList(), "q");
}

TEST(FileNames, CopyQuestionAudioToProject) {
    kvtest::TempDir dir;
    kvtest::ScopedAppFolder app(dir.path().string());
    kv::MessageBoxRecorder boxes;
    dir.Write("stripchars.txt", " <>&#[]\n");
    dir.Write("sounds/My Beep#.WAV", "beep");
    fs::create_directories(dir.path() / "course/Questions/Audio");
    const CString course = PathOf(dir, "course.ksv");

    // The sound path is both input and output: on success it becomes the path of the copy.
    // Stripping and lower-casing turn "My Beep#.WAV" into "mybeep.wav".
    CString sound = PathOf(dir, "sounds/My Beep#.WAV");
    CString fileName;
    kv::CopyQuestionAudioToProject(course, sound, fileName, FALSE);
    EXPECT_EQ(sound, PathOf(dir, "course/Questions/Audio/mybeep.wav"));
    EXPECT_EQ(fileName, "mybeep.wav");
    EXPECT_EQ(kvtest::ReadBytes(dir / "course/Questions/Audio/mybeep.wav"), "beep");
    EXPECT_TRUE(boxes.Texts().empty());

    // Already at its target in another case: not copied again.
    dir.Write("course/Questions/Audio/Ding.wav", "ding");
    sound = PathOf(dir, "course/questions/audio/ding.wav");
    // With FALSE the target lies in the folder named after the course file, so course.ksv leads to
    // course/. With TRUE it lies in the folder that holds the file, so course/x.ksv leads to
    // course/ as well.
    kv::CopyQuestionAudioToProject(PathOf(dir, "course/x.ksv"), sound, fileName, TRUE);
    EXPECT_EQ(sound, PathOf(dir, "course/Questions/Audio/ding.wav"));
    EXPECT_FALSE(fs::exists(dir.path() / "course/Questions/Audio/ding.wav"));

    // Both the empty string and the browse label stand for no sound: the path is cleared and the
    // file name stays untouched.
    for (const char* empty : {"", "Browse/record..."}) {
        sound = CString(empty);
        fileName = CString("kept");
        kv::CopyQuestionAudioToProject(course, sound, fileName, FALSE);
        EXPECT_EQ(sound, "");
        EXPECT_EQ(fileName, "kept");
    }

    // A failed copy is reported and keeps the caller's path.
    sound = PathOf(dir, "sounds/missing.wav");
    fileName = CString("kept");
    kv::CopyQuestionAudioToProject(course, sound, fileName, FALSE);
    EXPECT_EQ(sound, PathOf(dir, "sounds/missing.wav"));
    EXPECT_EQ(fileName, "kept");
    // A count of one also proves that the calls with no sound raised no message.
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "Failed to copy file from " + PathOf(dir, "sounds/missing.wav") + "\nto " +
                                    PathOf(dir, "course/Questions/Audio/missing.wav"));
}

// Questions that share a sound copy it once a save; a copy is made again whenever the sound or
// its copy has changed, even to bytes of the same length.
TEST(FileNames, ASharedSoundIsCopiedAgainOnlyWhenAFileChanged) {
    kvtest::TempDir dir;
    kvtest::ScopedAppFolder app(dir.path().string());
    kv::MessageBoxRecorder boxes;
    const std::string copy = dir / "course/Questions/Audio/clap.wav";
    fs::create_directories(dir.path() / "course/Questions/Audio");
    const CString course = PathOf(dir, "course.ksv");
    // Starts from the original path each time, because the call replaces sound with the path of
    // the copy.
    auto copyFor = [&] {
        CString sound = PathOf(dir, "sounds/Clap.wav");
        CString fileName;
        kv::CopyQuestionAudioToProject(course, sound, fileName, FALSE);
        EXPECT_EQ(sound, PathOf(dir, "course/Questions/Audio/clap.wav"));
        EXPECT_EQ(fileName, "clap.wav");
    };
    // Edits in place, later than the file system's coarse clock can tell apart from the copy.
    auto edit = [&](const std::string& name, const std::string& bytes) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        dir.Write(name, bytes);
    };
    dir.Write("sounds/Clap.wav", "clap 1");
    copyFor();
    copyFor();
    EXPECT_EQ(kvtest::ReadBytes(copy), "clap 1");
    edit("sounds/Clap.wav", "clap 2");
    copyFor();
    EXPECT_EQ(kvtest::ReadBytes(copy), "clap 2");
    // A changed copy is replaced from the source, so "clap 3" gives way to "clap 2".
    edit("course/Questions/Audio/clap.wav", "clap 3");
    copyFor();
    EXPECT_EQ(kvtest::ReadBytes(copy), "clap 2");
    fs::remove(copy);
    copyFor();
    EXPECT_EQ(kvtest::ReadBytes(copy), "clap 2");
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST(FileNames, OnlyTheTargetFileNameIsLowerCased) {
    kvtest::TempDir dir;
    kvtest::ScopedAppFolder app(dir.path().string());
    dir.Write("Beep.wav", "beep");
    // The dot and the capitals in the folder names are deliberate: only the .ksv ending is cut off
    // to find the project folder, and lower-casing the entire target path would miss these folders
    // on a case-sensitive file system.
    fs::create_directories(dir.path() / "My.Project/Course/Questions/Audio");
    CString sound = PathOf(dir, "Beep.wav");
    CString fileName;
    kv::CopyQuestionAudioToProject(PathOf(dir, "My.Project/Course.ksv"), sound, fileName, FALSE);
    EXPECT_EQ(sound, PathOf(dir, "My.Project/Course/Questions/Audio/beep.wav"));
    EXPECT_EQ(kvtest::ReadBytes(dir / "My.Project/Course/Questions/Audio/beep.wav"), "beep");
}
} // namespace
