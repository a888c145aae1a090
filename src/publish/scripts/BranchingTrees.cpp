/*
 * Collects the branching keys of a course as a list of trees. Each main screen is visited once and
 * adds at most one tree, after the keyword list. A tree's index in the result is its identity for
 * the scripts built from it.
 */
#include "publish/scripts/BranchingTrees.h"

#include "document/KestrovaDoc.h"
#include "document/PageTypes.h"
#include "objects/ComponentTypes.h"
#include "questions/quiz/ComponentMCBranching.h"

namespace kv::scripts {
std::vector<BranchingTree> BranchingTrees(const CKestrovaDoc& doc) {
    std::vector<BranchingTree> trees;
    // Only the keys are given, so the screen id keeps its default of -1.
    if (!doc.DatabaseBranches.empty()) {
        trees.push_back({doc.DatabaseBranches});
    }
    for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr;) {
        const CMetaMPage* screen = doc.Screens.GetNext(pos);
        if (screen->GetType() == pt_branching_question) {
            BranchingTree tree;
            tree.screenId = screen->GetId();
            for (CComponentBase* c : screen->ComponentsOfType(kMCBranching)) {
                if (auto* question = dynamic_cast<CComponentMCBranching*>(c); question != nullptr) {
                    CString* keys = nullptr;
                    question->GetBranchTargets(&keys);
                    for (int i = 0; i < kBranchOptions; ++i) {
                        CString key = keys[i];
                        tree.keys.push_back(key.Trim());
                    }
                    break;
                }
            }
            // Pushed even when no question was found, so that the trees after it keep their
            // positions.
            trees.push_back(std::move(tree));
        } else if (screen->GetType() == pt_remediation) {
            trees.push_back({{CString(u"passed"), CString(u"failed")}, screen->GetId()});
        }
    }
    return trees;
}
} // namespace kv::scripts
