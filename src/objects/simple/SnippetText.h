// Author and course text put into publish snippets, escaped for the context it lands in, and the
// filling of one snippet template.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/Geometry.h"

#include <utility>
#include <vector>

namespace kv {
// Text between tags: & < > escaped (quotes too, so the text is safe in any HTML place).
CString EscapeHtmlText(const CString& text);
// A value between double or single quotes of an HTML attribute.
CString EscapeHtmlAttribute(const CString& text);
// The inside of a JavaScript string literal in either quote, in a script block or an event
// attribute: quotes, backslashes, < > & and line ends become escapes, so the text can neither end
// the string nor the script element.
CString EscapeJsString(const CString& text);
// An address for an HTML attribute: spaces, quotes, angle brackets, back quotes, control and
// non-ASCII characters percent-encoded (UTF-8), then escaped as an attribute value.
CString EscapeUrlAttribute(const CString& text);

// "%02X%02X%02X" of a COLORREF: red, green, blue.
CString SnippetColour(COLORREF colour);

// Reads the template source/PlaceHolderText/<name> and replaces, in order, the rectangle's
// placeholders and then each (placeholder, value) pair at every occurrence. A template that cannot
// be read shows "FATAL Error: <className>: Could not open file\n<path>" and leaves out unchanged.
bool FillSnippet(const char16_t* templateName, const char* className, const RECT& rect,
                 const std::vector<std::pair<const char16_t*, CString>>& values, CString& out);
} // namespace kv
