/*
 * Defines the Import step's form, which holds a single "Import" label, and has the main window
 * choose its colours. The constructor names the template, and the message map sends colour
 * requests through OnCtlColor to FrameColours.
 */
#include "app/views/ImportFrmVw.h"
#include "document/ui/KestrovaDocument.h"
#include "app/views/StepForms.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowStyles.h"

using namespace kv::app;

namespace {
// A child window without a frame of its own, since the form sits inside another window.
constexpr DWORD kFormStyle = WS_CHILD | DS_SETFONT;

const kv::ui::DlgItem kImportItems[] = {
    {kv::ui::DlgItemKind::LText, IDC_STATIC, "Import", 7, 7, 120, 8},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_IMPORT_FORM, nullptr, kFormStyle, 0, 0, 400, 290, "MS Sans Serif", 8, kImportItems);

namespace {
// The main frame answers control-colour requests in its look; null (the defaults) without it.
HBRUSH FrameColours(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    CWnd* frame = AfxGetMainWnd();
    if (!frame || !frame->m_hWnd) {
        return nullptr;
    }
    // Passing the address of a local is fine here because SendMessage waits for the answer.
    kv::ui::CtlColorArgs args{pDC, pWnd, nCtlColor};
    return reinterpret_cast<HBRUSH>(frame->SendMessage(WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&args)));
}
} // namespace

BEGIN_MESSAGE_MAP(CImportFrmVw, CFormView)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()
HBRUSH CImportFrmVw::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) { return FrameColours(pDC, pWnd, nCtlColor); }

IMPLEMENT_DYNCREATE(CImportFrmVw, CFormView)

CImportFrmVw::CImportFrmVw() : CFormView(IDD_IMPORT_FORM) {}

