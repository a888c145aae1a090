/*
 * Keeps a Windows tree control in step with the course tree held by the left pane, and turns mouse
 * and key input into edits of that tree. InsertBranch fills two maps, handle to model item and
 * back, and the other methods translate through them. Edits go to the model first; Rebuild then
 * discards every handle and makes new ones, so a handle kept from before has to be looked up again
 * with ItemOf. A drag runs from BeginItemDrag through OnMouseMove, which only shows feedback, to
 * OnLButtonUp, which judges the drop and moves the item.
 */
#include "editor/pane/DragDropTreeCtrl.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "editor/pane/LeftPane.h"
#include "editor/pane/PaneIds.h"
#include "editor/pane/PropPageTree.h"
#include "editor/tree/TreeEdits.h"
#include "editor/tree/TreeQueries.h"
#include "platform/ui/window/Messages.h"

#include <set>

using kv::CourseTree;
using namespace kv::editor;

// TVN_BEGINDRAG is a notification Windows sends to the parent window; the reflect entry brings it
// back to the control, so the drag is handled here and not in the page.
BEGIN_MESSAGE_MAP(CDragDropTreeCtrl, CTreeCtrl)
ON_NOTIFY_REFLECT(TVN_BEGINDRAG, &CDragDropTreeCtrl::OnBeginDrag)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_RBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_KEYDOWN()
ON_WM_SYSKEYDOWN()
ON_COMMAND(ID_COPY_SCREEN, &CDragDropTreeCtrl::OnCopy)
ON_COMMAND(ID_PASTE_SCREEN, &CDragDropTreeCtrl::OnPaste)
ON_COMMAND(ID_EDIT_REMEDIATION, &CDragDropTreeCtrl::OnEdit)
END_MESSAGE_MAP()

BOOL ForwardEditorKey(CWnd* to, UINT nChar, UINT nRepCnt, UINT nFlags, BOOL withCopyPaste) {
    // Without Ctrl only F1, F5 and F6 go on, with Ctrl all of F1 to F12: F2 alone stays with the
    // control, Ctrl+F2 is sent. The tree passes FALSE for withCopyPaste, so Ctrl+C pressed in it
    // is not forwarded.
    CWnd* parent = to;
    if (parent == nullptr) {
        return FALSE;
    }
    const bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    bool send = false;
    if (ctrl) {
        send = (nChar >= VK_F1 && nChar <= VK_F12) || (withCopyPaste && (nChar == 'C' || nChar == 'V'));
    } else {
        send = nChar == VK_F1 || nChar == VK_F5 || nChar == VK_F6;
    }
    if (send) {
        // The repeat count goes in the low word and the flags in the high word, as in the lParam
        // of a real WM_KEYDOWN. SendMessage returns only after the target has handled the key.
        parent->SendMessage(WM_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
    }
    return send ? TRUE : FALSE;
}

BOOL CtrlF10AsKeyDown(CWnd* wnd, UINT nChar, UINT nRepCnt, UINT nFlags) {
    // Windows delivers F10 as a system key, and its default handling activates the menu bar. On
    // TRUE the caller therefore skips the base class. For the tree the message sent here arrives
    // at its own OnKeyDown, which forwards Ctrl+F10 to the parent.
    if (nChar != VK_F10 || !(GetKeyState(VK_CONTROL) & 0x8000)) {
        return FALSE;
    }
    wnd->SendMessage(WM_KEYDOWN, VK_F10, MAKELPARAM(nRepCnt, nFlags));
    return TRUE;
}

void CopyScreenOfPane(LeftPane* pane) {
    if (pane != nullptr) {
        pane->Host().CopyScreen();
    }
}

void PasteScreenOfPane(LeftPane* pane) {
    if (pane != nullptr) {
        pane->Host().PasteScreen();
    }
}

CDragDropTreeCtrl::CDragDropTreeCtrl() = default;
CDragDropTreeCtrl::~CDragDropTreeCtrl() = default;

void CDragDropTreeCtrl::InsertBranch(const CourseTree::Item& item, HTREEITEM parent, HTREEITEM after) {
    const int icon = ScreenTreeIcon(item.screen);
    HTREEITEM h = InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, item.screen->GetName(),
                             icon, icon, 0, 0, reinterpret_cast<LPARAM>(item.screen), parent, after);
    // Both maps are filled before the children are visited, so every shown item can be found in
    // either direction. The handle map needs a non-const pointer because the move and delete calls
    // change the model through it.
    m_model[h] = const_cast<CourseTree::Item*>(&item);
    m_items[&item] = h;
    for (const auto& child : item.children) {
        // Appending each child in turn keeps the order of the model.
        InsertBranch(*child, h, TVI_LAST);
    }
}

