/*
 * Builds the captionless message box from a template with a single text item, filled once from
 * m_strText during creation.
 */
#include "dialogs/progress/DlgLongWait.h"

#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/WindowStyles.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
const DlgItem kLongWaitItems[] = {
    {DlgItemKind::LText, IDC_LONG_WAIT_TEXT, "", 6, 6, 212, 53},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_LONG_WAIT, nullptr, WS_POPUP | WS_BORDER | WS_VISIBLE | DS_SETFOREGROUND, 150, 150,
                   225, 63, "MS Sans Serif", 10, kLongWaitItems);

CDlgLongWait::CDlgLongWait(CWnd* pOwner) : m_pOwner(pOwner) {}

BOOL CDlgLongWait::Create() {
    return CDialog::Create(IDD_LONG_WAIT, nullptr);
}

// Runs before Create returns, which is why the message must be stored by then; m_text has to be
// attached before it can take the text.
BOOL CDlgLongWait::OnInitDialog() {
    CDialog::OnInitDialog();
    m_text.SubclassDlgItem(IDC_LONG_WAIT_TEXT, this);
    m_text.SetWindowText(m_strText);
    return TRUE;
}
