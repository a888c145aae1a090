/*
 * Edits the auto-backup switch and an optional limit on the number of backups. The controls depend
 * on each other in a chain: the enable box unlocks the limit box, and both together unlock the
 * number. OnEnable refreshes the whole chain, RefreshLimit its last link. The smallest limit is
 * enforced on opening and again on OK, not while typing.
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
// The "5" texts set below and the note in the dialog repeat this value and have to change with it.
constexpr UINT kSmallestLimit = 5;
const DlgItem kAutoBackupSettingItems[] = {
    {DlgItemKind::AutoCheckBox, IDC_BACKUP_ENABLE, "Enable auto-backup", 7, 7, 170, 10},
    {DlgItemKind::AutoCheckBox, IDC_BACKUP_USE_LIMIT, "Set limit to number of backups created", 7, 21, 170,
     10},
    {DlgItemKind::LText, IDC_STATIC, "Limit", 18, 37, 24, 8},
    {DlgItemKind::EditText, IDC_BACKUP_LIMIT, "", 45, 35, 40, 13, ES_NUMBER | ES_AUTOHSCROLL},
    {DlgItemKind::LText, IDC_STATIC,
     "Note:\nThe minimum number that can be created is 5.\n\nThis Settings will only apply to this current project.  "
     "To apply to all future projects select the menu item:\nFile>Preferences>Set the current settings as default",
     7, 53, 173, 48},
    {DlgItemKind::DefPushButton, IDOK, "OK", 75, 104, 50, 14, WS_GROUP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 130, 104, 50, 14},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_AUTO_BACKUP, "Auto-backup settings",
                   DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 187, 124, "MS Sans Serif", 8,
                   kAutoBackupSettingItems);

BEGIN_MESSAGE_MAP(CDlgAutoBackupSetting, CDialog)
ON_WM_CTLCOLOR()
ON_BN_CLICKED(IDC_BACKUP_ENABLE, &CDlgAutoBackupSetting::OnEnable)
ON_BN_CLICKED(IDC_BACKUP_USE_LIMIT, &CDlgAutoBackupSetting::RefreshLimit)
END_MESSAGE_MAP()

CDlgAutoBackupSetting::CDlgAutoBackupSetting(CWnd* pParent) : CDialog(IDD_AUTO_BACKUP, pParent) {}

void CDlgAutoBackupSetting::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_BACKUP_ENABLE, m_bEnable);
    DDX_Text(pDX, IDC_BACKUP_LIMIT, m_nLimit);
    DDX_Check(pDX, IDC_BACKUP_USE_LIMIT, m_bLimit);
}

BOOL CDlgAutoBackupSetting::OnInitDialog() {
    CDialog::OnInitDialog();
    // Runs after the base class, whose exchange has ticked the boxes that are read here.
    OnEnable();
    // Covers a small preset with the limit switched on, where RefreshLimit leaves the text alone:
    // a stored 2 shows as 5.
    if (m_nLimit < kSmallestLimit) {
        m_nLimit = kSmallestLimit;
        SetDlgItemText(IDC_BACKUP_LIMIT, CString(u"5"));
    }
    return TRUE;
}

void CDlgAutoBackupSetting::OnEnable() {
    // Greying the limit box keeps its tick, so switching auto-backup off and on again brings the
    // limit back, though with the number at 5.
    GetDlgItem(IDC_BACKUP_USE_LIMIT)->EnableWindow(IsDlgButtonChecked(IDC_BACKUP_ENABLE) ? TRUE : FALSE);
    RefreshLimit();
}

void CDlgAutoBackupSetting::RefreshLimit() {
    const bool limited = IsDlgButtonChecked(IDC_BACKUP_ENABLE) && IsDlgButtonChecked(IDC_BACKUP_USE_LIMIT);
    if (!limited) {
        // Switching the limit off discards the number: a 12 becomes 5, and OK then stores 5.
        SetDlgItemText(IDC_BACKUP_LIMIT, CString(u"5"));
    }
    GetDlgItem(IDC_BACKUP_LIMIT)->EnableWindow(limited ? TRUE : FALSE);
}

void CDlgAutoBackupSetting::OnOK() {
    // If the controls cannot be read into the members, the dialog stays open.
    if (!UpdateData(TRUE)) {
        return;
    }
    if (m_nLimit < kSmallestLimit) {
        m_nLimit = kSmallestLimit;
    }
    // Ends the dialog directly, because CDialog::OnOK would read the controls once more: a typed
    // 3, raised to 5 above, would become 3 again.
    EndDialog(IDOK);
}

HBRUSH CDlgAutoBackupSetting::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    return kv::app::OnCtlColorCommon(pDC, pWnd, nCtlColor);
}
