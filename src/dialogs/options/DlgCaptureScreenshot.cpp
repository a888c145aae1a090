/*
 * Asks for the file that a screen capture is to be written to, either typed or picked in a save
 * dialog. The item table and template describe the window, the message map links its controls to
 * the handlers, and m_strPath carries the path between the caller and the edit box. Typing and
 * browsing both end in OnPathChange, which decides whether OK can be pressed.
 */
#include "dialogs/options/OptionIds.h"
#include "dialogs/options/SmallDialogs.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/widgets/WindowHelpers.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
const DlgItem kCaptureScreenshotItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Destination filename:", 7, 7, 180, 8},
    {DlgItemKind::EditText, IDC_CAPTURE_PATH, "", 7, 18, 180, 13, ES_AUTOHSCROLL},
    {DlgItemKind::PushButton, IDC_BROWSE, "Browse", 192, 17, 50, 14},
    {DlgItemKind::DefPushButton, IDOK, "OK", 137, 50, 50, 14, WS_GROUP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 192, 50, 50, 14},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_CAPTURE_SCREENSHOT, "Capture screenshot",
                   DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 252, 72, "MS Sans Serif", 8,
                   kCaptureScreenshotItems);

BEGIN_MESSAGE_MAP(CDlgCaptureScreenshot, CDialog)
ON_WM_CTLCOLOR()
ON_BN_CLICKED(IDC_BROWSE, &CDlgCaptureScreenshot::OnBrowse)
ON_EN_CHANGE(IDC_CAPTURE_PATH, &CDlgCaptureScreenshot::OnPathChange)
END_MESSAGE_MAP()

CDlgCaptureScreenshot::CDlgCaptureScreenshot(CWnd* pParent) : CDialog(IDD_CAPTURE_SCREENSHOT, pParent) {}

void CDlgCaptureScreenshot::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_CAPTURE_PATH, m_strPath);
}

BOOL CDlgCaptureScreenshot::OnInitDialog() {
    CDialog::OnInitDialog();
    // The base call has just put the caller's path into the edit box, so OK starts out right for
    // it: greyed when that path is empty.
    OnPathChange();
    return TRUE;
}

// A picture cannot be written to no file: OK waits for a path.
void CDlgCaptureScreenshot::OnPathChange() {
    GetDlgItem(IDOK)->EnableWindow(GetDlgItemText(IDC_CAPTURE_PATH).IsEmpty() ? FALSE : TRUE);
}

void CDlgCaptureScreenshot::OnBrowse() {
    // Takes over what has been typed so far; otherwise the file dialog would start from an old
    // path and UpdateData(FALSE) below would overwrite the typing.
    UpdateData(TRUE);
    // The suggested name goes into the member itself, so it reaches the edit box, and OK is
    // enabled, even when the file dialog is cancelled.
    if (m_strPath.IsEmpty()) {
        m_strPath = u"UntitledScreenCapture.jpg";
    }
    CFileDialog dlg(FALSE, u"jpg", m_strPath, OFN_HIDEREADONLY | OFN_CREATEPROMPT,
                    u"Jpeg image files (*.jpg;*.jpeg)|*.jpg;*.jpeg||", this);
    if (dlg.DoModal() == IDOK) {
        m_strPath = dlg.GetPathName();
    }
    UpdateData(FALSE);
    OnPathChange();
}

HBRUSH CDlgCaptureScreenshot::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    return kv::app::OnCtlColorCommon(pDC, pWnd, nCtlColor);
}
