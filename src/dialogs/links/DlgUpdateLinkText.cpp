/*
 * Lays out and runs the small dialog that edits the text of a link, with m_strLinkText carrying
 * the value in before the dialog opens and out again after OK.
 */
#include "dialogs/links/DlgUpdateLinkText.h"

#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/WindowStyles.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
const DlgItem kUpdateLinkTextItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Link Text:", 7, 10, 40, 8},
    {DlgItemKind::EditText, IDC_LINK_TEXT_EDIT, "", 50, 8, 182, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::DefPushButton, IDOK, "OK", 128, 36, 50, 14, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 182, 36, 50, 14, WS_TABSTOP},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_UPDATE_LINK_TEXT, "Replace link text",
                   DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 239, 59, "MS Sans Serif", 8,
                   kUpdateLinkTextItems);

CDlgUpdateLinkText::CDlgUpdateLinkText(CWnd* pParent) : CDialog(IDD_UPDATE_LINK_TEXT, pParent) {}

void CDlgUpdateLinkText::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // One call serves both directions: pDX says whether the member fills the edit box or the box
    // is read back into the member.
    DDX_Text(pDX, IDC_LINK_TEXT_EDIT, m_strLinkText);
}
