// What the headers record of an entry's source: DOS date and time, Unix times and external
// attributes.
#pragma once

#include "platform/base/core/Types.h"

#include <cstdint>

namespace kv {
constexpr DWORD kZipAttributesNotDiskFile = 0x80000000; // regular-file mode, nothing else known
constexpr DWORD kZipAttributesFolder = 0x41C00010;      // directory mode rwx------ and the DOS directory bit

// DOS date (high half) and time (low half, two-second steps) of the local time at t (seconds
// since 1970 UTC); dates before 1980 become 1 January 1980 00:00.
DWORD ZipDosDateTime(std::int64_t t);
// t as a 32-bit Unix time; a local date before 1970 becomes 1 January 1970 and one after 2037
// becomes 31 December 2037, keeping the time of day.
DWORD ZipUnixTime(std::int64_t t);
// External attributes of a disk file: its DOS attributes (read-only, hidden, system, folder,
// archive) in the low byte and a Unix mode in the high half: regular file or folder,
// owner-read always, owner-write unless read-only, owner-execute for a Windows executable.
DWORD ZipDiskFileAttributes(DWORD dosAttributes, bool folder, bool windowsExecutable);
// True when the first bytes of a file carry the MS-DOS executable signature and the header
// position stored at 0x3C points at an NE, LE or PE signature (read as `signature`).
bool ZipLooksLikeWindowsExecutable(const BYTE* start, std::size_t startLength, const BYTE* signature,
                                   std::size_t signatureLength);
// Where ZipLooksLikeWindowsExecutable wants the signature read from (0 when the start does not qualify).
DWORD ZipExecutableHeaderOffset(const BYTE* start, std::size_t startLength);
} // namespace kv
