// The internationalisation and glossary scripts: declarations per base, limits, escaping, hostile
// texts in node, and the glossary entries.
#include "document/KestrovaDoc.h"
#include "objects/text/ComponentTextbox.h"
#include "publish/engine/Publish.h"
#include "publish/engine/PublishFile.h"
#include "publish/fixture/FixtureCourse.h"
#include "publish/scripts/GlossaryScript.h"
#include "publish/scripts/ProfileScript.h"
#include "publish/scripts/ScriptNode.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
// Fills only what the script writer is tested on. A limit of 0 leaves the text at its full length.
kv::ProfileItem Item(const char* base, const char* variable, const CString& text, int limit = 0) {
    kv::ProfileItem item;
    item.baseVariable = base;
    item.variable = variable;
    item.text = text;
    item.limit = limit;
    return item;
}

CString Script(const std::vector<kv::ProfileItem>& items) {
    kv::StringOutput out;
    kv::scripts::WriteInternationalisationScript(items, out);
    return out.Text();
}

// A base is declared at its first item only. A second "A = {};" before the third item would
// replace the object and lose A.one.
TEST(InternationalisationScript, BasesAreDeclaredOnceAndEveryItemKept) {
    EXPECT_EQ(Script({Item("A", "one", u"1"), Item("B", "two", u"2"), Item("A", "three", u"3")}),
              u"A = {};\nA.one = \"1\";\nB = {};\nB.two = \"2\";\nA.three = \"3\";\n");
    EXPECT_EQ(Script({}), u"");
    // Names that are not script names would break the script: such items are left out.
    EXPECT_EQ(Script({Item("ksvPrefs.str", "ok", u"x"), Item("a b", "v", u"y"), Item("C", "x=1;y", u"z")}),
              u"ksvPrefs.str = {};\nksvPrefs.str.ok = \"x\";\n");
}

// The limit counts the characters of the stored text, before escaping. With limit 10, abcdefghi"jk
// keeps ten characters and is written with eleven; cutting after the escaping would leave a lone
// backslash that swallows the closing quote. A stored backslash followed by n stays a line break,
// while one at the end of the text is doubled.
TEST(InternationalisationScript, TextsAreCutThenEscaped) {
    struct Case {
        CString text;
        int limit;
        CString written;
    };
    const std::vector<Case> cases = {
        {u"abcdefghijkl", 10, u"abcdefghij"},
        {u"abcdefghijkl", 0, u"abcdefghijkl"},
        {u"abcdefghi\"jk", 10, u"abcdefghi\\\""},
        {u"say \"hi\"", 0, u"say \\\"hi\\\""},
        {u"a]]>b", 0, u"a] ]>b"},
        {u"one\r\ntwo\nthree", 0, u"one\\ntwo\\nthree"},
        {u"stored\\nbreak", 0, u"stored\\nbreak"},
        {u"ends in \\", 0, u"ends in \\\\"},
        {u"x</script>", 0, u"x<\\/script>"},
        {u"p\u2028q", 0, u"p\\u2028q"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kv::scripts::ProfileScriptText(c.text, c.limit), c.written) << c.text.ToUtf8();
    }
}

TEST(InternationalisationScript, HostileTextsParseAndReadBack) {
    KV_REQUIRE_NODE();
    const CString hostile = u"a\"b'c\\d\r\ne\u2028f\u2029g</script>h\\";
    // The script assigns ksvPrefs.str without declaring ksvPrefs, so the test supplies that
    // object. T needs no help, since assigning a plain name creates it.
    const CString text = u"var ksvPrefs = {};\n" +
                         Script({Item("ksvPrefs.str", "hostile", hostile), Item("T", "slash", u"ends\\")});
    ASSERT_EQ(kvtest::NodeCheckError(text), "");
    const auto values = kvtest::NodeValues(text, {"ksvPrefs.str.hostile", "T.slash"});
    ASSERT_EQ(values.size(), 2u) << (values.empty() ? "" : values[0]);
    // The CR LF comes back as one line feed; every other character returns unchanged.
    EXPECT_EQ(values[0], CString(u"a\"b'c\\d\ne\u2028f\u2029g</script>h\\").ToUtf8());
    EXPECT_EQ(values[1], "ends\\");
}

