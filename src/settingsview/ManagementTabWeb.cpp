/*
 * Supplies the web database tab, whose fields depend on whether ASP or PHP is chosen. Both sets of
 * controls are in one template and are bound to a WebDatabasePresenter, which the base page
 * creates and shows. After each refresh AfterShow moves the second connection button to suit the
 * chosen technology. OnTabCommand handles what the bindings decline: the database type list, the
 * tracking help and the email settings. Those settings are copied into a dialog and stored in one
 * call if the user accepts.
 */
#include "settingsview/ManagementTabs.h"

#include "dialogs/options/SmallDialogs.h"
#include "document/KestrovaDoc.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WindowStyles.h"
#include "settingsview/ManagementIds.h"
#include "settingsview/SettingsPage.h"
#include "settingsview/presenters/WebDatabasePresenter.h"

using namespace kv::settings;
using Web = WebDatabasePresenter;

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// ES_AUTOHSCROLL matters for long values such as the tracking URL, which can then be longer than
// the box is wide.
constexpr DWORD kWebLine = ES_AUTOHSCROLL | WS_TABSTOP;
// The ASP and PHP sets share the area below the table names; one of them is shown.
const DlgItem kWebItems[] = {
    {DlgItemKind::GroupBox, IDC_WEB_TECHNOLOGY_GROUP, "", 6, 2, 110, 26},
    {DlgItemKind::AutoRadioButton, IDC_WEB_ASP, "", 14, 13, 40, 10, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::AutoRadioButton, IDC_WEB_PHP, "", 62, 13, 40, 10},
    {DlgItemKind::LText, IDC_WEB_TABLE_LABEL, "", 124, 10, 55, 8},
    {DlgItemKind::EditText, IDC_WEB_TABLE1, "", 180, 8, 56, 12, kWebLine | WS_GROUP},
    {DlgItemKind::LText, IDC_WEB_TABLE2_LABEL_ASP, "", 242, 10, 10, 8},
    {DlgItemKind::EditText, IDC_WEB_TABLE2_ASP, "", 253, 8, 56, 12, kWebLine},
    {DlgItemKind::LText, IDC_WEB_TABLE2_LABEL_PHP, "", 242, 10, 10, 8},
    {DlgItemKind::EditText, IDC_WEB_TABLE2_PHP, "", 253, 8, 56, 12, kWebLine},
    {DlgItemKind::LText, IDC_WEB_TABLE3_LABEL, "", 315, 10, 10, 8},
    {DlgItemKind::EditText, IDC_WEB_TABLE3, "", 326, 8, 50, 12, kWebLine},
    {DlgItemKind::LText, IDC_WEB_TABLE4_LABEL, "", 382, 10, 10, 8},
    {DlgItemKind::EditText, IDC_WEB_TABLE4, "", 393, 8, 50, 12, kWebLine},
    {DlgItemKind::LText, IDC_WEB_DB_TYPE_LABEL, "", 14, 34, 40, 8},
    {DlgItemKind::ComboBox, IDC_WEB_DB_TYPE, "", 56, 32, 150, 160,
     CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP},
    {DlgItemKind::AutoRadioButton, IDC_WEB_CONNECTION1, "", 14, 50, 176, 10, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::AutoRadioButton, IDC_WEB_CONNECTION2, "", 14, 82, 176, 10},
    // ASP
    {DlgItemKind::LText, IDC_WEB_DSN_LABEL, "", 26, 66, 20, 8},
    {DlgItemKind::EditText, IDC_WEB_DSN, "", 48, 64, 100, 12, kWebLine | WS_GROUP},
    {DlgItemKind::LText, IDC_WEB_UID_LABEL, "", 156, 66, 18, 8},
    {DlgItemKind::EditText, IDC_WEB_UID, "", 176, 64, 70, 12, kWebLine},
    {DlgItemKind::LText, IDC_WEB_PWD_LABEL, "", 254, 66, 18, 8},
    {DlgItemKind::EditText, IDC_WEB_PWD, "", 274, 64, 70, 12, kWebLine | ES_PASSWORD},
    {DlgItemKind::LText, IDC_WEB_PROVIDER_LABEL, "", 26, 100, 36, 8},
    {DlgItemKind::EditText, IDC_WEB_PROVIDER, "", 64, 98, 100, 12, kWebLine},
    {DlgItemKind::LText, IDC_WEB_DATA_SOURCE_LABEL, "", 172, 100, 42, 8},
    {DlgItemKind::EditText, IDC_WEB_DATA_SOURCE, "", 216, 98, 128, 12, kWebLine},
    {DlgItemKind::AutoCheckBox, IDC_WEB_RELATIVE_PATH, "", 350, 99, 80, 10, WS_TABSTOP},
    {DlgItemKind::LText, IDC_WEB_SUNDRY_LABEL, "", 26, 116, 36, 8},
    {DlgItemKind::EditText, IDC_WEB_SUNDRY, "", 64, 114, 280, 12, kWebLine},
    {DlgItemKind::AutoCheckBox, IDC_WEB_PAYPAL, "", 14, 136, 90, 10, WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_WEB_EMAIL_SETTINGS, "", 108, 134, 70, 14, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_WEB_DEBUG_FILES, "", 186, 136, 90, 10, WS_TABSTOP},
    {DlgItemKind::LText, IDC_WEB_TRACKING_LABEL, "", 14, 158, 50, 8},
    {DlgItemKind::EditText, IDC_WEB_TRACKING, "", 66, 156, 300, 12, kWebLine},
    {DlgItemKind::PushButton, IDC_WEB_TRACKING_HELP, "?", 372, 155, 14, 14, WS_TABSTOP},
    // PHP
    {DlgItemKind::LText, IDC_WEB_SERVER_LABEL, "", 26, 66, 28, 8},
    {DlgItemKind::EditText, IDC_WEB_SERVER, "", 58, 64, 100, 12, kWebLine | WS_GROUP},
    {DlgItemKind::LText, IDC_WEB_DATABASE_LABEL, "", 168, 66, 36, 8},
    {DlgItemKind::EditText, IDC_WEB_DATABASE, "", 206, 64, 100, 12, kWebLine},
    {DlgItemKind::LText, IDC_WEB_USER_ID_LABEL, "", 26, 84, 28, 8},
    {DlgItemKind::EditText, IDC_WEB_USER_ID, "", 58, 82, 100, 12, kWebLine},
    {DlgItemKind::LText, IDC_WEB_PASSWORD_LABEL, "", 168, 84, 36, 8},
    {DlgItemKind::EditText, IDC_WEB_PASSWORD, "", 206, 82, 100, 12, kWebLine | ES_PASSWORD},
    {DlgItemKind::AutoCheckBox, IDC_WEB_PERSISTENT, "", 314, 83, 60, 10, WS_TABSTOP},
    {DlgItemKind::EditText, IDC_WEB_CONNECTION_STRING, "", 26, 114, 400, 40,
     ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP},
};

