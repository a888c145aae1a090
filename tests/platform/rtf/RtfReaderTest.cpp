/*
 * Feeds RTF, read from corpus files or written inline, to the reader and checks the story that
 * comes out: text, character and paragraph formats, tables, pictures, fields and lists. The corpus
 * table compares whole texts in the notation of Shown; the tests after it look up a word with Find
 * and ask the story for the format, paragraph or anchor at that offset. Reads use either the
 * default options or ControlOptions, and the expected result differs between them. Each test
 * builds its own stories, so no order is needed. The last test also passes its story on to the
 * writer, the layout and the HTML.
 */
#include "RtfTestSupport.h"

#include "platform/rtf/HtmlWriter.h"
#include "platform/rtf/Layout.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace kv::rtf;
using rtftest::Fixture;
using rtftest::Shown;

namespace {
// Gives the offset, in UTF-16 units, of the first match, or -1 when the text is absent. Structural
// marks count as characters, which lets the table tests subtract 1 to reach the row start mark
// before a cell's text. Later matches are not seen, so the text searched for must occur first at
// the place meant.
int Find(const Story& s, const char* text) {
    auto pos = s.Text().find(kv::Utf8ToUtf16(text));
    return pos == std::u16string::npos ? -1 : static_cast<int>(pos);
}
} // namespace

// One file read under one set of options. With control set the read uses ControlOptions; text is
// the UTF-8 that Shown gives for the result, so / and | in it can stand for paragraph and cell
// marks.
struct TextCase {
    const char* file;
    bool control;
    const char* text;
};

class RtfCorpusText : public testing::TestWithParam<TextCase> {};

TEST_P(RtfCorpusText, ReadsTheExpectedText) {
    const TextCase& c = GetParam();
    Story s;
    ASSERT_TRUE(ReadRtf(Fixture(c.file), s, c.control ? rtftest::ControlOptions() : RtfReadOptions{}));
    EXPECT_EQ(Shown(s), c.text);
    // Equal text does not show that runs, paragraphs and anchors still fit it, so the story's own
    // check runs too; it answers with an empty string when it has no complaint.
    EXPECT_EQ(s.CheckInvariants(), "");
}

// Files listed twice show what the options change. By default hidden text stays, table cells
// become plain paragraphs and pictures leave nothing; the brackets in [0002#link#0002] are literal
// characters of the text, not row marks. With ControlOptions the hidden parts go and link remains,
// rows and cells keep their marks, and a picture is one object character. Damaged files still
// count as read: truncated.rtf gives the text it has, and bin-overrun.rtf gives an empty story,
// yet the read returns true for both.
INSTANTIATE_TEST_SUITE_P(
    Corpus, RtfCorpusText,
    testing::Values(
        TextCase{
            "riched20.rtf", false,
            "Hello bold and italic./centred/first item/second item/numbered/raised gone [0002#link#0002]/right été"},
        TextCase{"riched20.rtf", true,
                 "Hello bold and italic./centred/first item/second item/numbered/raised gone link/right été"},
        TextCase{
            "word-like.rtf", false,
            "Heading/Body text with a quoted \u201cword\u201d and a dash \u2013 here./Bullet one/Bullet two/Lettered/"
            "Tab\tstop and \u20ac euro."},
        TextCase{"uc2.rtf", false, "A\u65e5 B\u672cC\u20acD"},
        TextCase{"cp1251.rtf", false, "\u041f\u0440\u0438\u0432\u0435\u0442 caf\u00e9"},
        TextCase{"cp932.rtf", false, "\u3042\u3044 x\u3000y"},
        TextCase{"ansicpg1251.rtf", false, "\u0414\u0430"}, TextCase{"euro.rtf", false, "Price: 5\u20ac"},
        TextCase{"unknown-dest.rtf", false, "Visible text"},
        TextCase{"nested-table.rtf", true, "Before/[A1|[N1|N2|]after nested|][B1|B2|]After"},
        TextCase{"nested-table.rtf", false, "Before/A1/N1/N2/after nested/B1/B2/After"},
        TextCase{"fields-pictures.rtf", true, "Go to the site now. Page 3./*/*/ tail"},
        TextCase{"fields-pictures.rtf", false, "Go to the site now. Page 3./// tail"},
        TextCase{
            "office-suite-style.rtf", false,
            "Exported heading/Body with bold, a red word and a link./Bulleted item/Numbered item/Left cell/"
            "Right \u20ac cell/After."},
        TextCase{
            "office-suite-style.rtf", true,
            "Exported heading/Body with bold, a red word and a link./Bulleted item/Numbered item/[Left cell|"
            "Right \u20ac cell|]After."},
        TextCase{"field-at-end.rtf", true, "abc"},
        TextCase{"truncated.rtf", false, "Truncated bold text with an open group"},
        TextCase{"unbalanced.rtf", false, "unbalanced"}, TextCase{"bin-overrun.rtf", false, ""},
        TextCase{"deep.rtf", false, "deep after"}));

