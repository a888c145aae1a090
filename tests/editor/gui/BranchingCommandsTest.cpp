// Branching setup through the Edit view's command and its dialogs: the trees, the branches of the
// selected tree, the screens whose assignment equals the selected branches, and what committing
// writes back.
#include "editor/gui/EditViewFixture.h"

#include "dialogs/branching/BranchingDialogs.h"
#include "document/PageTypes.h"
#include "editor/pane/LeftPane.h"
#include "editor/tree/TreeQueries.h"
#include "platform/base/system/MessageBox.h"
#include "platform/gfx/Gdi.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/testing/WindowCapture.h"
#include "questions/quiz/ComponentMCBranching.h"

#include <gtest/gtest.h>

using kvtest::EditViewTest;

namespace {
// Works the branching dialogs as a user would and checks their lists and the document. A dialog
// test queues its handler first, because opening the dialog does not return until the handler has
// closed it; the handler ticks rows, sends the button commands and leaves results in captured
// locals. The course built here has a question, id 2, as the branching tree and two pages after
// it. A BranchRecord ties a screen to a tree by that id, and its numbers count only the filled
// branches, from 0.
class BranchingCommandsTest : public EditViewTest {
protected:
    void SetUp() override {
        EditViewTest::SetUp();
        // A skip in the base class returns only from its own SetUp, so without this check the
        // course would still be built.
        if (IsSkipped()) {
            return;
        }
        question = new CMetaMPage(2, u"Which way", u"", u"", 0, u"2", kv::pt_branching_question, -1);
        auto* mc = new CComponentMCBranching();
        // Slots 1 and 3 are empty and get no number, so A, C and E are branches 0, 1 and 2, as the
        // branch list shows them.
        const CString keys[5] = {u"A", u"", u"C", u"", u"E"};
        mc->SetBranchTargets(keys);
        question->Components.AddTail(mc);
        // Each screen is added behind the one before it; the row numbers in the tests rest on the
        // order Screen, Which way, Page A, Page B.
        Course().AddScreen(question, screen, FALSE, FALSE);
        pageA = new CMetaMPage(3, u"Page A", u"", u"", 0, u"3", kv::pt_document, -1);
        Course().AddScreen(pageA, question, FALSE, FALSE);
        pageB = new CMetaMPage(4, u"Page B", u"", u"", 0, u"4", kv::pt_document, -1);
        Course().AddScreen(pageB, pageA, FALSE, FALSE);
        view->PaneOps()->FillCourseTree();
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
    // The order of the stored numbers does not matter: 2, 0 still matches ticking rows 0 and 2
    // below.
    r.BranchNumbers = {2, 0};
    pageA->SetBranches({r});
    r.BranchNumbers = {0};
    pageB->SetBranches({r});
    bool ran = false;
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        auto& dialog = static_cast<CDlgBranchingKeywords&>(d);
        EXPECT_EQ(Rows(dialog.m_treeList), (std::vector<std::string>{"Database branching", "Which way"}));
        EXPECT_EQ(Rows(dialog.m_screenList),
                  (std::vector<std::string>{"Screen", "Which way", "Page A", "Page B"}));
        Tick(dialog.m_treeList, {1});
        EXPECT_EQ(Rows(dialog.m_branchList), (std::vector<std::string>{"A", "C", "E"}));
        Tick(dialog.m_branchList, {0, 2});
        // Page B has A alone, which is part of the selection but not equal to it, so it stays
        // unticked until E is taken out.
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
    view->Branching().OnBranchingSetup();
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
        // Rows 2 and 3 are Page A and Page B. The Set command turns the ticks into the assignment,
        // and OK then writes it to the screens.
        Tick(dialog.m_screenList, {2, 3});
        d.SendMessage(WM_COMMAND, IDC_BRANCH_SET);
        d.SendMessage(WM_COMMAND, IDOK);
    });
    view->Branching().OnBranchingSetup();
    ASSERT_EQ(pageA->Branches.size(), 1u);
    // The new branch 1 takes the place of branch 0; the two are not merged.
    EXPECT_EQ(pageA->Branches[0].BranchNumbers, (std::vector<int>{1}));
    ASSERT_EQ(pageB->Branches.size(), 1u);
    EXPECT_EQ(pageB->Branches[0].TreeScreenId, 2);
    EXPECT_EQ(kv::editor::ScreenTreeIcon(pageB), kv::editor::kIconContentWithKeywords);
}

