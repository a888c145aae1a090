#include "platform/base/files/FileBytes.h"

#include "platform/base/files/CopyLedger.h"
#include "platform/base/files/FileOps.h"

#include "platform/base/files/Path.h"
#include "platform/base/files/ReadOnlyFile.h"
#include "platform/base/system/SystemError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace kv {
namespace {
// With startWriteback, in pieces each started on its way to the disk (see CopyRemainingBytes).
bool WriteAll(int fd, std::string_view bytes, bool startWriteback) {
    const size_t piece = startWriteback ? kWritebackPiece : bytes.size();
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t w = ::write(fd, bytes.data() + done, std::min(piece, bytes.size() - done));
        if (w < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (startWriteback) {
            StartWriteback(fd, static_cast<std::int64_t>(done), w);
        }
        done += static_cast<size_t>(w);
    }
    return true;
}
} // namespace

BOOL ReadFileBytes(const CString& path, std::string& bytes, std::uint64_t maxBytes) {
    ReadOnlyFile file;
    return file.OpenToRead(path, maxBytes) && file.ReadRest(bytes);
}

std::string TemporaryNameBeside(const std::string& name, const std::string& tag) {
    // ".~" + name + "." + tag, with the name cut (at a character's start) so that the whole
    // stays within the longest name a folder takes.
    const size_t room = kMaxFileNameBytes > tag.size() + 3 ? kMaxFileNameBytes - tag.size() - 3 : 0;
    size_t keep = std::min(name.size(), room);
    while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) {
        --keep;
    }
    return ".~" + name.substr(0, keep) + "." + tag;
}

namespace {
// Fills a fresh temporary file beside path through fill(fd) and renames it over path (see
// WriteFileAtomic). fill returns false with errno set when it fails.
// A fresh temporary name beside the target: one generator a thread, seeded once (opening the
// random device for every write costs more than a small write itself).
std::string FreshNameBeside(const std::string& folder, const std::string& name) {
    thread_local std::mt19937 rd{std::random_device{}()};
    return folder + "/" + TemporaryNameBeside(name, std::to_string(rd() % 1000000000u));
}

// Whether an unnamed file can be given a name through /proc (it cannot be renamed otherwise).
bool CanLinkUnnamedFiles() {
    static const bool can = ::access("/proc/self/fd", F_OK) == 0;
    return can;
}

// The folder's entry for a file just named reaches the disk with the folder's own sync.
bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL; // some file systems sync no folders
    const int err = errno;
    ::close(fd);
    errno = err;
    return ok;
}

// The stamp of the file written, taken once it has its name (naming it changes its status) through
// a descriptor of its own, so that it is of the file written even if the name is taken meanwhile.
class WrittenStamp {
public:
    WrittenStamp(int fd, FileStamp* stamp) : m_stamp(stamp), m_fd(stamp != nullptr ? ::dup(fd) : -1) {}
    ~WrittenStamp() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    WrittenStamp(const WrittenStamp&) = delete;
    WrittenStamp& operator=(const WrittenStamp&) = delete;
    // False (errno set) when a stamp was asked for and cannot be taken.
    bool Take() {
        if (m_stamp == nullptr) {
            return true;
        }
        struct stat st {};
        if (m_fd < 0 || ::fstat(m_fd, &st) != 0) {
            return false;
        }
        *m_stamp = FileStampFromStat(st);
        return true;
    }

private:
    FileStamp* m_stamp;
    int m_fd;
};

// Whether a complete file may take its name (errno ECANCELED when not).
bool MayName(const std::function<bool()>* mayName) {
    if (mayName == nullptr || (*mayName)()) {
        return true;
    }
    errno = ECANCELED;
    return false;
}

// A new file is written unnamed and linked under its name once complete: one change to the folder
// instead of a temporary name and a rename, and nothing of it is left if the write stops. Nothing
// when the folder's file system keeps no unnamed files: the caller writes the other way.
template <class Fill>
std::optional<BOOL> WriteNewUnnamed(const std::string& folder, const std::string& target,
                                    const std::string& name, unsigned newMode, bool sync, FileStamp* written,
                                    const std::function<bool()>* mayName, Fill& fill) {
    if (!CanLinkUnnamedFiles()) {
        return std::nullopt;
    }
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, static_cast<mode_t>(newMode));
    if (fd < 0) {
        return std::nullopt; // the other way says why it fails, if it does
    }
    WrittenStamp stamp(fd, written);
    bool ok = fill(fd) && (!sync || ::fsync(fd) == 0) && MayName(mayName);
    int err = ok ? 0 : errno;
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    std::string linked; // the name the file was linked under
    if (ok) {
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            linked = target;
        } else if (errno == EEXIST) {
            // Made meanwhile: replaced, as a rename over it would.
            for (int attempt = 0; linked.empty() && attempt < 100; ++attempt) {
                const std::string tmp = FreshNameBeside(folder, name);
                if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, tmp.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                    linked = tmp;
                } else if (errno != EEXIST) {
                    break;
                }
            }
            if (linked.empty()) {
                ok = false;
                err = errno;
            }
        } else {
            ok = false;
            err = errno;
        }
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && linked != target && ::rename(linked.c_str(), target.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        if (!linked.empty()) {
            ::unlink(linked.c_str());
        }
        return kv::FailFromErrno(err);
    }
    if ((sync && !SyncFolder(folder)) || !stamp.Take()) {
        return kv::FailFromErrno(errno);
    }
    return TRUE;
}

