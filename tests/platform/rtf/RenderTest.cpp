/*
 * Renders one shared RTF sample along several routes: to a cairo image, to a cairo PDF page, and
 * through device contexts for a bitmap and a PDF. Bitmap output is compared with a stored PNG by
 * counting differing pixels, and PDF output is passed to pdftotext and searched for phrases. Two
 * tests compare against the same PNG, so canvas size, origin and scale have to stay equal in both.
 * Two further tests use objects of their own, for page breaking and selection colour and for a BMP
 * picture.
 */
#include "RtfTestSupport.h"

#include "platform/gfx/GfxTestSupport.h"
#include "platform/rtf/RichTextDC.h"

#include "platform/image/CxImage.h"
#include "platform/rtf/Renderer.h"
#include "platform/rtf/RichEditModel.h"
#include "platform/rtf/RichTextControl.h"
#include "support/TempDir.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

using namespace kv::rtf;

namespace {

// The tests depend on details here: colour 3 (255, 240, 160) fills the table cells and colour 1
// (200, 0, 0) is the red word, both looked for in the pixels, while the \v word must not reach the
// PDF text.
const char* kSample =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
    "{\\colortbl;\\red200\\green0\\blue0;\\red0\\green0\\blue180;\\red255\\green240\\blue160;}"
    "\\pard\\qc\\b\\fs32 Rendered heading\\b0\\fs24\\par "
    "\\pard Plain, {\\i italic}, {\\cf1 red} and {\\ul underlined} text that wraps onto a second line.\\par "
    "\\pard{\\*\\pn\\pnlvlblt\\pnf0\\pnindent0{\\pntxtb\\'95}}\\fi-300\\li300 first point\\par "
    "second point {\\v hidden}\\par"
    "\\pard\\trowd\\trgaph60\\clcbpat3\\clbrdrb\\brdrs\\brdrw30\\brdrcf2\\cellx2000\\clbrdrb\\brdrs\\brdrw30\\brdrcf2\\cellx4000"
    "\\pard\\intbl\\f1 Cell one\\cell Cell two\\cell\\row"
    "\\pard After the table.\\par}";

// Owns its surface and destroys it with itself. The sized constructor paints white because a new
// RGB24 surface starts out black.
struct Image {
    cairo_surface_t* s;
    explicit Image(int w, int h) : s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h)) {
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    // cairo answers a missing or unreadable PNG with a surface in an error state, not with null,
    // so ok() has to be asked before the pixels are used.
    explicit Image(const std::string& png) : s(cairo_image_surface_create_from_png(png.c_str())) {}
    ~Image() { cairo_surface_destroy(s); }
    bool ok() const { return cairo_surface_status(s) == CAIRO_STATUS_SUCCESS; }
};

// Loaded on the first call and then shared by the tests in this process, so a test that edited it
// would change what later ones draw. The 320 pixel view decides where lines wrap.
RichTextControl& Sample() {
    static RichTextControl c;
    static bool loaded = false;
    if (!loaded) {
        c.SetViewSize(320, 240);
        c.Load(kSample, RichTextControl::kFormatRtf, false);
        loaded = true;
    }
    return c;
}

// Fraction of pixels whose colour differs by more than a small amount.
double Difference(cairo_surface_t* a, cairo_surface_t* b) {
    int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b)) {
        return 1.0;
    }
    // Pending drawing must reach memory before the bytes are read directly.
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const unsigned char* pa = cairo_image_surface_get_data(a);
    const unsigned char* pb = cairo_image_surface_get_data(b);
    int sa = cairo_image_surface_get_stride(a), sb = cairo_image_surface_get_stride(b);
    long differ = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Compares the three colour bytes and skips the fourth, which RGB24 leaves unused. The
            // break counts a pixel once however many channels differ.
            for (int ch = 0; ch < 3; ++ch) {
                if (std::abs(pa[y * sa + x * 4 + ch] - pb[y * sb + x * 4 + ch]) > 48) {
                    ++differ;
                    break;
                }
            }
        }
    }
    // For 320 x 240 that is a share of 76800 pixels, so the tests' limit of 0.005 lets 384 of them
    // differ.
    return static_cast<double>(differ) / (w * h);
}

} // namespace

