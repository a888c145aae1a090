/*
 * Loads, saves and decodes pictures in each supported file format and checks the size, a few known
 * pixels, the reported type and the refusals. Paths and bytes come from Fixture and Bytes, and
 * Near compares colours channel by channel within a tolerance, so exact and lossy formats can
 * share one loop. Data enters CxImage either by path through Load or from memory through Decode,
 * and files that a test writes go to its own TempDir. The tests share nothing that changes, so
 * their order is free.
 */
#include "platform/image/CxImage.h"

#include "platform/image/ImageFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {
using kv::image::test::Bytes;
using kv::image::test::Fixture;
using kv::image::test::Near;

struct FormatCase {
    const char* file;
    DWORD type;
    // Largest difference allowed in each channel on its own; 0 asks for exact colours and also
    // turns on the check of pixel (1, 1).
    int tolerance; // lossy formats
};
// The loop below expects the same 6 x 4 picture from each fixture: red at (0, 0), blue at (5, 3)
// and, where the tolerance is 0, green at (1, 1).
const FormatCase kFormats[] = {
    {"sample.bmp", CXIMAGE_FORMAT_BMP, 0},  {"sample.gif", CXIMAGE_FORMAT_GIF, 0},
    {"sample.jpg", CXIMAGE_FORMAT_JPG, 40}, {"sample.png", CXIMAGE_FORMAT_PNG, 0},
    {"sample.tif", CXIMAGE_FORMAT_TIF, 0},  {"sample.jp2", CXIMAGE_FORMAT_JP2, 0},
    {"sample.ico", CXIMAGE_FORMAT_ICO, 0},  {"sample.tga", CXIMAGE_FORMAT_TGA, 0},
    {"sample.pcx", CXIMAGE_FORMAT_PCX, 0},  {"sample.mng", CXIMAGE_FORMAT_MNG, 0},
};
} // namespace

TEST(Formats, EachFormatLoadsWithItsSizeAndPixels) {
    for (const FormatCase& f : kFormats) {
        SCOPED_TRACE(f.file);
        // The second pass leaves the format to be detected, so a fixture must load the same
        // whether its code is named or not.
        for (DWORD type : {f.type, CXIMAGE_FORMAT_UNKNOWN}) {
            CxImage img;
            ASSERT_TRUE(img.Load(CString(Fixture(f.file)), type)) << img.GetLastError();
            EXPECT_EQ(img.GetWidth(), 6u);
            EXPECT_EQ(img.GetHeight(), 4u);
            EXPECT_TRUE(Near(img.GetPixelColor(0, 0), 255, 0, 0, f.tolerance));
            EXPECT_TRUE(Near(img.GetPixelColor(5, 3), 0, 0, 255, f.tolerance));
            // JPEG codes a picture this small within one 8 x 8 block, where neighbouring colours
            // run into each other, so the inner pixel is left to the exact formats.
            if (f.tolerance == 0) {
                EXPECT_TRUE(Near(img.GetPixelColor(1, 1), 0, 255, 0, 0));
            }
        }
    }
}

TEST(Formats, SavedPicturesLoadAgain) {
    kvtest::TempDir tmp;
    CxImage src;
    ASSERT_TRUE(src.Load(CString(Fixture("sample.png")), CXIMAGE_FORMAT_PNG));
    // The formats that Save is expected to write. JPEG has 110 here against 40 for the fixture, as
    // this measures the encoder's own output with no quality set.
    const struct {
        DWORD type;
        const char* name;
        int tolerance;
    } cases[] = {{CXIMAGE_FORMAT_BMP, "a.bmp", 0}, {CXIMAGE_FORMAT_PNG, "a.png", 0},
                 {CXIMAGE_FORMAT_GIF, "a.gif", 0}, {CXIMAGE_FORMAT_JPG, "a.jpg", 110},
                 {CXIMAGE_FORMAT_TIF, "a.tif", 0}, {CXIMAGE_FORMAT_TGA, "a.tga", 0},
                 {CXIMAGE_FORMAT_JP2, "a.jp2", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CString path(tmp / c.name);
        // The same src is saved once per format, so a Save must leave the picture fit for the next
        // one.
        ASSERT_TRUE(src.Save(path, c.type)) << src.GetLastError();
        CxImage back;
        ASSERT_TRUE(back.Load(path, c.type)) << back.GetLastError();
        EXPECT_EQ(back.GetType(), c.type);
        EXPECT_EQ(back.GetWidth(), 6u);
        EXPECT_TRUE(Near(back.GetPixelColor(0, 0), 255, 0, 0, c.tolerance));
        EXPECT_TRUE(Near(back.GetPixelColor(5, 3), 0, 0, 255, c.tolerance));
    }
    // JPEG quality changes the size of the file.
    CxImage big(64, 64, 24);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Red and green climb from 0 to 252 and blue jumps about, which gives the lower
            // quality detail to discard; a flat picture could take nearly the same space at both
            // settings.
            big.SetPixelColor(x, y, RGB(x * 4, y * 4, (x * y) & 255));
        }
    }
    std::vector<BYTE> hi, lo;
    big.SetJpegQuality(95);
    ASSERT_TRUE(big.Encode(hi, CXIMAGE_FORMAT_JPG));
    big.SetJpegQuality(20);
    ASSERT_TRUE(big.Encode(lo, CXIMAGE_FORMAT_JPG));
    EXPECT_LT(lo.size(), hi.size());
    // Formats that are read only are refused when saving.
    EXPECT_FALSE(src.Save(CString(tmp / "a.pcx"), CXIMAGE_FORMAT_PCX));
    // A picture without pixels is refused even for a format that can be written.
    EXPECT_FALSE(CxImage().Save(CString(tmp / "empty.png"), CXIMAGE_FORMAT_PNG));
}

