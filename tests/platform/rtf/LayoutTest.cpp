#include "platform/rtf/Layout.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace kv::rtf;

namespace {
Story Text(const std::u16string& t) {
    Story s;
    s.Insert(0, t, CharFormat{});
    return s;
}
// Gives (start, length) for each line. The length counts blanks at the end of a wrapped line but
// not the paragraph mark.
std::vector<std::pair<int, int>> Lines(const Layout& l) {
    std::vector<std::pair<int, int>> v;
    for (const LayoutLine& line : l.Lines()) {
        v.emplace_back(line.start, line.length);
    }
    return v;
}
} // namespace

// At width 500, "aaa bbb" would need 700, so each word gets its own line. At 1150, "aaa bbb ccc"
// needs 1100 and fits; the blank after it reaches 1200 but still belongs to that line, which is
// why its length is 12.
TEST(Layout, BreaksAKnownParagraphAtTwoWidths) {
    FixedMeasurer m(100);
    Story s = Text(u"aaa bbb ccc ddd\rnext");
    Layout narrow(s, m, 500);
    EXPECT_EQ(Lines(narrow), (std::vector<std::pair<int, int>>{{0, 4}, {4, 4}, {8, 4}, {12, 3}, {16, 4}}));
    Layout wide(s, m, 1150);
    EXPECT_EQ(Lines(wide), (std::vector<std::pair<int, int>>{{0, 12}, {12, 3}, {16, 4}}));
    EXPECT_EQ(wide.Lines()[1].end, 16); // the paragraph mark belongs to the last line
    EXPECT_EQ(wide.Lines()[1].top, 240);
    // Three lines of 240 each.
    EXPECT_EQ(wide.Height(), 720);
    // a word longer than the width is cut where it no longer fits
    Layout tiny(Text(u"abcdef"), m, 250);
    EXPECT_EQ(Lines(tiny), (std::vector<std::pair<int, int>>{{0, 2}, {2, 2}, {4, 2}}));
}

// The text is "aa", six hidden characters and "bb", ten positions in all. The hidden ones keep
// their positions but have no width, so the carets at 2 and 8 coincide at 200.
TEST(Layout, HiddenTextTakesNoRoom) {
    FixedMeasurer m(100);
    Story s;
    s.Insert(0, u"aa", CharFormat{});
    CharFormat hidden;
    hidden.hidden = true;
    s.Insert(2, u"[0002#", hidden);
    s.Insert(8, u"bb", CharFormat{});
    Layout l(s, m, 10000);
    ASSERT_EQ(l.LineCount(), 1);
    EXPECT_EQ(l.Lines()[0].length, 10);
    EXPECT_EQ(l.Lines()[0].CaretX(2), 200);
    EXPECT_EQ(l.Lines()[0].CaretX(8), 200);
    EXPECT_EQ(l.Lines()[0].CaretX(10), 400);
    // hidden characters do not make a line wrap
    Layout tight(s, m, 400);
    EXPECT_EQ(tight.LineCount(), 1);
}

// The bullet stands at startIndent (200) and the text at startIndent + offset (700), on the first
// line and on wrapped ones alike. The text is left 1200 - 700 = 500, too little for "item one"
// (800), so it must wrap.
TEST(Layout, BulletsSitInTheHangingIndent) {
    FixedMeasurer m(100);
    Story s = Text(u"item one two");
    ParaFormat pf;
    pf.numbering = PFN_BULLET;
    pf.startIndent = 200;
    pf.offset = 500;
    s.SetParaFormat(0, pf);
    Layout l(s, m, 1200);
    ASSERT_GE(l.LineCount(), 2);
    const LayoutLine& first = l.Lines()[0];
    ASSERT_FALSE(first.segments.empty());
    EXPECT_EQ(first.segments[0].kind, LineSegment::Kind::Bullet);
    EXPECT_EQ(first.segments[0].x, 200);
    EXPECT_LE(first.segments[0].x + first.segments[0].width, 700);
    EXPECT_EQ(first.CaretX(0), 700);
    EXPECT_EQ(l.Lines()[1].CaretX(l.Lines()[1].start), 700);

    Story num = Text(u"a\rb\rc");
    ParaFormat np;
    np.numbering = PFN_LCROMAN;
    np.numberingStyle = PFNS_PAREN;
    np.numberingStart = 3;
    for (int i = 0; i < 3; ++i)
        num.SetParaFormat(i, np);
    Layout nl(num, m, 2000);
    // Numbering starts at 3 and runs on through neighbouring paragraphs of the same format: iii),
    // iv), v).
    EXPECT_EQ(nl.Lines()[2].segments[0].bullet, CString("v)"));
}

