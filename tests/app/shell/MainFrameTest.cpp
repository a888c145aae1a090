// The main frame: its bars and their buttons, the looks kept in the profile, the status-bar
// panes, the control-colour answer of dialogs and the Numbering popup.
#include "ShellFixture.h"

#include "app/frame/AppLooks.h"
#include "app/frame/MainFrame.h"
#include "app/frame/ShellIds.h"
#include "app/frame/ShellResources.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "editor/view/EditFrmVw.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/commands/CmdUI.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/framework/Toolkit.h"
#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/Paint.h"
#include "platform/ui/window/WindowStyles.h"
#include "richtext/core/RichEditCommands.h"
#include "settingsview/SettingsFrmVw.h"
#include "shell/widgets/WindowHelpers.h"

using kvtest::ShellTest;
using namespace kv::app;

TEST_F(ShellTest, TheBarsHoldTheirButtonsInTableOrderWithTipsAndTheCompositionButtonsHidden) {
    ASSERT_TRUE(Start());
    CMainFrame* frame = Frame();
    // Pairs a bar of the frame with the id of the command table it was built from.
    struct Bar {
        CMFCToolBar* bar;
        UINT table;
    };
    for (const Bar& b :
         {Bar{&frame->m_wndStepsBar, IDR_STEPSBAR}, Bar{&frame->m_wndStandardBar, IDR_MAINFRAME},
          Bar{&frame->m_wndFormatBar, IDR_FORMATBAR}, Bar{&frame->m_wndEditBar, IDR_EDITBAR},
          Bar{&frame->m_wndAlignBar, IDR_ALIGNBAR}}) {
        const std::vector<UINT>& ids = ShellToolBarCommands(b.table);
        // The count is asserted first, since the loop below uses the bar's index in the table and
        // would otherwise run past its end.
        ASSERT_EQ(b.bar->GetCount(), static_cast<int>(ids.size())) << b.table;
        for (int i = 0; i < b.bar->GetCount(); ++i) {
            EXPECT_EQ(b.bar->GetItemID(i), ids[static_cast<size_t>(i)]) << b.table << " " << i;
            // An id of 0 marks a separator, which has no tooltip to check.
            if (ids[static_cast<size_t>(i)] != 0) {
                EXPECT_FALSE(b.bar->GetTooltipText(i).IsEmpty()) << ids[static_cast<size_t>(i)];
            }
        }
    }
    EXPECT_EQ(frame->m_wndStepsBar.GetTooltipText(0), CString("Settings"));
    EXPECT_EQ(frame->m_wndStepsBar.GetTooltipText(3), CString("Publish"));
    // The two hidden buttons still hold their places in the bar, so the count and the order
    // checked above include them.
    EXPECT_FALSE(frame->m_wndStepsBar.GetButton(4)->IsVisible());
    EXPECT_FALSE(frame->m_wndStepsBar.GetButton(5)->IsVisible());
    // The formatting bar's placeholders became their controls; Line is a check button.
    EXPECT_NE(dynamic_cast<CMFCToolBarFontComboBox*>(CMFCToolBarComboBoxButton::GetByCmd(ID_FONT_NAME)),
              nullptr);
    auto* size =
        dynamic_cast<CMFCToolBarFontSizeComboBox*>(CMFCToolBarComboBoxButton::GetByCmd(ID_FONT_SIZE));
    ASSERT_NE(size, nullptr);
    // The box keeps its size in twips, 20 to the point, so the 12 point it starts with is 240.
    EXPECT_EQ(size->GetTwipSize(), 12 * 20);
    auto* colour = frame->m_wndFormatBar.GetButton(frame->m_wndFormatBar.CommandToIndex(ID_TEXT_COLOR));
    EXPECT_NE(dynamic_cast<CMFCColorMenuButton*>(colour), nullptr);
    auto* numbering = frame->m_wndFormatBar.GetButton(frame->m_wndFormatBar.CommandToIndex(ID_NUMBERING));
    EXPECT_NE(dynamic_cast<CMFCToolBarMenuButton*>(numbering), nullptr);
    EXPECT_TRUE(frame->m_wndFormatBar.GetButtonStyle(frame->m_wndFormatBar.CommandToIndex(ID_DRAW_LINE)) &
                TBBS_CHECKBOX);
    EXPECT_TRUE(frame->m_wndStepsBar.IsKindOf(RUNTIME_CLASS(CMFCToolBarEx)));
}

