// Resampling writes the same bytes on every processor: the vector loops used where the processor
// has them round as the plain loops do. Each case's pixels and alpha are summed into a hash taken
// from the plain loops; a deliberate change to the filters makes new ones.
#include "platform/image/CxImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace {
// Guards the output of Resample2 byte for byte. For each entry of kCases, Picture builds a
// repeatable source, Resample2 writes into a second image, and the stored pixel bytes followed by
// the alpha bytes are folded into one 64-bit hash that must equal the entry's. The hashes depend
// on the source pattern, the random draws, the storage layout and the hash steps as much as on the
// filters, so a change to any of these needs a new table.
struct Case {
    long width, height, newWidth, newHeight;
    // Also shifts the random seed by one, so entries with and without alpha start from different
    // red noise.
    bool alpha;
    int method;
    bool disableAveraging;
    std::uint64_t hash;
};

// Five size changes, each with four methods, with and without alpha and averaging, make 80
// entries. Equal hashes show where a setting has no effect. The averaging flag changes nothing for
// nearest neighbour or when both sides grow; when both sides shrink with averaging on, bilinear,
// bicubic and Lanczos give the same bytes; from 1x1 all methods agree. If new hashes break one of
// these equalities, the choice of filter has changed and not just its arithmetic.
const Case kCases[] = {
    {120, 90, 37, 23, false, IM_NEAREST_NEIGHBOUR, false, 0x9eb1c5df403cf969ull},
    {120, 90, 37, 23, false, IM_NEAREST_NEIGHBOUR, true, 0x9eb1c5df403cf969ull},
    {120, 90, 37, 23, false, IM_BILINEAR, false, 0x8e1888d35f9b3684ull},
    {120, 90, 37, 23, false, IM_BILINEAR, true, 0x39d7fd5488959f13ull},
    {120, 90, 37, 23, false, IM_BICUBIC, false, 0x8e1888d35f9b3684ull},
    {120, 90, 37, 23, false, IM_BICUBIC, true, 0x7af26941730b159bull},
    {120, 90, 37, 23, false, IM_LANCZOS, false, 0x8e1888d35f9b3684ull},
    {120, 90, 37, 23, false, IM_LANCZOS, true, 0xbfa871a4f0b6f6e1ull},
    {120, 90, 37, 23, true, IM_NEAREST_NEIGHBOUR, false, 0x444367f233dc4287ull},
    {120, 90, 37, 23, true, IM_NEAREST_NEIGHBOUR, true, 0x444367f233dc4287ull},
    {120, 90, 37, 23, true, IM_BILINEAR, false, 0x1e569ad4f8458715ull},
    {120, 90, 37, 23, true, IM_BILINEAR, true, 0xdc998b613dce47c0ull},
    {120, 90, 37, 23, true, IM_BICUBIC, false, 0x1e569ad4f8458715ull},
    {120, 90, 37, 23, true, IM_BICUBIC, true, 0x3c83a26fbd4a34baull},
    {120, 90, 37, 23, true, IM_LANCZOS, false, 0x1e569ad4f8458715ull},
    {120, 90, 37, 23, true, IM_LANCZOS, true, 0x716c804bb59c75d6ull},
    {37, 23, 90, 61, false, IM_NEAREST_NEIGHBOUR, false, 0x809f84261e1db537ull},
    {37, 23, 90, 61, false, IM_NEAREST_NEIGHBOUR, true, 0x809f84261e1db537ull},
    {37, 23, 90, 61, false, IM_BILINEAR, false, 0x9f77bb6c221905c5ull},
    {37, 23, 90, 61, false, IM_BILINEAR, true, 0x9f77bb6c221905c5ull},
    {37, 23, 90, 61, false, IM_BICUBIC, false, 0x63be3b149e4088c3ull},
    {37, 23, 90, 61, false, IM_BICUBIC, true, 0x63be3b149e4088c3ull},
    {37, 23, 90, 61, false, IM_LANCZOS, false, 0x991abf807be622c7ull},
    {37, 23, 90, 61, false, IM_LANCZOS, true, 0x991abf807be622c7ull},
    {37, 23, 90, 61, true, IM_NEAREST_NEIGHBOUR, false, 0x0ebe8e4f78e26c54ull},
    {37, 23, 90, 61, true, IM_NEAREST_NEIGHBOUR, true, 0x0ebe8e4f78e26c54ull},
    {37, 23, 90, 61, true, IM_BILINEAR, false, 0x4a9441d39433388aull},
    {37, 23, 90, 61, true, IM_BILINEAR, true, 0x4a9441d39433388aull},
    {37, 23, 90, 61, true, IM_BICUBIC, false, 0x984d20b94edc1321ull},
    {37, 23, 90, 61, true, IM_BICUBIC, true, 0x984d20b94edc1321ull},
    {37, 23, 90, 61, true, IM_LANCZOS, false, 0xdd7ffa5f5d45f63dull},
    {37, 23, 90, 61, true, IM_LANCZOS, true, 0xdd7ffa5f5d45f63dull},
    {64, 48, 65, 47, false, IM_NEAREST_NEIGHBOUR, false, 0x77d6c75998eef80aull},
    {64, 48, 65, 47, false, IM_NEAREST_NEIGHBOUR, true, 0x77d6c75998eef80aull},
    {64, 48, 65, 47, false, IM_BILINEAR, false, 0x29445834e2039cc2ull},
    {64, 48, 65, 47, false, IM_BILINEAR, true, 0xa1b99b71869d32e5ull},
    {64, 48, 65, 47, false, IM_BICUBIC, false, 0x61a3ec5ab2a487a6ull},
    {64, 48, 65, 47, false, IM_BICUBIC, true, 0x6e1288e39325c808ull},
    {64, 48, 65, 47, false, IM_LANCZOS, false, 0x780bff680fd81a0cull},
    {64, 48, 65, 47, false, IM_LANCZOS, true, 0xd830c8b702ea34ffull},
    {64, 48, 65, 47, true, IM_NEAREST_NEIGHBOUR, false, 0x62e854fbd9aa5dbcull},
    {64, 48, 65, 47, true, IM_NEAREST_NEIGHBOUR, true, 0x62e854fbd9aa5dbcull},
    {64, 48, 65, 47, true, IM_BILINEAR, false, 0xff85feb12fa419a6ull},
    {64, 48, 65, 47, true, IM_BILINEAR, true, 0xfee1ce7cadd593d4ull},
    {64, 48, 65, 47, true, IM_BICUBIC, false, 0x4f6f09bd921f75f2ull},
    {64, 48, 65, 47, true, IM_BICUBIC, true, 0xefc7b4524b2b40faull},
    {64, 48, 65, 47, true, IM_LANCZOS, false, 0x1fb9db0e3390a1f4ull},
    {64, 48, 65, 47, true, IM_LANCZOS, true, 0x98ee866ae3d744ccull},
    {1, 1, 9, 7, false, IM_NEAREST_NEIGHBOUR, false, 0x638a041c4dfea058ull},
    {1, 1, 9, 7, false, IM_NEAREST_NEIGHBOUR, true, 0x638a041c4dfea058ull},
    {1, 1, 9, 7, false, IM_BILINEAR, false, 0x638a041c4dfea058ull},
    {1, 1, 9, 7, false, IM_BILINEAR, true, 0x638a041c4dfea058ull},
    {1, 1, 9, 7, false, IM_BICUBIC, false, 0x638a041c4dfea058ull},
    {1, 1, 9, 7, false, IM_BICUBIC, true, 0x638a041c4dfea058ull},
    {1, 1, 9, 7, false, IM_LANCZOS, false, 0x638a041c4dfea058ull},
    {1, 1, 9, 7, false, IM_LANCZOS, true, 0x638a041c4dfea058ull},
    {1, 1, 9, 7, true, IM_NEAREST_NEIGHBOUR, false, 0xb1dee87764b24fabull},
    {1, 1, 9, 7, true, IM_NEAREST_NEIGHBOUR, true, 0xb1dee87764b24fabull},
    {1, 1, 9, 7, true, IM_BILINEAR, false, 0xb1dee87764b24fabull},
    {1, 1, 9, 7, true, IM_BILINEAR, true, 0xb1dee87764b24fabull},
    {1, 1, 9, 7, true, IM_BICUBIC, false, 0xb1dee87764b24fabull},
    {1, 1, 9, 7, true, IM_BICUBIC, true, 0xb1dee87764b24fabull},
    {1, 1, 9, 7, true, IM_LANCZOS, false, 0xb1dee87764b24fabull},
    {1, 1, 9, 7, true, IM_LANCZOS, true, 0xb1dee87764b24fabull},
    {300, 6, 299, 1, false, IM_NEAREST_NEIGHBOUR, false, 0x63781476cd93e04cull},
    {300, 6, 299, 1, false, IM_NEAREST_NEIGHBOUR, true, 0x63781476cd93e04cull},
    {300, 6, 299, 1, false, IM_BILINEAR, false, 0x7c60ed4acca39181ull},
    {300, 6, 299, 1, false, IM_BILINEAR, true, 0x05dbab65acdb3642ull},
    {300, 6, 299, 1, false, IM_BICUBIC, false, 0x7c60ed4acca39181ull},
    {300, 6, 299, 1, false, IM_BICUBIC, true, 0x5e1362067cbf4c74ull},
    {300, 6, 299, 1, false, IM_LANCZOS, false, 0x7c60ed4acca39181ull},
    {300, 6, 299, 1, false, IM_LANCZOS, true, 0x2d4e2f76216a16ceull},
    {300, 6, 299, 1, true, IM_NEAREST_NEIGHBOUR, false, 0x79bad7d81f05e21cull},
    {300, 6, 299, 1, true, IM_NEAREST_NEIGHBOUR, true, 0x79bad7d81f05e21cull},
    {300, 6, 299, 1, true, IM_BILINEAR, false, 0x3a7153394c676e43ull},
    {300, 6, 299, 1, true, IM_BILINEAR, true, 0xa022ecf1f58f30c9ull},
    {300, 6, 299, 1, true, IM_BICUBIC, false, 0x3a7153394c676e43ull},
    {300, 6, 299, 1, true, IM_BICUBIC, true, 0xdb8bdab8c2b07c42ull},
    {300, 6, 299, 1, true, IM_LANCZOS, false, 0x3a7153394c676e43ull},
    {300, 6, 299, 1, true, IM_LANCZOS, true, 0x2dc0f0e9685f10b0ull},
};