// "abc" is 300 wide in a column of 1000, which leaves 700 to its left when set right and 350 when
// centred. In a right-to-left paragraph PFA_LEFT puts it at the right edge, yet Latin letters
// still run left to right, so the caret before "a" is at 700 and not at 1000.
TEST(Layout, AlignmentJustifyTabsAndRightToLeft) {
    FixedMeasurer m(100);
    struct Case {
        WORD align;
        bool rtl;
        int firstX;
    } cases[] = {
        {PFA_LEFT, false, 0}, {PFA_RIGHT, false, 700}, {PFA_CENTER, false, 350}, {PFA_LEFT, true, 700}};
    for (const Case& c : cases) {
        Story s = Text(u"abc");
        ParaFormat pf;
        pf.align = c.align;
        pf.rtl = c.rtl;
        s.SetParaFormat(0, pf);
        Layout l(s, m, 1000);
        EXPECT_EQ(l.Lines()[0].CaretX(0), c.firstX) << c.align;
    }
    Story j = Text(u"aa bb cc dd");
    ParaFormat jp;
    jp.align = PFA_JUSTIFY;
    j.SetParaFormat(0, jp);
    // "aa bb cc" is 800 wide and adding " dd" would need 1100, so the line breaks there and has
    // 100 to spread.
    Layout jl(j, m, 900);
    ASSERT_EQ(jl.LineCount(), 2);
    EXPECT_EQ(jl.Lines()[0].CaretX(8), 900);  // "aa bb cc" stretched to the full width
    EXPECT_EQ(jl.Lines()[1].CaretX(11), 200); // the last line is not stretched
    Layout tab(Text(u"a\tb"), m, 5000);
    // Without tab stops of its own, the paragraph takes the tab from 100 to a default stop at 720.
    EXPECT_EQ(tab.Lines()[0].CaretX(2), 720);
}

TEST(Layout, HitTestingRoundTrips) {
    FixedMeasurer m(100);
    Story s = Text(u"one two three four\rfive");
    Layout l(s, m, 800);
    for (int p = 0; p <= s.Length(); ++p) {
        CPoint pt = l.CaretPoint(p);
        // Moves the point off the top edge and into the line, so that it does not lie on the
        // border with the line above.
        pt.y += 10;
        int back = l.HitTest(pt);
        // The caret's place and line are compared rather than the position itself, so a different
        // position shown at the same place would also do.
        EXPECT_EQ(l.CaretPoint(back).x, l.CaretPoint(p).x) << p;
        EXPECT_EQ(l.LineOf(back), l.LineOf(p)) << p;
    }
    EXPECT_EQ(l.HitTest(CPoint(5000, 10)), 8); // past the end of a wrapped line
    // A point far below the text falls on the last line, and left of it on that line's start:
    // "five" begins at 19, after 18 characters and a paragraph mark.
    EXPECT_EQ(l.HitTest(CPoint(-5, 100000)), 19);
}

// Positions: "x" 0, its mark 1, row start 2, "A1" from 3, its cell mark 5, "B1 long text" from 6.
// The anchor describing the row must sit on the row start character, hence SetAnchor(2, row).
TEST(Layout, TableCellsSideBySide) {
    FixedMeasurer m(100);
    std::u16string t = u"x\r";
    t += kRowStart;
    t += u"A1";
    t += kCellMark;
    t += u"B1 long text";
    t += kCellMark;
    t += kRowEnd;
    t += u"after";
    Story s = Text(t);
    TableRow row;
    row.gap = 0;
    TableCell a, b;
    a.right = 1000;
    b.right = 2000;
    b.border[1] = 20;
    row.cells = {a, b};
    s.SetAnchor(2, row);
    Layout l(s, m, 5000);
    ASSERT_EQ(l.Cells().size(), 2u);
    // The second cell sets the height of the row: "B1 long text" needs 1200 in a cell of 1000, so
    // it takes two lines (480), and border[1] adds 20 above them. The first cell stretches to the
    // same bottom, 740, where "after" then begins.
    EXPECT_EQ(l.Cells()[0].rect, CRect(0, 240, 1000, 240 + 20 + 480));
    const LayoutLine& a1 = l.Lines()[l.LineOf(3)];
    const LayoutLine& b1 = l.Lines()[l.LineOf(6)];
    EXPECT_EQ(a1.top, 240);
    EXPECT_EQ(b1.top, 260);
    EXPECT_EQ(b1.CaretX(6), 1000);
    EXPECT_EQ(l.LineOf(3), 1);
    EXPECT_EQ(l.Lines().back().top, 740);
    // The second cell starts at 1000, so 1150 lies halfway between the carets at 7 (1100) and 8
    // (1200); the earlier one is taken.
    EXPECT_EQ(l.HitTest(CPoint(1150, 270)), 7);
}