// Follows a typed size from the toolbar's box to the selected text box. The Edit view, a current
// screen, a selected object and selected text must all be in place before Return is pressed.
TEST_F(ShellTest, ASizeTypedInTheFontSizeBoxAppliesOnReturn) {
    ASSERT_TRUE(Start());
    PressCtrl('3'); // the Edit view, with its Format bar
    kv::ui::RunIdle();
    auto* size =
        dynamic_cast<CMFCToolBarFontSizeComboBox*>(CMFCToolBarComboBoxButton::GetByCmd(ID_FONT_SIZE));
    ASSERT_NE(size, nullptr);
    auto* view = CEditFrmVw::Instance();
    ASSERT_NE(view, nullptr);
    CMetaMPage* screen = AddCurrentScreen(kv::pt_document);
    auto* box = new CComponentTextbox2(view->GetCanvas());
    box->SetPosition(CRect(100, 100, 400, 200), TRUE);
    screen->AddComponent(box);
    kv::richtext::SetAllText(box->GetControl(), u"Sized");
    // The size goes to the selected characters, and the format is read from the same selection
    // below.
    box->GetControl().SetSel(0, -1);
    view->SelectComponent(box);
    size->GetComboBox()->SetFocus();
    // SetText only fills the box. The Return key sent to its combo box is what applies the size,
    // here 28 * 20 = 560 twips.
    size->SetText(u"28");
    kv::ui::SimulateKey(size->GetComboBox(), VK_RETURN);
    CHARFORMAT2 format;
    box->GetControl().GetSelectionCharFormat(format);
    EXPECT_EQ(format.yHeight, 28 * 20) << "twips";
    // This test runs on the plain shell fixture, so it clears the selection and the page itself
    // before the fixture's teardown.
    view->SelectComponent(nullptr);
    view->SetCurrentPage(nullptr);
}

TEST_F(ShellTest, TheNumberingPopupOpensEmptyWithoutANumberableSelection) {
    ASSERT_TRUE(Start());
    CMainFrame* frame = Frame();
    auto* numbering = dynamic_cast<CMFCToolBarMenuButton*>(
        frame->m_wndFormatBar.GetButton(frame->m_wndFormatBar.CommandToIndex(ID_NUMBERING)));
    ASSERT_NE(numbering, nullptr);
    CMFCPopupMenu popup(numbering);
    // The separator stands for content the popup already has. The count of 0 below shows that the
    // frame clears the popup even when it has no items to offer.
    popup.InsertSeparator();
    EXPECT_TRUE(frame->OnShowPopupMenu(&popup));
    EXPECT_EQ(popup.GetMenuItemCount(), 0);
}

