/*
 * Builds stories or reads them from RTF, writes them out, and reads the result back to see that
 * nothing was lost. RichStory and TableStory supply models rich in attributes, and Difference or
 * plain equality judges the round trip; a few tests instead look for exact pieces of output that
 * other readers depend on. The options of the second read must suit the story: the defaults keep
 * hidden text, ControlOptions keeps tables, fields and pictures. The tests at the end check the
 * HTML writer by searching its output for tags and styles.
 */
#include "RtfTestSupport.h"

#include "platform/rtf/HtmlWriter.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "support/TempDir.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

using namespace kv::rtf;
using rtftest::Fixture;
using rtftest::Shown;

namespace {

// A story that uses every attribute the model holds.
Story RichStory() {
    Story s;
    CharFormat plain;
    // Each part of this text needs its own treatment in RTF: a letter with a single-byte code, one
    // without, a surrogate pair, braces and a backslash that must be escaped, and a tab.
    s.Insert(0, u"Plain caf\u00e9 \u0416 \U0001F600 {braces} back\\slash\ttab", plain);
    CharFormat f = plain;
    f.bold = f.italic = f.underline = f.strike = true;
    // A colour counts only while its auto flag is off, so the flag is cleared along with setting
    // the colour, here and for the background.
    f.autoColor = false;
    f.color = RGB(10, 20, 30);
    f.autoBackColor = false;
    f.backColor = RGB(200, 210, 220);
    f.face = "Courier New";
    // Neither 315 nor -45 is a multiple of 10, so whole half points, the unit of \fs and \dn,
    // cannot express them. An equal model after reading shows that the finer value was carried as
    // well.
    f.size = 315;
    f.offset = -45;
    f.pitchAndFamily = 0x31;
    s.Insert(s.Length(), u" formatted", f);
    CharFormat hidden = plain;
    // Hidden runs survive only a read that keeps hidden text, so this story is read back with the
    // default options.
    hidden.hidden = true;
    s.Insert(s.Length(), u"[0002#", hidden);
    s.Insert(s.Length(), u"visible", plain);
    s.Insert(s.Length(), u"#0002]", hidden);
    CharFormat cyr = plain;
    cyr.face = "Times New Roman";
    cyr.charset = 204;
    s.Insert(s.Length(), u" \u041f\u0440\u0438", cyr);
    CharFormat sup = plain;
    sup.script = Script::Super;
    sup.protect = true;
    s.Insert(s.Length(), u"2", sup);
    // The closing \r ends the first paragraph, so the list items below each start a paragraph of
    // their own.
    s.Insert(s.Length(), std::u16string(1, kLineBreak) + u"after break\r", plain);
    ParaFormat pf;
    pf.align = PFA_JUSTIFY;
    pf.startIndent = 720;
    pf.offset = -360;
    pf.rightIndent = 100;
    pf.spaceBefore = 60;
    pf.spaceAfter = 120;
    pf.lineSpacing = 360;
    pf.lineSpacingMultiple = true;
    pf.tabs = {1440, 2880};
    pf.rtl = true;
    s.SetParaFormat(0, pf);
    // lists
    const struct {
        const char16_t* text;
        WORD numbering, style, start;
    } items[] = {{u"bullet\r", PFN_BULLET, PFNS_PLAIN, 1},
                 {u"arabic\r", PFN_ARABIC, PFNS_PERIOD, 4},
                 {u"continued\r", PFN_ARABIC, PFNS_NONUMBER, 1},
                 {u"lower letter\r", PFN_LCLETTER, PFNS_PAREN, 1},
                 {u"upper roman\r", PFN_UCROMAN, PFNS_PARENS, 2},
                 {u"lower roman\r", PFN_LCROMAN, PFNS_PLAIN, 1},
                 {u"upper letter\r", PFN_UCLETTER, PFNS_PERIOD | PFNS_NEWNUMBER, 1}};
    for (const auto& it : items) {
        // The text so far ends in a paragraph mark, so its length is both the place to insert and
        // the start of the new paragraph.
        int at = s.Length();
        s.Insert(at, it.text, plain);
        ParaFormat lp;
        lp.numbering = it.numbering;
        lp.numberingStyle = it.style;
        lp.numberingStart = it.start;
        lp.numberingTab = 250;
        lp.startIndent = 360;
        lp.offset = 360;
        lp.listFlags = 32;
        // Only the item that starts at 4 restarts its numbering, which gives the round trip both
        // values of the flag.
        lp.numberingRestart = it.start == 4;
        s.SetParaFormat(s.ParagraphOf(at), lp);
    }
    ParaFormat dash;
    dash.numbering = PFN_BULLET;
    dash.numberingStyle = PFNS_PLAIN;
    // The bullet items above leave the bullet text at its default; this paragraph covers one that
    // is set explicitly.
    dash.bulletText = "-";
    int at = s.Length();
    s.Insert(at, u"dash bullet\r", plain);
    s.SetParaFormat(s.ParagraphOf(at), dash);
    return s;
}

// A 2 x 2 table whose first cell holds a 1 x 2 table, a field and a picture.
Story TableStory() {
    Story s;
    CharFormat f;
    // Offsets are noted just before each mark is appended, so they point at the mark itself.
    // "Before" and its paragraph mark take 0 to 6, the outer row start is at 7, A1 with its mark
    // at 8 to 10, the nested row start at 11 and the picture at 24.
    std::u16string t = u"Before\r";
    int outer = static_cast<int>(t.size());
    t += kRowStart;
    t += u"A1\r";
    int inner = static_cast<int>(t.size());
    t += kRowStart;
    t += u"N1";
    t += kCellMark;
    t += u"N2";
    t += kCellMark;
    t += kRowEnd;
    t += u"x";
    t += kCellMark;
    t += u"A2 ";
    int pic = static_cast<int>(t.size());
    t += kObjectChar;
    t += kCellMark;
    t += kRowEnd;
    t += u"See the site now";
    s.Insert(0, t, f);
    TableRow row;
    row.tableId = 10;
    row.left = 50;
    row.gap = 100;
    row.height = -400;
    row.flags = 3;
    TableCell a;
    a.right = 3000;
    a.autoBack = false;
    a.back = RGB(255, 0, 0);
    a.border[0] = 20;
    a.border[3] = 40;
    a.borderColor = RGB(0, 0, 255);
    a.vAlign = 1;
    TableCell b;
    b.right = 6000;
    b.borderColor = RGB(1, 2, 3);
    row.cells = {a, b};
    // The anchor is attached to an offset that must already hold the row start mark, so the text
    // is inserted in full before this.
    s.SetAnchor(outer, row);
    TableRow nested;
    nested.tableId = 11;
    TableCell n1, n2;
    n1.right = 1000;
    n2.right = 2000;
    n2.border[2] = 15;
    nested.cells = {n1, n2};
    s.SetAnchor(inner, nested);
    Picture p;
    p.id = 7;
    p.fileName = "C:\\pics\\photo \u00e9.png";
    p.width = 1500;
    p.height = 750;
    p.scaleX = 50;
    p.scaleY = 60;
    p.distance[0] = p.distance[1] = p.distance[2] = p.distance[3] = 40;
    p.placement[0] = 3;
    p.placement[1] = 2;
    p.placement[3] = 2;
    // The length is explicit because the data holds a zero byte: without it the string would stop
    // after 8 bytes instead of 10.
    p.data = std::string("\x89PNG\r\n\x1a\n\0\1", 10);
    p.dataType = "png";
    s.SetAnchor(pic, p);
    Field fld;
    fld.id = 5;
    fld.kind = 2;
    // The search runs on the finished text: "See" starts at 27, so "site" is at 35 and the field
    // covers 35 up to 39.
    int fs = static_cast<int>(s.Text().find(u"site"));
    fld.start = fs;
    fld.end = fs + 4;
    // The quotes, the ampersand and the equals sign must come back as they are, although RTF puts
    // quotes around field arguments. Both data entries hold the same string, as they do after a
    // link is read.
    fld.data[0] = fld.data[1] = "^Uhttp://x.org/?a=1&b=\"2\"^Ttitle";
    s.Fields().push_back(fld);
    ParaFormat cellPf;
    cellPf.align = PFA_CENTER;
    // One past the row start mark is the A1 paragraph, so the centring applies inside the cell and
    // not to the text before the table.
    s.SetParaFormat(s.ParagraphOf(outer + 1), cellPf);
    return s;
}

} // namespace

