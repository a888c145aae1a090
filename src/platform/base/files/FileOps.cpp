/*
 * Gives the program file calls in the Windows style on top of POSIX ones: each operation turns its
 * path into UTF-8, makes the system call and answers with a result. The reason for a failure
 * usually travels from errno into the last system error, so errno is read before a close or
 * another call can change it. CopyFile, and a move between file systems, go through CopyResolved,
 * which opens the source with OpenRegularFileToRead, fills a temporary file with CopyWholeFile and
 * puts it in place with RenameInto. Nothing is kept between calls but that error and the process's
 * current folder.
 */
#include "platform/base/files/FileOps.h"

#include "platform/base/files/Path.h"
#include "platform/base/system/SystemError.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <stdio.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
// Every operation takes the path as spelled: a caller that wants another spelling found
// resolves the path first (kv::ResolveExistingPath).
std::string Existing(const CString& path) {
    return path.ToUtf8();
}
std::string Target(const CString& path) {
    return path.ToUtf8();
}

// Sets the error and hands back FALSE, so that a caller can refuse in one return statement.
BOOL FailWith(LONG code) {
    kv::SetLastSystemError(static_cast<DWORD>(code));
    return FALSE;
}

// Read-only means that none of the three write bits is set: 0444 and 0555 are, while 0464 is not
// because the group may still write.
bool IsReadOnlyMode(mode_t mode) {
    return (mode & 0222) == 0;
}

// An inode number is unique only within its device, so both must match. Hard links to one file
// compare as the same file.
bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Folder part for building a sibling name: "a/b.txt" gives "a", "/b.txt" gives "/" and plain
// "b.txt" gives ".", so that "/" and a name can be appended to the result in all three cases.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Renames tmp onto target; without replace an existing target fails with EEXIST.
bool RenameInto(const std::string& tmp, const std::string& target, bool replace) {
    if (replace) {
        return ::rename(tmp.c_str(), target.c_str()) == 0;
    }
    // The refusal and the rename are one step in the kernel, so a target that appears after the
    // caller's own check is still not overwritten.
    if (::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // Only these two errors mean that the flag is not supported. Others, EEXIST and EXDEV among
    // them, go back in errno for the caller to sort out.
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // File systems without RENAME_NOREPLACE: a hard link also refuses an existing name.
    if (::link(tmp.c_str(), target.c_str()) == 0) {
        ::unlink(tmp.c_str());
        // The link has already given the file its new name, so the move counts as done once the
        // old name has been unlinked.
        return true;
    }
    return false;
}

// Copies through a temporary file beside dst. Both stat calls follow links, so the checks are made
// on the files that the links lead to. The final rename acts on the name dst itself.
BOOL CopyResolved(const std::string& src, const std::string& dst, bool failIfExists) {
    struct stat sst {};
    const int in = kv::OpenRegularFileToRead(src, sst);
    if (in < 0) {
        // OpenRegularFileToRead has set the system error already, so it is left as it is.
        return FALSE;
    }
    struct stat dst_st {};
    if (::stat(dst.c_str(), &dst_st) == 0) {
        if (failIfExists) {
            ::close(in);
            return FailWith(ERROR_FILE_EXISTS);
        }
        // This must come before the read-only check: copying a read-only file onto itself succeeds
        // and changes nothing.
        if (SameFile(sst, dst_st)) {
            ::close(in);
            return TRUE;
        }
        // A rename needs write permission on the folder, not on the file it replaces, so a
        // read-only target has to be refused here or it would be replaced.
        if (S_ISDIR(dst_st.st_mode) || IsReadOnlyMode(dst_st.st_mode)) {
            ::close(in);
            return FailWith(ERROR_ACCESS_DENIED);
        }
    }
    // The temporary file lies in the target's own folder because a rename cannot cross file
    // systems. For "/x/b.txt" the template is "/x/.~b.txt.XXXXXX".
    std::string tmp = FolderOf(dst) + "/.~" + NameOf(dst) + ".XXXXXX";
    // mkostemp writes the chosen name over the X's, so it needs a writable buffer ending in a null
    // character.
    std::vector<char> buf(tmp.begin(), tmp.end());
    buf.push_back('\0');
    const int out = ::mkostemp(buf.data(), O_CLOEXEC);
    if (out < 0) {
        const int err = errno;
        ::close(in);
        return kv::FailFromErrno(err);
    }
    tmp = buf.data();
    bool ok = kv::CopyWholeFile(in, out);
    int err = ok ? 0 : errno;
    // mkostemp makes the file with mode 0600, so the source's permissions are put on explicitly.
    // This is done through the descriptor and is not reduced by the umask.
    if (ok && ::fchmod(out, sst.st_mode & 07777) != 0) {
        ok = false;
        err = errno;
    }
    // Set after the bytes are written, since a write would move the modification time on again.
    // The result is not looked at: a copy whose times cannot be set still counts.
    const struct timespec times[2] = {sst.st_atim, sst.st_mtim};
    ::futimens(out, times);
    // Some file systems report a failed write only at close, so this result decides too. An
    // earlier error is kept in preference to it.
    if (::close(out) != 0 && ok) {
        ok = false;
        err = errno;
    }
    ::close(in);
    if (ok && !RenameInto(tmp, dst, !failIfExists)) {
        ok = false;
        err = errno;
    }
    // The target has not been touched at this point, so removing the temporary file undoes the
    // whole attempt.
    if (!ok) {
        ::unlink(tmp.c_str());
        if (err == EEXIST) {
            return FailWith(ERROR_FILE_EXISTS);
        }
        return kv::FailFromErrno(err);
    }
    return TRUE;
}
} // namespace

