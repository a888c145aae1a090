/*
 * Finds a size attribute by plain text search, without parsing the HTML, and reads its leading
 * number; height and width share the one search.
 */
#include "shell/IFrameSize.h"

#include "platform/base/strings/TextNumbers.h"

namespace kv {
namespace {
int AttributeValue(const CString& html, const char16_t* name) {
    if (html.Find(CString(u"<iframe")) < 0) {
        return -1;
    }
    // Double quotes are tried over the whole text first, so height="5" wins even over an earlier
    // height='9'.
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
        return LeadingInt(html.Mid(start, end - start));
    }
    return -1;
}
} // namespace

int GetIFrameHeight(const CString& html) {
    return AttributeValue(html, u"height");
}

int GetIFrameWidth(const CString& html) {
    return AttributeValue(html, u"width");
}
} // namespace kv
