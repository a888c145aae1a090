// CTreeCtrl: the operations of the tree view on its window class.
#include "platform/ui/itemviews/TreeCtrl.h"

#include "platform/ui/itemviews/TreeViewClass.h"

#include <algorithm>

// Forwards the tree operations called on a window to the TreeViewClass object behind it. The
// methods look that object up from m_hWnd through TreeViewOf and give a failure value (FALSE,
// null, 0, or -1 for a colour) when there is none, as before Create. Item handles are raw
// _TREEITEM pointers, so they are checked with Valid here, or passed to an operation of the tree
// object that checks them, before they are read. The short overloads fill a struct and end in one
// InsertItem or SetItem. Changes that can move rows or labels refresh the scroll bars before they
// redraw.
IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

using kv::ui::TreeViewClass;
using kv::ui::TreeViewOf;

CTreeCtrl::~CTreeCtrl() = default;

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(u"SysTreeView32", nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CTreeCtrl::CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::CreateEx(dwExStyle, u"SysTreeView32", nullptr, dwStyle, rect, pParentWnd, nID);
}

HTREEITEM CTreeCtrl::InsertItem(LPTVINSERTSTRUCT lpInsertStruct) {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    return tv && lpInsertStruct ? tv->Insert(m_hWnd, *lpInsertStruct) : nullptr;
}

// Packs the loose arguments into an insert struct; nMask decides which of them count, so values
// whose bit is missing are ignored by the tree. cChildren has no argument here and stays 0, so
// TVIF_CHILDREN in nMask would mark the new item as having no children.
HTREEITEM CTreeCtrl::InsertItem(UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                                UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter) {
    TVINSERTSTRUCT ins;
    ins.hParent = hParent;
    ins.hInsertAfter = hInsertAfter;
    ins.item.mask = nMask;
    ins.item.pszText = const_cast<LPTSTR>(lpszItem);
    ins.item.iImage = nImage;
    ins.item.iSelectedImage = nSelectedImage;
    ins.item.state = nState;
    ins.item.stateMask = nStateMask;
    ins.item.lParam = lParam;
    return InsertItem(&ins);
}

