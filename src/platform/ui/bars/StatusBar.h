// Status bars: panes of text along the bottom of a frame, the first one the message pane.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/ui/bars/ControlBar.h"

#include <vector>

constexpr UINT SBPS_NORMAL = 0x0000;
// Leaves out the sunken border that OnPaint draws otherwise.
constexpr UINT SBPS_NOBORDERS = 0x0100;
constexpr UINT SBPS_POPOUT = 0x0200;
constexpr UINT SBPS_OWNERDRAW = 0x1000;
constexpr UINT SBPS_DISABLED = 0x04000000;
// Takes effect on the first pane that has it.
constexpr UINT SBPS_STRETCH = 0x08000000;

// Panes are addressed by index, from 0 to GetCount() - 1. Outside that range the getters give 0,
// an empty text or an empty rectangle, and the setters change nothing; SetPaneText reports this
// with FALSE.
class CMFCStatusBar : public CPane {
    DECLARE_DYNAMIC(CMFCStatusBar)

public:
    using CWnd::Create;
    using CWnd::CreateEx;
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                        UINT nID = AFX_IDW_STATUS_BAR);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = 0,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT nID = AFX_IDW_STATUS_BAR) {
        (void)dwCtrlStyle;
        return Create(pParentWnd, dwStyle, nID);
    }
    // One pane per id; ID_SEPARATOR makes the message pane. A pane starts with the string-table text
    // of its id.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    int GetCount() const { return static_cast<int>(m_panes.size()); }
    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    UINT GetPaneStyle(int nIndex) const;
    void SetPaneStyle(int nIndex, UINT nStyle);
    int GetPaneWidth(int nIndex) const;
    void SetPaneWidth(int nIndex, int cx);
    // With bUpdate the pane is painted before the call returns, so the text shows even if the
    // caller runs no event loop.
    BOOL SetPaneText(int nIndex, const CString& text, BOOL bUpdate = TRUE);
    CString GetPaneText(int nIndex) const;
    void GetPaneText(int nIndex, CString& text) const { text = GetPaneText(nIndex); }

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    BOOL IsStatusBar() const override { return TRUE; }

protected:
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnSetTextMessage(WPARAM, LPARAM lParam);
    afx_msg LRESULT OnGetTextMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetTextLengthMessage(WPARAM, LPARAM);
    // Has to run after a change of widths, styles or client size. Without a window it does
    // nothing.
    void Layout();

    struct Pane {
        UINT id = 0;
        UINT style = SBPS_NORMAL;
        // Room for the text without the padding; the stretching pane ignores it.
        int width = 0;
        CString text;
        // In client coordinates, written by Layout alone.
        CRect rect;
    };
    std::vector<Pane> m_panes;

    DECLARE_MESSAGE_MAP()
};

// Adds nothing but its own runtime class.
class CStatusBar : public CMFCStatusBar {
    DECLARE_DYNAMIC(CStatusBar)
};
