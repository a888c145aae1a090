/*
 * Checks the rich text control from outside: saving and loading in native, RTF and HTML form, and
 * editing of lists, tables, fields and pictures. BuildSample fills a control with most of these at
 * once, for the native round trip and the HTML export. Many calls act on a current thing, such as
 * the selection, the caret's table, or the field or object whose id was set last, so the order of
 * calls matters throughout. Results are read back through the getters, by comparing stories, or
 * through Shown, which writes a story's structure as a short string.
 */
#include "RtfTestSupport.h"

#include "platform/rtf/RichTextControl.h"
#include "support/TempDir.h"

#include <cairo.h>
#include <gtest/gtest.h>

using namespace kv::rtf;
using rtftest::Shown;

namespace {

// Writes a picture of one flat colour and returns its path. The pixel size is what the callers
// test, through the sizes reported or exported for the inserted picture.
std::string MakePng(const kvtest::TempDir& dir, const char* name, int w, int h) {
    std::string path = dir / name;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.2, 0.6, 0.9);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
    return path;
}

void Type(RichTextControl& c, const char* text) {
    // A start of -1 moves the caret to the end, so Type appends wherever the selection was before.
    c.SetSelStart(-1);
    c.SetSelectedText(text);
}

// A text with a field of each kind, a 3 x 2 table with cell colours and borders, a picture and
// a numbered list.
void BuildSample(RichTextControl& c, const std::string& png) {
    // Has to be on before the bold, colour and font calls further down; with it off such calls set
    // the defaults instead.
    c.SetFormatSelection(true);
    Type(c, "Links: ");
    c.InsertField("web");
    int web = c.GetCurrentFieldId();
    // Kind 2 is used with targets that begin with ^ and exports them behind a "#"; kind 1, on the
    // last field, exports its address as it stands. Both act on the id read after InsertField,
    // which makes the new field the current one.
    c.SetFieldKind(web, 2);
    c.SetFieldData(web, 1, "^Uhttp://example.com/?q=1&r=\"x\"^Tthe title");
    c.SetFieldData(web, 2, c.GetFieldData(web, 1));
    Type(c, " ");
    c.InsertField("screen");
    int scr = c.GetCurrentFieldId();
    c.SetFieldKind(scr, 2);
    c.SetFieldData(scr, 1, "^X1;300;200;17;popup title");
    c.SetFieldData(scr, 2, "^X1;300;200;17;popup title");
    Type(c, " ");
    c.InsertField("script");
    int js = c.GetCurrentFieldId();
    c.SetFieldKind(js, 2);
    c.SetFieldData(js, 1, "^Jalert(\\\"hi\\\");^Tscript title");
    c.SetFieldData(js, 2, c.GetFieldData(js, 1));
    Type(c, " ");
    c.InsertField("plain");
    int bare = c.GetCurrentFieldId();
    c.SetFieldKind(bare, 1);
    c.SetFieldData(bare, 1, "http://other.org/");
    Type(c, "\n");
    // Three rows by two columns, with table id 10, by which the cells are addressed below. The
    // ASSERT macros require a function that returns void, as this one does.
    ASSERT_TRUE(c.InsertTable(3, 2, -1, 10));
    for (int r = 1; r <= 3; ++r) {
        for (int col = 1; col <= 2; ++col) {
            c.SetCellText(10, r, col, CString::Formatted("r%dc%d", r, col));
            // Each cell gets a colour of its own, so a mix-up of rows and columns would show: cell
            // (2, 1) is RGB(80, 60, 200) and cell (1, 2) is RGB(40, 120, 200), which the HTML test
            // expects as #2878C8.
            c.SetCellAttribute(10, r, col, 4, static_cast<int>(RGB(r * 40, col * 60, 200)));
            c.SetCellAttribute(10, r, col, 8, r);
        }
    }
    c.SetSelStart(-1);
    // The two 50s are percentages, so a 40 x 20 picture is exported as 20 x 10.
    ASSERT_GT(c.InsertPicture(CString(png), -1, 1, 0, 0, 50, 50, 3, 40, 40, 40, 40), 0);
    Type(c, "\nfirst\nsecond");
    c.SetSelStart(c.GetWholeText().Find(CString("first")));
    // "first", the break and "second" make 5 + 1 + 6 = 12 characters, so both paragraphs become
    // list items.
    c.SetSelLength(12);
    c.SetListType(RichTextControl::kListNumbers);
    c.SetNumberingAttribute(1, 7);
    c.SetNumberingAttribute(4, 360);
    c.SetNumberingAttribute(9, 720);
    c.SetSelStart(0);
    c.SetSelLength(5);
    c.SetBold(1);
    c.SetTextColor(RGB(255, 0, 0));
    c.SetSelStart(1);
    // Restyles two letters inside the bold red "Links", which splits it into several runs, and
    // gives the formats a font name outside ASCII.
    c.SetSelLength(2);
    c.SetFontName(u"\u660e\u671d");
}

} // namespace

