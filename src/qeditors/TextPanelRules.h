// The rules the text-question panels decide "Valid" or "Incomplete" by, and the cleaning and
// reading of what the author types, apart from any window.
#pragma once

#include "platform/base/strings/CString.h"

#include <vector>

namespace kv::qeditors {
constexpr int kGapSlots = 10;

// The "****" gaps of a paragraph as the publisher splits them: each search goes on after the four
// stars of the last hit, so "*****" is one gap and a star, eight stars are two gaps.
int CountGaps(const CString& text);
// Slots 1 to n filled and none after them, n the gaps (at least one, at most ten). A slot of
// blanks counts as filled.
bool GapSlotsComplete(int gaps, const CString* slots);

// At least one of the first count options is marked correct, and every marked one has text.
bool CorrectOptionsComplete(const CString* options, const BOOL* correct, int count);

// The options of an answer list: split at ";", a run of semicolons one separator.
std::vector<CString> DropdownOptions(const CString& list);
// Whether some option of the list appears twice (case and blanks count).
bool HasDuplicateOption(const CString& list);
// The gap rule, and no list 1 to n offering an option twice.
bool DropdownListsComplete(int gaps, const CString* lists);
// What the dropdown panel keeps of a typed list: line feeds, carriage returns and commas removed.
CString CleanDropdownList(const CString& typed);

// The values of a word list: its semicolons, plus one when it does not end in one.
int LikertValueCount(const CString& trimmedWords);
// Numbers mode is always complete; words mode needs a list with at least one marker and at least
// as many values as markers. words is trimmed at both ends in place.
bool LikertComplete(bool useNumbers, CString& words, int markers);

// A number box while the author types: the whole text as an integer, else nothing (the caller
// keeps its previous value).
bool ReadTypedInteger(const CString& text, int& value);
// A float as the panels edit it: a whole number, truncated toward zero.
int WholeNumber(float value);
} // namespace kv::qeditors
