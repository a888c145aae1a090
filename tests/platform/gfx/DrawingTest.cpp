#include "GfxTestSupport.h"

#include <gtest/gtest.h>

using kvtest::Canvas;

namespace {
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
} // namespace

TEST(Drawing, RectangleWithThreePixelPenIsCentredOnTheOutline) {
    Canvas c(40, 40);
    CPen pen(PS_SOLID, 3, kRed);
    CBrush brush(kBlue);
    CPen* oldPen = c.dc.SelectObject(&pen);
    CBrush* oldBrush = c.dc.SelectObject(&brush);
    c.dc.Rectangle(10, 10, 30, 30);
    // The outline runs through pixel 10 and pixel 29 (the right and bottom edges are excluded),
    // one pixel either side of it.
    EXPECT_EQ(c.Px(8, 20), kWhite);
    EXPECT_EQ(c.Px(9, 20), kRed);
    EXPECT_EQ(c.Px(11, 20), kRed);
    EXPECT_EQ(c.Px(12, 20), kBlue);
    EXPECT_EQ(c.Px(27, 20), kBlue);
    EXPECT_EQ(c.Px(28, 20), kRed);
    EXPECT_EQ(c.Px(30, 20), kRed);
    EXPECT_EQ(c.Px(31, 20), kWhite);
    EXPECT_EQ(c.Px(20, 9), kRed);
    EXPECT_EQ(c.Px(20, 31), kWhite);
    EXPECT_EQ(c.Px(20, 20), kBlue);
    // SelectObject answers the objects selected before.
    EXPECT_EQ(c.dc.SelectObject(oldPen), &pen);
    EXPECT_EQ(c.dc.SelectObject(oldBrush), &brush);
}

TEST(Drawing, OnePixelRectangleCoversItsBoundsLessRightAndBottom) {
    Canvas c(20, 20);
    c.dc.Rectangle(2, 2, 10, 8); // black pen, white brush
    EXPECT_EQ(c.Ink(), CRect(2, 2, 10, 8));
    EXPECT_EQ(c.Px(9, 5), kBlack);
    EXPECT_EQ(c.Px(5, 7), kBlack);
    EXPECT_EQ(c.Px(5, 5), kWhite);
    // A null pen fills one pixel less on the right and at the bottom.
    Canvas d(20, 20);
    CBrush b(kBlue);
    d.dc.SelectObject(&b);
    d.dc.SelectStockObject(NULL_PEN);
    d.dc.Rectangle(2, 2, 10, 8);
    EXPECT_EQ(d.Ink(), CRect(2, 2, 9, 7));
}

TEST(Drawing, EllipseFillsInsideItsBounds) {
    Canvas c(60, 40);
    CBrush b(kBlue);
    c.dc.SelectObject(&b);
    c.dc.SelectStockObject(BLACK_PEN);
    c.dc.Ellipse(10, 5, 50, 35);
    EXPECT_EQ(c.Px(30, 20), kBlue);
    EXPECT_EQ(c.Px(11, 6), kWhite); // the corner of the bounds lies outside
    EXPECT_EQ(c.Px(48, 33), kWhite);
    EXPECT_EQ(c.Px(10, 20), kBlack); // leftmost point of the outline
    EXPECT_EQ(c.Px(30, 5), kBlack);
    CRect ink = c.Ink();
    EXPECT_EQ(ink, CRect(10, 5, 50, 35));
    // A hollow ellipse over a picture leaves the picture visible inside.
    Canvas d(60, 40);
    d.dc.FillSolidRect(0, 0, 60, 40, kRed);
    d.dc.SelectStockObject(NULL_BRUSH);
    d.dc.Ellipse(10, 5, 50, 35);
    EXPECT_EQ(d.Px(30, 20), kRed);
}