namespace {
// Fields in the order of their ranges (a reader adds an outer field after the ones inside it), then
// of the rest, so that fields over one range compare whatever order they came in.
std::vector<Field> SortedFields(std::vector<Field> fields) {
    // Every member takes part in the order, so two fields tie only when they are equal and the
    // unstable sort cannot affect a comparison. Of two fields that start together, the shorter
    // comes first.
    std::sort(fields.begin(), fields.end(), [](const Field& x, const Field& y) {
        return std::tie(x.start, x.end, x.kind, x.id, x.data[0], x.data[1], x.instruction) <
               std::tie(y.start, y.end, y.kind, y.id, y.data[0], y.data[1], y.instruction);
    });
    return fields;
}
} // namespace

TEST(RtfWriter, OutputIsSevenBitAndStartsWithTheRtfHeader) {
    std::string out = WriteRtf(RichStory());
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix.
    EXPECT_EQ(out.rfind("{\\rtf1", 0), 0u);
    // As a signed char, a byte from 0x80 up would be negative and pass the comparison below.
    for (unsigned char c : out) {
        ASSERT_LT(c, 0x80);
    }
    EXPECT_NE(out.find("caf\\'e9"), std::string::npos);
    // 1046 is U+0416. The ? is the one character that a reader without Unicode shows and others
    // skip.
    EXPECT_NE(out.find("\\u1046?"), std::string::npos);
    EXPECT_NE(out.find("\\v"), std::string::npos);
}

