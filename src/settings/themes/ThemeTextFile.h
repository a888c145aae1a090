// Lines of a theme's text file (style sheet, description).
#pragma once

#include "platform/base/strings/CString.h"

#include <vector>

namespace kv {
// FALSE when the file cannot be opened (installed files are found in any letter case).
// UTF-16LE when it begins with its byte-order mark, UTF-8 when it begins with the UTF-8 mark,
// otherwise the ANSI code page. Lines end at LF; a CR
// before it is removed.
BOOL ReadThemeTextLines(const CString& path, std::vector<CString>& lines);
// TRUE when the path names a regular file (not a folder, device or FIFO) that opens for reading.
BOOL CanOpenForReading(const CString& path);
} // namespace kv
