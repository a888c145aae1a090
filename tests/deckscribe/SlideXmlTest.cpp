// The slide XML's pieces: the substitution table and its file, CDATA sections that stay well
// formed, the rectangle's numbers, and fragments split at format changes.
#include "SalesFixtures.h"

#include "deckscribe/DeckscribeExport.h"
#include "deckscribe/SlideExport.h"
#include "deckscribe/SlideXmlText.h"
#include "deckscribe/Substitutions.h"
#include "support/TempDir.h"
#include "support/ToolCheck.h"

#include <gtest/gtest.h>

using namespace kv::deckscribe;

namespace {
// Face and size are the same for all runs made here, so bold is the one format difference that can
// split a fragment.
kv::office::DeckRun SlideXmlRun(const char16_t* text, bool bold = false) {
    kv::office::DeckRun r;
    r.text = text;
    r.face = u"Arial";
    r.size = 20;
    r.bold = bold;
    return r;
}

// One paragraph with one line: no paragraph or line end can split the text, only the runs do.
kv::office::DeckShape SlideXmlShape(std::vector<kv::office::DeckRun> runs) {
    kv::office::DeckShape s;
    s.type = kv::office::kDeckTextBox;
    s.hasTextFrame = true;
    s.text.paragraphs.emplace_back();
    s.text.paragraphs.back().lines.emplace_back();
    s.text.paragraphs.back().lines.back().runs = std::move(runs);
    return s;
}

// The fragments' texts with their bold flags, as "text/bold" items.
std::vector<std::string> SlideXmlFragments(const kv::office::DeckShape& shape) {
    // Puts the shape on the one slide of a new deck, writes that deck's XML with an empty table
    // and reads the fragments back out of the text.
    kv::office::DeckDocument deck;
    deck.slides.emplace_back();
    deck.slides.back().number = 1;
    deck.slides.back().shapes.push_back(shape);
    const std::string xml = BuildSlideXml(deck, u"/d/x.pptx", u"/o", {}, nullptr);
    std::vector<std::string> out;
    for (size_t at = xml.find("<text><![CDATA["); at != std::string::npos;
         at = xml.find("<text><![CDATA[", at + 1)) {
        // 15 is the length of "<text><![CDATA[". The text ends at the next "]]>", so test texts
        // must not hold that sequence themselves.
        const size_t begin = at + 15;
        const std::string text = xml.substr(begin, xml.find("]]>", begin) - begin);
        // The bold element stands before the text of its fragment, so the nearest one backwards
        // belongs to it. 14 is the length of "<font-is-bold>".
        const size_t bold = xml.rfind("<font-is-bold>", at);
        out.push_back(text + "/" + xml.substr(bold + 14, xml.find('<', bold + 14) - bold - 14));
    }
    return out;
}
} // namespace

TEST(DeckscribeSubstitutions, FieldsMakeEntriesOrAreRefused) {
    struct Case {
        const char* file;
        std::vector<CString> entries; // empty with ok false: refused
        bool ok;
    };
    // An entry is the searched character followed by its replacement. A number stands for a
    // Windows-1252 code: 147;34 gives the curly quote and then the straight one. Other text is
    // taken as it is, so 38;and gives "&and", and an empty right side, as in 9;, removes the
    // character. Commas part fields as line ends do. Ten doublings make 2^10 = 1,024 characters
    // and pass, eleven make 2,048 and are refused; the chain makes 4^5 * 2 = 2,048 as well.
    const Case cases[] = {
        {"147;34\r\n38;and\r\n9;\r\n", {CString(u"\u201c\""), CString(u"&and"), CString(u"\t")}, true},
        {"145;39,146;39\n", {CString(u"\u2018'"), CString(u"\u2019'")}, true},
        {"\"44;x,y\"\n", {CString(u",x,y")}, true},   // quotes keep the comma
        {"ab;c\n", {CString(u"abc")}, true},          // only a is searched for
        {"13;32\n\n", {CString(u"\r ")}, true},       // blank lines hold no field
        {"147.6;34\n", {CString(u"\u201d\"")}, true}, // rounded to 148
        {"147;34\nno semicolon\n", {}, false},
        {"300;1\n", {}, false},
        // Entries that each double a character: ten make 1,024 of it, eleven more; a chain
        // through other characters grows as well.
        {"97;aa\n97;aa\n97;aa\n97;aa\n97;aa\n97;aa\n97;aa\n97;aa\n97;aa\n97;aa\n",
         SubstitutionTable(10, CString(u"aaa")), true},
        {"97;aa\n97;aa\n97;aa\n97;aa\n97;aa\n97;aa\n97;aa\n97;aa\n97;aa\n97;aa\n97;aa\n", {}, false},
        {"97;bbbb\n98;cccc\n99;dddd\n100;eeee\n101;ffff\n102;gg\n", {}, false},
    };
    for (const Case& c : cases) {
        // A new table and error for each case: a refused text must leave the table empty and set
        // the error, an accepted one must leave the error empty.
        SubstitutionTable table;
        CString error;
        EXPECT_EQ(ParseSubstitutions(c.file, table, error), c.ok) << c.file;
        EXPECT_EQ(table, c.entries) << c.file;
        EXPECT_EQ(error.IsEmpty(), c.ok) << c.file;
    }
    CString error;
    SubstitutionTable table;
    ParseSubstitutions("147;34\nno semicolon\n", table, error);
    // Fields are counted from 1 over the whole text, so the one on the second line is field 2.
    EXPECT_NE(error.Find(u"field 2"), -1) << error.ToUtf8();
}