TEST(RtfWriter, WriteThenReadGivesAnEqualModel) {
    const Story rich = RichStory();
    Story back;
    // Default options, because the hidden runs have to come back. The parts are compared before
    // the whole story, so a failure names what differs.
    ASSERT_TRUE(ReadRtf(WriteRtf(rich), back));
    EXPECT_EQ(Shown(back), Shown(rich));
    EXPECT_EQ(back.Runs(), rich.Runs());
    EXPECT_EQ(back.ParaFormats(), rich.ParaFormats());
    EXPECT_EQ(back, rich);

    const Story table = TableStory();
    Story back2;
    // TableStory needs ControlOptions: the default read drops the row structure and the picture.
    ASSERT_TRUE(ReadRtf(WriteRtf(table), back2, rtftest::ControlOptions()));
    EXPECT_EQ(Shown(back2), Shown(table));
    EXPECT_EQ(back2.Anchors(), table.Anchors());
    EXPECT_EQ(back2.Fields(), table.Fields());
    EXPECT_EQ(back2, table);
}

TEST(RtfWriter, EmptyAndTrailingParagraphsSurvive) {
    // The end of the text is the delicate part: "a" and "a\r" must stay different, so the writer
    // may neither add a final paragraph mark nor drop one.
    for (const char16_t* t : {u"", u"a", u"a\r", u"\r\r", u"a\rb"}) {
        Story s;
        s.Insert(0, t, CharFormat{});
        Story back;
        ASSERT_TRUE(ReadRtf(WriteRtf(s), back));
        EXPECT_EQ(back.Text(), s.Text());
        EXPECT_EQ(back.ParagraphCount(), s.ParagraphCount());
    }
}

TEST(RtfWriter, AnEmptyTextInAColouredFormatIsWritten) {
    Story s;
    CharFormat red;
    red.autoColor = false;
    // Red is the low byte of the Windows colour value, so 0x0000FF is written as \red255. It is
    // set only in the default format, as there are no characters to carry it, and must still reach
    // the colour table.
    red.color = 0x0000FF;
    s.SetDefaultCharFormat(red);
    std::string rtf;
    ASSERT_NO_THROW(rtf = WriteRtf(s));
    EXPECT_NE(rtf.find("\\red255\\green0\\blue0"), std::string::npos) << rtf;
}

