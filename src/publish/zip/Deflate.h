// Deflate (RFC 1951) of a whole buffer in memory with the engine of the ZIP writer.
#pragma once

#include "platform/base/core/Types.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace kv {

struct DeflateOutput {
    std::vector<BYTE> data;
    const char* failure = nullptr; // text of an internal check that failed, or null
};

class ZipCompressorState;

// Compresses buffers one after another with one working state, which costs far less per buffer
// than a new state each time.
class Deflater {
public:
    Deflater();
    ~Deflater();
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    // Compresses len bytes at level 1 to 8 (the ZIP writer uses 8).
    DeflateOutput Deflate(const BYTE* data, std::size_t len, int level);
    // The same into out, whose buffer is kept: a caller that passes the same out each time
    // allocates only when an output is longer than every one before.
    void Deflate(const BYTE* data, std::size_t len, int level, DeflateOutput& out);

private:
    std::unique_ptr<ZipCompressorState> m_state;
};

// Compresses len bytes at level 1 to 8 with a state of its own.
DeflateOutput DeflateBuffer(const BYTE* data, std::size_t len, int level);

} // namespace kv
