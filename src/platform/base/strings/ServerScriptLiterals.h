// Text put inside string literals of the server scripts' configuration files (PHP, and VBScript
// in ASP pages), so that no value can end its string early or add code.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// A PHP single-quoted literal: '...' with \ and ' escaped; everything else stands as it is (PHP
// reads no $, ?>, line break or NUL inside such a literal as anything but text).
CString PhpStringLiteral(const CString& value);
// The inside of a VBScript double-quoted string: every " doubled.
CString VbStringText(const CString& value);
// A text as a VBScript string expression: its CR LF line breaks as vbCrlf between string pieces,
// a lone CR or LF dropped, a NUL as Chr(0), and every %> and <% split ("%" + ">") so that no
// text ends or seems to open an ASP block.
CString VbStringExpression(const CString& text);
} // namespace kv
