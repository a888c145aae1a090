/*
 * Shows the course's screens as a list of thumbnails and makes the selected one the view's current
 * screen. A selection change arrives in OnThumbChanged, which leaves the old screen, shows the new
 * one through the host and then selects the matching tree item. The pane must be given with
 * SetPane before selections have an effect, and the list and its image lists are ready only after
 * OnInitDialog. A second list serves as a buffer while the items are inserted afresh.
 */
#include "editor/pane/PropPageThumbs.h"
#include "editor/pane/PropPageTree.h"

#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "editor/pane/DragDropTreeCtrl.h"
#include "editor/pane/LeftPane.h"
#include "editor/pane/PaneIds.h"
#include "editor/tree/ThumbRules.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/Redraw.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/CoursePage.h"

using namespace kv::editor;

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
const DlgItem kThumbsPageItems[] = {
    {DlgItemKind::Control, IDC_THUMB_BUFFER, "", 0, 0, 10, 10, LVS_ICON, 0, "SysListView32", WS_VISIBLE},
    {DlgItemKind::Control, IDC_THUMB_LIST, "", 0, 0, 120, 280,
     LVS_ICON | LVS_AUTOARRANGE | LVS_SHOWSELALWAYS | LVS_SINGLESEL | WS_BORDER | WS_TABSTOP, 0,
     "SysListView32"},
};
constexpr COLORREF kThumbsBackground = RGB(255, 255, 255);

// Copies every item (text, image, item data) of one list into another at the same positions.
void CopyItems(const CListCtrl& from, CListCtrl& to) {
    for (int i = 0; i < from.GetItemCount(); ++i) {
        LVITEM item;
        // The text is fetched separately because LVIF_TEXT would need a buffer supplied by the
        // caller. The selection state is not asked for, so the copy has nothing selected.
        item.mask = LVIF_IMAGE | LVIF_PARAM;
        item.iItem = i;
        from.GetItem(&item);
        const CString text = from.GetItemText(i, 0);
        to.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, i, text, 0, 0, item.iImage, item.lParam);
    }
}
} // namespace

KV_DIALOG_TEMPLATE(IDD_PROPPAGE_THUMBS, "Thumbs   ", WS_CHILD | WS_CAPTION | WS_SYSMENU, 0, 0, 120, 280,
                   "MS Sans Serif", 8, kThumbsPageItems);

IMPLEMENT_DYNCREATE(CPropPageThumbs, CMFCPropertyPage)

BEGIN_MESSAGE_MAP(CPropPageThumbs, CMFCPropertyPage)
ON_WM_SIZE()
ON_WM_CTLCOLOR()
ON_WM_KEYDOWN()
ON_NOTIFY(LVN_ITEMCHANGED, IDC_THUMB_LIST, &CPropPageThumbs::OnThumbChanged)
ON_NOTIFY(LVN_INSERTITEM, IDC_THUMB_LIST, &CPropPageThumbs::OnItemInserted)
ON_NOTIFY(NM_CLICK, IDC_THUMB_LIST, &CPropPageThumbs::OnClick)
END_MESSAGE_MAP()

CPropPageThumbs::CPropPageThumbs() : CMFCPropertyPage(IDD_PROPPAGE_THUMBS) {
    m_whiteBrush.CreateSolidBrush(kThumbsBackground);
}

CPropPageThumbs::~CPropPageThumbs() {
    m_thumbImages.DeleteImageList();
    m_largeImages.DeleteImageList();
}

// The list gets the same pointer as the page, so the two work on one pane; until then the page's
// handlers find null and do without it.
void CPropPageThumbs::SetPane(LeftPane* pane) {
    m_pane = pane;
    m_list.SetPane(pane);
}

void CPropPageThumbs::DoDataExchange(CDataExchange* pDX) {
    CMFCPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_THUMB_BUFFER, m_buffer);
    DDX_Control(pDX, IDC_THUMB_LIST, m_list);
}

void CPropPageThumbs::SetListColours() {
    m_list.SetBkColor(kThumbsBackground);
    m_list.SetTextBkColor(kThumbsBackground);
    m_list.SetTextColor(RGB(0, 0, 0));
}

