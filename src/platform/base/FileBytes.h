// Whole files as bytes: read at once, written atomically.
#pragma once

#include "platform/base/CString.h"

#include <string>
#include <string_view>

namespace kv {
// Reads the whole file (found through the case-insensitive fallback); FALSE when it cannot be read.
BOOL ReadFileBytes(const CString& path, std::string& bytes);
// Writes bytes to a temporary file beside the target and renames it over the target, so readers
// see the old or the new content, never a part. An existing target keeps its permissions; a new
// one gets `newMode` (less the umask). With sync the data reaches the disk before the rename.
BOOL WriteFileAtomic(const CString& path, std::string_view bytes, unsigned newMode = 0666, bool sync = false);
} // namespace kv