TEST_F(BranchingCommandsTest, DatabaseBranchNamesAreStoredTrimmedInLowerCase) {
    struct Case {
        std::vector<CString> names;
        // The list shows at least five rows and grows with more names: one name gives five rows,
        // six give six.
        int rows;
    } cases[] = {
        {{u"north"}, 5}, {{u"a", u"b", u"c", u"d", u"e"}, 5}, {{u"a", u"b", u"c", u"d", u"e", u"f"}, 6}};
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
        // The blank rows that fill up the list are not returned: one name in five rows is still
        // one name.
        EXPECT_EQ(dialog.m_names.size(), c.names.size());
    }
}

TEST_F(BranchingCommandsTest, QuestionsRightInTheLastAssessmentTopicAndPopupsAreNotOffered) {
    // 1 menu: 1_1 topic, 1_2 last topic (1_2_1 question, 1_2_2 folder with 1_2_2_1 question); popups.
    Course().Screens.RemoveAll();
    // RemoveAll only empties the list, so the fixture's screens are deleted by hand, after the
    // course has let go of them; screen is kept and becomes the root of the new course.
    delete question;
    delete pageA;
    delete pageB;
    screen->SetType(kv::pt_folder);
    screen->MainMenu = 1;
    Course().Screens.AddTail(screen);
    CMetaMPage* after = screen;
    struct Row {
        int id;
        const char16_t* key;
        int type;
        int mainMenu;
        const char16_t* name;
    } rows[] = {{11, u"1_1", kv::pt_container, 2, u"Topic"},
                {12, u"1_2", kv::pt_container, 2, u"Last topic"},
                {13, u"1_2_1", kv::pt_question, 0, u"Q in topic"},
                {14, u"1_2_2", kv::pt_folder, 0, u"Deeper"},
                {15, u"1_2_2_1", kv::pt_question, 0, u"Q deeper"}};
    for (const Row& r : rows) {
        auto* s = new CMetaMPage(r.id, r.name, u"", u"", 0, r.key, r.type, -1);
        s->MainMenu = r.mainMenu;
        Course().AddScreen(s, after, FALSE, FALSE);
        after = s;
    }
    auto* popups = new CMetaMPage(20, u"Popups Only", u"", u"", 0, u"1000", kv::pt_popups_only, -1);
    Course().AddScreen(popups, nullptr, TRUE, FALSE);
    Course().PopupsFolderScreen = popups;
    Course().AddScreen(new CMetaMPage(21, u"Popup", u"", u"", 0, u"P1", kv::pt_document, -1), popups, TRUE,
                       FALSE);
    view->PaneOps()->FillCourseTree();
    // 1_2_1 lies directly in the last topic and drops out only when that topic is an assessment;
    // 1_2_2_1 lies in a folder below it and stays. The two topics and the popups are missing from
    // both lists.
    struct Case {
        BOOL lastAssessment;
        std::vector<std::string> offered;
    } cases[] = {{TRUE, {"Screen", "Deeper", "Q deeper"}},
                 {FALSE, {"Screen", "Q in topic", "Deeper", "Q deeper"}}};
    for (const Case& c : cases) {
        Course().LastAssessmentTopic = c.lastAssessment;
        std::vector<BranchScreen> offered;
        view->Branching().CollectBranchScreens(offered, nullptr, true);
        std::vector<std::string> names;
        for (const BranchScreen& s : offered) {
            names.push_back(s.first->GetName().ToUtf8());
        }
        EXPECT_EQ(names, c.offered);
    }
    // The members still point at the screens deleted above, so they are cleared before the fixture
    // is torn down.
    question = pageA = pageB = nullptr;
}

