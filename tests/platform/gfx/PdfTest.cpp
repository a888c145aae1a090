/*
 * Prints a scene to a PDF, rasterises it with the external pdftoppm tool and compares the result
 * pixel by pixel with the same scene drawn on a bitmap. Scene takes any CDC, so both targets run
 * identical calls. A second test covers the failures: a bad path shows up when the document ends,
 * bad arguments when the DC is created.
 */
#include "GfxTestSupport.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using kvtest::Canvas;

namespace {
// The same drawing for every target.
void Scene(CDC& dc) {
    dc.FillSolidRect(0, 0, 160, 100, RGB(255, 255, 255));
    CPen thick(PS_SOLID, 3, RGB(200, 0, 0));
    CBrush blue(RGB(0, 0, 200));
    CPen* oldPen = dc.SelectObject(&thick);
    CBrush* oldBrush = dc.SelectObject(&blue);
    dc.Rectangle(10, 10, 70, 50);
    dc.SelectStockObject(BLACK_PEN);
    CBrush green(RGB(0, 160, 0));
    // The returned brush is ignored because oldBrush already holds the original one, which is
    // selected back at the end.
    dc.SelectObject(&green);
    dc.Ellipse(90, 10, 150, 50);
    dc.IntersectClipRect(10, 60, 60, 90);
    // The fill spans the full width from y = 55 to 100, but the clip lets through just x 10 to 60
    // and y 60 to 90. A target that ignores clipping differs visibly.
    dc.FillSolidRect(0, 55, 160, 45, RGB(240, 200, 0));
    // Without this the text at x = 75 would fall outside the clip and vanish.
    dc.SelectClipRgn(nullptr);
    CFont font;
    LOGFONT lf;
    lf.lfHeight = -16;
    std::u16string_view face(u"Arial");
    std::copy(face.begin(), face.end(), lf.lfFaceName);
    font.CreateFontIndirect(&lf);
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(75, 65, CString("PDF"));
    dc.SelectObject(oldFont);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}
} // namespace

TEST(Pdf, PrintedPageRendersLikeTheBitmap) {
    kvtest::TempDir tmp;
    std::string pdf = tmp / "page.pdf";
    {
        CPdfDC dc;
        // The page size is in points: 160 pixels at 96 per inch are 120 points and 100 pixels are
        // 75. HORZRES below gives the 160 back.
        ASSERT_TRUE(dc.Create(CString(pdf), 160 * 72.0 / 96, 100 * 72.0 / 96, 96));
        EXPECT_TRUE(dc.IsPrinting());
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 96);
        EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 160);
        EXPECT_EQ(dc.StartDoc(u"test"), 1);
        EXPECT_EQ(dc.StartPage(), 1);
        Scene(dc);
        EXPECT_EQ(dc.EndPage(), 1);
        EXPECT_EQ(dc.EndDoc(), 1);
    }
    ASSERT_TRUE(std::filesystem::exists(pdf));
    std::string png = tmp / "page";
    // 96 per inch yields one raster pixel per drawing unit, and -singlefile keeps a page number
    // out of the name, so the output is page.png.
    std::string cmd = "pdftoppm -r 96 -png -singlefile '" + pdf + "' '" + png + "' 2>/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    cairo_surface_t* page = cairo_image_surface_create_from_png((png + ".png").c_str());
    ASSERT_EQ(cairo_surface_status(page), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_image_surface_get_width(page), 160);
    ASSERT_EQ(cairo_image_surface_get_height(page), 100);

    Canvas bitmap(160, 100);
    Scene(bitmap.dc);
    int off = 0;
    for (int y = 0; y < 100; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(page) +
                                                      y * cairo_image_surface_get_stride(page));
        for (int x = 0; x < 160; ++x) {
            COLORREF want = bitmap.Px(x, y);
            int d = std::abs(int((row[x] >> 16) & 0xFF) - GetRValue(want)) +
                    std::abs(int((row[x] >> 8) & 0xFF) - GetGValue(want)) +
                    std::abs(int(row[x] & 0xFF) - GetBValue(want));
            // A pixel counts when its three channel differences add up to more than 96 of a
            // possible 765. Fewer than 640 of the 16,000 pixels may count.
            off += d > 96;
        }
    }
    cairo_surface_destroy(page);
    // Only the anti-aliased edges of the PDF rendering may differ.
    EXPECT_LT(off, 160 * 100 * 4 / 100) << off;
}

TEST(Pdf, UnwritablePathFailsAtEndDoc) {
    CPdfDC dc;
    // Create accepts a path in a folder that does not exist; the error surfaces at EndDoc.
    ASSERT_TRUE(dc.Create(CString("/nonexistent-folder/x.pdf"), 100, 100));
    dc.StartDoc(u"x");
    dc.StartPage();
    dc.EndPage();
    EXPECT_EQ(dc.EndDoc(), -1);
    CPdfDC bad;
    EXPECT_FALSE(bad.Create(CString(""), 100, 100));
    EXPECT_FALSE(bad.Create(CString("/tmp/x.pdf"), -1, 100));
    CDC screen;
    EXPECT_EQ(screen.StartDoc(u"x"), -1);
}
