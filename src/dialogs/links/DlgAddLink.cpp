/*
 * Lets the user point a link at a screen, a URL or script code, and keeps flags, enabled controls
 * and the screen list in step. The kind radios lead to EnterScreenKind or EnterOtherKind, and the
 * combo decides which of the document's screen lists are shown. Changes to the screen choice
 * refresh the dialog through EnableSizeControls and then FillScreenList. m_nTargetScreenId is the
 * chosen screen, -1 for none, and decides about OK while linking to a screen. The members set by
 * the caller are read from OnInitDialog on, so they must be in place before the dialog opens.
 */
#include "dialogs/links/DlgAddLink.h"

#include "dialogs/layout/LinkScreenRules.h"
#include "dialogs/links/DlgAddGlossaryItem.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/CoursePage.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// UDS_AUTOBUDDY ties a spin to the control just before it, so each number box must stay directly
// ahead of its spin in the template. UDS_SETBUDDYINT makes the arrows write the number into that
// box.
constexpr DWORD kLinkSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS;
const DlgItem kAddLinkItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Link text:", 7, 9, 50, 8},
    {DlgItemKind::EditText, IDC_LINK_TEXT, "", 60, 7, 222, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC,
     "For accessibility reasons you may enter a title (short description) to a link.\nLink titles are usually "
     "readable by screen readers",
     7, 26, 275, 18},
    {DlgItemKind::LText, IDC_STATIC, "Title:", 7, 50, 50, 8},
    {DlgItemKind::EditText, IDC_LINK_TITLE, "", 60, 48, 222, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::AutoRadioButton, IDC_LINK_TO_SCREEN, "Link to a screen", 7, 70, 120, 10,
     WS_GROUP | WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Type:", 17, 86, 30, 8},
    {DlgItemKind::ComboBox, IDC_LINK_SOURCE, "", 50, 84, 232, 100,
     CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {DlgItemKind::Control, IDC_LINK_SCREENS, "", 17, 102, 265, 120,
     LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 0, "SysListView32"},
    {DlgItemKind::AutoCheckBox, IDC_LINK_POPUP, "Open screen in a new window (a \"popup\")", 17, 228, 200, 10,
     WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Window size:", 27, 244, 50, 8},
    {DlgItemKind::AutoRadioButton, IDC_LINK_MAXIMUM, "Maximum", 80, 243, 50, 10, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::AutoRadioButton, IDC_LINK_CUSTOM, "Custom", 135, 243, 40, 10},
    {DlgItemKind::LText, IDC_STATIC, "width", 80, 260, 22, 8},
    {DlgItemKind::EditText, IDC_LINK_WIDTH, "", 104, 258, 40, 13,
     ES_NUMBER | ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP},
    {DlgItemKind::Control, IDC_LINK_WIDTH_SPIN, "", 144, 258, 10, 13, kLinkSpin, 0, "msctls_updown32"},
    {DlgItemKind::LText, IDC_STATIC, "height", 162, 260, 24, 8},
    {DlgItemKind::EditText, IDC_LINK_HEIGHT, "", 188, 258, 40, 13, ES_NUMBER | ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::Control, IDC_LINK_HEIGHT_SPIN, "", 228, 258, 10, 13, kLinkSpin, 0, "msctls_updown32"},
    {DlgItemKind::AutoRadioButton, IDC_LINK_TO_URL, "Link to a URL (opens in a new window)", 7, 282, 200, 10,
     WS_TABSTOP},
    {DlgItemKind::EditText, IDC_LINK_URL, "", 17, 296, 265, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::AutoRadioButton, IDC_LINK_TO_SCRIPT,
     "Advanced: Link to Javascript code (e.g. ksv.close();)", 7, 316, 220, 10, WS_TABSTOP},
    {DlgItemKind::EditText, IDC_LINK_SCRIPT, "", 17, 330, 265, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::DefPushButton, IDOK, "OK", 178, 355, 50, 14, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 232, 355, 50, 14, WS_TABSTOP},
};

// The order matters: OnSourceChange works with the positions 0 to 3, and CreateGlossaryItem
// selects position 3 for the glossary screens.
const char16_t* const kSources[] = {u"Course screens", u"Course and Popups only screens",
                                    u"Popups only screens", u"Glossary screens",
                                    u"Create a new Glossary item and link to it."};
} // namespace

KV_DIALOG_TEMPLATE(IDD_ADD_LINK, "Add link", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 289,
                   376, "MS Sans Serif", 8, kAddLinkItems);

BEGIN_MESSAGE_MAP(CDlgAddLink, CDialog)
ON_BN_CLICKED(IDC_LINK_TO_SCREEN, &CDlgAddLink::OnScreenKind)
ON_BN_CLICKED(IDC_LINK_TO_URL, &CDlgAddLink::OnUrlKind)
ON_BN_CLICKED(IDC_LINK_TO_SCRIPT, &CDlgAddLink::OnScriptKind)
ON_BN_CLICKED(IDC_LINK_POPUP, &CDlgAddLink::OnPopupBox)
ON_BN_CLICKED(IDC_LINK_MAXIMUM, &CDlgAddLink::OnMaximum)
ON_BN_CLICKED(IDC_LINK_CUSTOM, &CDlgAddLink::OnCustom)
ON_CBN_SELCHANGE(IDC_LINK_SOURCE, &CDlgAddLink::OnSourceChange)
ON_EN_CHANGE(IDC_LINK_URL, &CDlgAddLink::OnUrlChange)
ON_EN_CHANGE(IDC_LINK_SCRIPT, &CDlgAddLink::OnScriptChange)
ON_MESSAGE(UWM_LIST_CHANGED, &CDlgAddLink::OnRowChosen)
ON_MESSAGE(UWM_CELL_EDITED, &CDlgAddLink::OnCellEdited)
END_MESSAGE_MAP()

CDlgAddLink::CDlgAddLink(CWnd* pParent) : CDialog(IDD_ADD_LINK, pParent) {}

// Attaches the controls, then moves texts and sizes. The radios, the popup box and the chosen row
// are not exchanged here: their handlers update the members at each click, so a new control of
// that sort needs a handler of its own.
void CDlgAddLink::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LINK_SCREENS, m_screens);
    DDX_Control(pDX, IDC_LINK_SOURCE, m_source);
    DDX_Control(pDX, IDC_LINK_WIDTH_SPIN, m_widthSpin);
    DDX_Control(pDX, IDC_LINK_HEIGHT_SPIN, m_heightSpin);
    DDX_Text(pDX, IDC_LINK_TEXT, m_strLinkText);
    DDX_Text(pDX, IDC_LINK_TITLE, m_strTitle);
    DDX_Text(pDX, IDC_LINK_URL, m_strUrl);
    DDX_Text(pDX, IDC_LINK_SCRIPT, m_strScript);
    DDX_Text(pDX, IDC_LINK_WIDTH, m_nWidth);
    DDX_Text(pDX, IDC_LINK_HEIGHT, m_nHeight);
}