// Throws away all pictures and starts two empty lists sized from the current course page. Image
// numbers held by list items refer to the old pictures, so the thumbnails have to be built again
// afterwards. Each list starts with room for 10 pictures and grows by one.
void CPropPageThumbs::CreateImageLists() {
    const int w = kv::GetCoursePageWidth();
    const int h = kv::GetCoursePageHeight();
    const CSize small = SmallThumbSize(w, h);
    const CSize large = LargeThumbSize(w, h);
    m_thumbImages.DeleteImageList();
    m_thumbImages.Create(small.cx, small.cy, ILC_COLOR8, 10, 1);
    m_largeImages.DeleteImageList();
    m_largeImages.Create(large.cx, large.cy, ILC_COLOR8, 10, 1);
    if (m_list.m_hWnd != nullptr) {
        m_list.SetImageList(&m_thumbImages, LVSIL_NORMAL);
    }
}

BOOL CPropPageThumbs::OnInitDialog() {
    // The base class runs DoDataExchange, which attaches m_list to its control; the colours and
    // image lists below need that window.
    CMFCPropertyPage::OnInitDialog();
    SetListColours();
    CreateImageLists();
    m_bInitialised = TRUE;
    return TRUE;
}

void CPropPageThumbs::OnSize(UINT nType, int cx, int cy) {
    CMFCPropertyPage::OnSize(nType, cx, cy);
    // The page can be sized before DoDataExchange has attached the list.
    if (m_list.m_hWnd != nullptr) {
        m_list.MoveWindow(0, 0, cx, cy);
    }
}

HBRUSH CPropPageThumbs::OnCtlColor(CDC* /*pDC*/, CWnd* pWnd, UINT nCtlColor) {
    if (nCtlColor == CTLCOLOR_DLG && pWnd == this && m_list.m_hWnd != nullptr) {
        SetListColours();
    }
    // The brush is a member because Windows goes on using it after this returns and does not
    // delete it.
    return static_cast<HBRUSH>(m_whiteBrush);
}

void CPropPageThumbs::LabelThumbs() {
    if (m_list.m_hWnd == nullptr) {
        return;
    }
    // Redrawing is off during the loop, so relabelling a long course paints once. An item without
    // a screen gets its caption from an empty key.
    m_list.SetRedraw(FALSE);
    for (int i = 0; i < m_list.GetItemCount(); ++i) {
        CMetaMPage* screen = m_list.ScreenAt(i);
        m_list.SetItemText(i, 0, ThumbCaption(i, screen != nullptr ? screen->GetOutlineKey() : CString()));
    }
    m_list.SetRedraw(TRUE);
    m_list.Invalidate();
}

// Empties the list and inserts the same items again by way of the buffer, so the control lays them
// out anew. Text, image and item data survive at the same positions, but the selection does not: a
// caller that needs one has to set it again.
void CPropPageThumbs::RefreshList() {
    if (m_list.m_hWnd == nullptr || m_buffer.m_hWnd == nullptr) {
        return;
    }
    m_buffer.DeleteAllItems();
    CopyItems(m_list, m_buffer);
    m_list.SetRedraw(FALSE);
    m_list.DeleteAllItems();
    CopyItems(m_buffer, m_list);
    m_list.SetRedraw(TRUE);
    m_buffer.DeleteAllItems();
}

CImageList* CPropPageThumbs::RebuildThumbnails() {
    // Read before the rebuild, because SetImageList below puts m_thumbImages in its place; the
    // caller gets the list that was attached until now.
    CImageList* before = m_list.GetImageList(LVSIL_NORMAL);
    if (m_pane != nullptr) {
        m_pane->BuildThumbnails();
    }
    m_list.SetImageList(&m_thumbImages, LVSIL_NORMAL);
    return before;
}

