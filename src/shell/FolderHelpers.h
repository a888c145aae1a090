// Creating, counting, copying and deleting folder trees. Everything runs in the process (no
// shell, no outside program, no batch file); symbolic links are never followed by a deletion,
// and a count or a copy never descends into a linked folder.
#pragma once

#include "platform/base/files/FolderOps.h"
#include "platform/base/strings/CString.h"

#include <functional>

namespace kv {
// Creates every missing folder along the path; TRUE when the folder exists afterwards. An empty
// path or "/" counts as existing. A folder that cannot be created is reported in a message box
// (the system's text for the error, a line feed, the folder) and gives FALSE; the folders made
// so far stay.
BOOL CreateFolderPath(const CString& path);
// The number of files in the folder, and with recursive in all its sub-folders; folders are not
// counted. 0 for an empty path or a folder that lists nothing.
int CountFilesInFolder(const CString& folder, BOOL recursive);

// DeleteFolderContents(folder, recursive, removeFolder) is platform/base's (FolderOps.h):
// read-only files are deleted, a sub-folder without recursive is a failure, links are removed
// and never followed; FALSE at the first entry that cannot be deleted.

// Copies every file of the source folder into the target folder under its lower-case name,
// overwriting, and with recursive every sub-folder into a folder of the same name (folders are
// created where missing; a linked folder is left out). With stripNames a file whose lower-case name
// StripSpecialChars would change is left out; no source file is ever deleted. Each source file whose copy
// failed is told to failed, when given (kv::GetLastSystemError() says why).
void CopyFolderFiles(const CString& source, const CString& target, BOOL stripNames, BOOL recursive,
                     const std::function<void(const CString& file)>& failed = {});
// Copies the whole tree of the source folder into the target folder (created when missing),
// overwriting files and going on after errors; TRUE when nothing failed.
BOOL CopyFolderByXcopy(const CString& source, const CString& target);
// Deletes the file, or every file that matches a wildcard pattern in its last component, or
// every file of a folder the path names; folders are left alone. The path is taken literally
// (a name between percent signs stays as it is). TRUE when nothing failed.
BOOL DeleteFileByBatch(const CString& path);
// Removes the folder with everything in it; TRUE when it is gone.
BOOL RemoveFolderByBatch(const CString& path);
} // namespace kv