// Label 2 appears twice because the ASP and PHP sets each have their own second table box at the
// same position. The two connection radio buttons have no row, so this table gives them no text.
const PageCaption kWebCaptions[] = {
    {IDC_WEB_TECHNOLOGY_GROUP, u"Server technology"},
    {IDC_WEB_ASP, u"ASP"},
    {IDC_WEB_PHP, u"PHP"},
    {IDC_WEB_TABLE_LABEL, u"Table names: 1."},
    {IDC_WEB_TABLE2_LABEL_ASP, u"2."},
    {IDC_WEB_TABLE2_LABEL_PHP, u"2."},
    {IDC_WEB_TABLE3_LABEL, u"3."},
    {IDC_WEB_TABLE4_LABEL, u"4."},
    {IDC_WEB_DB_TYPE_LABEL, u"DB type"},
    {IDC_WEB_DSN_LABEL, u"DSN"},
    {IDC_WEB_UID_LABEL, u"UID"},
    {IDC_WEB_PWD_LABEL, u"Pwd"},
    {IDC_WEB_PROVIDER_LABEL, u"Provider"},
    {IDC_WEB_DATA_SOURCE_LABEL, u"Data source"},
    {IDC_WEB_RELATIVE_PATH, u"Relative path"},
    {IDC_WEB_SUNDRY_LABEL, u"Sundry"},
    {IDC_WEB_PAYPAL, u"PayPal integration"},
    {IDC_WEB_EMAIL_SETTINGS, u"Email settings..."},
    {IDC_WEB_DEBUG_FILES, u"Add debug files"},
    {IDC_WEB_TRACKING_LABEL, u"Tracking URL:"},
    {IDC_WEB_SERVER_LABEL, u"Server"},
    {IDC_WEB_DATABASE_LABEL, u"Database"},
    {IDC_WEB_USER_ID_LABEL, u"User ID"},
    {IDC_WEB_PASSWORD_LABEL, u"Password"},
    {IDC_WEB_PERSISTENT, u"Persistent"},
};

