/*
 * Checks font mapping, text metrics and the placement of drawn text. Tests measure with
 * GetTextExtent, GetTextMetrics or a calculate-only DrawText, then compare this with the ink found
 * on a Canvas or with a second measurement. Pixel bounds leave some slack, because glyph shapes do
 * not fill their advance widths exactly. A font has to be selected before its metrics are read, as
 * the DC answers for its current font.
 */
#include "GfxTestSupport.h"

#include "platform/gfx/FontMap.h"

#include <gtest/gtest.h>

using kvtest::Canvas;

namespace {
// A negative height asks for the em size, a positive one for the whole cell. The ASSERT returns
// from this helper alone, so a calling test carries on after a failure here.
void MakeFont(CFont& f, const char16_t* face, int height, int weight = FW_NORMAL) {
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWeight = weight;
    std::u16string_view v(face);
    std::copy(v.begin(), v.end(), lf.lfFaceName);
    ASSERT_TRUE(f.CreateFontIndirect(&lf));
}
} // namespace

TEST(Text, WindowsFacesMapToMetricCompatibleFonts) {
    EXPECT_EQ(kv::gfx::MapFaceName("Arial"), "Liberation Sans");
    // Lower case on purpose: the lookup must not depend on case.
    EXPECT_EQ(kv::gfx::MapFaceName("times new roman"), "Liberation Serif");
    EXPECT_EQ(kv::gfx::MapFaceName("Courier New"), "Liberation Mono");
    EXPECT_EQ(kv::gfx::MapFaceName("MS Sans Serif"), "Liberation Sans");
    // A face without a mapping comes back unchanged.
    EXPECT_EQ(kv::gfx::MapFaceName("Christiana"), "Christiana");
}

TEST(Text, ArialTwelvePointDrawsWithinItsMeasuredExtent) {
    Canvas c(300, 60);
    CFont font;
    // At 96 pixels per inch this is 12 * 96 / 72 = 16, so the height is -16, the same as the
    // Liberation Sans font further down.
    MakeFont(font, u"Arial", -MulDiv(12, c.dc.GetDeviceCaps(LOGPIXELSY), 72));
    c.dc.SelectObject(&font);
    TEXTMETRIC tm;
    ASSERT_TRUE(c.dc.GetTextMetrics(&tm));
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    EXPECT_GE(tm.tmHeight, 16);
    EXPECT_LE(tm.tmHeight, 20);
    CString text("Hello, Kestrova");
    CSize ext = c.dc.GetTextExtent(text);
    EXPECT_EQ(ext.cy, tm.tmHeight);
    c.dc.SetBkMode(TRANSPARENT);
    ASSERT_TRUE(c.dc.TextOut(20, 10, text));
    CRect ink = c.Ink();
    ASSERT_FALSE(ink.IsRectEmpty());
    EXPECT_GE(ink.left, 20);
    EXPECT_LE(ink.left, 23);
    EXPECT_GE(ink.top, 10);
    // The last glyph may end up to 3 pixels short of the advance width or spill 1 pixel past it.
    EXPECT_LE(ink.right, 20 + ext.cx + 1);
    EXPECT_GE(ink.right, 20 + ext.cx - 3);
    EXPECT_LE(ink.bottom, 10 + ext.cy);
    // Text of Arial and of its stand-in measures the same.
    CFont liberation;
    MakeFont(liberation, u"Liberation Sans", -16);
    c.dc.SelectObject(&liberation);
    EXPECT_EQ(c.dc.GetTextExtent(text), ext);
}

TEST(Text, OpaqueTextFillsItsCell) {
    Canvas c(200, 40);
    c.dc.SetBkColor(RGB(0, 255, 0));
    // The background mode is left at its default, which is opaque, so the green reaches the whole
    // cell and not just the glyphs.
    c.dc.TextOut(5, 5, CString("abc"));
    CSize ext = c.dc.GetTextExtent(CString("abc"));
    EXPECT_EQ(c.Px(5, 5), RGB(0, 255, 0));
    EXPECT_EQ(c.Px(5 + ext.cx - 1, 5 + ext.cy - 1), RGB(0, 255, 0));
    EXPECT_EQ(c.Px(5 + ext.cx + 1, 5), RGB(255, 255, 255));
}

TEST(Text, TextAlignmentMovesTheReferencePoint) {
    Canvas c(200, 60);
    c.dc.SetBkMode(TRANSPARENT);
    // The given point becomes the right end of the baseline. The capitals have no descenders, so
    // their ink should end close to both x = 150 and y = 40.
    c.dc.SetTextAlign(TA_RIGHT | TA_BASELINE);
    c.dc.TextOut(150, 40, CString("RIGHT"));
    CRect ink = c.Ink();
    EXPECT_LE(ink.right, 151);
    EXPECT_GE(ink.right, 146);
    EXPECT_LE(ink.bottom, 41);
    EXPECT_GE(ink.bottom, 38);
}

