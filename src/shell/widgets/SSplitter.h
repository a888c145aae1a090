// CSSplitter: a static-control window that lays two existing windows out side by side (a
// vertical bar between them) or one above the other (a horizontal bar), lets the user drag the
// bar, keeps the panes at or above their minimum sizes, remembers the bar's place in the profile
// and can hide its first pane.
#pragma once

#include "platform/ui/controls/Controls.h"
#include "shell/widgets/SplitterModel.h"

#include <memory>

namespace kv::ui {
class GhostBar;
}

// Sent to the parent when a drag of a vertical bar ends (wParam 0, lParam 0).
constexpr UINT UWM_SPLITTER_MOVED = 0x13A3;

class CSSplitter : public CStatic {
    DECLARE_DYNAMIC(CSSplitter)

public:
    // Style bits of Create that choose the split.
    enum { splitVertical = 1, splitHorizontal = 2 };

    CSSplitter();
    ~CSSplitter() override;

    // Makes the splitter (style, rectangle and id as given) the parent of both panes, whose owner
    // stays pParentWnd, and sets up the split the style asks for. The minimums hold for both
    // directions: first for the left or top pane, second for the right or bottom one.
    BOOL Create(DWORD dwStyle, CWnd* pParentWnd, CWnd* pFirstPane, CWnd* pSecondPane, UINT nID,
                const RECT& rect, UINT nFirstMin, UINT nSecondMin);

    // Vertical: the left pane's right edge; horizontal: the bottom pane's top.
    void SetSplitterPos(int nPos);
    int GetSplitterPos() const;
    // 1 vertical, 2 horizontal, 0 before a split is set up.
    int GetSplitType() const;
    BOOL IsHorizontal() const { return m_bHorizontal; }
    // Vertical splits only.
    void HideFirstPane();
    void RestoreFirstPane();
    // A one-pixel black line where the bar lies, offset by the rectangle's top-left (grid lines
    // of a preview).
    void DrawBar(CDC* pDC, const CRect& rcOffset) const;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // With m_bForwardToOwner, the panes' notifications and commands go on to the window given to
    // Create, so that nested splitters do not swallow them.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // Set before Create: clicks on the bar go to the parent instead of moving it.
    BOOL m_bPassClicksToParent = FALSE;
    // Set before Create: the bar's place is neither read from nor kept in the profile.
    BOOL m_bUseProfile = TRUE;
    BOOL m_bForwardToOwner = FALSE;
    // Set before Create, without the profile: where the bar starts (vertical: the left pane's
    // right edge; horizontal: the bottom pane's height); -1 for twice the first minimum.
    int m_nInitialSplit = -1;

    CWnd* m_pLeftPane = nullptr;
    CWnd* m_pRightPane = nullptr;
    CWnd* m_pTopPane = nullptr;
    CWnd* m_pBottomPane = nullptr;
    int m_nMinLeft = 0;
    int m_nMinRight = 0;
    int m_nMinTop = 0;
    int m_nMinBottom = 0;
    int m_nBarWidth = 3;
    int m_nID = 0;
    int m_nLeftWidth = 0;
    int m_nBottomHeight = 0;
    CRect m_rcLeft, m_rcRight, m_rcTop, m_rcBottom;
    CRect m_rcVertBar, m_rcVertTrack;
    CRect m_rcHorzBar, m_rcHorzTrack;
    BOOL m_bHorizontal = FALSE;
    BOOL m_bVertical = FALSE;
    BOOL m_bVertDragging = FALSE;
    BOOL m_bHorzDragging = FALSE;
    BOOL m_bFirstPaneHidden = FALSE;
    CPoint m_ptLastVertDrag;
    CPoint m_ptLastHorzDrag;
    HWND m_hWndFocusBeforeVertDrag = nullptr;
    HWND m_hWndFocusBeforeHorzDrag = nullptr;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg LRESULT OnSplitterMoved(WPARAM wParam, LPARAM lParam);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    CRect Client() const;
    // Moves the panes to what the model says and mirrors it in the members.
    void ApplyLayout();
    void EndDrag(BOOL bCancelled);

    CWnd* m_pNotifyOwner = nullptr;
    kv::SplitterModel m_model;
    std::unique_ptr<kv::ui::GhostBar> m_ghost;
};
