/*
 * Writes two script objects keyed by publish id, one with branch numbers and one with search
 * words. Both come from a pass over the document's screens in list order. The branch lists follow
 * the order of the branching trees, so the same position means the same tree in every line.
 */
#include "publish/tables/KeysScript.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "publish/engine/PublishFile.h"
#include "publish/engine/TextEscaping.h"
#include "publish/scripts/BranchingTrees.h"

#include <vector>

namespace kv::tables {
namespace {
// Branching questions, remediation screens, containers, assessment folders and the popups and
// glossary folders belong to no branch.
bool HasBranchesLine(const CMetaMPage* screen) {
    // A type not named here falls to the default and gets a line.
    switch (screen->GetType()) {
    case pt_branching_question:
    case pt_remediation:
    case pt_container:
    case pt_asmt_folder:
    case pt_popups_only:
    case pt_glossary:
        return false;
    default:
        return true;
    }
}

// The first record for the tree is used and later ones are ignored. Branch numbers 2 and 5 give
// "[2,5]"; without a record the result is "[]", which keeps the tree's place in the line.
CString BranchesEntry(const std::vector<BranchRecord>& records, int treeScreenId) {
    CString entry = u"[";
    for (const BranchRecord& record : records) {
        if (record.TreeScreenId != treeScreenId) {
            continue;
        }
        for (size_t k = 0; k < record.BranchNumbers.size(); ++k) {
            entry += CString::Formatted(k > 0 ? u",%d" : u"%d", record.BranchNumbers[k]);
        }
        break;
    }
    return entry + u"]";
}

// The words become the names of an object with the value 1, so the script can look a word up
// directly: {"tree":1,"leaf":1}. No words give "{}".
CString SearchWords(const CMetaMPage* screen) {
    std::vector<CString> words;
    screen->GetSearchWords(words);
    CString text = u"{";
    for (size_t k = 0; k < words.size(); ++k) {
        text += (k > 0 ? CString(u",") : CString()) + u"\"" + JsStringEscape(words[k]) + u"\":1";
    }
    return text + u"}";
}
} // namespace

void WriteKeysScript(const CKestrovaDoc& doc, TextOutput& out) {
    // Written even when there are no trees, so the script can read the object in any case.
    out.WriteString(u"ksv.branches = {};\n");
    const std::vector<scripts::BranchingTree> trees = scripts::BranchingTrees(doc);
    if (!trees.empty()) {
        for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr;) {
            const CMetaMPage* screen = doc.Screens.GetNext(pos);
            if (!HasBranchesLine(screen)) {
                continue;
            }
            std::vector<BranchRecord> records;
            screen->GetBranches(records);
            CString line = u"ksv.branches[\"" + JsStringEscape(screen->GetPublishId()) + u"\"] = [";
            // With two trees and a screen on branch 1 of the first alone, the line ends in
            // [[1],[]].
            for (size_t k = 0; k < trees.size(); ++k) {
                line += (k > 0 ? CString(u",") : CString()) + BranchesEntry(records, trees[k].screenId);
            }
            out.WriteString(line + u"];\n");
        }
    }
    out.WriteString(u"ksv.searching = {};\n");
    for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr;) {
        const CMetaMPage* screen = doc.Screens.GetNext(pos);
        // Activities are not left out here; they get their search words like content screens.
        if (screen->GetType() == pt_question || screen->GetType() == pt_branching_question) {
            continue;
        }
        out.WriteString(u"ksv.searching[\"" + JsStringEscape(screen->GetPublishId()) + u"\"] = " +
                        SearchWords(screen) + u";\n");
    }
}
} // namespace kv::tables