TEST(RtfWriter, CorpusFilesSurviveAWriteAndRead) {
    for (const char* name : {"riched20.rtf", "word-like.rtf", "uc2.rtf", "cp1251.rtf", "nested-table.rtf",
                             "fields-pictures.rtf", "truncated.rtf", "office-suite-style.rtf"}) {
        SCOPED_TRACE(name);
        for (bool control : {false, true}) {
            RtfReadOptions o = control ? rtftest::ControlOptions() : RtfReadOptions{};
            Story first, second;
            ASSERT_TRUE(ReadRtf(Fixture(name), first, o));
            ASSERT_TRUE(ReadRtf(WriteRtf(first), second, o));
            // The second story is compared with the first and not with the file, so this covers
            // what the writer does to a model, not what the reader made of the source.
            EXPECT_EQ(rtftest::Difference(second, first), "");
        }
    }
}

// Fields over paragraph marks, fields inside fields and fields that start together are written
// back as they were read, and the paragraphs keep their formats.
TEST(RtfWriter, FieldsOverParagraphsAndNestedFieldsSurviveARewrite) {
    // In turn: a link over a paragraph mark with the alignment changing inside it, a link in the
    // middle of another, two links starting at the same character, and an inner link that itself
    // runs over a paragraph mark.
    const char* cases[] = {
        R"({\rtf1\pard\qc before {\field{\*\fldinst HYPERLINK "http://a/"}{\fldrslt one\par\pard\qr two}} after\par last\par})",
        R"({\rtf1 {\field{\*\fldinst HYPERLINK "http://out/"}{\fldrslt out {\field{\*\fldinst HYPERLINK "http://in/"}{\fldrslt in}} side}}\par})",
        R"({\rtf1 {\field{\*\fldinst HYPERLINK "http://o/"}{\fldrslt {\field{\*\fldinst HYPERLINK "http://i/"}{\fldrslt in}} tail}}\par})",
        R"({\rtf1 {\field{\*\fldinst HYPERLINK "http://o/"}{\fldrslt a\par {\field{\*\fldinst HYPERLINK "http://i/"}{\fldrslt b\par c}}}} d\par})",
    };
    for (const char* rtf : cases) {
        SCOPED_TRACE(rtf);
        Story first, second;
        ASSERT_TRUE(ReadRtf(rtf, first, rtftest::ControlOptions()));
        // Without this, a reader that found no fields would let the comparisons below pass on two
        // empty lists.
        ASSERT_FALSE(first.Fields().empty());
        ASSERT_TRUE(ReadRtf(WriteRtf(first), second, rtftest::ControlOptions()));
        EXPECT_EQ(rtftest::Difference(second, first), "");
        EXPECT_EQ(SortedFields(second.Fields()), SortedFields(first.Fields()));
        EXPECT_EQ(second.ParaFormats(), first.ParaFormats());
    }
}

// Links nested to the reader's limit and beyond it keep every datum through a write and a read;
// those beyond the limit are read as text only, on the first read as on the second.
TEST(RtfWriter, DeeplyNestedLinksKeepTheirData) {
    for (int depth : {kMaxFieldNesting, kMaxFieldNesting + 1, 2047}) {
        SCOPED_TRACE(depth);
        std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}";
        for (int i = 0; i < depth; ++i) {
            // Each level leaves two groups open, the field and its result, which is why two braces
            // close it below. At a depth of 2047 the text lies inside 2 * 2047 + 1 = 4095 groups.
            rtf += "{\\field{\\*\\fldinst HYPERLINK \"u\"}{\\fldrslt ";
        }
        rtf += "text";
        for (int i = 0; i < depth; ++i) {
            rtf += "}}";
        }
        rtf += "}";
        Story first, second;
        ASSERT_TRUE(ReadRtf(rtf, first, rtftest::ControlOptions()));
        // The count is the limit at all three depths: at the limit every link is kept, and beyond
        // it the surplus ones add no field.
        ASSERT_EQ(first.Fields().size(), static_cast<size_t>(kMaxFieldNesting));
        for (const Field& f : first.Fields()) {
            ASSERT_EQ(f.data[0], CString("u"));
            ASSERT_EQ(f.data[1], CString("u"));
        }
        // The story now holds no more links than the limit, so the second read has none to turn
        // into text and the fields must match.
        ASSERT_TRUE(ReadRtf(WriteRtf(first), second, rtftest::ControlOptions()));
        EXPECT_EQ(second.Text(), first.Text());
        EXPECT_EQ(SortedFields(second.Fields()), SortedFields(first.Fields()));
    }
}

