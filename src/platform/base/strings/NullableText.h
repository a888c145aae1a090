// A text argument that may be null, as the profile functions take them: a null key or value
// asks for a deletion. Converts from nullptr, narrow (UTF-8) and UTF-16 literals and CString.
#pragma once

#include "platform/base/strings/CString.h"

#include <cstddef>

namespace kv {
class NullableText {
public:
    NullableText(std::nullptr_t) {}
    NullableText(const char* s) : m_null(s == nullptr), m_text(s ? CString(s) : CString()) {}
    NullableText(const char16_t* s) : m_null(s == nullptr), m_text(s) {}
    NullableText(const CString& s) : m_null(false), m_text(s) {}
    NullableText(const std::string& s) : m_null(false), m_text(s) {}

    bool IsNull() const { return m_null; }
    const CString& Text() const { return m_text; }

private:
    bool m_null = true;
    CString m_text;
};
} // namespace kv
