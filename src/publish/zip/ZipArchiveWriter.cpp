/*
 * Writes a ZIP archive to a file name, an open handle or a growing memory block. Create opens the
 * output, each AddEntry writes a local header and the entry's data and keeps a record, and Close
 * turns the kept records into the central directory and end record. Data is pulled through
 * ReadSource, which counts and checksums it, and pushed through FlushOutput, either by the deflate
 * coder or by CopyStored. Seekable output gets its local header rewritten with final sizes and can
 * take a failed entry back; other output gets a data descriptor, and a failure there sticks in
 * m_failure and refuses later entries.
 */
#include "publish/zip/ZipArchiveWriter.h"
#include "publish/zip/ZipCompressorState.h"

#include "publish/zip/ZipArchive.h"
#include "publish/zip/ZipEntryName.h"
#include "publish/zip/ZipSourceProperties.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <new>

#include <zlib.h>

using namespace kv;

// Fills writer only on success. On failure the half-made object is destroyed here and the caller's
// pointer stays as it was.
DWORD ZipArchiveWriter::Create(const void* target, DWORD size, DWORD kind,
                               std::unique_ptr<ZipArchiveWriter>& writer) {
    tzset(); // later local-time conversions use the current zone
    auto w = std::unique_ptr<ZipArchiveWriter>(new (std::nothrow) ZipArchiveWriter());
    if (!w) {
        return ZIP_ERR_MEMORY;
    }
    DWORD rc = ZIP_OK;
    switch (kind) {
    case ZIP_KIND_FILENAME:
        rc = target == nullptr ? ZIP_ERR_ARGS
                               : OpenZipFileOutput(static_cast<const char16_t*>(target), w->m_output);
        break;
    case ZIP_KIND_HANDLE:
        // Only this kind passes m_baseOffset on; for the others it stays 0. Positions in
        // m_bytesWritten are relative to it, so every seek and every stored offset adds it: with a
        // base of 1000, an entry starting at 200 is recorded at 1200.
        rc = target == nullptr
                 ? ZIP_ERR_ARGS
                 : OpenZipHandleOutput(const_cast<void*>(target), w->m_output, &w->m_baseOffset);
        break;
    case ZIP_KIND_MEMORY:
        rc = OpenZipMemoryOutput(static_cast<std::vector<BYTE>*>(const_cast<void*>(target)), size,
                                 w->m_output);
        break;
    default:
        rc = ZIP_ERR_ARGS;
        break;
    }
    if (rc != ZIP_OK) {
        return rc;
    }
    // Asked once, because the answer fixes how every entry is finished and how failures are
    // handled for the archive's whole life.
    w->m_seekable = w->m_output->CanSeek();
    writer = std::move(w);
    return ZIP_OK;
}

void ZipArchiveWriter::TakeTimes(std::int64_t modified, std::int64_t accessed, std::int64_t created) {
    m_src.dosDateTime = ZipDosDateTime(modified);
    m_src.modified = ZipUnixTime(modified);
    m_src.accessed = ZipUnixTime(accessed);
    m_src.created = ZipUnixTime(created);
}

// Defined here, where ZipCompressorState is a complete type; the header only forward-declares it,
// and unique_ptr can't delete an incomplete type.
ZipArchiveWriter::~ZipArchiveWriter() = default;

kv::ZipCompressorState* ZipArchiveWriter::SetCompressor(std::unique_ptr<kv::ZipCompressorState> state) {
    m_compressor = std::move(state);
    return m_compressor.get();
}

