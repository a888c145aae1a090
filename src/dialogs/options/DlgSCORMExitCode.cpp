/*
 * Offers the SCORM exit values that suit the course's SCORM version and keeps the chosen one,
 * quotes included, in m_strExit. OnInitDialog fills the list and selects the entry that matches
 * the caller's value. From then on each change of selection is stored at once, so OK has nothing
 * left to collect.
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
const DlgItem kSCORMExitCodeItems[] = {
    {DlgItemKind::LText, IDC_STATIC,
     "Every SCORM-conformant LMS needs the lesson to report how or why the learner left it. SCORM 1.2 keeps this "
     "in the element cmi.core.exit, SCORM 2004 in cmi.exit.",
     7, 7, 302, 20},
    {DlgItemKind::LText, IDC_STATIC,
     "The default is \"suspend\": with it many LMS store the lesson's data correctly, so that the learner can come "
     "back to where they left off.",
     7, 31, 302, 20},
    {DlgItemKind::LText, IDC_STATIC, "Some LMS need the empty value (\"\") instead.", 7, 55, 302, 10},
    {DlgItemKind::LText, IDC_STATIC, "Select the SCORM value for exit:", 7, 78, 130, 8},
    {DlgItemKind::ComboBox, IDC_SCORM_EXIT, "", 140, 76, 100, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {DlgItemKind::DefPushButton, IDOK, "OK", 204, 114, 50, 14, WS_GROUP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 259, 114, 50, 14},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_SCORM_EXIT, "Exit", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 316, 135,
                   "MS Sans Serif", 8, kSCORMExitCodeItems);

BEGIN_MESSAGE_MAP(CDlgSCORMExitCode, CDialog)
ON_WM_CTLCOLOR()
ON_CBN_SELCHANGE(IDC_SCORM_EXIT, &CDlgSCORMExitCode::OnSelectionChange)
END_MESSAGE_MAP()

CDlgSCORMExitCode::CDlgSCORMExitCode(CWnd* pParent) : CDialog(IDD_SCORM_EXIT, pParent) {}

// The base call comes first, then m_list is attached to the combo box; filling and selecting both
// go through m_list and need that handle.
BOOL CDlgSCORMExitCode::OnInitDialog() {
    CDialog::OnInitDialog();
    m_list.SubclassDlgItem(IDC_SCORM_EXIT, this);
    static const char* const kScorm12[] = {"\"logout\"", "\"suspend\"", "\"time-out\"", "\"\""};
    // SCORM 2004 also allows "normal", so the same value can have another index: "suspend" is
    // entry 1 in the first list and entry 2 here. Match by text, not by index.
    static const char* const kScorm2004[] = {"\"logout\"", "\"normal\"", "\"suspend\"", "\"time-out\"",
                                             "\"\""};
    if (m_nVersion == 1) {
        for (const char* item : kScorm12) {
            m_list.AddString(CString(item));
        }
    } else {
        for (const char* item : kScorm2004) {
            m_list.AddString(CString(item));
        }
    }
    for (int i = 0; i < m_list.GetCount(); ++i) {
        CString text;
        m_list.GetLBText(i, text);
        // Compares the start of the entry with the stored value, ignoring case. The closing quote
        // is part of the stored value, so a quoted word matches only its own entry.
        if (text.GetLength() >= m_strExit.GetLength() &&
            text.Left(m_strExit.GetLength()).CompareNoCase(m_strExit) == 0) {
            // Selecting from code sends no CBN_SELCHANGE, so m_strExit keeps the caller's spelling
            // until the user picks an entry.
            m_list.SetCurSel(i);
            break;
        }
    }
    return TRUE;
}

void CDlgSCORMExitCode::OnSelectionChange() {
    const int selected = m_list.GetCurSel();
    // GetCurSel gives -1 when nothing is selected; the old value then stays.
    if (selected >= 0) {
        m_list.GetLBText(selected, m_strExit);
    }
}

HBRUSH CDlgSCORMExitCode::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    return kv::app::OnCtlColorCommon(pDC, pWnd, nCtlColor);
}
