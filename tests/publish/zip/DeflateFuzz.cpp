// Deflates arbitrary input with our engine and inflates it with zlib; the bytes must come back.
// A reused coder, last run on the previous input, must give the same bytes as a new one.
#include "publish/zip/Deflate.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* raw, std::size_t rawSize) {
    // The first byte picks the level (mostly 8, the one the ZIP writer uses).
    int level = 8;
    if (rawSize > 0 && (raw[0] & 0xF0) == 0xF0) {
        level = 1 + (raw[0] & 7);
    }
    // Inputs starting with 0xE. are repeated, with a running counter byte between the copies, to
    // about 200 KB, so that the window slides and long matches and distances occur.
    std::vector<std::uint8_t> expanded;
    const std::uint8_t* data = raw;
    std::size_t size = rawSize;
    if (rawSize > 1 && (raw[0] & 0xF0) == 0xE0) {
        std::uint8_t counter = 0;
        while (expanded.size() < 200000) {
            expanded.insert(expanded.end(), raw + 1, raw + rawSize);
            if ((raw[0] & 1) != 0) {
                expanded.push_back(counter++);
            }
        }
        data = expanded.data();
        size = expanded.size();
    }
    kv::DeflateOutput out = kv::DeflateBuffer(data, size, level);
    if (out.failure != nullptr) {
        std::abort();
    }
    static kv::Deflater reused;
    if (reused.Deflate(data, size, level).data != out.data) {
        std::abort();
    }
    std::vector<std::uint8_t> back(size + 1);
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK) {
        std::abort();
    }
    z.next_in = out.data.data();
    z.avail_in = static_cast<uInt>(out.data.size());
    z.next_out = back.data();
    z.avail_out = static_cast<uInt>(back.size());
    int rc = inflate(&z, Z_FINISH);
    std::size_t got = back.size() - z.avail_out;
    bool usedAll = z.avail_in == 0;
    inflateEnd(&z);
    if (rc != Z_STREAM_END || !usedAll || got != size ||
        (size != 0 && std::memcmp(back.data(), data, size) != 0)) {
        std::abort();
    }
    // Never more than the stored-block bound.
    if (out.data.size() > size + 5 * (size / 32767 + 1) + 2) {
        std::abort();
    }
    return 0;
}
