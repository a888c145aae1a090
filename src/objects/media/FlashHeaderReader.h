// The frame size of a Flash movie, read from its file header: "FWS" files as they stand, "CWS"
// files after inflating the zlib data that follows the first 8 bytes.
#pragma once

#include "platform/base/strings/CString.h"

#include <cstddef>
#include <cstdint>

namespace kv {
struct FlashFrameSize {
    int width = 0;
    int height = 0;
};
// The frame size in pixels of a movie whose file begins with these bytes; 0 x 0 when the header is
// incomplete or its compressed part does not inflate. A signature other than FWS or CWS is read
// as an uncompressed header.
FlashFrameSize ParseFlashHeader(const std::uint8_t* data, std::size_t size);
} // namespace kv

class FlashHeaderReader {
public:
    // Reads the header of the file at once and closes it; a file that cannot be read gives 0 x 0.
    explicit FlashHeaderReader(const CString& path);
    ~FlashHeaderReader() = default;

    FlashHeaderReader(const FlashHeaderReader&) = delete;
    FlashHeaderReader& operator=(const FlashHeaderReader&) = delete;

    // Pixels.
    int Width = 0;
    int Height = 0;
};
