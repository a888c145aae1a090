// Deflate (RFC 1951) of a whole buffer in memory with the engine of the ZIP writer.
#pragma once

#include "platform/base/Types.h"

#include <cstddef>
#include <vector>

namespace kv {

struct DeflateOutput {
    std::vector<BYTE> data;
    const char* failure = nullptr; // text of an internal check that failed, or null
};

// Compresses len bytes at level 1 to 8 (the ZIP writer uses 8).
DeflateOutput DeflateBuffer(const BYTE* data, std::size_t len, int level);

} // namespace kv