TEST(RichTextControl, NativeFormRoundTripsEverything) {
    kvtest::TempDir dir;
    RichTextControl c;
    BuildSample(c, MakePng(dir, "pic.png", 40, 20));
    // CheckInvariants answers with an empty string when the story is consistent.
    EXPECT_EQ(c.GetStory().CheckInvariants(), "");
    std::string native = c.Save(RichTextControl::kFormatNative, false);
    EXPECT_EQ(native.rfind(RichTextControl::kNativePrefix, 0), 0u);
    EXPECT_FALSE(LooksLikeRtf(native));
    // The native form has to be plain 7-bit text, although the sample holds a Japanese font name.
    for (unsigned char ch : native) {
        ASSERT_LT(ch, 0x80);
    }
    RichTextControl d;
    ASSERT_TRUE(d.Load(native, RichTextControl::kFormatNative, false));
    // These narrower comparisons come first so that a failure points at the part that differs; the
    // whole-story comparison after them covers the rest.
    EXPECT_EQ(Shown(d.GetStory()), Shown(c.GetStory()));
    EXPECT_EQ(d.GetStory().Fields(), c.GetStory().Fields());
    EXPECT_EQ(d.GetStory().Anchors(), c.GetStory().Anchors());
    EXPECT_EQ(d.GetStory().ParaFormats(), c.GetStory().ParaFormats());
    EXPECT_EQ(d.GetStory(), c.GetStory());
    // Saving what was loaded must give the same bytes again, so a save without edits leaves stored
    // content unchanged.
    EXPECT_EQ(d.Save(RichTextControl::kFormatNative, false), native);
    EXPECT_EQ(d.GetCellAttribute(10, 2, 1, 4), static_cast<int>(RGB(80, 60, 200)));
    EXPECT_EQ(d.GetCellAttribute(10, 3, 2, 8), 3);
}

TEST(RichTextControl, HtmlExportHasTheFormsThePublisherRewrites) {
    kvtest::TempDir dir;
    RichTextControl c;
    BuildSample(c, MakePng(dir, "pic.png", 40, 20));
    // Selects the link's own text, so that the colour and underline set next are exported with the
    // link.
    c.SetSelStart(c.GetWholeText().Find(CString("web")));
    c.SetSelLength(3);
    c.SetTextColor(RGB(0, 38, 255));
    c.SetUnderline(1);
    Type(c, "\nbullet");
    c.SetListType(RichTextControl::kListBullets);
    // "bullet" is the last word and has 6 letters, so this selects just that item's text.
    c.SetSelStart(c.GetTextLength() - 6);
    c.SetSelLength(6);
    c.SetTextColor(RGB(0, 128, 0));
    c.SetExportOption(18, 2);
    std::string html = c.Save(RichTextControl::kFormatHtml, false);
    for (unsigned char ch : html) {
        ASSERT_LT(ch, 0x80);
    }
    auto has = [&](const std::string& s) { return html.find(s) != std::string::npos; };
    // Inside the attribute & and quotes are escaped, but the ^U and ^T marks and their order stay.
    EXPECT_TRUE(has("<a href=\"#^Uhttp://example.com/?q=1&amp;r=&quot;x&quot;^Tthe title\">"));
    EXPECT_TRUE(has("<a href=\"#^X1;300;200;17;popup title\">"));
    EXPECT_TRUE(has("<a href=\"#^Jalert(\\&quot;hi\\&quot;);^Tscript title\">"));
    EXPECT_TRUE(has("<a href=\"http://other.org/\">"));
    EXPECT_TRUE(has("text-decoration:underline ;"));
    EXPECT_TRUE(has("color:#0026FF;"));
    // The source is the picture's folder name and file name, not its full path.
    EXPECT_TRUE(
        has("<img src=\"" + dir.path().filename().string() + "/pic.png\" width=\"20\" height=\"10\""));
    // every list names padding:0pt; in its own tag, and every item's first colour is the text's
    for (const char* open : {"<ul ", "<ol "}) {
        size_t at = html.find(open);
        ASSERT_NE(at, std::string::npos) << open;
        // Both searches start at the tag, so the padding has to come before the tag's closing
        // bracket.
        EXPECT_LT(html.find("padding:0pt;", at), html.find('>', at));
    }
    EXPECT_TRUE(has("list-style-type:lower-roman;"));
    size_t li = html.find("<li ");
    ASSERT_NE(li, std::string::npos);
    size_t color = html.find("color:", li);
    EXPECT_LT(color, html.find("</li>", li));
    // "color:" has 6 characters and "#RRGGBB" has 7, so the semicolon must stand at offset 13.
    // This pins the six-digit form.
    EXPECT_EQ(html.substr(color + 13, 1), ";");
    EXPECT_LT(html.find("style=\"", li), color);
    size_t bulletItem = html.find("bullet</span>");
    ASSERT_NE(bulletItem, std::string::npos);
    // Searches backwards from the item's text for the nearest colour, the one in force there; 14
    // characters cover the whole declaration.
    EXPECT_EQ(html.substr(html.rfind("color:", bulletItem), 14), "color:#008000;");
    // the body the publisher extracts
    size_t body = html.find("<body");
    size_t gt = html.find('>', body + 1);
    size_t end = html.find("</body>", gt + 1);
    ASSERT_NE(end, std::string::npos);
    std::string inner = html.substr(gt + 1, end - gt - 1);
    EXPECT_NE(inner.find("<table"), std::string::npos);
    EXPECT_NE(inner.find("background-color:#2878C8;"), std::string::npos);
    EXPECT_NE(inner.find("border-bottom:2pt solid"), std::string::npos);
}

