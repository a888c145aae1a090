/*
 * Shows a modal box with a bitmap and a version text. The constructor prepares the text before the
 * window exists, the base OnInitDialog moves it into the label through DoDataExchange, and the
 * picture is attached afterwards, once the control can be found.
 */
#include "app/dialogs/AboutDlg.h"

#include "app/frame/ShellIds.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/AppState.h"
#include "shell/widgets/WindowHelpers.h"

using namespace kv::app;

namespace {
constexpr int IDC_ABOUT_PICTURE = 1434;
const kv::ui::DlgItem kAboutItems[] = {
    {kv::ui::DlgItemKind::Control, IDC_ABOUT_PICTURE, "", 0, 0, 200, 172, SS_BITMAP, 0, "STATIC"},
    {kv::ui::DlgItemKind::LText, IDC_ABOUT_VERSION, "", 8, 180, 130, 10},
    {kv::ui::DlgItemKind::DefPushButton, IDOK, "OK", 143, 178, 50, 14, WS_GROUP},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_ABOUTBOX, "About Kestrova", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0,
                   200, 198, "MS Sans Serif", 8, kAboutItems);

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CString CAboutDlg::FormatVersionText(const CString& version, const char* buildTime) {
    // Removing the colons turns "14:03:27" into "140327", so version "5.1" gives "5.1 (140327)".
    CString time(buildTime);
    time.Remove(u':');
    CString text;
    text.Format("%s (%s)", version, time);
    return text;
}

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX, nullptr) {
    // Must be set before DoModal, because the first data exchange copies this member into the
    // label.
    m_strVersion = FormatVersionText(kv::GetAppState().m_strVersion, __TIME__);
}

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(CString("About Kestrova"));
    // The control is handed only the bitmap's handle; m_picture keeps ownership and so has to live
    // as long as the dialog. If the load fails, the box opens without a picture.
    if (m_picture.LoadBitmap(IDB_ABOUT)) {
        if (auto* picture = static_cast<CStatic*>(GetDlgItem(IDC_ABOUT_PICTURE))) {
            picture->SetBitmap(m_picture.GetSafeHandle());
        }
    }
    return TRUE;
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ABOUT_VERSION, m_strVersion);
}

HBRUSH CAboutDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    return OnCtlColorCommon(pDC, pWnd, nCtlColor); // null without a main frame: the default colours
}
