/*
 * Copies RTF text from left to right into a new string and leaves out one control word on the way;
 * each pass of the loop takes a plain character, an escaped pair or a whole control word.
 */
#include "document/RtfFixups.h"

namespace kv {
namespace {
bool IsAsciiLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
} // namespace

CString RemoveUpControlWords(const CString& rtf) {
    const std::u16string& in = rtf.str();
    std::u16string out;
    out.reserve(in.size());
    const size_t n = in.size();
    size_t i = 0;
    while (i < n) {
        const char16_t c = in[i];
        if (c != u'\\') {
            out += c;
            ++i;
            continue;
        }
        // A backslash escapes the next character; "\\" is a literal backslash.
        if (i + 1 < n && !IsAsciiLetter(in[i + 1])) {
            out += in[i];
            out += in[i + 1];
            i += 2;
            continue;
        }
        size_t end = i + 1;
        while (end < n && IsAsciiLetter(in[end])) {
            ++end;
        }
        // The length is tested first, so both letter reads stay in range; "upr" has three letters
        // and fails here.
        const bool isUp = end - (i + 1) == 2 && in[i + 1] == u'u' && in[i + 2] == u'p';
        size_t next = end;
        if (next < n && in[next] == u'-') {
            ++next;
        }
        while (next < n && IsDigit(in[next])) {
            ++next;
        }
        const bool hasParameter = next > end && IsDigit(in[next - 1]);
        if (!hasParameter) {
            next = end;
        }
        if (next < n && in[next] == u' ') {
            ++next;
        }
        if (!isUp) {
            out.append(in, i, next - i);
        }
        i = next;
    }
    return CString(out);
}
} // namespace kv