TEST(RichTextControl, ForeignNativeContentIsKeptUnchangedAndReadOnly) {
    RichTextControl c;
    // The length is given because the data holds a zero byte, at which a plain C string would
    // stop.
    std::string foreign("\x01\x02TX binary\xff\x00 data", 18);
    ASSERT_TRUE(c.Load(foreign, RichTextControl::kFormatNative, false));
    EXPECT_TRUE(c.IsForeignContent());
    EXPECT_TRUE(c.IsReadOnly());
    c.SetSelectedText("typed");
    EXPECT_EQ(c.GetTextLength(), 0);
    // The bytes come back exactly as loaded, and the attempt to type in between had no effect.
    EXPECT_EQ(c.Save(RichTextControl::kFormatNative, false), foreign);
    // Replacing the whole text is allowed even while the content is read-only, and it drops the
    // foreign bytes.
    c.SetWholeText("new text");
    EXPECT_FALSE(c.IsForeignContent());
    EXPECT_NE(c.Save(RichTextControl::kFormatNative, false), foreign);
    // zero bytes empty the box and succeed
    EXPECT_TRUE(c.Load(std::string(), RichTextControl::kFormatNative, false));
    EXPECT_EQ(c.GetTextLength(), 0);
}

TEST(RichTextControl, RtfLosesHiddenTextAndPastesIntoTheSelection) {
    RichTextControl c;
    // The hidden marks are dropped on loading, which is why the visible "here" begins at 4 below.
    ASSERT_TRUE(c.Load("{\\rtf1 see {\\v [0002#}here{\\v #0002]} now}", RichTextControl::kFormatRtf, false));
    EXPECT_EQ(c.GetWholeText(), CString("see here now"));
    c.SetSelStart(4);
    c.SetSelLength(4);
    // The last argument sends the content into the selection instead of replacing the whole text.
    ASSERT_TRUE(c.Load("{\\rtf1 {\\b there}}", RichTextControl::kFormatRtf, true));
    EXPECT_EQ(c.GetWholeText(), CString("see there now"));
    EXPECT_TRUE(c.GetStory().CharFormatAt(5).bold);
    std::string rtf = c.Save(RichTextControl::kFormatRtf, false);
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
}

