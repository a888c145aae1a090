/*
 * Shows a status line and a bar that the caller drives by hand. Open creates the window, and
 * OnInitDialog applies the stored range during that call. The other calls check for a window
 * first, so they may come before Open or after Close.
 */
#include "dialogs/progress/DlgProgress.h"

#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/framework/Toolkit.h"
#include "platform/ui/window/WindowStyles.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
const DlgItem kProgressItems[] = {
    {DlgItemKind::LText, IDC_PROGRESS_STATUS, "", 7, 7, 218, 8},
    {DlgItemKind::Control, IDC_PROGRESS_BAR, "", 7, 30, 218, 14, PBS_SMOOTH, 0, "msctls_progress32"},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_PROGRESS, nullptr, WS_POPUP | WS_BORDER, 0, 0, 232, 51, "MS Sans Serif", 8,
                   kProgressItems);

CDlgProgress::CDlgProgress(CWnd* pParent) : CDialog(IDD_PROGRESS, pParent) {}

CDlgProgress::~CDlgProgress() {
    Close();
}

void CDlgProgress::SetRange(int lower, int upper) {
    m_nLower = lower;
    m_nUpper = upper;
}

// An open window is kept as it is, so a second call neither resets the bar nor applies a new
// range.
BOOL CDlgProgress::Open(CWnd* pParent) {
    if (m_hWnd) {
        return TRUE;
    }
    if (!CDialog::Create(IDD_PROGRESS, pParent)) {
        return FALSE;
    }
    // The template lacks WS_VISIBLE, so the window appears only here.
    ShowWindow(SW_SHOWNORMAL);
    CenterWindow(pParent);
    kv::ui::PaintPendingWindows();
    return TRUE;
}

void CDlgProgress::SetStatusText(const CString& text) {
    if (m_hWnd && m_status.m_hWnd) {
        m_status.SetWindowText(text);
        kv::ui::PaintPendingWindows();
    }
}

void CDlgProgress::StepIt() {
    int lower = 0, upper = 0;
    if (m_hWnd && m_progress.m_hWnd) {
        m_progress.GetRange(lower, upper);
    }
    // A progress bar stepped past its end starts again at the lower bound, so a full bar is not
    // stepped. With 0 to 100, the 101st step does nothing.
    if (m_hWnd && m_progress.m_hWnd && m_progress.GetPos() < upper) {
        m_progress.StepIt();
        kv::ui::PaintPendingWindows();
    }
}

// The destructor calls this too, so a window left open goes with its object.
void CDlgProgress::Close() {
    if (m_hWnd) {
        DestroyWindow();
    }
}

void CDlgProgress::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PROGRESS_STATUS, m_status);
    DDX_Control(pDX, IDC_PROGRESS_BAR, m_progress);
}

BOOL CDlgProgress::OnInitDialog() {
    CDialog::OnInitDialog();
    m_progress.SetRange32(m_nLower, m_nUpper);
    m_progress.SetPos(m_nLower);
    m_progress.SetStep(1);
    return TRUE;
}
