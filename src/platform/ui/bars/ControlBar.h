// Bars docked on the sides of a frame: the base of toolbars, status bars and fixed panes.
#pragma once

#include "platform/ui/window/Wnd.h"

class CFrameWnd;

// Bar styles.
constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
constexpr DWORD CBRS_BORDER_LEFT = 0x0100;
constexpr DWORD CBRS_BORDER_TOP = 0x0200;
constexpr DWORD CBRS_BORDER_RIGHT = 0x0400;
constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
constexpr DWORD CBRS_BORDER_ANY = 0x0F00;
constexpr DWORD CBRS_TOOLTIPS = 0x0010;
constexpr DWORD CBRS_FLYBY = 0x0020;
constexpr DWORD CBRS_FLOAT_MULTI = 0x0040;
constexpr DWORD CBRS_BORDER_3D = 0x0080;
constexpr DWORD CBRS_HIDE_INPLACE = 0x0008;
constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0004;
constexpr DWORD CBRS_SIZE_FIXED = 0x0002;
constexpr DWORD CBRS_FLOATING = 0x0001;
constexpr DWORD CBRS_GRIPPER = 0x00400000;
constexpr DWORD CBRS_LEFT = CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT;
constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
constexpr DWORD CBRS_RIGHT = CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT;
constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
constexpr DWORD CBRS_NOALIGN = 0x00000000;
constexpr DWORD CBRS_ORIENT_HORZ = CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM;
constexpr DWORD CBRS_ORIENT_VERT = CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT;
// Toolbar control styles.
constexpr DWORD TBSTYLE_TOOLTIPS = 0x0100;
constexpr DWORD TBSTYLE_WRAPABLE = 0x0200;
constexpr DWORD TBSTYLE_FLAT = 0x0800;
constexpr DWORD TBSTYLE_LIST = 0x1000;
constexpr DWORD TBSTYLE_TRANSPARENT = 0x8000;
// Dock bar ids.
constexpr UINT AFX_IDW_DOCKBAR_LEFT = 0xE81C;
constexpr UINT AFX_IDW_DOCKBAR_RIGHT = 0xE81D;
constexpr UINT AFX_IDW_DOCKBAR_BOTTOM = 0xE81E;

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)

public:
    CControlBar();
    ~CControlBar() override;

    // The size the bar wants: its height when horizontal (bStretch: it spans the frame).
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    DWORD GetBarStyle() const { return m_dwBarStyle; }
    void SetBarStyle(DWORD dwStyle) { m_dwBarStyle = dwStyle; }
    void EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle; }
    BOOL IsVisible() const;
    // The frame that lays the bar out (the frame it was created in).
    CFrameWnd* GetDockingFrame() const;
    BOOL IsHorizontal() const;
    // Status bars stay below every other bar on the bottom edge.
    virtual BOOL IsStatusBar() const { return FALSE; }

protected:
    // Registers the bar with its frame once its window exists.
    void AttachToFrame(CWnd* pParentWnd);
    afx_msg LRESULT OnIdleUpdateCmdUIMessage(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDestroy();

    DWORD m_dwBarStyle = 0;
    DWORD m_dwDockStyle = 0;

    DECLARE_MESSAGE_MAP()
};

// The feature pack's pane classes: bars that can be docked, shown and hidden.
class CBasePane : public CControlBar {
    DECLARE_DYNAMIC(CBasePane)

public:
    BOOL IsPaneVisible() const { return IsVisible(); }
    virtual void ShowPane(BOOL bShow, BOOL bDelay, BOOL bActivate);
    void SetPaneStyle(DWORD dwStyle) { m_dwBarStyle = dwStyle; }
    DWORD GetPaneStyle() const { return m_dwBarStyle; }
    // The feature pack's locked panes cannot be moved; ours never move.
    BOOL IsLocked() const { return TRUE; }
};

class CPane : public CBasePane {
    DECLARE_DYNAMIC(CPane)
};

// A pane that shows one child window (its content) at a fixed size on a side of the frame.
class CDockablePane : public CPane {
    DECLARE_DYNAMIC(CDockablePane)

public:
    using CWnd::Create;
    BOOL Create(const CString& caption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper, UINT nID,
                DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_LEFT);
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void SetContent(CWnd* pContent);
    CWnd* GetContent() const { return m_pContent; }

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    CSize m_size;
    CWnd* m_pContent = nullptr;
    DECLARE_MESSAGE_MAP()
};