const char16_t* const kWebTrackingHelp =
    u"If users are to be tracked to a remote or cross-domain server (or you will be creating an app) then you will "
    u"need to upload the published \"tracking\" files to a web server.  The URL to that upload folder is to be "
    u"entered in the \"Tracking URL\" field.";
} // namespace

// This page is 450 units wide where the other tabs use 440: the fourth table box starts at 393 and
// is 50 wide, so it ends at 443 and would be cut off at 440.
KV_DIALOG_TEMPLATE(IDD_MANAGEMENT_WEB, "  Web-based database  ", WS_CHILD | DS_SETFONT, 0, 0, 450, 190,
                   "MS Sans Serif", 8, kWebItems);

// The true selects the white background, as on the LAN and LMS tabs.
CPropPageManagementWeb::CPropPageManagementWeb()
    : CManagementTabPage(IDD_MANAGEMENT_WEB, u"  Web-based database  ", true) {}

// The cast relies on MakePresenter building a WebDatabasePresenter. It gives null on a page
// without a document, which AfterShow and OnEmailSettings test for.
WebDatabasePresenter* CPropPageManagementWeb::Web() const {
    return static_cast<WebDatabasePresenter*>(Form());
}

std::unique_ptr<FormPresenter> CPropPageManagementWeb::MakePresenter(CKestrovaDoc& doc) {
    return std::make_unique<WebDatabasePresenter>(doc);
}

