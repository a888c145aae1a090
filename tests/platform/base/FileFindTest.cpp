/*
 * Checks the matching of names against wildcard patterns and the listing of folders built on it.
 * Patterns follow the Windows rules and ignore case, and a search yields its matches in name
 * order, including the two dot entries where the pattern fits them. A search is begun with
 * FindFile, and each FindNextFile loads one entry, which the getters then describe.
 */
#include "platform/base/files/FileFind.h"
#include "platform/base/files/Wildcard.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// FindNextFile loads an entry and tells whether another follows, so the name is read after the
// call, and the last one when it has returned FALSE. Folders get a slash to tell them from files.
std::vector<std::string> Names(const CString& pattern) {
    std::vector<std::string> names;
    CFileFind ff;
    BOOL more = ff.FindFile(pattern);
    while (more) {
        more = ff.FindNextFile();
        names.push_back(ff.GetFileName().ToUtf8() + (ff.IsDirectory() ? "/" : ""));
    }
    return names;
}
} // namespace

TEST(Wildcard, SystemRules) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    // "*.*" also takes names without a dot, while a pattern ending in a dot takes only names with
    // no further extension: "a.b." fits a.b but not a.b.c. A question mark stands for exactly one
    // character here.
    const Case cases[] = {
        {"a.txt", "*.*", true},
        {"Library", "*.*", true},
        {"Library", "*.", true},
        {"a.txt", "*.", false},
        {"a.TXT", "*.txt", true},
        {"a.txt.bak", "*.txt", false},
        {"ab.txt", "?.txt", false},
        {"b.txt", "?.txt", true},
        {"readme", "readme.*", true},
        {"readme.md", "readme.*", true},
        {"x", "*", true},
        {"", "*", true},
        {"abc", "a*c", true},
        {"abcd", "a*c", false},
        {"aXbXc", "a*b*c", true},
        {"Style.CSS", "style.css", true},
        {"a.b", "a.b.", true},
        {"a.b.c", "a.b.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " ~ " + c.pattern);
        EXPECT_EQ(kv::MatchesWildcard(c.name, c.pattern), c.match);
    }
}

TEST(FileFind, ListsMatchesInNameOrder) {
    kvtest::TempDir dir;
    dir.Write("Lib/b.PNG", "12345");
    dir.Write("Lib/a.png", "");
    dir.Write("Lib/notes.txt", "");
    dir.Write("Lib/Library/x.jpg", "");
    dir.Write("Lib/v1.0/y.jpg", "");
    const CString root = CString::FromUtf8(dir / "Lib");
    // The order ignores case: by byte value, Library would come before a.png.
    EXPECT_EQ(Names(root + "/*.*"),
              (std::vector<std::string>{"./", "../", "a.png", "b.PNG", "Library/", "notes.txt", "v1.0/"}));
    // v1.0 is left out because its name has a dot, although it is a folder.
    EXPECT_EQ(Names(root + "/*."), (std::vector<std::string>{"./", "../", "Library/"}));
    EXPECT_EQ(Names(root + "/*.png"), (std::vector<std::string>{"a.png", "b.PNG"}));
    // The folder part falls back to another spelling; a single name matches ignoring case.
    const CString lower = CString::FromUtf8(dir / "lib");
    EXPECT_EQ(Names(lower + "/B.png"), (std::vector<std::string>{"b.PNG"}));
    EXPECT_TRUE(Names(root + "/*.gif").empty());
    EXPECT_TRUE(Names(root + "/missing/*.*").empty());

    CFileFind ff;
    ASSERT_TRUE(ff.FindFile(lower + "/b.png"));
    // FALSE only says that nothing follows. The single match is loaded, and the getters below
    // describe it.
    EXPECT_FALSE(ff.FindNextFile());
    // The path has the spelling found on disk, not the one that was asked for.
    EXPECT_EQ(ff.GetFilePath(), root + "/b.PNG");
    EXPECT_EQ(ff.GetRoot(), root + "/");
    EXPECT_EQ(ff.GetFileTitle(), "b");
    EXPECT_EQ(ff.GetLength(), 5u);
    EXPECT_FALSE(ff.IsDirectory());
    EXPECT_FALSE(ff.IsDots());
    EXPECT_FALSE(ff.IsReadOnly());
    EXPECT_GT(ff.GetLastWriteSeconds(), 0);
    long long t = 0;
    EXPECT_TRUE(ff.GetLastWriteTime(t));
    EXPECT_EQ(t, ff.GetLastWriteSeconds());
}
