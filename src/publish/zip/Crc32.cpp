/*
 * Computes the checksum by one of two routes that give the same result. Crc32 sends the 16-byte
 * blocks of a long input to the carry-less multiply code and the remaining tail to Crc32Tables,
 * which also handles short inputs and processors without the instructions. The lookup tables are
 * built at compile time, so no call has to set them up.
 */
#include "publish/zip/Crc32.h"

#include "publish/zip/Crc32Clmul.h"

#include <array>
#include <bit>
#include <cstring>

namespace kv {
namespace {
static_assert(std::endian::native == std::endian::little, "the 16-byte step reads little-endian words");

using Tables = std::array<std::array<std::uint32_t, 256>, 16>;

// Table k gives the CRC contribution of a byte that lies k bytes before the end of a 16-byte step.
constexpr Tables MakeTables() {
    Tables t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        t[0][n] = c;
    }
    // Each table advances the previous one by a zero byte, so table k must be filled after table k
    // - 1.
    for (std::uint32_t n = 0; n < 256; ++n) {
        for (int k = 1; k < 16; ++k) {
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
    if (len >= 64 && HasCarrylessMultiply()) {
        const auto* p = static_cast<const unsigned char*>(data);
        // Rounds down to a multiple of 16: for 100 bytes, 96 are folded and 4 go to the tables.
        const std::size_t folded = len & ~std::size_t{15};
        // Crc32Clmul works on the inverted state, while Crc32Tables inverts its argument itself,
        // hence the complement on both sides.
        const std::uint32_t c = Crc32Clmul(~crc, p, folded);
        return Crc32Tables(~c, p + folded, len - folded);
    }
    return Crc32Tables(crc, data, len);
}

std::uint32_t Crc32Tables(std::uint32_t crc, const void* data, std::size_t len) {
    if (data == nullptr) {
        return 0;
    }
    const auto* p = static_cast<const unsigned char*>(data);
    std::uint32_t c = ~crc;
    while (len >= 16) {
        std::uint32_t w[4];
        std::memcpy(w, p, 16);
        // The running state covers the first four bytes of the step. The first byte has 15 more
        // after it, so it uses table 15; the last uses table 0.
        w[0] ^= c;
        c = kTables[15][w[0] & 0xFF] ^ kTables[14][(w[0] >> 8) & 0xFF] ^ kTables[13][(w[0] >> 16) & 0xFF] ^
            kTables[12][w[0] >> 24] ^ kTables[11][w[1] & 0xFF] ^ kTables[10][(w[1] >> 8) & 0xFF] ^
            kTables[9][(w[1] >> 16) & 0xFF] ^ kTables[8][w[1] >> 24] ^ kTables[7][w[2] & 0xFF] ^
            kTables[6][(w[2] >> 8) & 0xFF] ^ kTables[5][(w[2] >> 16) & 0xFF] ^ kTables[4][w[2] >> 24] ^
            kTables[3][w[3] & 0xFF] ^ kTables[2][(w[3] >> 8) & 0xFF] ^ kTables[1][(w[3] >> 16) & 0xFF] ^
            kTables[0][w[3] >> 24];
        p += 16;
        len -= 16;
    }
    while (len-- != 0) {
        c = kTables[0][(c ^ *p++) & 0xFF] ^ (c >> 8);
    }
    return ~c;
}
} // namespace kv