bool CDlgAddLink::Checked(int id) {
    return IsDlgButtonChecked(id) == BST_CHECKED;
}

void CDlgAddLink::Enable(int id, bool on) {
    if (CWnd* item = GetDlgItem(id)) {
        item->EnableWindow(on ? TRUE : FALSE);
    }
}

void CDlgAddLink::EnableOk(bool on) {
    Enable(IDOK, on);
}

BOOL CDlgAddLink::OnInitDialog() {
    // The combo is attached by hand because its entries are added before the base call, and that
    // call is what attaches the other controls.
    CDataExchange attach(this, FALSE);
    DDX_Control(&attach, IDC_LINK_SOURCE, m_source);
    for (const char16_t* source : kSources) {
        m_source.AddString(CString(source));
    }
    CDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    // The kind radios are not numbered in a row: each is set on its own.
    CheckDlgButton(IDC_LINK_TO_SCREEN, m_bLinkToScreen ? BST_CHECKED : BST_UNCHECKED);
    // m_bLinkToScreen goes first: when it is set, m_bLinkToScript has no say, and when neither is
    // set the link is a URL.
    CheckDlgButton(IDC_LINK_TO_SCRIPT, !m_bLinkToScreen && m_bLinkToScript ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_LINK_TO_URL, !m_bLinkToScreen && !m_bLinkToScript ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_LINK_POPUP, m_bPopup ? BST_CHECKED : BST_UNCHECKED);
    CheckRadioButton(IDC_LINK_MAXIMUM, IDC_LINK_CUSTOM, m_bMaximumSize ? IDC_LINK_MAXIMUM : IDC_LINK_CUSTOM);
    // The arrows run from the smallest link window up to the size of the course page.
    m_widthSpin.SetRange32(kv::kLinkWindowMinWidth, kv::GetCoursePageWidth());
    m_heightSpin.SetRange32(kv::kLinkWindowMinHeight, kv::GetCoursePageHeight());
    m_screens.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    m_screens.InsertColumn(0, u"", LVCFMT_LEFT, 15);
    m_screens.InsertColumn(1, u"Screen", LVCFMT_LEFT, 320);
    // Column 0 holds the ">" of the chosen screen and column 1 its label; neither is meant for
    // typing.
    m_screens.SetReadOnlyColumn(0);
    m_screens.SetReadOnlyColumn(1);
    // SetCurSel sends no change message, so OnSourceChange does not run and the list flags keep
    // the values they came with.
    m_source.SetCurSel(0);
    // Ticking a radio from code sends no click either, so the method for the kind is called here
    // to set up the controls and the list.
    if (m_bLinkToScreen) {
        EnterScreenKind();
    } else {
        EnterOtherKind(m_bLinkToScript != 0);
    }
    return TRUE;
}

