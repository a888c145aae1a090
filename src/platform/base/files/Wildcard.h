// File-name patterns with the system's wildcard rules.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// True when name matches pattern, ignoring case. '*' matches any run of characters, '?' exactly
// one. A pattern ending in ".*" also matches names without an extension ("*.*" matches every
// name); a pattern ending in "." matches only names with no more dots than the pattern's other
// text ("*." matches the names that hold no dot).
bool MatchesWildcard(const CString& name, const CString& pattern);
// True when the text holds '*' or '?'.
bool HasWildcards(const CString& text);
} // namespace kv
