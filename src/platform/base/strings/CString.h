// CString: a string of UTF-16 code units. Lengths and indexes count code units.
// Narrow literals and std::string are taken as UTF-8.
#pragma once

#include "platform/base/core/Types.h"

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class CString;

namespace kv::fmt {
// One argument of CString::Format; %s accepts any of the string forms.
using Arg =
    std::variant<long long, unsigned long long, double, const void*, std::u16string_view, std::string_view>;
template <class T> Arg MakeArg(const T& v);
} // namespace kv::fmt

class CString {
public:
    CString() = default;
    // Out of line: inlined with a literal, gcc 12 warns of reads past it on paths never taken.
    CString(const char16_t* s);
    CString(const char16_t* s, int n) : m_s(s, static_cast<size_t>(n < 0 ? 0 : n)) {}
    CString(std::u16string s) : m_s(std::move(s)) {}
    CString(std::u16string_view s) : m_s(s) {}
    CString(const char* utf8);
    CString(const std::string& utf8);
    CString(char16_t ch, int repeat = 1) : m_s(static_cast<size_t>(repeat < 0 ? 0 : repeat), ch) {}

    static CString FromUtf8(std::string_view utf8);
    std::string ToUtf8() const;
    const std::u16string& str() const { return m_s; }
    std::u16string& str() { return m_s; }
    const char16_t* c_str() const { return m_s.c_str(); }
    operator const char16_t*() const { return m_s.c_str(); }
    operator std::u16string_view() const { return m_s; }

    int GetLength() const { return static_cast<int>(m_s.size()); }
    bool IsEmpty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }
    char16_t GetAt(int i) const;
    void SetAt(int i, char16_t ch);
    char16_t operator[](int i) const { return GetAt(i); }
    const char16_t* GetString() const { return m_s.c_str(); }
    // Writable buffer of at least minLength units; ReleaseBuffer cuts at the first NUL or at newLength.
    char16_t* GetBuffer(int minLength = 0);
    void ReleaseBuffer(int newLength = -1);
    char16_t* GetBufferSetLength(int length);
    void Preallocate(int n) { m_s.reserve(static_cast<size_t>(n < 0 ? 0 : n)); }

    CString Left(int n) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Right(int n) const;
    CString SpanIncluding(const char16_t* set) const;
    CString SpanExcluding(const char16_t* set) const;

    int Find(char16_t ch, int start = 0) const;
    int Find(const CString& sub, int start = 0) const;
    int Find(const char16_t* sub, int start = 0) const { return Find(CString(sub), start); }
    int Find(const char* sub, int start = 0) const { return Find(CString(sub), start); }
    int ReverseFind(char16_t ch) const;
    int FindOneOf(const CString& set) const;

    // Replaces every non-overlapping occurrence, left to right; returns how many.
    int Replace(const CString& oldText, const CString& newText);
    int Replace(char16_t oldCh, char16_t newCh);
    int Remove(char16_t ch);
    int Insert(int index, char16_t ch);
    int Insert(int index, const CString& s);
    int Delete(int index, int count = 1);

    CString& Trim();
    CString& Trim(char16_t ch);
    CString& Trim(const CString& set);
    CString& TrimLeft();
    CString& TrimLeft(char16_t ch);
    CString& TrimLeft(const CString& set);
    CString& TrimRight();
    CString& TrimRight(char16_t ch);
    CString& TrimRight(const CString& set);

    // Unicode-aware case mapping.
    CString& MakeLower();
    CString& MakeUpper();
    CString& MakeReverse();
    // Case-folded code point by code point, as CompareNoCase compares; the length never changes.
    CString& MakeFolded();
    // Only the letters A to Z / a to z change.
    CString& MakeLowerAscii();
    CString& MakeUpperAscii();

    // Ordinal comparison by code unit: <0, 0, >0.
    int Compare(const CString& o) const;
    // Comparison after Unicode case folding.
    int CompareNoCase(const CString& o) const;
    // Comparison folding only A-Z.
    int CompareNoCaseAscii(const CString& o) const;
    int Collate(const CString& o) const { return Compare(o); }

    // Next token after position start (updated; -1 once the string is used up).
    CString Tokenize(const CString& delimiters, int& start) const;

    template <class... A> void Format(const CString& format, const A&... args) {
        const kv::fmt::Arg a[] = {kv::fmt::MakeArg(args)..., kv::fmt::Arg{0LL}};
        FormatV(format, a, sizeof...(A));
    }
    template <class... A> void AppendFormat(const CString& format, const A&... args) {
        const kv::fmt::Arg a[] = {kv::fmt::MakeArg(args)..., kv::fmt::Arg{0LL}};
        AppendFormatV(format, a, sizeof...(A));
    }
    template <class... A> static CString Formatted(const CString& format, const A&... args) {
        CString s;
        s.Format(format, args...);
        return s;
    }
    void FormatV(const CString& format, const kv::fmt::Arg* args, size_t count);
    void AppendFormatV(const CString& format, const kv::fmt::Arg* args, size_t count);

    // Text of a string-table id; FALSE when the table has no such id.
    BOOL LoadString(UINT id);

    CString& operator+=(const CString& o) {
        m_s += o.m_s;
        return *this;
    }
    CString& operator+=(char16_t ch) {
        m_s += ch;
        return *this;
    }
    CString& operator+=(const char16_t* s) {
        m_s += (s ? s : u"");
        return *this;
    }
    CString& operator+=(const char* s) { return *this += CString(s); }
    void Append(const CString& o) { m_s += o.m_s; }
    void AppendChar(char16_t ch) { m_s += ch; }

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_s + b.m_s); }
    friend CString operator+(const CString& a, const char16_t* b) { return CString(a.m_s + (b ? b : u"")); }
    friend CString operator+(const char16_t* a, const CString& b) { return CString((a ? a : u"") + b.m_s); }
    friend CString operator+(const CString& a, const char* b) { return a + CString(b); }
    friend CString operator+(const char* a, const CString& b) { return CString(a) + b; }
    friend CString operator+(const CString& a, char16_t b) { return CString(a.m_s + b); }
    friend CString operator+(char16_t a, const CString& b) { return CString(a + b.m_s); }

    friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
    friend bool operator==(const CString& a, const char16_t* b) { return a.m_s == (b ? b : u""); }
    friend bool operator==(const CString& a, const char* b) { return a == CString(b); }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.m_s <=> b.m_s; }