// The kinds.

void CDlgAddLink::OnScreenKind() {
    EnterScreenKind();
}
void CDlgAddLink::OnUrlKind() {
    EnterOtherKind(false);
}
void CDlgAddLink::OnScriptKind() {
    EnterOtherKind(true);
}

// Leaves m_nTargetScreenId alone: a target set before the dialog opened is marked in the list at
// once. After a visit to another kind it is -1, and OK waits until a row is chosen.
void CDlgAddLink::EnterScreenKind() {
    m_bLinkToScreen = 1;
    m_bLinkToScript = 0;
    Enable(IDC_LINK_SCREENS, true);
    Enable(IDC_LINK_SOURCE, true);
    Enable(IDC_LINK_URL, false);
    Enable(IDC_LINK_SCRIPT, false);
    Enable(IDC_LINK_POPUP, true);
    // Has the last word on the popup box just enabled, and turns it off again for popup and
    // glossary sources.
    EnableSizeControls();
    FillScreenList();
}

// Serves both the URL and the script kind. The target is dropped, so on return to the screen kind
// no row is chosen, unless a glossary item was created in this dialog, which FillScreenList makes
// the target again.
void CDlgAddLink::EnterOtherKind(bool script) {
    m_bLinkToScreen = 0;
    m_bLinkToScript = script ? 1 : 0;
    m_nTargetScreenId = -1;
    for (int id : {IDC_LINK_SCREENS, IDC_LINK_SOURCE, IDC_LINK_POPUP, IDC_LINK_MAXIMUM, IDC_LINK_CUSTOM,
                   IDC_LINK_WIDTH, IDC_LINK_HEIGHT, IDC_LINK_WIDTH_SPIN, IDC_LINK_HEIGHT_SPIN}) {
        Enable(id, false);
    }
    Enable(IDC_LINK_URL, !script);
    Enable(IDC_LINK_SCRIPT, script);
    // The box may already hold text from before, so OK is settled at once instead of at the next
    // keystroke. The flags must be set by now, because each handler returns early when its kind is
    // not the current one.
    if (script) {
        OnScriptChange();
    } else {
        OnUrlChange();
    }
}

void CDlgAddLink::OnUrlChange() {
    // Writing to the box from code can also raise the change message. In another kind that must
    // not alter OK, which then depends on the script or the chosen screen.
    if (m_bLinkToScreen || m_bLinkToScript) {
        return;
    }
    CString text;
    GetDlgItemText(IDC_LINK_URL, text);
    EnableOk(!text.IsEmpty());
}

void CDlgAddLink::OnScriptChange() {
    // One flag is enough here, because EnterScreenKind clears it.
    if (!m_bLinkToScript) {
        return;
    }
    CString text;
    GetDlgItemText(IDC_LINK_SCRIPT, text);
    EnableOk(!text.IsEmpty());
}

// The popup box and the window size.

void CDlgAddLink::EnableSizeControls() {
    // Each step narrows the one before: the size radios need the popup box ticked and a source
    // other than glossary, and the number boxes and spins also need "Custom". With the box ticked,
    // course screens listed and "Maximum" chosen, the radios are on and the numbers off.
    const bool popupShown = Checked(IDC_LINK_POPUP);
    const bool glossary = m_bListGlossaryScreens != 0 || m_bCreateGlossaryItem != 0;
    const bool radios = popupShown && !glossary;
    Enable(IDC_LINK_MAXIMUM, radios);
    Enable(IDC_LINK_CUSTOM, radios);
    const bool custom = radios && Checked(IDC_LINK_CUSTOM);
    for (int id : {IDC_LINK_WIDTH, IDC_LINK_HEIGHT, IDC_LINK_WIDTH_SPIN, IDC_LINK_HEIGHT_SPIN}) {
        Enable(id, custom);
    }
    // The glossary case is tested first and locks the box without changing its tick.
    if (glossary) {
        Enable(IDC_LINK_POPUP, false);
    } else if (m_bListPopupScreens) {
        // A popup screen opens only in a popup.
        CheckDlgButton(IDC_LINK_POPUP, BST_CHECKED);
        // Ticking the box from code does not call OnPopupBox, so the flag is set here as well.
        m_bPopup = 1;
        Enable(IDC_LINK_POPUP, false);
    } else {
        Enable(IDC_LINK_POPUP, true);
    }
}

