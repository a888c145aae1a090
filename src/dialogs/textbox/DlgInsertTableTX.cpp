/*
 * Asks for the columns and rows of a new table, using two edits that each have a spin control.
 * OnInitDialog gives the spins their range and start value, and DoDataExchange holds typed numbers
 * to the same limits on OK.
 */
#include "dialogs/textbox/DlgInsertTableTX.h"

#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/WindowStyles.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// UDS_AUTOBUDDY pairs a spin with the control created just before it, so each spin entry must
// directly follow its edit.
constexpr DWORD kTableTxSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS;
const DlgItem kInsertTableTxItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Columns:", 7, 9, 34, 8},
    {DlgItemKind::EditText, IDC_TABLE_TX_COLUMNS, "", 44, 7, 30, 13, ES_NUMBER | ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::Control, IDC_TABLE_TX_COLUMNS_SPIN, "", 74, 7, 10, 13, kTableTxSpin, 0, "msctls_updown32"},
    {DlgItemKind::LText, IDC_STATIC, "Rows:", 7, 27, 34, 8},
    {DlgItemKind::EditText, IDC_TABLE_TX_ROWS, "", 44, 25, 30, 13, ES_NUMBER | ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::Control, IDC_TABLE_TX_ROWS_SPIN, "", 74, 25, 10, 13, kTableTxSpin, 0, "msctls_updown32"},
    {DlgItemKind::DefPushButton, IDOK, "OK", 107, 7, 50, 14, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 107, 25, 50, 14, WS_TABSTOP},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_INSERT_TABLE_TX, "Insert Table", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
                   0, 164, 48, "MS Shell Dlg", 8, kInsertTableTxItems);

CDlgInsertTableTX::CDlgInsertTableTX(CWnd* pParent) : CDialog(IDD_INSERT_TABLE_TX, pParent) {}

void CDlgInsertTableTX::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // The first exchange, run by the base OnInitDialog, attaches the spins; they cannot be used
    // before it.
    DDX_Control(pDX, IDC_TABLE_TX_COLUMNS_SPIN, m_columnsSpin);
    DDX_Control(pDX, IDC_TABLE_TX_ROWS_SPIN, m_rowsSpin);
    DDX_Text(pDX, IDC_TABLE_TX_COLUMNS, m_nColumns);
    // The spin's range does not stop typing, so a typed 21 is refused here.
    DDV_MinMaxInt(pDX, m_nColumns, kMinCount, kMaxCount);
    DDX_Text(pDX, IDC_TABLE_TX_ROWS, m_nRows);
    DDV_MinMaxInt(pDX, m_nRows, kMinCount, kMaxCount);
}

BOOL CDlgInsertTableTX::OnInitDialog() {
    CDialog::OnInitDialog();
    m_columnsSpin.SetRange32(kMinCount, kMaxCount);
    // UDS_SETBUDDYINT writes this 2 into the edit, replacing the field's value shown by the first
    // exchange.
    m_columnsSpin.SetPos32(2);
    m_rowsSpin.SetRange32(kMinCount, kMaxCount);
    m_rowsSpin.SetPos32(2);
    return TRUE;
}