template <class Fill>
BOOL FileBytesWriteBeside(const CString& path, unsigned newMode, bool sync, FileStamp* written,
                          const std::function<bool()>* mayName, Fill&& fill) {
    const std::string target = path.ToUtf8();
    const size_t slash = target.find_last_of('/');
    const std::string folder =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    if (name.empty()) {
        SetLastSystemError(ERROR_INVALID_NAME);
        return FALSE;
    }
    struct stat st {};
    const bool replacing = ::stat(target.c_str(), &st) == 0;
    if (!replacing) {
        if (const std::optional<BOOL> done =
                WriteNewUnnamed(folder, target, name, newMode, sync, written, mayName, fill)) {
            return *done;
        }
    }
    // A fresh name beside the target, created with O_EXCL so the umask applies to newMode.
    std::string tmp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        tmp = FreshNameBeside(folder, name);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                    replacing ? 0600 : static_cast<mode_t>(newMode));
        if (fd < 0 && errno != EEXIST) {
            return kv::FailFromErrno(errno);
        }
    }
    if (fd < 0) {
        return kv::FailFromErrno(EEXIST);
    }
    WrittenStamp stamp(fd, written);
    bool ok = fill(fd) && (!replacing || ::fchmod(fd, st.st_mode & 07777) == 0) &&
              (!sync || ::fsync(fd) == 0) && MayName(mayName);
    int err = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(tmp.c_str(), target.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return kv::FailFromErrno(err);
    }
    if ((sync && !SyncFolder(folder)) || !stamp.Take()) {
        return kv::FailFromErrno(errno);
    }
    return TRUE;
}

} // namespace

BOOL WriteFileAtomic(const CString& path, std::string_view bytes, unsigned newMode, bool sync,
                     FileStamp* written) {
    return FileBytesWriteBeside(path, newMode, sync, written, nullptr,
                                [&](int fd) { return WriteAll(fd, bytes, sync); });
}

bool FileHoldsBytes(const CString& path, std::string_view bytes, FileStamp* stamp) {
    struct stat st {};
    const int in = OpenRegularFileToRead(path.ToUtf8(), st);
    if (in < 0) {
        return false;
    }
    bool same = static_cast<std::uint64_t>(st.st_size) == bytes.size();
    constexpr size_t kPiece = 256 * 1024;
    thread_local std::vector<char> piece(kPiece);
    size_t at = 0;
    while (same) {
        const ssize_t got = ::read(in, piece.data(), kPiece);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            same = got == 0 && at == bytes.size();
            break;
        }
        const size_t n = static_cast<size_t>(got);
        same = n <= bytes.size() - at && std::memcmp(piece.data(), bytes.data() + at, n) == 0;
        at += n;
    }
    ::close(in);
    if (same && stamp != nullptr) {
        *stamp = FileStampFromStat(st);
    }
    return same;
}

BOOL CopyFileAtomic(const CString& source, const CString& target, FileStamp* read) {
    AtomicCopy how;
    how.read = read;
    return CopyFileAtomic(source, target, how);
}

BOOL CopyFileAtomic(const CString& source, const CString& target, const AtomicCopy& how) {
    struct stat st {};
    const int in = OpenRegularFileToRead(source.ToUtf8(), st);
    if (in < 0) {
        return FALSE;
    }
    if (how.expected != nullptr && !(FileStampFromStat(st) == *how.expected)) {
        ::close(in);
        SetLastSystemError(ERROR_INVALID_DATA);
        return FALSE;
    }
    // A target this process made as a byte copy of the source, neither changed since, holds the
    // bytes a copy would write.
    struct stat there {};
    if (::stat(target.ToUtf8().c_str(), &there) == 0 &&
        GetCopyLedger().HoldsBytesOf(FileStampFromStat(there), FileStampFromStat(st))) {
        ::close(in);
        if (how.written != nullptr) {
            *how.written = FileStampFromStat(there);
        }
        if (how.read != nullptr) {
            *how.read = FileStampFromStat(st);
        }
        return TRUE;
    }
    const BOOL ok = FileBytesWriteBeside(target, how.newMode, how.sync, how.written,
                                         how.beforeNaming ? &how.beforeNaming : nullptr,
                                         [&](int out) { return kv::CopyWholeFile(in, out, how.sync); });
    ::close(in);
    if (!ok) {
        return FALSE; // the write set the error
    }
    if (how.read != nullptr) {
        *how.read = FileStampFromStat(st);
    }
    return TRUE;
}
} // namespace kv
