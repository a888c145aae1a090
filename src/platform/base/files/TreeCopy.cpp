/*
 * Copies a folder tree in two stages. TreeWalk first makes the target's folders on the calling
 * thread and lists the files; then several threads take files from that list by a shared counter
 * and pass each to CopyOneFile. The order matters, because a file can only be created once its
 * folder is there. The first failure sets the stop flag and fills in the failure record, the other
 * threads finish the file they are on, and what was already copied stays.
 */
#include "platform/base/files/TreeCopy.h"

#include "platform/base/files/FileBytes.h"
#include "platform/base/files/Path.h"
#include "platform/base/system/SystemError.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kv {
namespace {
// Both paths are the system's own bytes, so names that are not UTF-8 survive the walk.
struct FilePair {
    std::string from;
    std::string to;
};

// Holds the caller's failure record by reference, so that record must outlive the walk. The file
// list grows across the recursive calls and is complete only when the outermost Walk returns true.
class TreeWalk {
public:
    explicit TreeWalk(TreeCopyFailure& failure) : m_failure(failure) {}

    // Makes target's folders as source's and lists the files to copy; false at the first failure.
    bool Walk(const std::string& source, const std::string& target) {
        // A target folder that is already there is accepted, which lets a copy go into an existing
        // tree; a file of that name is a failure.
        if (::mkdir(target.c_str(), 0777) != 0 && !(errno == EEXIST && IsFolder(target))) {
            return Fail(target, errno, true);
        }
        DIR* d = ::opendir(source.c_str());
        if (d == nullptr) {
            return Fail(source, errno, false);
        }
        // Sub-folders are kept for later so that this folder is closed before the walk goes down;
        // only one is open at a time, however deep the tree.
        std::vector<std::string> folders;
        errno = 0;
        while (dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (name == "." || name == "..") {
                continue;
            }
            const std::string from = source + "/" + name;
            unsigned char type = e->d_type;
            // Some file systems leave the type unknown, and a link must be judged by its target. A
            // link to a file counts as a file. A link to a folder keeps DT_LNK and matches neither
            // branch below, so a link pointing back up cannot make the walk endless.
            if (type == DT_LNK || type == DT_UNKNOWN) {
                struct stat st {};
                type = ::stat(from.c_str(), &st) != 0 ? DT_UNKNOWN
                       : S_ISDIR(st.st_mode)          ? (e->d_type == DT_LNK ? DT_LNK : DT_DIR)
                       : S_ISREG(st.st_mode)          ? DT_REG
                                                      : DT_UNKNOWN;
            }
            if (type == DT_DIR) {
                folders.push_back(name);
            } else if (type == DT_REG) {
                // Pipes, sockets and devices are neither case and are passed over without a
                // failure.
                files.push_back(FilePair{from, target + "/" + name});
            }
        }
        const int err = errno;
        ::closedir(d);
        if (err != 0) {
            return Fail(source, err, false);
        }
        // Gives the walk an order that does not depend on the file system, so the sub-folders are
        // tried in the same order each time.
        std::sort(folders.begin(), folders.end());
        for (const std::string& name : folders) {
            if (!Walk(source + "/" + name, target + "/" + name)) {
                return false;
            }
        }
        return true;
    }

