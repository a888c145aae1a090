/*
 * Creates and docks the main window's bars and keeps them in step with the shown view. OnCreate
 * builds and fills each bar before docking it; later, the toolbar methods ask CurrentStepView
 * which step is in front and show or hide bars and buttons to match. The look id lives in one
 * static value: the constructor loads it from the profile, and OnApplicationLook applies and saves
 * it. Colour and brush stay in the frame, where MainWindowLook lends them to other windows.
 */
#include "app/frame/MainFrame.h"

#include "app/frame/ShellIds.h"
#include "app/frame/ShellResources.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "editor/pane/EditToolbarPlace.h"
#include "editor/view/EditFrmVw.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/commands/CmdUI.h"
#include "platform/ui/framework/WinApp.h"
#include "platform/ui/window/Paint.h"
#include "shell/LibraryLocation.h"
#include "shell/widgets/FontBoxes.h"
#include "shell/widgets/WindowHelpers.h"

using namespace kv::app;

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWndEx)

namespace {
constexpr UINT kDefaultLook = ID_LOOK_BLUE;
const UINT kIndicators[] = {ID_SEPARATOR, ID_PANE_POSITION, ID_PANE_SIZE};
} // namespace

// Returns a reference to one static shared by the whole program, so assigning to the result
// changes the stored look.
UINT& CMainFrame::AppLook() {
    static UINT look = kDefaultLook;
    return look;
}

// Leaves look unchanged and returns false when the main window is missing or of another class. The
// brush is lent by address, so the result is good only while the frame lives.
bool CMainFrame::MainWindowLook(kv::app::WindowLook& look) {
    auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    if (!frame) {
        return false;
    }
    look = {frame->m_crLook, &frame->m_brLook};
    return true;
}

CMainFrame::CMainFrame() {
    kv::app::SetWindowLookSource(&CMainFrame::MainWindowLook);
    // The sink captures nothing and looks up the main window at each call, so it holds no pointer
    // to this frame that could go stale.
    kv::app::SetSelectionFontSink([](const CString& face, int points) {
        if (auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd())) {
            frame->SetFontToolbarValues(face, points);
        }
    });
    CWinApp* app = AfxGetApp();
    AppLook() = app ? app->GetProfileInt(CString("Settings"), CString("ApplicationLook"),
                                         static_cast<int>(kDefaultLook))
                    : kDefaultLook;
}

CMainFrame::~CMainFrame() {
    // Clears the registration only if it still names this frame's bar; one made for another bar
    // stays in place.
    if (kv::editor::GetEditToolbar() == &m_wndEditBar) {
        kv::editor::SetEditToolbar(nullptr);
    }
}

void CMainFrame::NameButtons(CMFCToolBar& bar) {
    for (int i = 0; i < bar.GetCount(); ++i) {
        const char* tip = ShellToolTip(bar.GetItemID(i));
        // A button whose id has an empty tip keeps the text it already has.
        if (*tip) {
            bar.SetButtonText(i, CString(tip));
        }
    }
}

