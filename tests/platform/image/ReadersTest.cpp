// Pictures that readers of other programs load: alpha bit-field bitmaps, 16-colour PCX, CMYK JPEG,
// straight TIFF alpha, metafiles sized by their frame; and what the writers keep.
#include "platform/image/CxImage.h"

#include "platform/image/ImageFixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace {
using kv::image::test::Bytes;
using kv::image::test::Fixture;
using kv::image::test::Near;

// The graded alpha picture of the fixtures: colour (200, 100 + 10 y, 50), alpha by column.
constexpr int kAlphaByColumn[8] = {0, 10, 40, 90, 128, 170, 220, 255};

// A binary PPM (P6, maxval 255) as B, G, R rows.
bool ReadPpm(const std::string& path, int& w, int& h, std::vector<unsigned char>& rgb) {
    std::vector<unsigned char> b = Bytes(path);
    int maxval = 0, used = 0;
    std::string text(b.begin(), b.end());
    if (std::sscanf(text.c_str(), "P6 %d %d %d%n", &w, &h, &maxval, &used) != 3 || maxval != 255) {
        return false;
    }
    size_t off = static_cast<size_t>(used) + 1;
    if (b.size() < off + static_cast<size_t>(w) * h * 3) {
        return false;
    }
    rgb.assign(b.begin() + static_cast<long>(off),
               b.begin() + static_cast<long>(off) + static_cast<long>(w) * h * 3);
    return true;
}
} // namespace

TEST(Readers, SixteenBitBitFieldBitmapsKeepTheirAlpha) {
    struct Case {
        const char* file;
        int alphaBits;
    };
    for (Case c : {Case{"alpha-argb1555.bmp", 1}, Case{"alpha-argb4444.bmp", 4}}) {
        SCOPED_TRACE(c.file);
        CxImage img;
        ASSERT_TRUE(img.Load(CString(Fixture(c.file)), CXIMAGE_FORMAT_BMP)) << img.GetLastError();
        ASSERT_EQ(img.GetWidth(), 8u);
        ASSERT_TRUE(img.AlphaIsValid());
        int levels = (1 << c.alphaBits) - 1;
        for (long x = 0; x < 8; ++x) {
            // The alpha the layout can hold: the nearest of its levels (the 1555 writer sets its
            // alpha bit for opaque pixels only).
            int want = c.alphaBits == 1 ? (kAlphaByColumn[x] == 255 ? 255 : 0)
                                        : (kAlphaByColumn[x] * levels + 127) / 255 * 255 / levels;
            EXPECT_NEAR(img.AlphaGet(x, 2), want, 18) << "column " << x;
        }
        EXPECT_TRUE(Near(img.GetPixelColor(7, 0), 200, 100, 50, 20));
    }
}

TEST(Readers, SixteenColourPcxUsesItsHeaderPalette) {
    CxImage img;
    ASSERT_TRUE(img.Load(CString(Fixture("sixteen.pcx")), CXIMAGE_FORMAT_PCX)) << img.GetLastError();
    ASSERT_EQ(img.GetWidth(), 6u);
    ASSERT_EQ(img.GetHeight(), 4u);
    EXPECT_TRUE(Near(img.GetPixelColor(0, 0), 255, 0, 0, 0));
    EXPECT_TRUE(Near(img.GetPixelColor(1, 1), 0, 255, 0, 0));
    EXPECT_TRUE(Near(img.GetPixelColor(5, 3), 0, 0, 255, 0));
}

TEST(Readers, CmykJpegMatchesAReferenceDecode) {
    CxImage img;
    ASSERT_TRUE(img.Load(CString(Fixture("cmyk.jpg")), CXIMAGE_FORMAT_JPG)) << img.GetLastError();
    int w = 0, h = 0;
    std::vector<unsigned char> ref;
    ASSERT_TRUE(ReadPpm(Fixture("cmyk-reference.ppm"), w, h, ref));
    ASSERT_EQ(static_cast<int>(img.GetWidth()), w);
    ASSERT_EQ(static_cast<int>(img.GetHeight()), h);
    int worst = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            RGBQUAD q = img.GetPixelColor(x, y);
            const unsigned char* p = &ref[(static_cast<size_t>(y) * w + x) * 3];
            worst = std::max(
                {worst, std::abs(q.rgbRed - p[0]), std::abs(q.rgbGreen - p[1]), std::abs(q.rgbBlue - p[2])});
        }
    }
    EXPECT_LE(worst, 2);
}

TEST(Readers, UnassociatedTiffAlphaKeepsFullColourPrecision) {
    CxImage img;
    ASSERT_TRUE(img.Load(CString(Fixture("alpha-unassociated.tif")), CXIMAGE_FORMAT_TIF))
        << img.GetLastError();
    ASSERT_TRUE(img.AlphaIsValid());
    // Alpha 10: premultiplied and back would give multiples of 25.5.
    EXPECT_EQ(img.AlphaGet(1, 0), 10);
    EXPECT_TRUE(Near(img.GetPixelColor(1, 0), 200, 100, 50, 0));
    EXPECT_TRUE(Near(img.GetPixelColor(1, 3), 200, 130, 50, 0));
}

