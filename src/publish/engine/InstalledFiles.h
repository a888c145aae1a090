// Where the installed run-time files and templates are found (themes: shell/ThemePaths.h), and
// listings of folders.
#pragma once

#include "platform/base/strings/CString.h"

#include <vector>

namespace kv {
// Program folder + the relative path ('/' separated), spelled as it is on disk when it exists.
CString InstalledPath(const CString& relative);
// The names of the files of a folder (with recursive, "sub/name" paths of its sub-folders too),
// sorted by ordinal comparison; links are left out. Empty for a missing folder.
std::vector<CString> ListFolderFiles(const CString& folder, bool recursive);
} // namespace kv
