// CRC-32 by carry-less multiplication (folding 64 bytes a step), for processors that have it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kv {
// True when the processor has the carry-less multiply and SSE 4.1 instructions.
bool HasCarrylessMultiply();
// Advances the inverted CRC state over len bytes; len is at least 64 and a multiple of 16.
std::uint32_t Crc32Clmul(std::uint32_t state, const unsigned char* data, std::size_t len);
} // namespace kv