// Noise in the red channel and alpha, patterns in green and blue; the same for the same case.
CxImage Picture(const Case& c) {
    // The seed leaves out method and averaging, so the eight entries that share sizes and alpha
    // resample the same source and their hashes can be compared. For 120x90 to 37x23 it is 840 +
    // 37 = 877, or 878 with alpha. The C++ standard fixes the output of std::mt19937, but not that
    // of the library's distributions, so the raw numbers are masked instead.
    std::mt19937 rng(static_cast<unsigned>(c.width * 7 + c.newWidth + (c.alpha ? 1 : 0)));
    CxImage img(static_cast<DWORD>(c.width), static_cast<DWORD>(c.height), 24);
    if (c.alpha) {
        img.AlphaCreate();
    }
    for (long y = 0; y < c.height; ++y) {
        for (long x = 0; x < c.width; ++x) {
            // Numbers are drawn row by row, red before alpha, so swapping the loops or the two
            // calls changes the noise and the hashes. The masks wrap the patterns at 256: at x =
            // 40, y = 3 green is 283 & 255 = 27 and blue is 40 ^ 3 = 43.
            img.SetPixelColor(x, y, RGB(rng() & 255, (x * 7 + y) & 255, (x ^ y) & 255));
            if (c.alpha) {
                img.AlphaSet(x, y, static_cast<BYTE>(rng() & 255));
            }
        }
    }
    return img;
}

