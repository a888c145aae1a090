// Helpers of the image toolkit's tests: fixture paths and bytes, and colour comparison.
#pragma once

#include "platform/gfx/GfxFile.h"
#include "platform/image/CxImage.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace kv::image::test {

inline std::string Fixture(const char* name) {
    return std::string(KV_TEST_SOURCE_DIR) + "/platform/image/fixtures/" + name;
}

inline std::vector<unsigned char> Bytes(const std::string& path) {
    std::vector<unsigned char> b;
    kv::gfx::ReadWholeFile(CString(path), b);
    return b;
}

inline bool Near(RGBQUAD q, int r, int g, int b, int tol) {
    return std::abs(q.rgbRed - r) <= tol && std::abs(q.rgbGreen - g) <= tol && std::abs(q.rgbBlue - b) <= tol;
}

} // namespace kv::image::test
