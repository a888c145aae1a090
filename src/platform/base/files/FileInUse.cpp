#include "platform/base/files/FileInUse.h"

#include "platform/base/files/Path.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kv {
CString FileInUse::LockFileOf(const CString& path) {
    const CString folder = PathFolder(path);
    const CString name = u"." + PathFileName(path) + u".lock";
    return folder.IsEmpty() ? name : PathJoin(folder, name);
}

FileInUse::Outcome FileInUse::Hold(const CString& path) {
    Release();
    const std::string lock = NativePath(LockFileOf(path));
    // A lock file removed by its last holder between its opening here and its lock is not the
    // lock file any more: the one at the path is taken again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            return Outcome::NotAvailable;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::NotAvailable;
        }
        struct stat held {};
        struct stat named {};
        if (::fstat(fd, &held) == 0 && ::stat(lock.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino) {
            m_fd = fd;
            m_path = path;
            return Outcome::Held;
        }
        ::close(fd);
    }
    return Outcome::NotAvailable;
}

void FileInUse::Release() {
    if (m_fd < 0) {
        return;
    }
    // Removed while still locked, so that no one takes the name being removed.
    ::unlink(NativePath(LockFileOf(m_path)).c_str());
    ::close(m_fd);
    m_fd = -1;
    m_path.Empty();
}
} // namespace kv
