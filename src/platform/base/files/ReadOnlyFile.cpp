/*
 * Opens a regular file under a size limit and serves both block reads and line reads from it.
 * ReadLine reads ahead into m_buffer through Refill, so the descriptor can stand further on than
 * the reader; Read empties that buffer first, and Seek and GetPosition subtract what is unread in
 * it. ReadDescriptor is where both kinds of read meet the limit, counted in m_taken. A failed open
 * leaves m_refusal and m_error behind, from which OpenFailureText makes its message.
 */
#include "platform/base/files/ReadOnlyFile.h"

#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/base/system/SystemError.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace kv {

namespace {
constexpr size_t kLineBufferBytes = size_t{64} << 10;
}

BOOL ReadOnlyFile::OpenToRead(const CString& path) {
    // The largest value stands for no limit, and ReadDescriptor then skips its probe for growth.
    return OpenToRead(path, UINT64_MAX);
}

BOOL ReadOnlyFile::OpenToRead(const CString& path, std::uint64_t maxBytes) {
    // The object may be opened again: bytes left in the buffer from an earlier file would
    // otherwise be the first ones Read returns.
    Abort();
    m_buffer.clear();
    m_next = 0;
    m_taken = 0;
    m_limit = maxBytes;
    m_refusal = Refusal::None;
    struct stat status {};
    const int fd = OpenRegularFileToRead(NativePath(path), status);
    if (fd < 0) {
        m_error = GetLastSystemError();
        // Looks at the path once more only to tell a folder, device or pipe from any other
        // failure; the error reported stays the one saved above.
        const bool exists = ::stat(NativePath(path).c_str(), &status) == 0;
        m_refusal = exists && !S_ISREG(status.st_mode) ? Refusal::NotAFile : Refusal::CannotOpen;
        return FALSE;
    }
    if (static_cast<std::uint64_t>(status.st_size) > maxBytes) {
        ::close(fd);
        m_refusal = Refusal::TooLarge;
        m_error = ERROR_FILE_TOO_LARGE;
        return FailFromErrno(EFBIG);
    }
    m_fd = fd;
    m_length = static_cast<ULONGLONG>(status.st_size);
    SetFilePath(path);
    return TRUE;
}

UINT ReadOnlyFile::ReadDescriptor(char* out, UINT count) {
    // A Seek can put m_taken beyond the limit; taking the smaller value keeps the unsigned
    // subtraction from wrapping to a huge room.
    const std::uint64_t room = m_limit - std::min(m_limit, m_taken);
    if (room == 0) {
        // At the limit one more byte is tried, because a file that ends exactly there is fine
        // while one that goes on has grown since opening.
        char probe = 0;
        if (m_limit != UINT64_MAX && CFile::Read(&probe, 1) == 1) {
            ThrowLast(EFBIG); // grown past the limit while read
        }
        return 0;
    }
    // With a limit of 100 and 90 bytes taken, a request for 64 is cut to 10.
    const UINT n = CFile::Read(out, static_cast<UINT>(std::min<std::uint64_t>(count, room)));
    m_taken += n;
    return n;
}

UINT ReadOnlyFile::Read(void* buffer, UINT count) {
    char* out = static_cast<char*>(buffer);
    UINT done = 0;
    // Bytes that ReadLine read ahead come first, so the two ways of reading can be mixed.
    if (m_next < m_buffer.size()) {
        done = static_cast<UINT>(std::min<size_t>(count, m_buffer.size() - m_next));
        std::copy_n(m_buffer.data() + m_next, done, out);
        m_next += done;
    }
    // A short read is followed by another, so fewer than count bytes means the end was reached.
    while (done < count) {
        const UINT n = ReadDescriptor(out + done, count - done);
        if (n == 0) {
            break;
        }
        done += n;
    }
    return done;
}