bool CDragDropTreeCtrl::ShowNewItem(const CourseTree::Item& item) {
    // With no pane or window there is nothing to update, so this counts as success and the caller
    // has no reason to rebuild.
    if (m_pane == nullptr || m_hWnd == nullptr) {
        return true;
    }
    HTREEITEM parent = TVI_ROOT;
    if (item.parent != nullptr && (parent = ItemOf(item.parent)) == nullptr) {
        return false;
    }
    HTREEITEM after = TVI_FIRST;
    // The control inserts after a given sibling, so the place comes from the model: index 0 stays
    // TVI_FIRST, index 2 uses the handle of sibling 1.
    if (const int index = m_pane->Tree().IndexOf(&item); index > 0) {
        after = ItemOf(m_pane->Tree().SiblingsOf(&item)[static_cast<size_t>(index) - 1].get());
        if (after == nullptr) {
            return false;
        }
    }
    // Selection or expansion notifications raised while the flag is set find IsRebuilding() TRUE,
    // which tells them apart from the author's own choice.
    m_bRebuilding = TRUE;
    InsertBranch(item, parent, after);
    // A folder that gets its first item opens, as a rebuild opens it.
    if (item.parent != nullptr && item.parent->children.size() == 1) {
        Expand(parent, TVE_EXPAND);
    }
    m_bRebuilding = FALSE;
    return true;
}

bool CDragDropTreeCtrl::RefreshIcon(const CourseTree::Item& item) {
    HTREEITEM h = ItemOf(&item);
    if (h == nullptr) {
        return false;
    }
    const int icon = ScreenTreeIcon(item.screen);
    int image = -1;
    int selected = -1;
    // The normal and the selected image are both compared, and the item is touched only if one
    // differs, which saves a needless repaint.
    if (!GetItemImage(h, image, selected) || image != icon || selected != icon) {
        SetItemImage(h, icon, icon);
    }
    return true;
}

void CDragDropTreeCtrl::SelectCurrent() {
    if (m_pane == nullptr || m_hWnd == nullptr) {
        return;
    }
    if (HTREEITEM current = ItemOf(m_pane->m_pCurrentItem)) {
        m_bRebuilding = TRUE;
        SelectItem(current);
        m_bRebuilding = FALSE;
    }
}

void CDragDropTreeCtrl::Rebuild() {
    if (m_pane == nullptr || m_hWnd == nullptr) {
        return;
    }
    // Collapsed folders are remembered by screen, since the handles die with DeleteAllItems.
    // Remembering the closed ones rather than the open ones means that a folder new to the tree,
    // or one that had no children before, comes up expanded.
    std::set<const CMetaMPage*> collapsed;
    for (const auto& [h, item] : m_model) {
        if (ItemHasChildren(h) && !(GetItemState(h, TVIS_EXPANDED) & TVIS_EXPANDED)) {
            collapsed.insert(item->screen);
        }
    }
    m_bRebuilding = TRUE;
    // Drawing is off while the items are replaced, to avoid flicker. Turning it on again does not
    // repaint by itself, hence the Invalidate at the end.
    SetRedraw(FALSE);
    DeleteAllItems();
    m_model.clear();
    m_items.clear();
    for (const auto& root : m_pane->Tree().Roots()) {
        InsertBranch(*root, TVI_ROOT, TVI_LAST);
    }
    // Expansion waits until all branches are in, because a folder without children in the control
    // cannot be expanded.
    for (const auto& [item, h] : m_items) {
        if (!item->children.empty() && collapsed.count(item->screen) == 0) {
            Expand(h, TVE_EXPAND);
        }
    }
    if (HTREEITEM current = ItemOf(m_pane->m_pCurrentItem)) {
        SelectItem(current);
    }
    SetRedraw(TRUE);
    m_bRebuilding = FALSE;
    Invalidate();
}

