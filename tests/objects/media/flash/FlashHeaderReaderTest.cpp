// The frame size of Flash movies from their headers: uncompressed and zlib-compressed files made
// by make-swf-fixtures.py, and headers written here bit by bit.
#include "objects/media/FlashHeaderReader.h"

#include "platform/media/FixtureScript.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <string>
#include <vector>

namespace {
// "FWS", version 8, a length, then the rectangle with n-bit fields.
std::string Header(unsigned n, const std::vector<unsigned>& values, const char* signature = "FWS") {
    // Signature, version and length come to eight bytes, so the rectangle starts at offset 8. The
    // count of 4 is needed: without it the string would end at the first zero byte of the length.
    std::string bytes = std::string(signature) + '\x08' + std::string("\x20\x00\x00\x00", 4);
    std::vector<bool> bits;
    // The field width itself takes five bits, highest first, so n can be at most 31.
    for (int i = 4; i >= 0; --i) {
        bits.push_back((n >> i) & 1U);
    }
    for (unsigned v : values) {
        // Only the low n bits of a value are written, so it must fit: 11000 needs 14 bits and
        // passes in 15. With n of 0 nothing is added.
        for (int i = static_cast<int>(n) - 1; i >= 0; --i) {
            bits.push_back((v >> i) & 1U);
        }
    }
    // Filling up to whole bytes keeps bits[i + b] below in range. Four 15-bit fields make 5 + 60 =
    // 65 bits, padded to 72, which is nine bytes.
    while (bits.size() % 8 != 0) {
        bits.push_back(false);
    }
    for (size_t i = 0; i < bits.size(); i += 8) {
        unsigned byte = 0;
        for (size_t b = 0; b < 8; ++b) {
            byte = (byte << 1) | (bits[i + b] ? 1U : 0U);
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

kv::FlashFrameSize Parse(const std::string& bytes) {
    return kv::ParseFlashHeader(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::string Compressed(const std::string& header) {
    // Only what follows the first eight bytes is compressed. A header shorter than eight bytes
    // would make substr throw.
    const std::string body = header.substr(8);
    uLongf size = compressBound(body.size());
    std::string out(size, '\0');
    // On entry size is the room in out, on return the length really used, hence the resize after
    // it.
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(body.data()),
             body.size());
    out.resize(size);
    return "CWS" + header.substr(3, 5) + out;
}

TEST(FlashHeaderReader, FixtureMoviesGiveTheirFrameSize) {
    kvtest::TempDir dir;
    KV_MAKE_FIXTURES(std::string(KV_TEST_SOURCE_DIR) + "/objects/media/flash/make-swf-fixtures.py",
                     dir.path().string());
    for (const char* name : {"movie-fws.swf", "movie-cws.swf"}) {
        const FlashHeaderReader reader(CString(dir / name));
        EXPECT_EQ(reader.Width, 550) << name;
        EXPECT_EQ(reader.Height, 400) << name;
    }
    for (const char* name : {"movie-truncated.swf", "missing.swf"}) {
        const FlashHeaderReader reader(CString(dir / name));
        EXPECT_EQ(reader.Width, 0) << name;
        EXPECT_EQ(reader.Height, 0) << name;
    }
}

TEST(FlashHeaderReader, HeadersBitByBit) {
    struct Case {
        const char* what;
        std::string bytes;
        int width;
        int height;
    };
    // Fields run left, right, top, bottom in twips, 20 to a pixel: 11000 / 20 = 550 and 8000 / 20
    // = 400.
    const std::string full = Header(15, {0, 11000, 0, 8000});
    // Cutting full to 12 bytes leaves 32 bits of rectangle, which end inside the second field
    // (bits 20 to 34).
    const Case cases[] = {
        {"550 x 400", full, 550, 400},
        {"19 twips are no pixel", Header(5, {0, 19, 0, 19}), 0, 0},
        {"each edge is turned into pixels first", Header(7, {19, 59, 21, 61}), 2, 2},
        {"31-bit fields are unsigned", Header(31, {0, 0x7FFFFFFF, 0, 20}), 0x7FFFFFFF / 20, 1},
        {"zero-width fields", Header(0, {}), 0, 0},
        {"compressed", Compressed(full), 550, 400},
        {"a wrong signature is read as it stands", Header(15, {0, 11000, 0, 8000}, "XYZ"), 550, 400},
        {"ends inside the rectangle", full.substr(0, 12), 0, 0},
        {"ends before the rectangle", full.substr(0, 8), 0, 0},
        {"compressed, damaged", "CWS" + full.substr(3, 5) + std::string("\x78\x9c\xff\xff\xff\xff", 6), 0, 0},
        {"compressed, cut short", Compressed(full).substr(0, 10), 0, 0},
        {"empty", "", 0, 0},
    };
    for (const Case& c : cases) {
        const kv::FlashFrameSize size = Parse(c.bytes);
        EXPECT_EQ(size.width, c.width) << c.what;
        EXPECT_EQ(size.height, c.height) << c.what;
    }
}
} // namespace
