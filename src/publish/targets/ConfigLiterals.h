// Values written into the server configuration files as literals of the file's own language, so
// that no setting can end a string early or add code.
#pragma once

#include "platform/base/CString.h"

namespace kv::targets {
// A PHP single-quoted literal: '...' with \ and ' escaped.
CString PhpLiteral(const CString& value);
// The inside of a VBScript double-quoted string: every " doubled.
CString VbStringText(const CString& value);
// "true" or "false".
CString YesNoWord(BOOL on);
// CourseName with every backslash, double quote and single quote removed.
CString CleanCourseName(const CString& name);
// ';' appended to a value that is not empty and does not end with one.
CString Terminated(const CString& value);
// Every pair of backslashes made one, then every backslash doubled.
CString BackslashesDoubled(const CString& value);
// A text as a VBScript string expression: its line breaks as vbCrlf between string pieces.
CString VbStringExpression(const CString& text);
} // namespace kv::targets
