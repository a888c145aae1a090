/*
 * Works out what a screen's branch assignments mean: which trees exist, what their branches are
 * called, and how a screen's records are read, replaced and listed. A screen refers to a tree by
 * the tree's screen id and to a branch by its position in the list from BranchNamesOfTree, so that
 * function defines the numbering the overview relies on. The database tree is a placeholder screen
 * recognised by id -1, with names that come from the document. BranchOverviewRows brings the parts
 * together: it takes the names of one tree, then walks the document's screens and turns their
 * stored numbers into text.
 */
#include "dialogs/courserules/BranchingRules.h"

#include "document/KestrovaDoc.h"
#include "document/PageTypes.h"
#include "objects/ComponentTypes.h"
#include "questions/quiz/ComponentMCBranching.h"

#include <algorithm>

namespace kv::editor {

std::unique_ptr<CMetaMPage> MakeDatabaseTree() {
    return std::make_unique<CMetaMPage>(-1, u"Database branching", CString(), CString(), 0, u"0",
                                        kv::pt_folder, -1);
}

// The result borrows its pointers: databaseTree and the document's screens must outlive it. A null
// databaseTree is simply left out, so the screens then start at row 0 instead of row 1.
std::vector<CMetaMPage*> BranchingTrees(const CKestrovaDoc& doc, CMetaMPage* databaseTree) {
    std::vector<CMetaMPage*> trees;
    if (databaseTree != nullptr) {
        trees.push_back(databaseTree);
    }
    // GetNext returns the current screen and moves pos on, so the loop header has no step of its
    // own.
    for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr;) {
        CMetaMPage* s = doc.Screens.GetNext(pos);
        if (s->GetType() == kv::pt_branching_question || s->GetType() == kv::pt_remediation) {
            trees.push_back(s);
        }
    }
    return trees;
}

std::vector<CString> BranchNamesOfTree(const CKestrovaDoc& doc, CMetaMPage* tree) {
    std::vector<CString> names;
    if (tree == nullptr) {
        return names;
    }
    if (tree->GetType() == kv::pt_branching_question) {
        // The break after the first component means that one alone supplies the names, even if the
        // cast fails.
        for (CComponentBase* c : tree->ComponentsOfType(kv::kMCBranching)) {
            if (auto* question = dynamic_cast<CComponentMCBranching*>(c)) {
                CString* keys = nullptr;
                question->GetBranchTargets(&keys);
                // Empty targets leave no gap: "x", "", "y" give two names, with "y" at position 1.
                for (int i = 0; keys != nullptr && i < 5; ++i) {
                    // The trimmed copy serves the test alone; the name is stored with its spaces.
                    CString key = keys[i];
                    if (!key.Trim().IsEmpty()) {
                        names.push_back(keys[i]);
                    }
                }
            }
            break;
        }
    } else if (tree->GetType() == kv::pt_remediation) {
        // The order fixes the numbers: branch 0 is "passed" and branch 1 is "failed".
        names = {u"passed", u"failed"};
    } else if (tree->GetId() == -1) {
        names = doc.DatabaseBranches;
    }
    return names;
}

// Order and duplicates do not matter, so equal masks mean equal sets: {0, 2} and {2, 0, 2} both
// give 5. Numbers outside 0 to 31 are skipped because shifting a 32-bit value by them is
// undefined.
unsigned BranchMask(const std::vector<int>& branches) {
    unsigned mask = 0;
    for (int b : branches) {
        if (b >= 0 && b < 32) {
            mask |= 1u << static_cast<unsigned>(b);
        }
    }
    return mask;
}

// The pointer points into the caller's vector, so appending a record, as SetTreeBranches may do,
// can leave it dangling.
const BranchRecord* RecordOfTree(const std::vector<BranchRecord>& records, int treeId) {
    for (const BranchRecord& r : records) {
        if (r.TreeScreenId == treeId) {
            return &r;
        }
    }
    return nullptr;
}

void SetTreeBranches(std::vector<BranchRecord>& records, int treeRow, CMetaMPage* tree,
                     const std::vector<int>& branches) {
    if (tree == nullptr) {
        return;
    }
    for (BranchRecord& r : records) {
        if (r.TreeScreenId == tree->GetId()) {
            // Only the branch numbers change; the stored row and outline key stay as they were
            // when the record was made. An empty list is kept as a record without branches, not
            // removed.
            r.BranchNumbers = branches;
            return;
        }
    }
    BranchRecord r;
    r.TreeIndex = treeRow;
    r.TreeKey = tree->GetOutlineKey();
    r.TreeScreenId = tree->GetId();
    r.BranchNumbers = branches;
    records.push_back(r);
}

std::vector<CString> CleanDatabaseBranchNames(const std::vector<CString>& rows) {
    std::vector<CString> names;
    // Each row is copied, so the caller's text stays as typed. Order and duplicates are kept: "
    // Red ", "", "RED" gives "red", "red".
    for (CString name : rows) {
        name.Trim();
        if (name.IsEmpty()) {
            continue;
        }
        name.MakeLower();
        names.push_back(name);
    }
    return names;
}

bool ShownInBranchOverview(const CMetaMPage* screen) {
    static const int kLeftOut[] = {
        kv::pt_question,  kv::pt_branching_question, kv::pt_remediation, kv::pt_folder,
        kv::pt_container, kv::pt_asmt_folder,        kv::pt_popups_only, kv::pt_glossary};
    return screen != nullptr &&
           std::find(std::begin(kLeftOut), std::end(kLeftOut), screen->GetType()) == std::end(kLeftOut);
}

std::vector<std::pair<CString, CString>> BranchOverviewRows(const CKestrovaDoc& doc, CMetaMPage* tree) {
    std::vector<std::pair<CString, CString>> rows;
    if (tree == nullptr) {
        return rows;
    }
    const std::vector<CString> names = BranchNamesOfTree(doc, tree);
    for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr;) {
        CMetaMPage* s = doc.Screens.GetNext(pos);
        if (!ShownInBranchOverview(s)) {
            continue;
        }
        // A screen without a record for this tree gives no row, and one with several gives a row
        // for each.
        for (const BranchRecord& r : s->Branches) {
            if (r.TreeScreenId != tree->GetId()) {
                continue;
            }
            CString joined;
            for (int b : r.BranchNumbers) {
                // A number beyond the current names yields an empty name instead of reading past
                // the vector.
                const CString name =
                    b >= 0 && b < static_cast<int>(names.size()) ? names[static_cast<size_t>(b)] : CString();
                joined += joined.IsEmpty() ? name : CString(u"; ") + name;
            }
            rows.emplace_back(s->GetName(), joined);
        }
    }
    return rows;
}

} // namespace kv::editor
