// The rules of the text box commands that need no window: the address of a script link, the
// numbering styles of the numbering-format commands and the selection a new link replaces.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv::rtf {
class RichEditModel;
}

namespace kv::richtext {

// The numbering-format commands and the style each gives (2 arabic, 3 lower letter, 4 upper
// letter, 5 lower roman, 6 upper roman); 0 for another command.
constexpr unsigned kNumberingArabicCommand = 33185;
constexpr unsigned kNumberingUpperLetterCommand = 33183;
constexpr unsigned kNumberingLowerLetterCommand = 33184;
constexpr unsigned kNumberingUpperRomanCommand = 33181;
constexpr unsigned kNumberingLowerRomanCommand = 33182;
int NumberingStyleOfCommand(unsigned command);

// Puts the link text in place of the selection [start, end) and leaves the caret after it; the
// link markup then goes around exactly that text. False (nothing changed) for an empty selection
// or link text, or a selection outside the text.
bool ReplaceSelectionWithLinkText(kv::rtf::RichEditModel& edit, long start, long end,
                                  const CString& linkText);

} // namespace kv::richtext
