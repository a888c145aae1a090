// PNG files of every colour type and depth the reader turns into colour pixels, interlaced or not:
// each decodes to the colours it holds, with alpha only where the file has it.
#include "platform/image/CxImage.h"

#include <png.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {
// Builds small PNG files in memory with libpng and checks that CxImage decodes them pixel for
// pixel. Each entry of the test's table gives a colour type, a depth and whether to interlace;
// WritePng fills a picture of that kind from Sample, and the test works out the expected channels
// from the same Sample. Writer and check thus share one formula, and no reference pictures are
// needed.
struct Kind {
    const char* name;
    int colourType;
    int depth;
    bool interlaced;
};

// libpng hands over the file in consecutive pieces, so they are appended in the order they come.
// The vector is the pointer given to png_set_write_fn.
void WriteFn(png_structp png, png_bytep data, png_size_t len) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + len);
}

// The sample value of channel c at (x, y), at full scale of the depth.
unsigned Sample(int x, int y, int c, int depth) {
    const unsigned max = (1u << depth) - 1;
    // Scales a value of 0 to 255 to the depth. At (1, 1), channel 1, the value is 101: depth 8
    // keeps 101, and depth 16 gives 101 * 257 = 25957, or 0x6565, whose high byte is 101 again.
    return static_cast<unsigned>((x * 37 + y * 11 + c * 53) % 256) * max / 255;
}

std::vector<std::uint8_t> WritePng(const Kind& kind, int w, int h) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, WriteFn, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), kind.depth,
                 kind.colourType, kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const int channels = png_get_channels(png, info);
    const size_t rowBytes = png_get_rowbytes(png, info);
    std::vector<std::vector<std::uint8_t>> rows(static_cast<size_t>(h), std::vector<std::uint8_t>(rowBytes));
    std::vector<png_bytep> pointers;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            for (int c = 0; c < channels; ++c) {
                const unsigned v = Sample(x, y, c, kind.depth);
                const size_t at = static_cast<size_t>(x * channels + c);
                if (kind.depth == 16) {
                    // PNG stores 16-bit samples high byte first.
                    rows[y][at * 2] = static_cast<std::uint8_t>(v >> 8);
                    rows[y][at * 2 + 1] = static_cast<std::uint8_t>(v);
                } else if (kind.depth == 8) {
                    rows[y][at] = static_cast<std::uint8_t>(v);
                } else {
                    const size_t bit = at * static_cast<size_t>(kind.depth);
                    rows[y][bit / 8] |= static_cast<std::uint8_t>(v << (8 - kind.depth - bit % 8));
                }
            }
        }
        // The pointers stay valid because rows gets its full size before the loop and is not
        // resized.
        pointers.push_back(rows[static_cast<size_t>(y)].data());
    }
    // Takes whole rows even for Adam7: libpng splits them into the seven passes itself.
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

TEST(PngKinds, ColourAndGreyFilesDecodeToTheirColours) {
    const Kind kinds[] = {
        {"RGB 8", PNG_COLOR_TYPE_RGB, 8, false},
        {"RGB 8 interlaced", PNG_COLOR_TYPE_RGB, 8, true},
        {"RGB 16", PNG_COLOR_TYPE_RGB, 16, false},
        {"RGBA 8", PNG_COLOR_TYPE_RGB_ALPHA, 8, false},
        {"RGBA 16 interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 16, true},
        {"grey and alpha 8", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false},
        {"grey 16", PNG_COLOR_TYPE_GRAY, 16, false},
    };
    // Neither side is a multiple of 8, so Adam7's 8 by 8 pattern is cut off at the right and
    // bottom edges.
    const int w = 13;
    const int h = 9;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::vector<std::uint8_t> file = WritePng(kind, w, h);
        CxImage picture;
        ASSERT_TRUE(picture.Decode(file.data(), file.size(), CXIMAGE_FORMAT_PNG));
        ASSERT_EQ(picture.GetWidth(), static_cast<DWORD>(w));
        ASSERT_EQ(picture.GetHeight(), static_cast<DWORD>(h));
        // Grey kinds must show channel 0 in red, green and blue alike, and their alpha is channel
        // 1 instead of 3.
        const bool grey = (kind.colourType & PNG_COLOR_MASK_COLOR) == 0;
        const bool alpha = (kind.colourType & PNG_COLOR_MASK_ALPHA) != 0;
        EXPECT_EQ(picture.AlphaIsValid(), alpha);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Sixteen-bit samples keep their high byte.
                auto expected = [&](int c) {
                    return Sample(x, y, c, kind.depth) >> (kind.depth == 16 ? 8 : 0);
                };
                const RGBQUAD got = picture.GetPixelColor(static_cast<long>(x), static_cast<long>(y));
                ASSERT_EQ(got.rgbRed, expected(0)) << x << "," << y;
                ASSERT_EQ(got.rgbGreen, expected(grey ? 0 : 1)) << x << "," << y;
                ASSERT_EQ(got.rgbBlue, expected(grey ? 0 : 2)) << x << "," << y;
                if (alpha) {
                    ASSERT_EQ(picture.AlphaGet(x, y), expected(grey ? 1 : 3)) << x << "," << y;
                }
            }
        }
    }
}
} // namespace