DWORD ZipArchiveWriter::OpenSource(const void* source, DWORD length, DWORD kind) {
    // Starts from a fresh state, so no CRC, byte count or failure flag of the previous entry leaks
    // into this one.
    m_src = CurrentSource();
    ZipSourceInfo info;
    DWORD rc = ZIP_OK;
    switch (kind) {
    case ZIP_KIND_FILENAME:
        if (source == nullptr) {
            return ZIP_ERR_ARGS;
        }
        rc = OpenZipFileSource(static_cast<const char16_t*>(source), m_src.source, info);
        break;
    case ZIP_KIND_HANDLE:
        if (source == nullptr) {
            return ZIP_ERR_ARGS;
        }
        rc = OpenZipHandleSource(const_cast<void*>(source), m_src.source, info);
        break;
    case ZIP_KIND_MEMORY:
        if (source == nullptr || length == 0) {
            return ZIP_ERR_ARGS;
        }
        m_src.source = MakeZipMemorySource(static_cast<const BYTE*>(source), length);
        info.size = length;
        break;
    case ZIP_KIND_FOLDER:
        info.size = 0;
        break;
    default:
        return ZIP_ERR_ARGS;
    }
    if (rc != ZIP_OK) {
        m_src = CurrentSource();
        return rc;
    }
    // For a disk file the size comes from the file itself and the caller's length is ignored.
    // sizeFromFile then makes AddEntry insist on reading exactly that many bytes; a folder on disk
    // is exempt.
    if (info.diskFile) {
        m_src.attributes = ZipDiskFileAttributes(info.dosAttributes, info.folder, info.windowsExecutable);
        m_src.announcedSize = info.size;
        m_src.sizeFromFile = !info.folder;
        TakeTimes(info.modified, info.accessed, info.created);
    } else {
        std::int64_t now = ZipCurrentTime();
        TakeTimes(now, now, now);
        if (kind == ZIP_KIND_FOLDER) {
            m_src.attributes = kZipAttributesFolder;
            m_src.announcedSize = 0;
        } else {
            m_src.attributes = kZipAttributesNotDiskFile;
            // -1 means the size is unknown. It arises only for a handle that is no disk file and
            // came with length 0, since an empty memory source was refused above.
            m_src.announcedSize =
                kind == ZIP_KIND_MEMORY ? std::int64_t{length} : (length != 0 ? std::int64_t{length} : -1);
        }
    }
    return ZIP_OK;
}

void ZipArchiveWriter::CloseSource() {
    m_src.source.reset();
}

// The coder sees 0 for a failure just as for the normal end of input, so AddEntry must look at
// readFailed and writeFailure afterwards before it accepts the entry.
int ZipArchiveWriter::ReadSource(BYTE* buf, unsigned size) {
    // Once the output has failed there is nothing more to compress: the input ends here.
    if (!m_src.source || m_src.readFailed || m_src.writeFailure != 0 || m_failure != 0) {
        return 0;
    }
    std::ptrdiff_t n = m_src.source->Read(buf, std::min<unsigned>(size, INT_MAX));
    if (n < 0) {
        m_src.readFailed = true; // fails the entry instead of ending it early
        return 0;
    }
    m_src.crc = static_cast<std::uint32_t>(crc32(m_src.crc, buf, static_cast<uInt>(n)));
    m_src.bytesRead += static_cast<std::uint64_t>(n);
    return static_cast<int>(n);
}

// Leaves m_bytesWritten alone, so it also serves for rewriting a header in place. On seekable
// output a failure is only returned, because the caller can still go back to the entry's start.
DWORD ZipArchiveWriter::WriteRaw(const BYTE* data, std::size_t len) {
    if (!m_output) {
        m_failure = ZIP_ERR_NOT_SET_UP;
        return m_failure;
    }
    DWORD rc = m_output->Write(data, len);
    if (rc != ZIP_OK && !m_seekable) {
        // What reached the output is not known: later offsets could not be trusted.
        m_failure = rc;
    }
    return rc;
}

DWORD ZipArchiveWriter::Append(const std::vector<BYTE>& bytes) {
    DWORD rc = WriteRaw(bytes.data(), bytes.size());
    if (rc == ZIP_OK) {
        m_bytesWritten += bytes.size();
        m_highWater = std::max(m_highWater, m_bytesWritten);
    }
    return rc;
}