TEST(Drawing, LinesLeaveOutTheirLastPoint) {
    Canvas c(20, 20);
    c.dc.MoveTo(2, 5);
    c.dc.LineTo(12, 5);
    EXPECT_EQ(c.Ink(), CRect(2, 5, 12, 6));
    EXPECT_EQ(c.dc.GetCurrentPosition(), CPoint(12, 5));
    Canvas d(20, 20);
    d.dc.MoveTo(3, 3);
    d.dc.LineTo(10, 10);
    for (int i = 3; i < 10; ++i) {
        EXPECT_EQ(d.Px(i, i), kBlack) << i;
    }
    EXPECT_EQ(d.Px(10, 10), kWhite);
    EXPECT_EQ(d.Px(4, 3), kWhite);
}

TEST(Drawing, DashedLineAlternatesDashesAndGaps) {
    Canvas c(80, 10);
    CPen pen(PS_DASH, 1, kBlack);
    c.dc.SelectObject(&pen);
    c.dc.SetBkMode(TRANSPARENT);
    c.dc.MoveTo(0, 5);
    c.dc.LineTo(80, 5);
    // Cosmetic dashes are 18 pixels on and 6 off.
    EXPECT_EQ(c.Px(0, 5), kBlack);
    EXPECT_EQ(c.Px(17, 5), kBlack);
    EXPECT_EQ(c.Px(18, 5), kWhite);
    EXPECT_EQ(c.Px(23, 5), kWhite);
    EXPECT_EQ(c.Px(24, 5), kBlack);
    // With an opaque background the gaps take the background colour.
    Canvas d(80, 10);
    d.dc.SelectObject(&pen);
    d.dc.SetBkMode(OPAQUE);
    d.dc.SetBkColor(kRed);
    d.dc.MoveTo(0, 5);
    d.dc.LineTo(80, 5);
    EXPECT_EQ(d.Px(20, 5), kRed);
    EXPECT_EQ(d.Px(10, 5), kBlack);
}

TEST(Drawing, GeometricFlatCapPenStopsAtTheEndPoints) {
    Canvas c(40, 20);
    LOGBRUSH lb{BS_SOLID, kBlack, 0};
    CPen pen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_SOLID, 4, &lb);
    c.dc.SelectObject(&pen);
    c.dc.MoveTo(10, 10);
    c.dc.LineTo(30, 10);
    EXPECT_EQ(c.Ink(), CRect(10, 8, 30, 12));
    // The round caps of a wide pen made by CreatePen reach beyond the ends.
    Canvas d(40, 20);
    CPen round(PS_SOLID, 4, kBlack);
    d.dc.SelectObject(&round);
    d.dc.MoveTo(10, 10);
    d.dc.LineTo(30, 10);
    EXPECT_LT(d.Ink().left, 10);
}