// Passes TVIF_TEXT alone, so the zeros for images, state and data do not overwrite the defaults of
// the new item.
HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter) {
    return InsertItem(TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0, hParent, hInsertAfter);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM hInsertAfter) {
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, lpszItem, nImage, nSelectedImage, 0, 0, 0,
                      hParent, hInsertAfter);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem) {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    if (!tv) {
        return FALSE;
    }
    // Null empties the whole tree just as TVI_ROOT does, so the null of a failed lookup must not
    // be passed on when one item is meant.
    if (hItem == TVI_ROOT || hItem == nullptr) {
        tv->DeleteAll(m_hWnd);
        return TRUE;
    }
    if (!tv->Valid(hItem)) {
        return FALSE;
    }
    tv->Delete(m_hWnd, hItem);
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems() {
    return DeleteItem(TVI_ROOT);
}

UINT CTreeCtrl::GetCount() const {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    return tv ? static_cast<UINT>(tv->Count()) : 0;
}

// The number of whole rows that fit in the window, not the number of items shown: a tree with 3
// items and room for 6 rows gives 6.
UINT CTreeCtrl::GetVisibleCount() const {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    return tv ? static_cast<UINT>(tv->RowsPerPage(m_hWnd)) : 0;
}

// Reads the item named by pItem->hItem into the fields whose mask bits are set; the other fields
// keep what the caller put there. Text is copied into the caller's buffer, so no pointer into the
// item leaves this method.
BOOL CTreeCtrl::GetItem(TVITEM* pItem) const {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    if (!tv || !pItem || !tv->Valid(pItem->hItem)) {
        return FALSE;
    }
    const _TREEITEM* it = pItem->hItem;
    if ((pItem->mask & TVIF_TEXT) && pItem->pszText && pItem->cchTextMax > 0) {
        // cchTextMax counts the terminator. With a buffer of 5 and the text "Folder", n is min(6,
        // 4) = 4 and the caller gets "Fold" and a zero.
        int n = std::min(it->text.GetLength(), pItem->cchTextMax - 1);
        std::copy_n(it->text.GetString(), n, pItem->pszText);
        pItem->pszText[n] = 0;
    }
    if (pItem->mask & TVIF_IMAGE) {
        pItem->iImage = it->image;
    }
    if (pItem->mask & TVIF_SELECTEDIMAGE) {
        pItem->iSelectedImage = it->selectedImage;
    }
    if (pItem->mask & TVIF_PARAM) {
        pItem->lParam = it->data;
    }
    if (pItem->mask & TVIF_STATE) {
        // A state mask of 0 is taken as "no filter" and gives the low 16 bits of the state.
        pItem->state = it->state & (pItem->stateMask ? pItem->stateMask : 0xFFFF);
    }
    if (pItem->mask & TVIF_CHILDREN) {
        // Asks HasChildren rather than the child list, so a count forced with TVIF_CHILDREN is
        // reported even while no child has been inserted.
        pItem->cChildren = tv->HasChildren(it) ? 1 : 0;
    }
    return TRUE;
}

// Writes the masked fields into the item, then drops the row list and repaints once. A null
// pszText leaves the old label, even with TVIF_TEXT set.
BOOL CTreeCtrl::SetItem(TVITEM* pItem) {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    if (!tv || !pItem || !tv->Valid(pItem->hItem)) {
        return FALSE;
    }
    _TREEITEM* it = pItem->hItem;
    if ((pItem->mask & TVIF_TEXT) && pItem->pszText) {
        it->text = CString(pItem->pszText);
    }
    if (pItem->mask & TVIF_IMAGE) {
        it->image = pItem->iImage;
    }
    if (pItem->mask & TVIF_SELECTEDIMAGE) {
        it->selectedImage = pItem->iSelectedImage;
    }
    if (pItem->mask & TVIF_PARAM) {
        it->data = pItem->lParam;
    }
    if (pItem->mask & TVIF_CHILDREN) {
        it->forcedChildren = pItem->cChildren;
    }
    if (pItem->mask & TVIF_STATE) {
        // State goes through SetItemState instead of a plain store, because selecting and
        // expanding change more than bits in the item. It comes last, so a selection handler
        // already sees the new text, images and data.
        SetItemState(it, pItem->state, pItem->stateMask);
    }
    tv->Invalidate(m_hWnd);
    // A new text or image can change the width of a label and with it the horizontal range.
    tv->UpdateScrollBars(m_hWnd);
    tv->Redraw(m_hWnd);
    return TRUE;
}

BOOL CTreeCtrl::SetItem(HTREEITEM hItem, UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage,
                        UINT nState, UINT nStateMask, LPARAM lParam) {
    TVITEM item;
    item.mask = nMask;
    item.hItem = hItem;
    item.pszText = const_cast<LPTSTR>(lpszItem);
    item.iImage = nImage;
    item.iSelectedImage = nSelectedImage;
    item.state = nState;
    item.stateMask = nStateMask;
    item.lParam = lParam;
    return SetItem(&item);
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    return tv && tv->Valid(hItem) ? hItem->text : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem) {
    // Null is turned into an empty text, since SetItem would otherwise skip the text and keep the
    // old label.
    return SetItem(hItem, TVIF_TEXT, lpszItem ? lpszItem : u"", 0, 0, 0, 0, 0);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    return tv && tv->Valid(hItem) ? static_cast<DWORD_PTR>(hItem->data) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData) {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    if (!tv || !tv->Valid(hItem)) {
        return FALSE;
    }
    // The data is not drawn by the tree, so no redraw follows.
    hItem->data = static_cast<LPARAM>(dwData);
    return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    if (!tv || !tv->Valid(hItem)) {
        return FALSE;
    }
    nImage = hItem->image;
    nSelectedImage = hItem->selectedImage;
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage) {
    return SetItem(hItem, TVIF_IMAGE | TVIF_SELECTEDIMAGE, nullptr, nImage, nSelectedImage, 0, 0, 0);
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    return tv && tv->Valid(hItem) ? hItem->state & nStateMask : 0;
}

// Changes just the bits named in nStateMask. The selected, drop highlight and expanded bits are
// split off and routed to Select, SetDropTarget and Expand, which keep the tree's own pointers and
// row list in step; the remaining bits are merged directly.
BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask) {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    if (!tv || !tv->Valid(hItem)) {
        return FALSE;
    }
    // Selection, drop highlight and expansion go through their own operations.
    if (nStateMask & TVIS_SELECTED) {
        if (nState & TVIS_SELECTED) {
            tv->Select(m_hWnd, hItem, TVC_UNKNOWN);
        } else if (tv->selected == hItem) {
            tv->Select(m_hWnd, nullptr, TVC_UNKNOWN);
        }
    }
    // Select notifies the parent, whose handler may have deleted this item, so the handle is
    // checked a second time before more is done with it.
    if (!tv->Valid(hItem)) {
        return FALSE;
    }
    if (nStateMask & TVIS_DROPHILITED) {
        tv->SetDropTarget(m_hWnd, (nState & TVIS_DROPHILITED)
                                      ? hItem
                                      : (tv->dropTarget == hItem ? nullptr : tv->dropTarget));
    }
    if (nStateMask & TVIS_EXPANDED) {
        tv->Expand(m_hWnd, hItem, (nState & TVIS_EXPANDED) ? TVE_EXPAND : TVE_COLLAPSE, false);
    }
    UINT plain = nStateMask & ~(TVIS_SELECTED | TVIS_DROPHILITED | TVIS_EXPANDED);
    // Standard masked merge: with state 0x1010, plain 0xF000 and nState 0x2000, the old 0x1000
    // goes, bold (0x0010) stays, and the result is 0x2010.
    hItem->state = (hItem->state & ~plain) | (nState & plain);
    tv->Invalidate(m_hWnd);
    tv->Redraw(m_hWnd);
    return TRUE;
}

