/*
 * Puts a C stream over the descriptor that CFile's OpenDescriptor supplies, and does all reading,
 * writing and seeking through that stream. The stream owns the descriptor once it is open:
 * m_pStream and m_fd are set together and cleared together, and fclose ends both. Operations call
 * CheckOpen first and throw on a closed file, while Flush, Close and Abort simply do nothing then.
 * The string functions work byte by byte on top of ReadByte and Write.
 */
#include "platform/base/files/StdioFile.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

CStdioFile::CStdioFile(const CString& fileName, UINT openFlags) {
    CFileException e;
    // A throwing constructor means the destructor does not run, so Open has to leave nothing open
    // when it fails.
    if (!CStdioFile::Open(fileName, openFlags, &e)) {
        throw e;
    }
}

CStdioFile::~CStdioFile() {
    // The last buffered bytes are written here and a failure is dropped; call Close first when it
    // has to be known.
    if (m_pStream) {
        std::fclose(m_pStream);
        m_pStream = nullptr;
    }
    m_fd = -1; // closed with the stream
}

BOOL CStdioFile::Open(const CString& fileName, UINT openFlags, CFileException* error) {
    if (m_pStream) {
        Abort();
    }
    if (fileName.IsEmpty()) {
        if (error) {
            *error = CFileException(CFileException::badPath, ENOENT, fileName);
        }
        return FALSE;
    }
    const CString& path = fileName;
    const int fd = OpenDescriptor(path, openFlags);
    // The mode must agree with the descriptor's access. "wb" truncates nothing under fdopen, so
    // creating and emptying the file rest with the flags given to OpenDescriptor.
    const char* mode = (openFlags & 3) == modeWrite ? "wb" : (openFlags & 3) == modeReadWrite ? "r+b" : "rb";
    FILE* stream = fd >= 0 ? ::fdopen(fd, mode) : nullptr;
    if (!stream) {
        // Saved before the descriptor is closed, which could overwrite it; it belongs to whichever
        // of the two opening steps failed.
        const int err = errno;
        if (fd >= 0) {
            ::close(fd);
        }
        if (error) {
            *error = CFileException(CFileException::OsErrorToException(err), err, fileName);
        }
        return FALSE;
    }
    m_pStream = stream;
    m_fd = fd;
    m_strFileName = path;
    m_bTextMode = !(openFlags & typeBinary);
    return TRUE;
}

void CStdioFile::CheckOpen() const {
    if (!m_pStream) {
        CFileException::ThrowOsError(EBADF, m_strFileName);
    }
}

UINT CStdioFile::Read(void* buffer, UINT count) {
    CheckOpen();
    const size_t n = std::fread(buffer, 1, count, m_pStream);
    // A short count alone is just the end of the file. The error mark is cleared so that it is not
    // taken for a failure of a later read.
    if (n < count && std::ferror(m_pStream)) {
        std::clearerr(m_pStream);
        ThrowLast(EIO);
    }
    return static_cast<UINT>(n);
}

void CStdioFile::Write(const void* buffer, UINT count) {
    CheckOpen();
    if (count > 0 && std::fwrite(buffer, 1, count, m_pStream) != count) {
        const int err = errno;
        std::clearerr(m_pStream);
        ThrowLast(err ? err : EIO);
    }
}

// Does not check that the file is open; callers do that once before their loop.
int CStdioFile::ReadByte() {
    const int c = std::getc(m_pStream);
    if (c == EOF && std::ferror(m_pStream)) {
        std::clearerr(m_pStream);
        ThrowLast(EIO);
    }
    return c == EOF ? -1 : c;
}

ULONGLONG CStdioFile::Seek(LONGLONG offset, UINT from) {
    CheckOpen();
    // Any value other than current and end counts from the start.
    const int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    if (::fseeko(m_pStream, static_cast<off_t>(offset), whence) != 0) {
        throw CFileException(CFileException::badSeek, errno, m_strFileName);
    }
    return GetPosition();
}