DWORD GetFileAttributes(const CString& path) {
    const std::string p = Existing(path);
    struct stat st {};
    // stat follows a link. When that fails, lstat describes the link itself, so a link that leads
    // nowhere still has attributes.
    if (::stat(p.c_str(), &st) != 0 && ::lstat(p.c_str(), &st) != 0) {
        kv::SetLastErrorFromErrno(errno);
        return INVALID_FILE_ATTRIBUTES;
    }
    DWORD a = 0;
    if (S_ISDIR(st.st_mode)) {
        a |= FILE_ATTRIBUTE_DIRECTORY;
    } else {
        a |= FILE_ATTRIBUTE_ARCHIVE;
    }
    if (IsReadOnlyMode(st.st_mode)) {
        a |= FILE_ATTRIBUTE_READONLY;
    }
    const std::string name = NameOf(p);
    // "." and ".." name folders by position and do not count as hidden.
    if (name.size() > 1 && name[0] == '.' && name != "..") {
        a |= FILE_ATTRIBUTE_HIDDEN;
    }
    return a;
}

BOOL SetFileAttributes(const CString& path, DWORD attributes) {
    const std::string p = Existing(path);
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) {
        return kv::FailFromErrno(errno);
    }
    // Works on the permission bits alone. Setting read-only turns 0644 into 0444; clearing it
    // turns 0444 into 0644, as only the owner gets write permission back. A mode that already has
    // some write bit is not widened.
    mode_t mode = st.st_mode & 07777;
    if (attributes & FILE_ATTRIBUTE_READONLY) {
        mode &= static_cast<mode_t>(~0222);
    } else if (IsReadOnlyMode(mode)) {
        mode |= S_IWUSR;
    }
    // chmod is left out when nothing changes, so a caller who does not own the file can still ask
    // for the state it already has.
    if (mode != (st.st_mode & 07777) && ::chmod(p.c_str(), mode) != 0) {
        return kv::FailFromErrno(errno);
    }
    return TRUE;
}

BOOL CopyFile(const CString& existingPath, const CString& newPath, BOOL failIfExists) {
    if (existingPath.IsEmpty() || newPath.IsEmpty()) {
        return FailWith(ERROR_INVALID_PARAMETER);
    }
    return CopyResolved(Existing(existingPath), Target(newPath), failIfExists != FALSE);
}

BOOL DeleteFile(const CString& path) {
    const std::string p = Existing(path);
    struct stat st {};
    // lstat, because unlink removes a link and not what it leads to.
    if (::lstat(p.c_str(), &st) != 0) {
        return kv::FailFromErrno(errno);
    }
    // unlink asks for permission on the folder only, so the read-only rule is kept here. A link is
    // exempt, as its own mode bits say nothing about the file behind it.
    if (S_ISDIR(st.st_mode) || (!S_ISLNK(st.st_mode) && IsReadOnlyMode(st.st_mode))) {
        return FailWith(ERROR_ACCESS_DENIED);
    }
    if (::unlink(p.c_str()) != 0) {
        return kv::FailFromErrno(errno);
    }
    return TRUE;
}

