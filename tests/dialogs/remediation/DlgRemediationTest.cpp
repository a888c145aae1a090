// The remediation dialog through its controls: the candidates and the targets it offers, what Add
// and Remove do, and what OK returns.
#include "dialogs/remediation/DlgRemediation.h"

#include "dialogs/options/OptionTestSupport.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/window/WindowStyles.h"
#include "support/ui/GuiTest.h"

using kvtest::Click;
using kvtest::Enabled;

namespace {
// Holds a document that each test fills through Add before it opens the dialog with Run.
class DlgRemediationTest : public kvtest::GuiTest {
protected:
    // The document is emptied before the base class takes down the GUI, so the pages are cleared
    // while that environment still exists.
    void TearDown() override {
        doc.DeleteContents();
        kvtest::GuiTest::TearDown();
    }
    // The page goes to the end of doc.Screens, so the order of the calls is the order in which the
    // lists are expected to show the screens. The key gives the place in the outline: "0_5_1" lies
    // below "0_5".
    CMetaMPage* Add(int id, const char* key, int type, const char* name) {
        auto* s = new CMetaMPage(id, CString(name), u"", u"", 0, key, type, -1);
        doc.Screens.AddTail(s);
        return s;
    }
    // Runs the dialog; check looks at it open, then it is ended with end (IDOK or IDCANCEL).
    template <class F> INT_PTR Run(CDlgRemediation& dlg, F check, int end = IDOK) {
        dlg.m_pDoc = &doc;
        // The result of this function is the part before the colon in each entry: key "0_1" and
        // name "intro" give "0_1 : intro".
        dlg.m_caption = [](CMetaMPage* s) { return s->GetOutlineKey(); };
        // Capturing check and dlg by reference is fine because DoModal runs the handler before Run
        // returns.
        kv::ui::QueueDialogHandler([&, end](CDialog& d) {
            check(d);
            // OK is sent as a command so that the dialog's own OK handling runs and fills the
            // result fields. The other way closes it directly, which also works while OK is
            // disabled.
            if (end == IDOK) {
                d.SendMessage(WM_COMMAND, IDOK);
            } else {
                d.EndDialog(IDCANCEL);
            }
        });
        return dlg.DoModal();
    }
    CKestrovaDoc doc;
};

std::vector<std::string> Entries(CDialog& d, int id) {
    std::vector<std::string> out;
    CString text;
    // The id may belong to a list box or to a combo box, which use different calls to read their
    // text. If the cast to a list box fails, the control is read as a combo box below.
    if (auto* list = dynamic_cast<CListBox*>(CWnd::FromHandle(d.GetDlgItem(id)->m_hWnd))) {
        for (int i = 0; i < list->GetCount(); ++i) {
            list->GetText(i, text);
            out.push_back(text.ToUtf8());
        }
        return out;
    }
    auto* box = static_cast<CComboBox*>(d.GetDlgItem(id));
    for (int i = 0; i < box->GetCount(); ++i) {
        box->GetLBText(i, text);
        out.push_back(text.ToUtf8());
    }
    return out;
}

int Selected(CDialog& d, int id) {
    return static_cast<CComboBox*>(d.GetDlgItem(id))->GetCurSel();
}

// Only sets the text; a value out of range is dealt with when OK is pressed.
void TypePassMark(CDialog& d, const char* text) {
    d.GetDlgItem(IDC_REMEDIATION_PASSMARK)->SetWindowText(CString(text));
}
} // namespace

TEST_F(DlgRemediationTest, ScreensInsideTheRemediationAreNotOfferedAsTargets) {
    Add(1, "0_1", kv::pt_document, "intro");
    Add(2, "0_2", kv::pt_question, "q1");
    Add(3, "0_3", kv::pt_container, "topic");
    // The remediation's key is "0_5". Screen "0_5_1" is inside it, while "0_50" merely begins with
    // the same characters and must still be offered, so a plain prefix comparison would be wrong.
    Add(4, "0_5", kv::pt_remediation, "rem");
    Add(5, "0_5_1", kv::pt_document, "inside");
    Add(6, "0_50", kv::pt_question, "q50");
    Add(7, "0_6", kv::pt_document, "after");
    Add(8, "0_7", kv::pt_branching_question, "branch");
    CDlgRemediation dlg;
    Run(
        dlg,
        [](CDialog& d) {
            // Besides the inner screen, the container "0_3" and the remediation "0_5" are missing
            // too. The branching question is a valid target, though it is not among the candidates
            // further down.
            const std::vector<std::string> targets{"0_1 : intro", "0_2 : q1", "0_50 : q50", "0_6 : after",
                                                   "0_7 : branch"};
            std::vector<std::string> after = Entries(d, IDC_REMEDIATION_AFTER);
            ASSERT_FALSE(after.empty());
            EXPECT_EQ(after.front(), "Next screen after remediation");
            // The first entry is the fixed choice that names no screen, so the comparison with the
            // targets starts at the second.
            EXPECT_EQ(std::vector<std::string>(after.begin() + 1, after.end()), targets);
            std::vector<std::string> reverse = Entries(d, IDC_REMEDIATION_REVERSE);
            EXPECT_EQ(reverse.front(), "Last screen viewed before remediation");
            EXPECT_EQ(std::vector<std::string>(reverse.begin() + 1, reverse.end()), targets);
            // Candidates: question screens only.
            EXPECT_EQ(Entries(d, IDC_REMEDIATION_CANDIDATES),
                      (std::vector<std::string>{"0_2 : q1", "0_50 : q50"}));
            EXPECT_FALSE(Enabled(d, IDOK)); // nothing counts yet
            EXPECT_FALSE(kvtest::Screenshot(&d, "remediation-dialog").empty());
        },
        IDCANCEL);
}

