// The simple kinds drawn into a memory bitmap, checked pixel by pixel.
#include "objects/simple/ComponentButton.h"
#include "objects/simple/ComponentFacebookComments.h"
#include "objects/simple/ComponentLine.h"
#include "objects/simple/ComponentLink.h"
#include "objects/simple/ComponentMedia.h"
#include "objects/simple/ComponentShape.h"
#include "objects/simple/ComponentYouTube.h"
#include "objects/simple/SimplePainting.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/GfxTestSupport.h"
#include "platform/gfx/SysColors.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);

// Bounding box of the pixels inside an area that match.
template <class Match> CRect InkWhere(const kvtest::Canvas& canvas, const CRect& area, Match match) {
    // The box starts inside out, so the first match sets all four edges. For an area of
    // (0,0)-(130,90) it starts as left 130, top 90, right 0, bottom 0, and a single match at (5,7)
    // turns it into (5,7)-(6,8).
    CRect box(area.right, area.bottom, area.left, area.top);
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (match(canvas.Px(x, y))) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                // Right and bottom are exclusive, as in any CRect, so they lie one past the last
                // matching pixel: rows 19 to 21 give top 19 and bottom 22.
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
        }
    }
    // Without a match the box is still inside out; returning a zero CRect instead lets a test
    // compare "no ink" with CRect().
    return box.IsRectEmpty() ? CRect() : box;
}

CRect InkOf(const kvtest::Canvas& canvas, const CRect& area, COLORREF colour) {
    return InkWhere(canvas, area, [colour](COLORREF c) { return c == colour; });
}

// Text pixels: dark in every channel (the caption's edges are blended with the face).
bool IsDark(COLORREF c) {
    // A blended edge pixel counts only when all three channels are below 128, so the lighter
    // fringe of a letter is left out and the measured ink can be a little narrower than the text.
    return GetRValue(c) < 128 && GetGValue(c) < 128 && GetBValue(c) < 128;
}

TEST(SimpleDrawing, AShownLineIsDrawnWithItsWidthAndColour) {
    kvtest::Canvas canvas(100, 50);
    CComponentLine line;
    line.SetLineWidth(3);
    line.SetLineColour(kRed);
    line.SetPoints(CPoint(10, 20), CPoint(90, 20), TRUE);
    line.Draw(&canvas.dc);
    EXPECT_EQ(canvas.Ink(), CRect()); // hidden until its screen is shown
    line.Show();
    line.Draw(&canvas.dc);
    // A width of 3 centred on y 20 covers one row to each side of it.
    for (int y : {19, 20, 21}) {
        EXPECT_EQ(canvas.Px(50, y), kRed) << y;
    }
    EXPECT_EQ(canvas.Px(50, 17), kWhite);
    EXPECT_EQ(canvas.Px(50, 23), kWhite);
    const CRect ink = canvas.Ink();
    EXPECT_EQ(ink.top, 19);
    EXPECT_EQ(ink.bottom, 22);
    // The ends are held loosely: ink has to reach from x 11 or less to at least x 88, which leaves
    // open how the pen finishes the line at 10 and 90.
    EXPECT_LE(ink.left, 11);
    EXPECT_GE(ink.right, 89);
}

TEST(SimpleDrawing, AFilledEllipseWithoutOutlineShowsInOneColour) {
    kvtest::Canvas canvas(130, 90);
    CComponentEllipse ellipse;
    ellipse.SetPosition(CRect(10, 10, 110, 70), FALSE);
    ellipse.SetFilled(TRUE);
    ellipse.SetFillColour(kBlue);
    ellipse.SetOutlined(FALSE);
    // Red and a width of 3 are set although the outline is off, so any use of the line colour
    // would show up in the search for red below.
    ellipse.SetLineColour(kRed);
    ellipse.SetLineWidth(3);
    ellipse.Draw(&canvas.dc);
    EXPECT_EQ(canvas.Px(60, 40), kBlue);
    EXPECT_EQ(canvas.Px(11, 40), kBlue);  // the outline is drawn in the fill colour
    EXPECT_EQ(canvas.Px(12, 12), kWhite); // the corners of the box stay outside the figure
    EXPECT_EQ(canvas.Px(107, 67), kWhite);
    EXPECT_EQ(InkOf(canvas, CRect(0, 0, 130, 90), kRed), CRect());
    const CRect ink = canvas.Ink();
    // A pen 3 wide centred on the box's edge may reach past it, hence the margin of 2 around x 10
    // and 110.
    EXPECT_GE(ink.left, 8);
    EXPECT_LE(ink.right, 112);
}

