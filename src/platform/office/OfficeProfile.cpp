/*
 * Lends one per-user profile folder to one holder at a time, through a file lock that lasts as
 * long as its descriptor is open.
 */
#include "platform/office/OfficeProfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace kv::office {
namespace {
std::string OfficeCacheFolder() {
    // A relative path is ignored here and for HOME, since its meaning would change with the
    // current folder.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && cache[0] == '/') {
        return cache;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return std::string(home) + "/.cache";
    }
    return {};
}
} // namespace

CString SharedOfficeProfile::Acquire() {
    if (m_lock >= 0) {
        return m_path;
    }
    const std::string cache = OfficeCacheFolder();
    if (cache.empty()) {
        return CString();
    }
    const std::string folder = cache + "/kestrova";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const int fd = open((folder + "/office-profile.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return CString();
    }
    // Does not wait: a lock held elsewhere gives an empty path at once.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return CString();
    }
    m_lock = fd;
    m_path = CString::FromUtf8(folder + "/office-profile");
    return m_path;
}

void SharedOfficeProfile::Release() {
    if (m_lock >= 0) {
        // Closing the descriptor frees the lock. The lock file stays for the next holder.
        close(m_lock);
        m_lock = -1;
    }
    m_path.Empty();
}
} // namespace kv::office
