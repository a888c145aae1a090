/*
 * Edits the mail account, message text and course address used to notify users of an enrolment.
 * The constructor starts the default e-mail with the built-in text, which a caller can replace
 * before opening the dialog. OnAuthentication keeps the three login fields in step with their tick
 * box. OnOK exchanges, trims and checks the fields in that order, then either closes the dialog or
 * puts the members back as they were and leaves it open.
 */
#include "dialogs/options/OptionIds.h"
#include "dialogs/options/SmallDialogs.h"
#include "document/CourseSettings.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/WindowStyles.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// Expands to two table entries, a label and its edit box, with the braces placed so that a use
// reads like one entry followed by a comma. The label sits 2 units lower to line up with the text
// in the 13-unit box: for y = 38 the box is at 38 and the label at 40.
#define KV_MAIL_ROW(id, label, y, width, style)                                                              \
    {DlgItemKind::LText, IDC_STATIC, label, 7, y + 2, 100, 8}, {                                             \
        DlgItemKind::EditText, id, "", 110, y, width, 13, style                                              \
    }
const DlgItem kPayPalEmailItems[] = {
    {DlgItemKind::LText, IDC_STATIC,
     "It is recommended that you enter your email account settings so that your users can be automatically "
     "notified of their enrolment in a course, and to email you should any errors occur.  The settings will depend "
     "on your email server's settings.",
     7, 7, 282, 26},
    KV_MAIL_ROW(IDC_MAIL_SERVER, "Server name*", 38, 179, ES_AUTOHSCROLL),
    KV_MAIL_ROW(IDC_MAIL_PORT, "Port*", 55, 40, ES_AUTOHSCROLL),
    KV_MAIL_ROW(IDC_MAIL_MECHANISM, "Mechanism to send emails*", 72, 40, ES_AUTOHSCROLL),
    {DlgItemKind::AutoCheckBox, IDC_MAIL_SSL, "Use secure sockets layer", 110, 89, 179, 10},
    {DlgItemKind::AutoCheckBox, IDC_MAIL_AUTHENTICATION, "Server requires outgoing authentication", 110, 102,
     179, 10},
    KV_MAIL_ROW(IDC_MAIL_USER, "Username*", 116, 179, ES_AUTOHSCROLL),
    KV_MAIL_ROW(IDC_MAIL_PASSWORD, "Password*", 133, 179, ES_AUTOHSCROLL | ES_PASSWORD),
    KV_MAIL_ROW(IDC_MAIL_AUTH_TYPE, "Authentication type*", 150, 40, ES_AUTOHSCROLL),
    KV_MAIL_ROW(IDC_MAIL_ADDRESS, "Email address*", 167, 179, ES_AUTOHSCROLL),
    KV_MAIL_ROW(IDC_MAIL_REPLY_TO, "Reply-to address", 184, 179, ES_AUTOHSCROLL),
    KV_MAIL_ROW(IDC_MAIL_SUBJECT, "Subject*", 201, 179, ES_AUTOHSCROLL),
    {DlgItemKind::LText, IDC_STATIC,
     "The curly brackets (variables) in an email will be automatically replaced with their corresponding values "
     "when an email is generated.",
     7, 218, 282, 16},
    {DlgItemKind::LText, IDC_STATIC, "Default email*", 7, 238, 100, 8},
    {DlgItemKind::EditText, IDC_MAIL_DEFAULT_EMAIL, "", 110, 236, 179, 66,
     ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL},
    {DlgItemKind::LText, IDC_STATIC,
     "Enter the URL (this replaces {url} in the default email) to the page that users can access the course by.",
     7, 306, 282, 16},
    KV_MAIL_ROW(IDC_MAIL_URL, "URL*", 324, 179, ES_AUTOHSCROLL),
    {DlgItemKind::LText, IDC_STATIC,
     "* Note: all fields, except for 'Reply-to address' are required for emailing to be "
     "enabled.",
     7, 343, 282, 16},
    {DlgItemKind::DefPushButton, IDOK, "OK", 183, 368, 50, 14, WS_GROUP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 239, 368, 50, 14},
};
#undef KV_MAIL_ROW
} // namespace

KV_DIALOG_TEMPLATE(IDD_PAYPAL_EMAIL, "PayPal email configuration",
                   DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 296, 389, "MS Sans Serif", 8,
                   kPayPalEmailItems);

BEGIN_MESSAGE_MAP(CDlgPayPalEmail, CDialog)
ON_BN_CLICKED(IDC_MAIL_AUTHENTICATION, &CDlgPayPalEmail::OnAuthentication)
END_MESSAGE_MAP()

