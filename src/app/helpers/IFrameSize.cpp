/*
 * Reads the width or height out of HTML text with plain string searches, not a parser. Both public
 * functions go through AttributeValue, which gives -1 when it finds no iframe or no quoted
 * attribute, and LeadingInt turns the quoted text into a number.
 */
#include "app/helpers/IFrameSize.h"

#include <climits>

namespace kv {
namespace {
// The decimal number at the start of the text as the C library reads an int (0 without digits).
int LeadingInt(const CString& text) {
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
        // Held back at each digit, so a long run of digits cannot overflow the long long.
        if (value > INT_MAX) {
            value = INT_MAX;
        }
    }
    return static_cast<int>(negative ? -value : value);
}

int AttributeValue(const CString& html, const char16_t* name) {
    if (html.Find(CString(u"<iframe")) < 0) {
        return -1;
    }
    for (const char16_t quote : {u'"', u'\''}) {
        const CString opening = CString(name) + u"=" + quote;
        const int at = html.Find(opening);
        if (at < 0) {
            continue;
        }
        const int start = at + opening.GetLength();
        const int end = html.Find(quote, start);
        if (end < 0) {
            return -1;
        }
        // A height of "315px" gives 315 and a width of '100%' gives 100; text without leading
        // digits gives 0, not -1.
        return LeadingInt(html.Mid(start, end - start));
    }
    return -1;
}
} // namespace

int GetIFrameHeight(const CString& html) { return AttributeValue(html, u"height"); }

int GetIFrameWidth(const CString& html) { return AttributeValue(html, u"width"); }
} // namespace kv
