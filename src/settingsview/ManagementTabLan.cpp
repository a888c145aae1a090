/*
 * Supplies the LAN database tab, where a connection is described either by a data source name or
 * by an OLE DB provider string. The tables give the layout and captions, and Bindings ties the
 * controls to a LanDatabasePresenter that the base page creates and shows. Edits and radio buttons
 * go through those bindings, which leaves OnTabCommand with the help button alone.
 */
#include "settingsview/ManagementTabs.h"

#include "platform/base/system/MessageBox.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WindowStyles.h"
#include "settingsview/ManagementIds.h"
#include "settingsview/SettingsPage.h"
#include "settingsview/presenters/LanDatabasePresenter.h"

using namespace kv::settings;
using Lan = LanDatabasePresenter;

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
constexpr DWORD kLanLine = ES_AUTOHSCROLL | WS_TABSTOP;
// WS_GROUP on the DSN radio button opens a group that runs until the next control with WS_GROUP,
// the provider box. The OLE DB radio button lies within that span, so Windows clears one when the
// other is chosen. Giving the second button WS_GROUP would let both be on at once. The DSN, UID
// and password boxes sit between the two in the table because row order is also the Tab key order.
const DlgItem kLanItems[] = {
    {DlgItemKind::LText, IDC_LAN_TABLE_LABEL, "", 10, 10, 60, 8},
    {DlgItemKind::EditText, IDC_LAN_TABLE1, "", 72, 8, 80, 12, kLanLine},
    {DlgItemKind::LText, IDC_LAN_TABLE2_LABEL, "", 160, 10, 10, 8},
    {DlgItemKind::EditText, IDC_LAN_TABLE2, "", 172, 8, 80, 12, kLanLine},
    {DlgItemKind::AutoRadioButton, IDC_LAN_USE_DSN, "", 10, 30, 200, 10, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::LText, IDC_LAN_DSN_LABEL, "", 22, 46, 25, 8},
    {DlgItemKind::EditText, IDC_LAN_DSN, "", 50, 44, 100, 12, kLanLine},
    {DlgItemKind::LText, IDC_LAN_UID_LABEL, "", 160, 46, 20, 8},
    {DlgItemKind::EditText, IDC_LAN_UID, "", 182, 44, 70, 12, kLanLine},
    {DlgItemKind::LText, IDC_LAN_PWD_LABEL, "", 262, 46, 20, 8},
    {DlgItemKind::EditText, IDC_LAN_PWD, "", 284, 44, 70, 12, kLanLine | ES_PASSWORD},
    {DlgItemKind::AutoRadioButton, IDC_LAN_USE_OLEDB, "", 10, 66, 200, 10},
    {DlgItemKind::LText, IDC_LAN_PROVIDER_LABEL, "", 22, 82, 40, 8},
    {DlgItemKind::EditText, IDC_LAN_PROVIDER, "", 66, 80, 110, 12, kLanLine | WS_GROUP},
    {DlgItemKind::LText, IDC_LAN_DATA_SOURCE_LABEL, "", 186, 82, 45, 8},
    {DlgItemKind::EditText, IDC_LAN_DATA_SOURCE, "", 234, 80, 120, 12, kLanLine},
    {DlgItemKind::LText, IDC_LAN_SUNDRY_LABEL, "", 22, 98, 40, 8},
    {DlgItemKind::EditText, IDC_LAN_SUNDRY, "", 66, 96, 288, 12, kLanLine},
    {DlgItemKind::AutoCheckBox, IDC_LAN_ENCODED, "", 10, 120, 50, 10, WS_DISABLED, 0, nullptr, WS_VISIBLE},
    {DlgItemKind::PushButton, IDC_LAN_HELP, "?", 62, 118, 14, 14, WS_TABSTOP},
};

// The text boxes have no row, since their content comes from the presenter through Bindings.
const PageCaption kLanCaptions[] = {
    {IDC_LAN_TABLE_LABEL, u"Table names: 1."},
    {IDC_LAN_TABLE2_LABEL, u"2."},
    {IDC_LAN_USE_DSN, u"Data source name"},
    {IDC_LAN_DSN_LABEL, u"DSN"},
    {IDC_LAN_UID_LABEL, u"UID"},
    {IDC_LAN_PWD_LABEL, u"Pwd"},
    {IDC_LAN_USE_OLEDB, u"Connection string - OLE DB Providers"},
    {IDC_LAN_PROVIDER_LABEL, u"Provider"},
    {IDC_LAN_DATA_SOURCE_LABEL, u"Data source"},
    {IDC_LAN_SUNDRY_LABEL, u"Sundry"},
    {IDC_LAN_ENCODED, u"Encoded"},
};

