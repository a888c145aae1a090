// CFrameWnd and CFrameWndEx: the main window with its menu bar, bars, and the view that fills
// the rest of its client area. Commands reach the frame from menus, toolbars and accelerators
// and travel the route: active view (then its document), the frame, the application.
#pragma once

#include "platform/ui/bars/ControlBar.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/window/Wnd.h"

#include <vector>

class CDocument;
class CView;
class CCreateContext;
class CDocTemplate;
class CMFCPopupMenu;

// Frame-only bits: below the window-style bits, which they must never mask.
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;
constexpr DWORD FWS_PREFIXTITLE = 0x00004000;
constexpr DWORD FWS_SNAPTOBARS = 0x00002000;
constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)

public:
    using CWnd::Create;
    static const CRect rectDefault;

    CFrameWnd();
    ~CFrameWnd() override;

    // Creates the frame from resource nIDResource: its menu table, accelerator table and title.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, UINT nIDMenu = 0,
                DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    virtual CFrameWnd* GetActiveFrame() { return this; }

    // Places the bars along the edges and the view with id AFX_IDW_PANE_FIRST in the rest.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    void GetClientRectForView(LPRECT rect);
    virtual void ActivateFrame(int nCmdShow = -1);
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    void SetTitle(const CString& title) { m_strTitle = title; }
    const CString& GetTitle() const { return m_strTitle; }

    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void PostNcDestroy() override;

    // Status bar message pane (the bar with id AFX_IDW_STATUS_BAR).
    void SetMessageText(const CString& text);
    void SetMessageText(UINT nID);

    // Bars.
    CControlBar* GetControlBar(UINT nID);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    void EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle; }
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    void AddControlBar(CControlBar* pBar);
    void RemoveControlBar(CControlBar* pBar);
    // Puts pBar on the row of pTarget, just before it.
    BOOL DockControlBarLeftOf(CControlBar* pBar, CControlBar* pTarget);

    // The accelerator table that PreTranslateMessage applies.
    HACCEL m_hAccelTable = nullptr;
    BOOL LoadAccelTable(UINT nIDResource);
    CMenu m_menuDefault;
    BOOL m_bAutoMenuEnable = TRUE;
    UINT m_nIDHelp = 0;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnBarCheck(UINT nID);
    afx_msg void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);

    CString m_strTitle;
    CView* m_pViewActive = nullptr;
    DWORD m_dwDockStyle = 0;
    CDocTemplate* m_pTemplate = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    struct DockedBar {
        CControlBar* bar;
        DWORD side; // CBRS_ALIGN_TOP, _BOTTOM, _LEFT or _RIGHT
        int row;
    };
    std::vector<DockedBar> m_bars;
    int m_nextRow = 0;
    BOOL m_bInRecalcLayout = FALSE;
};

// The feature pack's frame: panes are docked, shown and hidden by the frame.
class CFrameWndEx : public CFrameWnd {
    DECLARE_DYNCREATE(CFrameWndEx)

public:
    void DockPane(CBasePane* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    BOOL DockPaneLeftOf(CPane* pBar, CPane* pLeftOf);
    void ShowPane(CBasePane* pBar, BOOL bShow, BOOL bDelay, BOOL bActivate);
    BOOL EnableDocking(DWORD dwDockStyle);
    BOOL EnableAutoHidePanes(DWORD) { return TRUE; }
    void ActivateFrame(int nCmdShow = -1) override;
    // Before a menu button's drop-down opens: FALSE keeps it closed; the frame may change its items.
    virtual BOOL OnShowPopupMenu(CMFCPopupMenu* pMenuPopup);

protected:
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bPlacementLoaded = FALSE;
};
