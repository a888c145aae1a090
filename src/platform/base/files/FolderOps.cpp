/*
 * Copies, counts and deletes whole folders. Each walk first collects a folder's names with
 * ListNames and only then acts on them, so its own changes cannot disturb the reading. Copying and
 * counting go by path and do not descend into links to folders. Deleting goes by open descriptors,
 * with names taken relative to the folder being emptied, so a link put in a folder's place does
 * not lead it elsewhere. Copying carries on after a file that fails, while emptying a folder stops
 * at the first entry it cannot remove.
 */
#include "platform/base/files/FolderOps.h"

#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/base/files/Wildcard.h"
#include "platform/base/system/SystemError.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace kv {
namespace {
// Entry names of an open folder, "." and ".." left out. Takes its own duplicate of fd.
bool ListNames(int fd, std::vector<std::string>& names) {
    // closedir closes the descriptor it was given, so the stream gets a duplicate and the caller's
    // fd stays open for the work on the entries.
    const int dup = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (dup < 0) {
        return false;
    }
    DIR* d = ::fdopendir(dup);
    if (!d) {
        ::close(dup);
        return false;
    }
    ::rewinddir(d);
    // The duplicate shares its read position with fd, hence the rewind before reading. Names are
    // added to the list, which callers pass in empty.
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    ::closedir(d);
    return true;
}

// Makes a folder we are about to empty writable and searchable for its owner.
void MakeUsable(int fd) {
    struct stat st {};
    // Removing an entry needs write and search permission (0300) on the folder. A folder with mode
    // 0555 becomes 0755. A failed change is not reported here; the removal that follows will show
    // it.
    if (::fstat(fd, &st) == 0 && (st.st_mode & 0300) != 0300) {
        ::fchmod(fd, (st.st_mode & 07777) | 0700);
    }
}

// Opens sub-folder name of dfd without following a link.
int OpenSubFolder(int dfd, const std::string& name) {
    int fd = ::openat(dfd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // A folder that its owner may not read cannot be listed. Its mode is widened by 0700 and the
    // open tried once more; O_NOFOLLOW keeps a link from being entered on both tries.
    if (fd < 0 && errno == EACCES) {
        struct stat st {};
        if (::fstatat(dfd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode) &&
            ::fchmodat(dfd, name.c_str(), (st.st_mode & 07777) | 0700, AT_SYMLINK_NOFOLLOW) == 0) {
            fd = ::openat(dfd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        }
    }
    return fd;
}

// Empties the open folder dfd but does not remove it. Read-only files go too, unlike with
// DeleteFile, because the folder's permissions decide. What was deleted before a failure stays
// deleted.
bool DeleteContentsAt(int dfd, bool recursive) {
    MakeUsable(dfd);
    std::vector<std::string> names;
    if (!ListNames(dfd, names)) {
        return kv::FailFromErrno(errno);
    }
    for (const std::string& name : names) {
        struct stat st {};
        if (::fstatat(dfd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            // An entry that vanished since the listing is already what was wanted.
            if (errno == ENOENT) {
                continue;
            }
            return kv::FailFromErrno(errno);
        }
        // The status is that of the entry itself, so a link to a folder takes the other branch and
        // is unlinked without being entered.
        if (S_ISDIR(st.st_mode) && recursive) {
            const int sub = OpenSubFolder(dfd, name);
            if (sub < 0) {
                return kv::FailFromErrno(errno);
            }
            const bool ok = DeleteContentsAt(sub, true);
            ::close(sub);
            if (!ok) {
                // The call below has set the system error already.
                return false;
            }
            if (::unlinkat(dfd, name.c_str(), AT_REMOVEDIR) != 0) {
                return kv::FailFromErrno(errno);
            }
        } else if (::unlinkat(dfd, name.c_str(), 0) != 0) {
            // Without recursive a sub-folder arrives here and unlinkat refuses it with EISDIR. It
            // is reported as access denied, and the emptying ends there.
            return kv::FailFromErrno(errno == EISDIR ? EACCES : errno);
        }
    }
    return true;
}

bool IsLink(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Copies the files (and with recursive the folders) of src into dst, which is created when missing.
bool CopyFolder(const std::string& src, const std::string& dst, const FolderFileCopy& how) {
    const int fd = ::open(src.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return kv::FailFromErrno(errno);
    }
    std::vector<std::string> names;
    // Listed before dst is made, so a dst newly created inside src is not among the names and the
    // copy does not run into itself.
    const bool listed = ListNames(fd, names);
    ::close(fd);
    if (!listed) {
        return kv::FailFromErrno(errno);
    }
    if (how.folderBegins) {
        how.folderBegins(CString::FromUtf8(src));
    }
    if (!CreateDirectoryPath(CString::FromUtf8(dst))) {
        return false;
    }
    bool ok = true;
    for (const std::string& name : names) {
        const std::string from = src + "/" + name;
        struct stat lst {};
        struct stat st {};
        // Two looks at one entry: lst tells whether it is a link, st what it leads to. A link to a
        // file is copied as the file's contents.
        if (::lstat(from.c_str(), &lst) != 0 || ::stat(from.c_str(), &st) != 0) {
            // A dangling link has nothing to copy.
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            if (how.recursive && !S_ISLNK(lst.st_mode)) {
                // The call stands before "&& ok" on purpose: the other way round, one earlier
                // failure would skip the remaining sub-folders. The sub-folder keeps its spelling
                // even with lowerCaseNames.
                ok = CopyFolder(from, dst + "/" + name, how) && ok;
            }
            continue;
        }
        CString targetName = CString::FromUtf8(name);
        if (how.lowerCaseNames) {
            targetName.MakeLower();
        }
        // leaveOut is asked about the name the copy would get, after any change to lower case.
        if (how.leaveOut && how.leaveOut(targetName)) {
            continue;
        }
        const CString to = CString::FromUtf8(dst) + u'/' + targetName;
        // FALSE lets the copy replace an existing file. A failure is noted and reported through
        // failed, and the other files are still copied.
        if (!CopyFile(CString::FromUtf8(from), to, FALSE)) {
            ok = false;
            if (how.failed) {
                how.failed(CString::FromUtf8(from));
            }
        }
    }
    return ok;
}

// Whether the entry is a folder that a tree copy goes into (a link to a folder is not).
bool IsRealFolder(const std::string& path) {
    struct stat lst {};
    return ::lstat(path.c_str(), &lst) == 0 && S_ISDIR(lst.st_mode);
}

// Counts the folder itself and the real folders below it: one with two sub-folders, one of which
// holds another, gives 4. A folder that cannot be opened or listed adds 0. For an unchanged tree
// this equals the number of folderBegins calls in CopyFolderTree, provided the target folders can
// be made.
int CountFolders(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return 0;
    }
    std::vector<std::string> names;
    const bool listed = ListNames(fd, names);
    ::close(fd);
    if (!listed) {
        return 0;
    }
    int count = 1;
    for (const std::string& name : names) {
        if (IsRealFolder(folder + "/" + name)) {
            count += CountFolders(folder + "/" + name);
        }
    }
    return count;
}
} // namespace

BOOL CopyFolderFiles(const CString& source, const CString& target, const FolderFileCopy& how) {
    const std::string src = PathWithoutSeparator(source).ToUtf8();
    const std::string dst = PathWithoutSeparator(target).ToUtf8();
    return CopyFolder(src, dst, how) ? TRUE : FALSE;
}

BOOL CopyFolderTree(const CString& source, const CString& target,
                    const std::function<void(const CString& folder)>& folderBegins) {
    FolderFileCopy how;
    how.recursive = true;
    how.folderBegins = folderBegins;
    const std::string src = PathWithoutSeparator(source).ToUtf8();
    const std::string dst = PathWithoutSeparator(target).ToUtf8();
    return CopyFolder(src, dst, how) ? TRUE : FALSE;
}

int CountFolderTree(const CString& folder) {
    return CountFolders(PathWithoutSeparator(folder).ToUtf8());
}

BOOL DeleteFolderContents(const CString& folder, BOOL recursive, BOOL removeFolder) {
    if (folder.IsEmpty()) {
        SetLastSystemError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    // The final separator goes first: lstat on "link/" would look at the folder behind the link
    // and the check below would miss it.
    const std::string path = PathWithoutSeparator(folder).ToUtf8();
    // A link given as the folder is never followed: its target keeps everything. With removeFolder
    // the link itself goes; without, there is nothing of its own to empty.
    if (IsLink(path)) {
        if (!removeFolder) {
            return kv::FailFromErrno(ENOTDIR);
        }
        return ::unlink(path.c_str()) == 0 ? TRUE : kv::FailFromErrno(errno);
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // A link that took the name after the check above is refused with the same error as a link
        // found by it.
        return kv::FailFromErrno(errno == ELOOP ? ENOTDIR : errno);
    }
    const bool ok = DeleteContentsAt(fd, recursive != FALSE);
    ::close(fd);
    if (!ok) {
        return FALSE;
    }
    // rmdir removes only an empty folder, so it comes after the contents are gone.
    if (removeFolder && ::rmdir(path.c_str()) != 0) {
        return kv::FailFromErrno(errno);
    }
    return TRUE;
}

// A link given as folder is itself removed, and the tree it leads to stays.
BOOL RemoveFolderTree(const CString& folder) {
    return DeleteFolderContents(folder, TRUE, TRUE);
}

BOOL RemoveSubFolderTree(const CString& parent, const CString& name) {
    // The name must be a single entry of parent: a separator or ".." could reach outside it, and
    // "." would mean parent itself. A null character would cut the name short in the system calls,
    // so that "a", a null and "b" would delete "a".
    if (name.IsEmpty() || name == u"." || name == u".." || name.FindOneOf(u"/\\") >= 0 ||
        name.Find(u'\0') >= 0) {
        SetLastSystemError(ERROR_INVALID_NAME);
        return FALSE;
    }
    const std::string entry = name.ToUtf8();
    // An empty parent means the current folder. Links in parent's path are followed; only the
    // entry must not be one.
    const int pfd =
        ::open(parent.IsEmpty() ? "." : parent.ToUtf8().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (pfd < 0) {
        return kv::FailFromErrno(errno);
    }
    // Opened without following a link, so what is emptied is the entry itself.
    const int fd = ::openat(pfd, entry.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        ::close(pfd);
        // A link or a file under that name is refused as not being a folder, and stays.
        if (err == ELOOP || err == ENOTDIR) {
            SetLastSystemError(ERROR_DIRECTORY);
            return FALSE;
        }
        return kv::FailFromErrno(err);
    }
    bool ok = DeleteContentsAt(fd, true);
    ::close(fd);
    // Removed relative to the same open parent that it was opened from, so a parent renamed
    // meanwhile makes no difference.
    if (ok && ::unlinkat(pfd, entry.c_str(), AT_REMOVEDIR) != 0) {
        ok = kv::FailFromErrno(errno);
    }
    ::close(pfd);
    return ok ? TRUE : FALSE;
}

BOOL DeleteMatchingFiles(const CString& pattern) {
    CString folder = PathFolder(pattern);
    CString namePattern = PathFileName(pattern);
    // A plain path to an existing folder means the files in that folder: for "/x/old" the folder
    // becomes "/x/old" and the name pattern "*".
    if (!HasWildcards(namePattern) && IsExistingFolder(pattern)) {
        folder = PathWithoutSeparator(pattern);
        namePattern = u"*";
    }
    if (namePattern.IsEmpty()) {
        SetLastSystemError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    const std::string dir = folder.IsEmpty() ? std::string(".") : folder.ToUtf8();
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return kv::FailFromErrno(errno);
    }
    std::vector<std::string> names;
    if (!ListNames(fd, names)) {
        // close may change errno, so the listing's error is saved first.
        const int err = errno;
        ::close(fd);
        return kv::FailFromErrno(err);
    }
    bool ok = true;
    for (const std::string& name : names) {
        if (!MatchesWildcard(CString::FromUtf8(name), namePattern)) {
            continue;
        }
        struct stat st {};
        // Folders are passed over even when their name matches. A matching link is judged as a
        // link, so it is deleted and its target stays.
        if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode)) {
            continue;
        }
        if (::unlinkat(fd, name.c_str(), 0) != 0) {
            // The remaining files are still tried. After several failures the system error is that
            // of the last one.
            SetLastErrorFromErrno(errno);
            ok = false;
        }
    }
    ::close(fd);
    return ok ? TRUE : FALSE;
}
} // namespace kv
