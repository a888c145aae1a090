// The "Tree" page of the left pane: the course tree, two icons under it that are dragged onto
// the tree to add a container or a remediation, selection of a screen by the user or by the
// program, renaming with the topic-name rule, and the remediation editor.
#pragma once

#include "platform/gfx/CGdiObject.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/controls/ToolTip.h"
#include "platform/ui/dialogs/PropertySheet.h"
#include "platform/ui/itemviews/ImageList.h"

#include "editor/pane/DragDropTreeCtrl.h"

class CMetaMPage;

namespace kv::editor {
class LeftPane;
}

class CPropPageTree : public CMFCPropertyPage {
    DECLARE_DYNCREATE(CPropPageTree)

public:
    CPropPageTree();
    ~CPropPageTree() override;
    void SetPane(kv::editor::LeftPane* pane);

    // Runs the remediation dialog for a remediation screen and stores its answer in the screen's
    // remediation record.
    void EditRemediation(CMetaMPage* screen);
    // Asks the Edit view to add a remediation at the item.
    void AddRemediation(HTREEITEM item);
    // The icon drag (0 container, 1 remediation) as a press on an icon starts it.
    void BeginIconDrag(int kind);
    BOOL IsIconDragging() const { return m_bDragging; }
    int DragKind() const { return m_nDragKind; }
    // Raised while the tree is emptied and refilled: selection changes are then ignored.
    BOOL m_bDeleting = FALSE;

    CStatic m_containerIcon;
    CBitmap m_containerBitmap;
    CStatic m_remediationIcon;
    CBitmap m_remediationBitmap;
    CImageList m_dragImages;
    CBrush m_whiteBrush;
    CDragDropTreeCtrl m_tree;
    CToolTipCtrl m_toolTip;
    BOOL m_bDragging = FALSE;
    HCURSOR m_hArrow = nullptr;
    HCURSOR m_hNoEntry = nullptr;
    HTREEITEM m_hLastUnder = nullptr;
    int m_nDragKind = 0;
    BOOL m_bInitialised = FALSE;
    BOOL m_bPageActive = FALSE;
    CImageList m_treeImages;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnContainerIcon();
    afx_msg void OnRemediationIcon();
    afx_msg void OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    void Layout();
    void RenameTopic(HTREEITEM item, const CString& name);

    kv::editor::LeftPane* m_pane = nullptr;
};
