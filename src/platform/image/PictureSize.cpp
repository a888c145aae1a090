// Picture sizes from file headers, for callers that need the size and not the pixels.
#include "platform/image/Raster.h"

#include <cstring>

namespace kv::image {
namespace {
std::uint32_t PictureSizeBigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The IHDR chunk comes first, right after the signature.
bool PeekPngSize(const std::uint8_t* data, size_t size, int& width, int& height) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 24 || std::memcmp(data, kSignature, 8) != 0 || PictureSizeBigEndian32(data + 8) != 13 ||
        std::memcmp(data + 12, "IHDR", 4) != 0) {
        return false;
    }
    const long long w = PictureSizeBigEndian32(data + 16);
    const long long h = PictureSizeBigEndian32(data + 20);
    if (!SizeAllowed(w, h)) {
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}
} // namespace

bool PeekPictureSize(const std::uint8_t* data, size_t size, int& width, int& height) {
    if (data == nullptr) {
        return false;
    }
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
        return PeekJpegSize(data, size, width, height);
    }
    return PeekPngSize(data, size, width, height);
}
} // namespace kv::image
