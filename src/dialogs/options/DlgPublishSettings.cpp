/*
 * Lets the author choose a publish folder for each kind of course. The kTargets table drives the
 * code: the item rows, the greying in ShowTarget, the click handlers and the check in OnOK all
 * find a target's controls through it. DoDataExchange is the exception and names each control with
 * its own member. The tick boxes decide which folder fields can be edited, and a folder picked by
 * browsing is also remembered through m_pLastPublishFolder.
 */
#include "dialogs/options/DlgPublishSettings.h"

#include "dialogs/options/FolderDialog.h"
#include "dialogs/options/OptionIds.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/WindowStyles.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;

// Ties a target's shown name to the ids of its edit box, browse button and tick box. The name also
// appears in the message of OnOK.
struct Target {
    const char* name;
    int folder, browse, useDefault;
};
// Positions matter: KV_TARGET_ROW and ShowTarget take an index into this table, and the loops
// count to 4. A further target needs a row, a higher loop limit and its own lines in
// DoDataExchange.
const Target kTargets[] = {
    {"Standalone", IDC_PUB_STANDALONE_FOLDER, IDC_PUB_STANDALONE_BROWSE, IDC_PUB_STANDALONE_DEFAULT},
    {"LAN-based database", IDC_PUB_LAN_FOLDER, IDC_PUB_LAN_BROWSE, IDC_PUB_LAN_DEFAULT},
    {"Web-based database", IDC_PUB_WEB_FOLDER, IDC_PUB_WEB_BROWSE, IDC_PUB_WEB_DEFAULT},
    {"LMS", IDC_PUB_LMS_FOLDER, IDC_PUB_LMS_BROWSE, IDC_PUB_LMS_DEFAULT},
};

// Lays out one target from its top edge y. For y = 44 the label is at 46, the edit box at 44, the
// browse button at 43 and the tick box at 60; the next row starts 36 units lower.
#define KV_TARGET_ROW(t, y)                                                                                  \
    {DlgItemKind::LText, IDC_STATIC, kTargets[t].name, 7, y + 2, 80, 8},                                     \
        {DlgItemKind::EditText, kTargets[t].folder, "", 90, y, 220, 13, ES_AUTOHSCROLL},                     \
        {DlgItemKind::PushButton, kTargets[t].browse, "Browse...", 316, y - 1, 55, 14}, {                    \
        DlgItemKind::AutoCheckBox, kTargets[t].useDefault, "Use the default location", 90, y + 16, 150, 10   \
    }
const DlgItem kPublishSettingsItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Set the publish folder for each type of course that can be published.",
     7, 7, 364, 8},
    {DlgItemKind::LText, IDC_STATIC,
     "The default location is the Published Files folder. This folder is created within the folder in which the "
     "course is saved.",
     7, 19, 364, 16},
    KV_TARGET_ROW(0, 44),
    KV_TARGET_ROW(1, 80),
    KV_TARGET_ROW(2, 116),
    KV_TARGET_ROW(3, 152),
    {DlgItemKind::DefPushButton, IDOK, "OK", 266, 189, 50, 14, WS_GROUP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 321, 189, 50, 14},
};
#undef KV_TARGET_ROW
} // namespace

KV_DIALOG_TEMPLATE(IDD_PUBLISH_SETTINGS, "Publish settings",
                   DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 378, 210, "MS Sans Serif", 8,
                   kPublishSettingsItems);

// Both ranges run from the standalone id to the LMS id, so the LAN and web ids must lie between
// them for their clicks to arrive. The handlers then look up the exact id in kTargets.
BEGIN_MESSAGE_MAP(CDlgPublishSettings, CDialog)
ON_CONTROL_RANGE(BN_CLICKED, IDC_PUB_STANDALONE_DEFAULT, IDC_PUB_LMS_DEFAULT,
                 &CDlgPublishSettings::OnDefaultClicked)
ON_CONTROL_RANGE(BN_CLICKED, IDC_PUB_STANDALONE_BROWSE, IDC_PUB_LMS_BROWSE, &CDlgPublishSettings::OnBrowse)
END_MESSAGE_MAP()