TEST(Drawing, ClippedFillStaysInsideTheClipRectangle) {
    Canvas c(40, 40);
    c.dc.IntersectClipRect(10, 10, 20, 20);
    c.dc.FillSolidRect(0, 0, 40, 40, kRed);
    EXPECT_EQ(c.Ink(), CRect(10, 10, 20, 20));
    CRect box;
    EXPECT_EQ(c.dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(box, CRect(10, 10, 20, 20));
    c.dc.ExcludeClipRect(12, 12, 14, 14);
    EXPECT_EQ(c.dc.GetClipBox(&box), COMPLEXREGION);
    EXPECT_FALSE(c.dc.PtVisible(13, 13));
    EXPECT_TRUE(c.dc.PtVisible(15, 15));
    // A clip region (device units) replaces the clip; none restores the whole bitmap.
    CRgn rgn;
    rgn.CreateEllipticRgn(0, 0, 40, 40);
    c.dc.SelectClipRgn(&rgn);
    c.dc.FillSolidRect(0, 0, 40, 40, kBlue);
    EXPECT_EQ(c.Px(20, 20), kBlue);
    EXPECT_EQ(c.Px(1, 1), kWhite);
    c.dc.SelectClipRgn(nullptr);
    c.dc.FillSolidRect(0, 0, 2, 2, kBlack);
    EXPECT_EQ(c.Px(1, 1), kBlack);
}

TEST(Drawing, SaveDcRestoresObjectsColoursAndClip) {
    Canvas c(20, 20);
    CPen red(PS_SOLID, 1, kRed);
    int saved = c.dc.SaveDC();
    c.dc.SelectObject(&red);
    c.dc.SetTextColor(kRed);
    c.dc.SetBkMode(TRANSPARENT);
    c.dc.IntersectClipRect(0, 0, 5, 5);
    EXPECT_TRUE(c.dc.RestoreDC(saved));
    EXPECT_EQ(c.dc.GetTextColor(), kBlack);
    EXPECT_EQ(c.dc.GetBkMode(), OPAQUE);
    EXPECT_NE(c.dc.GetCurrentPen(), &red);
    EXPECT_TRUE(c.dc.PtVisible(10, 10));
    EXPECT_FALSE(c.dc.RestoreDC(saved)); // used up
    c.dc.SaveDC();
    c.dc.SetTextColor(kBlue);
    EXPECT_TRUE(c.dc.RestoreDC(-1));
    EXPECT_EQ(c.dc.GetTextColor(), kBlack);
}

TEST(Drawing, HatchedBrushAndFloodFill) {
    Canvas c(16, 16);
    CBrush hatch(HS_CROSS, kBlack);
    c.dc.SetBkMode(TRANSPARENT);
    CRect all(0, 0, 16, 16);
    c.dc.FillRect(&all, &hatch);
    EXPECT_EQ(c.Px(7, 3), kBlack); // column 7 of every 8 x 8 cell
    EXPECT_EQ(c.Px(3, 7), kBlack);
    EXPECT_EQ(c.Px(3, 3), kWhite);

    Canvas d(20, 20);
    d.dc.SelectStockObject(NULL_BRUSH);
    d.dc.Rectangle(2, 2, 12, 12);
    CBrush blue(kBlue);
    d.dc.SelectObject(&blue);
    EXPECT_TRUE(d.dc.FloodFill(6, 6, kBlack));
    EXPECT_EQ(d.Px(6, 6), kBlue);
    EXPECT_EQ(d.Px(3, 10), kBlue);
    EXPECT_EQ(d.Px(2, 6), kBlack);              // the border stays
    EXPECT_EQ(d.Px(15, 15), kWhite);            // outside is not reached
    EXPECT_FALSE(d.dc.FloodFill(2, 6, kBlack)); // starting on the border fills nothing
}

TEST(Drawing, Rop2NotDrawnTwiceRemovesTheLine) {
    Canvas c(30, 30);
    c.dc.FillSolidRect(0, 0, 30, 30, RGB(10, 20, 30));
    c.dc.SetROP2(R2_NOT);
    c.dc.MoveTo(0, 15);
    c.dc.LineTo(30, 15);
    EXPECT_EQ(c.Px(5, 15), RGB(245, 235, 225));
    c.dc.MoveTo(0, 15);
    c.dc.LineTo(30, 15);
    EXPECT_EQ(c.Px(5, 15), RGB(10, 20, 30));
    c.dc.SetROP2(R2_COPYPEN);
    CRect r(0, 0, 10, 10);
    c.dc.InvertRect(&r);
    EXPECT_EQ(c.Px(5, 5), RGB(245, 235, 225));
    c.dc.DrawFocusRect(&r);
    c.dc.DrawFocusRect(&r);
    EXPECT_EQ(c.Px(0, 0), RGB(245, 235, 225));
}

TEST(Drawing, EdgesUseTheSystemColours) {
    Canvas c(20, 20);
    CRect r(0, 0, 20, 20);
    c.dc.DrawEdge(&r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    EXPECT_EQ(r, CRect(2, 2, 18, 18));
    EXPECT_EQ(c.Px(0, 10), GetSysColor(COLOR_3DSHADOW));
    EXPECT_EQ(c.Px(1, 10), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(c.Px(19, 10), GetSysColor(COLOR_3DHILIGHT));
    EXPECT_EQ(c.Px(18, 10), GetSysColor(COLOR_3DLIGHT));
    c.dc.Draw3dRect(4, 4, 10, 10, kRed, kBlue);
    EXPECT_EQ(c.Px(4, 8), kRed);
    EXPECT_EQ(c.Px(13, 8), kBlue);
    CRect box(0, 0, 13, 13);
    Canvas d(13, 13);
    EXPECT_TRUE(d.dc.DrawFrameControl(&box, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED));
    EXPECT_EQ(d.Px(0, 6), GetSysColor(COLOR_3DSHADOW));
    EXPECT_NE(d.Px(5, 8), GetSysColor(COLOR_WINDOW)); // the tick
    Canvas e(13, 13);
    EXPECT_TRUE(e.dc.DrawFrameControl(&box, DFC_BUTTON, DFCS_BUTTONCHECK));
    EXPECT_EQ(e.Px(5, 8), GetSysColor(COLOR_WINDOW));
}

TEST(Drawing, TwipsMappingScalesAndFlipsY) {
    Canvas c(200, 200);
    c.dc.SetMapMode(MM_TWIPS);
    POINT p{1440, -720}; // one inch right, half an inch down
    c.dc.LPtoDP(&p);
    EXPECT_EQ(p.x, 96);
    EXPECT_EQ(p.y, 48);
    c.dc.DPtoLP(&p);
    EXPECT_EQ(p.x, 1440);
    EXPECT_EQ(p.y, -720);
    CRect r(0, 0, 1440, -1440);
    c.dc.FillSolidRect(&r, kRed);
    EXPECT_EQ(c.Px(95, 95), kRed);
    EXPECT_EQ(c.Px(97, 50), kWhite);
    // Window extents change only in the scalable modes.
    c.dc.SetMapMode(MM_TEXT);
    c.dc.SetWindowExt(10, 10);
    EXPECT_EQ(c.dc.GetWindowExt(), CSize(1, 1));
    c.dc.SetMapMode(MM_ANISOTROPIC);
    c.dc.SetWindowExt(100, 100);
    c.dc.SetViewportExt(50, 200);
    c.dc.SetViewportOrg(10, 0);
    POINT q{20, 20};
    c.dc.LPtoDP(&q);
    EXPECT_EQ(q.x, 20);
    EXPECT_EQ(q.y, 40);
    EXPECT_EQ(c.dc.GetDeviceCaps(LOGPIXELSX), 96);
    EXPECT_EQ(c.dc.GetDeviceCaps(LOGPIXELSY), 96);
}

TEST(Drawing, ShapesSceneMatchesTheReferencePicture) {
    Canvas c(120, 80);
    CPen thick(PS_SOLID, 3, kRed);
    CBrush blue(RGB(0, 0, 200));
    c.dc.SelectObject(&thick);
    c.dc.SelectObject(&blue);
    c.dc.Rectangle(5, 5, 45, 35);
    c.dc.SelectStockObject(BLACK_PEN);
    CBrush green(RGB(0, 160, 0));
    c.dc.SelectObject(&green);
    c.dc.Ellipse(55, 5, 115, 45);
    CPen dash(PS_DASH, 1, kBlack);
    c.dc.SelectObject(&dash);
    c.dc.SetBkMode(TRANSPARENT);
    c.dc.MoveTo(5, 60);
    c.dc.LineTo(115, 60);
    POINT tri[3] = {{10, 75}, {40, 65}, {40, 78}};
    c.dc.SelectStockObject(BLACK_PEN);
    c.dc.Polygon(tri, 3);
    c.dc.RoundRect(60, 50, 110, 78, 12, 12);
    std::string ref = std::string(KV_TEST_SOURCE_DIR) + "/platform/gfx/fixtures/shapes.png";
    if (std::getenv("KV_UPDATE_REFERENCES")) {
        ASSERT_TRUE(c.SavePng(ref));
    }
    cairo_surface_t* expected = cairo_image_surface_create_from_png(ref.c_str());
    ASSERT_EQ(cairo_surface_status(expected), CAIRO_STATUS_SUCCESS) << ref;
    ASSERT_EQ(cairo_image_surface_get_width(expected), 120);
    int diff = 0;
    for (int y = 0; y < 80; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(expected) +
                                                      y * cairo_image_surface_get_stride(expected));
        for (int x = 0; x < 120; ++x) {
            COLORREF want = RGB((row[x] >> 16) & 0xFF, (row[x] >> 8) & 0xFF, row[x] & 0xFF);
            diff += want != c.Px(x, y);
        }
    }
    cairo_surface_destroy(expected);
    EXPECT_EQ(diff, 0);
}