BOOL MoveFile(const CString& existingPath, const CString& newPath) {
    return MoveFileEx(existingPath, newPath, MOVEFILE_COPY_ALLOWED);
}

BOOL MoveFileEx(const CString& existingPath, const CString& newPath, DWORD flags) {
    if (existingPath.IsEmpty() || newPath.IsEmpty()) {
        return FailWith(ERROR_INVALID_PARAMETER);
    }
    const std::string src = Existing(existingPath);
    struct stat sst {};
    // The source is looked at without following a link, since rename moves the link itself.
    if (::lstat(src.c_str(), &sst) != 0) {
        return kv::FailFromErrno(errno);
    }
    std::string dst = Target(newPath);
    const bool replace = (flags & MOVEFILE_REPLACE_EXISTING) != 0;
    struct stat dst_st {};
    // These checks choose the error for a target seen in advance. One that appears afterwards is
    // left to RenameInto, which refuses it unless replace is set.
    if (::lstat(dst.c_str(), &dst_st) == 0) {
        if (SameFile(sst, dst_st)) {
            // The same file under the same name, or another name (a case-insensitive folder, a
            // hard link): a rename onto the same name changes nothing.
            if (dst == src) {
                return TRUE;
            }
        } else if (!replace) {
            return FailWith(ERROR_ALREADY_EXISTS);
        } else if (S_ISDIR(dst_st.st_mode)) {
            return FailWith(ERROR_ACCESS_DENIED);
        }
    }
    if (RenameInto(src, dst, replace)) {
        return TRUE;
    }
    const int err = errno;
    // EXDEV means that the two names lie on different file systems. Only a regular file is then
    // moved by copying; a folder or a link fails with the rename's error.
    if (err == EXDEV && (flags & MOVEFILE_COPY_ALLOWED) && S_ISREG(sst.st_mode)) {
        if (!CopyResolved(src, dst, !replace)) {
            return FALSE;
        }
        // The source goes only after the copy stands complete under its new name, so a failure
        // before this point loses nothing.
        if (::unlink(src.c_str()) != 0) {
            return kv::FailFromErrno(errno);
        }
        return TRUE;
    }
    if (err == EEXIST) {
        return FailWith(ERROR_ALREADY_EXISTS);
    }
    return kv::FailFromErrno(err);
}

BOOL CreateDirectory(const CString& path) {
    if (path.IsEmpty()) {
        return FailWith(ERROR_PATH_NOT_FOUND);
    }
    const std::string p = Target(path);
    if (::mkdir(p.c_str(), 0777) != 0) {
        return kv::FailFromErrno(errno);
    }
    return TRUE;
}

BOOL RemoveDirectory(const CString& path) {
    const std::string p = Existing(path);
    if (::rmdir(p.c_str()) != 0) {
        return kv::FailFromErrno(errno);
    }
    return TRUE;
}

namespace kv {
int OpenRegularFileToRead(const std::string& path, struct stat& status) {
    // O_NONBLOCK so that opening a FIFO or a device does not wait; cleared again once the file is
    // known to be a regular one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        kv::FailFromErrno(errno);
        return -1;
    }
    // The status comes from the open descriptor, not from the path, so it describes the very file
    // that will be read even if the name is given to another meanwhile.
    if (::fstat(fd, &status) != 0) {
        const int err = errno;
        ::close(fd);
        kv::FailFromErrno(err);
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        kv::FailFromErrno(S_ISDIR(status.st_mode) ? EISDIR : ENODEV);
        return -1;
    }
    ::fcntl(fd, F_SETFL, 0); // clears O_NONBLOCK, the only status flag it was opened with
    return fd;
}

void StartWriteback(int fd, std::int64_t offset, std::int64_t len) {
    ::sync_file_range(fd, offset, len, SYNC_FILE_RANGE_WRITE);
}

bool CopyWholeFile(int in, int out, bool startWriteback) {
    // Where the file system can, the copy shares the file's blocks (a reflink): nothing is copied
    // until one of them is written.
    if (::ioctl(out, FICLONE, in) == 0) {
        // Cloning moves neither file position. Both are set to the end, where a copy byte by byte
        // would have left them.
        return ::lseek(in, 0, SEEK_END) >= 0 && ::lseek(out, 0, SEEK_END) >= 0;
    }
    return CopyRemainingBytes(in, out, startWriteback);
}

