/*
 * Runs a list of thumbnails whose item data are CMetaMPage pointers, and lets the user drag one
 * thumbnail onto another to move that screen in the pane's tree. BeginItemDrag notes the source,
 * OnMouseMove marks the item under the pointer and shows whether a drop is allowed, and
 * OnLButtonUp tests the drop again and has the pane do the move. m_drag, m_nSource and m_nTarget
 * carry the state between these steps. Delete, copy and paste are passed on for the pane to act
 * on.
 */
#include "editor/pane/DragDropListCtrl.h"

#include "document/MetaMPage.h"
#include "editor/pane/DragDropTreeCtrl.h"
#include "editor/pane/LeftPane.h"
#include "editor/pane/PaneIds.h"
#include "editor/tree/DropRules.h"
#include "platform/ui/window/Messages.h"

using namespace kv::editor;

BEGIN_MESSAGE_MAP(CDragDropListCtrl, CListCtrl)
ON_WM_PAINT()
ON_NOTIFY_REFLECT(LVN_BEGINDRAG, &CDragDropListCtrl::OnBeginDrag)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDOWN()
ON_WM_RBUTTONDOWN()
ON_WM_KEYDOWN()
ON_WM_SYSKEYDOWN()
ON_COMMAND(ID_COPY_SCREEN, &CDragDropListCtrl::OnCopy)
ON_COMMAND(ID_PASTE_SCREEN, &CDragDropListCtrl::OnPaste)
END_MESSAGE_MAP()

CDragDropListCtrl::CDragDropListCtrl() = default;
CDragDropListCtrl::~CDragDropListCtrl() = default;

void CDragDropListCtrl::OnPaint() {
    if (m_pane != nullptr) {
        // The thumbnails in view and a few after them.
        constexpr int kAhead = 4;
        int first = 0;
        int last = -1;
        GetShownRange(first, last);
        // Asked for before Default(), which does the actual drawing of the items.
        m_pane->RenderSeenThumbs(first, last + kAhead);
    }
    Default();
}

CMetaMPage* CDragDropListCtrl::ScreenAt(int index) const {
    // HitTest gives -1 away from the items, so its result can be passed in unchecked and comes
    // back as null.
    if (index < 0 || index >= GetItemCount()) {
        return nullptr;
    }
    return reinterpret_cast<CMetaMPage*>(GetItemData(index));
}

void CDragDropListCtrl::BeginItemDrag(int index, CPoint point) {
    if (ScreenAt(index) == nullptr) {
        return;
    }
    m_nSource = index;
    // No target yet, so the first move onto an item counts as a change and highlights it.
    m_nTarget = -1;
    CPoint hot;
    // CreateDragImage returns a new image list; the unique_ptr hands its ownership to m_drag.
    m_drag.Begin(*this, std::unique_ptr<CImageList>(CreateDragImage(index, &hot)), point, m_drag.noDrop);
}

void CDragDropListCtrl::OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult) {
    auto* nm = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    BeginItemDrag(nm->iItem, CPoint(nm->ptAction));
    *pResult = 0;
}

void CDragDropListCtrl::ClearDropHighlights() {
    for (int i = 0; i < GetItemCount(); ++i) {
        if (GetItemState(i, LVIS_DROPHILITED)) {
            SetItemState(i, 0, LVIS_DROPHILITED);
        }
    }
}