ULONGLONG CStdioFile::GetPosition() const {
    CheckOpen();
    const off_t pos = ::ftello(m_pStream);
    if (pos < 0) {
        throw CFileException(CFileException::badSeek, errno, m_strFileName);
    }
    return static_cast<ULONGLONG>(pos);
}

ULONGLONG CStdioFile::GetLength() const {
    CheckOpen();
    // Bytes still in the stream's buffer are unknown to fstat: after writing 10 bytes to a new
    // file it could still say 0.
    std::fflush(m_pStream);
    struct stat st {};
    if (::fstat(::fileno(m_pStream), &st) != 0) {
        ThrowLast(errno);
    }
    return static_cast<ULONGLONG>(st.st_size);
}

void CStdioFile::SetLength(ULONGLONG newLength) {
    CheckOpen();
    // Pending bytes go out before the cut; written afterwards, they could lengthen the file again.
    std::fflush(m_pStream);
    if (::ftruncate(::fileno(m_pStream), static_cast<off_t>(newLength)) != 0) {
        ThrowLast(errno);
    }
}

void CStdioFile::Flush() {
    if (m_pStream && std::fflush(m_pStream) != 0) {
        ThrowLast(errno);
    }
}

void CStdioFile::Close() {
    if (!m_pStream) {
        return;
    }
    // The members are cleared before fclose, which gives up the stream even when it fails, so the
    // object is already closed if this throws.
    FILE* s = m_pStream;
    m_pStream = nullptr;
    m_fd = -1;
    if (std::fclose(s) != 0) {
        ThrowLast(errno);
    }
}

void CStdioFile::Abort() {
    if (m_pStream) {
        // fclose still writes out what is buffered; only its result is ignored.
        std::fclose(m_pStream);
        m_pStream = nullptr;
        m_fd = -1;
    }
}

BOOL CStdioFile::ReadString(CString& line) {
    CheckOpen();
    std::u16string s;
    // The first byte is read apart from the loop to tell the end of the file from an empty line.
    int c = ReadByte();
    if (c < 0) {
        line.Empty();
        return FALSE;
    }
    while (c >= 0 && c != '\n') {
        s += static_cast<char16_t>(c);
        c = ReadByte();
    }
    // One CR at most is dropped, and only before an LF: "a\r\r\n" gives "a\r", and a last line
    // without LF keeps its CR.
    if (c == '\n' && m_bTextMode && !s.empty() && s.back() == u'\r') {
        s.pop_back();
    }
    line = CString(std::move(s));
    return TRUE;
}

LPTSTR CStdioFile::ReadString(LPTSTR buffer, UINT maxLength) {
    CheckOpen();
    if (!buffer || maxLength == 0) {
        return nullptr;
    }
    UINT n = 0;
    // Leaves a place for the terminator. A maxLength of 1 stores nothing else and returns nullptr,
    // as at the end of the file.
    while (n + 1 < maxLength) {
        const int c = ReadByte();
        if (c < 0) {
            break;
        }
        // Steps back so that the LF overwrites the CR: "a\r\n" is stored as 'a', LF with n at 2.
        if (c == '\n' && m_bTextMode && n > 0 && buffer[n - 1] == u'\r') {
            --n;
        }
        buffer[n++] = static_cast<char16_t>(c);
        if (c == '\n') {
            break;
        }
    }
    buffer[n] = 0;
    return n == 0 ? nullptr : buffer;
}

void CStdioFile::WriteString(const CString& text) {
    CheckOpen();
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.GetLength()));
    for (char16_t ch : text.str()) {
        // A CR already in the text is not looked at, so "a\r\n" would go out as "a\r\r\n"; lines
        // are to be passed with a bare LF.
        if (ch == u'\n' && m_bTextMode) {
            bytes += '\r';
        }
        // Works on UTF-16 units, so a character above U+FFFF becomes two '?'.
        bytes += ch <= 0xFF ? static_cast<char>(ch) : '?';
    }
    Write(bytes.data(), static_cast<UINT>(bytes.size()));
}