TEST(RichTextControl, SelectionAndFormattingSwitch) {
    RichTextControl c;
    c.SetFontSize(12);
    c.SetFontName("Arial"); // switch off: the defaults
    // 12 points are stored as 240 twips.
    EXPECT_EQ(c.GetStory().DefaultCharFormat().size, 240);
    c.SetWholeText("abcdef");
    c.SetSelStart(-1);
    EXPECT_EQ(c.GetSelStart(), 6);
    c.SetSelStart(2);
    // A length of -1 reaches to the end of the text; 32768 below is cut back to the same 4
    // characters.
    c.SetSelLength(-1);
    EXPECT_EQ(c.GetSelLength(), 4);
    c.SetSelLength(32768);
    EXPECT_EQ(c.GetSelLength(), 4);
    c.SetFormatSelection(true);
    c.SetSelLength(2);
    c.SetBold(1);
    c.SetSelStart(0);
    c.SetSelLength(-1);
    // 2 stands for a mixed selection: only "cd" was made bold in "abcdef".
    EXPECT_EQ(c.GetBold(), 2); // partly bold
    c.SetSelStart(3);
    c.SetSelLength(1);
    EXPECT_EQ(c.GetBold(), 1);
    EXPECT_EQ(c.Find("cd", -1, 24), 2);
    EXPECT_EQ(c.Find("CD", 0, 25), -1);
    EXPECT_EQ(c.Find("CD", 0, 4), 2);
    // The search starts at 1, past the only match at 0.
    EXPECT_EQ(c.Find("ab", 1, 24), -1);
}

TEST(RichTextControl, ListsWithTheirAttributes) {
    RichTextControl c;
    c.SetFormatSelection(true);
    c.SetWholeText("one\rtwo\rthree");
    // bullets at level 2, as the importer sets them
    c.SetSelStart(0);
    c.SetListType(RichTextControl::kListBullets);
    c.SetBulletAttribute(3, 360);
    c.SetBulletAttribute(1, 32);
    c.SetBulletAttribute(5, 720);
    EXPECT_EQ(c.GetListType(), RichTextControl::kListBullets);
    EXPECT_EQ(c.GetStory().ParaFormatOf(0).startIndent, 360);
    EXPECT_EQ(c.GetStory().ParaFormatOf(0).offset, 360);
    // The start indent of 360 and the offset of 360 add up to this 720.
    EXPECT_EQ(c.GetBulletAttribute(5), 720);
    // numbering in upper-case letters, continued and restarted
    c.SetSelStart(4);
    // "two", the break and "three" take 3 + 1 + 5 = 9 characters from 4, so the second and third
    // paragraphs form one list.
    c.SetSelLength(9);
    c.SetListType(RichTextControl::kListNumbers);
    c.SetNumberingAttribute(1, 5);
    c.SetSelStart(9);
    EXPECT_EQ(c.GetNumberingAttribute(1), 5);
    // Attribute 8 reads the number of the caret's item: "three" is second in its list. After the
    // restart below the same item reads 4.
    EXPECT_EQ(c.GetNumberingAttribute(8), 2);
    c.SetNumberingAttribute(7, 1);
    c.SetNumberingAttribute(0, 4);
    EXPECT_EQ(c.GetNumberingAttribute(8), 4);
    c.SetListType(RichTextControl::kListNone);
    EXPECT_EQ(c.GetListType(), RichTextControl::kListNone);
}

