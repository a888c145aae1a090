// Quoting of text put into an XPath expression.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// An XPath string literal whose value is exactly text: 'text' or "text", or a concat() of
// both forms when the text holds both kinds of quote. No text can end the literal early.
CString XPathLiteral(const CString& text);
} // namespace kv