TEST(Formats, PngWithATransparentIndexKeepsIt) {
    kvtest::TempDir tmp;
    CxImage img;
    ASSERT_TRUE(img.Load(CString(Fixture("transparent.png")), CXIMAGE_FORMAT_PNG));
    ASSERT_LE(img.GetBpp(), 8);
    long idx = img.GetTransIndex();
    // Index 0 is a valid palette entry, so only a negative value counts as having no transparent
    // colour.
    ASSERT_GE(idx, 0);
    EXPECT_EQ(img.GetPixelIndex(0, 0), idx);
    EXPECT_NE(img.GetPixelIndex(1, 1), idx);
    EXPECT_EQ(CxImage::ToColor(img.GetTransColor()), RGB(255, 255, 255));
    ASSERT_TRUE(img.Save(CString(tmp / "t.png"), CXIMAGE_FORMAT_PNG));
    CxImage back;
    ASSERT_TRUE(back.Load(CString(tmp / "t.png"), CXIMAGE_FORMAT_PNG));
    EXPECT_EQ(back.GetTransIndex(), idx);
    EXPECT_EQ(back.GetPixelIndex(0, 0), idx);
    // A 24-bit picture with a transparent colour writes it as the PNG's colour key.
    CxImage rgb(3, 1, 24);
    rgb.SetPixelColor(0, 0, RGB(9, 9, 9));
    // A 24-bit picture has no palette for the index to point into; 0 goes with the colour set next
    // and is what the loaded file must report again.
    rgb.SetTransIndex(0);
    rgb.SetTransColor(CxImage::ToQuad(RGB(9, 9, 9)));
    ASSERT_TRUE(rgb.Save(CString(tmp / "k.png"), CXIMAGE_FORMAT_PNG));
    CxImage key;
    ASSERT_TRUE(key.Load(CString(tmp / "k.png"), CXIMAGE_FORMAT_PNG));
    EXPECT_EQ(key.GetTransIndex(), 0);
    EXPECT_EQ(CxImage::ToColor(key.GetTransColor()), RGB(9, 9, 9));
}

TEST(Formats, MetafilesRenderToPixels) {
    for (const char* name : {"rect.wmf", "rect.emf"}) {
        SCOPED_TRACE(name);
        CxImage img;
        // Both files are asked for with the WMF code, and the EMF one reports that same code as
        // its type.
        ASSERT_TRUE(img.Load(CString(Fixture(name)), CXIMAGE_FORMAT_WMF)) << img.GetLastError();
        EXPECT_EQ(img.GetType(), CXIMAGE_FORMAT_WMF);
        EXPECT_NEAR(static_cast<int>(img.GetWidth()), 96, 2);
        EXPECT_NEAR(static_cast<int>(img.GetHeight()), 64, 2);
        // One point inside the rectangle, one near the top left corner and one to its right: what
        // the metafile does not paint must come out white.
        EXPECT_TRUE(Near(img.GetPixelColor(32, 32), 255, 0, 0, 10));
        EXPECT_TRUE(Near(img.GetPixelColor(4, 4), 255, 255, 255, 10));
        EXPECT_TRUE(Near(img.GetPixelColor(70, 32), 255, 255, 255, 10));
    }
}

