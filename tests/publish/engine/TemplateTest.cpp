/*
 * Checks how templates become output: directive lines starting with ::: are replaced by generated
 * text, and <~key~> placeholders by texts from a profile. The first tests feed small texts or
 * single lines to the engine and look at the result in memory. The later ones run whole steps into
 * an output folder and read the files back. Those steps need the mode set and the target folders
 * built before a page is created. A step that cannot finish returns false and names the file in
 * StepError.
 */
#include "publish/engine/Publish.h"
#include "publish/engine/PublishFile.h"
#include "publish/fixture/FixtureCourse.h"

#include <gtest/gtest.h>

using kvtest::FakeProfile;
using kvtest::FixtureCourse;
using kvtest::FixtureInstall;

namespace {
// Builds a profile item in which all keys belong to the same file and the same "html" section. An
// empty key list gives an item tied to no file at all.
kv::ProfileItem Item(const char16_t* text, int limit, std::vector<const char16_t*> keys,
                     const char16_t* file = u"index.htm") {
    kv::ProfileItem item;
    item.text = text;
    item.limit = limit;
    for (const char16_t* k : keys) {
        item.files.push_back({file, u"html", k});
    }
    return item;
}

// Expands a template text and returns what the processor writes.
std::string Expand(CPublish& engine, const kvtest::TempDir& dir, const std::string& text) {
    // Each call writes the same template.htm again, so an Expand() result depends only on the text
    // passed in and on the engine's course and profile.
    const std::string path = dir.Write("template.htm", text);
    kv::StringOutput out;
    // The output object collects the text in memory, which is why the engines used with Expand()
    // can be given a target folder that does not exist.
    engine.ProcessTemplate(CString(path), out);
    return out.Text().ToUtf8();
}
} // namespace

TEST(Template, LinesAndDirectives) {
    FixtureCourse c;
    c.doc.CourseName = u"My course";
    FakeProfile profile;
    profile.items.push_back(Item(u"Hello", 0, {u"<~hi~>"}));
    CPublish engine(&c.doc, u"/unused", u"c", &c.tree, &profile);
    kvtest::TempDir dir;
    const std::string meta = "<meta http-equiv=\"Content-Type\" content=\"text/html;charset=utf-8\">\n";
    // The rows fix the line rules. A byte order mark is dropped only at the very start, and a
    // directive counts only in the first column, in either case. Unknown or empty directives write
    // nothing, while an unknown placeholder stays as it is. CRLF becomes LF and a last line
    // without a line end gets one. The html default is written without a line end, so the
    // following line joins it.
    const std::pair<const char*, std::string> cases[] = {
        {"\xEF\xBB\xBFtext\n\xEF\xBB\xBFlater\n", "text\n\xEF\xBB\xBFlater\n"},
        {":::charset\n", meta},
        {":::CHARSET\n", meta},
        {"  :::charset\n", "  :::charset\n"},
        {":::title default: My course \n", "<title>My course</title>\n"},
        {":::default:x\n", ""},
        {":::nosuchtoken\n:::\n", ""},
        {":::emulation\nnext\n", "next\n"},
        {":::html default: <html>\n<head>\n", "<html><head>\n"},
        {"a <~missing~> b\n", "a <~missing~> b\n"},
        {"say <~hi~>\n", "say Hello\n"},
        {"crlf\r\nlast", "crlf\nlast\n"},
        {"", ""},
        {"\n\n", "\n\n"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(Expand(engine, dir, in), out) << in;
    }
}

TEST(Template, ExpansionOrderAndStopRule) {
    FixtureCourse c;
    FakeProfile profile;
    // Keys are replaced in one pass in key order, a, then b, then c. <~a~> becomes <~b~> and then
    // B, while <~c~> becomes <~a~> after the turn of a has passed and so stays.
    profile.items.push_back(Item(u"<~b~>", 0, {u"<~a~>"}));
    profile.items.push_back(Item(u"B", 0, {u"<~b~>"}));
    profile.items.push_back(Item(u"<~a~>", 0, {u"<~c~>"}));
    CPublish engine(&c.doc, u"/unused", u"c", &c.tree, &profile);
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"<~a~>", u"B"},     // a's text holds b, which comes later and is still expanded
        {u"<~c~>", u"<~a~>"}, // c's text holds a, which came earlier
        {u"plain", u"plain"},
    };
    for (const auto& [in, out] : cases) {
        // ExpandTokens changes its argument in place, so each case works on a copy of its input.
        CString line = in;
        engine.ExpandTokens(line);
        EXPECT_EQ(line, CString(out)) << CString(in).ToUtf8();
    }
}

