// Plain placeholder replacement for the target templates.
#pragma once

#include "platform/base/strings/CString.h"

#include <utility>
#include <vector>

namespace kv::targets {
using Replacements = std::vector<std::pair<CString, CString>>;
// Every occurrence of each placeholder replaced by its value, in one pass over the text (at each
// place the first placeholder of the list that starts there wins), so values are never scanned
// again.
CString FillPlaceholders(const CString& text, const Replacements& values);
} // namespace kv::targets