// Success sets *count to 0 and returns the bytes taken; failure returns 0 and leaves *count as it
// was. The first error code is kept in writeFailure, because the return value can't carry it.
unsigned ZipArchiveWriter::FlushOutput(const BYTE* buf, unsigned* count) {
    unsigned n = *count;
    if (n == 0) {
        return 0;
    }
    DWORD rc = WriteRaw(buf, n);
    if (rc != ZIP_OK) {
        if (m_src.writeFailure == 0) {
            m_src.writeFailure = rc;
        }
        return 0;
    }
    m_bytesWritten += n;
    m_highWater = std::max(m_highWater, m_bytesWritten);
    *count = 0;
    return n;
}

DWORD ZipArchiveWriter::CopyStored() {
    for (;;) {
        int n = ReadSource(m_buffer, kBufferSize);
        if (n <= 0) {
            return ZIP_OK;
        }
        // A copy, because FlushOutput zeroes the count it is given while n is still needed for the
        // comparison and the total.
        unsigned count = static_cast<unsigned>(n);
        if (FlushOutput(m_buffer, &count) != static_cast<unsigned>(n)) {
            return m_src.writeFailure != 0 ? m_src.writeFailure : ZIP_ERR_WRITE;
        }
        m_src.compressedSize += static_cast<unsigned>(n);
    }
}

DWORD ZipArchiveWriter::DropEntry(std::uint64_t entryStart, DWORD code) {
    if (!m_seekable) {
        if (m_failure == 0) {
            m_failure = code;
        }
        return code;
    }
    // m_bytesWritten moves back only after the seek worked, so it keeps matching the real output
    // position. m_highWater is not lowered; Close uses it to find leftover bytes.
    if (m_failure == 0) {
        if (m_output->Seek(m_baseOffset + entryStart) == ZIP_OK) {
            m_bytesWritten = entryStart;
        } else {
            m_failure = ZIP_ERR_SEEK;
        }
    }
    return code;
}

