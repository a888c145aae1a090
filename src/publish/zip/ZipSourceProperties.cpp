/*
 * Converts what is known of a source file into the values its headers store. Times go through the
 * local time zone, so results depend on the zone of the machine, and years outside a format's
 * range are clamped. Executables are recognised in two steps: one function finds where the
 * signature lies, the caller reads it, and the other judges it.
 */
#include "publish/zip/ZipSourceProperties.h"

#include <ctime>

namespace kv {
namespace {
constexpr DWORD kDosAttributeMask = 0x01 | 0x02 | 0x04 | 0x10 | 0x20;
constexpr DWORD kDosReadOnly = 0x01;

std::tm LocalTm(std::int64_t t) {
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    return tm;
}
} // namespace

DWORD ZipDosDateTime(std::int64_t t) {
    std::tm tm = LocalTm(t);
    int year = tm.tm_year + 1900;
    if (year < 1980) {
        return (DWORD{(1u << 5) | 1u} << 16); // 1 January 1980, 00:00:00
    }
    // The year has seven bits counted from 1980, so 2107 is the last one that fits; month, day and
    // time are kept.
    if (year > 2107) {
        year = 2107;
    }
    // For 15 March 2024, 10:30:20 the date is 44, 3 and 15 packed to 0x586F and the time 10, 30
    // and 10 packed to 0x53CA, giving 0x586F53CA.
    DWORD date = (static_cast<DWORD>(year - 1980) << 9) | (static_cast<DWORD>(tm.tm_mon + 1) << 5) |
                 static_cast<DWORD>(tm.tm_mday);
    DWORD time = (static_cast<DWORD>(tm.tm_hour) << 11) | (static_cast<DWORD>(tm.tm_min) << 5) |
                 static_cast<DWORD>(tm.tm_sec / 2);
    return (date << 16) | time;
}

DWORD ZipUnixTime(std::int64_t t) {
    std::tm tm = LocalTm(t);
    int year = tm.tm_year + 1900;
    if (year >= 1970 && year <= 2037) {
        return static_cast<DWORD>(t);
    }
    if (year < 1970) {
        tm.tm_year = 70;
        tm.tm_mon = 0;
        tm.tm_mday = 1;
    } else {
        tm.tm_year = 137;
        tm.tm_mon = 11;
        tm.tm_mday = 31;
    }
    // The daylight saving flag belonged to the old date; -1 makes mktime work it out for the new
    // one.
    tm.tm_isdst = -1;
    std::time_t back = mktime(&tm);
    return static_cast<DWORD>(static_cast<std::int64_t>(back));
}

DWORD ZipDiskFileAttributes(DWORD dosAttributes, bool folder, bool windowsExecutable) {
    // A writable Windows executable gets mode 0x81C0; with the archive bit 0x20 the result is
    // 0x81C00020.
    DWORD mode = (folder ? 0x4000u : 0x8000u) | 0x100u;
    if ((dosAttributes & kDosReadOnly) == 0) {
        mode |= 0x80;
    }
    if (windowsExecutable) {
        mode |= 0x40;
    }
    return (mode << 16) | (dosAttributes & kDosAttributeMask) | (folder ? 0x10u : 0u);
}

DWORD ZipExecutableHeaderOffset(const BYTE* start, std::size_t startLength) {
    if (startLength < 0x40 || start[0] != 'M' || start[1] != 'Z') {
        return 0;
    }
    DWORD offset = static_cast<DWORD>(start[0x3C]) | (static_cast<DWORD>(start[0x3D]) << 8) |
                   (static_cast<DWORD>(start[0x3E]) << 16) | (static_cast<DWORD>(start[0x3F]) << 24);
    // A position inside the first 0x40 bytes would overlap the start block, so it is refused; this
    // also frees 0 to mean no.
    return offset >= 0x40 ? offset : 0;
}

bool ZipLooksLikeWindowsExecutable(const BYTE* start, std::size_t startLength, const BYTE* signature,
                                   std::size_t signatureLength) {
    if (ZipExecutableHeaderOffset(start, startLength) == 0 || signatureLength < 2) {
        return false;
    }
    if (signature[0] == 'P' && signature[1] == 'E') {
        // PE needs its two zero bytes as well, so a signature cut to two or three bytes fails,
        // while NE and LE need just two.
        return signatureLength >= 4 && signature[2] == 0 && signature[3] == 0;
    }
    return (signature[0] == 'N' || signature[0] == 'L') && signature[1] == 'E';
}
} // namespace kv