    std::vector<FilePair> files;

private:
    static bool IsFolder(const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    bool Fail(const std::string& path, int err, bool writing) {
        m_failure.file = PathFromNative(path);
        m_failure.error = ErrorFromErrno(err);
        m_failure.writing = writing;
        return false;
    }
    TreeCopyFailure& m_failure;
};

// Copies from into to: a name not taken yet is created and written in place (the folder is new to
// the copy; a copy that fails is removed), one taken is replaced as kv::CopyFileAtomic replaces it.
bool CopyOneFile(const std::string& from, const std::string& to, FileStamp& read, FileStamp& written) {
    struct stat st {};
    const int in = OpenRegularFileToRead(from, st);
    if (in < 0) {
        return false;
    }
    read = FileStampFromStat(st);
    // O_EXCL tests for the name and creates it in one step, so what is opened here is new and may
    // be removed again on failure. An existing entry, links included, gives EEXIST.
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (out < 0) {
        const int err = errno;
        ::close(in);
        if (err != EEXIST) {
            return FailFromErrno(err);
        }
        // CopyFileAtomic takes paths, not descriptors, which is why the source was closed above;
        // it receives both stamps to fill in.
        AtomicCopy copy;
        copy.read = &read;
        copy.written = &written;
        return CopyFileAtomic(PathFromNative(from), PathFromNative(to), copy) != FALSE;
    }
    bool ok = CopyWholeFile(in, out);
    struct stat made {};
    // Taken after the content is written, so the stamp describes the finished file, and before
    // close, since it needs the descriptor.
    ok = ok && ::fstat(out, &made) == 0;
    int err = errno;
    // Close can report a write that failed late. It counts only if all went well so far, so an
    // earlier error is not replaced.
    if (::close(out) != 0 && ok) {
        ok = false;
        err = errno;
    }
    ::close(in);
    if (!ok) {
        ::unlink(to.c_str());
        return FailFromErrno(err);
    }
    written = FileStampFromStat(made);
    return true;
}
} // namespace

bool IsNoRoomError(DWORD error) {
    return error == static_cast<DWORD>(ERROR_DISK_FULL) || error == static_cast<DWORD>(ERROR_FILE_TOO_LARGE);
}

BOOL CopyTreeInParallel(const CString& source, const CString& target, const TreeCopy& how,
                        TreeCopyFailure* failure) {
    TreeCopyFailure local;
    // The code below can write to failed whether or not the caller wants the details.
    TreeCopyFailure& failed = failure != nullptr ? *failure : local;
    TreeWalk walk(failed);
    if (!walk.Walk(NativePath(source), NativePath(target))) {
        SetLastSystemError(failed.error);
        return FALSE;
    }
    const std::vector<FilePair>& files = walk.files;
    std::atomic<size_t> next{0};
    std::atomic<bool> stop{false};
    std::mutex failureMutex;
    auto work = [&] {
        // The atomic increment gives each index to one thread only. stop is looked at before each
        // file, not during a copy.
        for (size_t i = next++; i < files.size() && !stop; i = next++) {
            FileStamp read;
            FileStamp written;
            if (!CopyOneFile(files[i].from, files[i].to, read, written)) {
                const DWORD error = GetLastSystemError();
                std::lock_guard<std::mutex> lock(failureMutex);
                // exchange returns the old value, so only the first failing thread fills in the
                // record.
                if (!stop.exchange(true)) {
                    failed.file = PathFromNative(files[i].from);
                    failed.error = error;
                    // The file named is the source; only lack of room is put down to the target
                    // side.
                    failed.writing = IsNoRoomError(error);
                }
                return;
            }
            if (how.copied) {
                // Called from the worker threads without a lock, so the callback must cope with
                // calls at the same time.
                how.copied(read, written);
            }
        }
    };
    // A thread for every few dozen files, up to the number asked for.
    const size_t threads =
        std::clamp<size_t>(files.size() / 32, 1, static_cast<size_t>(std::max(how.threads, 1)));
    std::vector<std::thread> pool;
    // The calling thread is a worker too, so the pool gets one fewer. 100 files give 100 / 32 = 3
    // workers, if that many are asked for, and two pool threads; below 64 files there are none.
    for (size_t t = 1; t < threads; ++t) {
        pool.emplace_back(work);
    }
    work();
    // The threads use this function's locals by reference, so they must all end before it returns,
    // and before failed is read.
    for (std::thread& t : pool) {
        t.join();
    }
    if (stop) {
        // The caller gets the first failure's error, whichever thread met it.
        SetLastSystemError(failed.error);
        return FALSE;
    }
    return TRUE;
}
} // namespace kv
