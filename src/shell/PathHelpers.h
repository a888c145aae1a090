// Splitting and testing paths ('/' separates folders).
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// The text after the last separator (the whole path when it holds none); without keepExtension
// cut before its last full stop, so a name without one becomes empty. Empty for an empty path.
void GetFileNameFromPath(const CString& path, CString& name, BOOL keepExtension);
// The text after the last full stop of the path (the whole path when it holds none); empty for
// an empty path.
void GetFileExtension(const CString& path, CString& extension);
// TRUE when the file finder finds the path: a file or a folder; a wildcard pattern matches too.
BOOL FileExists(const CString& path);
// TRUE when the path opens for reading as a text file; the file is closed at once.
BOOL CanOpenFileForReading(const CString& path);
} // namespace kv