TEST(SimpleDrawing, AHollowShapeLeavesWhatLiesUnderItVisible) {
    kvtest::Canvas canvas(60, 60);
    // The ground is green because a new rectangle's fill colour is white: on the blank white
    // canvas a wrongly filled shape would look just like a hollow one.
    canvas.dc.FillSolidRect(0, 0, 60, 60, kGreen);
    CComponentRectangle rectangle;
    rectangle.SetPosition(CRect(10, 10, 50, 50), FALSE);
    rectangle.SetLineWidth(1);
    rectangle.Draw(&canvas.dc);
    EXPECT_EQ(canvas.Px(30, 30), kGreen);
    EXPECT_EQ(canvas.Px(10, 30), RGB(0, 0, 0));
    EXPECT_EQ(canvas.Px(49, 30), RGB(0, 0, 0));
    EXPECT_EQ(canvas.Px(5, 5), kGreen);
    EXPECT_EQ(canvas.Px(50, 30), kGreen); // the right edge is left out
}

TEST(SimpleDrawing, TheButtonsCaptionIsDrawnCentredInItsFont) {
    const CRect box(10, 10, 210, 60);
    // The button's box less 3 pixels on each side, so that a dark border is not measured as part
    // of the caption.
    const CRect inside(13, 13, 207, 57);
    CRect inks[2];
    int sizes[2] = {8, 16};
    for (int i = 0; i < 2; ++i) {
        // Each size gets its own canvas; otherwise the 8-point caption would still be there when
        // the 16-point one is measured.
        kvtest::Canvas canvas(220, 70);
        CComponentButton button;
        button.SetPosition(box, FALSE);
        button.SetFont(u"Arial", sizes[i]);
        button.SetCaption(u"Print");
        button.Draw(&canvas.dc);
        EXPECT_EQ(canvas.Px(15, 15), ::GetSysColor(COLOR_BTNFACE));
        inks[i] = InkWhere(canvas, inside, IsDark);
        ASSERT_FALSE(inks[i].IsRectEmpty()) << sizes[i];

        CFont font;
        // The yardstick: the same face and point size as the button's, measured on the same device
        // context, so the expected width follows the installed font instead of a fixed number.
        font.CreateFont(kv::FontHeightForPoints(sizes[i]), 0, 0, 0, 400, 0, 0, 0, 1, 0, 0, 0, 0, u"Arial");
        CFont* old = canvas.dc.SelectObject(&font);
        const CSize extent = canvas.dc.GetTextExtent(u"Print");
        // The old font goes back before the new one is destroyed at the end of the pass, as a GDI
        // object must not be deleted while it is selected.
        canvas.dc.SelectObject(old);
        EXPECT_LE(inks[i].Width(), extent.cx) << sizes[i];
        // The extent includes the blank space beside the outer letters, which leaves no ink, so up
        // to 4 pixels may be missing.
        EXPECT_GE(inks[i].Width(), extent.cx - 4) << sizes[i];
        EXPECT_NEAR(inks[i].CenterPoint().x, box.CenterPoint().x, 3) << sizes[i];
        // "Print" has no descenders, so its ink does not sit exactly in the middle of the font's
        // line height; the vertical tolerance allows for that.
        EXPECT_NEAR(inks[i].CenterPoint().y, box.CenterPoint().y, 4) << sizes[i];
    }
    // Twice the point size should give about twice the ink; half as much again is enough here,
    // which leaves room for rounding and hinting. Multiplying first keeps the integer division
    // from losing more than a fraction.
    EXPECT_GT(inks[1].Width(), inks[0].Width() * 3 / 2);
    EXPECT_GT(inks[1].Height(), inks[0].Height() * 3 / 2);
}

TEST(SimpleDrawing, PlaceholdersFillTheObjectsRectangleAndALinkDrawsItsCaption) {
    CComponentYouTube video;
    CComponentFacebookComments comments;
    CComponentMedia media;
    for (CComponentBase* object : std::initializer_list<CComponentBase*>{&video, &comments, &media}) {
        kvtest::Canvas canvas(100, 100);
        object->SetPosition(CRect(20, 30, 80, 70), FALSE);
        object->Draw(&canvas.dc);
        EXPECT_EQ(canvas.Px(22, 66), ::GetSysColor(COLOR_3DFACE)) << object->GetType();
        // The corner only has to differ from the white canvas; the colour of the edge is left
        // open.
        EXPECT_NE(canvas.Px(20, 30), kWhite) << object->GetType();
        // One point just past each side. Right and bottom are exclusive, so x 80 and y 70 already
        // lie outside.
        for (CPoint outside : {CPoint(19, 50), CPoint(80, 50), CPoint(50, 29), CPoint(50, 70)}) {
            EXPECT_EQ(canvas.Px(outside.x, outside.y), kWhite)
                << object->GetType() << " " << outside.x << "," << outside.y;
        }
    }
    kvtest::Canvas canvas(100, 100);
    CComponentLink link;
    link.SetPosition(CRect(10, 10, 90, 30), FALSE);
    link.SetText(u"Link: Topic");
    link.Draw(&canvas.dc);
    // Its caption, within its rectangle.
    const CRect ink = canvas.Ink();
    EXPECT_FALSE(ink.IsRectEmpty());
    // The intersection equals the ink only if the ink lies wholly within the rectangle. Empty ink
    // would pass as well, which is why it is ruled out first.
    EXPECT_EQ(ink & CRect(10, 10, 90, 30), ink);
}
} // namespace