HTREEITEM CDragDropTreeCtrl::ItemOf(const CourseTree::Item* item) const {
    auto it = m_items.find(item);
    return it != m_items.end() ? it->second : nullptr;
}

CourseTree::Item* CDragDropTreeCtrl::ModelOf(HTREEITEM item) const {
    auto it = m_model.find(item);
    return it != m_model.end() ? it->second : nullptr;
}

CMetaMPage* CDragDropTreeCtrl::ScreenOf(HTREEITEM item) const {
    CourseTree::Item* m = ModelOf(item);
    return m != nullptr ? m->screen : nullptr;
}

BOOL CDragDropTreeCtrl::MoveBranch(HTREEITEM item, HTREEITEM target, BOOL into, BOOL /*childList*/) {
    // Changes the model only; the control shows the old layout until Rebuild runs, so the handles
    // still work in between. The qualified name is needed, as a plain MoveBranch would find this
    // member.
    kv::editor::MoveBranch(m_pane->Tree(), ModelOf(item), ModelOf(target), into);
    return TRUE;
}

BOOL CDragDropTreeCtrl::MoveBranchToFolder(HTREEITEM item, HTREEITEM target, BOOL into, BOOL /*childList*/) {
    kv::editor::MoveBranchToFolder(m_pane->Tree(), ModelOf(item), ModelOf(target), into);
    return TRUE;
}

HTREEITEM CDragDropTreeCtrl::MoveScreenItem(HTREEITEM item, HTREEITEM target, BOOL into) {
    CourseTree::Item* moved = kv::editor::MoveScreenItem(m_pane->Tree(), *m_pane->Document(), ModelOf(item),
                                                         ModelOf(target), into, m_pane);
    // The current item is set before Rebuild, which selects it. Both handles passed in are out of
    // date afterwards; the returned one is new.
    m_pane->SetCurrentItem(moved);
    Rebuild();
    return ItemOf(moved);
}

BOOL CDragDropTreeCtrl::DeleteScreenItem(HTREEITEM item, BOOL ask) {
    if (m_pane == nullptr) {
        return TRUE;
    }
    const BOOL result =
        kv::editor::DeleteScreenItem(m_pane->Tree(), *m_pane->Document(), ModelOf(item), ask, *m_pane);
    // Runs whatever the result was, so the handle passed in must not be used after this call.
    Rebuild();
    return result;
}

void CDragDropTreeCtrl::FixEmptyFolders(HTREEITEM /*first*/) {
    kv::editor::FixEmptyFolders(m_pane->Tree());
    Rebuild();
}

bool CDragDropTreeCtrl::InIntoZone(HTREEITEM item, CPoint point) const {
    CRect label;
    GetItemRect(item, &label, TRUE);
    CRect client;
    GetClientRect(&client);
    // With a label from x 40 to 100, the zone starts at 70 and reaches the right edge of the
    // client area, far past the text. The bottom is left out: for a row from y 32 to 48, 47 is
    // inside and 48 belongs to the next row.
    return point.x >= (label.left + label.right) / 2 && point.x <= client.right && point.y >= label.top &&
           point.y < label.bottom;
}

