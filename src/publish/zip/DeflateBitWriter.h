// Bit writer of the deflate coder: packs values least significant bit first into a 64-bit
// accumulator and spills whole bytes into the caller's output buffer, which it hands to a flush
// callback whenever fewer than eight bytes are free.
#pragma once

#include "platform/base/core/Types.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kv {

// Writes *count bytes of buf; sets *count to 0 when anything was written; returns the number written.
using DeflateFlushFn = unsigned (*)(void* context, const BYTE* buf, unsigned* count);

class DeflateBitWriter {
public:
    static_assert(std::endian::native == std::endian::little, "spills store the accumulator little-endian");

    // size must be at least 64 (the block coder reserves 48 bytes at a time).
    void Start(BYTE* buf, unsigned size, DeflateFlushFn flush, void* context) {
        m_buf = buf;
        m_next = buf;
        m_limit = buf + size - 8;
        m_flush = flush;
        m_context = context;
        m_acc = 0;
        m_count = 0;
        m_flushed = 0;
        m_failed = false;
    }

    // Adds the low `bits` bits of value; the accumulator must keep room (at most 56 bits after a Spill).
    void Put(std::uint64_t value, unsigned bits) {
        m_acc |= value << m_count;
        m_count += bits;
    }

    // Moves the whole bytes of the accumulator into the buffer.
    void Spill() {
        if (m_next > m_limit) {
            FlushBuffer();
        }
        std::memcpy(m_next, &m_acc, 8);
        m_next += m_count >> 3;
        m_acc = (m_count >= 64) ? 0 : m_acc >> (m_count & ~7u);
        m_count &= 7;
    }

    // Flushes the buffer unless it has room for `bytes` (at most its size less 8) and the
    // overhang of an eight-byte store; SpillReserved may then move up to `bytes` bytes.
    void Reserve(unsigned bytes) {
        if (m_limit - m_next < static_cast<std::ptrdiff_t>(bytes)) {
            FlushBuffer();
        }
    }

    // Spill after a Reserve that leaves room for it, with fewer than 64 bits in the accumulator.
    void SpillReserved() {
        std::memcpy(m_next, &m_acc, 8);
        m_next += m_count >> 3;
        m_acc >>= m_count & ~7u;
        m_count &= 7;
    }

    // One value of 1 to 15 bits; false for any other length.
    bool Send(unsigned value, unsigned bits) {
        if (bits == 0 || bits > 15) {
            return false;
        }
        Put(value, bits);
        Spill();
        return true;
    }

    // Pads to a byte boundary with zero bits.
    void Align() {
        unsigned pad = (8 - (m_count & 7)) & 7;
        m_count += pad;
        Spill();
    }

    // Hands the filled part of the buffer to the flush callback.
    void FlushBuffer() {
        const auto pending = static_cast<unsigned>(m_next - m_buf);
        if (pending == 0) {
            return;
        }
        unsigned n = pending;
        unsigned written = m_failed ? 0 : m_flush(m_context, m_buf, &n);
        if (written != pending) {
            m_failed = true;
        }
        m_flushed += pending;
        m_next = m_buf;
    }

    // The bytes of a stored block: the buffer first, then the bytes straight from the caller.
    void CopyStored(const BYTE* data, unsigned len) {
        FlushBuffer();
        if (len != 0) {
            unsigned n = len;
            unsigned written = m_failed ? 0 : m_flush(m_context, data, &n);
            if (written != len) {
                m_failed = true;
            }
        }
        m_flushed += len;
    }

    std::uint64_t BitsSent() const {
        return (m_flushed + static_cast<std::uint64_t>(m_next - m_buf)) * 8 + m_count;
    }
    bool Failed() const { return m_failed; }

private:
    BYTE* m_buf = nullptr;
    BYTE* m_next = nullptr;  // where the next whole byte goes
    BYTE* m_limit = nullptr; // the last place with room for an eight-byte spill
    DeflateFlushFn m_flush = nullptr;
    void* m_context = nullptr;
    std::uint64_t m_acc = 0;
    unsigned m_count = 0;
    std::uint64_t m_flushed = 0; // bytes handed to the flush callback
    bool m_failed = false;
};

} // namespace kv
