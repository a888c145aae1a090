/*
 * Reads hexadecimal and decimal numbers from the start of a text and builds the next name in a
 * numbered series. Neither reader reports an error: each stops at the first character that does
 * not fit and gives 0 when it has read no digit.
 */
#include "app/helpers/Numbers.h"

#include <climits>

namespace kv {
namespace {
int HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    return -1;
}

// The decimal number at the start of the text as the C library reads an int: leading white
// space, an optional sign, digits; 0 without digits; held to the range of an int.
long long LeadingNumber(const CString& text) {
    int i = 0;
    const int n = text.GetLength();
    while (i < n && (text[i] == u' ' || (text[i] >= 9 && text[i] <= 13))) {
        ++i;
    }
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    long long value = 0;
    for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10 + (text[i] - u'0');
        // One above INT_MAX is let through so that -2147483648 can be formed; a positive number is
        // cut back to INT_MAX below.
        if (value > static_cast<long long>(INT_MAX) + 1) {
            value = static_cast<long long>(INT_MAX) + 1;
        }
    }
    value = negative ? -value : value;
    if (value > INT_MAX) {
        value = INT_MAX;
    }
    return value;
}
} // namespace

DWORD HexToInt(const CString& text) {
    int i = 0;
    if (text.GetLength() >= 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) {
        i = 2;
    }
    DWORD value = 0;
    for (; i < text.GetLength(); ++i) {
        const int digit = HexDigit(text[i]);
        if (digit < 0) {
            break;
        }
        // Each digit moves the value up by four bits: "0x1F" gives 1, then 31. After eight digits
        // the top ones drop out.
        value = (value << 4) | static_cast<DWORD>(digit);
    }
    return value;
}

void MakeNextNumberedName(const CString& name, CString& next) {
    if (name.IsEmpty()) {
        next = CString(u"1");
        return;
    }
    const int underscore = name.ReverseFind(u'_');
    const CString prefix = underscore < 0 ? CString() : name.Left(underscore + 1);
    // "Page_09" splits into "Page_" and 9 and becomes "Page_10". The sum is a long long, so adding
    // 1 to INT_MAX does not overflow.
    const long long number = LeadingNumber(name.Mid(underscore + 1)) + 1;
    next.Format("%s%lld", prefix, number);
}
} // namespace kv
