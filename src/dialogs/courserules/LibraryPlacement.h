// The headless rules of the content-library commands: which rows a tick carries down to a
// subtree, the depths a save gives the ticked rows, and where inserted items go (the depth stack
// and the provisional outline ids that place each item in the course tree).
#pragma once

#include "platform/base/strings/CString.h"

#include <utility>
#include <vector>

namespace kv::editor {

// Ticks every row below a ticked row whose depth is greater than that row's, walking from
// startRow; a row whose depth is not greater ends the subtree. Nothing is unticked.
void TickSubtrees(const std::vector<int>& depths, std::vector<bool>& ticked, int startRow = 0);

// The depths the save gives the ticked rows, in row order: a row's own depth when it directly
// follows the previous ticked row (the first row follows row -1), else 0.
std::vector<int> SavedDepths(const std::vector<int>& depths, const std::vector<bool>& ticked);

// The id a stored item id takes under ref: ref + "_" + its last (stored - ref - 1) characters when
// it is longer, else ref less its last two characters followed by its last two.
CString MoveStoredIdUnder(const CString& stored, const CString& ref);

// The stack of (depth, outline id) pairs of the items inserted so far.
class LibraryDepthStack {
public:
    // An item of this depth comes in: the base depth (the first item's) and the reference id are
    // updated, and a pair with an empty id is pushed.
    void Enter(int depth, int& baseDepth, CString& referenceId);
    // The id of the item that came in last.
    void SetLastId(const CString& id);
    bool Empty() const { return m_pairs.empty(); }

private:
    std::vector<std::pair<int, CString>> m_pairs;
};

} // namespace kv::editor
