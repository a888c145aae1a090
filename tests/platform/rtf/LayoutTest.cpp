#include "platform/rtf/Layout.h"

#include <gtest/gtest.h>

using namespace kv::rtf;

namespace {
Story Text(const std::u16string& t) {
    Story s;
    s.Insert(0, t, CharFormat{});
    return s;
}
std::vector<std::pair<int, int>> Lines(const Layout& l) {
    std::vector<std::pair<int, int>> v;
    for (const LayoutLine& line : l.Lines()) {
        v.emplace_back(line.start, line.length);
    }
    return v;
}
} // namespace

TEST(Layout, BreaksAKnownParagraphAtTwoWidths) {
    FixedMeasurer m(100);
    Story s = Text(u"aaa bbb ccc ddd\rnext");
    Layout narrow(s, m, 500);
    EXPECT_EQ(Lines(narrow), (std::vector<std::pair<int, int>>{{0, 4}, {4, 4}, {8, 4}, {12, 3}, {16, 4}}));
    Layout wide(s, m, 1150);
    EXPECT_EQ(Lines(wide), (std::vector<std::pair<int, int>>{{0, 12}, {12, 3}, {16, 4}}));
    EXPECT_EQ(wide.Lines()[1].end, 16);  // the paragraph mark belongs to the last line
    EXPECT_EQ(wide.Lines()[1].top, 240);
    EXPECT_EQ(wide.Height(), 720);
    // a word longer than the width is cut where it no longer fits
    Layout tiny(Text(u"abcdef"), m, 250);
    EXPECT_EQ(Lines(tiny), (std::vector<std::pair<int, int>>{{0, 2}, {2, 2}, {4, 2}}));
}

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
    for (int i = 0; i < 3; ++i) num.SetParaFormat(i, np);
    Layout nl(num, m, 2000);
    EXPECT_EQ(nl.Lines()[2].segments[0].bullet, CString("v)"));
}

TEST(Layout, AlignmentJustifyTabsAndRightToLeft) {
    FixedMeasurer m(100);
    struct Case {
        WORD align;
        bool rtl;
        int firstX;
    } cases[] = {{PFA_LEFT, false, 0}, {PFA_RIGHT, false, 700}, {PFA_CENTER, false, 350}, {PFA_LEFT, true, 700}};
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
    Layout jl(j, m, 900);
    ASSERT_EQ(jl.LineCount(), 2);
    EXPECT_EQ(jl.Lines()[0].CaretX(8), 900);   // "aa bb cc" stretched to the full width
    EXPECT_EQ(jl.Lines()[1].CaretX(11), 200);  // the last line is not stretched
    Layout tab(Text(u"a\tb"), m, 5000);
    EXPECT_EQ(tab.Lines()[0].CaretX(2), 720);
}

TEST(Layout, HitTestingRoundTrips) {
    FixedMeasurer m(100);
    Story s = Text(u"one two three four\rfive");
    Layout l(s, m, 800);
    for (int p = 0; p <= s.Length(); ++p) {
        CPoint pt = l.CaretPoint(p);
        pt.y += 10;
        int back = l.HitTest(pt);
        EXPECT_EQ(l.CaretPoint(back).x, l.CaretPoint(p).x) << p;
        EXPECT_EQ(l.LineOf(back), l.LineOf(p)) << p;
    }
    EXPECT_EQ(l.HitTest(CPoint(5000, 10)), 8);  // past the end of a wrapped line
    EXPECT_EQ(l.HitTest(CPoint(-5, 100000)), 19);
}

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
    EXPECT_EQ(l.Cells()[0].rect, CRect(0, 240, 1000, 240 + 20 + 480));
    const LayoutLine& a1 = l.Lines()[l.LineOf(3)];
    const LayoutLine& b1 = l.Lines()[l.LineOf(6)];
    EXPECT_EQ(a1.top, 240);
    EXPECT_EQ(b1.top, 260);
    EXPECT_EQ(b1.CaretX(6), 1000);
    EXPECT_EQ(l.LineOf(3), 1);
    EXPECT_EQ(l.Lines().back().top, 740);
    EXPECT_EQ(l.HitTest(CPoint(1150, 270)), 7);
}
