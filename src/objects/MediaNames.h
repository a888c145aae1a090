// Names and folders of the media a course keeps beside its file: the project folder, the names
// stored for copies, and the checks that keep stored names inside the places they belong to.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// The course file's path without its extension: the project folder.
CString ProjectFolderOf(const CString& courseFile);
// The folder that holds the file (no final separator).
CString ArchiveFolderOf(const CString& filePath);

// True for a name that may stand for a file in a known folder: not empty, no separator ('/' or
// '\'), no "..", no control character.
bool IsBareFileName(const CString& name);
// folder + "/" + sub + "/" + name when name is a bare file name; "" otherwise.
CString JoinBareName(const CString& folder, const CString& sub, const CString& name);
// A full path read from a file: accepted (with '\' turned into '/') only when it names an existing
// regular file; "" otherwise.
CString AcceptStoredPath(const CString& path);
// The file name of a path with either separator: the text after the last '/' or '\'.
CString FileNameOf(const CString& path);
} // namespace kv
