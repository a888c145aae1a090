/*
 * Asks for a Word file and for the screens to print into it: all, a numbered range or the current
 * one. The path, the numbers and the three kinds of screen go through DoDataExchange. The radio
 * buttons and the "open" box do not: ShowRange and OnInitDialog show their members, and OnRange
 * and OnOpenAfter store each click. OK is enabled by the path alone.
 */
#include "dialogs/options/OptionIds.h"
#include "dialogs/options/SmallDialogs.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/WindowStyles.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// Each radio button carries WS_GROUP and so forms a group of its own, because other controls stand
// between them. Windows therefore does not clear the other two when one is clicked; OnRange and
// ShowRange do that.
const DlgItem kPrintToWordDocumentItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Select Word document name and path:", 7, 7, 200, 8},
    {DlgItemKind::EditText, IDC_WORD_PATH, "", 7, 18, 215, 13, ES_AUTOHSCROLL},
    {DlgItemKind::PushButton, IDC_BROWSE, "...", 226, 17, 20, 14},
    {DlgItemKind::AutoCheckBox, IDC_WORD_OPEN_AFTER, "Open Word document on completion of printing", 7, 35,
     200, 10},
    {DlgItemKind::GroupBox, IDC_STATIC, "Select range", 7, 50, 239, 88},
    {DlgItemKind::AutoRadioButton, IDC_WORD_ALL, "&All", 14, 62, 60, 10, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_WORD_COURSE_SCREENS, "Course screens", 28, 75, 180, 10, WS_GROUP},
    {DlgItemKind::AutoCheckBox, IDC_WORD_GLOSSARY_SCREENS, "Glossary screens (*1 page per definition)", 28,
     87, 180, 10},
    {DlgItemKind::AutoCheckBox, IDC_WORD_POPUP_SCREENS, "Popup screens", 28, 99, 180, 10},
    {DlgItemKind::AutoRadioButton, IDC_WORD_SCREENS, "Screens", 14, 112, 45, 10, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "&from:", 62, 113, 20, 8},
    {DlgItemKind::EditText, IDC_WORD_FROM, "", 84, 111, 30, 12, ES_NUMBER},
    {DlgItemKind::LText, IDC_STATIC, "&to:", 120, 113, 14, 8},
    {DlgItemKind::EditText, IDC_WORD_TO, "", 136, 111, 30, 12, ES_NUMBER},
    {DlgItemKind::AutoRadioButton, IDC_WORD_CURRENT, "&Current screen", 14, 125, 80, 10,
     WS_GROUP | WS_TABSTOP},
    {DlgItemKind::DefPushButton, IDOK, "OK", 140, 142, 50, 14, WS_GROUP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 196, 142, 50, 14},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_PRINT_TO_WORD, "Print to Word document",
                   DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 253, 161, "MS Sans Serif", 8,
                   kPrintToWordDocumentItems);

// The first entry covers a span of ids: IDC_WORD_CURRENT has to lie between its two ends for a
// click on that button to reach OnRange.
BEGIN_MESSAGE_MAP(CDlgPrintToWordDocument, CDialog)
ON_CONTROL_RANGE(BN_CLICKED, IDC_WORD_ALL, IDC_WORD_SCREENS, &CDlgPrintToWordDocument::OnRange)
ON_BN_CLICKED(IDC_BROWSE, &CDlgPrintToWordDocument::OnBrowse)
ON_EN_CHANGE(IDC_WORD_PATH, &CDlgPrintToWordDocument::OnPathChange)
ON_BN_CLICKED(IDC_WORD_OPEN_AFTER, &CDlgPrintToWordDocument::OnOpenAfter)
END_MESSAGE_MAP()

CDlgPrintToWordDocument::CDlgPrintToWordDocument(CWnd* pParent) : CDialog(IDD_PRINT_TO_WORD, pParent) {}

void CDlgPrintToWordDocument::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_WORD_COURSE_SCREENS, m_bCourseScreens);
    DDX_Check(pDX, IDC_WORD_GLOSSARY_SCREENS, m_bGlossaryScreens);
    DDX_Check(pDX, IDC_WORD_POPUP_SCREENS, m_bPopupScreens);
    DDX_Text(pDX, IDC_WORD_FROM, m_nFrom);
    DDX_Text(pDX, IDC_WORD_TO, m_nTo);
    DDX_Text(pDX, IDC_WORD_PATH, m_strWordPath);
}

BOOL CDlgPrintToWordDocument::OnInitDialog() {
    CDialog::OnInitDialog();
    // The base call has filled the exchanged controls; the radio buttons and the "open" box have
    // to be set by hand, as DoDataExchange leaves them out.
    ShowRange();
    CheckDlgButton(IDC_WORD_OPEN_AFTER, m_bOpenOnCompletion ? BST_CHECKED : BST_UNCHECKED);
    OnPathChange();
    return TRUE;
}

void CDlgPrintToWordDocument::ShowRange() {
    CheckDlgButton(IDC_WORD_ALL, m_bAll ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_WORD_SCREENS, m_bRange ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_WORD_CURRENT, m_bCurrent ? BST_CHECKED : BST_UNCHECKED);
}

void CDlgPrintToWordDocument::OnRange(UINT id) {
    // Typed numbers and ticks must be taken in first, because UpdateData(FALSE) at the end writes
    // the exchanged members back over the controls.
    if (!UpdateData(TRUE)) {
        return;
    }
    const int state = IsDlgButtonChecked(static_cast<int>(id)) ? 1 : 0;
    // Exactly one flag ends up set, as the clicked button is checked by then. A click on "Screens"
    // gives state 1, so m_bRange becomes 1 while m_bAll and m_bCurrent become !1, that is 0.
    m_bAll = id == IDC_WORD_ALL ? state : !state;
    m_bRange = id == IDC_WORD_SCREENS ? state : !state;
    m_bCurrent = id == IDC_WORD_CURRENT ? state : !state;
    ShowRange();
    UpdateData(FALSE);
}

// Nothing can be printed into no file: OK waits for a path.
void CDlgPrintToWordDocument::OnPathChange() {
    GetDlgItem(IDOK)->EnableWindow(GetDlgItemText(IDC_WORD_PATH).IsEmpty() ? FALSE : TRUE);
}

void CDlgPrintToWordDocument::OnBrowse() {
    // A number field that cannot be read stops here, before the file dialog opens.
    if (!UpdateData(TRUE)) {
        return;
    }
    // FALSE makes this a save dialog; a name typed without an extension gets "doc", and an
    // existing file has to be confirmed.
    CFileDialog dlg(FALSE, u"doc", m_strWordPath, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST,
                    u"Word document (*.doc,*.docx)|*.doc;*.docx||", this);
    if (dlg.DoModal() == IDOK) {
        m_strWordPath = dlg.GetPathName();
    }
    UpdateData(FALSE);
    // Sets OK from the text now shown, without relying on the write above to send a change notice.
    OnPathChange();
}

void CDlgPrintToWordDocument::OnOpenAfter() {
    // Without this the member would keep the caller's value, since OK does not exchange this box.
    m_bOpenOnCompletion = IsDlgButtonChecked(IDC_WORD_OPEN_AFTER) ? 1 : 0;
}