TEST(RichTextControl, TablesAsTheImporterAndTheMenuUseThem) {
    RichTextControl c;
    c.SetFormatSelection(true);
    c.SetWholeText("Intro");
    c.SetSelStart(-1);
    ASSERT_TRUE(c.InsertTable(2, 3, -1, 10));
    // In this notation / is a paragraph break, brackets enclose a row and one bar closes each
    // cell, so three bars are three empty cells.
    EXPECT_EQ(Shown(c.GetStory()), "Intro/[|||][|||]");
    EXPECT_TRUE(c.IsInTable());
    EXPECT_EQ(c.GetCurrentTableId(), 10);
    // a cell's text is its range before the cell mark; its length counts the mark
    long p = c.CellTextPosition(10, 1, 2);
    EXPECT_EQ(c.CellTextLength(10, 1, 2), 1);
    c.SetCellText(10, 1, 2, "bold");
    // The length counts the cell mark, so 1 is taken off to insert after the text but before the
    // mark: with "bold" in the cell the offset is 5 - 1 = 4.
    c.SetSelStart(p + c.CellTextLength(10, 1, 2) - 1);
    c.SetSelectedText(" plain");
    c.SetSelStart(p + c.CellTextLength(10, 1, 2) - 1);
    c.SetSelectedText("\n2nd");
    EXPECT_EQ(c.GetCellText(10, 1, 2), CString("bold plain\r2nd"));
    EXPECT_TRUE(c.SetCellAttribute(10, 1, 2, 5, 2));
    EXPECT_EQ(c.GetCellAttribute(10, 1, 2, 5), 2);
    // The table has two rows here, so row 3 is refused.
    EXPECT_FALSE(c.SetCellAttribute(10, 3, 1, 4, 0));
    // rows and columns from the caret's cell
    c.SetSelStart(c.CellTextPosition(10, 2, 1));
    ASSERT_TRUE(c.InsertRow(2, 1));
    ASSERT_TRUE(c.InsertColumn(1));
    // The new column stands beside the caret's first column, so the filled cell moves from second
    // to third place, and the table now has three rows.
    EXPECT_EQ(Shown(c.GetStory()), "Intro/[||bold plain/2nd||][||||][||||]");
    c.SetSelStart(c.CellTextPosition(10, 1, 1));
    ASSERT_TRUE(c.DeleteColumn());
    EXPECT_EQ(Shown(c.GetStory()), "Intro/[|bold plain/2nd||][|||][|||]");
    c.SetSelStart(c.CellTextPosition(10, 2, 1));
    // The split falls above the caret's row and puts a paragraph between the halves. The upper
    // half keeps id 10 and the lower one gets 11, the next number.
    ASSERT_TRUE(c.SplitTable(1));
    EXPECT_EQ(Shown(c.GetStory()), "Intro/[|bold plain/2nd||]/[|||][|||]");
    EXPECT_EQ(c.TableAtPosition(c.GetTextLength() - 2), 11);
    ASSERT_TRUE(c.SelectTable(11));
    ASSERT_TRUE(c.DeleteSelectedRows());
    EXPECT_EQ(Shown(c.GetStory()), "Intro/[|bold plain/2nd||]/");
    c.SetSelStart(0);
    EXPECT_FALSE(c.IsInTable());
    // Outside a table the column command answers false and changes nothing.
    EXPECT_FALSE(c.DeleteColumn());
    EXPECT_EQ(c.GetStory().CheckInvariants(), "");
    // deleting a selection across cells keeps the table's structure
    c.SetSelStart(0);
    c.SetSelLength(-1);
    // The selection covers the whole text, yet only the cells' contents go; the remaining row and
    // its cell marks stay.
    c.SetSelectedText("x");
    EXPECT_EQ(Shown(c.GetStory()), "x/[|||]");
}

TEST(RichTextControl, FieldsAndPictures) {
    kvtest::TempDir dir;
    RichTextControl c;
    c.SetWholeText("click here please");
    c.SetSelStart(6);
    c.SetSelLength(4);
    int id = c.InsertField("here");
    ASSERT_GT(id, 0);
    c.SetSelStart(8);
    EXPECT_EQ(c.FieldAtCaret(), id);
    c.SetCurrentFieldId(id);
    // Field bounds count from 1 and include the last character: "here" at offsets 6 to 9 reports 7
    // and 10.
    EXPECT_EQ(c.GetFieldStart(), 7);
    EXPECT_EQ(c.GetFieldEnd(), 10);
    EXPECT_EQ(c.GetFieldText(), CString("here"));
    c.SetSelStart(2);
    EXPECT_EQ(c.FieldAtCaret(), 0);
    c.SetCurrentFieldId(id);
    // With false the field goes but its text stays.
    EXPECT_TRUE(c.DeleteField(false));
    EXPECT_EQ(c.GetWholeText(), CString("click here please"));
    EXPECT_TRUE(c.GetStory().Fields().empty());

    std::string a = MakePng(dir, "a.png", 30, 10), b = MakePng(dir, "b.png", 8, 8);
    int p1 = c.InsertPicture(CString(a), 0, 1, 0, 0, 100, 100, 3, 40, 40, 40, 40);
    int p2 = c.InsertPicture(CString(b), -1, 1, 0, 0, 50, 50, 3, 0, 0, 0, 0);
    EXPECT_EQ(c.InsertPicture("/no/such/file.png", -1, 1, 0, 0, 100, 100, 3, 0, 0, 0, 0), 0);
    // Walks the objects by id: 0 asks for the first, and 0 comes back after the last.
    EXPECT_EQ(c.NextObject(4, 0), p1);
    EXPECT_EQ(c.NextObject(4, p1), p2);
    EXPECT_EQ(c.NextObject(4, p2), 0);
    c.SetCurrentObjectId(p1);
    // In twips: 10 pixels at 15 twips each, at 100 percent.
    EXPECT_EQ(c.GetObjectHeight(), 150);
    EXPECT_EQ(c.GetObjectDistance(2), 40);
    c.SetObjectPlacement(4, 2);
    EXPECT_EQ(c.GetObjectPlacement(4), 2);
    c.SetObjectFileName("moved.png");
    EXPECT_EQ(c.GetObjectFileName(), CString("moved.png"));
    CRect r = c.LineRect(0);
    // The line has to hold the picture's 150 and at least one margin of 40, so 190 or more.
    EXPECT_GE(r.Height(), 150 + 40);
}

