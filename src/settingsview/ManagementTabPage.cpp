/*
 * Gives the management tabs their common life cycle: set up the controls, create the presenter,
 * load defaults and show them. Later commands go first to the bindings, then to the derived tab,
 * then to the framework.
 */
#include "settingsview/ManagementTabs.h"

#include "platform/gfx/CDC.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/Messages.h"
#include "settingsview/presenters/FormPresenter.h"
#include "shell/widgets/WindowHelpers.h"

BEGIN_MESSAGE_MAP(CManagementTabPage, CMFCPropertyPage)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CManagementTabPage::CManagementTabPage(UINT templateId, const char16_t* caption, bool white)
    : m_white(white) {
    Construct(templateId);
    m_strCaption = caption;
}

BOOL CManagementTabPage::OnInitDialog() {
    CMFCPropertyPage::OnInitDialog();
    SetUpControls();
    // Without a document no presenter is made, so LoadFromDocument and the command handling below
    // skip their work.
    if (m_pDoc == nullptr) {
        return TRUE;
    }
    m_form.Set(MakePresenter(*m_pDoc), Bindings());
    Form()->SetDefaults();
    ShowState();
    return TRUE;
}

void CManagementTabPage::LoadFromDocument() {
    if (Form()) {
        Form()->LoadFromDocument();
        ShowState();
    }
}

void CManagementTabPage::ShowState() {
    m_form.Show(*this);
    AfterShow();
}

BOOL CManagementTabPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = static_cast<int>(LOWORD(wParam));
    const UINT code = HIWORD(wParam);
    // Filling a control can send change notifications back here; Showing keeps these from being
    // taken for user edits.
    if (Form() && !m_form.Showing()) {
        if (m_form.Command(*this, id, code)) {
            AfterShow();
            return TRUE;
        }
        if (OnTabCommand(id, code)) {
            return TRUE;
        }
    }
    return CMFCPropertyPage::OnCommand(wParam, lParam);
}

HBRUSH CManagementTabPage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    if (!m_white) {
        return kv::app::OnCtlColorCommon(pDC, pWnd, nCtlColor);
    }
    // The brush is a member because Windows still uses it after this handler returns.
    if (!m_whiteBrush.GetSafeHandle()) {
        m_whiteBrush.CreateSolidBrush(RGB(0xFF, 0xFF, 0xFF));
    }
    pDC->SetTextColor(RGB(0, 0, 0));
    pDC->SetBkColor(RGB(0xFF, 0xFF, 0xFF));
    return static_cast<HBRUSH>(m_whiteBrush);
}