// The checks up to the first header write leave the output untouched, so an entry refused there
// doesn't harm the archive and the next one can be added.
DWORD ZipArchiveWriter::AddEntry(std::string name, bool utf8Name, const void* source, DWORD length,
                                 DWORD kind) {
    if (m_failure != 0) {
        return ZIP_ERR_FAILED;
    }
    if (m_directoryWritten) {
        return ZIP_ERR_ENDED;
    }
    if (name.empty()) {
        return ZIP_ERR_ARGS;
    }
    std::replace(name.begin(), name.end(), '\\', '/');
    const bool folder = kind == ZIP_KIND_FOLDER;
    // Runs after the backslashes are replaced, so "docs\" is not given a second slash, while
    // "docs" becomes "docs/". The length check follows because the slash adds a byte.
    if (folder && name.back() != '/') {
        name += '/';
    }
    if (name.size() > kZipMaxNameBytes) {
        return ZIP_ERR_ARGS;
    }
    if (m_entries.size() >= kMaxEntries) {
        return ZIP_ERR_LIMITS;
    }
    const WORD method = (folder || ZipIsStoredExtension(name)) ? kZipMethodStored : kZipMethodDeflated;

    DWORD rc = OpenSource(source, length, kind);
    if (rc != ZIP_OK) {
        return rc;
    }
    const std::uint64_t entryStart = m_bytesWritten;
    // The comparison is signed, so an unknown size of -1 passes. Known sizes must be checked
    // before they are narrowed to 32 bits below.
    if (m_src.announcedSize > static_cast<std::int64_t>(kMaxOffset) ||
        m_baseOffset + entryStart > kMaxOffset) {
        CloseSource();
        return ZIP_ERR_LIMITS;
    }

    ZipEntryRecord rec;
    rec.flags = kZipFlagDataDescriptor | (utf8Name ? kZipFlagUtf8Name : 0);
    rec.localFlags = rec.flags;
    rec.method = method;
    rec.dosDateTime = m_src.dosDateTime;
    rec.crc = 0;
    const bool sizeAnnounced = m_src.announcedSize >= 0;
    // Best knowledge before any data is read. A stored 500-byte source gets 500 in both sizes, a
    // deflated one 0 compressed and 500 uncompressed; with an unknown size the fields hold 0 and
    // 0xFFFFFFFF.
    rec.compressedSize =
        (method == kZipMethodStored && sizeAnnounced) ? static_cast<DWORD>(m_src.announcedSize) : 0;
    rec.uncompressedSize = sizeAnnounced ? static_cast<DWORD>(m_src.announcedSize) : 0xFFFFFFFFu;
    rec.name = std::move(name);
    rec.nameLength = static_cast<WORD>(rec.name.size());
    rec.localExtra = ZipLocalTimestampField(m_src.modified, m_src.accessed, m_src.created);
    rec.centralExtra = ZipCentralTimestampField(m_src.modified);
    rec.externalAttributes = m_src.attributes;
    rec.localHeaderOffset = static_cast<DWORD>(m_baseOffset + entryStart);
    const DWORD firstCompressedSize = rec.compressedSize;

    // Local header, first writing.
    if (Append(ZipLocalHeader(rec)) != ZIP_OK) {
        CloseSource();
        return m_failure != 0 ? m_failure : DropEntry(entryStart, ZIP_ERR_WRITE);
    }
    if (m_failure != 0) {
        CloseSource();
        return m_failure;
    }

    // Data.
    DWORD dataRc = ZIP_OK;
    std::uint64_t compressed = 0;
    if (folder) {
        compressed = 0;
    } else if (method == kZipMethodDeflated) {
        try {
            dataRc = DeflateEntry(*this, rec, compressed);
            if (dataRc != ZIP_OK) {
                dataRc = ZIP_ERR_WRITE;
            }
        } catch (const std::bad_alloc&) {
            dataRc = ZIP_ERR_MEMORY; // no working state for the compressor
        }
        // ReadSource ends the input once a write has failed, so the coder's own result may not
        // show it. The recorded code is also more exact than the general one set above.
        if (m_src.writeFailure != 0) {
            dataRc = m_src.writeFailure;
        }
    } else {
        dataRc = CopyStored();
        compressed = m_src.compressedSize;
    }
    CloseSource();
    if (m_failure != 0) {
        return m_failure;
    }
    if (dataRc != ZIP_OK) {
        return DropEntry(entryStart, dataRc);
    }
    // A file that shrank (or grew) while it was read is not the file whose size was taken.
    if (m_src.readFailed ||
        (m_src.sizeFromFile && m_src.bytesRead != static_cast<std::uint64_t>(m_src.announcedSize))) {
        return DropEntry(entryStart, ZIP_ERR_READ);
    }
    // Output that can't seek still has the descriptor to come, so its bytes count towards the
    // limit now, before the entry is accepted.
    const std::uint64_t descriptor = m_seekable ? 0 : kZipDataDescriptorSize;
    if (m_src.bytesRead > kMaxOffset || compressed > kMaxOffset ||
        m_baseOffset + m_bytesWritten + descriptor > kMaxOffset) {
        if (!m_seekable) {
            m_failure = ZIP_ERR_LIMITS; // the directory could not be placed
        }
        return DropEntry(entryStart, ZIP_ERR_LIMITS);
    }
    rec.crc = m_src.crc;
    rec.compressedSize = static_cast<DWORD>(compressed);
    rec.uncompressedSize = static_cast<DWORD>(m_src.bytesRead);

    if (m_seekable) {
        // Final sizes and CRC in the local header; no data descriptor.
        rec.flags = static_cast<WORD>(rec.flags & ~kZipFlagDataDescriptor);
        rec.localFlags = rec.flags;
        // The rewrite must produce a header of the same length as the first, or it would run into
        // the data. Only flags, CRC and sizes have changed in rec. The position saved here is
        // where the next entry begins.
        const std::uint64_t entryEnd = m_bytesWritten;
        if (m_output->Seek(m_baseOffset + entryStart) != ZIP_OK) {
            m_failure = ZIP_ERR_SEEK;
            return m_failure;
        }
        std::vector<BYTE> header = ZipLocalHeader(rec);
        if (WriteRaw(header.data(), header.size()) != ZIP_OK) {
            return DropEntry(entryStart, ZIP_ERR_WRITE);
        }
        if (m_output->Seek(m_baseOffset + entryEnd) != ZIP_OK) {
            m_failure = ZIP_ERR_SEEK;
            return m_failure;
        }
    } else {
        // The header already sent can't be corrected. A stored source announced as 500 bytes that
        // delivered 480 fails here, and so does one of unknown size, announced as 0, unless it was
        // empty.
        if (method == kZipMethodStored && firstCompressedSize != rec.compressedSize) {
            return DropEntry(entryStart, ZIP_ERR_CHANGED);
        }
        if (Append(ZipDataDescriptor(rec)) != ZIP_OK) {
            return ZIP_ERR_WRITE;
        }
        rec.flags = rec.localFlags;
    }
    // Reached only by a complete entry, so the directory never lists a dropped or failed one.
    m_entries.push_back(std::move(rec));
    return ZIP_OK;
}

