// The names a save makes (the course file and the project folder; the temporary file's name is
// cut to fit), checked before anything is created, so that a name the file system refuses leaves
// no half-made course.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// Empty when every name fits; else a sentence saying which name is too long.
CString DescribeTooLongSaveName(const CString& coursePath);
// Empty when the save may write; else "'<path>' is read-only." for the course file, its folder or
// its project folder, whichever is (no write permission in its mode, or none for this user).
CString DescribeReadOnlySaveTarget(const CString& coursePath);
} // namespace kv