TEST_F(BranchingCommandsTest, ShowAllBranchesListsTheContentScreensOfTheSelectedTree) {
    BranchRecord r;
    r.TreeScreenId = 2;
    r.BranchNumbers = {0, 2};
    pageA->SetBranches({r});
    screen->SetType(kv::pt_folder);
    screen->SetBranches({r}); // a folder is never listed
    std::vector<std::string> rows;
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        auto& dialog = static_cast<CDlgShowAllBranches&>(d);
        EXPECT_EQ(dialog.m_treeList.GetItemCount(), 2);
        EXPECT_EQ(dialog.m_screenList.GetItemCount(), 0);
        // Row 1 is Which way, after the database row. The mark is set in code, so the list's
        // change message is sent by hand to make the dialog fill its screen list.
        dialog.m_treeList.SetSelectionMark(1);
        d.SendMessage(UWM_LIST_CHANGED, 0, 0);
        for (int row = 0; row < dialog.m_screenList.GetItemCount(); ++row) {
            rows.push_back(dialog.m_screenList.GetItemText(row, 0).ToUtf8() + ": " +
                           dialog.m_screenList.GetItemText(row, 1).ToUtf8());
        }
        d.SendMessage(WM_COMMAND, IDOK);
    });
    view->Branching().OnShowAllBranches();
    EXPECT_EQ(rows, (std::vector<std::string>{"Page A: A; E"}));
}

TEST_F(BranchingCommandsTest, TheHelpButtonShowsItsPictureAndExplainsTheDatabaseBranches) {
    // The loader is a lambda without captures, so it can reach this list only because it is
    // static; clearing it drops what an earlier run left.
    static std::vector<UINT> s_loaded;
    s_loaded.clear();
    kv::gfx::SetBitmapResourceLoader([](UINT id) -> HBITMAP {
        s_loaded.push_back(id);
        kv::gfx::BitmapPixels px;
        px.width = 18;
        px.height = 17;
        // Filling with 255 makes every pixel opaque; the loop then sets the colour bytes and
        // leaves each fourth byte, the alpha, alone.
        px.bgra.assign(static_cast<size_t>(px.width) * px.height * 4, 255);
        for (size_t i = 0; i < px.bgra.size(); i += 4) {
            px.bgra[i] = 200; // blue, green, red
            px.bgra[i + 1] = 90;
            px.bgra[i + 2] = 10;
        }
        return kv::gfx::CreateBitmapFromPixels(px);
    });
    kv::MessageBoxRecorder boxes;
    bool ran = false;
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        CWnd* help = d.GetDlgItem(IDC_BRANCH_HELP);
        ASSERT_NE(help, nullptr);
        CString text;
        help->GetWindowText(text);
        EXPECT_TRUE(text.IsEmpty());
        CRect size;
        help->GetWindowRect(&size);
        EXPECT_EQ(size.Size(), CSize(18, 17));
        // The middle of the 18 by 17 picture. RGB takes red first, so the stored bytes 200, 90, 10
        // read back as 10, 90, 200.
        EXPECT_EQ(kv::ui::GetWindowPixel(help, CPoint(9, 8)), RGB(10, 90, 200));
        help->SendMessage(BM_CLICK);
        ran = true;
        d.EndDialog(IDCANCEL);
    });
    view->Branching().OnBranchingSetup();
    kv::gfx::SetBitmapResourceLoader(nullptr);
    EXPECT_TRUE(ran);
    EXPECT_NE(std::find(s_loaded.begin(), s_loaded.end(), IDB_BRANCH_HELP), s_loaded.end());
    ASSERT_EQ(boxes.Texts().size(), 1u);
    // rfind from position 0 can match only at the start, so this checks the opening words and not
    // the rest.
    EXPECT_EQ(boxes.Texts()[0].ToUtf8().rfind("Branch names can be configured in the 'Branch' field", 0), 0u);
}