TEST(DeckscribeSubstitutions, EntriesApplyInOrderEachOnTheResultBefore) {
    // Traced on "a\rb": a to b gives "b\rb", b to c gives "c\rc", and the carriage return to a
    // blank gives "c c". Applied at once to the original text, the a would have ended as b.
    const SubstitutionTable table = {CString(u"ab"), CString(u"bc"), CString(u"\r ")};
    EXPECT_EQ(ApplySubstitutions(table, u"a\rb"), CString(u"c c"));
    EXPECT_EQ(ApplySubstitutions({}, u"a\rb"), CString(u"a\rb"));
}

TEST(DeckscribeSubstitutions, TheExportReloadsTheFileBesideTheProgram) {
    std::string why;
    const std::string& decks = kvtest::SalesDecks(&why);
    KV_REQUIRE_OR_SKIP(decks.empty() ? why : std::string());
    kvtest::TempDir program;
    kvtest::TempDir out;
    program.Write("substitutions.txt", "13;32\r\n");
    // One exporter serves all the calls below, so the table it holds carries over from one Export
    // to the next. The folder is passed with its slash at the end.
    DeckscribeExport exporter(CString(program.path().string() + "/"));
    CString error;
    ASSERT_TRUE(exporter.Export(CString(decks + "/Sales.pptx"), CString(out.path().string()), error))
        << error.ToUtf8();
    const std::string xml = kvtest::ReadBytes(out / "slides.export.xml");
    // 13;32 turns carriage returns into blanks, which shows here in the text of the deck.
    EXPECT_NE(xml.find("<![CDATA[North South]]>"), std::string::npos);
    EXPECT_NE(xml.find("<![CDATA[ world ]]>"), std::string::npos);

    // A broken file stops the export before anything is written; a missing one keeps the table.
    program.Write("substitutions.txt", "13;32\r\nbroken\r\n");
    kvtest::TempDir second;
    // Goes to a second folder, because the first already holds an XML file from the export that
    // worked.
    EXPECT_FALSE(exporter.Export(CString(decks + "/Sales.pptx"), CString(second.path().string()), error));
    EXPECT_NE(error.Find(u"no ';'"), -1) << error.ToUtf8();
    EXPECT_FALSE(std::filesystem::exists(second / "slides.export.xml"));
    std::filesystem::remove(program / "substitutions.txt");
    // An empty deck path still counts as success, so this call needs no deck to show what becomes
    // of the table.
    EXPECT_TRUE(exporter.Export(CString(), CString(second.path().string()), error));
    // The table is that of the first export: neither the broken file nor the missing one has
    // replaced or emptied it.
    EXPECT_EQ(exporter.Table(), SubstitutionTable{CString(u"\r ")});
}

