// The main window: menu bar, steps bar, the Standard, Formatting and drawing, Edit and Alignment
// toolbars and the status bar around the shown step view; it owns the application look.
#pragma once

#include "app/frame/AppLooks.h"
#include "app/frame/EditToolBar.h"
#include "app/frame/MFCToolBarEx.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/ui/Frame.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ToolBar.h"

class CMainFrame : public CFrameWndEx {
    DECLARE_DYNCREATE(CMainFrame)

public:
    CMainFrame();
    ~CMainFrame() override;

    BOOL m_bShowEditBar = TRUE;
    BOOL m_bShowFormatBar = TRUE;
    BOOL m_bShowAlignBar = FALSE;
    BOOL m_bShowSorter = TRUE;
    BOOL m_bShowBackground = TRUE;
    BOOL m_bShowGrid = FALSE;
    CMFCMenuBar m_wndMenuBar;
    CMFCToolBar m_wndEditBar;
    CMFCToolBarEx m_wndStepsBar;
    CEditToolBar m_wndFormatBar;
    BOOL m_bLineTool = FALSE;
    BOOL m_bCircleTool = FALSE;
    BOOL m_bRectangleTool = FALSE;
    COLORREF m_crLook = RGB(193, 215, 245);
    CBrush m_brLook;
    CMFCStatusBar m_wndStatusBar;
    CMFCToolBar m_wndStandardBar;
    CMFCToolBar m_wndAlignBar;

    // The chosen look id (the application keeps it; the frame reads and writes it here).
    static UINT& AppLook();
    const kv::app::LookScheme& Scheme() const { return m_scheme; }

    void OnApplicationLook(UINT id);
    BOOL OnShowPopupMenu(CMFCPopupMenu* pMenuPopup) override;
    void SetFontToolbarValues(CString fontName, int points);
    void ShowPositionInStatusBar(int x, int y);
    void ShowSizeInStatusBar(int cx, int cy);
    void ShowEditToolbarForView();
    void ShowFormatToolbarForView();
    void ShowAlignToolbarForView();
    void UpdateToolbarsForView(BOOL recalc);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnUpdateApplicationLook(CCmdUI* pCmdUI);
    afx_msg LRESULT OnToolbarReset(WPARAM toolbarId, LPARAM);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnSetGraphicsLibraryLocation();
    afx_msg void OnViewEditToolbar();
    afx_msg void OnViewFormatToolbar();
    afx_msg void OnViewAlignToolbar();
    afx_msg void OnViewStandardToolbar();
    afx_msg void OnUpdateViewToolbar(CCmdUI* pCmdUI);
    afx_msg void OnDrawLine();
    afx_msg void OnUpdateDrawLine(CCmdUI* pCmdUI);
    afx_msg void OnCompositionIndicator() {}

    DECLARE_MESSAGE_MAP()

private:
    bool EditViewIsCurrent();
    void ShowBarForView(CMFCToolBar& bar, BOOL wanted);
    void ShowInPane(UINT paneId, int a, int b);
    void NameButtons(CMFCToolBar& bar);

    kv::app::LookScheme m_scheme;
};
