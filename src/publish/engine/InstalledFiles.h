// Where the installed run-time files, templates and themes are found, and listings of folders.
#pragma once

#include "platform/base/strings/CString.h"

#include <vector>

namespace kv {
// Program folder + the relative path ('/' separated), spelled as it is on disk when it exists.
CString InstalledPath(const CString& relative);
// The folder of an installed theme; empty when the name is not a plain folder name.
CString ThemeFolder(const CString& theme);
// The names of the files of a folder (with recursive, "sub/name" paths of its sub-folders too),
// sorted by ordinal comparison; links are left out. Empty for a missing folder.
std::vector<CString> ListFolderFiles(const CString& folder, bool recursive);
} // namespace kv
