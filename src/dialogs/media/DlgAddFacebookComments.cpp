/*
 * Builds the dialog that collects a URL, an app id, a post count and a background colour for a
 * Facebook comments block. The caller fills the members first; DoDataExchange moves the three
 * typed values between them and the controls, while the colour goes its own way through
 * OnInitDialog and OnColour.
 */
#include "dialogs/media/FlashGifCommentDialogs.h"
#include "dialogs/media/MediaBrowse.h"
#include "dialogs/media/MediaDialogIds.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/WindowStyles.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// IDC_MEDIA_PARAMS holds the app id here and IDC_MEDIA_VERSION the number of posts, so go by the
// label beside a box and not by its id. UDS_AUTOBUDDY ties the spin control to the control created
// just before it, so its row must stay directly after the posts box.
const DlgItem kFacebookCommentsItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "URL", 7, 9, 40, 8},
    {DlgItemKind::EditText, IDC_FB_URL, "", 60, 7, 180, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_FB_HELP, "?", 246, 6, 14, 14, BS_OWNERDRAW | WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "App Id*", 7, 28, 40, 8},
    {DlgItemKind::EditText, IDC_MEDIA_PARAMS, "", 60, 26, 180, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Number of posts to display by default", 7, 47, 130, 8},
    {DlgItemKind::EditText, IDC_MEDIA_VERSION, "", 140, 45, 30, 13, ES_NUMBER | WS_TABSTOP},
    {DlgItemKind::Control, IDC_FB_SPIN, "", 170, 45, 10, 13,
     UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, 0, "msctls_updown32"},
    {DlgItemKind::LText, IDC_STATIC, "Background color", 7, 66, 60, 8},
    {DlgItemKind::PushButton, IDC_FB_COLOUR, "", 70, 63, 40, 14, WS_TABSTOP},
    {DlgItemKind::DefPushButton, IDOK, "OK", 157, 86, 50, 14, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 211, 86, 50, 14, WS_TABSTOP},
};
} // namespace

const char16_t* const CDlgAddFacebookComments::kHelpText =
    u"This uses the Facebook Social plugin to let users leave comments. It can only work correctly when the course "
    u"is published and loaded onto a web server that has access to the Internet.\n\nYou must provide a valid URL "
    u"for the plugin. The URL is how comments are identified.\n\n";

KV_DIALOG_TEMPLATE(IDD_FACEBOOK_COMMENTS, "Add/Edit Facebook Comments",
                   DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 268, 107, "MS Sans Serif", 8,
                   kFacebookCommentsItems);

BEGIN_MESSAGE_MAP(CDlgAddFacebookComments, CDialog)
ON_BN_CLICKED(IDC_FB_HELP, &CDlgAddFacebookComments::OnHelp)
ON_BN_CLICKED(IDC_FB_COLOUR, &CDlgAddFacebookComments::OnColour)
END_MESSAGE_MAP()

CDlgAddFacebookComments::CDlgAddFacebookComments(CWnd* owner) : CDialog(IDD_FACEBOOK_COMMENTS, owner) {}

void CDlgAddFacebookComments::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // Both controls must be attached before OnInitDialog goes on to set the colour and the range,
    // and the base OnInitDialog gets that done by running this exchange.
    DDX_Control(pDX, IDC_FB_SPIN, m_spin);
    DDX_Control(pDX, IDC_FB_COLOUR, m_colour);
    DDX_Text(pDX, IDC_FB_URL, m_strURL);
    DDX_Text(pDX, IDC_MEDIA_VERSION, m_nPosts);
    DDX_Text(pDX, IDC_MEDIA_PARAMS, m_strAppId);
}

BOOL CDlgAddFacebookComments::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    kv::media_dialogs::PrepareColourButton(m_colour, m_crBackground);
    m_spin.SetRange32(1, 100);
    m_help.LoadBitmaps(kv::media_dialogs::kHelpBitmap);
    m_help.AutoLoad(IDC_FB_HELP, this);
    // The template gives the button a "?" as its text; it is cleared so that just the bitmap
    // stands for it.
    m_help.SetWindowText(u"");
    return TRUE;
}

void CDlgAddFacebookComments::OnHelp() {
    AfxMessageBox(CString(kHelpText), MB_ICONINFORMATION);
}

void CDlgAddFacebookComments::OnColour() {
    // Brings the typed fields into the members too. DoDataExchange does not carry the colour, so
    // it has to be copied by hand on the next line.
    UpdateData(TRUE);
    m_crBackground = m_colour.GetColor();
}
