#include "publish/zip/Crc32.h"

#include <array>
#include <bit>
#include <cstring>

namespace kv {
namespace {
static_assert(std::endian::native == std::endian::little, "the 8-byte step reads little-endian words");

using Tables = std::array<std::array<std::uint32_t, 256>, 8>;

// Table k gives the CRC contribution of a byte that lies k bytes before the end of an 8-byte step.
constexpr Tables MakeTables() {
    Tables t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        t[0][n] = c;
    }
    for (std::uint32_t n = 0; n < 256; ++n) {
        for (int k = 1; k < 8; ++k) {
            t[k][n] = t[0][t[k - 1][n] & 0xFF] ^ (t[k - 1][n] >> 8);
        }
    }
    return t;
}

constexpr Tables kTables = MakeTables();
} // namespace

std::uint32_t Crc32(std::uint32_t crc, const void* data, std::size_t len) {
    if (data == nullptr) {
        return 0;
    }
    const auto* p = static_cast<const unsigned char*>(data);
    std::uint32_t c = ~crc;
    while (len >= 8) {
        std::uint32_t lo;
        std::uint32_t hi;
        std::memcpy(&lo, p, 4);
        std::memcpy(&hi, p + 4, 4);
        lo ^= c;
        c = kTables[7][lo & 0xFF] ^ kTables[6][(lo >> 8) & 0xFF] ^ kTables[5][(lo >> 16) & 0xFF] ^
            kTables[4][lo >> 24] ^ kTables[3][hi & 0xFF] ^ kTables[2][(hi >> 8) & 0xFF] ^
            kTables[1][(hi >> 16) & 0xFF] ^ kTables[0][hi >> 24];
        p += 8;
        len -= 8;
    }
    while (len-- != 0) {
        c = kTables[0][(c ^ *p++) & 0xFF] ^ (c >> 8);
    }
    return ~c;
}
} // namespace kv