namespace {
// A story of one paragraph per item, each with the given list format.
struct Item {
    int listId, level;
    WORD numbering;
    WORD start = 1;
};
Story ListStory(const std::vector<Item>& items) {
    Story s;
    std::u16string t;
    // The mark goes between items and not after the last, so that paragraph i is item i when the
    // formats are set below.
    for (size_t i = 0; i < items.size(); ++i) {
        t += u"x";
        if (i + 1 < items.size())
            t += u"\r";
    }
    s.Insert(0, t, CharFormat{});
    for (size_t i = 0; i < items.size(); ++i) {
        ParaFormat pf;
        pf.listId = items[i].listId;
        pf.listLevel = items[i].level;
        pf.numbering = items[i].numbering;
        pf.numberingStart = items[i].start;
        s.SetParaFormat(static_cast<int>(i), pf);
    }
    return s;
}
// The layout counts the number of each paragraph and NumberText turns it into a label; a paragraph
// without numbering gives an empty string. The width is large enough that nothing wraps.
std::vector<std::string> Labels(const Story& s) {
    FixedMeasurer m(100);
    Layout l(s, m, 10000);
    std::vector<std::string> out;
    for (int i = 0; i < s.ParagraphCount(); ++i) {
        out.push_back(NumberText(s.ParaFormatOf(i), l.NumberOf(i)).ToUtf8());
    }
    return out;
}
} // namespace

// An item of an outer level starts the deeper levels again, hence "a." and not "c." after "2.". A
// start value counts for the first item alone: the second paragraph with start 5 becomes VI.
TEST(Layout, NumbersPerListAndLevel) {
    // sub-items a) b) then the outer list goes on at 2
    EXPECT_EQ(Labels(ListStory({{1, 0, PFN_ARABIC},
                                {1, 1, PFN_LCLETTER},
                                {1, 1, PFN_LCLETTER},
                                {1, 2, PFN_LCROMAN},
                                {1, 0, PFN_ARABIC},
                                {1, 1, PFN_LCLETTER}})),
              (std::vector<std::string>{"1.", "a.", "b.", "i.", "2.", "a."}));
    // two lists interleaved count on their own; a plain paragraph does not end a list
    EXPECT_EQ(Labels(ListStory({{4, 0, PFN_ARABIC},
                                {5, 0, PFN_UCLETTER},
                                {4, 0, PFN_ARABIC},
                                {0, 0, 0},
                                {5, 0, PFN_UCLETTER},
                                {4, 0, PFN_ARABIC}})),
              (std::vector<std::string>{"1.", "A.", "2.", "", "B.", "3."}));
    // a start value, and lists of neighbours (id 0): a plain paragraph or another kind starts again
    EXPECT_EQ(Labels(ListStory({{3, 0, PFN_UCROMAN, 5},
                                {3, 0, PFN_UCROMAN, 5},
                                {0, 0, PFN_ARABIC},
                                {0, 0, PFN_ARABIC},
                                {0, 0, 0},
                                {0, 0, PFN_ARABIC},
                                {0, 0, PFN_LCLETTER}})),
              (std::vector<std::string>{"V.", "VI.", "1.", "2.", "", "1.", "a."}));
}

// "12.5" is 400 wide and the stop is at 3000. Right alignment ends the text there (2600), centring
// puts half of it before the stop (2800), and a decimal tab puts the point there, with "12" (200)
// before it (2800).
TEST(Layout, RightCentreAndDecimalTabs) {
    FixedMeasurer m(100);
    const struct {
        TabAlign align;
        int textX; // where "12.5" starts after the tab
    } cases[] = {
        {TabAlign::Left, 3000}, {TabAlign::Right, 2600}, {TabAlign::Center, 2800}, {TabAlign::Decimal, 2800}};
    for (const auto& c : cases) {
        Story s = Text(u"a\t12.5");
        ParaFormat pf;
        pf.AddTab(3000, c.align);
        s.SetParaFormat(0, pf);
        Layout l(s, m, 10000);
        EXPECT_EQ(l.Lines()[0].CaretX(2), c.textX) << static_cast<int>(c.align);
    }
}

