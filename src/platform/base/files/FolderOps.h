// Whole-folder operations done in the process (no shell, no outside program): copying a
// folder's files or a whole tree, deleting a folder's contents, removing a tree, deleting the
// files that match a pattern. Symbolic links inside the folders are never followed out of them:
// a deletion removes the link itself, a copy takes a linked file's content and leaves linked
// folders out. Failures are reported by the result (kv::GetLastSystemError() has the last one).
#pragma once

#include "platform/base/strings/CString.h"

#include <functional>

namespace kv {
struct FolderFileCopy {
    // Also copy the sub-folders, each into a folder of the same name in the target.
    bool recursive = false;
    // Files take lower-case names in the target (folders keep theirs).
    bool lowerCaseNames = false;
    // A file whose target name this accepts is left out of the copy; its source stays in place.
    std::function<bool(const CString& name)> leaveOut;
    // Told each source folder as its copy begins, the top folder first.
    std::function<void(const CString& folder)> folderBegins;
    // Told each source file whose copy failed, with kv::GetLastSystemError() set (a FIFO, socket
    // or device: ERROR_BAD_FILE_TYPE, refused without waiting on it).
    std::function<void(const CString& file)> failed;
};

// Copies the files of source into target (created when missing), overwriting existing files.
// Goes on after a failed file; TRUE when every file that was not left out was copied.
BOOL CopyFolderFiles(const CString& source, const CString& target, const FolderFileCopy& how = {});
// Copies the whole tree, empty folders included, into target (created when missing),
// overwriting existing files and going on after errors; TRUE when nothing failed.
BOOL CopyFolderTree(const CString& source, const CString& target,
                    const std::function<void(const CString& folder)>& folderBegins = {});
// The folders a tree copy goes through: the folder itself and every sub-folder, linked ones left
// out; 0 when the folder cannot be read.
int CountFolderTree(const CString& folder);
// Deletes the folder's files, read-only ones included; with recursive also its sub-folders
// and everything in them (otherwise a sub-folder is a failure); then with removeFolder the folder
// itself. Stops at the first entry that cannot be deleted: FALSE.
BOOL DeleteFolderContents(const CString& folder, BOOL recursive, BOOL removeFolder);
// Removes the folder and everything in it; a link to a folder is removed, not its target.
BOOL RemoveFolderTree(const CString& folder);
// Removes the sub-folder name of parent and everything in it. name must be one entry name (no
// separator, not "." or "..") of a real folder: a link, a file or anything else is refused
// (ERROR_DIRECTORY) and left alone.
BOOL RemoveSubFolderTree(const CString& parent, const CString& name);
// Deletes every file (read-only ones included) that matches the pattern's last component, or
// every file of the folder the path names; folders are left alone. TRUE when none failed.
BOOL DeleteMatchingFiles(const CString& pattern);
} // namespace kv
