// The numbers of numbered paragraphs, counted per list and level as word processors count them:
// paragraphs of one list (one list id) continue its count across other paragraphs; a level
// starts again after an item of a level above it. Paragraphs of list id 0 are numbered by their
// neighbours: a paragraph that is not in a list, or a change of numbering kind, starts again.
#pragma once

#include "platform/rtf/Story.h"

#include <vector>

namespace kv::rtf {

struct ListNumbers {
    std::vector<int> number; // per paragraph: its number, 0 when it shows none
    // per paragraph: the list it counts in (1, 2 ...; 0 for paragraphs outside lists). A list
    // that starts again is a new one, so that each counts without breaks.
    std::vector<int> sequence;
};

ListNumbers NumberLists(const Story& story);

} // namespace kv::rtf
