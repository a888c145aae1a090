// The navigation-button panels and dialogs through their controls: what each shows and enables,
// what typing and clicking store in the course, and what OK and Cancel leave behind.
#include "dialogs/buttons/ButtonPanels.h"
#include "dialogs/buttons/DlgNextButtonDelay.h"
#include "dialogs/buttons/DlgSetButtonSizes.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WindowStyles.h"
#include "support/ui/GuiTest.h"

namespace {
// The id must belong to a control of the dialog, since the result of GetDlgItem is used directly.
bool Enabled(CDialog& d, int id) {
    return d.GetDlgItem(id)->IsWindowEnabled() != FALSE;
}
bool Checked(CDialog& d, int id) {
    return d.IsDlgButtonChecked(id) != 0;
}
// SendMessage returns after the click has been handled, so a test can check the result on its next
// line without pumping messages.
void Click(CDialog& d, int id) {
    d.GetDlgItem(id)->SendMessage(BM_CLICK);
}

// Gives each test a new course document and a visible frame window as the parent of its panel or
// dialog.
class ButtonDialogsTest : public kvtest::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(
            frame.CreateEx(0, nullptr, u"Buttons", WS_OVERLAPPEDWINDOW, CRect(0, 0, 700, 400), nullptr, 0));
        frame.ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        // The course is emptied and the frame destroyed before the base class ends its part. Tests
        // that open a panel destroy it themselves, because it is a local object that is gone by
        // now.
        doc.DeleteContents();
        frame.DestroyWindow();
        GuiTest::TearDown();
    }
    // Sets the document before the window is created and calls Refresh last, when the controls
    // exist to be filled. Whatever else a panel needs, such as m_bInUse or m_caption, has to be
    // set before this call. A failed ASSERT leaves this function only, not the test that called
    // it.
    template <class Panel> void Open(Panel& panel) {
        panel.m_pDoc = &doc;
        ASSERT_TRUE(panel.Create(&frame));
        panel.SetWindowPos(nullptr, 18, 305, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        panel.ShowWindow(SW_SHOW);
        panel.Refresh();
    }
    CWnd frame;
    CKestrovaDoc doc;
};
} // namespace

TEST_F(ButtonDialogsTest, NextSecondsTypedWhileTheNextButtonIsUnusedAreStored) {
    CDlgButtonNext panel;
    panel.m_bInUse = FALSE;
    panel.m_nSeconds = doc.TimeBetweenScreens;
    Open(panel);
    EXPECT_TRUE(Enabled(panel, IDC_NEXT_SECONDS));
    EXPECT_FALSE(Enabled(panel, IDC_NEXT_DELAY));
    EXPECT_FALSE(Enabled(panel, IDC_PANEL_FIRST_BOX));
    // Setting the text counts as typing: the panel stores the number at once, with no OK button in
    // between.
    panel.GetDlgItem(IDC_NEXT_SECONDS)->SetWindowText(u"12");
    EXPECT_EQ(doc.TimeBetweenScreens, 12);
    // In use: the seconds are disabled, the box and "Delay..." enabled; a click is stored at once.
    panel.m_bInUse = TRUE;
    // The changed m_bInUse reaches the controls through Refresh.
    panel.Refresh();
    EXPECT_FALSE(Enabled(panel, IDC_NEXT_SECONDS));
    EXPECT_TRUE(Enabled(panel, IDC_NEXT_DELAY));
    Click(panel, IDC_PANEL_FIRST_BOX);
    EXPECT_TRUE(doc.NoNextAtTopicEnd);
    panel.DestroyWindow();
}

