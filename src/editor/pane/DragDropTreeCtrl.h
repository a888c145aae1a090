// The course tree control: shows the left pane's course-tree model (one item per screen, item
// data the screen), moves screens by drag and drop with the drop rules, offers Copy, Paste and
// Edit on its shortcut menu, deletes with the Delete key and passes the editor's keys on.
#pragma once

#include "document/CourseTree.h"
#include "editor/pane/PaneItemDrag.h"
#include "editor/tree/DropRules.h"
#include "platform/ui/itemviews/TreeCtrl.h"

#include <map>

class CDragDropListCtrl;
class CMetaMPage;

namespace kv::editor {
class LeftPane;
}

class CDragDropTreeCtrl : public CTreeCtrl {
public:
    CDragDropTreeCtrl();
    ~CDragDropTreeCtrl() override;

    void SetPane(kv::editor::LeftPane* pane) { m_pane = pane; }
    CDragDropListCtrl* m_pThumbList = nullptr;

    // Shows the model: every item again, expanded where it was, the current item selected.
    void Rebuild();
    BOOL IsRebuilding() const { return m_bRebuilding; }
    // Shows an item new in the model (with its branch) at its place, the other items untouched;
    // false when its parent or the sibling before it is not shown (Rebuild shows it then).
    bool ShowNewItem(const kv::CourseTree::Item& item);
    // The item's icon set again from its screen's state when it changed; false when the item is not shown.
    bool RefreshIcon(const kv::CourseTree::Item& item);
    // Selects the pane's current item, as Rebuild does.
    void SelectCurrent();
    // TRUE while a right-click selects its item: the author's choice, as a click is.
    BOOL IsChoosingByMouse() const { return m_bChoosingByMouse; }
    HTREEITEM ItemOf(const kv::CourseTree::Item* item) const;
    kv::CourseTree::Item* ModelOf(HTREEITEM item) const;
    CMetaMPage* ScreenOf(HTREEITEM item) const;

    // The moves of a drop (the dragged item leaves its old place; the screens are not copied).
    BOOL MoveBranch(HTREEITEM item, HTREEITEM target, BOOL into, BOOL childList);
    BOOL MoveBranchToFolder(HTREEITEM item, HTREEITEM target, BOOL into, BOOL childList);
    HTREEITEM MoveScreenItem(HTREEITEM item, HTREEITEM target, BOOL into);
    BOOL DeleteScreenItem(HTREEITEM item, BOOL ask);
    void FixEmptyFolders(HTREEITEM first);

    // The drag: what the rule shows over an item, and the release.
    kv::editor::DropFeedback FeedbackAt(CPoint point, HTREEITEM* under = nullptr);
    BOOL IsDragging() const { return m_drag.Active(); }
    HTREEITEM DraggedItem() const { return m_hDragged; }
    HTREEITEM HoverItem() const { return m_hHover; }
    const kv::editor::PaneItemDrag& Drag() const { return m_drag; }
    // Starts a drag of an item as the begin-drag notification does (tests start drags this way).
    void BeginItemDrag(HTREEITEM item, CPoint point);

protected:
    afx_msg void OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnCopy();
    afx_msg void OnPaste();
    afx_msg void OnEdit();
    DECLARE_MESSAGE_MAP()

private:
    // From the middle of the item's label to the row's right end, between its top and bottom.
    bool InIntoZone(HTREEITEM item, CPoint point) const;
    void EndDrag();
    void AfterMove(HTREEITEM draggedScreenItem);
    void InsertBranch(const kv::CourseTree::Item& item, HTREEITEM parent, HTREEITEM after);

    kv::editor::LeftPane* m_pane = nullptr;
    kv::editor::PaneItemDrag m_drag;
    HTREEITEM m_hDragged = nullptr;
    HTREEITEM m_hHover = nullptr;
    BOOL m_bRebuilding = FALSE;
    BOOL m_bChoosingByMouse = FALSE;
    std::map<HTREEITEM, kv::CourseTree::Item*> m_model;
    std::map<const kv::CourseTree::Item*, HTREEITEM> m_items;
};

// Ctrl+F10, which comes as a system key, as a plain key-down of F10 to the window; TRUE when it was.
BOOL CtrlF10AsKeyDown(CWnd* wnd, UINT nChar, UINT nRepCnt, UINT nFlags);
// The shortcut menu's Copy and Paste: the Edit view copies or pastes the current screen.
void CopyScreenOfPane(kv::editor::LeftPane* pane);
void PasteScreenOfPane(kv::editor::LeftPane* pane);

// Sends the editor's keys on to a window (the controls' page, the pages' Edit view), as both
// left-pane controls and pages do: F1, F5, F6, and with Ctrl F1 to F12 (withCopyPaste: also
// Ctrl+C and Ctrl+V). TRUE when sent.
BOOL ForwardEditorKey(CWnd* to, UINT nChar, UINT nRepCnt, UINT nFlags, BOOL withCopyPaste);
