// CRC-32 of the ZIP format: reflected polynomial 0xEDB88320, initial value all ones, final complement.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kv {
// Continues a CRC over len more bytes; start with crc 0. A null buffer gives 0.
// By carry-less multiplication where the processor has it, by tables otherwise.
std::uint32_t Crc32(std::uint32_t crc, const void* data, std::size_t len);
// The same by tables alone (16 bytes a step), on any processor.
std::uint32_t Crc32Tables(std::uint32_t crc, const void* data, std::size_t len);
} // namespace kv