// Puts the text in through the box's edit control, and adds the box to the end of the screen, so
// texts are read in the order of the calls.
CComponentTextbox* Box(CMetaMPage* screen, const CString& text) {
    auto* box = new CComponentTextbox(nullptr);
    box->GetEdit().SetWindowText(text);
    screen->Components.AddTail(box);
    return box;
}

TEST(GlossaryScript, EntriesHoldTheTermAndItsTexts) {
    kvtest::FixtureCourse course;
    CKestrovaDoc& doc = course.doc;
    // The glossary takes its size and font from index 3 of the font settings.
    doc.FontSizePoints[3] = u"14";
    doc.FontName[3] = u"Verdana";
    CMetaMPage* term = course.Add("G1", 9, kvtest::FixtureCourse::List::Glossary, "C:\\path \"quoted\"");
    // The carriage return is dropped without a blank in its place. Each box adds a blank after its
    // text, even the empty one, so the entry ends in two.
    Box(term, u"First\rline");
    Box(term, u"");
    // A screen without text boxes gives no entry at all.
    course.Add("G2", 9, kvtest::FixtureCourse::List::Glossary, "Empty screen");
    kv::StringOutput out;
    kv::scripts::WriteGlossaryScript(doc, out);
    EXPECT_EQ(out.Text(),
              u"var fontsize = \"14pt\";\nvar fontfamily = \"Verdana, Arial, Helvetica, sans-serif\";\n"
              u"ksvGlossary.push(\"C:\\\\path \\\"quoted\\\":::Firstline  \");\n");
}

TEST(GlossaryScript, HostileTermsAndFontsParseAndReadBack) {
    KV_REQUIRE_NODE();
    const CString hostile = u"a\"b'c\\d\ne\u2028f</script>h\\";
    kvtest::FixtureCourse course;
    course.doc.FontName[3] = hostile;
    CMetaMPage* term = course.Add("G1", 9, kvtest::FixtureCourse::List::Glossary, "t");
    term->SetName(hostile);
    Box(term, hostile);
    kv::StringOutput out;
    kv::scripts::WriteGlossaryScript(course.doc, out);
    // The glossary script only pushes onto ksvGlossary, so the array has to exist before it runs.
    const CString script = u"var ksvGlossary = [];\n" + out.Text();
    ASSERT_EQ(kvtest::NodeCheckError(script), "");
    const auto values = kvtest::NodeValues(script, {"ksvGlossary[0]", "fontfamily"});
    ASSERT_EQ(values.size(), 2u) << (values.empty() ? "" : values[0]);
    // The line feed between d and e is removed from the term and its text, while the Unicode
    // separator survives. The font name keeps its line feed, which is why it is compared with the
    // full hostile text.
    const CString oneLine = u"a\"b'c\\de\u2028f</script>h\\";
    EXPECT_EQ(values[0], (oneLine + u":::" + oneLine + u" ").ToUtf8());
    EXPECT_EQ(values[1], (hostile + u", Arial, Helvetica, sans-serif").ToUtf8());
}

TEST(ProfileAndGlossarySteps, WriteTheirFilesAndFailOnAFileError) {
    kvtest::FixtureCourse course;
    kvtest::FakeProfile profile;
    profile.items = {Item("A", "b", u"c")};
    const std::string out = course.OutputFolder();
    std::filesystem::create_directories(out + "/content/scripts");
    std::filesystem::create_directories(out + "/content/glossary");
    CPublish engine(&course.doc, CString(out), u"c", &course.tree, &profile);
    ASSERT_TRUE(engine.WriteInternationalisationVariables());
    ASSERT_TRUE(engine.WriteGlossaryItems());
    EXPECT_EQ(kvtest::ReadFile(out + "/content/scripts/internationalisation.js"), "\xEF\xBB\xBF"
                                                                                  "A = {};\nA.b = \"c\";\n");
    EXPECT_EQ(kvtest::ReadFile(out + "/content/glossary/glossary_items.js").substr(0, 3), "\xEF\xBB\xBF");
    // Nothing was created under this folder, so both steps must report that their file could not
    // be opened.
    CPublish broken(&course.doc, CString(out + "/missing"), u"c", &course.tree, &profile);
    EXPECT_FALSE(broken.WriteInternationalisationVariables());
    EXPECT_FALSE(broken.WriteGlossaryItems());
}
} // namespace