void CDlgAddLink::OnPopupBox() {
    m_bPopup = Checked(IDC_LINK_POPUP) ? 1 : 0;
    EnableSizeControls();
    // The state of the box is one of the inputs of LinkListsMainScreen, so the course screens on
    // offer may change with it.
    FillScreenList();
}

void CDlgAddLink::OnMaximum() {
    // The click has already moved the radio; the flag follows here, and EnableSizeControls then
    // turns the number boxes off.
    m_bMaximumSize = 1;
    EnableSizeControls();
}

void CDlgAddLink::OnCustom() {
    m_bMaximumSize = 0;
    EnableSizeControls();
}

// The sources.

void CDlgAddLink::OnSourceChange() {
    const int choice = m_source.GetCurSel();
    CString text;
    // With no entry chosen the text stays empty and the comparisons below set all three list flags
    // to 0, which leaves the list empty.
    if (choice >= 0) {
        m_source.GetLBText(choice, text);
    }
    m_bCreateGlossaryItem = 0;
    // The entry is known by its opening words, and 26 is their length; both must change together
    // if the wording in kSources does.
    if (text.Left(26) == CString(u"Create a new Glossary item")) {
        // The list is emptied before the glossary dialog opens. If the user cancels there, it
        // stays empty and the combo stays on this entry until another source is chosen.
        m_bListCourseScreens = m_bListPopupScreens = m_bListGlossaryScreens = 0;
        m_bCreateGlossaryItem = 1;
        EnableSizeControls();
        FillScreenList();
        CreateGlossaryItem();
        return;
    }
    // Position 1 sets two flags and so lists course and popup screens together; position 2 sets
    // the popup flag alone.
    m_bListCourseScreens = choice == 0 || choice == 1;
    m_bListPopupScreens = choice == 1 || choice == 2;
    m_bListGlossaryScreens = choice == 3;
    if (m_bListGlossaryScreens) {
        // Reads what the user has typed before the new size is worked out. Without this, the
        // UpdateData(FALSE) below would also put older link text and titles back into their boxes.
        UpdateData(TRUE);
        const SIZE size = kv::GlossaryPopupSize(SIZE{m_nWidth, m_nHeight},
                                                SIZE{kv::GetCoursePageWidth(), kv::GetCoursePageHeight()});
        m_nWidth = static_cast<int>(size.cx);
        m_nHeight = static_cast<int>(size.cy);
        UpdateData(FALSE);
    }
    if (m_bListPopupScreens) {
        // The radios show "Maximum", and the flag follows them.
        CheckRadioButton(IDC_LINK_MAXIMUM, IDC_LINK_CUSTOM, IDC_LINK_MAXIMUM);
        m_bMaximumSize = 1;
    }
    EnableSizeControls();
    FillScreenList();
}

// Asks for a term and description, has the callback add the screen, and then turns the dialog to
// the glossary source with the new screen as target. Each early return leaves the flags as
// OnSourceChange set them.
void CDlgAddLink::CreateGlossaryItem() {
    CDlgAddGlossaryItem item(this);
    item.m_strInitialTerm = m_strLinkText;
    // The member is only as recent as the last data exchange, so the text now in the box takes its
    // place.
    GetDlgItemText(IDC_LINK_TEXT, item.m_strInitialTerm);
    if (item.DoModal() != IDOK || !m_addGlossaryScreen) {
        return;
    }
    CMetaMPage* screen = m_addGlossaryScreen(item.m_strTerm, item.m_strDescription);
    if (screen == nullptr) {
        return;
    }
    m_bGlossaryItemCreated = 1;
    // The id is kept rather than the pointer, and FillScreenList finds the row by it.
    m_nNewGlossaryScreenId = screen->GetId();
    m_bCreateGlossaryItem = 0;
    m_bListGlossaryScreens = 1;
    // This does not trigger OnSourceChange, so the flags are set by hand above, and they must be
    // set before the two refreshing calls below read them.
    m_source.SetCurSel(3);
    EnableSizeControls();
    FillScreenList();
}

// The screen list.