// A field over a cell end, a row end or into a table from the text before it is written in parts,
// closed before each table mark and opened after it, and read back as the one field it was.
TEST(RtfWriter, FieldsSpanningCellAndRowEndsSurviveARewrite) {
    const Story table = TableStory();
    const std::u16string text = table.Text();
    auto at = [&](const std::u16string& what) { return static_cast<int>(text.find(what)); };
    struct Case {
        const char* name;
        int start, end;
    };
    // The ranges are offsets into TableStory's text. The first runs from 13 up to 16 and holds
    // "1", the cell mark and "N"; the second, 15 up to 20, takes in the nested row's end and the x
    // after it. The last ends at 30, before the story's own field at 35, so the two do not cross.
    const Case cases[] = {
        {"over a cell end", at(u"N1") + 1, at(u"N2") + 1},
        {"over a row end into the next row", at(u"N2"), at(u"x") + 1},
        {"from the text before into the table", at(u"Before") + 2, at(u"A1") + 2},
        {"over the last cell and row end", at(u"A2"), at(u"See") + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh story for each case, so that the link of one does not remain in the next.
        Story s = TableStory();
        Field link;
        link.id = 9;
        link.kind = 1;
        link.start = c.start;
        link.end = c.end;
        link.data[0] = link.data[1] = "http://cells.example/";
        s.Fields().push_back(link);
        Story back;
        ASSERT_TRUE(ReadRtf(WriteRtf(s), back, rtftest::ControlOptions()));
        // The order of fields may change on the way, so both lists are sorted before they are
        // compared.
        EXPECT_EQ(SortedFields(back.Fields()), SortedFields(s.Fields()));
        EXPECT_EQ(back.Text(), s.Text());
        EXPECT_EQ(back.ParaFormats(), s.ParaFormats());
    }
}

// Two fields that cross cannot both be groups: the later one is left out, the text stays.
TEST(RtfWriter, AFieldCrossingAnotherIsLeftOut) {
    Story s;
    s.Insert(0, u"abcdef\r", CharFormat{});
    Field outer;
    outer.kind = 1;
    outer.start = 0;
    outer.end = 4;
    outer.data[0] = outer.data[1] = CString("http://x/");
    // The ranges are 0 up to 4 and 2 up to 6. RTF groups close in the reverse order of opening, so
    // the outer group could not end after d while one opened at c went on to f.
    Field crossing = outer;
    crossing.start = 2;
    crossing.end = 6;
    s.Fields() = {outer, crossing};
    // WritableFields shows that the choice is made before writing: of the two only one is offered
    // to the writer.
    EXPECT_EQ(WritableFields(s, 0, s.Length()).size(), 1u);
    Story back;
    ASSERT_TRUE(ReadRtf(WriteRtf(s), back, rtftest::ControlOptions()));
    EXPECT_EQ(back.Text(), s.Text());
    ASSERT_EQ(back.Fields().size(), 1u);
    EXPECT_EQ(back.Fields()[0], outer);
}

TEST(RtfWriter, WritesARange) {
    Story s;
    s.Insert(0, u"one two\rthree", CharFormat{});
    Story part;
    RtfWriteOptions o;
    // The range is half open. Offsets 4 up to 10 take "two", the paragraph mark at 7 and the first
    // two letters of "three".
    o.from = 4;
    o.to = 10;
    ASSERT_TRUE(ReadRtf(WriteRtf(s, o), part));
    EXPECT_EQ(Shown(part), "two/th");
}

// Each run is a group of its own: no reader carries a run's format (a superscript, say) into the
// text after it, and no \plain stands between runs.
TEST(RtfWriter, RunsAreGroups) {
    Story s;
    CharFormat plain;
    s.Insert(0, u"x", plain);
    CharFormat sup = plain;
    sup.script = Script::Super;
    s.Insert(1, u"2", sup);
    s.Insert(2, u" after", plain);
    const std::string out = WriteRtf(s);
    EXPECT_EQ(out.find("\\plain"), std::string::npos);
    // The first space after \fs24 only ends the control word; the second belongs to the text. With
    // just one, "after" would lose its leading space. 24 half points are the default size of 240
    // twips.
    EXPECT_NE(out.find("{\\f0\\fs24\\super 2}{\\f0\\fs24  after"), std::string::npos) << out;
}

TEST(RtfWriter, BulletsNumbersAndListsSurvive) {
    Story s;
    // Three lists, with ids 0, 7 and 9. List 9 names its level 1 before its level 0, so levels
    // have to be placed by number and not by the order in which they appear.
    const struct {
        const char16_t* bullet;
        WORD numbering, style, start;
        int listId, level;
    } items[] = {{u"\u2022", PFN_BULLET, PFNS_PLAIN, 1, 0, 0}, {u"o", PFN_BULLET, PFNS_PLAIN, 1, 0, 1},
                 {u"\u25AA", PFN_BULLET, PFNS_PLAIN, 1, 0, 2}, {u"\u2713", PFN_BULLET, PFNS_PLAIN, 1, 7, 0},
                 {u"\u27A2", PFN_BULLET, PFNS_PLAIN, 1, 7, 1}, {u"", PFN_LCLETTER, PFNS_PAREN, 3, 9, 1},
                 {u"", PFN_UCROMAN, PFNS_PARENS, 4, 9, 0},     {u"", PFN_ARABIC, PFNS_NONUMBER, 1, 9, 0}};
    for (const auto& it : items) {
        const int at = s.Length();
        s.Insert(at, u"item\r", CharFormat{});
        ParaFormat pf;
        pf.numbering = it.numbering;
        pf.numberingStyle = it.style;
        pf.numberingStart = it.start;
        pf.listId = it.listId;
        pf.listLevel = it.level;
        // An empty entry leaves the bullet text at its default, since the row describes a numbered
        // paragraph.
        if (*it.bullet)
            pf.bulletText = it.bullet;
        pf.startIndent = 360 * (it.level + 1);
        pf.offset = 360;
        s.SetParaFormat(s.ParagraphOf(at), pf);
    }
    const std::string out = WriteRtf(s);
    Story back;
    ASSERT_TRUE(ReadRtf(out, back));
    EXPECT_EQ(rtftest::Difference(back, s), "");
    // other readers get the list table: letters from 3 and roman numerals from 4 in parentheses
    EXPECT_NE(out.find("{\\*\\listtable"), std::string::npos);
    // The level text opens with its length: 2 for the number of level 1 and the closing
    // parenthesis. The placeholder \'01 names the level whose number goes there.
    EXPECT_NE(
        out.find("\\levelnfc4\\levelnfcn4\\leveljc0\\levelfollow0\\levelstartat3{\\leveltext\\'02\\'01);}"),
        std::string::npos)
        << out;
    // Here the length is 3: an opening parenthesis, the number of level 0 and a closing one.
    EXPECT_NE(
        out.find("\\levelnfc1\\levelnfcn1\\leveljc0\\levelfollow0\\levelstartat4{\\leveltext\\'03(\\'00);}"),
        std::string::npos);
    EXPECT_NE(out.find("{\\leveltext\\'01\\u10003?;}"), std::string::npos);
    // read without our own words, as another reader would, the lists keep their form
    std::string foreign = out;
    for (const char* own : {"\\kvlistid", "\\kvlistlvl", "\\kvnumstyle"}) {
        // Each pass removes one occurrence with its digits and sign and searches again from the
        // start until none is left. Leaving the parameter behind would turn it into text or attach
        // it to the word before.
        for (size_t p = foreign.find(own); p != std::string::npos; p = foreign.find(own)) {
            size_t e = p + std::string(own).size();
            while (e < foreign.size() &&
                   (isdigit(static_cast<unsigned char>(foreign[e])) || foreign[e] == '-'))
                ++e;
            foreign.erase(p, e - p);
        }
    }
    Story other;
    ASSERT_TRUE(ReadRtf(foreign, other));
    // The eighth paragraph, the PFNS_NONUMBER one, is outside this loop. List ids are not compared
    // either, only the kind, the bullet and the level.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(other.ParaFormatOf(i).numbering, s.ParaFormatOf(i).numbering) << i;
        EXPECT_EQ(other.ParaFormatOf(i).bulletText, s.ParaFormatOf(i).bulletText) << i;
        EXPECT_EQ(other.ParaFormatOf(i).listLevel, s.ParaFormatOf(i).listLevel) << i;
    }
    EXPECT_EQ(other.ParaFormatOf(5).numberingStart, 3);
}