CDlgPublishSettings::CDlgPublishSettings(CWnd* pParent) : CDialog(IDD_PUBLISH_SETTINGS, pParent) {}

void CDlgPublishSettings::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_PUB_WEB_DEFAULT, m_bWebDefault);
    DDX_Check(pDX, IDC_PUB_STANDALONE_DEFAULT, m_bStandaloneDefault);
    DDX_Check(pDX, IDC_PUB_LMS_DEFAULT, m_bLMSDefault);
    DDX_Check(pDX, IDC_PUB_LAN_DEFAULT, m_bLANDefault);
    DDX_Text(pDX, IDC_PUB_LMS_FOLDER, m_strLMSFolder);
    DDX_Text(pDX, IDC_PUB_STANDALONE_FOLDER, m_strStandaloneFolder);
    DDX_Text(pDX, IDC_PUB_WEB_FOLDER, m_strWebFolder);
    DDX_Text(pDX, IDC_PUB_LAN_FOLDER, m_strLANFolder);
}

BOOL CDlgPublishSettings::OnInitDialog() {
    CDialog::OnInitDialog();
    // Comes after the base call, because ShowTarget reads the tick boxes that the first exchange
    // has set.
    for (int t = 0; t < 4; ++t) {
        ShowTarget(t);
    }
    return TRUE;
}

// Greys the folder and its browse button while the default location is ticked. The text is kept,
// so unticking brings the earlier folder back into use.
void CDlgPublishSettings::ShowTarget(int t) {
    const BOOL own = IsDlgButtonChecked(kTargets[t].useDefault) ? FALSE : TRUE;
    GetDlgItem(kTargets[t].folder)->EnableWindow(own);
    GetDlgItem(kTargets[t].browse)->EnableWindow(own);
}

void CDlgPublishSettings::OnDefaultClicked(UINT id) {
    UpdateData(TRUE);
    for (int t = 0; t < 4; ++t) {
        if (kTargets[t].useDefault == static_cast<int>(id)) {
            ShowTarget(t);
        }
    }
}

void CDlgPublishSettings::OnBrowse(UINT id) {
    UpdateData(TRUE);
    for (int t = 0; t < 4; ++t) {
        if (kTargets[t].browse != static_cast<int>(id)) {
            continue;
        }
        // The target's own folder has priority as the starting point; the last publish folder
        // steps in when the field is empty and the pointer is set.
        CString start = GetDlgItemText(kTargets[t].folder);
        if (start.IsEmpty() && m_pLastPublishFolder) {
            start = *m_pLastPublishFolder;
        }
        CFolderDialog dlg(CString(u"\nSelect the folder into which the course will be published:"), start,
                          this);
        if (dlg.DoModal() == IDOK) {
            SetDlgItemText(kTargets[t].folder, dlg.GetFolderPath());
            // The remembered folder is written at once, so it stays changed even if this dialog is
            // cancelled afterwards.
            if (m_pLastPublishFolder) {
                *m_pLastPublishFolder = dlg.GetFolderPath();
            }
            // SetDlgItemText changed the control alone; this brings the new folder into the
            // matching member.
            UpdateData(TRUE);
        }
    }
}

void CDlgPublishSettings::OnOK() {
    if (!UpdateData(TRUE)) {
        return;
    }
    // Publishing into an empty folder name would empty the wrong place: a target of its own
    // needs a folder.
    for (const Target& t : kTargets) {
        // Trimming works on a copy: a folder of blanks is refused, but the member keeps the text
        // exactly as typed. A ticked default location passes whatever the field holds.
        CString folder = GetDlgItemText(t.folder);
        if (!IsDlgButtonChecked(t.useDefault) && folder.Trim().IsEmpty()) {
            CString text;
            text.Format(
                "Please choose the folder into which the %s course will be published, or tick \"Use the "
                "default location\".",
                CString(t.name));
            AfxMessageBox(text, MB_OK);
            // Takes the author to the first target that lacks a folder; the rest are checked at
            // the next OK.
            GetDlgItem(t.folder)->SetFocus();
            return;
        }
    }
    // The members were filled at the top of this method, so the dialog can close without another
    // exchange.
    EndDialog(IDOK);
}