void CDragDropListCtrl::OnMouseMove(UINT nFlags, CPoint point) {
    if (m_drag.Active()) {
        m_drag.Move(*this, point);
        const int hit = HitTest(point);
        // The drag image is hidden while items change their highlight, since repainting beneath it
        // would leave traces on the screen. It must be shown again before the handler goes on.
        CImageList::DragShowNolock(FALSE);
        if (hit != m_nTarget) {
            ClearDropHighlights();
            if (hit >= 0) {
                SetItemState(hit, LVIS_DROPHILITED, LVIS_DROPHILITED);
            }
        }
        CImageList::DragShowNolock(TRUE);
        m_nTarget = hit;
        // The release in OnLButtonUp applies the same rule. Keep the two alike, or the cursor
        // promises a drop that is then refused.
        const bool allowed = m_pane != nullptr && hit >= 0 && hit != m_nSource &&
                             ThumbDropAllowed(m_pane->Tree(), ScreenAt(m_nSource), ScreenAt(hit));
        m_drag.ShowCursor(allowed ? m_drag.arrow : m_drag.noDrop);
    }
    CListCtrl::OnMouseMove(nFlags, point);
}

void CDragDropListCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
    CListCtrl::OnLButtonUp(nFlags, point);
    if (!m_drag.Active()) {
        // A plain click ends here, with the base class already served and no drag state to reset.
        ClearDropHighlights();
        return;
    }
    m_drag.End();
    // Judged by the item under the release point.
    const int target = HitTest(point);
    CMetaMPage* source = ScreenAt(m_nSource);
    CMetaMPage* onto = ScreenAt(target);
    if (m_pane != nullptr && target != m_nSource && ThumbDropAllowed(m_pane->Tree(), source, onto)) {
        // Read before the move so that the view can be put back afterwards; redrawing is off
        // meanwhile to hide the steps in between.
        const int scroll = GetScrollPos(SB_VERT);
        SetRedraw(FALSE);
        m_pane->MoveTreeItem(source, onto);
        // The item is looked up again by its screen, because the move changes the order and
        // m_nSource may now name another thumbnail.
        const int moved = m_pane->FindThumbIndex(source);
        if (moved >= 0) {
            SetItemState(moved, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        }
        const int now = GetScrollPos(SB_VERT);
        if (now != scroll) {
            // Scroll takes a distance, not a position: if the list stood at 300 and now stands at
            // 120, it moves by 180.
            Scroll(CSize(0, scroll - now));
        }
        SetRedraw(TRUE);
        Invalidate();
        m_pane->Host().UpdateMenuLinks();
    }
    ClearDropHighlights();
    m_drag.ShowCursor(m_drag.arrow);
    // Reset after a refused drop as well, so that no index from this drag is left for the next
    // one.
    m_nSource = -1;
    m_nTarget = -1;
}

void CDragDropListCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
    ClearDropHighlights();
    CListCtrl::OnLButtonDown(nFlags, point);
}

void CDragDropListCtrl::OnRButtonDown(UINT nFlags, CPoint point) {
    CListCtrl::OnRButtonDown(nFlags, point);
    // Tested after the base class has handled the click; without a selection mark no menu opens.
    if (GetSelectionMark() < 0) {
        return;
    }
    TrackPaneShortcutMenu(this, point, false);
}

void CDragDropListCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_DELETE) {
        // Only the first selected thumbnail is deleted, even when several are selected. The key
        // stops here and reaches neither the parent nor the base class.
        POSITION pos = GetFirstSelectedItemPosition();
        const int first = pos != nullptr ? GetNextSelectedItem(pos) : -1;
        if (CMetaMPage* screen = ScreenAt(first); screen != nullptr && m_pane != nullptr) {
            m_pane->DeleteScreenTreeItem(screen);
        }
        return;
    }
    ForwardEditorKey(GetParent(), nChar, nRepCnt, nFlags, TRUE);
    CListCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CDragDropListCtrl::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // The base class sees the key only when CtrlF10AsKeyDown returns false, so a key it takes is
    // not handled twice.
    if (!CtrlF10AsKeyDown(this, nChar, nRepCnt, nFlags)) {
        CListCtrl::OnSysKeyDown(nChar, nRepCnt, nFlags);
    }
}

void CDragDropListCtrl::OnCopy() {
    CopyScreenOfPane(m_pane);
}

void CDragDropListCtrl::OnPaste() {
    PasteScreenOfPane(m_pane);
}