TEST_F(DlgRemediationTest, ADeletedQuestionIsDroppedAndOkReturnsTheRest) {
    Add(1, "1", kv::pt_question, "q1");
    Add(2, "2", kv::pt_question, "q2");
    Add(3, "3", kv::pt_document, "page");
    CDlgRemediation dlg;
    // No page has the id 99, so it disappears from the counted list and from the result, leaving
    // {2}.
    dlg.SetScreens(std::vector<int>{2, 99});
    dlg.m_nScreenAfter = 3;
    dlg.m_nScreenReverse = 42; // gone: the first entry is chosen
    ASSERT_EQ(
        Run(dlg,
            [](CDialog& d) {
                EXPECT_EQ(Entries(d, IDC_REMEDIATION_COUNTED), (std::vector<std::string>{"2 : q2"}));
                EXPECT_EQ(Entries(d, IDC_REMEDIATION_CANDIDATES), (std::vector<std::string>{"1 : q1"}));
                EXPECT_TRUE(Enabled(d, IDOK));
                EXPECT_EQ(Selected(d, IDC_REMEDIATION_REVERSE), 0);
                EXPECT_EQ(
                    Entries(d,
                            IDC_REMEDIATION_AFTER)[static_cast<size_t>(Selected(d, IDC_REMEDIATION_AFTER))],
                    "3 : page");
            }),
        IDOK);
    EXPECT_EQ(dlg.m_questionScreens, (std::vector<int>{2}));
    EXPECT_EQ(dlg.m_nScreenAfter, 3);
    // The missing screen 42 fell back to the first entry, and that entry is returned as -1.
    EXPECT_EQ(dlg.m_nScreenReverse, -1);
    // The test never sets a pass mark, so this is the value the dialog starts with.
    EXPECT_EQ(dlg.m_nPassMark, 80);
}

TEST_F(DlgRemediationTest, PassMarksOutsideZeroToHundredComeBackAsEighty) {
    Add(1, "1", kv::pt_question, "q1");
    // 0 and 100 are the outermost marks kept as typed. The values just beyond them, -1 and 101,
    // are replaced by 80 and not moved to the nearest limit.
    const std::pair<const char*, int> cases[] = {{"101", 80}, {"-1", 80}, {"0", 0}, {"100", 100}, {"55", 55}};
    for (const auto& [typed, expected] : cases) {
        CDlgRemediation dlg;
        // One question has to count, because OK is disabled while the counted list is empty.
        dlg.SetScreens(std::vector<int>{1});
        // The capture makes a named copy because a structured binding cannot be captured directly
        // before C++20.
        Run(dlg, [typed = typed](CDialog& d) { TypePassMark(d, typed); });
        EXPECT_EQ(dlg.m_nPassMark, expected) << typed;
    }
}

TEST_F(DlgRemediationTest, AddingAndRemovingMovesEntriesAndRemovingTheLastDisablesOk) {
    Add(1, "1", kv::pt_question, "q1");
    Add(2, "2", kv::pt_question, "q2");
    CDlgRemediation dlg;
    Run(dlg, [](CDialog& d) {
        // Nothing is selected by hand, yet each click moves one question, so two clicks empty the
        // candidate list.
        Click(d, IDC_REMEDIATION_ADD);
        Click(d, IDC_REMEDIATION_ADD);
        EXPECT_EQ(Entries(d, IDC_REMEDIATION_COUNTED), (std::vector<std::string>{"1 : q1", "2 : q2"}));
        EXPECT_TRUE(Entries(d, IDC_REMEDIATION_CANDIDATES).empty());
        Click(d, IDC_REMEDIATION_ADD); // nothing left to add
        EXPECT_EQ(Entries(d, IDC_REMEDIATION_COUNTED).size(), 2u);
        EXPECT_TRUE(Enabled(d, IDOK));
        auto* counted = static_cast<CListBox*>(d.GetDlgItem(IDC_REMEDIATION_COUNTED));
        // The counted list allows several selected entries, and one Remove takes them all back to
        // the candidates.
        counted->SetSel(0, TRUE);
        counted->SetSel(1, TRUE);
        Click(d, IDC_REMEDIATION_REMOVE);
        EXPECT_TRUE(Entries(d, IDC_REMEDIATION_COUNTED).empty());
        EXPECT_EQ(Entries(d, IDC_REMEDIATION_CANDIDATES).size(), 2u);
        EXPECT_FALSE(Enabled(d, IDOK));
        // Add works again after the list was emptied and brings OK back. It moves one question
        // only, which is why one is returned at the end.
        Click(d, IDC_REMEDIATION_ADD);
        EXPECT_TRUE(Enabled(d, IDOK));
    });
    EXPECT_EQ(dlg.m_questionScreens.size(), 1u);
}