// Each row ties a dialog id to a presenter control and to the way its value travels. The second
// table box and its label have separate ASP and PHP rows, so the presenter can treat the two sets
// apart although they overlap on screen. Buttons bound as Other, such as the email settings and
// tracking help, still have their clicks handled in OnTabCommand. A control added to kWebItems
// without a row here is unknown to the presenter.
std::vector<Binding> CPropPageManagementWeb::Bindings() const {
    const Bound text = Bound::Text;
    const Bound other = Bound::Other;
    const Bound button = Bound::Button;
    return {{IDC_WEB_ASP, Web::kASP, button},
            {IDC_WEB_PHP, Web::kPHP, button},
            {IDC_WEB_TABLE_LABEL, Web::kTableLabel, other},
            {IDC_WEB_TABLE1, Web::kTable1, text},
            {IDC_WEB_TABLE2_LABEL_ASP, Web::kTable2LabelASP, other},
            {IDC_WEB_TABLE2_ASP, Web::kTable2ASP, text},
            {IDC_WEB_TABLE2_LABEL_PHP, Web::kTable2LabelPHP, other},
            {IDC_WEB_TABLE2_PHP, Web::kTable2PHP, text},
            {IDC_WEB_TABLE3_LABEL, Web::kTable3Label, other},
            {IDC_WEB_TABLE3, Web::kTable3, text},
            {IDC_WEB_TABLE4_LABEL, Web::kTable4Label, other},
            {IDC_WEB_TABLE4, Web::kTable4, text},
            {IDC_WEB_CONNECTION1, Web::kConnection1, button},
            {IDC_WEB_CONNECTION2, Web::kConnection2, button},
            {IDC_WEB_DSN_LABEL, Web::kDSNLabel, other},
            {IDC_WEB_DSN, Web::kDSN, text},
            {IDC_WEB_UID_LABEL, Web::kUIDLabel, other},
            {IDC_WEB_UID, Web::kUID, text},
            {IDC_WEB_PWD_LABEL, Web::kPwdLabel, other},
            {IDC_WEB_PWD, Web::kPwd, text},
            {IDC_WEB_PROVIDER_LABEL, Web::kProviderLabel, other},
            {IDC_WEB_PROVIDER, Web::kProvider, text},
            {IDC_WEB_DATA_SOURCE_LABEL, Web::kDataSourceLabel, other},
            {IDC_WEB_DATA_SOURCE, Web::kDataSource, text},
            {IDC_WEB_RELATIVE_PATH, Web::kRelativePath, button},
            {IDC_WEB_SUNDRY_LABEL, Web::kSundryLabel, other},
            {IDC_WEB_SUNDRY, Web::kSundry, text},
            {IDC_WEB_PAYPAL, Web::kPayPal, button},
            {IDC_WEB_EMAIL_SETTINGS, Web::kEmailSettings, other},
            {IDC_WEB_DEBUG_FILES, Web::kDebugFiles, button},
            {IDC_WEB_TRACKING_LABEL, Web::kTrackingLabel, other},
            {IDC_WEB_TRACKING, Web::kTracking, text},
            {IDC_WEB_TRACKING_HELP, Web::kTrackingHelp, other},
            {IDC_WEB_DB_TYPE_LABEL, Web::kDbTypeLabel, other},
            {IDC_WEB_DB_TYPE, Web::kDbType, Bound::List},
            {IDC_WEB_SERVER_LABEL, Web::kServerLabel, other},
            {IDC_WEB_SERVER, Web::kServer, text},
            {IDC_WEB_DATABASE_LABEL, Web::kDatabaseLabel, other},
            {IDC_WEB_DATABASE, Web::kDatabase, text},
            {IDC_WEB_USER_ID_LABEL, Web::kUserIDLabel, other},
            {IDC_WEB_USER_ID, Web::kUserID, text},
            {IDC_WEB_PASSWORD_LABEL, Web::kPasswordLabel, other},
            {IDC_WEB_PASSWORD, Web::kPassword, text},
            {IDC_WEB_PERSISTENT, Web::kPersistent, button},
            {IDC_WEB_CONNECTION_STRING, Web::kConnectionString, text}};
}

void CPropPageManagementWeb::SetUpControls() {
    SetPageCaptions(*this, kWebCaptions);
    // Filled before the presenter is created, so the rows are present when the first ShowState
    // selects or shows a type.
    auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_WEB_DB_TYPE));
    for (const DbTypeRow& row : DbTypeRows()) {
        // The box has no CBS_SORT, so rows keep the order of DbTypeRows and a list position equals
        // a row number there. Sorting the box would change which row an index passed to
        // ChooseDbType means.
        list->AddString(CString(row.text));
    }
}

// The base page calls this after each ShowState and after each command the bindings accept, so a
// switch between ASP and PHP moves the button at once. It only moves the window and sends nothing
// to the presenter.
void CPropPageManagementWeb::AfterShow() {
    WebDatabasePresenter* web = Web();
    CWnd* second = GetDlgItem(IDC_WEB_CONNECTION2);
    // Either may be missing: the presenter on a page without a document, the button if its window
    // was not created.
    if (web == nullptr || second == nullptr) {
        return;
    }
    // Pixels: below the DSN boxes under ASP, below the user boxes under PHP.
    const int top = web->UsesASP() ? 133 : 163;
    CRect place;
    second->GetWindowRect(&place);
    // GetWindowRect answers in screen coordinates, while MoveWindow takes coordinates relative to
    // the page. Without this conversion the comparison below would fail wherever the sheet
    // happened to stand, and the button would be moved each time.
    ScreenToClient(&place);
    // Moving only on a difference avoids a repaint after each command. At the usual base units of
    // 6 by 13 pixels for this font, the template's x of 14 is pixel 21, so the first call moves
    // the button to 32. Its size of 176 by 10 units comes to 264 by 16 pixels, the same as set
    // here.
    if (place.left != 32 || place.top != top) {
        second->MoveWindow(32, top, 264, 16, TRUE);
    }
}