void CPropPageThumbs::OnThumbChanged(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    auto* nm = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    // Only an item going from unselected to selected counts. Moving the selection from item 2 to
    // item 5 reports both: item 2 has no LVIS_SELECTED in its new state and is dropped here, while
    // item 5 has it only in the new state and goes on.
    if (m_pane == nullptr || nm->iItem < 0 || !(nm->uChanged & LVIF_STATE) ||
        !(nm->uNewState & LVIS_SELECTED) || (nm->uOldState & LVIS_SELECTED)) {
        return;
    }
    CWaitCursor wait;
    LeftPaneHost& host = m_pane->Host();
    CMetaMPage* next = m_list.ScreenAt(nm->iItem);
    CMetaMPage* current = host.CurrentScreen();
    if (current != nullptr) {
        if (current->IsThumbDirty()) {
            // Drawn with whatever else the switch changes of it, once, at the list's next paint.
            m_pane->UpdateThumb(current);
            current->SetThumbDirty(FALSE);
        }
        if (current->GetType() == kv::pt_background) {
            host.RebuildBackgroundBitmap();
        }
        // Selecting the thumbnail of the screen already shown keeps its objects on the canvas;
        // just the tracker, the pane's place and the toolbars are brought up to date.
        if (current != next) {
            host.HideScreen(current);
            host.ClearCanvasSelection();
        }
    }
    host.RemoveCanvasTracker();
    m_pane->SetThumbIndex(nm->iItem);
    if (next != current) {
        host.SetCurrentScreen(next);
        if (next != nullptr) {
            host.ShowScreen(next);
        }
    }
    // The tree item is looked up from the screen, and the pane's place is set before the tree
    // control is touched, since ItemOf below reads m_pCurrentItem.
    m_pane->SetCurrentItem(m_pane->GetTreeItemOfScreen(next));
    if (CDragDropTreeCtrl* tree = m_pane->TreeCtrl()) {
        if (HTREEITEM item = tree->ItemOf(m_pane->m_pCurrentItem)) {
            // SelectItem sends its notifications before it returns, so the flag is set just around
            // the call and lets the tree page tell this selection from one made by the user.
            m_pane->TreePage().m_bDeleting = TRUE;
            tree->SelectItem(item);
            m_pane->TreePage().m_bDeleting = FALSE;
        }
    }
    host.UpdateToolbars();
}

void CPropPageThumbs::OnItemInserted(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
    // Items inserted in a batch (the list's redraw off) are painted once, when the batch ends.
    RedrawWindow(nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | (kv::ui::IsRedrawOn(m_list.m_hWnd) ? RDW_UPDATENOW : 0));
    *pResult = 0;
}

void CPropPageThumbs::OnClick(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
    *pResult = 0;
}

BOOL CPropPageThumbs::OnSetActive() {
    // The remembered position may be -1 or lie past the end after items were deleted; then the
    // selection and the scroll position stay as they are.
    if (m_pane != nullptr && m_pane->Host().CurrentScreen() != nullptr && m_pane->m_nThumbIndex != -1 &&
        m_pane->m_nThumbIndex < m_list.GetItemCount()) {
        const int index = m_pane->m_nThumbIndex;
        // Clearing every item first makes the next call a real change to selected, so
        // OnThumbChanged runs even if this item was selected before.
        for (int i = 0; i < m_list.GetItemCount(); ++i) {
            m_list.SetItemState(i, 0, LVIS_SELECTED);
        }
        m_list.SetItemState(index, LVIS_SELECTED, LVIS_SELECTED);
        m_list.SetRedraw(FALSE);
        if (m_list.GetItemCount() > 1) {
            CPoint first;
            CPoint second;
            m_list.GetItemPosition(0, &first);
            m_list.GetItemPosition(1, &second);
            // The row height is taken from the first two items, so it needs at least two. The list
            // is scrolled up by its full height to reach the top, then down to the item: with rows
            // 100 apart, 5 items and index 3, that is -500 and then +300.
            const int pitch = second.y - first.y;
            m_list.Scroll(CSize(0, -m_list.GetItemCount() * pitch));
            m_list.SetRedraw(TRUE);
            m_list.SetRedraw(FALSE);
            m_list.Scroll(CSize(0, index * pitch));
        }
        m_list.SetRedraw(TRUE);
    }
    m_bPageActive = TRUE;
    return CMFCPropertyPage::OnSetActive();
}

BOOL CPropPageThumbs::OnKillActive() {
    m_bPageActive = FALSE;
    return CMFCPropertyPage::OnKillActive();
}

BOOL CPropPageThumbs::PreTranslateMessage(MSG* pMsg) {
    // Tab has to be caught before the base class, whose dialog handling would use it to move among
    // the page's own controls.
    if (kv::editor::PassTabToNextPane(m_pane, *pMsg, m_list)) {
        return TRUE;
    }
    return CMFCPropertyPage::PreTranslateMessage(pMsg);
}

void CPropPageThumbs::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    CWnd* view = m_pane != nullptr ? m_pane->Host().KeyWindow() : nullptr;
    // The view gets the key first, or the parent window when no view is known. Ctrl+F10 then stops
    // here, while other keys also reach the base class.
    ForwardEditorKey(view != nullptr ? view : GetParent(), nChar, nRepCnt, nFlags, TRUE);
    if (nChar == VK_F10 && (GetKeyState(VK_CONTROL) & 0x8000)) {
        return;
    }
    CMFCPropertyPage::OnKeyDown(nChar, nRepCnt, nFlags);
}