TEST(RtfWriter, TabKindsAndMergedCellsSurvive) {
    Story s = TableStory();
    ParaFormat pf;
    pf.AddTab(1000, TabAlign::Right);
    pf.AddTab(2000, TabAlign::Center);
    pf.AddTab(3000, TabAlign::Decimal);
    // Left is the default kind. The tab is added last to show that its position survives although
    // no kind is listed for it in the check below.
    pf.AddTab(4000, TabAlign::Left);
    s.SetParaFormat(0, pf);
    // The first row start mark belongs to the outer row. AnchorAt gives access to the story's own
    // anchor, so the merges set below change the story itself.
    Anchor* an = s.AnchorAt(static_cast<int>(s.Text().find(kRowStart)));
    ASSERT_NE(an, nullptr);
    TableRow& row = std::get<TableRow>(an->data);
    row.cells[0].hMerge = TableCell::Merge::Start;
    row.cells[1].hMerge = TableCell::Merge::Continue;
    // The second cell continues a horizontal merge and starts a vertical one, so the two have to
    // be written independently of each other.
    row.cells[1].vMerge = TableCell::Merge::Start;
    Story back;
    ASSERT_TRUE(ReadRtf(WriteRtf(s), back, rtftest::ControlOptions()));
    EXPECT_EQ(rtftest::Difference(back, s), "");
    // Four tabs give three kinds: a trailing Left is not stored, and a tab without an entry counts
    // as Left.
    EXPECT_EQ(back.ParaFormatOf(0).tabAligns,
              (std::vector<TabAlign>{TabAlign::Right, TabAlign::Center, TabAlign::Decimal}));
}

