/*
 * Adds the program's own rules to the folder operations of platform/base: reporting a folder that
 * cannot be made, counting without entering links, and choosing which files a copy takes.
 * CreateFolderPath walks the path from its first component to its last and stops at the first
 * failure. The copying and deleting functions hand the work to the base functions, with
 * CopyFolderFiles passing its choices in a FolderFileCopy record.
 */
#include "shell/FolderHelpers.h"

#include "platform/base/files/FileFind.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/base/system/MessageBox.h"
#include "platform/base/system/SystemError.h"
#include "shell/FileNames.h"

#include <filesystem>
#include <system_error>

namespace kv {
namespace {
bool IsLink(const CString& path) {
    std::error_code ec;
    return std::filesystem::is_symlink(std::filesystem::path(path.ToUtf8()), ec);
}

BOOL ReportFolderFailure(const CString& folder) {
    // Read before the message box and set again after it, because showing the box may overwrite
    // the code that a caller still wants to ask for.
    const DWORD error = GetLastSystemError();
    AfxMessageBox(GetSystemErrorText(error) + u'\n' + folder, MB_OK);
    SetLastSystemError(error);
    return FALSE;
}

// Creates the folder unless it exists; an "already exists" answer counts only for a folder.
bool MakeFolder(const CString& folder) {
    if (IsExistingFolder(folder)) {
        return true;
    }
    if (CreateDirectory(folder)) {
        return true;
    }
    // Something else may create the folder between the first test and the call, so it is looked
    // for once more.
    return GetLastSystemError() == static_cast<DWORD>(ERROR_ALREADY_EXISTS) && IsExistingFolder(folder);
}

int CountFiles(const CString& folder, BOOL recursive) {
    int count = 0;
    CFileFind finder;
    BOOL more = finder.FindFile(PathJoin(folder, CString(u"*.*")));
    while (more) {
        // The finder moves on before it is queried, and more tells whether another entry follows,
        // so the last entry is still counted.
        more = finder.FindNextFile();
        if (finder.IsDots()) {
            continue;
        }
        if (!finder.IsDirectory()) {
            // A link to a folder higher up would otherwise make the recursion endless.
            ++count;
        } else if (recursive && !IsLink(finder.GetFilePath())) {
            count += CountFiles(finder.GetFilePath(), TRUE);
        }
    }
    return count;
}
} // namespace

BOOL CreateFolderPath(const CString& path) {
    const CString folder = PathWithoutSeparator(path);
    if (folder.IsEmpty() || folder == "/") {
        return TRUE;
    }
    // Starting at 1 skips a leading slash: "/a/b/c" makes "/a", then "/a/b", and the whole path
    // follows after the loop.
    for (int slash = folder.Find(u'/', 1); slash > 0; slash = folder.Find(u'/', slash + 1)) {
        const CString prefix = folder.Left(slash);
        if (!MakeFolder(prefix)) {
            return ReportFolderFailure(prefix);
        }
    }
    if (!MakeFolder(folder)) {
        return ReportFolderFailure(folder);
    }
    return TRUE;
}

int CountFilesInFolder(const CString& folder, BOOL recursive) {
    if (folder.IsEmpty()) {
        return 0;
    }
    return CountFiles(folder, recursive);
}

void CopyFolderFiles(const CString& source, const CString& target, BOOL stripNames, BOOL recursive,
                     const std::function<void(const CString& file)>& failed) {
    FolderFileCopy how;
    how.failed = failed;
    how.recursive = recursive != FALSE;
    how.lowerCaseNames = true;
    if (stripNames) {
        how.leaveOut = [](const CString& name) {
            CString stripped = name;
            StripSpecialChars(stripped);
            return stripped != name;
        };
    }
    // Three arguments ending in a FolderFileCopy pick the base overload, so this is no recursion.
    kv::CopyFolderFiles(source, target, how);
}

BOOL CopyFolderByXcopy(const CString& source, const CString& target) {
    return CopyFolderTree(source, target);
}

BOOL DeleteFileByBatch(const CString& path) {
    return DeleteMatchingFiles(path);
}

BOOL RemoveFolderByBatch(const CString& path) {
    return RemoveFolderTree(path);
}
} // namespace kv
