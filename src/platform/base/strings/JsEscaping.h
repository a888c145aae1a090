// Text put inside JavaScript and JSON string literals. Each form escapes backslash, line ends,
// U+2028, U+2029, the other control characters and unpaired surrogates (as \uXXXX, so they pass
// through UTF-8 unchanged), and keeps a literal from ending its string or a script element. The
// forms differ where their readers differ; the published files are checked byte for byte.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// A string literal in either quote inside a script element or a script file: quotes as \" and
// \', "</" as "<\/".
CString JsStringEscape(const CString& text);
// A string literal that may also stand inside an HTML attribute (an event handler): quotes,
// < > & and the back quote as \xXX, so the attribute needs no further escaping.
CString JsStringEscapeForAttribute(const CString& text);
// A JSON string: " as \", "</" as "<\/", the apostrophe kept (JSON has no \'), \u escapes in
// lower case.
CString JsonStringEscape(const CString& text);
} // namespace kv
