// The link dialog: its kinds and their OK rule, the screens it offers, the glossary source's size
// and the new-glossary-item flow.
#include "editor/windows/WindowFixture.h"

#include "dialogs/links/DlgAddGlossaryItem.h"
#include "dialogs/links/DlgAddLink.h"
#include "document/MetaMPage.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/CoursePage.h"

#include <functional>

namespace kvtest {
namespace {
// Every test here runs its expectations inside the open dialog: Run queues the check as a dialog
// handler, then DoModal shows the dialog and the handler drives its live controls by messages.
// SetUp adds one screen of each sort the dialog treats differently, and their ids (20, 21, 22) are
// what Rows reports back.
class LinkDialogTest : public EditWindowTest {
protected:
    void SetUp() override {
        EditWindowTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to stop by
        // itself before it touches the course.
        if (IsSkipped()) {
            return;
        }
        question = new CMetaMPage(20, u"Quiz", u"", u"", 0, u"2", 3, -1);
        Course().AddScreen(question, nullptr, FALSE, FALSE);
        menu = new CMetaMPage(21, u"Menu", u"", u"", 0, u"3", 0, -1);
        Course().AddScreen(menu, nullptr, FALSE, FALSE);
        popup = new CMetaMPage(22, u"Popup", u"", u"", 0, u"P1", 2, -1);
        // The popup goes straight into the popup list instead of through AddScreen, which keeps it
        // out of the course screens: source 0 later lists 20 and 21 but not 22.
        Course().PopupScreens.AddTail(popup);
    }
    // Runs the dialog with the check inside it; the dialog is cancelled afterwards.
    void Run(const std::function<void(CDlgAddLink&)>& check, CDlgAddLink* use = nullptr) {
        // A caller passes its own dialog when fields must be set before it opens or callbacks
        // added; the document and the two callbacks below are set either way.
        CDlgAddLink own;
        CDlgAddLink& dialog = use ? *use : own;
        dialog.m_pDoc = &Course();
        dialog.m_thumbCaption = [](CMetaMPage* s) { return CString::Formatted(u"Screen %d", s->GetId()); };
        dialog.m_isMainMenu = [this](CMetaMPage* s) { return s == menu; };
        // The handler has to be queued before DoModal, which does not return until the dialog has
        // ended.
        kv::ui::QueueDialogHandler([&](CDialog& d) {
            check(static_cast<CDlgAddLink&>(d));
            // The check may have closed the dialog itself, so it is ended only while it still has
            // a window.
            if (d.m_hWnd) {
                d.EndDialog(IDCANCEL);
            }
        });
        dialog.DoModal();
    }
    static std::vector<int> Rows(CDlgAddLink& d) {
        std::vector<int> ids;
        for (int i = 0; i < d.ScreenList().GetItemCount(); ++i) {
            // The item data of a row holds the screen's id, so tests compare ids in list order,
            // not captions.
            ids.push_back(static_cast<int>(d.ScreenList().GetItemData(i)));
        }
        return ids;
    }
    static bool OkEnabled(CDlgAddLink& d) { return d.GetDlgItem(IDOK)->IsWindowEnabled() != FALSE; }
    static void Click(CDlgAddLink& d, int id) { d.GetDlgItem(id)->SendMessage(BM_CLICK); }
    static void ChooseRow(CDlgAddLink& d, int row) {
        d.ScreenList().SetSelectionMark(row);
        // The message is sent by hand so that the dialog takes up the new selection mark.
        d.SendMessage(UWM_LIST_CHANGED, 0, 0);
    }
    static void ChooseSource(CDlgAddLink& d, int index) {
        auto* combo = static_cast<CComboBox*>(d.GetDlgItem(IDC_LINK_SOURCE));
        combo->SetCurSel(index);
        // SetCurSel sends no CBN_SELCHANGE, so the notification is sent by hand. It therefore goes
        // out even when the index stays the same.
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LINK_SOURCE, CBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(combo->m_hWnd));
    }