TEST(RichTextControl, ContentStringsAsTheCourseFileHoldsThem) {
    RichTextControl c;
    c.SetWholeText(u"caf\u00e9 \u0416");
    CString stored = c.GetContent(RichTextControl::kFormatNative, false);
    RichTextControl d;
    // SetContent is not told the format; it works out from the string itself whether it holds
    // native content, RTF or something foreign.
    ASSERT_TRUE(d.SetContent(stored, false));
    EXPECT_EQ(d.GetWholeText(), c.GetWholeText());
    // RTF in capitals with a character above 255 held as itself
    ASSERT_TRUE(d.SetContent(CString(u"{\\RTF1 \u0416\u20ac}"), false));
    EXPECT_EQ(d.GetWholeText(), CString(u"\u0416\u20ac"));
    // five characters or fewer are never RTF
    ASSERT_TRUE(d.SetContent(CString(u"{\\rtf"), false));
    EXPECT_TRUE(d.IsForeignContent());
    EXPECT_EQ(d.GetContent(RichTextControl::kFormatNative, false), CString(u"{\\rtf"));
}

TEST(RichTextControl, LoadsAnRtfFile) {
    kvtest::TempDir dir;
    std::string path = dir.Write("Rtfs/tb3.rtf", "{\\rtf1 from {\\b a file}\\par}");
    RichTextControl c;
    EXPECT_TRUE(c.LoadFile(CString::FromUtf8(path), RichTextControl::kFormatRtf));
    // The closing \par ends the paragraph without leaving an empty one behind it.
    EXPECT_EQ(c.GetWholeText(), CString("from a file"));
    EXPECT_FALSE(c.LoadFile(CString::FromUtf8(dir / "missing.rtf"), RichTextControl::kFormatRtf));
    // A failed load leaves the earlier text in place.
    EXPECT_EQ(c.GetWholeText(), CString("from a file"));
}

TEST(RichTextControl, TablesFromElsewhereGetIdsOfTheirOwn) {
    RichTextControl c;
    // two tables and a nested one, none with an id
    ASSERT_TRUE(c.Load(rtftest::Fixture("nested-table.rtf"), RichTextControl::kFormatRtf, false));
    // Finding a cell's text and putting the caret there is how the test reaches a table whose id
    // it does not know yet.
    c.SetSelStart(c.GetWholeText().Find(CString("N1")));
    const int inner = c.GetCurrentTableId();
    c.SetSelStart(c.GetWholeText().Find(CString("A1")));
    const int outer = c.GetCurrentTableId();
    EXPECT_NE(inner, 0);
    EXPECT_NE(outer, 0);
    EXPECT_NE(inner, outer);
    c.SetSelStart(c.GetWholeText().Find(CString("B1")));
    EXPECT_EQ(c.GetCurrentTableId(), outer); // the second row belongs to the same table
    // pasting a copy of the table gives the copy another id
    ASSERT_TRUE(c.SelectTable(outer));
    std::string copy = c.Save(RichTextControl::kFormatRtf, true);
    c.SetSelStart(-1);
    ASSERT_TRUE(c.Load(copy, RichTextControl::kFormatRtf, true));
    // Three characters before the end lies inside the pasted copy. If it shared the original's id,
    // calls that address a table by id could not tell the two apart.
    c.SetSelStart(c.GetTextLength() - 3);
    EXPECT_NE(c.GetCurrentTableId(), outer);
    EXPECT_EQ(c.GetStory().CheckInvariants(), "");
}