BOOL CTreeCtrl::GetCheck(HTREEITEM hItem) const {
    // A check mark is state image 2, stored in bits 12 to 15, so a checked item has 0x2000 there.
    // State image 1 (0x1000) is unchecked, and an item with no state image also gives FALSE.
    return GetItemState(hItem, TVIS_STATEIMAGEMASK) == (2u << 12) ? TRUE : FALSE;
}

BOOL CTreeCtrl::SetCheck(HTREEITEM hItem, BOOL fCheck) {
    return SetItemState(hItem, (fCheck ? 2u : 1u) << 12, TVIS_STATEIMAGEMASK);
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    return tv && tv->Valid(hItem) && tv->HasChildren(hItem) ? TRUE : FALSE;
}

// Single entry point behind the navigation helpers of the class. Null and TVI_ROOT stand for the
// level above the top items: they have a first child but no sibling or parent.
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode) const {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    if (!tv) {
        return nullptr;
    }
    bool root = hItem == nullptr || hItem == TVI_ROOT;
    // These five codes answer from the tree alone and ignore hItem, so an unknown handle is
    // accepted for them. The other codes would read through the handle and stop here.
    if (!root && !tv->Valid(hItem) && nCode != TVGN_ROOT && nCode != TVGN_CARET && nCode != TVGN_DROPHILITE &&
        nCode != TVGN_FIRSTVISIBLE && nCode != TVGN_LASTVISIBLE) {
        return nullptr;
    }
    const auto& rows = tv->Rows(m_hWnd);
    switch (nCode) {
    case TVGN_ROOT:
        return tv->first;
    case TVGN_NEXT:
        return root ? nullptr : hItem->next;
    case TVGN_PREVIOUS:
        return root ? nullptr : hItem->prev;
    case TVGN_PARENT:
        return root ? nullptr : hItem->parent;
    case TVGN_CHILD:
        return root ? tv->first : hItem->firstChild;
    case TVGN_CARET:
        return tv->selected;
    case TVGN_DROPHILITE:
        return tv->dropTarget;
    case TVGN_FIRSTVISIBLE:
        return tv->topRow < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(tv->topRow)].item
                                                          : nullptr;
    case TVGN_LASTVISIBLE:
        // The last row of the expanded tree, which may lie far below the bottom edge of the
        // window.
        return rows.empty() ? nullptr : rows.back().item;
    // "Visible" here means having a row, that is, no collapsed parent above; the neighbour may be
    // scrolled out of view.
    case TVGN_NEXTVISIBLE:
    case TVGN_PREVIOUSVISIBLE: {
        if (root) {
            return nullptr;
        }
        int row = tv->RowOf(m_hWnd, hItem);
        // An item inside a collapsed branch has no row and so no visible neighbour.
        if (row < 0) {
            return nullptr;
        }
        int next = row + (nCode == TVGN_NEXTVISIBLE ? 1 : -1);
        return next >= 0 && next < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(next)].item
                                                                 : nullptr;
    }
    default:
        return nullptr;
    }
}

