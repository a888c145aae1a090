/*
 * Builds the modeless wait window from its template and puts the stored message into it once, as
 * the window is created.
 */
#include "dialogs/progress/DlgCancelWait.h"

#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/WindowStyles.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
const DlgItem kCancelWaitItems[] = {
    {DlgItemKind::LText, IDC_CANCEL_WAIT_TEXT, "", 6, 6, 212, 40},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 87, 50, 50, 14},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_CANCEL_WAIT, nullptr, WS_POPUP | WS_BORDER | WS_VISIBLE | DS_SETFOREGROUND, 150, 150,
                   225, 70, "MS Sans Serif", 10, kCancelWaitItems);

BOOL CDlgCancelWait::Create() {
    return CDialog::Create(IDD_CANCEL_WAIT, nullptr);
}

// Runs inside Create, so a later SetText changes only m_strText and not the window.
BOOL CDlgCancelWait::OnInitDialog() {
    CDialog::OnInitDialog();
    // The text goes through m_text, so attaching comes first.
    m_text.SubclassDlgItem(IDC_CANCEL_WAIT_TEXT, this);
    m_text.SetWindowText(m_strText);
    return TRUE;
}
