/*
 * Collects embed code, or other HTML, in a multi-line field and hands it on in m_strEmbedCode.
 * Edits are read back as they happen so that OK is enabled just while the field holds text.
 * Typographic quotes are straightened when the field loses focus and again on OK, and OK also
 * trims the end and refuses an empty result.
 */
#include "dialogs/media/MediaDialogIds.h"
#include "dialogs/media/WebObjectDialogs.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/WindowStyles.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// ES_WANTRETURN makes Enter start a new line in the code field; without it Enter would press the
// default OK button.
const DlgItem kAddYouTubeItems[] = {
    {DlgItemKind::LText, IDC_YT_TEXT1, "", 7, 7, 300, 26},
    {DlgItemKind::LText, IDC_YT_TEXT2, "", 7, 36, 300, 8},
    {DlgItemKind::EditText, IDC_MEDIA_PATH, "", 7, 48, 300, 90,
     ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP},
    {DlgItemKind::LText, IDC_YT_TEXT3, "", 7, 142, 300, 16},
    {DlgItemKind::DefPushButton, IDOK, "OK", 203, 162, 50, 14, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 257, 162, 50, 14, WS_TABSTOP},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_ADD_YOUTUBE, "Add/Edit YouTube", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
                   0, 314, 183, "MS Sans Serif", 8, kAddYouTubeItems);

BEGIN_MESSAGE_MAP(DlgAddYouTube, CDialog)
ON_EN_CHANGE(IDC_MEDIA_PATH, &DlgAddYouTube::OnCodeChange)
ON_EN_KILLFOCUS(IDC_MEDIA_PATH, &DlgAddYouTube::OnCodeLeft)
END_MESSAGE_MAP()

DlgAddYouTube::DlgAddYouTube(CWnd* owner) : CDialog(IDD_ADD_YOUTUBE, owner) {}

// Turns the curly double quotes U+201C and U+201D into the straight one, since HTML does not
// accept curly ones as attribute delimiters. Single quotes and all other characters stay as they
// are.
void DlgAddYouTube::PlainQuotes(CString& code) {
    code.Replace(u'\u201C', u'"');
    code.Replace(u'\u201D', u'"');
}

void DlgAddYouTube::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_MEDIA_PATH, m_strEmbedCode);
}

BOOL DlgAddYouTube::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    SetDlgItemText(IDC_YT_TEXT1,
                   u"Beside each video the video site shows an embed field. Its code is what is used to "
                   u"display the video in the lesson: copy all of it.");
    SetDlgItemText(IDC_YT_TEXT2, u"Paste the embed code into the field below and click the OK button.");
    SetDlgItemText(
        IDC_YT_TEXT3,
        u"You could, instead of YouTube, paste other HTML code.  For example, a PayPal 'buy now' button.");
    // m_bEnableOK gives the button its first state; from the first edit on, OnCodeChange decides
    // by the text.
    if (CWnd* ok = GetDlgItem(IDOK)) {
        ok->EnableWindow(m_bEnableOK ? TRUE : FALSE);
    }
    return TRUE;
}

void DlgAddYouTube::OnCodeChange() {
    UpdateData(TRUE);
    if (CWnd* ok = GetDlgItem(IDOK)) {
        ok->EnableWindow(m_strEmbedCode.IsEmpty() ? FALSE : TRUE);
    }
}

// Straightens the quotes in the member alone; the field still shows the pasted text. The next
// UpdateData(TRUE) therefore brings the curly quotes back, and OnOK has to convert them again.
void DlgAddYouTube::OnCodeLeft() {
    UpdateData(TRUE);
    PlainQuotes(m_strEmbedCode);
    if (CWnd* ok = GetDlgItem(IDOK)) {
        ok->EnableWindow(m_strEmbedCode.IsEmpty() ? FALSE : TRUE);
    }
}

void DlgAddYouTube::OnOK() {
    if (!UpdateData(TRUE)) {
        return;
    }
    PlainQuotes(m_strEmbedCode);
    // Trailing blanks and line breaks go before the test, so a field with just spaces, which
    // OnCodeChange lets through, counts as empty here and the dialog stays open.
    m_strEmbedCode.TrimRight();
    if (m_strEmbedCode.IsEmpty()) {
        AfxMessageBox(u"The embedded URL text cannot be empty");
        return;
    }
    EndDialog(IDOK);
}
