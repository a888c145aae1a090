/*
 * Feeds a memory buffer through the compressor's read and flush callbacks and collects the output
 * in a vector. MemoryIo is the context of both callbacks and tracks the unread input. A Deflater
 * creates its state on first use and resets it for later buffers.
 */
#include "publish/zip/Deflate.h"

#include "publish/zip/ZipCompressorState.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

namespace kv {
namespace {
struct MemoryIo {
    const BYTE* data;
    std::size_t left;
    std::vector<BYTE>* out;
};

int ReadMemory(void* context, BYTE* buf, unsigned size) {
    auto* io = static_cast<MemoryIo*>(context);
    // Capped at INT_MAX because the count is returned as an int; 0 tells the compressor that the
    // input has ended.
    std::size_t n = std::min<std::size_t>({io->left, size, static_cast<std::size_t>(INT_MAX)});
    if (n != 0) {
        std::memcpy(buf, io->data, n);
    }
    io->data += n;
    io->left -= n;
    return static_cast<int>(n);
}

unsigned FlushMemory(void* context, const BYTE* buf, unsigned* count) {
    auto* io = static_cast<MemoryIo*>(context);
    unsigned n = *count;
    io->out->insert(io->out->end(), buf, buf + n);
    *count = 0;
    return n;
}
} // namespace

Deflater::Deflater() = default;
Deflater::~Deflater() = default;

DeflateOutput Deflater::Deflate(const BYTE* data, std::size_t len, int level) {
    DeflateOutput result;
    Deflate(data, len, level, result);
    return result;
}

void Deflater::Deflate(const BYTE* data, std::size_t len, int level, DeflateOutput& result) {
    result.data.clear();
    // A null pointer counts as empty input, whatever len says.
    MemoryIo io{data, data != nullptr ? len : 0, &result.data};
    if (!m_state) {
        m_state = std::make_unique<ZipCompressorState>(level, ReadMemory, FlushMemory, &io);
    } else {
        // The state still holds the previous call's pointer to a local io, so it must be replaced
        // before anything is read or flushed.
        m_state->Reset(level, ReadMemory, FlushMemory, &io);
    }
    BYTE buffer[16384];
    WORD attributes = 0;
    WORD flags = 0;
    m_state->StartBitWriter(buffer, sizeof buffer);
    m_state->InitTrees(&attributes);
    m_state->StartMatching(&flags);
    m_state->Compress();
    // Set on every call, so a reused result does not keep an older failure. The data may be
    // incomplete when this is not null.
    result.failure = m_state->FailureReason();
}

DeflateOutput DeflateBuffer(const BYTE* data, std::size_t len, int level) {
    return Deflater().Deflate(data, len, level);
}

} // namespace kv
