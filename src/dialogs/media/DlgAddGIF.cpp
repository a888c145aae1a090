/*
 * Runs the dialog that picks an animated GIF and its alternate text. Both strings pass through
 * DoDataExchange in either direction, and OnBrowse is a second way to fill the path besides typing
 * it.
 */
#include "dialogs/media/FlashGifCommentDialogs.h"
#include "dialogs/media/MediaBrowse.h"
#include "dialogs/media/MediaDialogIds.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/WindowStyles.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
const DlgItem kAddGifItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Select the animated GIF file:", 7, 7, 200, 8},
    {DlgItemKind::EditText, IDC_GIF_PATH, "", 7, 18, 200, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_MEDIA_BROWSE, "Browse...", 211, 18, 50, 13, WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Alternate text:", 7, 38, 200, 8},
    {DlgItemKind::EditText, IDC_GIF_ALT, "", 7, 49, 254, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::DefPushButton, IDOK, "OK", 157, 70, 50, 14, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 211, 70, 50, 14, WS_TABSTOP},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_ADD_GIF, "Add animated GIF", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0,
                   268, 91, "MS Sans Serif", 8, kAddGifItems);

BEGIN_MESSAGE_MAP(CDlgAddGIF, CDialog)
ON_BN_CLICKED(IDC_MEDIA_BROWSE, &CDlgAddGIF::OnBrowse)
END_MESSAGE_MAP()

CDlgAddGIF::CDlgAddGIF(CWnd* owner)
    : CDialog(IDD_ADD_GIF, owner), m_strFilter(kv::media_dialogs::kGifFilter) {}

void CDlgAddGIF::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_GIF_PATH, m_strFile);
    DDX_Text(pDX, IDC_GIF_ALT, m_strAltText);
}

BOOL CDlgAddGIF::OnInitDialog() {
    CDialog::OnInitDialog();
    // With no title set by the caller, the caption from the template, "Add animated GIF", stays.
    if (!m_strTitle.IsEmpty()) {
        SetWindowText(m_strTitle);
    }
    return TRUE;
}

void CDlgAddGIF::OnBrowse() {
    CString path;
    // When no file is chosen, the member and the box keep their old path. Otherwise both are set
    // together, so the save on OK finds the chosen path in the box, and alternate text already
    // typed is not disturbed.
    if (kv::media_dialogs::BrowseMediaFile(this, m_strFilter, CString(), path)) {
        m_strFile = path;
        SetDlgItemText(IDC_GIF_PATH, path);
    }
}
