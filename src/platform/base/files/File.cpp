#include "platform/base/files/File.h"

#include "platform/base/files/Path.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

CFile::CFile(const CString& fileName, UINT openFlags) {
    CFileException e;
    if (!Open(fileName, openFlags, &e)) {
        throw e;
    }
}

CFile::~CFile() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

int CFile::OpenDescriptor(const CString& path, UINT openFlags) {
    int flags = O_CLOEXEC;
    switch (openFlags & 3) {
    case modeWrite:
        flags |= O_WRONLY;
        break;
    case modeReadWrite:
        flags |= O_RDWR;
        break;
    default:
        flags |= O_RDONLY;
        break;
    }
    if (openFlags & modeCreate) {
        flags |= O_CREAT;
        if (!(openFlags & modeNoTruncate)) {
            flags |= O_TRUNC;
        }
    }
    const std::string p = path.ToUtf8();
    const int fd = ::open(p.c_str(), flags, 0666);
    if (fd >= 0) {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
            ::close(fd);
            errno = EACCES;
            return -1;
        }
    }
    return fd;
}

BOOL CFile::Open(const CString& fileName, UINT openFlags, CFileException* error) {
    if (m_fd >= 0) {
        Close();
    }
    if (fileName.IsEmpty()) {
        if (error) {
            *error = CFileException(CFileException::badPath, ENOENT, fileName);
        }
        return FALSE;
    }
    const CString& path = fileName;
    const int fd = OpenDescriptor(path, openFlags);
    if (fd < 0) {
        const int err = errno;
        if (error) {
            *error = CFileException(CFileException::OsErrorToException(err), err, fileName);
        }
        return FALSE;
    }
    m_fd = fd;
    m_strFileName = path;
    return TRUE;
}

void CFile::ThrowLast(int osError) const {
    CFileException::ThrowOsError(osError, m_strFileName);
}

UINT CFile::Read(void* buffer, UINT count) {
    if (m_fd < 0) {
        ThrowLast(EBADF);
    }
    UINT done = 0;
    char* p = static_cast<char*>(buffer);
    while (done < count) {
        const ssize_t n = ::read(m_fd, p + done, count - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowLast(errno);
        }
        if (n == 0) {
            break;
        }
        done += static_cast<UINT>(n);
    }
    return done;
}

void CFile::Write(const void* buffer, UINT count) {
    if (m_fd < 0) {
        ThrowLast(EBADF);
    }
    const char* p = static_cast<const char*>(buffer);
    UINT done = 0;
    while (done < count) {
        const ssize_t n = ::write(m_fd, p + done, count - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowLast(errno);
        }
        done += static_cast<UINT>(n);
    }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
    if (m_fd < 0) {
        ThrowLast(EBADF);
    }
    const int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    const off_t r = ::lseek(m_fd, static_cast<off_t>(offset), whence);
    if (r < 0) {
        throw CFileException(CFileException::badSeek, errno, m_strFileName);
    }
    return static_cast<ULONGLONG>(r);
}

ULONGLONG CFile::GetPosition() const {
    if (m_fd < 0) {
        ThrowLast(EBADF);
    }
    const off_t r = ::lseek(m_fd, 0, SEEK_CUR);
    if (r < 0) {
        throw CFileException(CFileException::badSeek, errno, m_strFileName);
    }
    return static_cast<ULONGLONG>(r);
}

ULONGLONG CFile::GetLength() const {
    if (m_fd < 0) {
        ThrowLast(EBADF);
    }
    struct stat st {};
    if (::fstat(m_fd, &st) != 0) {
        ThrowLast(errno);
    }
    return static_cast<ULONGLONG>(st.st_size);
}

void CFile::SetLength(ULONGLONG newLength) {
    if (m_fd < 0) {
        ThrowLast(EBADF);
    }
    if (::ftruncate(m_fd, static_cast<off_t>(newLength)) != 0) {
        ThrowLast(errno);
    }
}

void CFile::Flush() {
    if (m_fd >= 0 && ::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS) {
        ThrowLast(errno);
    }
}

void CFile::Close() {
    if (m_fd < 0) {
        return;
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR) {
        ThrowLast(errno);
    }
}

void CFile::Abort() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

CString CFile::GetFileName() const {
    return kv::PathFileName(m_strFileName);
}

CString CFile::GetFileTitle() const {
    return kv::PathFileTitle(m_strFileName);
}

void CFile::Remove(const CString& fileName) {
    const CString& path = fileName;
    if (::unlink(path.ToUtf8().c_str()) != 0) {
        CFileException::ThrowOsError(errno, fileName);
    }
}

void CFile::Rename(const CString& oldName, const CString& newName) {
    const CString& from = oldName;
    if (::rename(from.ToUtf8().c_str(), newName.ToUtf8().c_str()) != 0) {
        CFileException::ThrowOsError(errno, oldName);
    }
}

UINT CMemFile::Read(void* buffer, UINT count) {
    if (m_pos >= m_bytes.size()) {
        return 0;
    }
    const size_t n = std::min<size_t>(count, m_bytes.size() - m_pos);
    std::memcpy(buffer, m_bytes.data() + m_pos, n);
    m_pos += n;
    return static_cast<UINT>(n);
}

void CMemFile::Write(const void* buffer, UINT count) {
    // Writes at the end grow the bytes geometrically, with nothing cleared first.
    if (m_pos == m_bytes.size()) {
        m_bytes.append(static_cast<const char*>(buffer), count);
        m_pos += count;
        return;
    }
    if (m_pos + count > m_bytes.size()) {
        m_bytes.resize(m_pos + count);
    }
    std::memcpy(m_bytes.data() + m_pos, buffer, count);
    m_pos += count;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from) {
    const LONGLONG base = from == current ? static_cast<LONGLONG>(m_pos)
                          : from == end   ? static_cast<LONGLONG>(m_bytes.size())
                                          : 0;
    const LONGLONG target = base + offset;
    if (target < 0) {
        throw CFileException(CFileException::badSeek, EINVAL, GetFilePath());
    }
    m_pos = static_cast<size_t>(target);
    return m_pos;
}

void CMemFile::SetLength(ULONGLONG newLength) {
    m_bytes.resize(static_cast<size_t>(newLength));
    if (m_pos > m_bytes.size()) {
        m_pos = m_bytes.size();
    }
}