// Profile texts that hold placeholders again are expanded again (key order), but no further
// than the bound: a 3 KB profile that would make a page of gigabytes fails the step instead,
// naming the file, and writes nothing of it.
TEST(Template, ProfileTextsThatExpandWithoutBoundFailTheStep) {
    FixtureInstall install;
    FixtureCourse c;
    std::u16string a, b, d;
    // The loop makes two texts of 300 placeholders, 1500 characters each, and the third text has
    // 300 characters. Expanded fully, <~a~> would give 300 x 300 x 300 = 27,000,000 characters.
    for (int i = 0; i < 300; ++i) {
        a += u"<~b~>";
        b += u"<~d~>";
    }
    d.assign(300, u'x');
    FakeProfile profile;
    profile.items.push_back(Item(a.c_str(), 0, {u"<~a~>"}));
    // The second text gets two keys: <~b~> is reached through <~a~>, and <~c~> lets a template use
    // the same text directly. Because c sorts before d, the <~d~> placeholders it brings in are
    // still expanded.
    profile.items.push_back(Item(b.c_str(), 0, {u"<~b~>", u"<~c~>"}));
    profile.items.push_back(Item(d.c_str(), 0, {u"<~d~>"}));
    install.Write("source/publish/index.htm", "<p><~a~></p>\n");
    const std::string out = c.OutputFolder();
    CPublish engine(&c.doc, CString(out), u"c", &c.tree, &profile);
    engine.SetPublishMode(4);
    ASSERT_EQ(engine.BuildTargetDirectoryAndSubDirectories(CString(out), FALSE), 1);
    EXPECT_FALSE(engine.CreateIndexWebPage());
    EXPECT_NE(engine.StepError.Find(u"index.htm"), -1) << engine.StepError.ToUtf8();
    EXPECT_NE(engine.StepError.Find(u"profile"), -1) << engine.StepError.ToUtf8();

    // One level of nesting within the bound still expands as before: 300 x 300 x 300 characters
    // would not fit, 300 x 300 do.
    install.Write("source/publish/index.htm", "<p><~c~></p>\n");
    // The same engine is used again after the failed step, so a failure must not keep a later step
    // from succeeding.
    ASSERT_TRUE(engine.CreateIndexWebPage()) << engine.StepError.ToUtf8();
    // The added 8 bytes are <p> with 3, </p> with 4 and the line end with 1, which makes 90,008
    // bytes. The page has no byte order mark that would add to this.
    EXPECT_EQ(kvtest::ReadFile(out + "/index.htm").size(), 300u * 300u + 8u);
}

