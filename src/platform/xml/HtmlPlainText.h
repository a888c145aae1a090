// The text a reader sees in a piece of HTML, read with libxml2's HTML parser (never fetching
// anything): tags and comments dropped, entities decoded, script and style contents left out,
// white space folded to single blanks with a blank at each element's edge, trimmed at both ends.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
CString HtmlPlainText(const CString& html);
} // namespace kv