// Ends the archive even after errors: the records are cleared and the output is closed and
// released whatever rc is. A repeated call finds the directory marked as written and no output,
// and returns ZIP_OK.
DWORD ZipArchiveWriter::Close() {
    DWORD rc = ZIP_OK;
    if (!m_directoryWritten) {
        const std::uint64_t directoryStart = m_bytesWritten;
        std::uint64_t directorySize = 0;
        // The size is added up before anything is written, so a directory over the limit is
        // refused without leaving part of it in the output.
        for (const ZipEntryRecord& r : m_entries) {
            directorySize += kZipCentralHeaderSize + r.nameLength + r.centralExtraLength + r.commentLength;
        }
        if (m_failure == ZIP_ERR_LIMITS || m_baseOffset + directoryStart > kMaxOffset ||
            directorySize > kMaxOffset) {
            rc = ZIP_ERR_LIMITS;
        } else {
            bool failed = false;
            for (const ZipEntryRecord& r : m_entries) {
                if (!failed) {
                    std::vector<BYTE> header = ZipCentralHeader(r);
                    failed = WriteRaw(header.data(), header.size()) != ZIP_OK;
                }
                m_bytesWritten +=
                    kZipCentralHeaderSize + r.nameLength + r.centralExtraLength + r.commentLength;
            }
            if (failed) {
                rc = ZIP_ERR_WRITE;
            } else {
                // m_bytesWritten has advanced over the central headers but not yet over the end
                // record, so the difference is the size of the directory alone.
                std::vector<BYTE> end = ZipEndRecord(static_cast<WORD>(m_entries.size()),
                                                     static_cast<DWORD>(m_bytesWritten - directoryStart),
                                                     static_cast<DWORD>(m_baseOffset + directoryStart));
                if (WriteRaw(end.data(), end.size()) != ZIP_OK) {
                    rc = ZIP_ERR_WRITE;
                }
                m_bytesWritten += kZipEndRecordSize;
            }
            // Bytes of dropped entries may lie behind the end record.
            if (rc == ZIP_OK && m_seekable && m_highWater > m_bytesWritten &&
                !m_output->Truncate(m_baseOffset + m_bytesWritten)) {
                rc = ZIP_ERR_WRITE;
            }
        }
        // The directory lists the complete entries, but the archive holds the bytes of a failed
        // one that could not be taken back: it is damaged, and the close says so.
        if (rc == ZIP_OK && m_failure != 0) {
            rc = ZIP_ERR_FAILED;
        }
        m_entries.clear();
        m_directoryWritten = true;
    }
    // A failed close is reported only when nothing failed earlier, so the first cause reaches the
    // caller.
    if (m_output && !m_output->Close() && rc == ZIP_OK) {
        rc = ZIP_ERR_WRITE;
    }
    m_output.reset();
    return rc;
}