TEST(HtmlWriter, MergedCellsSpanColumnsAndRows) {
    Story s;
    ASSERT_TRUE(ReadRtf(Fixture("../office/misc.rtf"), s, rtftest::ControlOptions()));
    const std::string html = WriteHtml(s);
    EXPECT_NE(html.find("<td colspan=\"2\""), std::string::npos) << html;
    EXPECT_NE(html.find("<td rowspan=\"2\""), std::string::npos) << html;
    // covered cells are not written: 2 + 3 + 2 cells
    size_t cells = 0;
    for (size_t p = html.find("<td"); p != std::string::npos; p = html.find("<td", p + 1))
        ++cells;
    // The first row loses the cell covered from its left, the second keeps all three, and the
    // third loses the one covered from above.
    EXPECT_EQ(cells, 7u);
}

TEST(HtmlWriter, ListsOpenAgainForEachLevelWithTheirNumbers) {
    Story s;
    s.Insert(0, u"one\rsub\rtwo", CharFormat{});
    for (int i = 0; i < 3; ++i) {
        ParaFormat pf;
        pf.numbering = PFN_ARABIC;
        pf.listId = 1;
        // The levels run 0, 1, 0. The list of level 0 is opened a second time after the sublist,
        // and must then say start 2, or a browser would number "two" as 1.
        pf.listLevel = i == 1 ? 1 : 0;
        s.SetParaFormat(i, pf);
    }
    const std::string html = WriteHtml(s);
    std::vector<std::string> starts;
    for (size_t p = html.find("start=\""); p != std::string::npos; p = html.find("start=\"", p + 1)) {
        // The search text is 7 characters long, so the value begins at p + 7 and runs to the next
        // quote.
        starts.push_back(html.substr(p + 7, html.find('"', p + 7) - p - 7));
    }
    EXPECT_EQ(starts, (std::vector<std::string>{"1", "1", "2"})) << html;
}

