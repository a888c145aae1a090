#include "app/views/ImportFrmVw.h"
#include "document/ui/KestrovaDocument.h"
#include "app/views/PublishFrmVw.h"
#include "app/views/SettingsFrmVw.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowStyles.h"

using namespace kv::app;

namespace {
constexpr DWORD kFormStyle = WS_CHILD | DS_SETFONT;

const kv::ui::DlgItem kSettingsItems[] = {
    {kv::ui::DlgItemKind::LText, IDC_STATIC, "Settings", 7, 7, 120, 8},
    {kv::ui::DlgItemKind::Control, IDC_SETTINGS_CATEGORY_TREE, "", 7, 20, 140, 260,
     WS_BORDER | WS_TABSTOP | 0x0001 /* TVS_HASBUTTONS */ | 0x0002 /* TVS_HASLINES */ | 0x0004 /* TVS_LINESATROOT */
         | 0x0010 /* TVS_SHOWSELALWAYS */,
     0, "SysTreeView32"},
};
const kv::ui::DlgItem kImportItems[] = {
    {kv::ui::DlgItemKind::LText, IDC_STATIC, "Import", 7, 7, 120, 8},
};
const kv::ui::DlgItem kPublishItems[] = {
    {kv::ui::DlgItemKind::LText, IDC_STATIC, "Publish", 7, 7, 120, 8},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_SETTINGS_FORM, nullptr, kFormStyle, 0, 0, 400, 290, "MS Sans Serif", 8, kSettingsItems);
KV_DIALOG_TEMPLATE(IDD_IMPORT_FORM, nullptr, kFormStyle, 0, 0, 400, 290, "MS Sans Serif", 8, kImportItems);
KV_DIALOG_TEMPLATE(IDD_PUBLISH_FORM, nullptr, kFormStyle, 0, 0, 400, 290, "MS Sans Serif", 8, kPublishItems);

namespace {
// The main frame answers control-colour requests in its look; null (the defaults) without it.
HBRUSH FrameColours(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    CWnd* frame = AfxGetMainWnd();
    if (!frame || !frame->m_hWnd) {
        return nullptr;
    }
    kv::ui::CtlColorArgs args{pDC, pWnd, nCtlColor};
    return reinterpret_cast<HBRUSH>(frame->SendMessage(WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&args)));
}
} // namespace

BEGIN_MESSAGE_MAP(CSettingsFrmVw, CFormView)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()
HBRUSH CSettingsFrmVw::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) { return FrameColours(pDC, pWnd, nCtlColor); }

BEGIN_MESSAGE_MAP(CImportFrmVw, CFormView)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()
HBRUSH CImportFrmVw::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) { return FrameColours(pDC, pWnd, nCtlColor); }

BEGIN_MESSAGE_MAP(CPublishFrmVw, CFormView)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()
HBRUSH CPublishFrmVw::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) { return FrameColours(pDC, pWnd, nCtlColor); }

IMPLEMENT_DYNCREATE(CSettingsFrmVw, CFormView)
IMPLEMENT_DYNCREATE(CImportFrmVw, CFormView)
IMPLEMENT_DYNCREATE(CPublishFrmVw, CFormView)

CSettingsFrmVw::CSettingsFrmVw() : CFormView(IDD_SETTINGS_FORM) {}
CKestrovaDocument* CSettingsFrmVw::GetDocument() const {
    return dynamic_cast<CKestrovaDocument*>(CFormView::GetDocument());
}

CImportFrmVw::CImportFrmVw() : CFormView(IDD_IMPORT_FORM) {}
CPublishFrmVw::CPublishFrmVw() : CFormView(IDD_PUBLISH_FORM) {}