TEST(Text, DrawTextSingleLineCentred) {
    Canvas c(200, 50);
    CFont font;
    MakeFont(font, u"Arial", -13);
    c.dc.SelectObject(&font);
    c.dc.SetBkMode(TRANSPARENT);
    CRect r(0, 0, 200, 50);
    CSize ext = c.dc.GetTextExtent(CString("Centre"));
    int h = c.dc.DrawText(CString("Centre"), &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // With vertical centring the result runs from the top of the rectangle to the bottom of the
    // text: a 15 pixel line gives 17 + 15 = 32.
    EXPECT_EQ(h, (50 - ext.cy) / 2 + ext.cy);
    CRect ink = c.Ink();
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 100.0, 2.0);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 25.0, 4.0);
}

TEST(Text, DrawTextMeasuresWrapsAndEllipsizes) {
    Canvas c(300, 200);
    CFont font;
    MakeFont(font, u"Arial", -13);
    c.dc.SelectObject(&font);
    TEXTMETRIC tm;
    c.dc.GetTextMetrics(&tm);
    // Calculate-only: the rectangle grows to the single-line text; nothing is drawn.
    CRect calc(10, 10, 10, 10);
    int h = c.dc.DrawText(CString("Measure me"), &calc, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(h, tm.tmHeight);
    EXPECT_EQ(calc.Width(), c.dc.GetTextExtent(CString("Measure me")).cx);
    EXPECT_EQ(calc.Height(), tm.tmHeight);
    EXPECT_TRUE(c.Ink().IsRectEmpty());
    // Word breaking at a narrow width gives one line per word.
    CRect narrow(0, 0, 30, 0);
    h = c.dc.DrawText(CString("one two three"), &narrow, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(h, 3 * tm.tmHeight);
    // The limit is above the 30 asked for because a single word can be wider than the rectangle.
    EXPECT_LE(narrow.Width(), 40);
    // Explicit line breaks start new lines.
    CRect multi(0, 0, 300, 0);
    // The pair \r\n counts as one break, so this is three lines, not four.
    EXPECT_EQ(c.dc.DrawText(CString("a\nb\r\nc"), &multi, DT_CALCRECT), 3 * tm.tmHeight);
    // An ellipsis keeps a long line inside the rectangle.
    CRect box(0, 100, 80, 130);
    c.dc.SetBkMode(TRANSPARENT);
    c.dc.DrawText(CString("A rather long caption that does not fit"), &box, DT_SINGLELINE | DT_END_ELLIPSIS);
    CRect ink = c.Ink();
    EXPECT_LE(ink.right, 80);
    // Guards against cutting too much: the shortened caption still has to use most of the 80
    // pixels. The earlier calls only measured, so the ink is the caption's alone.
    EXPECT_GT(ink.right, 50);
}

TEST(Text, PrefixesAreHiddenUnlessNoPrefix) {
    Canvas c(200, 40);
    CRect a(0, 0, 0, 0), b(0, 0, 0, 0);
    c.dc.DrawText(CString("&Save"), &a, DT_CALCRECT | DT_SINGLELINE);
    c.dc.DrawText(CString("Save"), &b, DT_CALCRECT | DT_SINGLELINE);
    // The ampersand marks the next letter and takes no width itself; with DT_NOPREFIX below it is
    // drawn and widens the text.
    EXPECT_EQ(a.Width(), b.Width());
    CRect d(0, 0, 0, 0);
    c.dc.DrawText(CString("&Save"), &d, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_GT(d.Width(), b.Width());
}

TEST(Text, PositiveHeightIsTheCellHeight) {
    Canvas c(10, 10);
    CFont cell, em;
    MakeFont(cell, u"Arial", 20);
    MakeFont(em, u"Arial", -20);
    TEXTMETRIC a, b;
    c.dc.SelectObject(&cell);
    c.dc.GetTextMetrics(&a);
    c.dc.SelectObject(&em);
    c.dc.GetTextMetrics(&b);
    EXPECT_NEAR(a.tmHeight, 20, 1);
    EXPECT_GT(b.tmHeight, a.tmHeight);
    // Internal leading is the part of the cell beyond the em, which is 20 here.
    EXPECT_EQ(b.tmInternalLeading, b.tmHeight - 20);
}

TEST(Text, PointFontsFollowTheDeviceResolution) {
    Canvas c(10, 10);
    CFont f;
    // The size is in tenths of a point: 120 is 12 points, or 16 pixels at 96 per inch.
    ASSERT_TRUE(f.CreatePointFont(120, u"Arial", &c.dc));
    LOGFONT lf;
    f.GetLogFont(&lf);
    EXPECT_EQ(lf.lfHeight, -16);
    CString face;
    c.dc.SelectObject(&f);
    c.dc.GetTextFace(face);
    EXPECT_EQ(face, "Arial");
}