DropFeedback CDragDropTreeCtrl::FeedbackAt(CPoint point, HTREEITEM* under) {
    UINT flags = 0;
    HTREEITEM hit = HitTest(point, &flags);
    if (under != nullptr) {
        *under = hit;
    }
    // Three outcomes: nothing dragged gives the default feedback, a pointer over no item is judged
    // with a null target, and otherwise the rule gets the target's description. The hit item is
    // handed back in each case.
    CourseTree::Item* dragged = ModelOf(m_hDragged);
    CourseTree::Item* target = ModelOf(hit);
    if (dragged == nullptr) {
        return {};
    }
    if (target == nullptr) {
        return TreeDropFeedback(dragged->screen->GetType(), nullptr);
    }
    const DropTargetInfo info = DescribeTarget(m_pane->Tree(), dragged, target, InIntoZone(hit, point));
    return TreeDropFeedback(dragged->screen->GetType(), &info);
}

void CDragDropTreeCtrl::BeginItemDrag(HTREEITEM item, CPoint point) {
    if (item == nullptr || ModelOf(item) == nullptr) {
        return;
    }
    m_hDragged = item;
    m_hHover = nullptr;
    SelectItem(item);
    SelectDropTarget(item);
    // CreateDragImage leaves the image list to its caller, so it is wrapped at once and ownership
    // passes to the drag.
    m_drag.Begin(*this, std::unique_ptr<CImageList>(CreateDragImage(item)), point, m_drag.arrow);
}

void CDragDropTreeCtrl::OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult) {
    auto* nm = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
    BeginItemDrag(nm->itemNew.hItem, CPoint(nm->ptDrag));
    *pResult = 0;
}

void CDragDropTreeCtrl::OnMouseMove(UINT nFlags, CPoint point) {
    if (m_drag.Active()) {
        m_drag.Move(*this, point);
        HTREEITEM under = nullptr;
        const DropFeedback f = FeedbackAt(point, &under);
        // The drag image is hidden while the highlight changes; drawing beneath a visible image
        // would leave traces of it on the tree.
        CImageList::DragShowNolock(FALSE);
        switch (f.highlight) {
        case DropHighlight::Set:
            SelectDropTarget(under);
            break;
        case DropHighlight::Clear:
            SelectDropTarget(nullptr);
            break;
        case DropHighlight::Keep:
            break;
        }
        CImageList::DragShowNolock(f.hideImage ? FALSE : TRUE);
        m_drag.ShowCursor(f.cursor);
        // Over empty space the last item stays recorded as the hover item.
        if (under != nullptr) {
            m_hHover = under;
        }
    }
    CTreeCtrl::OnMouseMove(nFlags, point);
}

void CDragDropTreeCtrl::EndDrag() {
    m_drag.End();
    SelectDropTarget(nullptr);
}

void CDragDropTreeCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
    // The base class sees the release first, whether or not a drag is under way.
    CTreeCtrl::OnLButtonUp(nFlags, point);
    if (!m_drag.Active()) {
        return;
    }
    EndDrag();
    m_drag.ShowCursor(m_drag.arrow);
    HTREEITEM under = nullptr;
    UINT flags = 0;
    under = HitTest(point, &flags);
    CourseTree::Item* dragged = ModelOf(m_hDragged);
    CourseTree::Item* target = ModelOf(under);
    if (dragged == nullptr || target == nullptr || m_pane == nullptr) {
        return;
    }
    // The drop is judged again at the release point.
    const DropTargetInfo info = DescribeTarget(m_pane->Tree(), dragged, target, InIntoZone(under, point));
    const DropDecision d = JudgeTreeDrop(dragged->screen->GetType(), &info);
    if (d.move == DropMove::None) {
        return;
    }
    // The screen is kept because it identifies the dragged entry across the move: the item is
    // looked up again by screen once the model has changed.
    CMetaMPage* screen = dragged->screen;
    switch (d.move) {
    case DropMove::Branch:
        MoveBranch(m_hDragged, under, d.into, FALSE);
        m_pane->TreeChanged();
        break;
    case DropMove::BranchToFolder:
        MoveBranchToFolder(m_hDragged, under, d.into, TRUE);
        m_pane->TreeChanged();
        break;
    case DropMove::Screen:
        kv::editor::MoveScreenItem(m_pane->Tree(), *m_pane->Document(), dragged, target, d.into, m_pane);
        break;
    case DropMove::None:
        break;
    }
    // The order matters from here: folders are fixed before the current item is looked up, and the
    // current item is set before Rebuild, which selects it.
    kv::editor::FixEmptyFolders(m_pane->Tree());
    m_pane->SetCurrentItem(m_pane->Tree().Find(screen));
    m_pane->RelistThumbs();
    Rebuild();
    if (target != nullptr && d.into) {
        // The target's handle is asked for anew, since Rebuild has replaced the one under the
        // pointer.
        Expand(ItemOf(target), TVE_EXPAND);
    }
    m_pane->Host().RebuildMainMenu(FALSE, FALSE);
    m_pane->Host().UpdateMenuLinks();
    // The index is searched only now, after RelistThumbs, because the move may have changed the
    // thumbnail's position.
    m_pane->SetThumbIndex(m_pane->FindThumbIndex(screen));
    m_hDragged = nullptr;
}

