// Text that does not fit the control's visible area: counting the lines below it and finding
// where the part that moves to the next screen begins. The importer splits long texts with these.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/rtf/RichEditModel.h"

namespace kv::richtext {

using rtf::RichEditModel;

// The number of lines below the visible area; leaves the view scrolled to its last page.
int CountOverflowLines(RichEditModel& m);
bool HasOverflow(RichEditModel& m);
void ScrollToTop(RichEditModel& m);
// Where the overflow begins: after the nearest terminator before the first line that does not
// fit, tried in this order: full stop with a closing quotation mark (curly, then straight), full
// stop, paragraph end, question mark, semicolon; without one, that line's first character.
long OverflowSplitPoint(RichEditModel& m);
// Selects from the split point to the end and answers that text.
CString GetOverflowText(RichEditModel& m);
// Selects what CutOverflowText moves: from the split point, less leading blanks and line breaks,
// to the end. Answers false (nothing selected) when there is no overflow or nothing to move.
bool SelectOverflowToCut(RichEditModel& m);
// Deletes from the split point to the end; nothing without overflow.
void DeleteOverflowText(RichEditModel& m);

} // namespace kv::richtext