CDlgPayPalEmail::CDlgPayPalEmail(CWnd* pParent)
    : CDialog(IDD_PAYPAL_EMAIL, pParent), m_strDefaultEmail(kv::BuiltInPurchaseEmail()) {}

// The number fields refuse text that is not a number: the exchange then fails, UpdateData returns
// FALSE and OnOK stops with the dialog still open.
void CDlgPayPalEmail::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_MAIL_SERVER, m_strServer);
    DDX_Text(pDX, IDC_MAIL_PORT, m_nPort);
    DDX_Text(pDX, IDC_MAIL_MECHANISM, m_nMechanism);
    DDX_Check(pDX, IDC_MAIL_SSL, m_bUseSSL);
    DDX_Check(pDX, IDC_MAIL_AUTHENTICATION, m_bAuthentication);
    DDX_Text(pDX, IDC_MAIL_USER, m_strUser);
    DDX_Text(pDX, IDC_MAIL_PASSWORD, m_strPassword);
    DDX_Text(pDX, IDC_MAIL_AUTH_TYPE, m_nAuthenticationType);
    DDX_Text(pDX, IDC_MAIL_ADDRESS, m_strAddress);
    DDX_Text(pDX, IDC_MAIL_REPLY_TO, m_strReplyTo);
    DDX_Text(pDX, IDC_MAIL_SUBJECT, m_strSubject);
    DDX_Text(pDX, IDC_MAIL_DEFAULT_EMAIL, m_strDefaultEmail);
    DDX_Text(pDX, IDC_MAIL_URL, m_strURL);
}

BOOL CDlgPayPalEmail::OnInitDialog() {
    CDialog::OnInitDialog();
    // Must follow the base call, which sets the tick box from the member, since the handler reads
    // the control.
    OnAuthentication();
    return TRUE;
}

void CDlgPayPalEmail::OnAuthentication() {
    // Greyed fields keep their text and DoDataExchange still reads them, so a user name entered
    // earlier survives when the box is unticked.
    const BOOL required = IsDlgButtonChecked(IDC_MAIL_AUTHENTICATION) ? TRUE : FALSE;
    for (int id : {IDC_MAIL_USER, IDC_MAIL_PASSWORD, IDC_MAIL_AUTH_TYPE}) {
        GetDlgItem(id)->EnableWindow(required);
    }
}

void CDlgPayPalEmail::OnOK() {
    // The copies are taken before UpdateData overwrites the members, so that a refused OK can
    // restore them. A field added to DoDataExchange needs a copy here and an assignment in the
    // restore below.
    CString server = m_strServer, user = m_strUser, password = m_strPassword, address = m_strAddress,
            subject = m_strSubject, url = m_strURL, replyTo = m_strReplyTo, email = m_strDefaultEmail;
    const int port = m_nPort, mechanism = m_nMechanism, ssl = m_bUseSSL, authentication = m_bAuthentication,
              type = m_nAuthenticationType;
    if (!UpdateData(TRUE)) {
        return;
    }
    // The texts are returned without surrounding blanks, so a field of blanks counts as empty.
    // The password is kept exactly as typed; the default e-mail too.
    for (CString* text : {&m_strServer, &m_strUser, &m_strAddress, &m_strSubject, &m_strURL, &m_strReplyTo}) {
        // Works through the pointers on the members themselves, so " info " is returned as "info",
        // while the controls go on showing what was typed.
        text->Trim();
    }
    // The user name and password count when authentication is ticked; with it clear, both may be
    // empty. The reply-to address is optional and so is absent here, and the number fields are not
    // tested for their values.
    const bool missing = (m_bAuthentication && (m_strUser.IsEmpty() || m_strPassword.IsEmpty())) ||
                         m_strServer.IsEmpty() || m_strAddress.IsEmpty() || m_strSubject.IsEmpty() ||
                         m_strDefaultEmail.IsEmpty() || m_strURL.IsEmpty();
    if (missing) {
        // The message does not name the field, and the dialog stays open for another try.
        AfxMessageBox(CString(u"All required fields must be completed."), MB_OK);
        // Nothing is returned: the fields keep what the caller gave, the controls what was typed.
        m_strServer = server, m_strUser = user, m_strPassword = password, m_strAddress = address;
        m_strSubject = subject, m_strURL = url, m_strReplyTo = replyTo, m_strDefaultEmail = email;
        m_nPort = port, m_nMechanism = mechanism, m_bUseSSL = ssl, m_bAuthentication = authentication;
        m_nAuthenticationType = type;
        return;
    }
    // Closes the dialog directly: CDialog::OnOK would run UpdateData(TRUE) again and bring the
    // blanks trimmed above back from the controls.
    EndDialog(IDOK);
}