ULONGLONG ReadOnlyFile::Seek(LONGLONG offset, UINT from) {
    // The descriptor is ahead by the unread bytes. With it at 65536 and m_next at 100, a move of
    // 10 becomes 10 - 65436 = -65426 and lands at 110.
    if (from == current) {
        offset -= static_cast<LONGLONG>(m_buffer.size() - m_next);
    }
    m_buffer.clear();
    m_next = 0;
    const ULONGLONG at = CFile::Seek(offset, from);
    // The limit is thus measured from the start of the file, not by the sum of all reads.
    m_taken = at;
    return at;
}

ULONGLONG ReadOnlyFile::GetPosition() const {
    return CFile::GetPosition() - (m_buffer.size() - m_next);
}

bool ReadOnlyFile::Refill() {
    m_buffer.resize(kLineBufferBytes);
    const UINT n = ReadDescriptor(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
    m_buffer.resize(n);
    m_next = 0;
    return n > 0;
}

bool ReadOnlyFile::ReadLine(std::string& line, size_t maxLine, bool& cut) {
    line.clear();
    cut = false;
    // Tells a last line without "\n" from the end of the file: "a\nb" gives two lines, "a\n" only
    // one.
    bool any = false;
    for (;;) {
        if (m_next >= m_buffer.size()) {
            if (!Refill()) {
                return any;
            }
        }
        any = true;
        const char* begin = m_buffer.data() + m_next;
        const size_t left = m_buffer.size() - m_next;
        const void* nl = std::char_traits<char>::find(begin, left, '\n');
        const size_t take = nl != nullptr ? static_cast<size_t>(static_cast<const char*>(nl) - begin) : left;
        // With maxLine 10 and 8 bytes held, a piece of 5 adds 2 and sets cut; m_next still moves
        // by all 5, so the next call starts on the next line.
        const size_t room = maxLine - std::min(maxLine, line.size());
        if (take > room) {
            cut = true;
        }
        line.append(begin, std::min(take, room));
        m_next += take;
        if (nl != nullptr) {
            ++m_next;
            return true;
        }
    }
}

BOOL ReadOnlyFile::ReadRest(std::string& bytes) {
    std::string out;
    const ULONGLONG at = GetPosition();
    // Only a size hint. A position past the end would make the subtraction wrap, hence the test.
    out.reserve(static_cast<size_t>(m_length > at ? m_length - at : 0));
    char buf[65536];
    try {
        for (UINT n = 0; (n = Read(buf, sizeof buf)) > 0;) {
            out.append(buf, n);
        }
    } catch (const CFileException& e) {
        return FailFromErrno(static_cast<int>(e.m_lOsError));
    }
    // Assigned only after the last read, so a failure leaves the caller's string as it was.
    bytes = std::move(out);
    return TRUE;
}

CString ReadOnlyFile::OpenFailureText(const CString& path, const CString& kindName) const {
    switch (m_refusal) {
    case Refusal::NotAFile:
        return NotAFileText(u"'" + path + u"'") + u".";
    case Refusal::TooLarge:
        return CString::Formatted(u"'%s' is larger than %s, the most a %s may be.", path,
                                  ByteCountText(m_limit), kindName);
    default:
        return CString::Formatted(u"Unable to open the file %s (%s).", path, GetSystemErrorText(m_error));
    }
}

CString ReadOnlyFile::NotAFileText(const CString& name) {
    return CString::Formatted(u"%s is not a file (it is a folder, a device or a pipe)", name);
}

CString ByteCountText(std::uint64_t bytes) {
    // Units are used for exact multiples alone, so no figure is rounded: 2048 is "2 KB", 1536
    // stays "1536 bytes".
    if (bytes >= (std::uint64_t{1} << 20) && bytes % (std::uint64_t{1} << 20) == 0) {
        return CString::Formatted(u"%llu MB", static_cast<unsigned long long>(bytes >> 20));
    }
    if (bytes >= 1024 && bytes % 1024 == 0) {
        return CString::Formatted(u"%llu KB", static_cast<unsigned long long>(bytes >> 10));
    }
    return CString::Formatted(u"%llu bytes", static_cast<unsigned long long>(bytes));
}

} // namespace kv