// Returning -1 makes the window's creation fail, so a bar that cannot be created or loaded stops
// the frame from opening.
int CMainFrame::OnCreate(LPCREATESTRUCT lpcs) {
    if (CFrameWndEx::OnCreate(lpcs) == -1) {
        return -1;
    }
    // Comes before the first bar, so the look is in place when the bars are created.
    OnApplicationLook(AppLook());

    if (!m_wndMenuBar.Create(this)) {
        return -1;
    }
    constexpr DWORD kBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOOLTIPS | CBRS_FLYBY;
    if (!m_wndStepsBar.CreateEx(this, TBSTYLE_FLAT, kBarStyle | CBRS_TOP) ||
        !m_wndStepsBar.LoadToolBar(IDR_STEPSBAR, IDB_STEPSBAR_HOT, 0, TRUE, IDB_STEPSBAR_DISABLED, 0,
                                   IDB_STEPSBAR_HOT)) {
        return -1;
    }
    // Images are 128 by 32 and buttons 7 larger each way, which gives 135 by 39. The setting is
    // static: it belongs to the toolbar class, not to the steps bar alone.
    CMFCToolBar::SetLockedSizes(CSize(128 + 7, 32 + 7), CSize(128, 32));
    // Buttons 4 and 5 start hidden; UpdateToolbarsForView shows them once the Edit view holds a
    // question screen.
    m_wndStepsBar.GetButton(4)->SetVisible(FALSE);
    m_wndStepsBar.GetButton(5)->SetVisible(FALSE);
    NameButtons(m_wndStepsBar);

    if (!m_wndStandardBar.CreateEx(this, TBSTYLE_FLAT, kBarStyle | CBRS_TOP | CBRS_GRIPPER) ||
        !m_wndStandardBar.LoadToolBar(IDR_MAINFRAME)) {
        return -1;
    }
    m_wndStandardBar.SetWindowText(CString("Standard"));
    NameButtons(m_wndStandardBar);

    // Only the visible bit is taken out of the shared style, so this bar starts hidden, in line
    // with m_bShowAlignBar starting as FALSE.
    if (!m_wndAlignBar.CreateEx(this, TBSTYLE_FLAT, (kBarStyle & ~WS_VISIBLE) | CBRS_TOP | CBRS_GRIPPER) ||
        !m_wndAlignBar.LoadToolBar(IDR_ALIGNBAR)) {
        return -1;
    }
    m_wndAlignBar.SetWindowText(CString("Alignment"));
    NameButtons(m_wndAlignBar);

    if (!m_wndFormatBar.CreateEx(this, TBSTYLE_FLAT, kBarStyle | CBRS_TOP | CBRS_GRIPPER) ||
        !m_wndFormatBar.LoadToolBar(IDR_FORMATBAR)) {
        return -1;
    }
    m_wndFormatBar.SetButtonStyle(m_wndFormatBar.CommandToIndex(ID_DRAW_LINE), TBBS_CHECKBOX);
    m_wndFormatBar.SetWindowText(CString("Edit"));
    SetFontToolbarValues(CString("Arial"), 12);
    CMFCColorMenuButton colour(ID_TEXT_COLOR, u"Text color");
    colour.EnableOtherButton(u"More colors...");
    colour.EnableAutomaticButton(u"Automatic", RGB(0, 0, 0));
    colour.SetColumnsNumber(8);
    m_wndFormatBar.ReplaceButton(ID_TEXT_COLOR, colour);
    // Named after the colour button has replaced the loaded one, so that the new button gets its
    // text too.
    NameButtons(m_wndFormatBar);

    if (!m_wndEditBar.CreateEx(this, TBSTYLE_FLAT, kBarStyle | CBRS_BOTTOM) ||
        !m_wndEditBar.LoadToolBar(IDR_EDITBAR, IDB_EDITBAR_HOT, 0, TRUE, IDB_EDITBAR_DISABLED, 0,
                                  IDB_EDITBAR_HOT)) {
        return -1;
    }
    NameButtons(m_wndEditBar);
    kv::editor::SetEditToolbar(&m_wndEditBar); // the Edit view's drop-down menus open under it

    if (!m_wndStatusBar.Create(this)) {
        return -1;
    }
    // The count must match kIndicators. The panes have to be set before the two calls below,
    // because ShowInPane does nothing for an id it cannot find.
    m_wndStatusBar.SetIndicators(kIndicators, 3);
    ShowPositionInStatusBar(0, 0);
    ShowSizeInStatusBar(0, 0);

    DockPane(&m_wndMenuBar);
    DockPane(&m_wndStepsBar);
    CFrameWndEx::EnableDocking(CBRS_ALIGN_ANY);
    DockPane(&m_wndFormatBar);
    // Places the Standard bar relative to the Formatting bar, which therefore has to be docked
    // first.
    DockPaneLeftOf(&m_wndStandardBar, &m_wndFormatBar);
    DockPane(&m_wndEditBar);
    DockPane(&m_wndAlignBar);
    EnableAutoHidePanes(CBRS_ALIGN_ANY);
    return 0;
}

