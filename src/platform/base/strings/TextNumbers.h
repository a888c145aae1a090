// Numbers read from the start of a text, the way the framework's text-to-number calls read them.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// The value of a hexadecimal number: an optional "0x"/"0X", then digits 0-9, a-f, A-F; reading
// stops at the first other character; the value wraps as an unsigned 32-bit number. 0 for a
// text without digits.
DWORD HexToInt(const CString& text);
// The decimal integer at the start of text: leading blanks skipped, an optional sign, then
// digits; 0 when there are none. Values beyond the int range are clamped to it.
int LeadingInt(const CString& text);
} // namespace kv
