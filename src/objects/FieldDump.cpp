/*
 * Turns typed values into text and passes them all to the one virtual Field that takes a CString,
 * so a sink implements a single method. Integers go through the long long overload first.
 * TextFieldDump is such a sink: it escapes the value and appends one line to its string.
 */
#include "objects/FieldDump.h"

#include <cstdio>

namespace kv {
void FieldDump::Field(const char* name, int value) {
    Field(name, static_cast<long long>(value));
}

// Widening keeps values above INT_MAX positive: 4294967295 is written as such, not as -1.
void FieldDump::Field(const char* name, unsigned int value) {
    Field(name, static_cast<long long>(value));
}

void FieldDump::Field(const char* name, long long value) {
    Field(name, CString(std::to_string(value).c_str()));
}

// Nine significant digits without trailing zeros: 2.0 gives 2 and 1.0/3 gives 0.333333333.
void FieldDump::Field(const char* name, double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.9g", value);
    Field(name, CString(buf));
}

void FieldDump::Field(const char* name, const RECT& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%ld,%ld)-(%ld,%ld)", static_cast<long>(r.left), static_cast<long>(r.top),
                  static_cast<long>(r.right), static_cast<long>(r.bottom));
    Field(name, CString(buf));
}

void FieldDump::Field(const char* name, const POINT& p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%ld,%ld)", static_cast<long>(p.x), static_cast<long>(p.y));
    Field(name, CString(buf));
}

// A COLORREF keeps red in its lowest byte, so 0x00FF8000 is written as #0080ff.
void FieldDump::Colour(const char* name, COLORREF c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", static_cast<unsigned>(c & 0xFF),
                  static_cast<unsigned>((c >> 8) & 0xFF), static_cast<unsigned>((c >> 16) & 0xFF));
    Field(name, CString(buf));
}

void FieldDump::Bytes(const char* name, const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    // The unsigned type keeps bytes from 0x80 up from becoming negative indexes; 0xA5 gives a5.
    for (unsigned char b : bytes) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    Field(name, CString(hex.c_str()));
}

// Escaping the backslash too keeps a real line break distinct from a backslash followed by n in
// the text. Going byte by byte is sound because UTF-8 uses no ASCII bytes inside longer sequences.
void TextFieldDump::Field(const char* name, const CString& value) {
    std::string escaped;
    for (char c : value.ToUtf8()) {
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        case '\t':
            escaped += "\\t";
            break;
        default:
            escaped += c;
        }
    }
    m_text += m_indent;
    m_text += name;
    m_text += ": ";
    m_text += escaped;
    m_text += '\n';
}
} // namespace kv
