/*
 * Holds text as UTF-16 code units in a std::u16string and converts to and from UTF-8 at the edges.
 * Lengths and positions count code units, so a character outside the BMP takes two. Positions out
 * of range are clamped, ignored or answered with 0, -1 or an empty string. Caseless comparisons
 * work on changed copies, never on the operands. Formatting runs through AppendFormatV, which
 * parses each conversion into a Spec, takes the next argument and passes both to a formatter that
 * finishes in Pad.
 */
#include "platform/base/strings/CString.h"
#include "platform/base/strings/StringTable.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

namespace kv {

// ICU's conversions: each ill-formed subsequence (and each unpaired surrogate) becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view s) {
    std::u16string out;
    // UTF-16 never needs more units than UTF-8 has bytes (four bytes become two units), so this
    // reservation is enough.
    out.reserve(s.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(s.data());
    const size_t n = s.size();
    for (size_t i = 0; i < n;) {
        UChar32 c;
        U8_NEXT_OR_FFFD(bytes, i, n, c);
        if (U_IS_BMP(c)) {
            out += static_cast<char16_t>(c);
        } else {
            // A code point above U+FFFF is stored as a surrogate pair: U+1F600 becomes D83D DE00.
            out += static_cast<char16_t>(U16_LEAD(c));
            out += static_cast<char16_t>(U16_TRAIL(c));
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view s) {
    std::string out;
    // This is a lower bound: a unit can need up to three bytes, so text outside ASCII may still
    // grow the buffer.
    out.reserve(s.size());
    const size_t n = s.size();
    for (size_t i = 0; i < n;) {
        UChar32 c;
        U16_NEXT_OR_FFFD(s.data(), i, n, c);
        uint8_t buf[U8_MAX_LENGTH];
        int32_t len = 0;
        // The unchecked append is sound because c is a valid code point by now and buf has room
        // for the longest sequence.
        U8_APPEND_UNSAFE(buf, len, c);
        out.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(len));
    }
    return out;
}

bool IsLetter(char32_t c) {
    return u_isalpha(static_cast<UChar32>(c));
}
// True for decimal digits of other scripts too, so a caller must not assume that c - '0' gives the
// digit's value.
bool IsDigit(char32_t c) {
    return u_isdigit(static_cast<UChar32>(c));
}
bool IsAlnum(char32_t c) {
    return u_isalnum(static_cast<UChar32>(c));
}
bool IsSpace(char32_t c) {
    return u_isUWhiteSpace(static_cast<UChar32>(c));
}
char16_t ToLower(char16_t c) {
    return static_cast<char16_t>(u_tolower(c));
}
char16_t ToUpper(char16_t c) {
    return static_cast<char16_t>(u_toupper(c));
}

} // namespace kv

namespace {

// White space as the framework's trimming knows it: space, tab, CR, LF, VT, FF and the Unicode spaces.
bool IsTrimSpace(char16_t c) {
    return c == u' ' || (c >= 9 && c <= 13) || kv::IsSpace(c);
}

// Maps code points one at a time (simple case mapping), so the length never changes.
template <class F> void MapCodePoints(std::u16string& s, F f) {
    for (size_t i = 0; i < s.size();) {
        UChar32 c;
        size_t start = i;
        // Moves i past one code point. An unpaired surrogate comes through as itself, so
        // ill-formed text keeps its units.
        U16_NEXT(s.data(), i, s.size(), c);
        UChar32 m = f(c);
        // A result of another length would overwrite the next character or leave a stale unit
        // behind, so such a character keeps its old form.
        if (U16_LENGTH(m) == static_cast<int32_t>(i - start)) {
            // Same length as the code point it replaces: it always fits.
            size_t k = start;
            U16_APPEND_UNSAFE(s.data(), k, m);
        }
    }
}

bool InSet(char16_t c, std::u16string_view set) {
    return set.find(c) != std::u16string_view::npos;
}

} // namespace

// A null pointer gives an empty string, here and in the UTF-8 constructor.
CString::CString(const char16_t* s) : m_s(s ? s : u"") {}
CString::CString(const char* utf8) : m_s(utf8 ? kv::Utf8ToUtf16(utf8) : std::u16string()) {}
CString::CString(const std::string& utf8) : m_s(kv::Utf8ToUtf16(utf8)) {}

CString CString::FromUtf8(std::string_view utf8) {
    return CString(kv::Utf8ToUtf16(utf8));
}
std::string CString::ToUtf8() const {
    return kv::Utf16ToUtf8(m_s);
}

char16_t CString::GetAt(int i) const {
    // An index outside the text reads as 0, which a caller cannot tell from a zero stored in the
    // text.
    if (i < 0 || i >= GetLength()) {
        return 0;
    }
    return m_s[static_cast<size_t>(i)];
}

void CString::SetAt(int i, char16_t ch) {
    if (i >= 0 && i < GetLength()) {
        m_s[static_cast<size_t>(i)] = ch;
    }
}

// Grows the text with zeros up to minLength and never shortens it. With "abc" and minLength 10 the
// length is 10 until ReleaseBuffer(-1) finds the first zero and cuts it back to 3, so
// ReleaseBuffer must follow before the string is used again.
char16_t* CString::GetBuffer(int minLength) {
    if (minLength > GetLength()) {
        m_s.resize(static_cast<size_t>(minLength));
    }
    return m_s.data();
}

void CString::ReleaseBuffer(int newLength) {
    // A negative length means the buffer holds zero-terminated text; without a zero the length
    // stays as it is. A length beyond the current one is ignored.
    if (newLength < 0) {
        size_t z = m_s.find(u'\0');
        if (z != std::u16string::npos) {
            m_s.resize(z);
        }
    } else if (newLength <= GetLength()) {
        m_s.resize(static_cast<size_t>(newLength));
    }
}

char16_t* CString::GetBufferSetLength(int length) {
    m_s.resize(static_cast<size_t>(std::max(length, 0)));
    return m_s.data();
}

CString CString::Left(int n) const {
    n = std::clamp(n, 0, GetLength());
    return CString(m_s.substr(0, static_cast<size_t>(n)));
}

CString CString::Mid(int first) const {
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const {
    // A negative first becomes 0 without shortening count.
    first = std::max(first, 0);
    count = std::max(count, 0);
    if (first >= GetLength()) {
        return CString();
    }
    // Comparing count with what is left avoids the sum first + count, which could overflow. On
    // "hello", Mid(3, 10) takes min(10, 5 - 3) = 2 units, "lo".
    count = std::min(count, GetLength() - first);
    return CString(m_s.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Right(int n) const {
    n = std::clamp(n, 0, GetLength());
    return CString(m_s.substr(m_s.size() - static_cast<size_t>(n)));
}

CString CString::SpanIncluding(const char16_t* set) const {
    // A null set counts as empty, so nothing is spanned here, while SpanExcluding returns the
    // whole text.
    std::u16string_view sv(set ? set : u"");
    size_t i = 0;
    while (i < m_s.size() && InSet(m_s[i], sv)) {
        ++i;
    }
    return Left(static_cast<int>(i));
}

CString CString::SpanExcluding(const char16_t* set) const {
    std::u16string_view sv(set ? set : u"");
    size_t i = 0;
    while (i < m_s.size() && !InSet(m_s[i], sv)) {
        ++i;
    }
    return Left(static_cast<int>(i));
}

int CString::Find(char16_t ch, int start) const {
    if (start < 0 || start > GetLength()) {
        return -1;
    }
    size_t p = m_s.find(ch, static_cast<size_t>(start));
    return p == std::u16string::npos ? -1 : static_cast<int>(p);
}

int CString::Find(const CString& sub, int start) const {
    // A start equal to the length is allowed; an empty sub is then found at that very position.
    if (start < 0 || start > GetLength()) {
        return -1;
    }
    size_t p = m_s.find(sub.m_s, static_cast<size_t>(start));
    return p == std::u16string::npos ? -1 : static_cast<int>(p);
}

int CString::ReverseFind(char16_t ch) const {
    size_t p = m_s.rfind(ch);
    return p == std::u16string::npos ? -1 : static_cast<int>(p);
}

int CString::FindOneOf(const CString& set) const {
    size_t p = m_s.find_first_of(set.m_s);
    return p == std::u16string::npos ? -1 : static_cast<int>(p);
}

int CString::Replace(const CString& oldText, const CString& newText) {
    // An empty oldText would match at the same position forever.
    if (oldText.IsEmpty()) {
        return 0;
    }
    int count = 0;
    // The result is built apart from m_s, so newText may be this same string and inserted text is
    // not searched again. Replacing "aa" by "a" in "aaaa" gives "aa" and a count of 2.
    std::u16string out;
    size_t pos = 0;
    for (;;) {
        size_t p = m_s.find(oldText.m_s, pos);
        if (p == std::u16string::npos) {
            break;
        }
        out.append(m_s, pos, p - pos);
        out += newText.m_s;
        pos = p + oldText.m_s.size();
        ++count;
    }
    if (count) {
        out.append(m_s, pos, std::u16string::npos);
        m_s = std::move(out);
    }
    return count;
}

int CString::Replace(char16_t oldCh, char16_t newCh) {
    int count = 0;
    for (auto& c : m_s) {
        if (c == oldCh) {
            c = newCh;
            ++count;
        }
    }
    return count;
}

int CString::Remove(char16_t ch) {
    size_t before = m_s.size();
    std::erase(m_s, ch);
    return static_cast<int>(before - m_s.size());
}

int CString::Insert(int index, char16_t ch) {
    return Insert(index, CString(ch));
}

int CString::Insert(int index, const CString& s) {
    // A negative index inserts at the front, one past the end appends. The return value is the new
    // length.
    index = std::clamp(index, 0, GetLength());
    m_s.insert(static_cast<size_t>(index), s.m_s);
    return GetLength();
}

int CString::Delete(int index, int count) {
    if (index < 0) {
        index = 0;
    }
    if (count > 0 && index < GetLength()) {
        // On "hello", Delete(3, 10) erases min(10, 5 - 3) = 2 units and returns 3.
        m_s.erase(static_cast<size_t>(index), static_cast<size_t>(std::min(count, GetLength() - index)));
    }
    return GetLength();
}

CString& CString::TrimLeft() {
    size_t i = 0;
    while (i < m_s.size() && IsTrimSpace(m_s[i])) {
        ++i;
    }
    m_s.erase(0, i);
    return *this;
}
CString& CString::TrimRight() {
    size_t n = m_s.size();
    while (n > 0 && IsTrimSpace(m_s[n - 1])) {
        --n;
    }
    m_s.resize(n);
    return *this;
}
CString& CString::TrimLeft(const CString& set) {
    size_t i = 0;
    while (i < m_s.size() && InSet(m_s[i], set.m_s)) {
        ++i;
    }
    m_s.erase(0, i);
    return *this;
}
CString& CString::TrimRight(const CString& set) {
    size_t n = m_s.size();
    while (n > 0 && InSet(m_s[n - 1], set.m_s)) {
        --n;
    }
    m_s.resize(n);
    return *this;
}
CString& CString::TrimLeft(char16_t ch) {
    return TrimLeft(CString(ch));
}
CString& CString::TrimRight(char16_t ch) {
    return TrimRight(CString(ch));
}
CString& CString::Trim() {
    // Trimming the right end first leaves fewer units for the left erase to move.
    return TrimRight().TrimLeft();
}
CString& CString::Trim(char16_t ch) {
    return TrimRight(ch).TrimLeft(ch);
}
CString& CString::Trim(const CString& set) {
    return TrimRight(set).TrimLeft(set);
}

CString& CString::MakeLower() {
    MapCodePoints(m_s, [](UChar32 c) { return u_tolower(c); });
    return *this;
}
// The one-to-one mapping has no two-letter results, so "ß" stays "ß" and does not become "SS".
CString& CString::MakeUpper() {
    MapCodePoints(m_s, [](UChar32 c) { return u_toupper(c); });
    return *this;
}
CString& CString::MakeReverse() {
    std::reverse(m_s.begin(), m_s.end());
    return *this;
}
// Touches the 26 ASCII letters alone, which lie 32 below their small forms; "É" stays as it is.
CString& CString::MakeLowerAscii() {
    for (auto& c : m_s) {
        if (c >= u'A' && c <= u'Z') {
            c = static_cast<char16_t>(c + 32);
        }
    }
    return *this;
}
CString& CString::MakeUpperAscii() {
    for (auto& c : m_s) {
        if (c >= u'a' && c <= u'z') {
            c = static_cast<char16_t>(c - 32);
        }
    }
    return *this;
}

// Orders by code unit value, not by the rules of a language. The standard compare promises only a
// sign, so it is reduced to -1, 0 or 1.
int CString::Compare(const CString& o) const {
    int r = m_s.compare(o.m_s);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

CString& CString::MakeFolded() {
    MapCodePoints(m_s, [](UChar32 c) { return u_foldCase(c, U_FOLD_CASE_DEFAULT); });
    return *this;
}

// Folding also joins forms that lower case keeps apart, such as the two small Greek sigmas.
// RegistryStore finds and sorts its keys by this order, so a change here would change which names
// count as equal.
int CString::CompareNoCase(const CString& o) const {
    CString a(*this), b(o);
    return a.MakeFolded().Compare(b.MakeFolded());
}

// Lower case decides where the signs between "Z" and "a" sort: "_" (0x5F) comes before "A", which
// is compared as 0x61.
int CString::CompareNoCaseAscii(const CString& o) const {
    CString a(*this), b(o);
    return a.MakeLowerAscii().Compare(b.MakeLowerAscii());
}

// Returns the next run of characters outside delimiters and moves start past the delimiter that
// ends it. With "a,,b" and ",", start goes 0 to 2 ("a"), then 4 ("b"), then -1 with an empty
// result. Empty fields are skipped, so the caller should stop on start == -1.
CString CString::Tokenize(const CString& delimiters, int& start) const {
    if (start < 0) {
        return CString();
    }
    size_t i = static_cast<size_t>(start);
    while (i < m_s.size() && InSet(m_s[i], delimiters.m_s)) {
        ++i;
    }
    if (i >= m_s.size()) {
        start = -1;
        return CString();
    }
    size_t j = i;
    while (j < m_s.size() && !InSet(m_s[j], delimiters.m_s)) {
        ++j;
    }
    start = static_cast<int>(j + 1 > m_s.size() ? m_s.size() : j + 1);
    return CString(m_s.substr(i, j - i));
}

BOOL CString::LoadString(UINT id) {
    const char16_t* text = kv::FindStringResource(id);
    // An unknown id leaves the current text unchanged.
    if (!text) {
        return FALSE;
    }
    m_s = text;
    return TRUE;
}

// ---- Format: printf semantics, always with a full stop as decimal mark ----

namespace {

// One parsed conversion. -1 in width or prec means not given, which matters for prec because 0 has
// a meaning of its own.
struct Spec {
    bool left = false, plus = false, space = false, zero = false, alt = false;
    int width = -1;
    int prec = -1;
    char conv = 0;
};

// Lets an integer conversion accept other kinds of argument: an unsigned value keeps its bits, a
// double loses its fraction, a pointer gives its address and text gives 0.
long long AsSigned(const kv::fmt::Arg& a) {
    if (auto p = std::get_if<long long>(&a)) {
        return *p;
    }
    if (auto p = std::get_if<unsigned long long>(&a)) {
        return static_cast<long long>(*p);
    }
    if (auto p = std::get_if<double>(&a)) {
        return static_cast<long long>(*p);
    }
    if (auto p = std::get_if<const void*>(&a)) {
        return static_cast<long long>(reinterpret_cast<std::intptr_t>(*p));
    }
    return 0;
}

unsigned long long AsUnsigned(const kv::fmt::Arg& a, int lengthBits) {
    unsigned long long v;
    if (auto p = std::get_if<unsigned long long>(&a)) {
        v = *p;
    } else {
        v = static_cast<unsigned long long>(AsSigned(a));
    }
    // The value is widened first and cut here: -1 has 64 one bits, and the 32-bit mask leaves
    // ffffffff for %x. A length of 64 needs no mask.
    if (lengthBits == 32) {
        v &= 0xFFFFFFFFull;
    } else if (lengthBits == 16) {
        v &= 0xFFFFull;
    } else if (lengthBits == 8) {
        v &= 0xFFull;
    }
    return v;
}

double AsDouble(const kv::fmt::Arg& a) {
    if (auto p = std::get_if<double>(&a)) {
        return *p;
    }
    // Tested before AsSigned, which would turn values from 2^63 upward negative.
    if (auto p = std::get_if<unsigned long long>(&a)) {
        return static_cast<double>(*p);
    }
    return static_cast<double>(AsSigned(a));
}

// signLen counts the leading characters of body that must stay in front of zero fill: "-42" in
// width 6 with signLen 1 gives "-00042". Left alignment wins over the zero flag, and a body wider
// than the field is not cut.
void Pad(std::u16string& out, const std::u16string& body, const Spec& s, size_t signLen = 0) {
    const size_t w = s.width < 0 ? 0 : static_cast<size_t>(s.width);
    if (body.size() >= w) {
        out += body;
    } else if (s.left) {
        out += body;
        out.append(w - body.size(), u' ');
    } else if (s.zero) {
        out.append(body, 0, signLen);
        out.append(w - body.size(), u'0');
        out.append(body, signLen, std::u16string::npos);
    } else {
        out.append(w - body.size(), u' ');
        out += body;
    }
}

// Widens byte by byte, so it fits ASCII only, such as the digits and signs passed here.
std::u16string Ascii(std::string_view s) {
    return std::u16string(s.begin(), s.end());
}

void FormatInteger(std::u16string& out, const kv::fmt::Arg& a, Spec s, int lengthBits) {
    bool neg = false;
    unsigned long long mag;
    int base = 10;
    if (s.conv == 'd' || s.conv == 'i') {
        long long v = AsSigned(a);
        if (lengthBits == 32) {
            // The cast keeps the low bits with their sign, so 4294967295 prints as -1 with %d, and
            // 65535 does with %hd.
            v = static_cast<int32_t>(v);
        } else if (lengthBits == 16) {
            v = static_cast<int16_t>(v);
        } else if (lengthBits == 8) {
            v = static_cast<int8_t>(v);
        }
        neg = v < 0;
        // Subtracting in unsigned arithmetic also works for the smallest long long, whose
        // magnitude 2^63 does not fit the signed type.
        mag = neg ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    } else {
        mag = AsUnsigned(a, lengthBits);
        base = (s.conv == 'x' || s.conv == 'X') ? 16 : (s.conv == 'o' ? 8 : 10);
    }
    char buf[72];
    auto r = std::to_chars(buf, buf + sizeof buf, mag, base);
    std::string digits(buf, r.ptr);
    if (s.conv == 'X') {
        std::transform(digits.begin(), digits.end(), digits.begin(),
                       [](char c) { return static_cast<char>(std::toupper(c)); });
    }
    if (s.prec >= 0) {
        // As in printf, a precision switches zero fill off and sets the least number of digits:
        // "%.3d" with 7 gives "007". Precision 0 with value 0 prints no digits.
        s.zero = false;
        if (s.prec == 0 && mag == 0) {
            digits.clear();
        }
        if (static_cast<int>(digits.size()) < s.prec) {
            digits.insert(0, static_cast<size_t>(s.prec) - digits.size(), '0');
        }
    }
    std::string sign;
    if (neg) {
        sign = "-";
    } else if (s.conv == 'd' || s.conv == 'i') {
        sign = s.plus ? "+" : (s.space ? " " : "");
    } else if (s.alt && mag != 0 && (s.conv == 'x' || s.conv == 'X')) {
        // The prefix travels as a sign so that Pad puts zeros behind it: "%#06x" with 255 gives
        // "0x00ff".
        sign = s.conv == 'x' ? "0x" : "0X";
    } else if (s.alt && s.conv == 'o' && (digits.empty() || digits[0] != '0')) {
        // Octal gets its leading zero as a digit, unless it has one: 8 gives "010". This also
        // restores the single 0 that precision 0 removed.
        digits.insert(0, "0");
    }
    Pad(out, Ascii(sign + digits), s, sign.size());
}

void FormatFloat(std::u16string& out, const kv::fmt::Arg& a, Spec s) {
    double v = AsDouble(a);
    std::string body;
    // signbit also sees the sign of negative zero, which v < 0 would miss. The magnitude is
    // formatted without its sign so that Pad can set zeros between the two.
    bool neg = std::signbit(v);
    double mag = neg ? -v : v;
    if (std::isnan(v)) {
        body = "nan";
        neg = false;
        // Without this, zero fill would put zeros in front of the word.
        s.zero = false;
    } else if (std::isinf(v)) {
        body = "inf";
        s.zero = false;
    } else {
        int prec = s.prec < 0 ? 6 : s.prec;
        char buf[512];
        std::to_chars_result r{};
        char c = static_cast<char>(std::tolower(s.conv));
        if (c == 'f') {
            // to_chars ignores the locale, which keeps the decimal mark a full stop.
            r = std::to_chars(buf, buf + sizeof buf, mag, std::chars_format::fixed, prec);
        } else if (c == 'e') {
            r = std::to_chars(buf, buf + sizeof buf, mag, std::chars_format::scientific, prec);
        } else {
            // For %g the precision counts significant digits, and 0 counts as 1.
            r = std::to_chars(buf, buf + sizeof buf, mag, std::chars_format::general, prec == 0 ? 1 : prec);
        }
        if (r.ec != std::errc()) {
            body = "0";
        } else {
            body.assign(buf, r.ptr);
        }
        if (c == 'e' || c == 'g') {
            // printf writes at least two exponent digits
            size_t e = body.find('e');
            if (e != std::string::npos) {
                size_t d = e + 2;
                if (body.size() - d < 2) {
                    body.insert(d, "0");
                }
            }
        }
        // The # flag keeps the mark without decimals: "%#.0f" with 3 gives "3.".
        if (s.alt && prec == 0 && c == 'f') {
            body += '.';
        }
        // Capitals come last because the exponent search above looks for a small e.
        if (std::isupper(static_cast<unsigned char>(s.conv))) {
            std::transform(body.begin(), body.end(), body.begin(),
                           [](char ch) { return static_cast<char>(std::toupper(ch)); });
        }
    }
    std::string sign = neg ? "-" : (s.plus ? "+" : (s.space ? " " : ""));
    Pad(out, Ascii(sign + body), s, sign.size());
}

void FormatString(std::u16string& out, const kv::fmt::Arg& a, const Spec& s) {
    std::u16string body;
    if (auto p = std::get_if<std::u16string_view>(&a)) {
        body.assign(*p);
    } else if (auto p = std::get_if<std::string_view>(&a)) {
        body = kv::Utf8ToUtf16(*p);
    } else if (auto p = std::get_if<const void*>(&a)) {
        // A pointer carries no text here: null prints "(null)", another pointer prints nothing.
        body = *p ? u"" : u"(null)";
    } else {
        // Numbers given to %s print as decimal integers; 32 characters hold the longest long long
        // with its sign.
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, AsSigned(a));
        body = Ascii(std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
    }
    // Precision limits the UTF-16 units, counted after UTF-8 text has been converted.
    if (s.prec >= 0 && body.size() > static_cast<size_t>(s.prec)) {
        body.resize(static_cast<size_t>(s.prec));
    }
    Spec t = s;
    // Text is padded with spaces even when the zero flag is given.
    t.zero = false;
    Pad(out, body, t);
}

} // namespace

void CString::FormatV(const CString& format, const kv::fmt::Arg* args, size_t count) {
    // The result is built in a separate string, so format and the arguments may refer to this one.
    CString r;
    r.AppendFormatV(format, args, count);
    m_s = std::move(r.m_s);
}

void CString::AppendFormatV(const CString& format, const kv::fmt::Arg* args, size_t count) {
    const std::u16string& f = format.m_s;
    std::u16string out;
    size_t next = 0;
    // Hands out the arguments in order. Once they run out it returns integer 0, so a format with
    // too many conversions prints zeros and reads nothing past args. Surplus arguments are
    // ignored.
    auto take = [&]() -> const kv::fmt::Arg& {
        static const kv::fmt::Arg none{0LL};
        return next < count ? args[next++] : none;
    };
    for (size_t i = 0; i < f.size(); ++i) {
        char16_t c = f[i];
        if (c != u'%') {
            out += c;
            continue;
        }
        // A lone percent sign at the end of the format is dropped.
        if (++i >= f.size()) {
            break;
        }
        if (f[i] == u'%') {
            out += u'%';
            continue;
        }
        Spec s;
        // Flags may come in any order and repeat; the first other character ends them, so in
        // "%-08d" the 8 starts the width.
        for (; i < f.size(); ++i) {
            char16_t fl = f[i];
            if (fl == u'-') {
                s.left = true;
            } else if (fl == u'+') {
                s.plus = true;
            } else if (fl == u' ') {
                s.space = true;
            } else if (fl == u'0') {
                s.zero = true;
            } else if (fl == u'#') {
                s.alt = true;
            } else {
                break;
            }
        }
        if (i < f.size() && f[i] == u'*') {
            s.width = static_cast<int>(AsSigned(take()));
            // A negative width taken from an argument means left alignment: -5 acts as flag "-"
            // with width 5.
            if (s.width < 0) {
                s.left = true;
                s.width = -s.width;
            }
            ++i;
        } else {
            while (i < f.size() && f[i] >= u'0' && f[i] <= u'9') {
                // Width starts at -1, so max lifts it to 0 before the first digit: "12" gives 1,
                // then 1 * 10 + 2 = 12.
                s.width = std::max(s.width, 0) * 10 + (f[i++] - u'0');
            }
        }
        if (i < f.size() && f[i] == u'.') {
            ++i;
            // A dot without digits means precision 0, not the default.
            s.prec = 0;
            if (i < f.size() && f[i] == u'*') {
                // A negative precision from an argument stays negative, which the formatters treat
                // as not given.
                s.prec = static_cast<int>(AsSigned(take()));
                ++i;
            } else {
                while (i < f.size() && f[i] >= u'0' && f[i] <= u'9') {
                    s.prec = s.prec * 10 + (f[i++] - u'0');
                }
            }
        }
        int bits = 32;
        while (i < f.size()) {
            char16_t l = f[i];
            if (l == u'h') {
                // The first h selects 16 bits, a second one 8.
                bits = bits == 16 ? 8 : 16;
            } else if (l == u'l') {
                // long is 32 bits in this format dialect; ll is 64
                if (i + 1 < f.size() && f[i + 1] == u'l') {
                    bits = 64;
                    ++i;
                } else {
                    bits = 32;
                }
            } else if (l == u'L' || l == u'z' || l == u'j' || l == u't') {
                bits = 64;
            } else if (l == u'I' && i + 2 < f.size() && f[i + 1] == u'6' && f[i + 2] == u'4') {
                bits = 64;
                // Skips the "64"; the step at the end of the loop skips the I.
                i += 2;
            } else {
                break;
            }
            ++i;
        }
        // A conversion cut off by the end of the format prints nothing.
        if (i >= f.size()) {
            break;
        }
        s.conv = static_cast<char>(f[i]);
        switch (s.conv) {
        case 'd':
        case 'i':
        case 'u':
        case 'x':
        case 'X':
        case 'o':
            FormatInteger(out, take(), s, bits);
            break;
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
            FormatFloat(out, take(), s);
            break;
        case 's':
        case 'S':
            FormatString(out, take(), s);
            break;
        case 'c':
        case 'C': {
            // Takes the argument as one UTF-16 unit, so a character outside the BMP cannot be
            // printed with a single %c.
            std::u16string body(1, static_cast<char16_t>(AsSigned(take())));
            Spec t = s;
            t.zero = false;
            Pad(out, body, t);
            break;
        }
        case 'p': {
            // A fresh Spec drops flags and width from the format, so a pointer prints as 16
            // capital hex digits: 0x1A2B gives 0000000000001A2B.
            Spec t;
            t.conv = 'X';
            t.prec = 16;
            FormatInteger(out, kv::fmt::Arg{AsUnsigned(take(), 64)}, t, 64);
            break;
        }
        default:
            // An unknown conversion is written out as text without its flags or width and takes no
            // value: "%5y" gives "%y".
            out += u'%';
            out += f[i];
            break;
        }
    }
    // Appended only at the end, because format or a text argument may view this string while it is
    // being read.
    m_s += out;
}
