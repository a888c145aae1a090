/*
 * Both parsers walk a text by index from its start, stop at the first character that does not fit
 * and report no error, so a bad text and a real zero look alike to the caller.
 */
#include "platform/base/strings/TextNumbers.h"

#include <climits>

namespace kv {
DWORD HexToInt(const CString& text) {
    int i = 0;
    const int n = text.GetLength();
    if (n >= 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) {
        i = 2;
    }
    DWORD value = 0;
    for (; i < n; ++i) {
        char16_t c = text[i];
        DWORD digit;
        if (c >= u'0' && c <= u'9') {
            digit = c - u'0';
        } else if (c >= u'a' && c <= u'f') {
            digit = c - u'a' + 10;
        } else if (c >= u'A' && c <= u'F') {
            digit = c - u'A' + 10;
        } else {
            break;
        }
        // "1F" gives 1, then 1 * 16 + 15 = 31. A ninth digit pushes the first one out of the 32
        // bits.
        value = value * 16 + digit;
    }
    return value;
}

int LeadingInt(const CString& text) {
    int i = 0;
    const int n = text.GetLength();
    while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\r' ||
                     text[i] == u'\v' || text[i] == u'\f')) {
        ++i;
    }
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    long long value = 0;
    for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        // Past 2147483648 further digits are read but not added, which keeps a long run of digits
        // from overflowing the long long.
        if (value <= static_cast<long long>(INT_MAX) + 1) {
            value = value * 10 + (text[i] - u'0');
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}
} // namespace kv
