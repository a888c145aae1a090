// The thumbnail list control: one item per screen (item data the screen), dragged onto another
// thumbnail to move the screen in the course tree, with the shortcut menu of the tree (Edit
// disabled), the Delete key and the editor's keys passed on.
#pragma once

#include "editor/pane/PaneItemDrag.h"
#include "platform/ui/itemviews/ListCtrl.h"

class CMetaMPage;

namespace kv::editor {
class LeftPane;
}

class CDragDropListCtrl : public CListCtrl {
public:
    CDragDropListCtrl();
    ~CDragDropListCtrl() override;

    void SetPane(kv::editor::LeftPane* pane) { m_pane = pane; }
    CMetaMPage* ScreenAt(int index) const;

    BOOL IsDragging() const { return m_drag.Active(); }
    int SourceIndex() const { return m_nSource; }
    int TargetIndex() const { return m_nTarget; }
    const kv::editor::PaneItemDrag& Drag() const { return m_drag; }
    // Starts a drag of an item as the begin-drag notification does.
    void BeginItemDrag(int index, CPoint point);

protected:
    // Draws the thumbnails coming into view that are not drawn yet, then the list.
    afx_msg void OnPaint();
    afx_msg void OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnCopy();
    afx_msg void OnPaste();
    DECLARE_MESSAGE_MAP()

private:
    void ClearDropHighlights();

    kv::editor::LeftPane* m_pane = nullptr;
    kv::editor::PaneItemDrag m_drag;
    int m_nSource = -1;
    int m_nTarget = -1;
};
