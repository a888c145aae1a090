// Reading the installed templates of the target steps and writing their output files.
#pragma once

#include "platform/base/strings/CString.h"

#include <vector>

namespace kv::targets {
// Program folder + the relative path ('/' separated), as spelled on disk when it exists.
CString InstalledFile(const CString& relative);
// A whole template read as ANSI text with CR LF (and lone CRs) turned into LF; FALSE when it
// cannot be read.
BOOL ReadTemplateText(const CString& path, CString& text);
// Writes the text as UTF-8 with LF line ends, with a byte-order mark on request; FALSE (error
// filled) when it cannot be written.
BOOL WriteUtf8Text(const CString& path, const CString& text, bool withBom, CString& error);
// Writes the text in the ANSI code page as it stands; FALSE when it cannot be written.
BOOL WriteAnsiText(const CString& path, const CString& text);
// LF for every CR LF pair and lone CR.
CString WithLfOnly(const CString& text);
// The lines of a text (any line ends), without their ends; a last line ends the text.
std::vector<CString> SplitLines(const CString& text);
} // namespace kv::targets
