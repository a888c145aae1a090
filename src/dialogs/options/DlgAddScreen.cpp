/*
 * Lets the user pick a page template from a list with a preview picture beside it. kLayouts feeds
 * everything: its rows fill the list in order, and the selected position then serves as the index
 * into the table for both the preview and the result. OK or a double click stores the chosen row's
 * layout number in m_nLayout.
 */
#include "dialogs/options/OptionIds.h"
#include "dialogs/options/SmallDialogs.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/widgets/WindowHelpers.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// The list must stay without a sorting style, since a list position is used directly as a row of
// kLayouts.
const DlgItem kAddScreenItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Select the template to use:", 7, 7, 170, 8},
    {DlgItemKind::ListBox, IDC_ADD_SCREEN_LIST, "", 7, 18, 170, 90, WS_VSCROLL | WS_TABSTOP},
    {DlgItemKind::Control, IDC_ADD_SCREEN_PREVIEW, "", 185, 18, 110, 90,
     SS_BITMAP | SS_CENTERIMAGE | SS_SUNKEN, 0, "STATIC"},
    {DlgItemKind::DefPushButton, IDOK, "OK", 190, 113, 50, 14, WS_GROUP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 245, 113, 50, 14},
};

struct Layout {
    const char* name;
    UINT preview;
    // The number handed to the caller, which is not the list position: "Text only" is row 10 but
    // gives 15, "Blank" is row 11 and gives 16.
    int index;
};
const Layout kLayouts[] = {
    {"Graphic top left  - Ctrl+F1", 172, 0},
    {"Graphic top right  - Ctrl+F2", 181, 1},
    {"Graphic bottom left  - Ctrl+F3", 180, 2},
    {"Graphic bottom right  - Ctrl+F4", 179, 3},
    {"Two graphics - top left, bottom right  - Ctrl+F5", 178, 4},
    {"Two graphics - top right, bottom left  - Ctrl+F6", 177, 5},
    {"Graphic top  - Ctrl+F7", 176, 6},
    {"Graphic left  - Ctrl+F8", 175, 7},
    {"Graphic bottom  - Ctrl+F9", 174, 8},
    {"Graphic right  - Ctrl+F10", 182, 9},
    {"Text only  - Ctrl+F11", 173, 15},
    {"Blank  - Ctrl+F12", IDB_LAYOUT_BLANK, 16},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_ADD_SCREEN, "Template", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 302,
                   134, "MS Sans Serif", 8, kAddScreenItems);

BEGIN_MESSAGE_MAP(CDlgAddScreen, CDialog)
ON_WM_CTLCOLOR()
ON_LBN_SELCHANGE(IDC_ADD_SCREEN_LIST, &CDlgAddScreen::OnSelectionChange)
ON_LBN_DBLCLK(IDC_ADD_SCREEN_LIST, &CDlgAddScreen::OnTemplateChosen)
END_MESSAGE_MAP()

CDlgAddScreen::CDlgAddScreen(CWnd* pParent) : CDialog(IDD_ADD_SCREEN, pParent) {}

BOOL CDlgAddScreen::OnInitDialog() {
    CDialog::OnInitDialog();
    m_list.SubclassDlgItem(IDC_ADD_SCREEN_LIST, this);
    for (const Layout& layout : kLayouts) {
        m_list.AddString(CString(layout.name));
    }
    m_list.SetCurSel(0);
    // Selecting from code sends no selection message, so the first preview is loaded by hand.
    OnSelectionChange();
    return TRUE;
}

void CDlgAddScreen::OnSelectionChange() {
    const int selected = m_list.GetCurSel();
    // GetCurSel gives a negative value when nothing is selected.
    if (selected < 0 || selected >= static_cast<int>(std::size(kLayouts))) {
        return;
    }
    m_nPreviewBitmap = kLayouts[selected].preview;
    // The old bitmap is released first, because m_preview can own one handle at a time.
    m_preview.DeleteObject();
    auto* preview = static_cast<CStatic*>(GetDlgItem(IDC_ADD_SCREEN_PREVIEW));
    // If the picture cannot be loaded, the preview is emptied instead of keeping the previous
    // template's picture.
    preview->SetBitmap(m_preview.LoadBitmap(m_nPreviewBitmap) ? m_preview.GetSafeHandle() : nullptr);
}

// A double click, or Return where the toolkit's list takes it, chooses the template at once.
void CDlgAddScreen::OnTemplateChosen() {
    // Skips OnOK when the modal loop is already ending, so the dialog is not closed twice.
    if (ContinueModal()) {
        OnOK();
    }
}

void CDlgAddScreen::OnOK() {
    const int selected = m_list.GetCurSel();
    // Without a selection m_nLayout keeps its earlier value and the dialog still closes with OK.
    if (selected >= 0 && selected < static_cast<int>(std::size(kLayouts))) {
        m_nLayout = kLayouts[selected].index;
    }
    CDialog::OnOK();
}

HBRUSH CDlgAddScreen::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    return kv::app::OnCtlColorCommon(pDC, pWnd, nCtlColor);
}
