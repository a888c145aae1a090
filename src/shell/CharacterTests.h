// Character-class tests on texts, by the Unicode classes of the code points.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// TRUE when no character is a digit (alphanumeric without being a letter); TRUE for "".
BOOL HasNoDigits(const CString& text);
// TRUE when every character is a letter; TRUE for "".
BOOL IsAllLetters(const CString& text);
// TRUE for a to z and A to Z only.
BOOL IsLatinLetter(char16_t ch);
} // namespace kv
