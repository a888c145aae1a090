/*
 * Covers path handling at two levels: pure string splitting and joining, and lookups that match a
 * requested path to the spelling found on disk. The lookup tests build their folders in a TempDir
 * and use its path as the root, so just the part below the root varies in case. They need a file
 * system that tells upper from lower case. The last test takes file names that are not valid UTF-8
 * through the conversion to text and back.
 */
#include "platform/base/files/Path.h"
#include "platform/base/files/FileBytes.h"
#include "platform/base/files/ReadOnlyFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace kv;

TEST(Path, SplitsAndJoins) {
    struct Case {
        const char* path;
        const char* name;
        const char* title;
        const char* ext;
        const char* folder;
    };
    // The extension starts at the last dot of the file name: "/c.tar.gz" gives "c.tar" and ".gz".
    // A dot that begins the name, as in ".profile", starts no extension, and neither does one in a
    // folder, as in "x.d/file".
    const Case cases[] = {
        {"a/b/c.txt", "c.txt", "c", ".txt", "a/b"},
        {"/c.tar.gz", "c.tar.gz", "c.tar", ".gz", "/"},
        {"c", "c", "c", "", ""},
        {"a/b/", "", "", "", "a/b"},
        {"x.d/.profile", ".profile", ".profile", "", "x.d"},
        {"x.d/file", "file", "file", "", "x.d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(PathFileName(c.path), c.name);
        EXPECT_EQ(PathFileTitle(c.path), c.title);
        EXPECT_EQ(PathExtension(c.path), c.ext);
        EXPECT_EQ(PathFolder(c.path), c.folder);
    }
    // Slashes on both sides of the joint collapse into one, and an empty part adds no slash.
    EXPECT_EQ(PathJoin("a/", "/b"), "a/b");
    EXPECT_EQ(PathJoin("/", "b"), "/b");
    EXPECT_EQ(PathJoin("", "b"), "b");
    EXPECT_EQ(PathJoin("a", ""), "a");
    EXPECT_EQ(PathWithSeparator("a/b"), "a/b/");
    EXPECT_EQ(PathWithSeparator("a/b//"), "a/b/");
    EXPECT_EQ(PathWithoutSeparator("a/b//"), "a/b");
    // The root keeps its slash, since removing it would leave an empty path.
    EXPECT_EQ(PathWithoutSeparator("/"), "/");
    // The dot in folder "a.b" is left alone. An empty extension takes the dot away with it.
    EXPECT_EQ(PathReplaceExtension("a.b/c.htm", "html"), "a.b/c.html");
    EXPECT_EQ(PathReplaceExtension("a.b/c.htm", ""), "a.b/c");
    EXPECT_EQ(PathToSlashes("source\\publish\\x.js"), "source/publish/x.js");
    EXPECT_EQ(PathLowerFileName("Images/Resized/Photo.JPG"), "Images/Resized/photo.jpg");
}

TEST(Path, ResolvesEachComponentIgnoringCase) {
    kvtest::TempDir dir;
    const std::string css = dir.Write("Themes/Classical/Classical.css", "body{}");
    dir.Write("source/PublishLMS/api.js", "");
    const CString root = CString::FromUtf8(dir.path().string());

    // Three components differ from the disk in case: both folders and the file name.
    const CString asked = root + "/themes/classical/classical.css";
    const CString found = ResolveExistingPath(asked);
    EXPECT_EQ(found, CString::FromUtf8(css));
    EXPECT_EQ(kvtest::ReadBytes(found.ToUtf8()), "body{}");
    std::string bytes;
    ASSERT_TRUE(kv::ReadFileBytes(found, bytes));
    EXPECT_EQ(bytes, "body{}");
    // Without the fallback a read takes the path as spelled.
    EXPECT_FALSE(kv::ReadFileBytes(asked, bytes));

    // The trailing slash of the request is kept in the result.
    EXPECT_EQ(ResolveExistingPath(root + "/source/publishLMS/"), root + "/source/PublishLMS/");
    EXPECT_EQ(ResolveExistingPath(root + "/Themes/./CLASSICAL"), root + "/Themes/./Classical");
    // An exact spelling is kept, and a missing component leaves the path unchanged.
    EXPECT_EQ(ResolveExistingPath(CString::FromUtf8(css)), CString::FromUtf8(css));
    // The result is all or nothing: "themes" is not corrected to "Themes", although that folder
    // exists, because "missing" does not.
    EXPECT_EQ(ResolveExistingPath(root + "/themes/missing/classical.css"),
              root + "/themes/missing/classical.css");
}

TEST(Path, ExactNameFirstThenOtherCasingsInTurn) {
    kvtest::TempDir dir;
    // Three folders that differ in case alone. By character code they sort as DATA, Data, data.
    // DATA holds no b.txt, so the request "dAtA/b.txt" further down ends in Data.
    dir.Write("Data/b.txt", "upper");
    dir.Write("data/b.txt", "lower");
    dir.Write("DATA/c.txt", "");
    const CString root = CString::FromUtf8(dir.path().string());
    // The folder "data" exists as spelled and is tried first, so its b.txt wins over the one in
    // Data.
    EXPECT_EQ(ResolveExistingPath(root + "/data/B.txt"), root + "/data/b.txt");
    // c.txt is only under DATA: the lookup goes on to the next spelling of the folder.
    EXPECT_EQ(ResolveExistingPath(root + "/data/C.TXT"), root + "/DATA/c.txt");
    // Several spellings of one folder: the first in sorted order that holds the rest.
    EXPECT_EQ(ResolveExistingPath(root + "/dAtA/b.txt"), root + "/Data/b.txt");
}

TEST(Path, ATargetKeepsItsNameInsideFoldersOfAnotherSpelling) {
    kvtest::TempDir dir;
    dir.Write("Project/Images/Resized/a.jpg", "");
    const CString root = CString::FromUtf8(dir.path().string());
    EXPECT_EQ(ResolveTargetPath(root + "/project/images/resized/New.jpg"),
              root + "/Project/Images/Resized/New.jpg");
    // An existing file of another spelling is never the target.
    EXPECT_EQ(ResolveTargetPath(root + "/project/images/resized/A.JPG"),
              root + "/Project/Images/Resized/A.JPG");
    // Just "project" has a match on disk. From Audio on nothing exists, so the rest stays as
    // requested.
    EXPECT_EQ(ResolveTargetPath(root + "/project/Audio/Questions/x.wav"),
              root + "/Project/Audio/Questions/x.wav");
    EXPECT_EQ(ResolveTargetPath("relative/none"), "relative/none");
}

TEST(Path, ANameThatIsNotUtf8KeepsItsBytesAndOpens) {
    // Each byte that is not part of valid UTF-8 becomes the lone surrogate 0xDC00 plus the byte,
    // so 0xE9 turns into 0xDCE9. NativePath turns it back into the same byte, which keeps such
    // files reachable.
    const struct {
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {"caf\xc3\xa9.docx", u"caf\u00e9.docx"},                   // UTF-8 as it is
        {"caf\xe9.docx", u"caf\xdce9.docx"},                       // a Latin-1 byte
        {"\xed\xa0\x80x", u"\xdced\xdca0\xdc80x"},                 // an encoded surrogate is no UTF-8
        {"\xc0\xaf/\xf0\x9f\x98\x80", u"\xdcc0\xdcaf/\U0001F600"}, // overlong form; a pair
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PathFromNative(c.bytes).str(), c.text) << c.bytes;
        EXPECT_EQ(NativePath(PathFromNative(c.bytes)), c.bytes);
    }
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // \x80 escape.
    EXPECT_EQ(NativePath(CString(u"a\U0001F600b")), "a\xf0\x9f\x98\x80"
                                                    "b");

    kvtest::TempDir dir;
    // The file is created with the raw byte in its name, so opening it works only if the
    // conversion gives back exactly that byte.
    const std::string name = dir / "caf\xe9.txt";
    {
        std::FILE* f = std::fopen(name.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("bytes", f);
        std::fclose(f);
    }
    ReadOnlyFile file;
    ASSERT_TRUE(file.OpenToRead(PathFromNative(name)));
    EXPECT_EQ(file.GetLength(), 5u);
}