void CDlgAddLink::FillScreenList() {
    // Rebuilds the rows from the source flags and marks the target's row. The old row numbers mean
    // nothing once the list is emptied, so the marked row is reset with it.
    m_screens.DeleteAllItems();
    m_nMarkedRow = -1;
    // OK follows the target id and not the marked row, so a target that the present source does
    // not list still counts as chosen.
    EnableOk(m_nTargetScreenId != -1);
    if (m_pDoc == nullptr) {
        return;
    }
    const bool popup = Checked(IDC_LINK_POPUP);
    auto add = [&](CMetaMPage* screen) {
        // A caption of "1.2" and a screen named "Intro" give "1.2 : Intro"; without the callback
        // the label starts with the colon.
        CString label = m_thumbCaption ? m_thumbCaption(screen) : CString();
        label += u" : ";
        label += screen->GetName();
        const int row = m_screens.InsertItem(m_screens.GetItemCount(), u"");
        m_screens.SetItemText(row, 1, label);
        // The row carries the screen's id, from which MarkRow gets the target without looking at
        // the document.
        m_screens.SetItemData(row, static_cast<DWORD_PTR>(screen->GetId()));
        if (screen->GetId() == m_nTargetScreenId) {
            m_nMarkedRow = row;
        }
    };
    if (m_bListCourseScreens) {
        for (POSITION pos = m_pDoc->Screens.GetHeadPosition(); pos != nullptr;) {
            CMetaMPage* screen = m_pDoc->Screens.GetNext(pos);
            // The callback, when there is one, answers in place of the screen itself.
            const bool menu = m_isMainMenu ? m_isMainMenu(screen) : screen->IsMainMenu() != FALSE;
            if (kv::LinkListsMainScreen(screen->GetType(), popup, menu)) {
                add(screen);
            }
        }
    }
    // Popup screens come before glossary screens, each list only when its flag is set. Both go
    // through the same test by screen type, which does not take the popup box into account.
    for (const auto& [listed, list] :
         {std::pair<int, CScreenList*>{m_bListPopupScreens, &m_pDoc->PopupScreens},
          std::pair<int, CScreenList*>{m_bListGlossaryScreens, &m_pDoc->GlossaryScreens}}) {
        if (!listed) {
            continue;
        }
        for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) {
            CMetaMPage* screen = list->GetNext(pos);
            if (kv::LinkListsPopupOrGlossaryScreen(screen->GetType())) {
                add(screen);
            }
        }
    }
    // Once a glossary item has been created here, each refill makes it the target again.
    if (m_bGlossaryItemCreated && m_nNewGlossaryScreenId != -1) {
        m_nTargetScreenId = m_nNewGlossaryScreenId;
        // The rows were added while the target could still be an earlier screen, so the new item's
        // row is looked up by its id.
        for (int row = 0; row < m_screens.GetItemCount(); ++row) {
            if (static_cast<int>(m_screens.GetItemData(row)) == m_nTargetScreenId) {
                m_nMarkedRow = row;
            }
        }
        EnableOk(true);
    }
    if (m_nMarkedRow >= 0) {
        m_screens.SetItemText(m_nMarkedRow, 0, u">");
        m_screens.SetSelectionMark(m_nMarkedRow);
    }
}

// Moves the ">", the selection mark and the target id together, so that they name the same screen,
// and allows OK. A row outside the list, such as the -1 that stands for no selection, changes
// nothing.
void CDlgAddLink::MarkRow(int row) {
    if (row < 0 || row >= m_screens.GetItemCount()) {
        return;
    }
    // Cleared before the new mark is set, so choosing the marked row once more leaves its ">" in
    // place.
    if (m_nMarkedRow >= 0 && m_nMarkedRow < m_screens.GetItemCount()) {
        m_screens.SetItemText(m_nMarkedRow, 0, u"");
    }
    m_nMarkedRow = row;
    m_screens.SetItemText(row, 0, u">");
    m_screens.SetSelectionMark(row);
    m_nTargetScreenId = static_cast<int>(m_screens.GetItemData(row));
    EnableOk(true);
}

LRESULT CDlgAddLink::OnRowChosen(WPARAM, LPARAM) {
    // The row comes from the list itself; the message's parameters are not used.
    MarkRow(m_screens.GetSelectionMark());
    return 0;
}

LRESULT CDlgAddLink::OnCellEdited(WPARAM, LPARAM lParam) {
    // Only the row number is taken from the message, not its text, and a null lParam leaves the
    // choice as it was.
    if (const auto* info = reinterpret_cast<const NMLVDISPINFO*>(lParam)) {
        MarkRow(info->item.iItem);
    }
    return 0;
}