TEST(Readers, EmfTakesTheSizeOfItsFrame) {
    // Drawn in 1200ths of an inch on an A4 device: the frame says 200 x 121 and 794 x 1123 pixels.
    struct Case {
        const char* file;
        unsigned w, h;
    };
    for (Case c : {Case{"scene-200x121.emf", 200, 121}, Case{"a4.emf", 794, 1123}}) {
        SCOPED_TRACE(c.file);
        CxImage img;
        ASSERT_TRUE(img.Load(CString(Fixture(c.file)), CXIMAGE_FORMAT_WMF)) << img.GetLastError();
        EXPECT_EQ(img.GetWidth(), c.w);
        EXPECT_EQ(img.GetHeight(), c.h);
        // The red rectangle covers the middle half; the corners are white.
        EXPECT_TRUE(Near(img.GetPixelColor(c.w / 2, c.h / 2), 255, 0, 0, 10));
        EXPECT_TRUE(Near(img.GetPixelColor(c.w / 8, c.h / 8), 255, 255, 255, 10));
        EXPECT_TRUE(Near(img.GetPixelColor(c.w * 7 / 8, c.h * 7 / 8), 255, 255, 255, 10));
    }
}

TEST(Writers, BitmapsKeepAlphaAndHighQualityJpegKeepsChroma) {
    CxImage img(8, 8, 24);
    for (long y = 0; y < 8; ++y) {
        for (long x = 0; x < 8; ++x) {
            // One-pixel colour stripes: 4:2:0 chroma would mix neighbouring columns.
            img.SetPixelColor(x, y, x % 2 ? RGB(255, 0, 0) : RGB(0, 0, 255));
        }
    }
    img.AlphaCreate();
    img.AlphaSet(3, 4, 77);
    std::vector<BYTE> bmp;
    ASSERT_TRUE(img.Encode(bmp, CXIMAGE_FORMAT_BMP));
    CxImage back;
    ASSERT_TRUE(back.Decode(bmp.data(), bmp.size(), CXIMAGE_FORMAT_BMP)) << back.GetLastError();
    ASSERT_TRUE(back.AlphaIsValid());
    EXPECT_EQ(back.AlphaGet(3, 4), 77);
    EXPECT_EQ(back.AlphaGet(2, 4), 255);
    EXPECT_TRUE(Near(back.GetPixelColor(3, 4), 255, 0, 0, 0));

    img.AlphaDelete();
    img.SetJpegQuality(95);
    std::vector<BYTE> jpg;
    ASSERT_TRUE(img.Encode(jpg, CXIMAGE_FORMAT_JPG));
    ASSERT_TRUE(back.Decode(jpg.data(), jpg.size(), CXIMAGE_FORMAT_JPG));
    EXPECT_TRUE(Near(back.GetPixelColor(3, 3), 255, 0, 0, 40));
    EXPECT_TRUE(Near(back.GetPixelColor(4, 3), 0, 0, 255, 40));
}

// A transparent colour key survives every writer: PNG and GIF keep the key, BMP, TIFF, TGA and
// JPEG-2000 write it as an alpha channel that is clear exactly on the key's pixels.
TEST(Writers, TransparentKeysSurviveEveryFormatThatCanHoldThem) {
    CxImage colour(6, 4, 24);
    for (long y = 0; y < 4; ++y) {
        for (long x = 0; x < 6; ++x) {
            colour.SetPixelColor(x, y, x < 3 ? RGB(255, 0, 255) : RGB(20, 120, 40));
        }
    }
    colour.SetTransIndex(0);
    colour.SetTransColor(RGBQUAD{255, 0, 255, 0});
    CxImage indexed(6, 4, 8);
    indexed.SetPaletteColor(1, RGBQUAD{255, 0, 255, 0});
    indexed.SetPaletteColor(2, RGBQUAD{40, 120, 20, 0});
    for (long y = 0; y < 4; ++y) {
        for (long x = 0; x < 6; ++x) {
            indexed.SetPixelIndex(x, y, x < 3 ? 1 : 2);
        }
    }
    indexed.SetTransIndex(1);
    for (CxImage* picture : {&colour, &indexed}) {
        for (DWORD format : {CXIMAGE_FORMAT_BMP, CXIMAGE_FORMAT_TIF, CXIMAGE_FORMAT_TGA, CXIMAGE_FORMAT_JP2,
                             CXIMAGE_FORMAT_PNG, CXIMAGE_FORMAT_GIF}) {
            SCOPED_TRACE(std::to_string(format) + (picture == &indexed ? " indexed" : " 24-bit"));
            std::vector<BYTE> bytes;
            ASSERT_TRUE(picture->Encode(bytes, format)) << picture->GetLastError();
            CxImage back;
            ASSERT_TRUE(back.Decode(bytes.data(), bytes.size(), format)) << back.GetLastError();
            ASSERT_TRUE(back.IsTransparent());
            for (long x : {0L, 2L, 3L, 5L}) {
                const RGBQUAD key = back.GetTransColor(), c = back.GetPixelColor(x, 1, false);
                const bool clear =
                    back.AlphaIsValid() ? back.AlphaGet(x, 1) == 0
                    : back.GetNumColors() > 0
                        ? back.GetPixelIndex(x, 1) == back.GetTransIndex()
                        : c.rgbRed == key.rgbRed && c.rgbGreen == key.rgbGreen && c.rgbBlue == key.rgbBlue;
                EXPECT_EQ(clear, x < 3) << x;
            }
            EXPECT_TRUE(Near(back.GetPixelColor(4, 2), 20, 120, 40, 0));
        }
    }
    EXPECT_FALSE(colour.AlphaIsValid()) << "the picture itself keeps its key";
}
