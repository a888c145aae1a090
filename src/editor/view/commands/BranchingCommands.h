// The Edit view's branching commands: the setup of which screens belong to which branches of
// which tree, and the read-only overview of every tree's assignments.
#pragma once

#include "document/CourseTree.h"
#include "platform/base/strings/CString.h"
#include "platform/gfx/GdiTypes.h"

#include <utility>
#include <vector>

class CEditFrmVw;
struct BranchRecord;
class CMetaMPage;

namespace kv::editor {
class BranchingCommands {
public:
    explicit BranchingCommands(CEditFrmVw& view) : m_view(view) {}

    // Opens the editor of the screens' branch assignments (also the canvas's 33380).
    void OnBranchingSetup();
    // Opens the read-only overview of the branches of each tree.
    void OnShowAllBranches();
    // Appends the screens that can be assigned to branches, with copies of their assignments, from
    // start (null: the first top-level item) and its following siblings, each before its children.
    void CollectBranchScreens(std::vector<std::pair<CMetaMPage*, std::vector<BranchRecord>>>& out,
                              const kv::CourseTree::Item* start, bool allowQuestions);

private:
    CEditFrmVw& m_view;
};
} // namespace kv::editor
