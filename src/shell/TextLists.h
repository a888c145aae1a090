// Cutting texts into lists, with the program's escapes inside comma-separated lists: "&#44;"
// stands for a comma and "&#10;" for a line feed.
#pragma once

#include "platform/base/collections/PtrList.h"
#include "platform/base/strings/CString.h"

#include <vector>

namespace kv {
// Appends one string per comma-separated item, in order: empty items (two commas in a row, a
// leading or trailing comma) are skipped; each item is trimmed, then "&#44;" becomes a comma and
// "&#10;" a line feed. An item of white space only gives an empty string.
void SplitCommaList(const CString& text, std::vector<CString>& items);
// Appends each piece between separators, trimmed, empty ones included; the rest after the last
// separator only when it is not empty before trimming. An empty text adds nothing; with an empty
// separator the whole text is the one piece.
void SplitString(const CString& text, CStringList& pieces, const CString& separator);
// Removes the suffix from the end of the text for as long as the text ends with it; nothing
// when either is empty.
void RemoveTrailingString(CString& text, const CString& suffix);
} // namespace kv