// Passing false leaves out the expanding notifications. Collapsing can still move the selection
// out of the branch, which does send selection notifications. An item already in the wanted state
// counts as success.
BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode) {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    return tv && tv->Expand(m_hWnd, hItem, nCode, false) ? TRUE : FALSE;
}

BOOL CTreeCtrl::Select(HTREEITEM hItem, UINT nCode) {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    // Null is allowed: it clears the selection or the drop highlight, and does nothing for
    // TVGN_FIRSTVISIBLE.
    if (!tv || (hItem && !tv->Valid(hItem))) {
        return FALSE;
    }
    switch (nCode) {
    case TVGN_CARET:
        return tv->Select(m_hWnd, hItem, TVC_UNKNOWN) ? TRUE : FALSE;
    case TVGN_DROPHILITE:
        tv->SetDropTarget(m_hWnd, hItem);
        return TRUE;
    case TVGN_FIRSTVISIBLE:
        if (hItem) {
            // EnsureVisible comes first because it opens collapsed parents. Without that RowOf
            // could give -1, and ScrollTo would go to the top instead of to the item.
            tv->EnsureVisible(m_hWnd, hItem);
            tv->ScrollTo(m_hWnd, tv->RowOf(m_hWnd, hItem), tv->scrollX);
        }
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM hItem) {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    return tv && tv->EnsureVisible(m_hWnd, hItem) ? TRUE : FALSE;
}

BOOL CTreeCtrl::SortChildren(HTREEITEM hItem) {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    if (!tv || (hItem && hItem != TVI_ROOT && !tv->Valid(hItem))) {
        return FALSE;
    }
    // The tree object knows the top level as a null parent, so TVI_ROOT is translated before it
    // gets there.
    tv->SortChildren(m_hWnd, hItem == TVI_ROOT ? nullptr : hItem, nullptr, 0);
    return TRUE;
}

BOOL CTreeCtrl::SortChildrenCB(LPTVSORTCB pSort) {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    if (!tv || !pSort || (pSort->hParent && pSort->hParent != TVI_ROOT && !tv->Valid(pSort->hParent))) {
        return FALSE;
    }
    tv->SortChildren(m_hWnd, pSort->hParent == TVI_ROOT ? nullptr : pSort->hParent, pSort->lpfnCompare,
                     pSort->lParam);
    return TRUE;
}

HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    return tv ? tv->HitTest(m_hWnd, pt, pFlags) : nullptr;
}

// Reads pt and writes both flags and hItem back into the struct; hItem becomes null when the point
// is on no row.
HTREEITEM CTreeCtrl::HitTest(TVHITTESTINFO* pHitTestInfo) const {
    if (!pHitTestInfo) {
        return nullptr;
    }
    pHitTestInfo->hItem = HitTest(CPoint(pHitTestInfo->pt), &pHitTestInfo->flags);
    return pHitTestInfo->hItem;
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    if (!tv || !lpRect || !tv->Valid(hItem)) {
        return FALSE;
    }
    // The rectangle follows the scroll position, so an item scrolled out of view still succeeds
    // with coordinates outside the client area. An item in a collapsed branch has no row and
    // fails.
    int row = tv->RowOf(m_hWnd, hItem);
    if (row < 0) {
        return FALSE;
    }
    CRect label = tv->LabelRect(m_hWnd, row);
    // The whole row runs from 0 to the client width, while bTextOnly gives just the label with its
    // padding.
    if (!bTextOnly) {
        label.left = 0;
        label.right = m_hWnd->native ? m_hWnd->native->GetClientSize().x : label.right;
    }
    *lpRect = label;
    return TRUE;
}

UINT CTreeCtrl::GetIndent() const {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    return tv ? static_cast<UINT>(tv->indent) : 0;
}

void CTreeCtrl::SetIndent(UINT nIndent) {
    if (TreeViewClass* tv = TreeViewOf(m_hWnd)) {
        // Keeps at least 4 pixels per level, so an indent of 0 becomes 4.
        tv->indent = std::max(static_cast<int>(nIndent), 4);
        tv->UpdateScrollBars(m_hWnd);
        tv->Redraw(m_hWnd);
    }
}

