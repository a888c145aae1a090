// Picture sizes read from headers alone: the decoder's size for JPEG and PNG, from any prefix that
// holds the header, and no answer (never a wrong one) from a shorter prefix or another format.
#include "ImageFixtures.h"

#include "platform/image/Raster.h"

#include <gtest/gtest.h>

namespace {
std::vector<BYTE> EncodedPicture(int width, int height, DWORD format) {
    CxImage picture(static_cast<DWORD>(width), static_cast<DWORD>(height), 24);
    for (long y = 0; y < height; ++y) {
        for (long x = 0; x < width; ++x) {
            picture.SetPixelColor(x, y, RGB(x % 256, y % 256, (x * y) % 256));
        }
    }
    std::vector<BYTE> out;
    EXPECT_TRUE(picture.Encode(out, format));
    return out;
}

// A JPEG with a comment segment of the given length between its start and its frame header.
std::vector<BYTE> WithCommentFirst(const std::vector<BYTE>& jpeg, size_t commentBytes) {
    std::vector<BYTE> out(jpeg.begin(), jpeg.begin() + 2);
    out.push_back(0xFF);
    out.push_back(0xFE);
    out.push_back(static_cast<BYTE>((commentBytes + 2) >> 8));
    out.push_back(static_cast<BYTE>((commentBytes + 2) & 0xFF));
    out.insert(out.end(), commentBytes, 'c');
    out.insert(out.end(), jpeg.begin() + 2, jpeg.end());
    return out;
}

TEST(PictureSize, EveryPrefixGivesTheDecodersSizeOrNothing) {
    const struct {
        const char* name;
        std::vector<BYTE> bytes;
        bool peeked;
    } cases[] = {
        {"jpeg", EncodedPicture(123, 45, CXIMAGE_FORMAT_JPG), true},
        {"jpeg with 60 KB of comment first",
         WithCommentFirst(EncodedPicture(30, 200, CXIMAGE_FORMAT_JPG), 60000), true},
        {"png", EncodedPicture(77, 301, CXIMAGE_FORMAT_PNG), true},
        {"gif", EncodedPicture(20, 10, CXIMAGE_FORMAT_GIF), false},
        {"bmp", EncodedPicture(20, 10, CXIMAGE_FORMAT_BMP), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CxImage decoded;
        ASSERT_TRUE(decoded.Decode(c.bytes.data(), c.bytes.size()));
        int width = 0;
        int height = 0;
        EXPECT_EQ(kv::image::PeekPictureSize(c.bytes.data(), c.bytes.size(), width, height), c.peeked);
        if (c.peeked) {
            EXPECT_EQ(width, static_cast<int>(decoded.GetWidth()));
            EXPECT_EQ(height, static_cast<int>(decoded.GetHeight()));
        }
        // Every length over the first bytes and around the frame header, and a sample beyond.
        size_t frame = 0;
        for (size_t i = 2; i + 1 < c.bytes.size() && frame == 0; ++i) {
            if (c.bytes[i] == 0xFF && (c.bytes[i + 1] == 0xC0 || c.bytes[i + 1] == 0xC2)) {
                frame = i;
            }
        }
        std::vector<size_t> lengths;
        for (size_t n = 0; n <= c.bytes.size(); ++n) {
            if (n < 600 || (n + 16 >= frame && n <= frame + 32) || n % 997 == 0 || n == c.bytes.size()) {
                lengths.push_back(n);
            }
        }
        size_t shortestAnswered = c.bytes.size() + 1;
        for (const size_t n : lengths) {
            width = height = 0;
            if (kv::image::PeekPictureSize(c.bytes.data(), n, width, height)) {
                shortestAnswered = std::min(shortestAnswered, n);
                ASSERT_EQ(width, static_cast<int>(decoded.GetWidth())) << n << " bytes";
                ASSERT_EQ(height, static_cast<int>(decoded.GetHeight())) << n << " bytes";
            }
        }
        if (c.peeked) {
            // The header is enough: far less than the whole file.
            EXPECT_LT(shortestAnswered, c.bytes.size());
        }
    }
}

TEST(PictureSize, HeadersOfNoAllowedSizeGiveNothing) {
    std::vector<BYTE> png = EncodedPicture(8, 8, CXIMAGE_FORMAT_PNG);
    int width = 0;
    int height = 0;
    // Width 0, then a width past the largest side accepted.
    for (const BYTE first : {BYTE{0}, BYTE{0x7F}}) {
        SCOPED_TRACE(static_cast<int>(first));
        std::vector<BYTE> bad = png;
        bad[16] = first;
        bad[17] = bad[18] = bad[19] = first == 0 ? 0 : 0xFF;
        EXPECT_FALSE(kv::image::PeekPictureSize(bad.data(), bad.size(), width, height));
    }
    EXPECT_FALSE(kv::image::PeekPictureSize(nullptr, 0, width, height));
}
} // namespace
