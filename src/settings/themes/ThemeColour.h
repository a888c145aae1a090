// Colours written in theme files as a hash sign and six hexadecimal digits.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// Characters 2-3, 4-5 and 6-7 of the text (the first, normally "#", is skipped) read as
// hexadecimal numbers; their low bytes give red, green and blue. Missing digits read as 0.
COLORREF ColourFromHexText(const CString& text);
} // namespace kv
