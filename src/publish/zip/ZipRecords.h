// The records of a ZIP archive as bytes: local and central headers with their extended-timestamp
// fields, the data descriptor and the end of the central directory. Numbers are little-endian.
#pragma once

#include "platform/base/core/Types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kv {
constexpr WORD kZipVersionMadeBy = 0x0B17;
constexpr WORD kZipVersionNeeded = 20;
constexpr WORD kZipFlagDataDescriptor = 0x0008; // sizes and CRC follow the data
constexpr WORD kZipFlagUtf8Name = 0x0800;
constexpr WORD kZipMethodStored = 0;
constexpr WORD kZipMethodDeflated = 8;
constexpr unsigned kZipLocalHeaderSize = 30;
constexpr unsigned kZipCentralHeaderSize = 46;
constexpr unsigned kZipDataDescriptorSize = 16;
constexpr unsigned kZipEndRecordSize = 22;
constexpr unsigned kZipLocalExtraSize = 17;
constexpr unsigned kZipCentralExtraSize = 9;
constexpr std::size_t kZipMaxNameBytes = 259;
} // namespace kv

// One entry of the archive, kept until the central directory is written.
struct ZipEntryRecord {
    WORD versionMadeBy = kv::kZipVersionMadeBy;
    WORD versionNeeded = kv::kZipVersionNeeded;
    WORD flags = 0;
    WORD method = 0;
    DWORD dosDateTime = 0; // time in the low half, date in the high half
    DWORD crc = 0;
    DWORD compressedSize = 0;
    DWORD uncompressedSize = 0;
    WORD nameLength = 0;
    WORD localExtraLength = kv::kZipLocalExtraSize;
    WORD centralExtraLength = kv::kZipCentralExtraSize;
    WORD commentLength = 0;
    WORD diskNumberStart = 0;
    WORD internalAttributes = 0;
    WORD localFlags = 0; // the flags written in the local header
    DWORD externalAttributes = 0;
    DWORD localHeaderOffset = 0;
    std::string name; // bytes as written, "/" between folders
    std::vector<BYTE> localExtra;
    std::vector<BYTE> centralExtra;
};

namespace kv {
// Extended-timestamp fields: the local one carries the modification, access and creation times,
// the central one the modification time only (both with flags 7).
std::vector<BYTE> ZipLocalTimestampField(DWORD modified, DWORD accessed, DWORD created);
std::vector<BYTE> ZipCentralTimestampField(DWORD modified);

std::vector<BYTE> ZipLocalHeader(const ZipEntryRecord& record);
std::vector<BYTE> ZipCentralHeader(const ZipEntryRecord& record);
std::vector<BYTE> ZipDataDescriptor(const ZipEntryRecord& record);
std::vector<BYTE> ZipEndRecord(WORD entries, DWORD directorySize, DWORD directoryOffset);
} // namespace kv
