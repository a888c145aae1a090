// Link records travelling with copied rich text. A copy takes the records of the links whose two
// markers it holds, in their stored form; a paste gives each such link a record of its own in
// the text it lands in, under a number free there.
#pragma once

#include "objects/text/LinkRecords.h"
#include "platform/rtf/RichEditTypes.h"

#include <string>
#include <vector>

namespace kv::rtf {
class RichEditModel;
}

namespace kv {
// The clipboard format the records travel under, beside the rich text.
extern const char16_t* const kLinkRecordsFormatName;

// The link records a text keeps and the number its next link gets; none for texts without links.
struct TextLinkRecords {
    LinkList* records = nullptr;
    int* nextNumber = nullptr;
};

// A link marked in a text: its number and where its two markers start.
struct MarkedLink {
    int number;
    int prefix;
    int suffix;
};
// The links whose hidden prefix and suffix both lie inside [start, end) of m, by prefix.
std::vector<MarkedLink> MarkedLinks(const rtf::RichEditModel& m, long start, long end);

// The records copied beside rich text; false (and none) for unreadable bytes.
bool ReadCopiedLinkRecords(const std::string& copied, LinkList& into);
// The record numbered `number`, or null.
const CURLLink* RecordNumbered(const LinkList& records, int number);

// [start, end) taken over the hidden markers of the links whose visible text it begins or ends
// with (a linked word selected as a word), so that a copy holds those links whole.
CHARRANGE WithWholeLinks(const rtf::RichEditModel& m, long start, long end);

// The records of the links marked wholly inside [start, end) of m; empty when there are none.
std::string CopyLinkRecords(const rtf::RichEditModel& m, long start, long end, const LinkList& records);

// After copied text landed at [start, end) of m: each link marked there that `copied` holds a
// record for gets a copy of it among the text's records, under the next free number, its markers
// renumbered. Unreadable bytes add nothing. Returns the number of records added.
int PasteLinkRecords(rtf::RichEditModel& m, long start, long end, const std::string& copied,
                     TextLinkRecords into);
} // namespace kv