TEST(Render, MemoryPictureMatchesTheReference) {
    Image img(320, 240);
    cairo_t* cr = cairo_create(img.s);
    Sample().Render(cr, 4, 4, 1.0 / kTwipsPerPixel);
    cairo_destroy(cr);
    const std::string ref = std::string(KV_TEST_SOURCE_DIR) + "/platform/rtf/fixtures/render-reference.png";
    // With this variable set the fresh picture replaces the reference first, so the comparison
    // below is between the picture and itself.
    if (std::getenv("KV_UPDATE_REFERENCES")) {
        cairo_surface_write_to_png(img.s, ref.c_str());
    }
    Image want(ref);
    ASSERT_TRUE(want.ok()) << ref;
    double diff = Difference(img.s, want.s);
    if (diff > 0.005) {
        kvtest::TempDir keep;
        cairo_surface_write_to_png(img.s, "/tmp/rtf-render-actual.png");
    }
    EXPECT_LE(diff, 0.005);
    // something was drawn in the table's background colour and in red
    cairo_surface_flush(img.s);
    const unsigned char* p = cairo_image_surface_get_data(img.s);
    int stride = cairo_image_surface_get_stride(img.s);
    bool yellow = false, red = false;
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) {
            const unsigned char* px = p + y * stride + x * 4; // B, G, R
            // The flat cell fill is matched exactly, but red gets loose bounds because smoothing
            // blends glyph edges with the white behind them.
            yellow = yellow || (px[2] == 255 && px[1] == 240 && px[0] == 160);
            red = red || (px[2] > 150 && px[1] < 60 && px[0] < 60);
        }
    }
    EXPECT_TRUE(yellow);
    EXPECT_TRUE(red);
}

TEST(Render, PdfPageCarriesTheSameText) {
    kvtest::TempDir dir;
    std::string pdf = dir / "page.pdf";
    cairo_surface_t* s = cairo_pdf_surface_create(pdf.c_str(), 320 * 0.75, 240 * 0.75);
    cairo_t* cr = cairo_create(s);
    // PDF surfaces are measured in points, so the page is 240 x 180, and this scale lets Render
    // keep its pixel coordinates.
    cairo_scale(cr, 0.75, 0.75); // points per pixel
    Sample().Render(cr, 4, 4, 1.0 / kTwipsPerPixel);
    cairo_destroy(cr);
    // Writes out the rest of the PDF, which has to happen before pdftotext opens the file.
    cairo_surface_finish(s);
    cairo_surface_destroy(s);
    std::string cmd = "pdftotext -layout '" + pdf + "' -";
    FILE* f = popen(cmd.c_str(), "r");
    // popen starts a shell, so a missing pdftotext still gives a stream here and shows up as empty
    // text in the checks below.
    ASSERT_NE(f, nullptr);
    std::string text;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof(buf), f)) {
        text.append(buf, n);
    }
    pclose(f);
    for (const char* want : {"Rendered heading", "italic", "first point", "second point", "Cell one",
                             "Cell two", "After the table."}) {
        EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
    }
    EXPECT_EQ(text.find("hidden"), std::string::npos);
}