// Restarts the program twice: once after a look chosen by command, and once after a value written
// straight into the profile.
TEST_F(ShellTest, AChosenLookIsKeptInTheProfileAcrossARestart) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(CMainFrame::AppLook(), ID_LOOK_BLUE);
    EXPECT_EQ(Frame()->m_crLook, RGB(237, 243, 254));
    Frame()->SendMessage(WM_COMMAND, MAKEWPARAM(ID_LOOK_BLACK, 0), 0);
    EXPECT_EQ(Frame()->m_crLook, RGB(225, 226, 229));
    // Stopping and starting builds a new frame, so the black look seen below can only have come
    // from the profile.
    Stop();
    ASSERT_TRUE(Start());
    EXPECT_EQ(CMainFrame::AppLook(), ID_LOOK_BLACK);
    EXPECT_EQ(Frame()->m_crLook, RGB(225, 226, 229));
    EXPECT_EQ(Frame()->Scheme().style, LookStyle::ObsidianBlack);
    EXPECT_NE(kvtest::Screenshot(Frame(), "shell-look-black"), "");
    // A stored value outside the menu's range still selects its look at start.
    m_app->WriteProfileInt(CString("Settings"), CString("ApplicationLook"),
                           static_cast<int>(ID_LOOK_STORED_SILVER));
    Stop();
    ASSERT_TRUE(Start());
    EXPECT_EQ(Frame()->m_crLook, RGB(242, 242, 242));
    EXPECT_EQ(Frame()->Scheme().family, LookFamily::Office2007);
    EXPECT_EQ(Frame()->Scheme().style, LookStyle::Silver);
}

// Needs no running program, because a look is applied as a plain function from one scheme to the
// next.
TEST(AppLooks, WhiteChangesOnlyTheStyleAndKeepsTheFamilyInUse) {
    struct Case {
        UINT before;
        LookFamily family;
        LookStyle style;
    };
    const Case cases[] = {
        {ID_LOOK_AQUA, LookFamily::Office2007, LookStyle::Silver},
        {ID_LOOK_VS2005, LookFamily::VisualStudio2005, LookStyle::Silver},
        {ID_LOOK_BASE, LookFamily::Base, LookStyle::Silver},
    };
    for (const Case& c : cases) {
        // Each case starts from a default scheme, so nothing carries over between cases. For Aqua
        // the first call gives the Office2007 family, and White then sets the style to Silver and
        // leaves that family alone.
        LookScheme scheme = ApplyLook(LookScheme{}, LookForId(c.before));
        scheme = ApplyLook(scheme, LookForId(ID_LOOK_WHITE));
        EXPECT_EQ(scheme.family, c.family) << c.before;
        EXPECT_EQ(scheme.style, c.style) << c.before;
    }
    // Ids of the range without a look keep the colour; the system-colour looks ask for it.
    EXPECT_FALSE(LookForId(33095).setsColour);
    EXPECT_TRUE(LookForId(ID_LOOK_OFFICE2003).systemWindowColour);
    EXPECT_EQ(LookForId(ID_LOOK_WHITE).colour, RGB(242, 242, 242));
}

TEST_F(ShellTest, TheLookItemsAreEnabledRadioItemsCheckedForTheChosenLook) {
    ASSERT_TRUE(Start());
    for (UINT id : {ID_LOOK_BLUE, ID_LOOK_AQUA, ID_LOOK_WHITE}) {
        // The command UI object is filled in by the frame's update handler and keeps the state it
        // was given, so the item can be checked without opening a menu.
        kv::ui::StateCmdUI ui;
        ui.m_nID = id;
        // With FALSE an item without a handler is not disabled automatically, so the enabled state
        // alone proves little; the radio and check states show that a handler answered.
        ui.DoUpdate(Frame(), FALSE);
        EXPECT_TRUE(ui.m_bEnabled) << id;
        EXPECT_TRUE(ui.m_bRadio) << id;
        // Comparing the two conditions covers both directions: the starting look must be checked,
        // and the other two must not be.
        EXPECT_EQ(ui.m_nCheck == 1, id == ID_LOOK_BLUE) << id;
    }
}