SHORT CTreeCtrl::GetItemHeight() const {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    return tv ? static_cast<SHORT>(tv->RowHeight(m_hWnd)) : 0;
}

// Fixes the row height, or goes back to the height worked out from font and images when cyHeight
// is 0 or less. The return value is the height in effect before, even if it was a computed one.
SHORT CTreeCtrl::SetItemHeight(SHORT cyHeight) {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    if (!tv) {
        return 0;
    }
    SHORT old = static_cast<SHORT>(tv->RowHeight(m_hWnd));
    tv->itemHeight = cyHeight > 0 ? cyHeight : 0;
    tv->UpdateScrollBars(m_hWnd);
    tv->Redraw(m_hWnd);
    return old;
}

// Stores the handle of the list and gives back the previous list without deleting it. The types 0
// to 2 index the images array, so the range check comes before it is touched. The redraw is needed
// because the image size moves the labels and can change the row height.
CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int nImageListType) {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    if (!tv || nImageListType < 0 || nImageListType > 2) {
        return nullptr;
    }
    CImageList* old = CImageList::FromHandle(tv->images[nImageListType]);
    tv->images[nImageListType] = pImageList ? pImageList->GetSafeHandle() : nullptr;
    tv->UpdateScrollBars(m_hWnd);
    tv->Redraw(m_hWnd);
    return old;
}

CImageList* CTreeCtrl::GetImageList(int nImageListType) const {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    if (!tv || nImageListType < 0 || nImageListType > 2) {
        return nullptr;
    }
    return CImageList::FromHandle(tv->images[nImageListType]);
}

COLORREF CTreeCtrl::GetBkColor() const {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    // Inside the tree "no own colour" is CLR_DEFAULT, while callers see -1; this and SetBkColor
    // translate between the two.
    return tv ? (tv->bkColor == CLR_DEFAULT ? static_cast<COLORREF>(-1) : tv->bkColor)
              : static_cast<COLORREF>(-1);
}

COLORREF CTreeCtrl::SetBkColor(COLORREF clr) {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    if (!tv) {
        return static_cast<COLORREF>(-1);
    }
    COLORREF old = tv->bkColor == CLR_DEFAULT ? static_cast<COLORREF>(-1) : tv->bkColor;
    const COLORREF next = clr == static_cast<COLORREF>(-1) ? CLR_DEFAULT : clr;
    if (tv->bkColor != next) { // set again from painting: only a change repaints
        tv->bkColor = next;
        tv->Redraw(m_hWnd);
    }
    return old;
}

COLORREF CTreeCtrl::GetTextColor() const {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    return tv ? (tv->textColor == CLR_DEFAULT ? static_cast<COLORREF>(-1) : tv->textColor)
              : static_cast<COLORREF>(-1);
}

COLORREF CTreeCtrl::SetTextColor(COLORREF clr) {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    if (!tv) {
        return static_cast<COLORREF>(-1);
    }
    COLORREF old = tv->textColor == CLR_DEFAULT ? static_cast<COLORREF>(-1) : tv->textColor;
    const COLORREF next = clr == static_cast<COLORREF>(-1) ? CLR_DEFAULT : clr;
    if (tv->textColor != next) { // set again from painting: only a change repaints
        tv->textColor = next;
        tv->Redraw(m_hWnd);
    }
    return old;
}

CEdit* CTreeCtrl::EditLabel(HTREEITEM hItem) {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    if (!tv) {
        return nullptr;
    }
    // Focus moves to the tree before the edit box opens; done afterwards it would pull the focus
    // back out of the box.
    if (GetFocus() != this) {
        SetFocus();
    }
    return tv->BeginEdit(m_hWnd, hItem);
}

CEdit* CTreeCtrl::GetEditControl() const {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    return tv && tv->edit.m_hWnd ? &tv->edit : nullptr;
}

BOOL CTreeCtrl::EndEditLabelNow(BOOL fCancelWithoutSave) {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    if (!tv || !tv->edit.IsOpen()) {
        return FALSE;
    }
    // Close takes "save", the opposite of the argument here, hence the negation.
    tv->edit.Close(!fCancelWithoutSave);
    return TRUE;
}

CImageList* CTreeCtrl::CreateDragImage(HTREEITEM hItem) {
    TreeViewClass* tv = TreeViewOf(m_hWnd);
    return tv ? tv->DragImage(m_hWnd, hItem) : nullptr;
}
