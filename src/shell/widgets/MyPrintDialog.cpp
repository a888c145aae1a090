/*
 * Builds the print dialog from a table of controls and keeps three check boxes in step with three
 * BOOL members. When the dialog opens, OnInitDialog copies the members into the boxes; from then
 * on a click on a box copies its state back into its member. A caller therefore sets the members
 * before showing the dialog and reads them once it has closed.
 */
#include "shell/widgets/MyPrintDialog.h"

#include "platform/ui/window/MessageMap.h"

IMPLEMENT_DYNAMIC(CMyPrintDialog, CPrintDialog)

BEGIN_MESSAGE_MAP(CMyPrintDialog, CPrintDialog)
ON_BN_CLICKED(IDC_PRINT_GLOSSARY_SCREENS, &CMyPrintDialog::OnGlossaryScreens)
ON_BN_CLICKED(IDC_PRINT_POPUP_SCREENS, &CMyPrintDialog::OnPopupScreens)
ON_BN_CLICKED(IDC_PRINT_COURSE_SCREENS, &CMyPrintDialog::OnCourseScreens)
END_MESSAGE_MAP()

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;

// A row gives the kind, id, text, left, top, width and height in dialog units, then extra styles.
// WS_GROUP on the first radio button starts a new group there. The height of 100 on the printer
// list includes its dropped-down part.
const DlgItem kItems[] = {
    {DlgItemKind::GroupBox, IDC_STATIC, "Printer", 7, 4, 262, 30},
    {DlgItemKind::LText, IDC_STATIC, "&Name:", 14, 17, 30, 8},
    {DlgItemKind::ComboBox, IDC_PRINT_PRINTER, "", 46, 15, 216, 100, CBS_DROPDOWNLIST | WS_VSCROLL},
    {DlgItemKind::GroupBox, IDC_STATIC, "Print range", 7, 40, 130, 70},
    {DlgItemKind::AutoRadioButton, IDC_PRINT_ALL, "&All", 14, 52, 100, 10, WS_GROUP},
    {DlgItemKind::AutoRadioButton, IDC_PRINT_PAGES, "Screens", 14, 66, 40, 10},
    {DlgItemKind::LText, IDC_STATIC, "&from:", 22, 80, 20, 8},
    {DlgItemKind::EditText, IDC_PRINT_FROM, "", 42, 78, 26, 12, ES_NUMBER},
    {DlgItemKind::LText, IDC_STATIC, "&to:", 74, 80, 12, 8},
    {DlgItemKind::EditText, IDC_PRINT_TO, "", 88, 78, 26, 12, ES_NUMBER},
    {DlgItemKind::AutoRadioButton, IDC_PRINT_CURRENT, "&Current screen", 14, 94, 100, 10},
    {DlgItemKind::GroupBox, IDC_STATIC, "Copies", 143, 40, 126, 70},
    {DlgItemKind::LText, IDC_STATIC, "Number of &copies:", 150, 54, 64, 8},
    {DlgItemKind::EditText, IDC_PRINT_COPIES, "1", 220, 52, 30, 12, ES_NUMBER},
    {DlgItemKind::AutoCheckBox, IDC_PRINT_COLLATE, "C&ollate", 150, 72, 60, 10},
    {DlgItemKind::AutoCheckBox, IDC_PRINT_COURSE_SCREENS, "Course screens", 14, 116, 200, 10},
    {DlgItemKind::AutoCheckBox, IDC_PRINT_POPUP_SCREENS, "Popup screens", 14, 128, 200, 10},
    {DlgItemKind::AutoCheckBox, IDC_PRINT_GLOSSARY_SCREENS, "Glossary screens (*1 page per definition)", 14,
     140, 200, 10},
    {DlgItemKind::DefPushButton, IDOK, "OK", 164, 156, 50, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 219, 156, 50, 14},
};
} // namespace

// The rightmost controls end at 219 + 50 = 269 and the lowest at 156 + 14 = 170, so a size of 276
// by 177 leaves 7 units on both sides, like the left margin.
KV_DIALOG_TEMPLATE(IDD_PRINT_SCREENS, "Print", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 276,
                   177, "MS Sans Serif", 8, kItems);

CMyPrintDialog::CMyPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd)
    : CPrintDialog(bPrintSetupOnly, dwFlags, pParentWnd) {}

BOOL CMyPrintDialog::OnInitDialog() {
    CPrintDialog::OnInitDialog();
    const struct {
        int id;
        BOOL value;
    } boxes[] = {{IDC_PRINT_GLOSSARY_SCREENS, m_bGlossaryScreens},
                 {IDC_PRINT_POPUP_SCREENS, m_bPopupScreens},
                 {IDC_PRINT_COURSE_SCREENS, m_bCourseScreens}};
    for (const auto& b : boxes) {
        // A box that the dialog on screen does not have is skipped, and its member keeps its
        // value.
        if (GetDlgItem(b.id)) {
            CheckDlgButton(b.id, b.value ? 1 : 0);
        }
    }
    return TRUE;
}

// An automatic check box has already toggled itself when the click arrives, so the state read here
// is the new one.
void CMyPrintDialog::OnGlossaryScreens() {
    m_bGlossaryScreens = IsDlgButtonChecked(IDC_PRINT_GLOSSARY_SCREENS) != 0;
}
void CMyPrintDialog::OnPopupScreens() {
    m_bPopupScreens = IsDlgButtonChecked(IDC_PRINT_POPUP_SCREENS) != 0;
}
void CMyPrintDialog::OnCourseScreens() {
    m_bCourseScreens = IsDlgButtonChecked(IDC_PRINT_COURSE_SCREENS) != 0;
}