void CMainFrame::OnApplicationLook(UINT id) {
    AppLook() = id;
    kv::app::AppLook look = LookForId(id);
    m_scheme = ApplyLook(m_scheme, look);
    // A look that sets no colour keeps the previous m_crLook.
    if (look.setsColour) {
        m_crLook = look.systemWindowColour ? static_cast<COLORREF>(GetSysColor(COLOR_WINDOW)) : look.colour;
    }
    // Frees the brush handle so that one of the previous colour is not kept. The m_brLook object
    // itself stays, so its address from MainWindowLook remains valid.
    if (m_brLook.GetSafeHandle()) {
        m_brLook.DeleteObject();
    }
    // Without a window there is nothing to lay out or redraw, but the id is still stored and
    // written to the profile.
    if (m_hWnd) {
        RecalcLayout();
        RedrawWindow(nullptr, nullptr,
                     RDW_ALLCHILDREN | RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    }
    if (CWinApp* app = AfxGetApp()) {
        app->WriteProfileInt(CString("Settings"), CString("ApplicationLook"), static_cast<int>(id));
    }
}

void CMainFrame::OnUpdateApplicationLook(CCmdUI* pCmdUI) {
    pCmdUI->Enable();
    pCmdUI->SetRadio(AppLook() == pCmdUI->m_nID);
}

// Swaps the Formatting bar's plain numbering button for one with a drop-down menu; resets of other
// bars are ignored. The old button's image index is read first so that the new one shows the same
// picture, with -1 if the button is not found.
LRESULT CMainFrame::OnToolbarReset(WPARAM toolbarId, LPARAM) {
    if (toolbarId != IDR_FORMATBAR) {
        return 0;
    }
    CMenu menu;
    if (menu.LoadMenu(IDR_NUMBERING_MENU)) {
        int index = m_wndFormatBar.CommandToIndex(ID_NUMBERING);
        int image = index >= 0 ? m_wndFormatBar.GetButton(index)->GetImage() : -1;
        CMenu* popup = menu.GetSubMenu(0);
        m_wndFormatBar.ReplaceButton(
            ID_NUMBERING,
            CMFCToolBarMenuButton(ID_NUMBERING, popup ? popup->GetSafeHmenu() : nullptr, image));
    }
    return 0;
}

BOOL CMainFrame::OnShowPopupMenu(CMFCPopupMenu* pMenuPopup) {
    CFrameWndEx::OnShowPopupMenu(pMenuPopup);
    if (pMenuPopup && pMenuPopup->GetParentButton() && pMenuPopup->GetParentButton()->m_nID == ID_NUMBERING) {
        // FALSE refuses the numbering menu while toolbars are being customized.
        if (CMFCToolBar::IsCustomizeMode()) {
            return FALSE;
        }
        // The loaded items are dropped at each opening and the list is rebuilt for the current
        // selection. It stays empty without an Edit view, without a screen, or when the selection
        // takes no numbering.
        pMenuPopup->RemoveAllItems();
        auto* edit = CEditFrmVw::Instance();
        if (edit && edit->GetCurrentPage() && edit->Formats().SelectionTakesNumbering()) {
            const std::pair<UINT, const char16_t*> items[] = {
                {ID_NUMBERING_ARABIC, u"Arabic numeral (1,2,3,...)"},
                {ID_NUMBERING_UPPER_LETTER, u"Uppercase letter (A,B,C,...)"},
                {ID_NUMBERING_LOWER_LETTER, u"Lowercase letter (a,b,c,...)"},
                {ID_NUMBERING_UPPER_ROMAN, u"Uppercase Roman (I,II,III,...)"},
                {ID_NUMBERING_LOWER_ROMAN, u"Lowercase Roman (i,ii,iii,...)"},
            };
            for (const auto& [id, text] : items) {
                pMenuPopup->InsertItem(CMFCToolBarMenuButton(id, nullptr, -1, text));
            }
        }
    }
    return TRUE;
}

void CMainFrame::SetFontToolbarValues(CString fontName, int points) {
    CObList buttons;
    CMFCToolBar::GetCommandButtons(ID_FONT_NAME, buttons);
    for (POSITION pos = buttons.GetHeadPosition(); pos;) {
        auto* box = dynamic_cast<CMFCToolBarFontComboBox*>(buttons.GetNext(pos));
        // A box with the focus is skipped, so a font name being typed is not overwritten.
        if (box && !box->HasFocus()) {
            box->SetFont(fontName, 1, TRUE);
        }
    }
    auto* size =
        dynamic_cast<CMFCToolBarFontSizeComboBox*>(CMFCToolBarComboBoxButton::GetByCmd(ID_FONT_SIZE));
    if (size) {
        // The size list is rebuilt for the font first, then 7 is added, and only then is the size
        // chosen, so that it is set on the finished list. Twips are twentieths of a point: 12
        // points become 240.
        size->RebuildFontSizes(fontName);
        size->AddItem(CString("7"));
        size->SetTwipSize(points * 20);
    }
}

// Fits the pane's width to its text before setting it, so longer numbers are not cut off. An id
// without a pane is ignored.
void CMainFrame::ShowInPane(UINT paneId, int a, int b) {
    int index = m_wndStatusBar.CommandToIndex(paneId);
    if (index < 0) {
        return;
    }
    CString text;
    text.Format("%d, %d", a, b);
    CClientDC dc(this);
    CSize extent = dc.GetTextExtent(text);
    m_wndStatusBar.SetPaneWidth(index, extent.cx);
    m_wndStatusBar.SetPaneText(index, text, TRUE);
}

void CMainFrame::ShowPositionInStatusBar(int x, int y) {
    ShowInPane(ID_PANE_POSITION, x, y);
}
void CMainFrame::ShowSizeInStatusBar(int cx, int cy) {
    ShowInPane(ID_PANE_SIZE, cx, cy);
}

CWnd* CMainFrame::CurrentStepView() {
    // The active view may be one inside a step view (the Edit view's canvas, once clicked).
    CWnd* view = GetActiveView();
    // Climbs until the parent is this frame or there is none. With the canvas active, its parent
    // is the Edit view, so the loop steps up once and stops there, as that view's parent is the
    // frame. No active view gives null.
    while (view != nullptr && view->GetParent() != nullptr && view->GetParent() != this) {
        view = view->GetParent();
    }
    return view;
}

bool CMainFrame::EditViewIsCurrent() {
    CWnd* view = CurrentStepView();
    return view && view->IsKindOf(RUNTIME_CLASS(CEditFrmVw));
}

// The author's choice and the current view must both allow the bar. A bar already in the right
// state returns early, so repeated calls cause no further layout passes.
void CMainFrame::ShowBarForView(CMFCToolBar& bar, BOOL wanted) {
    if (!bar.m_hWnd) {
        return;
    }
    BOOL show = wanted && EditViewIsCurrent();
    if (show == bar.IsWindowVisible()) {
        return;
    }
    ShowPane(&bar, show, FALSE, show);
    RecalcLayout();
}

void CMainFrame::ShowEditToolbarForView() {
    ShowBarForView(m_wndEditBar, m_bShowEditBar);
}
void CMainFrame::ShowFormatToolbarForView() {
    ShowBarForView(m_wndFormatBar, m_bShowFormatBar);
}
void CMainFrame::ShowAlignToolbarForView() {
    ShowBarForView(m_wndAlignBar, m_bShowAlignBar);
}

void CMainFrame::UpdateToolbarsForView(BOOL recalc) {
    // Both buttons are used together, so six buttons are required before either index is read; a
    // shorter bar is left alone.
    CMFCToolBarButton* indicator = m_wndStepsBar.GetCount() > 5 ? m_wndStepsBar.GetButton(4) : nullptr;
    CMFCToolBarButton* toggle = m_wndStepsBar.GetCount() > 5 ? m_wndStepsBar.GetButton(5) : nullptr;
    if (!indicator || !toggle) {
        return;
    }
    if (EditViewIsCurrent()) {
        CMetaMPage* screen = CEditFrmVw::Instance() ? CEditFrmVw::Instance()->GetCurrentPage() : nullptr;
        if (screen && kv::IsQuestionScreenType(screen->Type)) {
            // The toggle's picture follows the screen's mode: image 11 in composition mode, 10
            // outside it.
            toggle->SetImage(screen->CompositionMode ? 11 : 10);
            toggle->SetStyle(TBBS_BUTTON);
            toggle->SetVisible(TRUE);
            indicator->SetStyle(TBBS_BUTTON);
            indicator->SetVisible(TRUE);
        } else {
            indicator->SetStyle(TBBS_BUTTON);
            toggle->SetStyle(TBBS_BUTTON);
            indicator->SetVisible(FALSE);
            toggle->SetVisible(FALSE);
        }
        m_wndStepsBar.AdjustLayout();
        if (recalc) {
            RecalcLayout();
        }
    } else if (indicator->IsVisible() || toggle->IsVisible()) {
        indicator->SetVisible(FALSE);
        toggle->SetVisible(FALSE);
        m_wndStepsBar.AdjustLayout();
    }
}

HBRUSH CMainFrame::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    return OnCtlColorCommon(pDC, pWnd, nCtlColor);
}

void CMainFrame::OnSetGraphicsLibraryLocation() {
    kv::ChooseGraphicsLibraryLocation();
}