TEST(Render, FormatRangeAnswersTheFirstCharacterThatDidNotFit) {
    RichEditModel m;
    FixedMeasurer fixed(100);
    m.SetMeasurer(&fixed);
    // The lines start at 0, 4, 8 and 14. Two lines take 480 of the 500 twips and a third would
    // need 720, so the first page ends before 8 and the second holds the rest.
    m.SetWindowText("one\rtwo\rthree\rfour");
    // lines are 240 twips high: a page of 500 takes two
    EXPECT_EQ(m.FormatRange(nullptr, CRect(0, 0, 5000, 500), 1.0 / 15, 0, -1, false), 8);
    EXPECT_EQ(m.FormatRange(nullptr, CRect(0, 0, 5000, 500), 1.0 / 15, 8, -1, false), m.GetTextLength());
    Image img(100, 100);
    cairo_t* cr = cairo_create(img.s);
    m.SetSel(0, 3);
    m.HideSelection(FALSE);
    m.Draw(cr, 0, 0);
    cairo_destroy(cr);
    cairo_surface_flush(img.s);
    const unsigned char* px = cairo_image_surface_get_data(img.s);
    // Byte 2 of the first pixel is its red channel, which would be 255 on the bare white ground.
    EXPECT_EQ(px[2], 51); // the selection's colour behind the first characters
}

TEST(Render, ThroughADeviceContextMatchesTheCairoRendering) {
    kvtest::Canvas canvas(320, 240);
    // The rectangle's corner (4, 4) repeats the origin used for the reference picture; another
    // origin would shift every glyph against it.
    DrawRichText(canvas.dc, Sample(), CRect(4, 4, 320, 240));
    Image want(std::string(KV_TEST_SOURCE_DIR) + "/platform/rtf/fixtures/render-reference.png");
    ASSERT_TRUE(want.ok());
    EXPECT_LE(Difference(kv::gfx::BitmapSurface(canvas.bitmap), want.s), 0.005);
    // clipped to the rectangle: nothing right of x = 100
    kvtest::Canvas narrow(320, 240);
    DrawRichText(narrow.dc, Sample(), CRect(4, 4, 100, 240));
    EXPECT_LE(narrow.Ink().right, 100);

    // a PDF page through the printing context keeps the text
    kvtest::TempDir dir;
    CPdfDC pdf;
    ASSERT_TRUE(pdf.Create(CString::FromUtf8(dir / "dc.pdf"), 320 * 0.75, 240 * 0.75, 96));
    pdf.StartDoc(u"page");
    pdf.StartPage();
    DrawRichText(pdf, Sample(), CRect(4, 4, 320, 240));
    pdf.EndPage();
    // The document has to be ended before pdftotext reads it, and a negative result means that it
    // failed.
    ASSERT_GE(pdf.EndDoc(), 0);
    FILE* f = popen(("pdftotext '" + (dir / "dc.pdf") + "' -").c_str(), "r");
    ASSERT_NE(f, nullptr);
    std::string text;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof(buf), f)) {
        text.append(buf, n);
    }
    pclose(f);
    EXPECT_NE(text.find("Rendered heading"), std::string::npos) << text;
    EXPECT_NE(text.find("Cell two"), std::string::npos) << text;
}

TEST(Render, PicturesInOtherFormatsAreDrawn) {
    kvtest::TempDir dir;
    CxImage pic;
    ASSERT_TRUE(pic.Create(20, 10, 24));
    for (long y = 0; y < 10; ++y) {
        for (long x = 0; x < 20; ++x)
            pic.SetPixelColor(x, y, RGB(0, 160, 0));
    }
    const std::string path = dir / "green.bmp";
    ASSERT_TRUE(pic.Save(CString::FromUtf8(path), CXIMAGE_FORMAT_BMP));
    RichTextControl c;
    c.SetViewSize(200, 100);
    ASSERT_GT(c.InsertPicture(CString::FromUtf8(path), -1, 1, 0, 0, 100, 100, 3, 0, 0, 0, 0), 0);
    Image img(200, 100);
    cairo_t* cr = cairo_create(img.s);
    c.Render(cr, 0, 0, 1.0 / kTwipsPerPixel);
    cairo_destroy(cr);
    cairo_surface_flush(img.s);
    // Pixel (10, 5), the middle of the 20 x 10 picture placed at the origin, well away from its
    // edges.
    const unsigned char* px =
        cairo_image_surface_get_data(img.s) + 5 * cairo_image_surface_get_stride(img.s) + 10 * 4;
    EXPECT_EQ(px[1], 160); // green
    EXPECT_LT(px[2], 20);
}
