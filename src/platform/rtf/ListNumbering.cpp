/*
 * Numbers a story in one pass over its paragraphs, with running counters kept per list id. Each
 * list holds a counter for each of nine levels: an item advances its own level and clears the
 * deeper ones. Sequence ids come from one counter shared by the lists, so no two lists or restarts
 * get the same id. Because the counters depend on what came before, paragraphs must be visited in
 * story order.
 */
#include "platform/rtf/ListNumbering.h"

#include <algorithm>
#include <array>
#include <map>

namespace kv::rtf {

namespace {

constexpr int kLevels = 9;

struct Level {
    bool used = false;
    WORD kind = 0;
    int value = 0;
};

struct ListState {
    std::array<Level, kLevels> levels;
    int numberedSequence = 0; // the sequence of its numbered items
    int bulletSequence = 0;   // list id 0: the sequence of the bullets in a row
};

} // namespace

ListNumbers NumberLists(const Story& story) {
    const int count = story.ParagraphCount();
    ListNumbers out;
    out.number.assign(static_cast<size_t>(count), 0);
    out.sequence.assign(static_cast<size_t>(count), 0);
    std::map<int, ListState> lists;
    int sequences = 0;
    for (int i = 0; i < count; ++i) {
        const ParaFormat& pf = story.ParaFormatOf(i);
        const int id = pf.listId;
        if (pf.numbering == 0) {
            if (id == 0) {
                lists.erase(0); // a paragraph outside a list ends the list of its neighbours
            }
            continue;
        }
        ListState& list = lists[id];
        // Levels outside 0 to 8 are pulled to the nearest end, so the array index stays in range.
        const int level = std::clamp(pf.listLevel, 0, kLevels - 1);
        const bool noNumber = (pf.numberingStyle & 0x0F00) == PFNS_NONUMBER;
        if (pf.numbering == PFN_BULLET) {
            if (id == 0) {
                // bullets of neighbours form their own sequence and leave the numbers alone
                if (list.bulletSequence == 0) {
                    list.bulletSequence = ++sequences;
                }
                out.sequence[static_cast<size_t>(i)] = list.bulletSequence;
                continue;
            }
            // A bullet in a list with an id keeps number 0, but joins the list's sequence and
            // clears deeper levels, so numbered items below it start again.
            if (list.numberedSequence == 0) {
                list.numberedSequence = ++sequences;
            }
            out.sequence[static_cast<size_t>(i)] = list.numberedSequence;
            for (int k = level + 1; k < kLevels; ++k) {
                list.levels[static_cast<size_t>(k)] = Level{};
            }
            continue;
        }
        if (id == 0) {
            list.bulletSequence = 0;
        }
        Level& lv = list.levels[static_cast<size_t>(level)];
        // Repeats the level's current value without advancing it: after item 3 this paragraph gets
        // 3, and the next numbered item gets 4.
        if (noNumber) {
            out.number[static_cast<size_t>(i)] = lv.value;
            out.sequence[static_cast<size_t>(i)] = list.numberedSequence;
            continue;
        }
        const int start = pf.numberingStart > 0 ? pf.numberingStart : 1;
        const bool restart = pf.numberingRestart || (pf.numberingStyle & PFNS_NEWNUMBER) ||
                             (id == 0 && lv.used && lv.kind != pf.numbering);
        const int n = lv.used && !restart ? lv.value + 1 : start;
        // A restart below the top level resets the count but stays in the same sequence.
        if (list.numberedSequence == 0 || (restart && level == 0)) {
            list.numberedSequence = ++sequences;
        }
        lv.used = true;
        lv.kind = pf.numbering;
        lv.value = n;
        for (int k = level + 1; k < kLevels; ++k) {
            list.levels[static_cast<size_t>(k)] = Level{};
        }
        out.number[static_cast<size_t>(i)] = n;
        out.sequence[static_cast<size_t>(i)] = list.numberedSequence;
    }
    return out;
}

} // namespace kv::rtf
