// The headless rules of branching setup: the trees a screen can be assigned to and their branch
// names, the screens whose assignment equals a set of branches, the replacement of one tree's
// assignment, the database branch names as stored, and the rows of the show-all overview.
#pragma once

#include "document/MetaMPage.h"

#include <memory>
#include <utility>
#include <vector>

class CKestrovaDoc;

namespace kv::editor {

// The placeholder tree of the database branches: id -1, "Database branching", outline id "0",
// type 0. The caller owns it.
std::unique_ptr<CMetaMPage> MakeDatabaseTree();
// The database tree first, then every main screen of type 12 or 8 in list order.
std::vector<CMetaMPage*> BranchingTrees(const CKestrovaDoc& doc, CMetaMPage* databaseTree);
// A branching question's targets that are not empty (A to E), "passed" and "failed" for a
// remediation screen, the document's database names for the database tree.
std::vector<CString> BranchNamesOfTree(const CKestrovaDoc& doc, CMetaMPage* tree);

// Bit n for branch n (branches from 0 to 31).
unsigned BranchMask(const std::vector<int>& branches);
// The record of the tree in the list, null when the screen has none.
const BranchRecord* RecordOfTree(const std::vector<BranchRecord>& records, int treeId);
// The screen's record for the tree gets these branches in its place; a new record is appended
// when it has none.
void SetTreeBranches(std::vector<BranchRecord>& records, int treeRow, CMetaMPage* tree,
                     const std::vector<int>& branches);

// The names typed in the rows: trimmed, empty ones left out, lower case.
std::vector<CString> CleanDatabaseBranchNames(const std::vector<CString>& rows);

// The screens the overview lists: the main screens but questions, branching questions,
// remediations, folders, containers, assessment folders, popups and glossary folders.
bool ShownInBranchOverview(const CMetaMPage* screen);
// One row per listed screen and record of the tree: the screen's name and its branch names joined
// by "; ".
std::vector<std::pair<CString, CString>> BranchOverviewRows(const CKestrovaDoc& doc, CMetaMPage* tree);

} // namespace kv::editor
