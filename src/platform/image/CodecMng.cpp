// MNG animations, read by their first embedded PNG picture (the first frame of a simple animation);
// JNG frames and the animation itself are not decoded.
#include "platform/image/Raster.h"

#include <cstring>

namespace kv::image {

bool DecodeMng(const std::uint8_t* d, size_t n, Raster& out, std::string& err) {
    static const std::uint8_t sig[8] = {0x8A, 'M', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (n < 8 || std::memcmp(d, sig, 8) != 0) {
        err = "not an MNG file";
        return false;
    }
    // Walk the chunks; the first IHDR ... IEND run is a complete PNG data stream.
    size_t pos = 8, ihdr = 0;
    while (pos + 12 <= n) {
        std::uint32_t len =
            (static_cast<std::uint32_t>(d[pos]) << 24) | (d[pos + 1] << 16) | (d[pos + 2] << 8) | d[pos + 3];
        if (len > n - pos - 12) {
            break;
        }
        const std::uint8_t* type = d + pos + 4;
        if (std::memcmp(type, "IHDR", 4) == 0) {
            ihdr = pos;
        } else if (std::memcmp(type, "IEND", 4) == 0 && ihdr) {
            std::vector<std::uint8_t> png(sig, sig + 8);
            png[0] = 0x89;
            png[1] = 'P';
            png[2] = 'N';
            png[3] = 'G';
            png.insert(png.end(), d + ihdr, d + pos + 12 + len);
            return DecodePng(png.data(), png.size(), out, err);
        } else if (std::memcmp(type, "MEND", 4) == 0) {
            break;
        }
        pos += 12 + static_cast<size_t>(len);
    }
    err = "the MNG file holds no picture this reader knows";
    return false;
}

} // namespace kv::image
