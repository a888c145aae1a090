// Author and course text put into publish snippets, escaped for the context it lands in, and the
// filling of one snippet template.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"
#include "platform/base/strings/JsEscaping.h"
#include "platform/base/strings/MarkupEscaping.h"

#include <utility>
#include <vector>

namespace kv {
// An address for an HTML attribute: percent-encoded as an address, then escaped as an attribute
// value in either quote.
CString EscapeUrlAttribute(const CString& text);

// "%02X%02X%02X" of a COLORREF: red, green, blue.
CString SnippetColour(COLORREF colour);

// Reads the template source/PlaceHolderText/<name> and replaces, in order, the rectangle's
// placeholders and then each (placeholder, value) pair at every occurrence. A template that cannot
// be read shows "FATAL Error: <className>: Could not open file\n<path>" and leaves out unchanged.
bool FillSnippet(const char16_t* templateName, const char* className, const RECT& rect,
                 const std::vector<std::pair<const char16_t*, CString>>& values, CString& out);
} // namespace kv
