/*
 * Carries ticks down a tree stored as rows with depths, and computes depths and outline ids for
 * items that are saved or inserted. For insertion, each LibraryDepthStack::Enter should be
 * followed by SetLastId, because a later Enter may hand that id back as the reference.
 */
#include "dialogs/courserules/LibraryPlacement.h"

#include <algorithm>

namespace kv::editor {

void TickSubtrees(const std::vector<int>& depths, std::vector<bool>& ticked, int startRow) {
    const int rows = static_cast<int>(std::min(depths.size(), ticked.size()));
    int openDepth = -1;
    bool open = false;
    for (int row = std::max(0, startRow); row < rows; ++row) {
        const auto r = static_cast<size_t>(row);
        // Rows inside an open subtree leave openDepth alone. With depths 0, 1, 2, 1 and row 1
        // ticked, row 2 is ticked and row 3 ends the subtree.
        if (open && depths[r] > openDepth) {
            ticked[r] = true;
            continue;
        }
        open = ticked[r];
        openDepth = depths[r];
    }
}

std::vector<int> SavedDepths(const std::vector<int>& depths, const std::vector<bool>& ticked) {
    std::vector<int> out;
    int previous = -1;
    const size_t rows = std::min(depths.size(), ticked.size());
    for (size_t row = 0; row < rows; ++row) {
        if (!ticked[row]) {
            continue;
        }
        // Ticked rows 1 and 2 with depths 1 and 2 give 0 and 2, since row 1 does not follow row
        // -1.
        out.push_back(static_cast<int>(row) == previous + 1 ? depths[row] : 0);
        previous = static_cast<int>(row);
    }
    return out;
}

CString MoveStoredIdUnder(const CString& stored, const CString& ref) {
    const int storedLength = stored.GetLength();
    const int refLength = ref.GetLength();
    if (storedLength > refLength) {
        // "01_03_04" under "01_02" keeps 8 - 5 - 1 = 2 characters, giving "01_02_04".
        const int keep = storedLength - refLength - 1;
        return keep > 0 ? ref + u"_" + stored.Right(keep) : ref + u"_";
    }
    return ref.Left(std::max(0, refLength - 2)) + stored.Right(std::min(2, storedLength));
}

void LibraryDepthStack::Enter(int depth, int& baseDepth, CString& referenceId) {
    if (m_pairs.empty()) {
        baseDepth = depth;
    } else if (m_pairs.back().first > depth) {
        // A pair of equal depth survives, so after depths 0, 1, 2 a new 1 gets the earlier 1's id
        // as reference. If every pair goes, the reference keeps its old value.
        while (!m_pairs.empty() && m_pairs.back().first > depth) {
            m_pairs.pop_back();
        }
        if (!m_pairs.empty()) {
            referenceId = m_pairs.back().second;
        }
    }
    m_pairs.emplace_back(depth, CString());
}

void LibraryDepthStack::SetLastId(const CString& id) {
    if (!m_pairs.empty()) {
        m_pairs.back().second = id;
    }
}

} // namespace kv::editor
