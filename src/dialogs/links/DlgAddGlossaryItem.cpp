/*
 * Shows a small modal dialog with a term and a description, and moves both texts between the boxes
 * and two members. The caller sets m_strInitialTerm before DoModal and reads m_strTerm and
 * m_strDescription once it returns IDOK.
 */
#include "dialogs/links/DlgAddGlossaryItem.h"

#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/WindowStyles.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// With ES_WANTRETURN, Enter in the description starts a new line instead of pressing the default
// button.
const DlgItem kAddGlossaryItemItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Item", 7, 7, 60, 8},
    {DlgItemKind::EditText, IDC_GLOSSARY_TERM, "", 7, 18, 245, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Item description", 7, 38, 80, 8},
    {DlgItemKind::EditText, IDC_GLOSSARY_DESCRIPTION, "", 7, 49, 245, 98,
     ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP},
    {DlgItemKind::DefPushButton, IDOK, "OK", 148, 156, 50, 14, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 202, 156, 50, 14, WS_TABSTOP},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_ADD_GLOSSARY_ITEM, "Add new glossary item",
                   DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 259, 177, "MS Sans Serif", 8,
                   kAddGlossaryItemItems);

CDlgAddGlossaryItem::CDlgAddGlossaryItem(CWnd* pParent) : CDialog(IDD_ADD_GLOSSARY_ITEM, pParent) {}

void CDlgAddGlossaryItem::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_GLOSSARY_TERM, m_strTerm);
    DDX_Text(pDX, IDC_GLOSSARY_DESCRIPTION, m_strDescription);
}

BOOL CDlgAddGlossaryItem::OnInitDialog() {
    // Both members are set before the base call, whose data exchange shows them in the boxes.
    // Whatever they held before is overwritten, which is why the starting term has a member of its
    // own.
    m_strTerm = m_strInitialTerm;
    m_strDescription = u"Replace with description";
    return CDialog::OnInitDialog();
}
