// Branching setup through the Edit view's command and its dialogs: the trees, the branches of the
// selected tree, the screens whose assignment equals the selected branches, and what committing
// writes back.
#include "editor/gui/EditViewFixture.h"

#include "dialogs/branching/BranchingDialogs.h"
#include "document/PageTypes.h"
#include "editor/tree/TreeQueries.h"
#include "platform/ui/ModalDriver.h"
#include "questions/quiz/ComponentMCBranching.h"

#include <gtest/gtest.h>

using kvtest::EditViewTest;

namespace {
class BranchingCommandsTest : public EditViewTest {
protected:
    void SetUp() override {
        EditViewTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        question = new CMetaMPage(2, u"Which way", u"", u"", 0, u"2", kv::pt_branching_question, -1);
        auto* mc = new CComponentMCBranching();
        const CString keys[5] = {u"A", u"", u"C", u"", u"E"};
        mc->SetBranchTargets(keys);
        question->Components.AddTail(mc);
        Course().AddScreen(question, screen, FALSE, FALSE);
        pageA = new CMetaMPage(3, u"Page A", u"", u"", 0, u"3", kv::pt_document, -1);
        Course().AddScreen(pageA, question, FALSE, FALSE);
        pageB = new CMetaMPage(4, u"Page B", u"", u"", 0, u"4", kv::pt_document, -1);
        Course().AddScreen(pageB, pageA, FALSE, FALSE);
        view->FillCourseTree();
    }
    static std::vector<std::string> Rows(CDropDownListCtrl& list, bool tickedOnly = false) {
        std::vector<std::string> out;
        for (int row = 0; row < list.GetItemCount(); ++row) {
            if (!tickedOnly || list.GetCheck(row, 1)) {
                out.push_back(list.GetItemText(row, 0).ToUtf8());
            }
        }
        return out;
    }
    static void Tick(CDropDownListCtrl& list, std::initializer_list<int> rows, BOOL on = TRUE) {
        for (int row : rows) {
            list.SetCheck(row, 1, on);
        }
        list.NotifyListChanged();
    }
    CMetaMPage* question = nullptr;
    CMetaMPage* pageA = nullptr;
    CMetaMPage* pageB = nullptr;
};
} // namespace

TEST_F(BranchingCommandsTest, SelectingBranchesTicksTheScreensWithExactlyThoseBranches) {
    std::vector<BranchRecord> both;
    BranchRecord r;
    r.TreeScreenId = 2;
    r.BranchNumbers = {2, 0};
    pageA->SetBranches({r});
    r.BranchNumbers = {0};
    pageB->SetBranches({r});
    bool ran = false;
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        auto& dialog = static_cast<CDlgBranchingKeywords&>(d);
        EXPECT_EQ(Rows(dialog.m_treeList), (std::vector<std::string>{"Database branching", "Which way"}));
        EXPECT_EQ(Rows(dialog.m_screenList), (std::vector<std::string>{"Screen", "Which way", "Page A", "Page B"}));
        Tick(dialog.m_treeList, {1});
        EXPECT_EQ(Rows(dialog.m_branchList), (std::vector<std::string>{"A", "C", "E"}));
        Tick(dialog.m_branchList, {0, 2});
        EXPECT_EQ(Rows(dialog.m_screenList, true), (std::vector<std::string>{"Page A"}));
        Tick(dialog.m_branchList, {2}, FALSE);
        EXPECT_EQ(Rows(dialog.m_screenList, true), (std::vector<std::string>{"Page B"}));
        // A second tree unticks the first and clears the selections.
        Tick(dialog.m_treeList, {0});
        EXPECT_EQ(Rows(dialog.m_treeList, true), (std::vector<std::string>{"Database branching"}));
        EXPECT_TRUE(Rows(dialog.m_screenList, true).empty());
        EXPECT_TRUE(dialog.m_selectedBranches.empty());
        ran = true;
        d.EndDialog(IDCANCEL);
    });
    view->OnBranchingSetup();
    EXPECT_TRUE(ran);
    EXPECT_EQ(pageA->Branches.size(), 1u);
}

TEST_F(BranchingCommandsTest, SetSelectionsReplacesTheTreesAssignmentAndCommitWritesItBack) {
    BranchRecord r;
    r.TreeScreenId = 2;
    r.BranchNumbers = {0};
    pageA->SetBranches({r});
    EXPECT_NE(kv::editor::ScreenTreeIcon(pageB), kv::editor::kIconContentWithKeywords);
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        auto& dialog = static_cast<CDlgBranchingKeywords&>(d);
        Tick(dialog.m_treeList, {1});
        Tick(dialog.m_branchList, {1});
        Tick(dialog.m_screenList, {2, 3});
        d.SendMessage(WM_COMMAND, IDC_BRANCH_SET);
        d.SendMessage(WM_COMMAND, IDOK);
    });
    view->OnBranchingSetup();
    ASSERT_EQ(pageA->Branches.size(), 1u);
    EXPECT_EQ(pageA->Branches[0].BranchNumbers, (std::vector<int>{1}));
    ASSERT_EQ(pageB->Branches.size(), 1u);
    EXPECT_EQ(pageB->Branches[0].TreeScreenId, 2);
    EXPECT_EQ(kv::editor::ScreenTreeIcon(pageB), kv::editor::kIconContentWithKeywords);
}

TEST_F(BranchingCommandsTest, DatabaseBranchNamesAreStoredTrimmedInLowerCase) {
    struct Case {
        std::vector<CString> names;
        int rows;
    } cases[] = {{{u"north"}, 5}, {{u"a", u"b", u"c", u"d", u"e"}, 5}, {{u"a", u"b", u"c", u"d", u"e", u"f"}, 6}};
    for (const Case& c : cases) {
        CDlgDBBranches dialog(view);
        dialog.m_names = c.names;
        int rows = 0;
        kv::ui::QueueDialogHandler([&](CDialog& d) {
            auto& db = static_cast<CDlgDBBranches&>(d);
            rows = db.m_list.GetItemCount();
            db.m_list.SetItemText(0, 0, u"  South East ");
            db.m_list.NotifyListChanged();
            d.SendMessage(WM_COMMAND, IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(dialog.m_names.front(), u"south east");
        EXPECT_EQ(dialog.m_names.size(), c.names.size());
    }
}