// Shown by the "?" button next to the Encoded check box.
const char16_t* const kLanEncodedHelp =
    u"The JScript file that controls the communication to the database was obfuscated to make it 'difficult' for a "
    u"user to read. Internet Explorer 9+ does not support obfuscated JScript files so the JScript file must now be "
    u"published as 'clear text'. This increases the chance that a malicious user could access your database. "
    u"Therefore, where possible, you should use a web-based database or an LMS as they would be more secure.";
} // namespace

KV_DIALOG_TEMPLATE(IDD_MANAGEMENT_LAN, "  LAN-based database  ", WS_CHILD | DS_SETFONT, 0, 0, 440, 190,
                   "MS Sans Serif", 8, kLanItems);

// The true selects the white background that CManagementTabPage::OnCtlColor paints.
CPropPageManagementLAN::CPropPageManagementLAN()
    : CManagementTabPage(IDD_MANAGEMENT_LAN, u"  LAN-based database  ", true) {}

// The cast relies on MakePresenter building a LanDatabasePresenter, and gives null until the page
// has been initialised with a document.
LanDatabasePresenter* CPropPageManagementLAN::Lan() const {
    return static_cast<LanDatabasePresenter*>(Form());
}

std::unique_ptr<FormPresenter> CPropPageManagementLAN::MakePresenter(CKestrovaDoc& doc) {
    return std::make_unique<LanDatabasePresenter>(doc);
}

// Unlike on the App tab, the labels beside the boxes are bound too, as Other, so the presenter has
// a control of its own for each label as well as for each box. A new box with a label therefore
// needs two rows here. The help button is left out and is served by OnTabCommand.
std::vector<Binding> CPropPageManagementLAN::Bindings() const {
    const Bound text = Bound::Text;
    const Bound other = Bound::Other;
    return {{IDC_LAN_TABLE_LABEL, Lan::kTableLabel, other},
            {IDC_LAN_TABLE1, Lan::kTable1, text},
            {IDC_LAN_TABLE2_LABEL, Lan::kTable2Label, other},
            {IDC_LAN_TABLE2, Lan::kTable2, text},
            {IDC_LAN_USE_DSN, Lan::kUseDSN, Bound::Button},
            {IDC_LAN_USE_OLEDB, Lan::kUseOleDb, Bound::Button},
            {IDC_LAN_DSN_LABEL, Lan::kDSNLabel, other},
            {IDC_LAN_DSN, Lan::kDSN, text},
            {IDC_LAN_UID_LABEL, Lan::kUIDLabel, other},
            {IDC_LAN_UID, Lan::kUID, text},
            {IDC_LAN_PWD_LABEL, Lan::kPwdLabel, other},
            {IDC_LAN_PWD, Lan::kPwd, text},
            {IDC_LAN_PROVIDER_LABEL, Lan::kProviderLabel, other},
            {IDC_LAN_PROVIDER, Lan::kProvider, text},
            {IDC_LAN_DATA_SOURCE_LABEL, Lan::kDataSourceLabel, other},
            {IDC_LAN_DATA_SOURCE, Lan::kDataSource, text},
            {IDC_LAN_SUNDRY_LABEL, Lan::kSundryLabel, other},
            {IDC_LAN_SUNDRY, Lan::kSundry, text},
            {IDC_LAN_ENCODED, Lan::kEncoded, Bound::Button}};
}

void CPropPageManagementLAN::SetUpControls() {
    SetPageCaptions(*this, kLanCaptions);
}

// Both id and code are tested because a button can send notifications other than a click. False
// lets the base class continue with the command.
bool CPropPageManagementLAN::OnTabCommand(int id, UINT code) {
    if (id == IDC_LAN_HELP && code == BN_CLICKED) {
        AfxMessageBox(CString(kLanEncodedHelp), MB_OK | MB_ICONINFORMATION);
        return true;
    }
    return false;
}