// The options a page asks for: links given other attributes, lists in the text's colour.
TEST(HtmlWriter, LinkAndListOptions) {
    Story s;
    CharFormat red;
    red.autoColor = false;
    red.color = RGB(255, 0, 0);
    CharFormat underlined = red;
    underlined.underline = true;
    s.Insert(0, u"go\rplain\ritem", red);
    // Only "go", the first two characters, is underlined, so any underline in the output comes
    // from the link.
    s.SetCharFormat(0, 2, underlined);
    // The field covers "go". Its code holds a tab and a control character: in the output the tab
    // becomes a space and the control character is gone, giving ^Xcode x.
    s.Fields().push_back(Field{1, 2, 0, 2, {u"^Xcode\tx\x01", u""}, u""});
    ParaFormat bullet;
    bullet.numbering = PFN_BULLET;
    s.SetParaFormat(2, bullet);
    const std::string link = "<span style=\"font-family:'Arial';font-size:12pt;color:#FF0000;";
    // One set of options with the pieces the HTML must and must not contain. Attributes of "-"
    // install no link writer; an empty string installs one that returns nothing, and the usual
    // href then stays. With plain set the link text loses its underline. The lists case expects
    // the text's colour on the item and no padding on the list.
    struct Case {
        const char* name;
        bool lists;
        std::string attributes; // what the link writer gives, "-" for no writer
        bool plain;
        std::vector<std::string> has;
        std::vector<std::string> hasNot;
    } cases[] = {
        {"none",
         false,
         "-",
         false,
         {"<a href=\"#^Xcode x\">" + link + "text-decoration:underline ;\">go</span></a>",
          "<ul style=\"margin-top:0pt;margin-bottom:0pt;padding:0pt;list-style-type:disc;\">",
          "<li style=\"margin-left:0pt;"},
         {}},
        {"kept", false, "", false, {"<a href=\"#^Xcode x\">"}, {}},
        {"rewritten",
         false,
         "onclick='f(\"\xC3\xA9\")'",
         false,
         {"<a onclick='f(\"\xC3\xA9\")'>" + link + "text-decoration:underline ;\">go</span></a>"},
         {"href"}},
        {"plain", false, "class='g'", true, {"<a class='g'>" + link + "\">go</span></a>"}, {"underline"}},
        {"lists",
         true,
         "-",
         false,
         {"<ul style=\"margin-top:0pt;margin-bottom:0pt;list-style-type:disc;\">",
          "<li style=\"color:#FF0000;margin-left:0pt;"},
         {"padding"}},
    };
    for (const Case& c : cases) {
        HtmlOptions options;
        options.listsInTextColour = c.lists;
        std::u16string seen;
        if (c.attributes != "-") {
            // The function captures the loop's locals by reference, which holds because the
            // options are used only within the same pass. It records the code it is given and
            // passes plain back through its reference parameter.
            options.linkAttributes = [&](std::u16string_view code, bool& plain) {
                seen = code;
                plain = c.plain;
                return c.attributes;
            };
        }
        const std::string html = WriteHtmlBody(s, options);
        for (const std::string& part : c.has) {
            EXPECT_NE(html.find(part), std::string::npos) << c.name << ": " << part << "\n" << html;
        }
        for (const std::string& part : c.hasNot) {
            EXPECT_EQ(html.find(part), std::string::npos) << c.name << ": " << part << "\n" << html;
        }
        if (c.attributes != "-") {
            // The link writer receives the cleaned code, the same text the href would have held,
            // and not the field's raw data.
            EXPECT_EQ(seen, u"^Xcode x") << c.name << ": the code as its attribute held it";
        }
    }
}
