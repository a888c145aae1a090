// File targets and sources of the ZIP writer, on the platform's CFile and file status.
#include "platform/base/files/File.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/system/Clock.h"
#include "publish/zip/ZipArchive.h"
#include "publish/zip/ZipSourceProperties.h"
#include "publish/zip/ZipStreams.h"

#include <climits>

namespace kv {
namespace {
// Position of an open file, or false when it can't seek (a pipe, a terminal).
bool PositionOf(CFile& file, std::uint64_t& position) {
    // The position query doubles as the seek test: a file that throws here is treated as a
    // forward-only stream.
    try {
        position = file.GetPosition();
        return true;
    } catch (const CFileException&) {
        return false;
    }
}

// Turns the exceptions of CFile into the return codes of ZipOutput, so that file errors reach the
// writer as values.
class FileOutput : public ZipOutput {
public:
    // owned: the writer opened the file and closes it; otherwise it belongs to the caller.
    FileOutput(CFile* file, bool owned, bool seekable) : m_file(file), m_owned(owned), m_seekable(seekable) {}
    ~FileOutput() override {
        if (m_owned) {
            delete m_file;
        }
    }

    DWORD Write(const BYTE* data, std::size_t len) override {
        try {
            while (len != 0) {
                // CFile counts in UINT while len is a size_t, so a large block goes out in pieces
                // of at most UINT_MAX / 2 bytes.
                UINT n = static_cast<UINT>(std::min<std::size_t>(len, UINT_MAX / 2));
                m_file->Write(data, n);
                data += n;
                len -= n;
            }
            return ZIP_OK;
        } catch (const CFileException&) {
            // Pieces written before the exception stay in the file; the code does not tell how
            // many bytes got through.
            return ZIP_ERR_WRITE;
        }
    }
    bool CanSeek() const override { return m_seekable; }
    DWORD Seek(std::uint64_t position) override {
        // A pipe is refused here without touching the file, with the same code as a seek that
        // fails.
        if (!m_seekable) {
            return ZIP_ERR_SEEK;
        }
        try {
            m_file->Seek(static_cast<LONGLONG>(position), CFile::begin);
            return ZIP_OK;
        } catch (const CFileException&) {
            return ZIP_ERR_SEEK;
        }
    }
    bool Truncate(std::uint64_t length) override {
        try {
            // SetLength could also lengthen a file, so the comparison limits this method to
            // cutting; a shorter file counts as success.
            if (m_file->GetLength() > length) {
                m_file->SetLength(length);
            }
            return true;
        } catch (const CFileException&) {
            return false;
        }
    }
    bool Close() override {
        // The caller's file stays open and the close reports success, since there is nothing of
        // the writer's own to finish.
        if (!m_owned) {
            return true;
        }
        try {
            m_file->Close();
            return true;
        } catch (const CFileException&) {
            return false;
        }
    }

private:
    CFile* m_file;
    bool m_owned;
    bool m_seekable;
};

class FileSource : public ZipSource {
public:
    FileSource(CFile* file, bool owned) : m_file(file), m_owned(owned) {}
    ~FileSource() override {
        if (m_owned) {
            delete m_file; // closes without raising
        }
    }
    std::ptrdiff_t Read(BYTE* buf, std::size_t len) override {
        try {
            // The cap at INT_MAX keeps the count within UINT and positive as a return value, apart
            // from the -1 for failure. A longer request simply gets a short read, which the
            // contract of Read allows.
            return static_cast<std::ptrdiff_t>(
                m_file->Read(buf, static_cast<UINT>(std::min<std::size_t>(len, INT_MAX))));
        } catch (const CFileException&) {
            return -1;
        }
    }

private:
    CFile* m_file;
    bool m_owned;
};

// Reads the start of a disk file to tell a Windows executable, then rewinds it.
bool ReadsAsWindowsExecutable(CFile& file) {
    // 0x40 bytes are just enough to include the header position, which occupies the last four,
    // 0x3C to 0x3F.
    BYTE start[0x40];
    UINT n = file.Read(start, sizeof start);
    DWORD at = ZipExecutableHeaderOffset(start, n);
    bool result = false;
    // Zero means the start does not qualify, so ordinary files cost one read and no seek into the
    // body.
    if (at != 0) {
        BYTE signature[4] = {};
        file.Seek(at, CFile::begin);
        // A header position beyond the end gives a short read; m carries the real count so that
        // the check does not judge missing bytes.
        UINT m = file.Read(signature, sizeof signature);
        result = ZipLooksLikeWindowsExecutable(start, n, signature, m);
    }
    // Without the rewind the entry's data would begin after the bytes read for this test.
    file.SeekToBegin();
    return result;
}

// Fills info for an open file; a disk file is one that can seek and has a path.
DWORD DescribeFile(CFile& file, ZipSourceInfo& info) {
    std::uint64_t position = 0;
    // For a pipe or a file without a path the remaining fields keep their defaults, including size
    // -1, and nothing is read, so no data of a stream is lost to the executable test.
    if (!PositionOf(file, position) || file.GetFilePath().IsEmpty()) {
        info.diskFile = false;
        return ZIP_OK;
    }
    FileStatus status;
    // Size, times and attributes are looked up by path, not through the open file, so the path
    // must still lead to it.
    if (!GetFileStatus(file.GetFilePath(), status)) {
        return ZIP_ERR_FILE;
    }
    info.diskFile = true;
    info.size = status.size;
    info.modified = status.modified;
    info.accessed = status.accessed;
    info.created = status.created;
    info.dosAttributes = status.attributes;
    info.folder = (status.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    // The executable test reads and seeks without its own handler; a failure there rejects the
    // source as a whole.
    try {
        info.windowsExecutable = ReadsAsWindowsExecutable(file);
        file.SeekToBegin();
    } catch (const CFileException&) {
        return ZIP_ERR_FILE;
    }
    return ZIP_OK;
}
} // namespace

DWORD OpenZipFileOutput(const char16_t* fileName, std::unique_ptr<ZipOutput>& out) {
    auto file = std::make_unique<CFile>();
    // modeCreate without a no-truncate flag empties an existing file at once, so its old content
    // is gone even if the archive later fails.
    if (!file->Open(CString(fileName), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive)) {
        return ZIP_ERR_FILE;
    }
    std::uint64_t position = 0;
    bool seekable = PositionOf(*file, position); // false for a named pipe
    // release hands the open file to the output, whose destructor deletes it because owned is
    // true.
    out = std::make_unique<FileOutput>(file.release(), true, seekable);
    return ZIP_OK;
}

DWORD OpenZipHandleOutput(void* handle, std::unique_ptr<ZipOutput>& out, std::uint64_t* base) {
    // The handle is a CFile pointer passed as void*, not an operating system handle. It is used at
    // once, so it must not be null, and it must outlive the output, which keeps the pointer
    // without owning it.
    auto* file = static_cast<CFile*>(handle);
    if (!file->IsOpen()) {
        return ZIP_ERR_HANDLE_COPY;
    }
    std::uint64_t position = 0;
    // An archive may start in the middle of a file: one standing at 1000 gives *base 1000. Seek
    // and Truncate count from the start of the file, not from this base.
    bool seekable = PositionOf(*file, position);
    *base = seekable ? position : 0;
    out = std::make_unique<FileOutput>(file, false, seekable);
    return ZIP_OK;
}

DWORD OpenZipFileSource(const char16_t* fileName, std::unique_ptr<ZipSource>& out, ZipSourceInfo& info) {
    auto file = std::make_unique<CFile>();
    if (!file->Open(CString(fileName), CFile::modeRead | CFile::shareDenyNone)) {
        return ZIP_ERR_FILE;
    }
    // On failure out is left as it was and the unique_ptr closes the file; info may already be
    // partly filled.
    DWORD rc = DescribeFile(*file, info);
    if (rc != ZIP_OK) {
        return rc;
    }
    out = std::make_unique<FileSource>(file.release(), true);
    return ZIP_OK;
}

DWORD OpenZipHandleSource(void* handle, std::unique_ptr<ZipSource>& out, ZipSourceInfo& info) {
    auto* file = static_cast<CFile*>(handle);
    if (!file->IsOpen()) {
        return ZIP_ERR_FILE;
    }
    // This moves the caller's file: a disk file is rewound to its start, whatever its position
    // was, while a stream is read from where it stands.
    DWORD rc = DescribeFile(*file, info);
    if (rc != ZIP_OK) {
        return rc;
    }
    out = std::make_unique<FileSource>(file, false);
    return ZIP_OK;
}

std::int64_t ZipCurrentTime() {
    return CurrentTimeSeconds();
}

} // namespace kv