TEST(DeckscribeSlideXml, CDataSectionsStayWellFormed) {
    // A "]]>" would end the section early, so the section is closed after "]]" and a new one
    // opened before ">". A vertical tab becomes a line feed; other characters that XML 1.0
    // forbids, such as U+0007, U+0001 and U+FFFE, are dropped. The bell text is written in pieces
    // because the "e" of "end" would otherwise be read as a further digit of the hex escape.
    const struct {
        const char16_t* text;
        const char* xml;
    } cases[] = {
        {u"a]]>b", "<![CDATA[a]]]]><![CDATA[>b]]>"},
        {u"]]>]]>", "<![CDATA[]]]]><![CDATA[>]]]]><![CDATA[>]]>"},
        {u"one\x0btwo\rthree\tfour\nfive", "<![CDATA[one\ntwo\rthree\tfour\nfive]]>"},
        {u"bell\x07"
         u"nul\x01"
         u"\xfffe"
         u"end",
         "<![CDATA[bellnulend]]>"},
        {u"caf\u00e9 \u2013", "<![CDATA[caf\xc3\xa9 \xe2\x80\x93]]>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeCData({}, c.text), c.xml) << c.xml;
    }
    // A table entry that makes a "]]>" or a control character is made safe after it.
    EXPECT_EQ(EscapeCData({CString(u"x]]>"), CString(u"y\x0c")}, u"xy"), "<![CDATA[]]]]><![CDATA[>]]>");
    EXPECT_EQ(EscapeXmlText(u"A&B <Sans>"), "A&amp;B &lt;Sans&gt;");
}

TEST(DeckscribeSlideXml, RectangleNumbersAreShortestWithAPoint) {
    // Whole numbers get no point and large ones no exponent. 0.1f must give "0.1", the shortest
    // text for that float, and not the digits of its nearest double.
    const std::pair<float, const char*> cases[] = {
        {36.f, "36"},      {122.375f, "122.375"},  {36.5f, "36.5"}, {0.1f, "0.1"},
        {-8.25f, "-8.25"}, {1234567.f, "1234567"}, {0.f, "0"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatPoints(value), text);
    }
}

TEST(DeckscribeSlideXml, FragmentsSplitAtFormatChangesButTheLastCharacterEndsTheRun) {
    using Runs = std::vector<kv::office::DeckRun>;
    // "B" in bold and "old" differ, so they split. "Tota" and a bold "l" stay one fragment, since
    // a change at the very last character starts no new one; the fragment keeps the format it
    // began with. In "a", "b", "cd" the last change comes at "c", one before the end, and does
    // split.
    const struct {
        Runs runs;
        std::vector<std::string> fragments;
    } cases[] = {
        {Runs{SlideXmlRun(u"B", true), SlideXmlRun(u"old")}, {"B/True", "old/False"}},
        {Runs{SlideXmlRun(u"Tota"), SlideXmlRun(u"l", true)}, {"Total/False"}},
        {Runs{SlideXmlRun(u"a"), SlideXmlRun(u"b", true), SlideXmlRun(u"cd")},
         {"a/False", "b/True", "cd/False"}},
        {Runs{SlideXmlRun(u"x")}, {"x/False"}},
        {Runs{}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SlideXmlFragments(SlideXmlShape(c.runs)), c.fragments);
    }
    // No text frame: a text object without fragments.
    kv::office::DeckShape frameless = SlideXmlShape({SlideXmlRun(u"x")});
    // The runs are still in the shape, so an empty result shows that the flag decides and not the
    // lack of text.
    frameless.hasTextFrame = false;
    frameless.type = kv::office::kDeckPlaceholder;
    EXPECT_TRUE(SlideXmlFragments(frameless).empty());
}

TEST(DeckscribeSlideXml, PicturesAreNamedAfterTheDeckFile) {
    // The name is what follows the last slash, with its extension kept, so Sales.ppt and
    // Sales.pptx get different pictures in one folder. A deck path without a folder works the same
    // way.
    EXPECT_EQ(PicturePath(u"/tmp/out", u"/decks/Sales.ppt", 2), CString(u"/tmp/out/Sales.ppt_picture2.png"));
    EXPECT_EQ(PicturePath(u"/tmp/out", u"Sales.ppt", 0), CString(u"/tmp/out/Sales.ppt_picture0.png"));
}
