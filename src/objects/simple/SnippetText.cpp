/*
 * Prepares values for publish snippets and fills a template with them.
 */
#include "objects/simple/SnippetText.h"

#include "objects/SnippetTemplate.h"
#include "platform/base/strings/UrlEncoding.h"

#include <cstdio>
#include <string>

namespace kv {
CString EscapeUrlAttribute(const CString& text) {
    return HtmlEscapeAttribute(PercentEncodeAddress(text));
}

CString SnippetColour(COLORREF colour) {
    // Six digits and the terminator fit in eight bytes; RGB(255, 128, 0) gives FF8000.
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", static_cast<unsigned>(GetRValue(colour)),
                  static_cast<unsigned>(GetGValue(colour)), static_cast<unsigned>(GetBValue(colour)));
    return CString(buf);
}

bool FillSnippet(const char16_t* templateName, const char* className, const RECT& rect,
                 const std::vector<std::pair<const char16_t*, CString>>& values, CString& out) {
    CString text;
    if (!ReadSnippetTemplate(SnippetTemplatePath(templateName), className, text)) {
        return false;
    }
    // Rectangle placeholders go first, so text from the values is not searched for them. Work
    // happens on a local copy, which leaves out unchanged on failure.
    ReplaceRectPlaceholders(text, rect);
    for (const auto& [placeholder, value] : values) {
        text.Replace(placeholder, value);
    }
    out = text;
    return true;
}
} // namespace kv