TEST(RtfReader, RichedFormatsAndParagraphs) {
    Story s;
    ASSERT_TRUE(ReadRtf(Fixture("riched20.rtf"), s));
    const CharFormat& bold = s.CharFormatAt(Find(s, "bold"));
    EXPECT_TRUE(bold.bold);
    EXPECT_FALSE(bold.autoColor);
    EXPECT_EQ(bold.color, RGB(255, 0, 0));
    EXPECT_EQ(bold.face, CString("Arial"));
    // Sizes are in twips, ten to each half point that RTF's \fs counts, so 240 is 12 points.
    EXPECT_EQ(bold.size, 240);
    EXPECT_TRUE(s.CharFormatAt(Find(s, "italic")).italic);
    EXPECT_TRUE(s.CharFormatAt(Find(s, "centred")).underline);
    EXPECT_EQ(s.CharFormatAt(Find(s, "raised")).offset, 40);
    EXPECT_TRUE(s.CharFormatAt(Find(s, "gone")).strike);
    // The marks around the link are hidden characters that the default options keep, so their run
    // can be looked up; the link between them has to stay visible.
    EXPECT_TRUE(s.CharFormatAt(Find(s, "[0002#")).hidden);
    EXPECT_FALSE(s.CharFormatAt(Find(s, "link")).hidden);

    struct ParaCase {
        const char* text;
        WORD align, numbering, style;
        int start, offset, right, before, after;
    };
    // The last row comes after list paragraphs and expects none of their numbering, so a list must
    // not carry on into later paragraphs.
    const ParaCase cases[] = {
        {"Hello", PFA_LEFT, 0, PFNS_PERIOD, 0, 0, 0, 0, 0},
        {"centred", PFA_CENTER, 0, PFNS_PERIOD, 0, 0, 0, 0, 0},
        {"first item", PFA_LEFT, PFN_BULLET, PFNS_PLAIN, 0, 200, 0, 0, 0},
        {"second item", PFA_LEFT, PFN_BULLET, PFNS_PLAIN, 0, 200, 0, 0, 0},
        {"numbered", PFA_LEFT, PFN_ARABIC, PFNS_PERIOD, 0, 360, 0, 0, 0},
        {"right", PFA_RIGHT, 0, PFNS_PERIOD, 0, 0, 720, 120, 60},
    };
    for (const ParaCase& c : cases) {
        SCOPED_TRACE(c.text);
        const ParaFormat& pf = s.ParaFormatOf(s.ParagraphOf(Find(s, c.text)));
        EXPECT_EQ(pf.align, c.align);
        EXPECT_EQ(pf.numbering, c.numbering);
        // Without numbering the style has no meaning, so PFNS_PERIOD in the unnumbered rows is
        // filler and is not compared.
        if (c.numbering) {
            EXPECT_EQ(pf.numberingStyle, c.style);
        }
        EXPECT_EQ(pf.startIndent, c.start);
        EXPECT_EQ(pf.offset, c.offset);
        EXPECT_EQ(pf.rightIndent, c.right);
        EXPECT_EQ(pf.spaceBefore, c.before);
        EXPECT_EQ(pf.spaceAfter, c.after);
    }
    EXPECT_EQ(s.ParaFormatOf(s.ParagraphOf(Find(s, "first item"))).bulletText, CString(u"\u2022"));
}

