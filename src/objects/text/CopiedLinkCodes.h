// Links copied between the two kinds of text: the classic texts of text boxes and table cells
// (hidden markers around the link text, a record per link) and the text box on the rich-text
// control (a link field holding a link code). Each side's copy stays in its own form on the
// clipboard; the paste turns what it receives into its own. A link whose target the other form
// cannot hold arrives as plain text.
#pragma once

#include "objects/text/CopiedLinks.h"

#include <string>

namespace kv {
// Rich text copied from a classic text, with the records copied beside it, rewritten for the
// rich-text control: each link marked in it with a record becomes a link field with the record's
// code and the control's link look, its markers gone. The RTF as it came when it holds no such
// link or cannot be read.
std::string MarkedLinksAsCodes(const std::string& rtf, const std::string& copiedRecords);

// After rich text copied from the rich-text control landed at [start, end) of m: each link field
// of that RTF whose code names a target becomes a marked link there with a record of its own
// among the text's records, under the next free number. Returns the number of records added.
int PasteCodedLinks(rtf::RichEditModel& m, long start, long end, const std::string& rtf,
                    TextLinkRecords into);
} // namespace kv
