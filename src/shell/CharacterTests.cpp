#include "shell/CharacterTests.h"

namespace kv {
namespace {
// Calls test on each code point (an unpaired surrogate stands for itself); false as soon as a
// call answers false.
template <class Test> bool EveryCodePoint(const CString& text, Test test) {
    const int n = text.GetLength();
    for (int i = 0; i < n; ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(text[i + 1]) - 0xDC00);
            ++i;
        }
        if (!test(c)) {
            return false;
        }
    }
    return true;
}
} // namespace

BOOL HasNoDigits(const CString& text) {
    return EveryCodePoint(text, [](char32_t c) { return !(IsAlnum(c) && !IsLetter(c)); });
}

BOOL IsAllLetters(const CString& text) {
    return EveryCodePoint(text, [](char32_t c) { return IsLetter(c); });
}

BOOL IsLatinLetter(char16_t ch) {
    return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z');
}
} // namespace kv
