/*
 * Turns characters of symbol fonts into ordinary Unicode ones. SymbolToUnicode reduces a character
 * to its low byte, picks a table by the lower-cased face name and looks the byte up; what the
 * tables lack comes back unchanged.
 */
#include "platform/rtf/SymbolFonts.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace kv::rtf {

namespace {

struct Glyph {
    unsigned char byte;
    char16_t unicode;
};

// Bullets and marks of Wingdings.
constexpr Glyph kWingdings[] = {
    {0x6C, 0x25CF}, {0x6D, 0x274D}, {0x6E, 0x25A0}, {0x6F, 0x25A1}, {0x70, 0x25FB}, {0x71, 0x2751},
    {0x72, 0x2752}, {0x73, 0x2B27}, {0x74, 0x29EB}, {0x75, 0x25C6}, {0x76, 0x2756}, {0x77, 0x2B25},
    {0x9F, 0x2022}, {0xA1, 0x25CB}, {0xA7, 0x25AA}, {0xA8, 0x25FB}, {0xD8, 0x27A2}, {0xE0, 0x2794},
    {0xE8, 0x2794}, {0xF0, 0x21E8}, {0xFB, 0x2717}, {0xFC, 0x2713}, {0xFD, 0x2612}, {0xFE, 0x2611},
};

// Bullets and marks of Symbol.
constexpr Glyph kSymbol[] = {
    {0x2D, 0x2212}, {0xA7, 0x2663}, {0xA8, 0x2666}, {0xA9, 0x2665}, {0xAA, 0x2660}, {0xAB, 0x2194},
    {0xAE, 0x2192}, {0xB0, 0x00B0}, {0xB7, 0x2022}, {0xD7, 0x22C5}, {0xE0, 0x25CA},
};

// Non-ASCII characters become '?', so such a name cannot equal a known face by accident.
std::string Lower(std::u16string_view face) {
    std::string out;
    for (char16_t c : face) {
        out += c < 0x80 ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : '?';
    }
    return out;
}

template <size_t N> char16_t Find(const Glyph (&table)[N], unsigned char b, char16_t otherwise) {
    for (const Glyph& g : table) {
        if (g.byte == b) {
            return g.unicode;
        }
    }
    return otherwise;
}

} // namespace

bool IsSymbolFont(std::u16string_view face) {
    const std::string f = Lower(face);
    return f == "symbol" || f.rfind("wingdings", 0) == 0 || f == "webdings";
}

char16_t SymbolToUnicode(std::u16string_view face, char16_t c) {
    const bool pua = c >= 0xF020 && c <= 0xF0FF;
    // Private use characters are converted whatever the font, plain ones only in a symbol font:
    // 0xFC in Wingdings gives 0x2713, but in a text font it stays 0xFC.
    if (!pua && !(c >= 0x20 && c < 0x100 && IsSymbolFont(face))) {
        return c;
    }
    // 0xF06C and 0x6C both give 0x6C, so one table serves both forms.
    const unsigned char b = static_cast<unsigned char>(c & 0xFF);
    const std::string f = Lower(face);
    if (f.rfind("wingdings", 0) == 0) {
        return Find(kWingdings, b, c);
    }
    if (f == "symbol" || b == 0xB7) {
        return Find(kSymbol, b, c);
    }
    // a private use character of a font that is not known: Wingdings is the likelier one
    return Find(kWingdings, b, Find(kSymbol, b, c));
}

} // namespace kv::rtf
