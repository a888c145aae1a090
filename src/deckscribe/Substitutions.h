// The substitution table of the slide export: each entry's first character is replaced by the rest
// of the entry in every text written as character data. The table comes from substitutions.txt
// beside the program: Windows-1252 text of fields (a field ends at a comma or a line end; a field
// in double quotes loses them and may hold commas), each field "A;B" making the entry A + B, where
// a numeric A or B stands for the character of that code.
#pragma once

#include "platform/base/strings/CString.h"

#include <string_view>
#include <vector>

namespace kv::deckscribe {
using SubstitutionTable = std::vector<CString>;

// The fields of the file's bytes in file order; FALSE with the reason (nothing appended) when a
// field has no ';', a code is not one of 0 to 255, there are more than 32,767 fields, or the entries
// together make one character into more than 1,024.
bool ParseSubstitutions(std::string_view bytes, SubstitutionTable& table, CString& error);
// Reloads the table from the file: a missing file, or one without fields, keeps the table.
bool LoadSubstitutions(const CString& path, SubstitutionTable& table, CString& error);
// Every entry in order, each on the result of the ones before.
CString ApplySubstitutions(const SubstitutionTable& table, const CString& text);
} // namespace kv::deckscribe
