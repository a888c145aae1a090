// Characters of the symbol fonts (Symbol, Wingdings) that documents use for bullets, as Unicode.
#pragma once

#include <string_view>

namespace kv::rtf {

// True for fonts whose characters are pictures rather than letters (Symbol, Wingdings ...).
bool IsSymbolFont(std::u16string_view face);
// The Unicode character a symbol font shows for c: c is the font's byte (below 0x100) or that
// byte in the private use area (U+F000 + byte), as Windows and the office suite keep it. A
// character the table does not know comes back unchanged.
char16_t SymbolToUnicode(std::u16string_view face, char16_t c);

} // namespace kv::rtf