private:
    std::u16string m_s;
};

namespace kv::fmt {
template <class T> Arg MakeArg(const T& v) {
    if constexpr (std::is_same_v<T, CString>) {
        return Arg{std::u16string_view(v.str())};
    } else if constexpr (std::is_same_v<T, std::u16string>) {
        return Arg{std::u16string_view(v)};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Arg{std::string_view(v)};
    } else if constexpr (std::is_convertible_v<T, const char16_t*> && !std::is_arithmetic_v<T>) {
        const char16_t* p = v;
        return Arg{std::u16string_view(p ? p : u"(null)")};
    } else if constexpr (std::is_convertible_v<T, const char*> && !std::is_arithmetic_v<T>) {
        const char* p = v;
        return Arg{std::string_view(p ? p : "(null)")};
    } else if constexpr (std::is_same_v<T, char16_t> || std::is_same_v<T, char> || std::is_same_v<T, bool>) {
        return Arg{static_cast<long long>(v)};
    } else if constexpr (std::is_floating_point_v<T>) {
        return Arg{static_cast<double>(v)};
    } else if constexpr (std::is_enum_v<T>) {
        return Arg{static_cast<long long>(v)};
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return Arg{static_cast<long long>(v)};
    } else if constexpr (std::is_integral_v<T>) {
        return Arg{static_cast<unsigned long long>(v)};
    } else if constexpr (std::is_pointer_v<T>) {
        return Arg{static_cast<const void*>(v)};
    } else {
        static_assert(sizeof(T) == 0, "type not supported by CString::Format");
    }
}
} // namespace kv::fmt

template <> struct std::hash<CString> {
    size_t operator()(const CString& s) const noexcept { return std::hash<std::u16string>()(s.str()); }
};

namespace kv {
// UTF-8 <-> UTF-16; ill-formed input becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view s);
std::string Utf16ToUtf8(std::u16string_view s);
// Character classes, Unicode-aware.
bool IsLetter(char32_t c);
bool IsDigit(char32_t c);
bool IsAlnum(char32_t c);
bool IsSpace(char32_t c);
char16_t ToLower(char16_t c);
char16_t ToUpper(char16_t c);
} // namespace kv
