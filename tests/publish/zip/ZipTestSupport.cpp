/*
 * Reads archives back without the writer's help and supplies files that fail on demand. ParseZip
 * starts at the end record, follows its offset through the central headers and goes from each to
 * its local header; EntryData then takes such a header, with the same archive bytes, and returns
 * the contents. ScriptedFile passes calls on to CMemFile until a limit or a refused seek makes it
 * throw CFileException. RunCommand and Quote let a test run an outside tool on a saved archive.
 */
#include "ZipTestSupport.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <sys/wait.h>

namespace kvtest {

// Needs two bytes from at on and doesn't check the range, so ParseZip tests a record's length
// first. The unsigned casts keep a byte such as 0x80 from being sign-extended over the other half.
std::uint16_t Le16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      (static_cast<unsigned char>(b[at + 1]) << 8));
}

std::uint32_t Le32(const std::string& b, std::size_t at) {
    return Le16(b, at) | (std::uint32_t{Le16(b, at + 2)} << 16);
}

ParsedZip ParseZip(const std::string& a) {
    ParsedZip z;
    if (a.size() < 22) {
        z.error = "shorter than an end record";
        return z;
    }
    // Looks in the last 22 bytes alone, so an archive with a trailing comment is refused.
    std::size_t end = a.size() - 22;
    if (a.compare(end, 4, "PK\x05\x06") != 0) {
        z.error = "no end record at the end";
        return z;
    }
    z.entriesOnDisk = Le16(a, end + 8);
    z.entries = Le16(a, end + 10);
    z.directorySize = Le32(a, end + 12);
    z.directoryOffset = Le32(a, end + 16);
    std::size_t p = z.directoryOffset;
    for (unsigned i = 0; i < z.entries; ++i) {
        if (p + 46 > a.size() || a.compare(p, 4, "PK\x01\x02") != 0) {
            z.error = "bad central header " + std::to_string(i);
            return z;
        }
        ZipCentralHeader c;
        c.versionMadeBy = Le16(a, p + 4);
        c.versionNeeded = Le16(a, p + 6);
        c.flags = Le16(a, p + 8);
        c.method = Le16(a, p + 10);
        c.time = Le16(a, p + 12);
        c.date = Le16(a, p + 14);
        c.crc = Le32(a, p + 16);
        c.compressedSize = Le32(a, p + 20);
        c.uncompressedSize = Le32(a, p + 24);
        std::uint16_t nameLength = Le16(a, p + 28);
        std::uint16_t extraLength = Le16(a, p + 30);
        c.commentLength = Le16(a, p + 32);
        c.diskStart = Le16(a, p + 34);
        c.internalAttributes = Le16(a, p + 36);
        c.externalAttributes = Le32(a, p + 38);
        c.localOffset = Le32(a, p + 42);
        c.name = a.substr(p + 46, nameLength);
        c.extra = a.substr(p + 46 + nameLength, extraLength);
        p += 46u + nameLength + extraLength + c.commentLength;

        std::size_t l = c.localOffset;
        if (l + 30 > a.size() || a.compare(l, 4, "PK\x03\x04") != 0) {
            z.error = "bad local header " + std::to_string(i);
            return z;
        }
        c.local.versionNeeded = Le16(a, l + 4);
        c.local.flags = Le16(a, l + 6);
        c.local.method = Le16(a, l + 8);
        c.local.time = Le16(a, l + 10);
        c.local.date = Le16(a, l + 12);
        c.local.crc = Le32(a, l + 14);
        c.local.compressedSize = Le32(a, l + 18);
        c.local.uncompressedSize = Le32(a, l + 22);
        // The local extra field has its own length, 17 bytes against 9 in the central header of a
        // dated entry, so the data's start must be worked out from the local lengths.
        std::uint16_t ln = Le16(a, l + 26);
        std::uint16_t le = Le16(a, l + 28);
        c.local.name = a.substr(l + 30, ln);
        c.local.extra = a.substr(l + 30 + ln, le);
        c.local.dataOffset = l + 30 + ln + le;
        z.central.push_back(std::move(c));
    }
    if (p != std::size_t{z.directoryOffset} + z.directorySize) {
        z.error = "directory size does not match its headers";
        return z;
    }
    z.ok = true;
    return z;
}

std::string EntryData(const std::string& a, const ZipCentralHeader& e, bool* ok) {
    *ok = false;
    // The central size is used because the local one can be 0 in a streamed entry.
    if (e.local.dataOffset + e.compressedSize > a.size()) {
        return {};
    }
    std::string packed = a.substr(e.local.dataOffset, e.compressedSize);
    if (e.method == 0) {
        *ok = true;
        return packed;
    }
    // One byte more than expected, so data that inflates to too much gives a longer result instead
    // of being cut to a match.
    std::string out(e.uncompressedSize + 1, '\0');
    z_stream z{};
    inflateInit2(&z, -15);
    z.next_in = reinterpret_cast<Bytef*>(packed.data());
    z.avail_in = static_cast<uInt>(packed.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    int rc = inflate(&z, Z_FINISH);
    out.resize(out.size() - z.avail_out);
    *ok = rc == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    return out;
}

std::uint32_t ZlibCrc(const std::string& data) {
    return static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
}

CommandResult RunCommand(const std::string& command) {
    CommandResult r;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (p == nullptr) {
        return r;
    }
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) {
        r.output.append(buf, n);
    }
    int status = pclose(p);
    // A command ended by a signal gives -1, the same as one that couldn't be started.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string Quote(const std::string& path) {
    std::string q = "'";
    for (char c : path) {
        if (c == '\'') {
            // A single quote can't be escaped inside single quotes, so the quoting is closed, an
            // escaped quote added and the quoting reopened.
            q += "'\\''";
        } else {
            q += c;
        }
    }
    return q + "'";
}

// The limit counts bytes delivered over all reads, not the position. With a limit of 10, reads of
// 8 return 8, then 2, and the third throws.
UINT ScriptedFile::Read(void* buffer, UINT count) {
    if (m_delivered >= failReadsAfter) {
        throw CFileException(CFileException::hardIO, EIO);
    }
    if (m_delivered + count > failReadsAfter) {
        count = static_cast<UINT>(failReadsAfter - m_delivered);
    }
    UINT n = CMemFile::Read(buffer, count);
    m_delivered += n;
    return n;
}

void ScriptedFile::Write(const void* buffer, UINT count) {
    if (failWrites) {
        throw CFileException(CFileException::diskFull, ENOSPC);
    }
    // CMemFile's GetPosition is called directly because the override throws on an unseekable file.
    // The limit goes by position: at 96 with a limit of 100, a write of 10 stores 4 bytes and
    // throws.
    std::size_t pos = static_cast<std::size_t>(CMemFile::GetPosition());
    if (pos + count > failWritesAt) {
        if (pos < failWritesAt) {
            CMemFile::Write(buffer, static_cast<UINT>(failWritesAt - pos));
        }
        throw CFileException(CFileException::diskFull, ENOSPC);
    }
    CMemFile::Write(buffer, count);
}

ULONGLONG ScriptedFile::Seek(LONGLONG offset, UINT from) {
    if (!m_seekable) {
        // ESPIPE is the error a real pipe gives for a seek.
        throw CFileException(CFileException::badSeek, ESPIPE);
    }
    return CMemFile::Seek(offset, from);
}

ULONGLONG ScriptedFile::GetPosition() const {
    if (!m_seekable) {
        throw CFileException(CFileException::badSeek, ESPIPE);
    }
    return CMemFile::GetPosition();
}

} // namespace kvtest
