// What the ZIP writer needs of its output and of an entry's source, and how each target and
// source kind provides it.
#pragma once

#include "platform/base/core/Types.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace kv {

class ZipOutput {
public:
    virtual ~ZipOutput() = default;
    // Writes all len bytes: ZIP_OK, or the code of the failure.
    virtual DWORD Write(const BYTE* data, std::size_t len) = 0;
    virtual bool CanSeek() const = 0;
    // Moves to an absolute position: ZIP_OK, or the code of the failure.
    virtual DWORD Seek(std::uint64_t position) = 0;
    // Cuts the output at an absolute position (after a dropped entry).
    virtual bool Truncate(std::uint64_t length) = 0;
    // Finishes the output; false when that fails.
    virtual bool Close() = 0;
};

// What a source tells about itself when it is opened.
struct ZipSourceInfo {
    bool diskFile = false;
    std::int64_t size = -1;    // -1: not known
    std::int64_t modified = 0; // seconds since 1970 UTC
    std::int64_t accessed = 0;
    std::int64_t created = 0;
    DWORD dosAttributes = 0;
    bool folder = false;
    bool windowsExecutable = false;
};

class ZipSource {
public:
    virtual ~ZipSource() = default;
    // Reads up to len bytes: the count, 0 at the end, -1 when the data can't be read.
    virtual std::ptrdiff_t Read(BYTE* buf, std::size_t len) = 0;
};

// Kind 3 target: the caller's vector, reserved to `size` bytes first and grown to twice its
// capacity (or what a write needs) when full; it holds exactly the archive after the close.
DWORD OpenZipMemoryOutput(std::vector<BYTE>* target, DWORD size, std::unique_ptr<ZipOutput>& out);
// Kind 3 source.
std::unique_ptr<ZipSource> MakeZipMemorySource(const BYTE* data, std::size_t length);

// Kind 2 target: a file created or emptied. Kind 1 target: an open file, written from its
// current position (returned in *base when it can seek).
DWORD OpenZipFileOutput(const char16_t* fileName, std::unique_ptr<ZipOutput>& out);
DWORD OpenZipHandleOutput(void* file, std::unique_ptr<ZipOutput>& out, std::uint64_t* base);
// Kind 2 source: an existing file opened for reading. Kind 1 source: an open file, read from
// its start when it is a disk file. info gets what the headers need.
DWORD OpenZipFileSource(const char16_t* fileName, std::unique_ptr<ZipSource>& out, ZipSourceInfo& info);
DWORD OpenZipHandleSource(void* file, std::unique_ptr<ZipSource>& out, ZipSourceInfo& info);

// Seconds since 1970 UTC now.
std::int64_t ZipCurrentTime();

} // namespace kv
