// The branching commands of the Edit view: the setup of which screens belong to which branches of
// which tree, and the read-only overview of every tree's assignments.
#include "editor/view/commands/BranchingCommands.h"

#include "dialogs/branching/BranchingDialogs.h"
#include "dialogs/courserules/BranchingRules.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "editor/pane/LeftPane.h"
#include "editor/view/EditFrmVw.h"

#include <algorithm>

namespace {
// Gathers the screens that may be given branches and passes them, with the branching trees, to a
// modal setup dialog; a second dialog shows the trees alone. CollectBranchScreens walks the course
// tree recursively and asks BranchOffered about each screen, which turns down null, structural,
// popup and glossary screens, and questions where the caller disallows them.
bool BranchOffered(CKestrovaDoc& course, CMetaMPage* screen, bool allowQuestions) {
    static const int kNeverOffered[] = {kv::pt_container,   kv::pt_asmt_folder, kv::pt_asmt_container,
                                        kv::pt_popups_only, kv::pt_remediation, kv::pt_glossary,
                                        kv::pt_background};
    if (screen == nullptr || std::find(std::begin(kNeverOffered), std::end(kNeverOffered),
                                       screen->GetType()) != std::end(kNeverOffered)) {
        return false;
    }
    if (course.IsPopupScreen(screen) || course.IsGlossaryScreen(screen)) {
        return false;
    }
    return allowQuestions || screen->GetType() != kv::pt_question;
}
} // namespace

void kv::editor::BranchingCommands::CollectBranchScreens(
    std::vector<std::pair<CMetaMPage*, std::vector<BranchRecord>>>& out, const kv::CourseTree::Item* start,
    bool allowQuestions) {
    CKestrovaDoc* course = m_view.GetCourse();
    if (course == nullptr) {
        return;
    }
    const kv::CourseTree& tree = m_view.PaneOps()->Tree();
    const kv::CourseTree::Item* first = tree.First();
    const kv::CourseTree::Item* lastTopic = nullptr;
    // Found from the tree and not from start, so every level of the recursion arrives at the same
    // topic.
    if (course->LastAssessmentTopic && first != nullptr && !first->children.empty() &&
        first->children.back()->screen != nullptr && first->children.back()->screen->MainMenu == 2) {
        lastTopic = first->children.back().get();
    }
    if (start == nullptr) {
        start = first;
    }
    if (start == nullptr) {
        return;
    }
    const kv::CourseTree::Items& items = tree.SiblingsOf(start);
    bool started = false;
    for (const auto& item : items) {
        // Once start is met the flag stays set: for siblings A, B, C and start B, B and C are
        // visited and A is skipped.
        started = started || item.get() == start;
        if (!started) {
            continue;
        }
        // BranchOffered returns false for a null screen, which makes the dereference below valid.
        if (BranchOffered(*course, item->screen, allowQuestions)) {
            out.emplace_back(item->screen, item->screen->Branches);
        }
        // Children are visited even when the item itself was not offered, so screens inside a
        // container are still found. The flag is false only for the direct children of lastTopic.
        if (!item->children.empty()) {
            CollectBranchScreens(out, item->children.front().get(), item.get() != lastTopic);
        }
    }
}

void kv::editor::BranchingCommands::OnBranchingSetup() {
    CKestrovaDoc* course = m_view.GetCourse();
    if (course == nullptr) {
        return;
    }
    // BranchingTrees receives just a raw pointer, so the tree stays owned here and lives until the
    // dialog has closed.
    const std::unique_ptr<CMetaMPage> database = kv::editor::MakeDatabaseTree();
    CDlgBranchingKeywords dialog(&m_view);
    dialog.m_pDoc = course;
    dialog.m_trees = kv::editor::BranchingTrees(*course, database.get());
    CollectBranchScreens(dialog.m_screens, nullptr, true);
    // Only OK refills the course tree; after a cancel the pane is left as it was.
    if (dialog.DoModal() == IDOK) {
        m_view.PaneOps()->FillCourseTree();
    }
}

void kv::editor::BranchingCommands::OnShowAllBranches() {
    CKestrovaDoc* course = m_view.GetCourse();
    if (course == nullptr) {
        return;
    }
    const std::unique_ptr<CMetaMPage> database = kv::editor::MakeDatabaseTree();
    CDlgShowAllBranches dialog(&m_view);
    dialog.m_pDoc = course;
    dialog.m_trees = kv::editor::BranchingTrees(*course, database.get());
    dialog.DoModal();
}