// Works from the current positions of both files and leaves errno set when it returns false. The
// kernel loop runs first; the read and write loop below carries on from wherever it stopped.
bool CopyRemainingBytes(int in, int out, bool startWriteback) {
    bool kernel = true;
    std::int64_t copied = 0;
    // Without writeback the kernel is offered 1 GiB at a time. With it the pieces are 2 MiB, so
    // that the disk starts early: a 5 MiB file copied in full pieces starts writeback at 0, 2 and
    // 4 MiB from outStart.
    const size_t piece = startWriteback ? kWritebackPiece : size_t{1} << 30;
    // Where out's bytes start: each piece follows the last, so the offset is asked once.
    const std::int64_t outStart = startWriteback ? ::lseek(out, 0, SEEK_CUR) : 0;
    while (kernel) {
        // Null offsets make the kernel use and advance the files' own positions, which lets read
        // and write take over without a seek. A call may copy less than was asked, hence the count
        // in copied.
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, piece, 0);
        if (n > 0) {
            if (startWriteback && outStart >= 0) {
                StartWriteback(out, outStart + copied, n);
            }
            copied += n;
            continue;
        }
        // Zero after some progress is the end of the file. Zero at the very start proves nothing,
        // so read is left to find out.
        if (n == 0 && copied > 0) {
            return true;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Nothing copied by the kernel (another file system, a kernel without it, an empty file
        // or one that reports no bytes to it): the rest is read and written.
        if (n < 0 && copied > 0 && errno != EXDEV && errno != ENOSYS && errno != EOPNOTSUPP &&
            errno != EINVAL) {
            return false;
        }
        kernel = false;
    }
    // One buffer serves the whole loop. It ends at a read of zero bytes; a signal (EINTR) only
    // repeats the call.
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(in, buf, sizeof buf);
        if (n == 0) {
            return true;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // write may take only part of the buffer. If 65536 bytes were read and 40000 written, the
        // next turn writes the remaining 25536 from buf + 40000.
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, buf + done, static_cast<size_t>(n - done));
            if (w < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return false;
            }
            done += w;
        }
    }
}
BOOL GetFileStatus(const CString& path, FileStatus& status) {
    const std::string p = Existing(path);
    struct statx sx {};
    if (::statx(AT_FDCWD, p.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0) {
        return kv::FailFromErrno(errno);
    }
    status.size = static_cast<std::int64_t>(sx.stx_size);
    status.modified = sx.stx_mtime.tv_sec;
    status.accessed = sx.stx_atime.tv_sec;
    // Not every file system records a birth time; the mask tells whether this one did. Otherwise
    // the time of the last status change stands in.
    status.created = (sx.stx_mask & STATX_BTIME) ? sx.stx_btime.tv_sec : sx.stx_ctime.tv_sec;
    status.attributes = GetFileAttributes(CString::FromUtf8(p));
    status.fullPath = CString::FromUtf8(p);
    return TRUE;
}

FileStamp FileStampFromStat(const struct ::stat& st) {
    constexpr std::int64_t kNs = 1000000000;
    FileStamp stamp;
    stamp.device = static_cast<std::uint64_t>(st.st_dev);
    stamp.inode = static_cast<std::uint64_t>(st.st_ino);
    stamp.size = static_cast<std::int64_t>(st.st_size);
    // Seconds and nanoseconds join in one number: 5 s and 250 ns give 5000000250. Two changes
    // within one second can thus still differ.
    stamp.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * kNs + st.st_mtim.tv_nsec;
    stamp.changedNs = static_cast<std::int64_t>(st.st_ctim.tv_sec) * kNs + st.st_ctim.tv_nsec;
    return stamp;
}

// Leaves stamp as it was when the result is FALSE.
BOOL GetFileStamp(const CString& path, FileStamp& stamp) {
    struct stat st {};
    if (path.IsEmpty() || ::stat(Existing(path).c_str(), &st) != 0) {
        return FALSE;
    }
    stamp = FileStampFromStat(st);
    return TRUE;
}

BOOL SetFileModifiedTime(const CString& path, std::int64_t seconds) {
    const std::string p = Existing(path);
    struct timespec times[2] = {};
    // UTIME_OMIT keeps the access time as it is. The modification time gets whole seconds, as its
    // nanoseconds stay zero.
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = static_cast<time_t>(seconds);
    if (::utimensat(AT_FDCWD, p.c_str(), times, 0) != 0) {
        return kv::FailFromErrno(errno);
    }
    return TRUE;
}

bool IsExistingFile(const CString& path) {
    struct stat st {};
    // Whatever is not a folder counts, devices and FIFOs included. stat follows links, so a link
    // that leads nowhere does not exist here.
    return !path.IsEmpty() && ::stat(Existing(path).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool IsRegularFile(const CString& path) {
    struct stat st {};
    return !path.IsEmpty() && ::stat(Existing(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsExistingFolder(const CString& path) {
    struct stat st {};
    return !path.IsEmpty() && ::stat(Existing(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

namespace {
// Makes the folder at p: its parents are looked at only when it cannot be made for want of one.
BOOL MakeFolderPath(const std::string& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) == 0) {
        return S_ISDIR(st.st_mode) ? TRUE : FailWith(ERROR_DIRECTORY);
    }
    if (errno == ENOTDIR) {
        return FailWith(ERROR_DIRECTORY);
    }
    // Tries the folder itself first. With only "a" present, "a/b/c" fails with ENOENT, the call
    // for "a/b" makes that one, and the second mkdir then makes "a/b/c".
    int err = ::mkdir(p.c_str(), 0777) == 0 ? 0 : errno;
    const size_t slash = p.find_last_of('/');
    // The recursion ends at a name without a slash or directly below the root, where no parent is
    // left to make.
    if (err == ENOENT && slash != std::string::npos && slash != 0) {
        if (!MakeFolderPath(p.substr(0, slash))) {
            return FALSE;
        }
        err = ::mkdir(p.c_str(), 0777) == 0 ? 0 : errno;
    }
    if (err == EEXIST) {
        // Made meanwhile, or a file that took the name.
        return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? TRUE : FailWith(ERROR_DIRECTORY);
    }
    return err == 0 ? TRUE : kv::FailFromErrno(err);
}
} // namespace

BOOL CreateDirectoryPath(const CString& path) {
    if (path.IsEmpty()) {
        return FailWith(ERROR_PATH_NOT_FOUND);
    }
    return MakeFolderPath(Target(PathWithoutSeparator(path)));
}

CString GetTempFolder() {
    const char* env = std::getenv("TMPDIR");
    // A relative TMPDIR is ignored, as its meaning would change with the current folder.
    std::string dir = env && env[0] == '/' ? env : "/tmp";
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        dir = "/tmp";
    }
    return PathWithSeparator(CString::FromUtf8(dir));
}

CString CreateTempFile(const CString& folder, const CString& prefix, const CString& extension) {
    std::string tmpl = Existing(PathWithoutSeparator(folder)) + "/" + prefix.ToUtf8() + "XXXXXX";
    const std::string ext = extension.ToUtf8();
    tmpl += ext;
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    // The X's must stand directly before the suffix, whose length is given in bytes: ".txt" is 4.
    // The file is created in the same step, so no other program can take the name first.
    const int fd = ::mkostemps(buf.data(), static_cast<int>(ext.size()), O_CLOEXEC);
    if (fd < 0) {
        kv::FailFromErrno(errno);
        return {};
    }
    ::close(fd);
    return CString::FromUtf8(buf.data());
}

CString CreateTempFolder(const CString& folder, const CString& prefix) {
    // mkdtemp takes no suffix, so the template has to end with the six X's.
    const std::string tmpl = Existing(PathWithoutSeparator(folder)) + "/" + prefix.ToUtf8() + "XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) {
        kv::FailFromErrno(errno);
        return {};
    }
    return CString::FromUtf8(buf.data());
}

CString GetCurrentFolder() {
    std::vector<char> buf(4096);
    // ERANGE means that the buffer is too small: it doubles from 4096 to 8192 and so on until the
    // path fits. Another error ends the search with an empty string.
    while (!::getcwd(buf.data(), buf.size())) {
        if (errno != ERANGE) {
            kv::FailFromErrno(errno);
            return {};
        }
        buf.resize(buf.size() * 2);
    }
    return CString::FromUtf8(buf.data());
}

BOOL SetCurrentFolder(const CString& path) {
    if (::chdir(Existing(path).c_str()) != 0) {
        return kv::FailFromErrno(errno);
    }
    return TRUE;
}
} // namespace kv
