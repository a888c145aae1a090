// CFormView: a view whose window is a child dialog made from a template; the frame's
// accelerators see keys before the form's dialog keys do.
#pragma once

#include "platform/ui/framework/View.h"

class CFormView : public CScrollView {
    DECLARE_DYNAMIC(CFormView)

public:
    explicit CFormView(UINT nIDTemplate);
    ~CFormView() override;

    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr) override;
    // Fills the controls (UpdateData(FALSE)) and sets the scroll size to the form's.
    void OnInitialUpdate() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd) override;
    UINT GetTemplateId() const { return m_nIDTemplate; }

protected:
    afx_msg LRESULT HandleInitDialog(WPARAM, LPARAM);
    virtual BOOL OnInitDialog() { return FALSE; }

    UINT m_nIDTemplate;
    CSize m_formSize;
    HWND m_hWndFocus = nullptr;

    DECLARE_MESSAGE_MAP()
};