// Covered cells keep both their cell mark in the text and their TableCell in the row, so three
// rows of three still give nine cells, listed row by row: 3 is "tall" and 6 the cell it covers.
TEST(Layout, MergedCellsSpanTheirNeighbours) {
    FixedMeasurer m(100);
    std::u16string t;
    for (const char16_t* cells : {u"wide\a\ax\a", u"tall\ay\az\a", u"\aw\av\a"}) {
        t += kRowStart;
        t += cells;
        t += kRowEnd;
    }
    Story s = Text(t);
    using Merge = TableCell::Merge;
    auto row = [](Merge h0, Merge h1, Merge v0) {
        TableRow r;
        r.gap = 0;
        TableCell a, b, c;
        a.right = 1000;
        b.right = 2000;
        c.right = 3000;
        a.hMerge = h0;
        b.hMerge = h1;
        a.vMerge = v0;
        r.cells = {a, b, c};
        return r;
    };
    s.SetAnchor(0, row(Merge::Start, Merge::Continue, Merge::None));
    // The row start character stands just before the first cell's text, so one is taken off the
    // position of "tall". The last row has an empty first cell and is found by its row start
    // instead.
    const int second = static_cast<int>(s.Text().find(u"tall")) - 1;
    s.SetAnchor(second, row(Merge::None, Merge::None, Merge::Start));
    s.SetAnchor(static_cast<int>(s.Text().rfind(kRowStart)), row(Merge::None, Merge::None, Merge::Continue));
    Layout l(s, m, 5000);
    ASSERT_EQ(l.Cells().size(), 9u);
    EXPECT_EQ(l.Cells()[0].rect.right, 2000); // "wide" covers the second cell
    EXPECT_TRUE(l.Cells()[1].rect.IsRectEmpty());
    // The covered cell's rectangle is empty, but its top still marks where the third row begins.
    EXPECT_EQ(l.Cells()[3].rect.bottom, l.Cells()[6].rect.top + 240); // "tall" reaches down a row
    EXPECT_TRUE(l.Cells()[6].rect.IsRectEmpty());
    // "wide" is laid out over both cells: it fits on one line
    EXPECT_EQ(l.Lines()[0].length, 4);
}

TEST(Layout, MixedRightToLeftTextInVisualOrder) {
    FixedMeasurer m(100);
    // logical: two Arabic letters, a space, "ab"; in a right-to-left paragraph "ab" stands left
    Story s = Text(u"\u0645\u0631 ab");
    ParaFormat pf;
    pf.rtl = true;
    s.SetParaFormat(0, pf);
    Layout l(s, m, 1000);
    const LayoutLine& line = l.Lines()[0];
    EXPECT_EQ(line.CaretX(3), 500);  // before "a": the line is right-aligned, "ab" leftmost
    EXPECT_EQ(line.CaretX(0), 1000); // the first Arabic letter starts at the right edge
    EXPECT_EQ(line.CaretX(1), 900);
    // A value outside the column, so that the check fails if no text segment starts at 3.
    int textStart = 10000;
    for (const LineSegment& seg : line.segments) {
        if (seg.kind == LineSegment::Kind::Text && seg.start == 3)
            textStart = seg.x;
    }
    EXPECT_EQ(textStart, 500);
}

namespace {
// Every field of every line and segment, for comparing a layout built again with a fresh one.
std::vector<std::string> Described(const Layout& l) {
    // One string per line of the layout, so that a failed comparison shows which line differs and
    // in what.
    std::vector<std::string> out;
    for (const LayoutLine& line : l.Lines()) {
        std::string d = std::to_string(line.start) + ' ' + std::to_string(line.end) + ' ' +
                        std::to_string(line.length) + ' ' + std::to_string(line.paragraph) + ' ' +
                        std::to_string(line.top) + ' ' + std::to_string(line.height) + ' ' +
                        std::to_string(line.ascent) + ' ' + std::to_string(line.areaLeft) + ' ' +
                        std::to_string(line.areaWidth) + ' ' + std::to_string(line.depth) + " |";
        for (int x : line.caretX) {
            d += ' ' + std::to_string(x);
        }
        for (const LineSegment& seg : line.segments) {
            d += " [" + std::to_string(static_cast<int>(seg.kind)) + ' ' + std::to_string(seg.start) + ' ' +
                 std::to_string(seg.end) + ' ' + std::to_string(seg.x) + ' ' + std::to_string(seg.width) +
                 ' ' + std::to_string(seg.rise) + ' ' + std::to_string(seg.extra) + ' ' +
                 seg.bullet.ToUtf8() + ']';
        }
        out.push_back(std::move(d));
    }
    return out;
}
} // namespace