TEST(Resample, EveryFilterWritesTheBytesOfThePlainLoops) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message()
                     << c.width << "x" << c.height << " to " << c.newWidth << "x" << c.newHeight << " method "
                     << c.method << " alpha " << c.alpha << " no averaging " << c.disableAveraging);
        CxImage out;
        // The source is a temporary that is gone after this statement, so the result is read from
        // out. A false return ends the whole test and leaves the later entries unchecked.
        ASSERT_TRUE(
            Picture(c).Resample2(c.newWidth, c.newHeight, c.method, OM_REPEAT, &out, c.disableAveraging));
        std::uint64_t hash = 1469598103934665603ull;
        for (const std::uint8_t b : out.Raw().pixels) {
            // The multiply wraps modulo 2^64. Its factor is odd, so each step is reversible, and
            // two outputs of equal length that differ in a single byte can't end in the same hash.
            hash = (hash ^ b) * 1099511628211ull;
        }
        // Carries on from the pixels' hash, so the order of the two loops is part of the expected
        // value.
        for (const std::uint8_t b : out.Raw().alpha) {
            hash = (hash ^ b) * 1099511628211ull;
        }
        // EXPECT rather than ASSERT lets one run report every entry whose hash differs. GoogleTest
        // prints the values in decimal, while the table holds them in hex.
        EXPECT_EQ(hash, c.hash);
    }
}
} // namespace