TEST(Template, ReplacementMap) {
    FixtureCourse c;
    FakeProfile profile;
    // The text has 5 characters. Escaping puts a backslash before each of the two quotes, which
    // gives the length of 7 checked below.
    profile.items.push_back(Item(u"a \"b\"", 0, {u"<~q0~>"}));
    // A limit of 3 cuts the text to a, blank and quote. Escaping then adds one backslash, so the
    // stored text has 4 characters and is longer than the limit.
    profile.items.push_back(Item(u"a \"b\"", 3, {u"<~q3~>"}));
    // Covers three changes at once: a backslash is doubled, ]]> gets a blank so it cannot end a
    // CDATA section, and CRLF turns into the two characters \n.
    profile.items.push_back(Item(u"x\\y]]>z\r\nw", 0, {u"<~esc~>"}));
    profile.items.push_back(Item(u"first", 0, {u"<~dup~>"}));
    profile.items.push_back(Item(u"second", 0, {u"<~dup~>"}));
    // This key belongs to another file than the index page and must not enter the map.
    profile.items.push_back(Item(u"outline only", 0, {u"<~outline~>"}, u"outline.htm.txt"));
    profile.items.push_back(Item(u"no files", 0, {}));
    CPublish engine(&c.doc, u"/unused", u"c", &c.tree, &profile);
    const auto& map = engine.GetReplacements();
    EXPECT_EQ(map.at(u"<~q0~>"), CString(u"a \\\"b\\\""));
    EXPECT_EQ(map.at(u"<~q0~>").GetLength(), 7);
    EXPECT_EQ(map.at(u"<~q3~>"), CString(u"a \\\"")) << "cut before escaping: no lone backslash";
    EXPECT_EQ(map.at(u"<~esc~>"), CString(u"x\\\\y] ]>z\\nw"));
    EXPECT_EQ(map.at(u"<~dup~>"), CString(u"first"));
    EXPECT_EQ(map.count(u"<~outline~>"), 0u);
    // Seven items leave four entries: the second <~dup~> loses to the first, and the outline item
    // and the item without files add none.
    EXPECT_EQ(map.size(), 4u);
}