TEST(Formats, TruncatedAndCorruptFilesAreRejected) {
    const char* files[] = {"sample.bmp", "sample.gif", "sample.jpg", "sample.png", "sample.tif", "sample.jp2",
                           "sample.ico", "sample.tga", "sample.pcx", "sample.mng", "rect.wmf",   "rect.emf"};
    for (const char* name : files) {
        SCOPED_TRACE(name);
        std::vector<unsigned char> b = Bytes(Fixture(name));
        // Also stops the test if the fixture could not be read into b, which would leave nothing
        // to cut.
        ASSERT_GT(b.size(), 16u);
        // Keeps a quarter, a half and seven eighths of the file: 80 bytes would be cut to 20, 40
        // and 70.
        for (size_t cut : {b.size() / 4, b.size() / 2, b.size() - b.size() / 8}) {
            CxImage img;
            bool ok = img.Decode(b.data(), cut, CXIMAGE_FORMAT_UNKNOWN);
            // Either a clean failure with an empty picture, or a picture that is whole.
            if (!ok) {
                EXPECT_FALSE(img.IsValid());
                EXPECT_STRNE(img.GetLastError(), "");
            } else {
                EXPECT_TRUE(img.IsValid());
            }
        }
        std::vector<unsigned char> bad = b;
        // The first eight bytes stay as they are, which keeps a signature such as PNG's whole and
        // lets the damage reach the reader behind it.
        for (size_t i = 8; i < bad.size(); i += 3) {
            bad[i] ^= 0xA5;
        }
        CxImage img;
        // Success is allowed, since changed pixel data can still decode; a failure must leave no
        // picture behind.
        if (!img.Decode(bad.data(), bad.size(), CXIMAGE_FORMAT_UNKNOWN)) {
            EXPECT_FALSE(img.IsValid());
        }
    }
    CxImage none;
    EXPECT_FALSE(none.Load(CString("/nonexistent/picture.png"), CXIMAGE_FORMAT_PNG));
    EXPECT_FALSE(none.IsValid());
    EXPECT_FALSE(none.Decode(nullptr, 0));
    const unsigned char junk[] = "not a picture at all, just some text";
    EXPECT_FALSE(none.Decode(junk, sizeof(junk), CXIMAGE_FORMAT_UNKNOWN));
    // A header that asks for a giant picture is refused before any allocation.
    unsigned char huge[64] = {'B', 'M'};
    // The fields are little-endian: width and height are each 0x00FFFFFF, or 16777215, at 24 bits
    // a pixel, so a single row would take about 50 MB.
    huge[14] = 40;
    huge[18] = 0xFF;
    huge[19] = 0xFF;
    huge[20] = 0xFF;
    huge[22] = 0xFF;
    huge[23] = 0xFF;
    huge[24] = 0xFF;
    huge[28] = 24;
    EXPECT_FALSE(none.Decode(huge, sizeof(huge), CXIMAGE_FORMAT_BMP));
}

TEST(Formats, ContentWinsOverAWrongFormatCode) {
    CxImage img;
    // The requested code gives way to the bytes: the load succeeds and GetType names the format
    // that was really read.
    ASSERT_TRUE(img.Load(CString(Fixture("sample.png")), CXIMAGE_FORMAT_JPG));
    EXPECT_EQ(img.GetType(), CXIMAGE_FORMAT_PNG);
    std::vector<unsigned char> b = Bytes(Fixture("sample.gif"));
    EXPECT_EQ(CxImage::DetectType(b.data(), b.size()), CXIMAGE_FORMAT_GIF);
}

TEST(Formats, TrueColourTgaWithOneBytePixelsIsRefused) {
    // 2×1 uncompressed true-colour picture that claims 8 bits a pixel: each pixel would be read
    // as three bytes from a one-byte slot.
    std::vector<unsigned char> tga(18, 0);
    // Type 2 at byte 2, width 2, height 1 and depth 8 fill the header. One byte per pixel follows,
    // so the data is as long as the depth claims and the refusal has to come from the pairing of
    // type and depth.
    tga[2] = 2;
    tga[12] = 2;
    tga[14] = 1;
    tga[16] = 8;
    tga.push_back(1);
    tga.push_back(2);
    CxImage img;
    EXPECT_FALSE(img.Decode(tga.data(), tga.size(), CXIMAGE_FORMAT_TGA));
    EXPECT_FALSE(img.IsValid());
}
