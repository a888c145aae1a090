// Whole text files: read in the ANSI code page, written as UTF-8 without a byte-order mark.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// Reads the whole file in the ANSI code page (precomposed) and turns every CR LF into LF;
// FALSE, text unchanged, when the file cannot be read.
BOOL ReadTextFile(const CString& path, CString& text);
// Writes the text as UTF-8 without a byte-order mark, line ends as they are. The new content
// replaces the file in one step, so a failed write leaves the old file as it was: FALSE.
BOOL WriteTextFileUTF8(const CString& text, const CString& path);
// The number of line feeds in the file; 0 when it cannot be read.
int CountFileLines(const CString& path);
// Rewrites an ANSI text file as UTF-8: trailing white space removed from every line, empty
// lines dropped, each line ended by a line feed. The result of WriteTextFileUTF8, or FALSE when
// the file cannot be read.
BOOL ConvertTextFileToUTF8(const CString& path);
} // namespace kv
