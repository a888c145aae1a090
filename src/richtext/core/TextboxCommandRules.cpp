/*
 * Maps numbering commands to style numbers and swaps a checked selection for a link's text.
 */
#include "richtext/core/TextboxCommandRules.h"

#include "platform/rtf/RichEditModel.h"

namespace kv::richtext {

// Commands and styles run in different orders (33183 gives 4, 33184 gives 3), so no fixed offset
// can replace the table.
int NumberingStyleOfCommand(unsigned command) {
    switch (command) {
    case kNumberingArabicCommand:
        return 2;
    case kNumberingUpperLetterCommand:
        return 4;
    case kNumberingLowerLetterCommand:
        return 3;
    case kNumberingUpperRomanCommand:
        return 6;
    case kNumberingLowerRomanCommand:
        return 5;
    default:
        return 0;
    }
}

bool ReplaceSelectionWithLinkText(kv::rtf::RichEditModel& edit, long start, long end,
                                  const CString& linkText) {
    // Tested before SetSel, so a refusal also leaves the selection alone. In a text of 10
    // characters [7, 10) passes and [7, 11) does not.
    if (linkText.IsEmpty() || start < 0 || end <= start || end > edit.GetTextLength()) {
        return false;
    }
    edit.SetSel(start, end);
    edit.ReplaceSel(linkText);
    return true;
}

} // namespace kv::richtext