TEST_F(ShellTest, TheStatusBarPanesShowSignedPairsAndFitTheirText) {
    ASSERT_TRUE(Start());
    CMainFrame* frame = Frame();
    CMFCStatusBar& bar = frame->m_wndStatusBar;
    // Panes are read by index, so the command ids are turned into indexes first.
    int position = bar.CommandToIndex(ID_PANE_POSITION);
    int size = bar.CommandToIndex(ID_PANE_SIZE);
    EXPECT_EQ(bar.GetPaneText(position), CString("0, 0"));
    frame->ShowPositionInStatusBar(-5, 12);
    frame->ShowSizeInStatusBar(1008, 680);
    EXPECT_EQ(bar.GetPaneText(position), CString("-5, 12"));
    EXPECT_EQ(bar.GetPaneText(size), CString("1008, 680"));
    CClientDC dc(frame);
    UINT id = 0, style = 0;
    int width = 0;
    bar.GetPaneInfo(size, id, style, width);
    // The pane is exactly as wide as its text measured in the frame's device context, with no
    // margin added. A shorter pair must therefore make it narrower again, as checked below.
    EXPECT_EQ(width, dc.GetTextExtent(CString("1008, 680")).cx);
    frame->ShowSizeInStatusBar(1, 2);
    int narrower = 0;
    bar.GetPaneInfo(size, id, style, narrower);
    EXPECT_LT(narrower, width);
}

TEST_F(ShellTest, DialogsPaintInTheLookColourAndEditsAndListsInWhite) {
    ASSERT_TRUE(Start());
    CMainFrame* frame = Frame();
    CClientDC dc(frame);
    // The call returns the brush for the control's background and also sets the background colour
    // in the device context, so both results are checked.
    HBRUSH look = OnCtlColorCommon(&dc, frame, CTLCOLOR_STATIC);
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(dc.GetBkColor(), frame->m_crLook);
    // The handles themselves are compared: static controls, dialogs and buttons share one brush
    // and do not get a new one for each request.
    EXPECT_EQ(look, OnCtlColorCommon(&dc, frame, CTLCOLOR_DLG));
    EXPECT_EQ(look, OnCtlColorCommon(&dc, frame, CTLCOLOR_BTN));
    for (UINT kind : {CTLCOLOR_EDIT, CTLCOLOR_LISTBOX}) {
        HBRUSH white = OnCtlColorCommon(&dc, frame, kind);
        EXPECT_NE(white, look);
        LOGBRUSH lb{};
        // The handle says nothing about the colour, so it is read back from the brush.
        ASSERT_TRUE(CBrush::FromHandle(white)->GetLogBrush(&lb));
        EXPECT_EQ(lb.lbColor, RGB(255, 255, 255));
        EXPECT_EQ(dc.GetBkColor(), RGB(255, 255, 255));
    }
    // The step views' forms paint in the look too.
    kv::ui::CtlColorArgs args{&dc, m_app->m_pSettingsView, CTLCOLOR_DLG};
    EXPECT_EQ(reinterpret_cast<HBRUSH>(
                  m_app->m_pSettingsView->SendMessage(WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&args))),
              look);
    // A look change drops the brush; the next request makes it in the new colour.
    frame->OnApplicationLook(ID_LOOK_AQUA);
    // From here on the old handle in look is out of date and is not used again. The new brush is
    // judged by its colour, because a handle value may be reused.
    HBRUSH aqua = OnCtlColorCommon(&dc, frame, CTLCOLOR_STATIC);
    LOGBRUSH lb{};
    ASSERT_TRUE(CBrush::FromHandle(aqua)->GetLogBrush(&lb));
    EXPECT_EQ(lb.lbColor, RGB(212, 218, 233));
}

TEST_F(ShellTest, RightToLeftLayoutIsAddedAndRemoved) {
    ASSERT_TRUE(Start());
    CWnd* view = m_app->m_pSettingsView;
    // The flag is tested as a single bit of the extended style, so the view's other style bits do
    // not matter here.
    SetRightToLeftLayout(view, TRUE);
    EXPECT_TRUE(view->GetExStyle() & WS_EX_LAYOUTRTL);
    SetRightToLeftLayout(view, FALSE);
    EXPECT_FALSE(view->GetExStyle() & WS_EX_LAYOUTRTL);
    // A null window must be accepted and ignored; getting past this call is the whole check.
    SetRightToLeftLayout(nullptr, TRUE);
}
