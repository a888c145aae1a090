/*
 * Covers the file dialog filter strings: splitting "name|patterns" pairs into entries, matching
 * paths against an entry, building globs that ignore case, and adding a default extension. The
 * functions are free of shared state, so each case is just an input and its expected result.
 */
#include "platform/ui/desktop/FileFilter.h"

#include <gtest/gtest.h>

namespace {

TEST(FileFilter, ParsesTheFrameworkForm) {
    const auto f = kv::ui::ParseFileFilter("Library Files (*.kvl) |*.kvl||");
    ASSERT_EQ(f.size(), 1u);
    // The name is kept as written, including the space before the bar.
    EXPECT_EQ(f[0].name, CString("Library Files (*.kvl) "));
    EXPECT_EQ(f[0].patterns, (std::vector<CString>{"*.kvl"}));

    // Spaces around patterns are trimmed but their case is kept. The double bar ends the list, so
    // the pair after it is dropped.
    const auto g = kv::ui::ParseFileFilter("Pictures|*.png; *.JPG;*.jpeg|All files (*.*)|*.*||ignored|*.x");
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].patterns, (std::vector<CString>{"*.png", "*.JPG", "*.jpeg"}));
    EXPECT_EQ(g[1].name, CString("All files (*.*)"));

    EXPECT_TRUE(kv::ui::ParseFileFilter("").empty());
    EXPECT_EQ(kv::ui::ParseFileFilter("Text|*.txt").size(), 1u); // no closing bars
    // A name with no pattern part yields no entry.
    EXPECT_TRUE(kv::ui::ParseFileFilter("Dangling name").empty());
    EXPECT_TRUE(kv::ui::ParseFileFilter("Empty||").empty());
}

TEST(FileFilter, MatchesWithoutRegardToCase) {
    const auto f = kv::ui::ParseFileFilter("Pictures|*.png;*.jpg||")[0];
    struct Case {
        const char* name;
        bool match;
    } cases[] = {
        {"/home/a/Photo.PNG", true}, {"b.jpg", true}, {"c.Jpg", true}, {"d.gif", false}, {"png", false},
        {"/x.png/readme", false},
    };
    // The last row has ".png" only in a directory name, which must not count.
    for (const Case& c : cases) {
        EXPECT_EQ(kv::ui::MatchesFileFilter(f, c.name), c.match) << c.name;
    }
    const auto all = kv::ui::ParseFileFilter("All|*.*||")[0];
    // As on Windows, "*.*" also accepts names without a dot.
    EXPECT_TRUE(kv::ui::MatchesFileFilter(all, "Makefile"));
}

TEST(FileFilter, GlobsAndDefaultExtensions) {
    // Each letter becomes a two-case bracket set, while wildcards, digits and punctuation pass
    // through.
    EXPECT_EQ(kv::ui::CaseInsensitiveGlob("*.kvl"), CString("*.[kK][vV][lL]"));
    EXPECT_EQ(kv::ui::CaseInsensitiveGlob("a?_1.*"), CString("[aA]?_1.*"));

    EXPECT_EQ(kv::ui::WithDefaultExtension("/tmp/lib", "kvl"), CString("/tmp/lib.kvl"));
    EXPECT_EQ(kv::ui::WithDefaultExtension("/tmp/lib.KVL", "kvl"), CString("/tmp/lib.KVL"));
    // A dot in a folder name is no extension, and a default given with its own dot does not double
    // it.
    EXPECT_EQ(kv::ui::WithDefaultExtension("/tmp/my.folder/lib", ".kvl"), CString("/tmp/my.folder/lib.kvl"));
    // A leading dot marks a hidden file, not an extension.
    EXPECT_EQ(kv::ui::WithDefaultExtension("/tmp/.hidden", "kvl"), CString("/tmp/.hidden.kvl"));
    EXPECT_EQ(kv::ui::WithDefaultExtension("/tmp/lib", ""), CString("/tmp/lib"));
}

} // namespace