TEST(Template, IndexPagesPerMode) {
    FixtureInstall install;
    struct Case {
        int mode;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // index.hta is expected only for modes 4 and 1. Mode 5 has its start page inside content and
    // none at the top level.
    const Case cases[] = {
        {5, {"content/index.html"}, {"index.htm", "index.hta"}},
        {2, {"index.htm"}, {"index.hta", "content/index.html"}},
        {4, {"index.htm", "index.hta"}, {}},
        {1, {"index.htm", "index.hta"}, {}},
        {3, {"index.htm"}, {"index.hta"}},
    };
    for (const Case& tc : cases) {
        FixtureCourse c;
        const std::string out = c.OutputFolder();
        CPublish engine(&c.doc, CString(out), u"c", &c.tree);
        engine.SetPublishMode(tc.mode);
        ASSERT_EQ(engine.BuildTargetDirectoryAndSubDirectories(CString(out), FALSE), 1);
        ASSERT_TRUE(engine.CreateIndexWebPage()) << tc.mode;
        for (const auto& f : tc.present) {
            EXPECT_TRUE(std::filesystem::exists(out + "/" + f)) << tc.mode << " " << f;
        }
        for (const auto& f : tc.absent) {
            EXPECT_FALSE(std::filesystem::exists(out + "/" + f)) << tc.mode << " " << f;
        }
    }
}

TEST(Template, StyleSheetHasABomAndPagesHaveNone) {
    FixtureInstall install;
    FixtureCourse c;
    const std::string out = c.OutputFolder();
    CPublish engine(&c.doc, CString(out), u"Course", &c.tree);
    engine.SetPublishMode(4);
    ASSERT_EQ(engine.BuildTargetDirectoryAndSubDirectories(CString(out), FALSE), 1);
    ASSERT_TRUE(engine.CreateKsvCss());
    ASSERT_TRUE(engine.CreateIndexWebPage());
    // The style sheet is named after the title passed to the engine, in lower case: "Course" gives
    // course.css.
    const std::string css = kvtest::ReadFile(out + "/content/scripts/course.css");
    // The byte order mark takes three bytes in UTF-8, so the first three bytes of each file decide
    // the check.
    EXPECT_EQ(css.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(css.find("\tfont-family: Arial, Helvetica, sans-serif;\n"), std::string::npos) << css;
    EXPECT_NE(kvtest::ReadFile(out + "/index.htm").substr(0, 3), "\xEF\xBB\xBF");
}

TEST(Template, MissingTemplatesFailTheirSteps) {
    FixtureInstall install;
    // Both templates are removed before either step runs. The second step has to report its own
    // file even though the first has already failed on the same engine.
    install.Remove("source/publish/index.htm");
    install.Remove("themes/Classical/Classical.css");
    FixtureCourse c;
    const std::string out = c.OutputFolder();
    CPublish engine(&c.doc, CString(out), u"c", &c.tree);
    engine.SetPublishMode(4);
    ASSERT_EQ(engine.BuildTargetDirectoryAndSubDirectories(CString(out), FALSE), 1);
    EXPECT_FALSE(engine.CreateIndexWebPage());
    EXPECT_NE(engine.StepError.Find(u"index.htm"), -1);
    EXPECT_FALSE(engine.CreateKsvCss());
    EXPECT_NE(engine.StepError.Find(u"Classical.css"), -1);
}

TEST(Template, SourceFilesAndTheirExceptions) {
    FixtureInstall install;
    struct Case {
        int mode;
        void (*settings)(CKestrovaDoc&);
        std::set<std::string> pages;
        bool msg;
    };
    // Two exceptions apply to the pages: mode 3 drops end.htm when the LMS opens a new window, and
    // mode 5 has no ind.htm. The msg flag is true only for mode 2 with the PHP server.
    const Case cases[] = {
        {4, [](CKestrovaDoc&) {}, {"done.htm", "end.htm", "ind.htm", "nav.htm", "page.htm"}, false},
        {3,
         [](CKestrovaDoc& d) { d.LmsOpensNewWindow = TRUE; },
         {"done.htm", "ind.htm", "nav.htm", "page.htm"},
         false},
        {3,
         [](CKestrovaDoc& d) { d.LmsOpensNewWindow = FALSE; },
         {"done.htm", "end.htm", "ind.htm", "nav.htm", "page.htm"},
         false},
        {5, [](CKestrovaDoc& d) { d.UseASP = TRUE; }, {"done.htm", "end.htm", "nav.htm", "page.htm"}, false},
        {2,
         [](CKestrovaDoc& d) { d.UseASP = FALSE; },
         {"done.htm", "end.htm", "ind.htm", "nav.htm", "page.htm"},
         true},
        {2,
         [](CKestrovaDoc& d) { d.UseASP = TRUE; },
         {"done.htm", "end.htm", "ind.htm", "nav.htm", "page.htm"},
         false},
    };
    FakeProfile profile;
    profile.items.push_back(Item(u"Welcome", 0, {u"<~welcome~>"}));
    for (const Case& tc : cases) {
        FixtureCourse c;
        tc.settings(c.doc);
        const std::string out = c.OutputFolder();
        CPublish engine(&c.doc, CString(out), u"c", &c.tree, &profile);
        engine.SetPublishMode(tc.mode);
        ASSERT_EQ(engine.BuildTargetDirectoryAndSubDirectories(CString(out), FALSE), 1);
        // The copy step is not run here, so the include folder is made by hand. It is made in all
        // modes, so a missing msg.php is never due to a missing folder.
        std::filesystem::create_directories(out + "/content/include");
        engine.ProcessSourceFiles();
        std::set<std::string> pages;
        for (const auto& f : kvtest::FilesBelow(out + "/content")) {
            // A name with a slash lies in a subfolder of content, so the filter leaves only the
            // pages directly inside it.
            if (f.find('/') == std::string::npos) {
                pages.insert(f);
            }
        }
        EXPECT_EQ(pages, tc.pages) << tc.mode;
        const std::string msg = kvtest::ReadFile(out + "/content/include/msg.php");
        // An empty text counts as no msg.php, which lets one comparison cover both outcomes.
        EXPECT_EQ(!msg.empty(), tc.msg) << tc.mode;
        if (tc.msg) {
            // The placeholder is replaced by the profile text, but the :::title line is passed
            // through unchanged.
            EXPECT_EQ(msg, "<?php $msg = \"Welcome\"; ?>\n:::title\n")
                << "directives mean nothing in msg.txt";
        }
    }
}
