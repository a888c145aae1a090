// Code pages. The ANSI code page is Windows-1252; UTF-8 is 65001. The conversions follow the
// system conversions the program was written against: reading with precomposition, writing with
// a composite check and a stand-in character for what the code page cannot hold.
#pragma once

#include "platform/base/strings/CString.h"

#include <string>
#include <string_view>

constexpr UINT CP_ACP = 0; // the ANSI code page
constexpr UINT CP_UTF8 = 65001;
constexpr DWORD MB_PRECOMPOSED = 0x1;
constexpr DWORD MB_COMPOSITE = 0x2;
constexpr DWORD WC_COMPOSITECHECK = 0x200;
constexpr DWORD WC_DISCARDNS = 0x10;
constexpr DWORD WC_SEPCHARS = 0x20;
constexpr DWORD WC_DEFAULTCHAR = 0x40;

namespace kv {
constexpr UINT kAnsiCodePage = 1252;

// CP_ACP (and the all-bits-set "system default" value) become kAnsiCodePage.
UINT ResolveCodePage(UINT codePage);

// Bytes in a code page to UTF-16. Bytes that do not decode become U+FFFD. With MB_PRECOMPOSED
// (ignored for UTF-8) the result is composed (NFC); with MB_COMPOSITE it is decomposed (NFD).
std::u16string MultiByteToWide(UINT codePage, DWORD flags, std::string_view bytes);

// UTF-16 to bytes in a code page. With WC_COMPOSITECHECK (ignored for UTF-8) base letters with
// combining marks are first composed where a precomposed character exists; every character the
// page cannot hold becomes defaultChar (one per code point). usedDefault tells whether that
// happened. For UTF-8 unpaired surrogates become U+FFFD.
std::string WideToMultiByte(UINT codePage, DWORD flags, std::u16string_view text, char defaultChar = '#',
                            bool* usedDefault = nullptr);

// Windows-1252 with the program's usual flags.
CString AnsiToString(std::string_view bytes);
std::string StringToAnsi(const CString& text);
} // namespace kv