TEST_F(ButtonDialogsTest, NextButtonDelayStoresItsValuesOnlyOnOk) {
    doc.Buttons[kv::kBtnNext].Rect = RECT{928, 624, 1000, 676};
    // The dialog is modal, so the handler that plays the user must be queued before the call that
    // opens it. The call returns after the handler has ended the dialog.
    kv::ui::QueueDialogHandler([](CDialog& d) {
        EXPECT_FALSE(Enabled(d, IDC_DELAY_SECONDS));
        // The field offers the left edge of the Next button, 928, although the course still holds
        // 15, as the check after Cancel shows.
        EXPECT_EQ(d.GetDlgItemInt(IDC_DELAY_LEFT), 928u);
        Click(d, IDC_DELAY_DISABLE);
        EXPECT_TRUE(Enabled(d, IDC_DELAY_SECONDS));
        EXPECT_FALSE(Enabled(d, IDC_DELAY_LEFT));
        d.GetDlgItem(IDC_DELAY_SECONDS)->SetWindowText(u"20");
        d.EndDialog(IDCANCEL);
    });
    // Cancel drops the ticked box and the typed 20: the course keeps its "7" and 15.
    EXPECT_FALSE(kv::RunNextButtonDelay(doc, &frame));
    EXPECT_FALSE(doc.DelayNextButton);
    EXPECT_EQ(doc.NextButtonDelay, u"7");
    EXPECT_EQ(doc.NextButtonTimerRight, 15);

    kv::ui::QueueDialogHandler([](CDialog& d) {
        Click(d, IDC_DELAY_DISABLE);
        // Disabling the button alone leaves the position fields disabled; the timer box is what
        // enables them.
        Click(d, IDC_DELAY_TIMER);
        EXPECT_TRUE(Enabled(d, IDC_DELAY_LEFT));
        d.GetDlgItem(IDC_DELAY_SECONDS)->SetWindowText(u"20");
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    EXPECT_TRUE(kv::RunNextButtonDelay(doc, &frame));
    EXPECT_TRUE(doc.DelayNextButton);
    EXPECT_TRUE(doc.NextButtonDelayTimer);
    EXPECT_EQ(doc.NextButtonDelay, u"20");
    // The value of the left field lands in NextButtonTimerRight. Nobody typed a position, so OK
    // has stored the offered corner of the button, 928 and 624.
    EXPECT_EQ(doc.NextButtonTimerRight, 928);
    EXPECT_EQ(doc.NextButtonTimerTop, 624);
}

TEST_F(ButtonDialogsTest, SetButtonSizesAutomaticReturnsTheAutomaticSize) {
    // The two groups start from opposite states, a fixed size for the navigation buttons and the
    // automatic one for the sundry buttons, so one pass covers both changes.
    doc.AutoNavButtonSize = FALSE;
    doc.NavButtonSize = 0;
    doc.NavButtonSizeAuto = 1;
    doc.AutoSundryButtonSize = TRUE;
    doc.SundryButtonSizeAuto = 2;
    kv::ui::QueueDialogHandler([](CDialog& d) {
        EXPECT_TRUE(Checked(d, IDC_NAV_SIZE_SMALL));
        EXPECT_FALSE(Checked(d, IDC_NAV_SIZE_AUTO));
        EXPECT_TRUE(Checked(d, IDC_SUNDRY_SIZE_AUTO));
        EXPECT_FALSE(Checked(d, IDC_SUNDRY_SIZE_REGULAR));
        Click(d, IDC_NAV_SIZE_AUTO);
        EXPECT_FALSE(Checked(d, IDC_NAV_SIZE_SMALL));
        Click(d, IDC_SUNDRY_SIZE_MEDIUM);
        EXPECT_FALSE(Checked(d, IDC_SUNDRY_SIZE_AUTO));
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    EXPECT_TRUE(kv::RunSetButtonSizes(doc, &frame));
    EXPECT_TRUE(doc.AutoNavButtonSize);
    // The size comes from NavButtonSizeAuto, which is 1; the 0 stored before, for the small size,
    // is replaced.
    EXPECT_EQ(doc.NavButtonSize, 1);
    EXPECT_FALSE(doc.AutoSundryButtonSize);
    // Choosing the medium size, number 1, also ends the automatic mode. The automatic size, 2, is
    // not taken over.
    EXPECT_EQ(doc.SundryButtonSize, 1);
}

TEST_F(ButtonDialogsTest, TheHelpListOffersEveryContentPopupAndSelectsTheStoredOne) {
    // The page is handed to the document's list and not deleted here; TearDown empties the
    // document.
    auto popup = [&](int id, const char* name, int type) {
        auto* s = new CMetaMPage(id, CString(name), u"", u"", 0, u"P1", type, -1);
        doc.PopupScreens.AddTail(s);
    };
    popup(11, "Folder", kv::pt_popups_only);
    popup(12, "Zebra help", kv::pt_document);
    popup(13, "Quiz", kv::pt_question);
    popup(14, "Aardvark help", kv::pt_document);
    doc.HelpScreenId = 12;
    doc.Buttons[kv::kBtnHelp].Use = TRUE;
    CDlgButtonHelp panel;
    // The first popup has no thumbnail; the list goes on past it.
    panel.m_caption = [](CMetaMPage* s) { return s->GetId() == 12 ? CString() : CString(u"2"); };
    Open(panel);
    auto* list = static_cast<CComboBox*>(panel.GetDlgItem(IDC_HELP_SCREENS));
    // The folder page and the question are left out, so two of the four popups remain.
    ASSERT_EQ(list->GetCount(), 2);
    CString first;
    list->GetLBText(0, first);
    // The entry is the caption, " : " and the name; the caption is empty for page 12. Zebra stands
    // before Aardvark, so the list keeps the document's order and is not sorted.
    EXPECT_EQ(first, u" : Zebra help");
    ASSERT_GE(list->GetCurSel(), 0);
    // The page's id is kept as the entry's data, because its place in the list says nothing about
    // the id.
    EXPECT_EQ(static_cast<int>(list->GetItemData(list->GetCurSel())), 12);
    list->SetCurSel(1);
    // SetCurSel sends no notification, so the one that a user's choice would cause is sent by
    // hand, with the list's handle as its sender.
    panel.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(IDC_HELP_SCREENS), CBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(list->m_hWnd));
    EXPECT_EQ(doc.HelpScreenId, 14);
    panel.DestroyWindow();
}

TEST_F(ButtonDialogsTest, TheOutlinePanelShowsTheStoredSizesAndStoresTypedOnes) {
    doc.Buttons[kv::kBtnOutline].Use = TRUE;
    doc.OutlineWidth = 320;
    doc.OutlineHeight = 500;
    CDlgButtonOutline panel;
    Open(panel);
    // Filling the fields while the panel opens must not write back to the course.
    EXPECT_EQ(doc.OutlineWidth, 320);
    EXPECT_EQ(panel.GetDlgItemInt(IDC_OUTLINE_WIDTH), 320u);
    panel.GetDlgItem(IDC_OUTLINE_HEIGHT)->SetWindowText(u"600");
    EXPECT_EQ(doc.OutlineHeight, 600);
    Click(panel, IDC_PANEL_SECOND_BOX);
    EXPECT_TRUE(doc.OutlineCloseOnSelect);
    panel.DestroyWindow();
}
