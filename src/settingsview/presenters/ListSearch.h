// Selecting a text in a list the way the look pages do: the entry equal to the text (without
// regard to case) first, else the first entry that begins with it, so "Blue" never picks
// "Blue Sky" over "Blue".
#pragma once

#include "platform/base/strings/CString.h"

#include <vector>

namespace kv::settings {
// The row, or -1 when no entry equals or begins with the text (an empty text matches nothing).
int FindListText(const std::vector<CString>& rows, const CString& text);
} // namespace kv::settings