// The presenter is used without a null test because the base OnCommand calls this only when one
// exists.
bool CPropPageManagementWeb::OnTabCommand(int id, UINT code) {
    WebDatabasePresenter* web = Web();
    if (id == IDC_WEB_DB_TYPE && code == CBN_SELCHANGE) {
        // The index is used, not the text, because at CBN_SELCHANGE the edit part of the box still
        // holds the previous text.
        web->ChooseDbType(static_cast<CComboBox*>(GetDlgItem(IDC_WEB_DB_TYPE))->GetCurSel());
        return true;
    }
    // The box is a CBS_DROPDOWN, so a type can also be typed in without picking a row. Such text
    // is read when the focus leaves the box, and ShowState then displays whatever the presenter
    // made of it.
    if (id == IDC_WEB_DB_TYPE && code == CBN_KILLFOCUS) {
        web->LeaveText(Web::kDbType, GetDlgItemText(IDC_WEB_DB_TYPE));
        ShowState();
        return true;
    }
    if (id == IDC_WEB_EMAIL_SETTINGS && code == BN_CLICKED) {
        OnEmailSettings();
        return true;
    }
    if (id == IDC_WEB_TRACKING_HELP && code == BN_CLICKED) {
        AfxMessageBox(CString(kWebTrackingHelp), MB_OK | MB_ICONINFORMATION);
        return true;
    }
    return false;
}

// Edits a copy of the email settings in a modal dialog. The presenter decides through
// CanEditEmailSettings whether the dialog may open; when it says no, the click has no effect.
void CPropPageManagementWeb::OnEmailSettings() {
    WebDatabasePresenter* web = Web();
    if (web == nullptr || !web->CanEditEmailSettings()) {
        return;
    }
    // This local copy is also the base for the result: a member of the struct that the dialog does
    // not handle keeps its value when the copy is stored.
    PayPalEmailSettings s = web->EmailSettings();
    CDlgPayPalEmail dialog(this);
    // The dialog's members have to be filled before DoModal, which creates the window and its
    // controls. A field left out here would open with the dialog's own default, and OK would then
    // write that default over the course's value.
    dialog.m_strServer = s.server;
    dialog.m_nPort = s.port;
    dialog.m_nMechanism = s.mechanism;
    dialog.m_bUseSSL = s.useSSL;
    dialog.m_bAuthentication = s.outgoingAuthentication;
    dialog.m_strUser = s.user;
    dialog.m_strPassword = s.password;
    dialog.m_nAuthenticationType = s.authenticationType;
    dialog.m_strAddress = s.address;
    dialog.m_strReplyTo = s.replyTo;
    dialog.m_strSubject = s.subject;
    dialog.m_strDefaultEmail = s.defaultEmail;
    dialog.m_strURL = s.url;
    // Cancel keeps the course's settings, whatever was typed.
    if (dialog.DoModal() != IDOK) {
        return;
    }
    // Mirrors the thirteen assignments above in the opposite direction. A new setting needs a line
    // in both lists: with only the first, the user's change is dropped on OK.
    s.server = dialog.m_strServer;
    s.port = dialog.m_nPort;
    s.mechanism = dialog.m_nMechanism;
    s.useSSL = dialog.m_bUseSSL;
    s.outgoingAuthentication = dialog.m_bAuthentication;
    s.user = dialog.m_strUser;
    s.password = dialog.m_strPassword;
    s.authenticationType = dialog.m_nAuthenticationType;
    s.address = dialog.m_strAddress;
    s.replyTo = dialog.m_strReplyTo;
    s.subject = dialog.m_strSubject;
    s.defaultEmail = dialog.m_strDefaultEmail;
    s.url = dialog.m_strURL;
    // All fields reach the presenter together, after the dialog has closed, so it is never given a
    // half-edited set.
    web->StoreEmailSettings(s);
}