TEST(RtfReader, WordListsAndFonts) {
    Story s;
    ASSERT_TRUE(ReadRtf(Fixture("word-like.rtf"), s));
    const CharFormat& h = s.CharFormatAt(Find(s, "Heading"));
    EXPECT_TRUE(h.bold);
    EXPECT_EQ(h.color, RGB(128, 0, 0));
    EXPECT_EQ(h.size, 220);
    EXPECT_EQ(h.face, CString("Arial"));
    EXPECT_EQ(s.ParaFormatOf(0).align, PFA_JUSTIFY);
    EXPECT_EQ(s.ParaFormatOf(0).spaceAfter, 200);
    const ParaFormat& b = s.ParaFormatOf(s.ParagraphOf(Find(s, "Bullet two")));
    EXPECT_EQ(b.numbering, PFN_BULLET);
    EXPECT_EQ(b.startIndent, 360);
    // The offset is how far later lines stand to the right of the first: from a start of 360 the
    // item's text hangs at 360 + 360 = 720.
    EXPECT_EQ(b.offset, 360);
    const ParaFormat& l = s.ParaFormatOf(s.ParagraphOf(Find(s, "Lettered")));
    EXPECT_EQ(l.numbering, PFN_LCLETTER);
    // Starting at 3 with PFNS_PAREN, a lower-case letter list begins with c).
    EXPECT_EQ(l.numberingStart, 3);
    EXPECT_EQ(l.numberingStyle, PFNS_PAREN);
    // This paragraph directly follows the lettered item and must not inherit its numbering.
    EXPECT_EQ(s.ParaFormatOf(s.ParagraphOf(Find(s, "Tab"))).numbering, 0);
    EXPECT_TRUE(s.CharFormatAt(Find(s, "quoted")).italic);

    // a font's name is read in its own charset
    Story j;
    ASSERT_TRUE(ReadRtf(Fixture("cp932.rtf"), j));
    EXPECT_EQ(j.CharFormatAt(0).face, CString(u"\uff2d\uff33 Mincho"));
    EXPECT_EQ(j.CharFormatAt(0).charset, 128);
}

TEST(RtfReader, TablesFieldsAndPicturesInTheControlModel) {
    Story s;
    ASSERT_TRUE(ReadRtf(Fixture("nested-table.rtf"), s, rtftest::ControlOptions()));
    // A row's anchor sits on its row start mark. The text shows as [A1|, so one position back from
    // A1 is the mark.
    const Anchor* outer = s.AnchorAt(Find(s, "A1") - 1);
    // The pointer is dereferenced next, so a missing anchor has to end the test here.
    ASSERT_NE(outer, nullptr);
    const TableRow& row = std::get<TableRow>(outer->data);
    ASSERT_EQ(row.cells.size(), 2u);
    // This is the cell's right edge, as \cellx gives it, and not its width.
    EXPECT_EQ(row.cells[0].right, 3000);
    EXPECT_FALSE(row.cells[0].autoBack);
    EXPECT_EQ(row.cells[0].back, RGB(255, 255, 0));
    EXPECT_EQ(row.cells[0].border[0], 10);
    EXPECT_EQ(row.cells[1].border[3], 30);
    EXPECT_EQ(row.cells[1].borderColor, RGB(0, 128, 0));
    const Anchor* nested = s.AnchorAt(Find(s, "N1") - 1);
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(std::get<TableRow>(nested->data).cells.size(), 2u);
    EXPECT_EQ(std::get<TableRow>(nested->data).cells[1].right, 2000);

    Story f;
    ASSERT_TRUE(ReadRtf(Fixture("fields-pictures.rtf"), f, rtftest::ControlOptions()));
    ASSERT_EQ(f.Fields().size(), 1u);
    EXPECT_EQ(f.Fields()[0].kind, 1);
    EXPECT_EQ(f.Fields()[0].data[0], CString("http://example.com/a"));
    // A field covers start up to but not including end. In "Go to the site now" the link begins at
    // 6 and is 8 characters long, so end is 14, the offset of the space before "now".
    EXPECT_EQ(f.Fields()[0].start, Find(f, "the site"));
    EXPECT_EQ(f.Fields()[0].end, Find(f, " now"));
    const Anchor* pic = f.AnchorAt(Find(f, "*"));
    ASSERT_EQ(f.Anchors().size(), 2u);
    const Picture& p = std::get<Picture>(f.Anchors()[0].data);
    EXPECT_EQ(p.dataType, CString("png"));
    EXPECT_EQ(p.data, std::string("\x89PNG", 4));
    EXPECT_EQ(p.width, 30);
    (void)pic;
}

