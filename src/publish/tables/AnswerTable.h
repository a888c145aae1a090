// The answer table `quest` of the pages script: one line per answerable question of the main
// list's complete question and branching screens, the answer encoded with the screen's publish
// id as key (free text writes its keywords, each encoded, as an array).
#pragma once

#include "platform/base/strings/CString.h"

#include <optional>

class CComponentBase;
class CKestrovaDoc;

namespace kv {
class TextOutput;

namespace tables {
// The answer text of a question kind that has one in the table (multiple choice, true/false,
// branching, fill in the blanks, dropdown, slider); nothing for other objects and free text.
std::optional<CString> AnswerText(CComponentBase& question);
// The answer lines, in main-list and object order.
void WriteAnswerLines(const CKestrovaDoc& doc, TextOutput& out);
} // namespace tables
} // namespace kv
