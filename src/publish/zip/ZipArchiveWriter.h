// One archive being written: its output, the entries written so far and the entry in progress.
#pragma once

#include "platform/base/core/Types.h"
#include "publish/zip/ZipRecords.h"
#include "publish/zip/ZipStreams.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kv {
class ZipCompressorState;
} // namespace kv

class ZipArchiveWriter {
public:
    static constexpr unsigned kBufferSize = 16384;
    static constexpr std::size_t kMaxEntries = 65535;
    static constexpr std::uint64_t kMaxOffset = 0xFFFFFFFEu; // 0xFFFFFFFF would announce ZIP64 records

    // Opens the target of the given kind.
    ~ZipArchiveWriter();
    static DWORD Create(const void* target, DWORD size, DWORD kind,
                        std::unique_ptr<ZipArchiveWriter>& writer);

    // Writes one entry: local header, data, completed header. name holds the bytes to write.
    DWORD AddEntry(std::string name, bool utf8Name, const void* source, DWORD length, DWORD kind);
    // Writes the central directory and the end record unless already written, and closes the output.
    DWORD Close();

    // The compressor's callbacks: reading the current source (counted, with its CRC-32) and
    // writing compressed bytes to the output.
    int ReadSource(BYTE* buf, unsigned size);
    unsigned FlushOutput(const BYTE* buf, unsigned* count);
    BYTE* Buffer() { return m_buffer; }
    // The deflate state that every entry of the archive reuses, or null before the first.
    kv::ZipCompressorState* Compressor() { return m_compressor.get(); }
    kv::ZipCompressorState* SetCompressor(std::unique_ptr<kv::ZipCompressorState> state);

private:
    // The entry in progress, reset for every add.
    struct CurrentSource {
        DWORD attributes = 0;
        DWORD accessed = 0;
        DWORD modified = 0;
        DWORD created = 0;
        DWORD dosDateTime = 0;
        std::int64_t announcedSize = -1;
        std::uint64_t bytesRead = 0;
        std::uint32_t crc = 0;
        std::unique_ptr<kv::ZipSource> source; // closes the file when the writer opened it
        std::uint64_t compressedSize = 0;
        bool readFailed = false;
        DWORD writeFailure = 0;
        bool sizeFromFile = false; // announcedSize is the file's size when it was opened
    };

    DWORD OpenSource(const void* source, DWORD length, DWORD kind);
    void TakeTimes(std::int64_t modified, std::int64_t accessed, std::int64_t created);
    void CloseSource();
    // Writes at the current position; Append also grows the archive's length.
    DWORD WriteRaw(const BYTE* data, std::size_t len);
    DWORD Append(const std::vector<BYTE>& bytes);
    DWORD CopyStored();
    // A failed entry: on output that can seek, the output goes back to where the entry began,
    // so nothing of it stays in the archive; on output that can't, its bytes are already out
    // where a streaming reader meets them, so the archive fails. Returns code.
    DWORD DropEntry(std::uint64_t entryStart, DWORD code);

    std::unique_ptr<kv::ZipOutput> m_output;
    std::uint64_t m_baseOffset = 0;
    DWORD m_failure = 0;
    std::uint64_t m_bytesWritten = 0;
    std::uint64_t m_highWater = 0; // furthest position written, relative to the base offset
    bool m_seekable = false;
    bool m_directoryWritten = false;
    std::vector<ZipEntryRecord> m_entries;
    CurrentSource m_src;
    std::unique_ptr<kv::ZipCompressorState> m_compressor;
    BYTE m_buffer[kBufferSize];
};

// Deflates the current source of writer into its output at level 8; sets the level's bits in
// the record's flags. ZIP_ERR_DEFLATE when an internal check failed.
DWORD DeflateEntry(ZipArchiveWriter& writer, ZipEntryRecord& record, std::uint64_t& compressedSize);