TEST(RtfReader, RejectsWhatIsNotRtfAndTakesUnicodeUnitsAsCharacters) {
    Story s;
    // Text put in beforehand shows that a refused read leaves the story as it was.
    s.Insert(0, u"keep", CharFormat{});
    EXPECT_FALSE(ReadRtf(std::string("plain text"), s));
    EXPECT_EQ(s.Text(), u"keep");
    // The header is matched without regard to case, here and in IsRtfText.
    EXPECT_TRUE(LooksLikeRtf(std::u16string_view(u"{\\RTF1 x}")));
    EXPECT_TRUE(IsRtfText(u"{\\rTf1"));
    EXPECT_FALSE(IsRtfText(u"{\\rtf")); // five characters are not enough
    EXPECT_FALSE(IsRtfText(u" {\\rtf1 x}"));
    // a character above 255 held in a string is that character, not its low byte
    ASSERT_TRUE(ReadRtf(std::u16string_view(u"{\\rtf1 \u0416\u20ac caf\u00e9}"), s));
    // The story still held "keep" before this read, so a successful read replaces the content and
    // does not add to it.
    EXPECT_EQ(s.Text(), u"\u0416\u20ac caf\u00e9");
}

TEST(RtfReader, OfficeSuiteStyleFile) {
    Story s;
    ASSERT_TRUE(ReadRtf(Fixture("office-suite-style.rtf"), s, rtftest::ControlOptions()));
    EXPECT_EQ(s.CharFormatAt(Find(s, "Exported")).face, CString("Liberation Sans"));
    EXPECT_EQ(s.CharFormatAt(Find(s, "Exported")).size, 280);
    EXPECT_EQ(s.ParaFormatOf(0).spaceBefore, 240);
    EXPECT_TRUE(s.CharFormatAt(Find(s, "bold")).bold);
    EXPECT_EQ(s.CharFormatAt(Find(s, "red")).color, RGB(255, 0, 0));
    // Paragraph 0 is the heading and paragraph 1 the body text after it.
    EXPECT_EQ(s.ParaFormatOf(1).align, PFA_JUSTIFY);
    ASSERT_EQ(s.Fields().size(), 1u);
    EXPECT_EQ(s.Fields()[0].data[0], CString("https://example.org/page"));
    const ParaFormat& bullet = s.ParaFormatOf(s.ParagraphOf(Find(s, "Bulleted")));
    EXPECT_EQ(bullet.numbering, PFN_BULLET);
    EXPECT_EQ(bullet.startIndent, 360);
    EXPECT_EQ(s.ParaFormatOf(s.ParagraphOf(Find(s, "Numbered"))).numbering, PFN_ARABIC);
    const Anchor* row = s.AnchorAt(Find(s, "Left") - 1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(std::get<TableRow>(row->data).cells.size(), 2u);
    EXPECT_EQ(std::get<TableRow>(row->data).cells[1].right, 9638);
    EXPECT_EQ(std::get<TableRow>(row->data).cells[1].border[2], 10);
}

TEST(RtfReader, ExtremeIndentsAreHeldInRange) {
    Story s;
    // Each number is at an end of the int range. The offset has the opposite sign of \fi, and
    // -2147483648 has no positive counterpart in an int, so the value must be bounded to -10000000
    // before it is negated to give 10000000.
    ASSERT_TRUE(ReadRtf(std::string("{\\rtf1 \\fi-2147483648\\li2147483647\\ri-2147483648 x\\par}"), s));
    const ParaFormat& pf = s.ParaFormatOf(0);
    EXPECT_EQ(pf.offset, 10000000);
    // The start indent depends on both \li and \fi, which are at opposite extremes here, so only
    // its range is checked and no exact value.
    EXPECT_LE(pf.startIndent, 10000000);
    EXPECT_GE(pf.startIndent, -10000000);
    EXPECT_EQ(pf.rightIndent, -10000000);
}

// A break ends the paragraph before it but leaves no empty one behind: directly after \par, or at
// the very start of the text, there is nothing to end and no mark is added.
TEST(RtfReader, PageSectionAndColumnBreaksEndParagraphs) {
    const struct {
        const char* rtf;
        const char* shown;
    } cases[] = {
        {"{\\rtf1 one\\page two}", "one/two"},
        {"{\\rtf1 one\\sect\\sectd two}", "one/two"},
        {"{\\rtf1 one\\column two}", "one/two"},
        {"{\\rtf1 one\\par\\page two}", "one/two"}, // a break before a paragraph adds none
        {"{\\rtf1 \\page one}", "one"},
    };
    for (const auto& c : cases) {
        Story s;
        ASSERT_TRUE(ReadRtf(std::string(c.rtf), s));
        EXPECT_EQ(Shown(s), c.shown) << c.rtf;
    }
}

TEST(RtfReader, CharactersWithoutACodeTakeTheirFallback) {
    const struct {
        const char* rtf;
        std::u16string text;
    } cases[] = {
        {"{\\rtf1 a\\u70000 X b}", u"aX b"},
        {"{\\rtf1 a\\u-40000 Y}", u"aY"},
        {"{\\rtf1 \\u-3913 ?}", u"\uF0B7"},
        {"{\\rtf1 \\uc2 \\u1046 ab.}", u"\u0416."},
        {"{\\rtf1 Note{\\super\\chftn}{\\*\\footnote\\pard{\\super\\chftn} The note.} and{\\super\\chftn}.}",
         u"Note1 and2."},
    };
    for (const auto& c : cases) {
        Story s;
        ASSERT_TRUE(ReadRtf(std::string(c.rtf), s));
        EXPECT_EQ(s.Text(), c.text) << c.rtf;
    }
}

TEST(RtfReader, ListsKeepTheirIdentityLevelAndBullets) {
    Story s;
    ASSERT_TRUE(ReadRtf(
        kvtest::ReadBytes(std::string(KV_TEST_SOURCE_DIR) + "/platform/rtf/office/list-forms.rtf"), s));
    // Levels count from 0. The start is compared only for numbered rows and the bullet only for
    // PFN_BULLET, so the other value in a row is filler. Bullets set in a symbol font are expected
    // as Unicode characters, the Wingdings square as U+25AA for example, while the o in Courier
    // stays a letter.
    const struct {
        const char* text;
        int listId, level;
        WORD numbering, start;
        std::u16string bullet;
    } cases[] = {
        {"Outer one", 1, 0, PFN_ARABIC, 1, u""},
        {"Inner a", 1, 1, PFN_LCLETTER, 1, u""},
        {"Deep i", 1, 2, PFN_LCROMAN, 1, u""},
        {"Symbol dot", 2, 0, PFN_BULLET, 1, u"\u2022"},
        {"Courier circle", 2, 1, PFN_BULLET, 1, u"o"},
        {"Wingdings square", 2, 2, PFN_BULLET, 1, u"\u25AA"},
        {"Wingdings arrow", 2, 3, PFN_BULLET, 1, u"\u27A2"},
        {"Check mark", 2, 4, PFN_BULLET, 1, u"\u2713"},
        {"Fifth", 3, 0, PFN_UCROMAN, 5, u""},
        {"Letter B", 5, 0, PFN_UCLETTER, 1, u""},
    };
    for (const auto& c : cases) {
        const ParaFormat& pf = s.ParaFormatOf(s.ParagraphOf(Find(s, c.text)));
        EXPECT_EQ(pf.listId, c.listId) << c.text;
        EXPECT_EQ(pf.listLevel, c.level) << c.text;
        EXPECT_EQ(pf.numbering, c.numbering) << c.text;
        if (c.numbering == PFN_BULLET) {
            EXPECT_EQ(pf.bulletText.str(), c.bullet) << c.text;
        } else {
            EXPECT_EQ(pf.numberingStart, c.start) << c.text;
        }
    }
    // the old form: a Unicode bullet and a Wingdings byte
    Story old;
    // There is no list table here; each \pn group describes its own paragraph, and \pard clears it
    // before the next. 10003 is 2713 in hexadecimal, a plain Unicode bullet. The byte a7 gets its
    // meaning from font 2, chosen by \pnf2, so the font table has to be consulted. \pnlvl3 counts
    // from 1 and becomes level 2.
    ASSERT_TRUE(ReadRtf(std::string("{\\rtf1{\\fonttbl{\\f2\\fcharset2 Wingdings;}}"
                                    "{\\*\\pn\\pnlvlblt{\\pntxtb\\u10003 ?}}a\\par"
                                    "\\pard{\\*\\pn\\pnlvlblt\\pnf2{\\pntxtb\\'a7}}b\\par"
                                    "\\pard{\\*\\pn\\pnlvl3\\pnlcltr{\\pntxta )}}c}"),
                        old));
    EXPECT_EQ(old.ParaFormatOf(0).bulletText.str(), u"\u2713");
    EXPECT_EQ(old.ParaFormatOf(1).bulletText.str(), u"\u25AA");
    EXPECT_EQ(old.ParaFormatOf(2).listLevel, 2);
}

TEST(RtfReader, StylesAndDefaultsApply) {
    Story s;
    // The paragraphs name their styles without repeating the formatting, so what is checked below
    // can come only from the stylesheet and the document defaults.
    ASSERT_TRUE(ReadRtf(
        std::string("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}"
                    "{\\*\\defchp\\fs22}{\\*\\defpap\\sa160}"
                    "{\\stylesheet{\\s0\\snext0\\fs22 Normal;}{\\s1\\sbasedon0\\b\\qc\\sb240 Heading;}"
                    "{\\*\\cs10\\i\\f1 Code;}}"
                    "\\pard\\plain\\s1 Title\\par"
                    "\\pard\\plain\\s0 Body {\\cs10 code} end\\par"
                    "\\pard\\plain plain}"),
        s));
    const CharFormat& title = s.CharFormatAt(Find(s, "Title"));
    EXPECT_TRUE(title.bold);
    EXPECT_EQ(title.size, 220);
    EXPECT_EQ(s.ParaFormatOf(0).align, PFA_CENTER);
    EXPECT_EQ(s.ParaFormatOf(0).spaceBefore, 240);
    // Neither style sets the space after, so this 160 comes from \defpap, while the 240 before
    // comes from the heading style.
    EXPECT_EQ(s.ParaFormatOf(0).spaceAfter, 160);
    const CharFormat& code = s.CharFormatAt(Find(s, "code"));
    EXPECT_TRUE(code.italic);
    EXPECT_EQ(code.face, CString("Courier New"));
    // The character style lasts only as long as the group that set it.
    EXPECT_FALSE(s.CharFormatAt(Find(s, "end")).italic);
    EXPECT_FALSE(s.CharFormatAt(Find(s, "Body")).bold);
    EXPECT_EQ(s.CharFormatAt(Find(s, "plain")).size, 220); // \plain gives the document's default
}

TEST(RtfReader, TabKindsAndMergedCells) {
    Story s;
    ASSERT_TRUE(ReadRtf(Fixture("../office/misc.rtf"), s, rtftest::ControlOptions()));
    const ParaFormat& tabs = s.ParaFormatOf(s.ParagraphOf(Find(s, "Name")));
    // Kinds are asked for by the index of the tab, so a wrong set of positions ends the test
    // first.
    ASSERT_EQ(tabs.tabs, (std::vector<int>{4000, 6000, 8000}));
    EXPECT_EQ(tabs.TabAlignOf(0), TabAlign::Right);
    EXPECT_EQ(tabs.TabAlignOf(1), TabAlign::Center);
    EXPECT_EQ(tabs.TabAlignOf(2), TabAlign::Decimal);
    using Merge = TableCell::Merge;
    // One inner list for each table row, holding the horizontal and vertical merge of each cell;
    // anchors that are not rows are passed over.
    std::vector<std::vector<std::pair<Merge, Merge>>> merges;
    for (const Anchor& an : s.Anchors()) {
        if (const TableRow* row = std::get_if<TableRow>(&an.data)) {
            merges.emplace_back();
            for (const TableCell& c : row->cells) {
                merges.back().emplace_back(c.hMerge, c.vMerge);
            }
        }
    }
    // Covered cells stay in the model as Continue, so each row still has three cells. The first
    // row joins its first two columns; the second and third join their first cells downwards.
    const std::vector<std::vector<std::pair<Merge, Merge>>> want = {
        {{Merge::Start, Merge::None}, {Merge::Continue, Merge::None}, {Merge::None, Merge::None}},
        {{Merge::None, Merge::Start}, {Merge::None, Merge::None}, {Merge::None, Merge::None}},
        {{Merge::None, Merge::Continue}, {Merge::None, Merge::None}, {Merge::None, Merge::None}},
    };
    EXPECT_EQ(merges, want);
}

// Every numeric parameter at the ends of its range: the reader bounds them, so that nothing made
// of them overflows in the reader, the writer, the layout or the HTML (the sanitizers watch).
TEST(RtfReader, HugeNumbersAreHeldInRange) {
    for (bool control : {false, true}) {
        RtfReadOptions o = control ? rtftest::ControlOptions() : RtfReadOptions{};
        Story s;
        ASSERT_TRUE(ReadRtf(Fixture("huge-numbers.rtf"), s, o));
        EXPECT_EQ(s.CheckInvariants(), "");
        const ParaFormat& pf = s.ParaFormatOf(0);
        // The bound depends on the kind of value: 31680 for spacing, with its sign kept, 10000000
        // for tab positions and 32760 for font size and offset.
        EXPECT_EQ(pf.spaceBefore, 31680);
        EXPECT_EQ(pf.lineSpacing, -31680);
        EXPECT_EQ(pf.tabs, std::vector<int>{10000000});
        EXPECT_EQ(s.CharFormatAt(0).size, 32760);
        EXPECT_EQ(s.CharFormatAt(0).offset, 32760);
        EXPECT_NE(s.Text().find(u"XY"), std::u16string::npos);
        for (const Anchor& an : s.Anchors()) {
            if (const Picture* p = std::get_if<Picture>(&an.data)) {
                // The default options leave pictures out, so this check has work only in the pass
                // with ControlOptions. The limit, 3168000, is far inside an int.
                EXPECT_LE(p->ShownHeight(), 31680 * 100);
            }
        }
        Story back;
        // Bounded values must come back unchanged, so the writer may not put out a number that the
        // reader would bound differently. The options have to match the first read, or parts kept
        // there would be dropped here.
        ASSERT_TRUE(ReadRtf(WriteRtf(s), back, o));
        EXPECT_EQ(rtftest::Difference(back, s), "");
        FixedMeasurer m(100);
        Layout layout(s, m, 5000);
        EXPECT_GT(layout.Height(), 0);
        EXPECT_FALSE(WriteHtml(s).empty());
    }
}
