// The branching trees of a course, in the one order the preferences script's key pushes and the
// keys script's trees follow: the document's keyword list first (when it holds any entry), then
// one tree per branching screen (type 12: the keys of its first branching question, empty when it
// has none) and per remediation screen (type 8: "passed" and "failed"), in main-list order.
#pragma once

#include "platform/base/strings/CString.h"

#include <vector>

class CKestrovaDoc;

namespace kv::scripts {
struct BranchingTree {
    // Position i holds key i as typed (trimmed for screen trees); empty keys stay empty.
    std::vector<CString> keys;
    // The id of the tree's screen, the one branch records name; -1 for the keyword tree.
    int screenId = -1;
};

std::vector<BranchingTree> BranchingTrees(const CKestrovaDoc& doc);
} // namespace kv::scripts