void CDragDropTreeCtrl::OnRButtonDown(UINT nFlags, CPoint point) {
    HTREEITEM hit = HitTest(point);
    // A right-click beside the items selects nothing and opens no menu.
    if (hit == nullptr) {
        return;
    }
    // The item is chosen as a click chooses it, its screen shown before its menu opens.
    m_bChoosingByMouse = TRUE;
    SelectItem(hit);
    m_bChoosingByMouse = FALSE;
    // OnEdit works on the hover item, so it must be set before the menu opens.
    m_hHover = hit;
    CTreeCtrl::OnRButtonDown(nFlags, point);
    CMetaMPage* screen = ScreenOf(hit);
    TrackPaneShortcutMenu(this, point, screen != nullptr && screen->GetType() == kv::pt_remediation);
}

void CDragDropTreeCtrl::OnLButtonDblClk(UINT nFlags, CPoint point) {
    UINT flags = 0;
    HTREEITEM hit = HitTest(point, &flags);
    // A double-click on a label ends here for every screen type, so it does not expand or collapse
    // a folder; one on the icon or the button still reaches the base class.
    if (hit != nullptr && (flags & TVHT_ONITEMLABEL)) {
        CMetaMPage* screen = ScreenOf(hit);
        if (screen != nullptr && screen->GetType() == kv::pt_remediation && m_pane != nullptr) {
            m_pane->TreePage().EditRemediation(screen);
        }
        return;
    }
    CTreeCtrl::OnLButtonDblClk(nFlags, point);
}

void CDragDropTreeCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // Delete is used up here. Other keys go both to the parent, if ForwardEditorKey accepts them,
    // and to the control, which needs them for moving through the tree.
    if (nChar == VK_DELETE) {
        DeleteScreenItem(GetSelectedItem(), TRUE);
        return;
    }
    ForwardEditorKey(GetParent(), nChar, nRepCnt, nFlags, FALSE);
    CTreeCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CDragDropTreeCtrl::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (!CtrlF10AsKeyDown(this, nChar, nRepCnt, nFlags)) {
        CTreeCtrl::OnSysKeyDown(nChar, nRepCnt, nFlags);
    }
}

void CDragDropTreeCtrl::OnCopy() {
    CopyScreenOfPane(m_pane);
}

void CDragDropTreeCtrl::OnPaste() {
    PasteScreenOfPane(m_pane);
}

void CDragDropTreeCtrl::OnEdit() {
    CMetaMPage* screen = ScreenOf(m_hHover);
    // The type is tested again here, as the command carries no screen and the hover item alone
    // decides what is edited.
    if (screen != nullptr && screen->GetType() == kv::pt_remediation && m_pane != nullptr) {
        m_pane->TreePage().EditRemediation(screen);
    }
}