// Each paragraph begins with its own number because identical paragraphs are laid out once, which
// would spoil the counts. The edits run in order on one story and add up. Lines taken over from
// the build before must still have their start, paragraph and top moved by the edit, and the
// comparison with a fresh layout checks that.
TEST(Layout, ABuildAfterAnEditLaysOutOnlyTheParagraphsItTouched) {
    FixedMeasurer m(100);
    Story s;
    std::u16string text;
    for (int i = 0; i < 300; ++i) {
        const std::string number = std::to_string(i);
        text += std::u16string(number.begin(), number.end()) + (i % 3 == 0
                                                                    ? u" some words that wrap across lines\r"
                                                                : i % 3 == 1 ? u" short\r"
                                                                             : u" a b c d e f g h\r");
    }
    s.Insert(0, text + u"end", CharFormat{});
    ParaFormat numbered;
    numbered.numbering = PFN_ARABIC;
    numbered.numberingStyle = PFNS_PERIOD;
    for (int p = 100; p < 110; ++p) {
        s.SetParaFormat(p, numbered);
    }
    Layout l(s, m, 1500);
    EXPECT_EQ(l.ParagraphsLaidOut(), 301);
    // Counts below include the last paragraph, laid out every time.
    const int inParagraph150 = s.ParagraphStart(150) + 2;
    const struct {
        const char* edit;
        std::function<void()> apply;
        int laidOut;
    } edits[] = {
        {"a character typed", [&] { s.Insert(inParagraph150, u"x", CharFormat{}); }, 2},
        // The paragraph as it was before is no longer kept.
        {"the character deleted", [&] { s.Replace(inParagraph150, inParagraph150 + 1, Story{}); }, 2},
        {"a paragraph split", [&] { s.Insert(inParagraph150 - 1, u"\r", CharFormat{}); }, 3},
        {"the last paragraph typed into", [&] { s.Insert(s.Length(), u"s", CharFormat{}); }, 1},
        // The numbered paragraphs after a new one are numbered on and laid out again.
        {"a numbered paragraph added",
         [&] {
             // The new paragraph takes number 1 and the ten after it become 2 to 11: eleven laid
             // out, plus the last paragraph, makes 12.
             s.Insert(s.ParagraphStart(100), u"new\r", CharFormat{});
             s.SetParaFormat(100, numbered);
         },
         12},
        {"a wider column", [&] {}, -1},
    };
    int width = 1500;
    for (const auto& e : edits) {
        SCOPED_TRACE(e.edit);
        e.apply();
        // A negative count stands for as many paragraphs as a fresh layout takes, since a new
        // width leaves no earlier line breaks to rely on.
        if (e.laidOut < 0) {
            width = 2500;
        }
        l.Build(s, m, width);
        const Layout fresh(s, m, width);
        EXPECT_EQ(l.ParagraphsLaidOut(), e.laidOut >= 0 ? e.laidOut : fresh.ParagraphsLaidOut());
        EXPECT_EQ(Described(l), Described(fresh));
        EXPECT_EQ(l.Height(), fresh.Height());
    }
    // Another measurer lays everything out again.
    FixedMeasurer other(120);
    // Both the text and the width are unchanged here, so the new measurer alone must make the kept
    // paragraphs unusable.
    l.Build(s, other, width);
    EXPECT_EQ(l.ParagraphsLaidOut(), Layout(s, other, width).ParagraphsLaidOut());
    EXPECT_GT(l.ParagraphsLaidOut(), 300);
    EXPECT_EQ(Described(l), Described(Layout(s, other, width)));
    // Identical paragraphs are laid out once.
    Story same;
    same.Insert(0, u"one two three\rone two three\rone two three\rlast", CharFormat{});
    // One layout serves the three equal paragraphs and one the last.
    EXPECT_EQ(Layout(same, m, 1500).ParagraphsLaidOut(), 2);
}
