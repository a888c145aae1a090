// Helpers of the ZIP writer tests: reading archives back field by field, zlib inflation, and
// running the outside checkers (unzip, zipinfo, Python's zipfile).
#pragma once

#include "platform/base/files/File.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kvtest {

std::uint16_t Le16(const std::string& b, std::size_t at);
std::uint32_t Le32(const std::string& b, std::size_t at);

struct ZipLocalHeader {
    std::uint16_t versionNeeded = 0, flags = 0, method = 0, time = 0, date = 0;
    std::uint32_t crc = 0, compressedSize = 0, uncompressedSize = 0;
    std::string name, extra;
    std::size_t dataOffset = 0;
};

struct ZipCentralHeader {
    std::uint16_t versionMadeBy = 0, versionNeeded = 0, flags = 0, method = 0, time = 0, date = 0;
    std::uint32_t crc = 0, compressedSize = 0, uncompressedSize = 0;
    std::uint16_t commentLength = 0, diskStart = 0, internalAttributes = 0;
    std::uint32_t externalAttributes = 0, localOffset = 0;
    std::string name, extra;
    ZipLocalHeader local;
};

struct ParsedZip {
    bool ok = false;
    std::string error;
    std::uint16_t entriesOnDisk = 0, entries = 0;
    std::uint32_t directorySize = 0, directoryOffset = 0;
    std::vector<ZipCentralHeader> central;
};

// Reads the end record, every central header and the local header it points at.
ParsedZip ParseZip(const std::string& archive);
// The stored or deflated data of an entry, expanded (zlib raw inflate, window bits -15).
std::string EntryData(const std::string& archive, const ZipCentralHeader& entry, bool* ok);
std::uint32_t ZlibCrc(const std::string& data);

struct CommandResult {
    int status = -1;
    std::string output;
};
CommandResult RunCommand(const std::string& command);
std::string Quote(const std::string& path);

// An in-memory file that can refuse to seek (as a pipe does) and fail writes or reads on request.
class ScriptedFile : public CMemFile {
public:
    explicit ScriptedFile(bool seekable, std::string bytes = std::string())
        : CMemFile(std::move(bytes)), m_seekable(seekable) {}
    bool failWrites = false;
    std::size_t failWritesAt = static_cast<std::size_t>(-1);   // writes stop there (what fits is written)
    std::size_t failReadsAfter = static_cast<std::size_t>(-1); // bytes delivered before reads fail
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override;

private:
    bool m_seekable;
    std::size_t m_delivered = 0;
};

} // namespace kvtest
