/*
 * Edits the theme and three options of a progress bar. The theme list is built at opening from one
 * fixed entry and the subfolders of the themes folder, and FindThemeItem then picks the entry for
 * the caller's theme. The options travel both ways in DoDataExchange, while the theme name is read
 * back there but selected in OnInitDialog, because the list is still unfilled at the first
 * exchange.
 */
#include "dialogs/options/OptionIds.h"
#include "dialogs/options/SmallDialogs.h"
#include "platform/base/files/FileFind.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/ThemePaths.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
const DlgItem kEditProgressBarItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Theme", 7, 7, 100, 8},
    {DlgItemKind::ComboBox, IDC_BAR_THEME, "", 7, 18, 140, 100, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Options:", 7, 38, 100, 8},
    {DlgItemKind::AutoCheckBox, IDC_BAR_HORIZONTAL, "Horizontal progress bar", 7, 50, 150, 10},
    {DlgItemKind::AutoCheckBox, IDC_BAR_SHADOW, "Has a shadow", 7, 63, 150, 10},
    {DlgItemKind::AutoCheckBox, IDC_BAR_MOVE_WITH_TOPIC, "Move bar with respect to (sub) topic", 7, 76, 150,
     10},
    {DlgItemKind::PushButton, IDC_BAR_HELP, "", 162, 74, 16, 14, BS_OWNERDRAW},
    {DlgItemKind::DefPushButton, IDOK, "OK", 100, 98, 50, 14, WS_GROUP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 156, 98, 50, 14},
};

// The first item from the second to the last, then the first, whose text begins with the name
// (without regard to case); -1 for none or for an empty name.
int FindThemeItem(const CComboBox& list, const CString& name) {
    const int count = list.GetCount();
    // An empty name is a prefix of every text and would match the first item tried.
    if (name.IsEmpty()) {
        return -1;
    }
    // The modulo starts the search at index 1 and ends it at index 0: with three items the order
    // is 1, 2, 0, and with a single item 1 % 1 gives 0. An empty list skips the loop, so there is
    // no division by zero.
    for (int step = 1; step <= count; ++step) {
        const int i = step % count;
        CString text;
        list.GetLBText(i, text);
        if (text.GetLength() >= name.GetLength() && text.Left(name.GetLength()).CompareNoCase(name) == 0) {
            return i;
        }
    }
    return -1;
}
} // namespace

KV_DIALOG_TEMPLATE(IDD_EDIT_PROGRESS_BAR, "Edit Progress Bar",
                   DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 214, 119, "MS Sans Serif", 8,
                   kEditProgressBarItems);

BEGIN_MESSAGE_MAP(CDlgEditProgressBar, CDialog)
ON_BN_CLICKED(IDC_BAR_HORIZONTAL, &CDlgEditProgressBar::OnOptionClicked)
ON_BN_CLICKED(IDC_BAR_SHADOW, &CDlgEditProgressBar::OnOptionClicked)
ON_BN_CLICKED(IDC_BAR_MOVE_WITH_TOPIC, &CDlgEditProgressBar::OnOptionClicked)
ON_BN_CLICKED(IDC_BAR_HELP, &CDlgEditProgressBar::OnHelp)
END_MESSAGE_MAP()

CDlgEditProgressBar::CDlgEditProgressBar(CWnd* pParent) : CDialog(IDD_EDIT_PROGRESS_BAR, pParent) {}

void CDlgEditProgressBar::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // Ties m_themes to the combo box at the first exchange; the list calls below and in
    // OnInitDialog depend on it.
    DDX_Control(pDX, IDC_BAR_THEME, m_themes);
    DDX_Check(pDX, IDC_BAR_HORIZONTAL, m_bHorizontal);
    DDX_Check(pDX, IDC_BAR_SHADOW, m_bShadow);
    DDX_Check(pDX, IDC_BAR_MOVE_WITH_TOPIC, m_bMoveWithTopic);
    // Runs on the way out of the controls. With nothing selected GetCurSel gives -1, and the theme
    // is returned as an empty string.
    if (pDX->m_bSaveAndValidate) {
        const int selected = m_themes.GetCurSel();
        m_strTheme.Empty();
        if (selected >= 0) {
            m_themes.GetLBText(selected, m_strTheme);
        }
    }
}

BOOL CDlgEditProgressBar::OnInitDialog() {
    CDialog::OnInitDialog();
    m_help.LoadBitmaps(IDB_HELP_QUESTION);
    m_help.AutoLoad(IDC_BAR_HELP, this);
    m_themes.AddString(CString(u"Default"));
    const CString themes = kv::InstalledThemesFolder();
    CFileFind find;
    BOOL more = find.FindFile(themes + u"/*.*");
    while (more) {
        // FindNextFile makes an entry current and tells whether another follows, so the entry is
        // handled after the call; leaving the loop on a false result at once would lose the last
        // one.
        more = find.FindNextFile();
        // The "." and ".." entries are directories too and must not show up as themes.
        if (find.IsDirectory() && !find.IsDots()) {
            m_themes.AddString(find.GetFileName());
        }
    }
    // A theme that is not found gives -1, which leaves the list without a selection.
    m_themes.SetCurSel(FindThemeItem(m_themes, m_strTheme));
    return TRUE;
}

// Copies the ticks straight from the controls instead of through UpdateData, so m_strTheme is not
// touched. The members follow each click, so they can differ from the caller's values after Cancel
// as well.
void CDlgEditProgressBar::OnOptionClicked() {
    m_bHorizontal = IsDlgButtonChecked(IDC_BAR_HORIZONTAL) ? 1 : 0;
    m_bShadow = IsDlgButtonChecked(IDC_BAR_SHADOW) ? 1 : 0;
    m_bMoveWithTopic = IsDlgButtonChecked(IDC_BAR_MOVE_WITH_TOPIC) ? 1 : 0;
}

void CDlgEditProgressBar::OnHelp() {
    AfxMessageBox(
        CString(
            u"Typically, the bar progresses according to its position with respect to the lowest level of "
            u"the topic.  So, as a user moves through a course, the bar will only increase.\n\n"
            u"By checking the box, the progress bar behaviour will be changed so that its position is "
            u"worked out only with respect to the current sub-topic.  In this case, as a user moves "
            u"through a course, the bar will increase only as the bar moves through a sub-topic and "
            u"decrease when the user moves to a prior screen in a sub-topic or enters a sub-topic."),
        MB_OK | MB_ICONINFORMATION);
}