    CMetaMPage* question = nullptr;
    CMetaMPage* menu = nullptr;
    CMetaMPage* popup = nullptr;
};

TEST_F(LinkDialogTest, OkWaitsForATargetAndAnotherKindForgetsIt) {
    Run([&](CDlgAddLink& d) {
        EXPECT_FALSE(OkEnabled(d)) << "no target yet";
        ChooseRow(d, 0);
        EXPECT_TRUE(OkEnabled(d));
        EXPECT_EQ(d.m_nTargetScreenId, 1);
        EXPECT_EQ(d.ScreenList().GetItemText(0, 0), CString(u">"));
        EXPECT_EQ(d.ScreenList().GetItemText(0, 1), CString(u"Screen 1 : Screen"));
        Click(d, IDC_LINK_TO_URL);
        // Changing the kind resets the target to -1, so screen 1 chosen above no longer counts.
        EXPECT_EQ(d.m_nTargetScreenId, -1);
        EXPECT_FALSE(OkEnabled(d)) << "an empty address";
        d.SetDlgItemText(IDC_LINK_URL, u"https://example.org");
        EXPECT_TRUE(OkEnabled(d));
        Click(d, IDC_LINK_TO_SCRIPT);
        EXPECT_FALSE(OkEnabled(d));
        Click(d, IDC_LINK_TO_SCREEN);
        EXPECT_FALSE(OkEnabled(d)) << "back on screens a new choice is needed";
    });
}

TEST_F(LinkDialogTest, APopupOffersNoQuestionOrMenuScreen) {
    Run([&](CDlgAddLink& d) {
        // Course and popup screens are listed, so the popup box is ticked.
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_LINK_POPUP), static_cast<UINT>(BST_CHECKED));
        // With the popup box ticked, question 20 and menu 21 are left out, leaving course screen 1
        // and popup 22.
        EXPECT_EQ(Rows(d), (std::vector<int>{1, 22}));
        ChooseSource(d, 0); // course screens only: the box may be cleared
        EXPECT_TRUE(d.GetDlgItem(IDC_LINK_POPUP)->IsWindowEnabled());
        d.CheckDlgButton(IDC_LINK_POPUP, BST_UNCHECKED);
        // CheckDlgButton changes the tick without sending BN_CLICKED, so the click is reported
        // separately to refill the list.
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LINK_POPUP, BN_CLICKED),
                      reinterpret_cast<LPARAM>(d.GetDlgItem(IDC_LINK_POPUP)->m_hWnd));
        EXPECT_EQ(Rows(d), (std::vector<int>{1, 20, 21}));
    });
}

TEST_F(LinkDialogTest, TheGlossarySourceRaisesTheSizeButNotPastTheCourse) {
    Run([&](CDlgAddLink& d) {
        ChooseSource(d, 3);
        EXPECT_EQ(d.GetDlgItemInt(IDC_LINK_WIDTH), 650u);
        EXPECT_EQ(d.GetDlgItemInt(IDC_LINK_HEIGHT), 475u);
        EXPECT_FALSE(d.GetDlgItem(IDC_LINK_MAXIMUM)->IsWindowEnabled());
    });
    // This course is smaller than 650 by 475 in both directions, so both values must drop to the
    // course's own size.
    kv::SetCoursePageSize(480, 300);
    Run([&](CDlgAddLink& d) {
        ChooseSource(d, 3);
        EXPECT_EQ(d.GetDlgItemInt(IDC_LINK_WIDTH), 480u);
        EXPECT_EQ(d.GetDlgItemInt(IDC_LINK_HEIGHT), 300u);
    });
    // The page size is not part of the fixture and would carry over into later tests, so it is set
    // back here.
    kv::SetCoursePageSize(1008, 680);
}

TEST_F(LinkDialogTest, ANewGlossaryItemBecomesTheTargetAndCancelLeavesAnEmptyList) {
    CDlgAddLink dialog;
    dialog.m_strLinkText = u"Photosynthesis";
    CString term;
    // The dialog calls this to create the item; the returned screen, id 30, is the one it must
    // then list and select.
    dialog.m_addGlossaryScreen = [&](const CString& t, const CString& text) {
        term = t;
        auto* glossary = new CMetaMPage(30, t, u"", u"", 0, u"G1", 2, -1);
        Course().GlossaryScreens.AddTail(glossary);
        (void)text;
        return glossary;
    };
    Run(
        [&](CDlgAddLink& d) {
            // Queued before the source is chosen, because source 4 opens the item dialog while
            // ChooseSource is still running.
            kv::ui::QueueDialogHandler([](CDialog& item) {
                EXPECT_EQ(item.GetDlgItemText(IDC_GLOSSARY_DESCRIPTION),
                          CString(u"Replace with description"));
                item.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
            });
            ChooseSource(d, 4);
            EXPECT_EQ(d.ScreenList().GetItemCount(), 0) << "Cancel leaves an empty list";
            EXPECT_FALSE(OkEnabled(d));
            kv::ui::QueueDialogHandler([](CDialog& item) {
                EXPECT_EQ(item.GetDlgItemText(IDC_GLOSSARY_TERM), CString(u"Photosynthesis"));
                item.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
            });
            // Source 4 is chosen a second time, and the repeated notification opens the item
            // dialog again, this time answered with OK.
            ChooseSource(d, 4);
            EXPECT_EQ(Rows(d), std::vector<int>{30});
            EXPECT_EQ(d.m_nTargetScreenId, 30);
            EXPECT_TRUE(OkEnabled(d));
        },
        &dialog);
    EXPECT_EQ(term, CString(u"Photosynthesis"));
}
} // namespace
} // namespace kvtest
