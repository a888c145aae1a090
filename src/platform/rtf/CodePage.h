// Code pages as RTF names them: font charsets, decoding of \'hh bytes (through the base layer).
#pragma once

#include <string>
#include <string_view>

namespace kv::rtf {

// The code page of an RTF font charset (\fcharsetN); 0 when the charset takes the document's.
int CodePageOfCharset(int charset);
// Decodes bytes of a Windows code page to UTF-16; undecodable bytes become U+FFFD. Code page 42
// (symbol fonts) maps bytes to U+F0xx as Windows does.
std::u16string DecodeCodePage(int codePage, std::string_view bytes);
// True for the lead bytes of the double-byte code pages (932, 936, 949, 950, 1361).
bool IsLeadByte(int codePage, unsigned char b);
// The Windows-1252 byte of a character, or -1 when it has none.
int EncodeWindows1252(char16_t c);

} // namespace kv::rtf
