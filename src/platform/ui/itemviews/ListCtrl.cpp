// CListCtrl and CHeaderCtrl: the operations of the list view on its window class.
#include "platform/ui/itemviews/ListCtrl.h"

#include "platform/ui/itemviews/ListViewClass.h"

#include <algorithm>

// Gives list and header objects their MFC-style operations over one shared state, the
// ListViewClass that ListViewOf finds from the window handle. The wrappers hold no rows or
// columns: they check the arguments, read or change the view's items and columns directly, or send
// an LVM_ message for the view to answer. Without such a view they return a neutral value such as
// 0, -1, FALSE or nullptr. Changes that affect the layout call UpdateScrollBars before Redraw,
// while those that affect only the looks just redraw.
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)
IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)

using kv::ui::ListViewClass;
using kv::ui::ListViewOf;

namespace {
// Shifts the index by one so that row 0 does not become a null POSITION, which marks the end of
// the selection: row 0 is stored as 1 and row 4 as 5.
POSITION ToPosition(int index) {
    return reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(index + 1));
}
// Undoes ToPosition; a null position comes out as -1.
int FromPosition(POSITION pos) {
    return static_cast<int>(reinterpret_cast<std::uintptr_t>(pos)) - 1;
}

// Every requested state bit must be set: asking for focused and selected (1 | 2 = 3) rejects an
// item that is only selected, as 2 & 3 is 2. With no state bits requested, any item matches. The
// comparison works directly because these LVNI_ flags have the same values as their LVIS_
// counterparts.
bool MatchesState(UINT state, int flags) {
    UINT want = static_cast<UINT>(flags) & (LVNI_FOCUSED | LVNI_SELECTED | LVNI_CUT | LVNI_DROPHILITED);
    return (state & want) == want;
}
} // namespace

// CHeaderCtrl.
int CHeaderCtrl::GetItemCount() const {
    // The header is only a view of its list's columns, reached through m_pList, so an unattached
    // header counts 0.
    ListViewClass* lv = m_pList ? ListViewOf(m_pList->m_hWnd) : nullptr;
    return lv ? static_cast<int>(lv->columns.size()) : 0;
}

// The rectangle is computed by the list view, so it is in whatever coordinates ColumnHeaderRect
// uses for the list's window.
BOOL CHeaderCtrl::GetItemRect(int nIndex, LPRECT lpRect) const {
    ListViewClass* lv = m_pList ? ListViewOf(m_pList->m_hWnd) : nullptr;
    if (!lv || !lpRect || nIndex < 0 || nIndex >= static_cast<int>(lv->columns.size())) {
        return FALSE;
    }
    *lpRect = lv->ColumnHeaderRect(m_pList->m_hWnd, nIndex);
    return TRUE;
}

// The mask is read to decide which fields to fill; fields not asked for keep the caller's values.
BOOL CHeaderCtrl::GetItem(int nPos, HDITEM* pHeaderItem) const {
    ListViewClass* lv = m_pList ? ListViewOf(m_pList->m_hWnd) : nullptr;
    if (!lv || !pHeaderItem || nPos < 0 || nPos >= static_cast<int>(lv->columns.size())) {
        return FALSE;
    }
    const kv::ui::ListColumn& c = lv->columns[static_cast<size_t>(nPos)];
    if (pHeaderItem->mask & HDI_WIDTH) {
        pHeaderItem->cxy = c.cx;
    }
    if (pHeaderItem->mask & HDI_FORMAT) {
        pHeaderItem->fmt = c.fmt;
    }
    if ((pHeaderItem->mask & HDI_TEXT) && pHeaderItem->pszText && pHeaderItem->cchTextMax > 0) {
        // One place is kept for the terminator: a 10-character heading and a cchTextMax of 8 copy
        // 7 characters and put the zero at index 7.
        int n = std::min(c.text.GetLength(), pHeaderItem->cchTextMax - 1);
        std::copy_n(c.text.GetString(), n, pHeaderItem->pszText);
        pHeaderItem->pszText[n] = 0;
    }
    return TRUE;
}

// Edits the list's own column, so the change shows in both the heading and the cells below it.
// Only masked fields change, and a null text pointer leaves the heading as it was.
BOOL CHeaderCtrl::SetItem(int nPos, HDITEM* pHeaderItem) {
    ListViewClass* lv = m_pList ? ListViewOf(m_pList->m_hWnd) : nullptr;
    if (!lv || !pHeaderItem || nPos < 0 || nPos >= static_cast<int>(lv->columns.size())) {
        return FALSE;
    }
    kv::ui::ListColumn& c = lv->columns[static_cast<size_t>(nPos)];
    if (pHeaderItem->mask & HDI_WIDTH) {
        c.cx = std::max(pHeaderItem->cxy, 0);
    }
    if (pHeaderItem->mask & HDI_FORMAT) {
        c.fmt = pHeaderItem->fmt;
    }
    if ((pHeaderItem->mask & HDI_TEXT) && pHeaderItem->pszText) {
        c.text = CString(pHeaderItem->pszText);
    }
    // A new width can change how far the list scrolls sideways, so the scroll bars are brought up
    // to date before painting.
    lv->UpdateScrollBars(m_pList->m_hWnd);
    lv->Redraw(m_pList->m_hWnd);
    return TRUE;
}

int CHeaderCtrl::GetHeight() const {
    ListViewClass* lv = m_pList ? ListViewOf(m_pList->m_hWnd) : nullptr;
    return lv ? lv->HeaderHeight(m_pList->m_hWnd) : 0;
}

// CListCtrl.
CListCtrl::CListCtrl() = default;
CListCtrl::~CListCtrl() = default;

// The fixed window class name makes this a list view; the remaining operations depend on
// ListViewOf recognising the created window.
BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(u"SysListView32", nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CListCtrl::CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::CreateEx(dwExStyle, u"SysListView32", nullptr, dwStyle, rect, pParentWnd, nID);
}

int CListCtrl::GetItemCount() const {
    ListViewClass* lv = ListViewOf(m_hWnd);
    return lv ? static_cast<int>(lv->items.size()) : 0;
}

// Returns the index reported by the view's Insert, which may differ from the requested one, or -1
// without a view or an item.
int CListCtrl::InsertItem(const LVITEM* pItem) {
    ListViewClass* lv = ListViewOf(m_hWnd);
    return lv && pItem ? lv->Insert(m_hWnd, *pItem) : -1;
}

// The zeros fill fields that the mask leaves out.
int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem) {
    return InsertItem(LVIF_TEXT, nItem, lpszItem, 0, 0, 0, 0);
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage) {
    return InsertItem(LVIF_TEXT | LVIF_IMAGE, nItem, lpszItem, 0, 0, nImage, 0);
}

// The other overloads that take separate arguments end here, and this one packs them into an
// LVITEM for the pointer version.
int CListCtrl::InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, UINT nState, UINT nStateMask, int nImage,
                          LPARAM lParam) {
    LVITEM item;
    item.mask = nMask;
    item.iItem = nItem;
    // The const is cast away only because LVITEM also serves for reading into a buffer; the item
    // is then passed on as const.
    item.pszText = const_cast<LPTSTR>(lpszItem);
    item.state = nState;
    item.stateMask = nStateMask;
    item.iImage = nImage;
    item.lParam = lParam;
    return InsertItem(&item);
}

// The index is not checked here; Delete receives it as it is and its result becomes the return
// value.
BOOL CListCtrl::DeleteItem(int nItem) {
    ListViewClass* lv = ListViewOf(m_hWnd);
    return lv && lv->Delete(m_hWnd, nItem) ? TRUE : FALSE;
}

BOOL CListCtrl::DeleteAllItems() {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv) {
        return FALSE;
    }
    lv->DeleteAll(m_hWnd);
    return TRUE;
}

// Text is looked up by row and sub-item, but image, data, state and indent belong to the row and
// come back the same for any iSubItem.
BOOL CListCtrl::GetItem(LVITEM* pItem) const {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv || !pItem || pItem->iItem < 0 || pItem->iItem >= static_cast<int>(lv->items.size())) {
        return FALSE;
    }
    const kv::ui::ListItem& it = lv->items[static_cast<size_t>(pItem->iItem)];
    if ((pItem->mask & LVIF_TEXT) && pItem->pszText && pItem->cchTextMax > 0) {
        CString s = lv->Text(pItem->iItem, pItem->iSubItem);
        // Long text is cut to leave room for the terminator, as in CHeaderCtrl::GetItem.
        int n = std::min(s.GetLength(), pItem->cchTextMax - 1);
        std::copy_n(s.GetString(), n, pItem->pszText);
        pItem->pszText[n] = 0;
    }
    if (pItem->mask & LVIF_IMAGE) {
        pItem->iImage = it.image;
    }
    if (pItem->mask & LVIF_PARAM) {
        pItem->lParam = it.data;
    }
    if (pItem->mask & LVIF_STATE) {
        // Only bits in stateMask are reported, so a caller that sets LVIF_STATE with a zero
        // stateMask gets 0.
        pItem->state = it.state & pItem->stateMask;
    }
    if (pItem->mask & LVIF_INDENT) {
        pItem->iIndent = it.indent;
    }
    return TRUE;
}

// Text can be set for any sub-item, but the other fields are stored once per row and are taken
// only when iSubItem is 0.
BOOL CListCtrl::SetItem(const LVITEM* pItem) {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv || !pItem || pItem->iItem < 0 || pItem->iItem >= static_cast<int>(lv->items.size())) {
        return FALSE;
    }
    int i = pItem->iItem;
    if ((pItem->mask & LVIF_TEXT) && pItem->pszText) {
        lv->SetText(i, pItem->iSubItem, CString(pItem->pszText));
    }
    if (pItem->iSubItem == 0) {
        kv::ui::ListItem& it = lv->items[static_cast<size_t>(i)];
        if (pItem->mask & LVIF_IMAGE) {
            it.image = pItem->iImage;
        }
        if (pItem->mask & LVIF_PARAM) {
            it.data = pItem->lParam;
        }
        if (pItem->mask & LVIF_INDENT) {
            it.indent = pItem->iIndent;
        }
        if (pItem->mask & LVIF_STATE) {
            // State goes through SetState, as it does in SetItemState, instead of being written
            // straight into the item like the other fields.
            lv->SetState(m_hWnd, i, pItem->state, pItem->stateMask);
        }
    }
    lv->Redraw(m_hWnd);
    return TRUE;
}

// Packs the arguments for the pointer version, so for a non-zero nSubItem only the text has an
// effect.
BOOL CListCtrl::SetItem(int nItem, int nSubItem, UINT nMask, LPCTSTR lpszItem, int nImage, UINT nState,
                        UINT nStateMask, LPARAM lParam) {
    LVITEM item;
    item.mask = nMask;
    item.iItem = nItem;
    item.iSubItem = nSubItem;
    item.pszText = const_cast<LPTSTR>(lpszItem);
    item.iImage = nImage;
    item.state = nState;
    item.stateMask = nStateMask;
    item.lParam = lParam;
    return SetItem(&item);
}

// Unlike SetItem, which skips a null text pointer, this writes the cell even when lpszText is
// null. The column need not exist: only a negative nSubItem is refused here.
BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText) {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv || nItem < 0 || nItem >= static_cast<int>(lv->items.size()) || nSubItem < 0) {
        return FALSE;
    }
    lv->SetText(nItem, nSubItem, CString(lpszText ? lpszText : u""));
    lv->Redraw(m_hWnd);
    return TRUE;
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
    ListViewClass* lv = ListViewOf(m_hWnd);
    return lv ? lv->Text(nItem, nSubItem) : CString();
}

// Returns the number of characters copied, without the terminator. With nLen 5, an 8-character
// text copies 4 and returns 4; a null buffer or nLen of 0 or less writes nothing.
int CListCtrl::GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const {
    if (!lpszText || nLen <= 0) {
        return 0;
    }
    CString s = GetItemText(nItem, nSubItem);
    int n = std::min(s.GetLength(), nLen - 1);
    std::copy_n(s.GetString(), n, lpszText);
    lpszText[n] = 0;
    return n;
}

// No repaint follows, since the data is the caller's own value; it is what SortItems passes to the
// comparison and what LVFI_PARAM searches for.
BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData) {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv || nItem < 0 || nItem >= static_cast<int>(lv->items.size())) {
        return FALSE;
    }
    lv->items[static_cast<size_t>(nItem)].data = static_cast<LPARAM>(dwData);
    return TRUE;
}

// A bad index also gives 0, so the result cannot be told from a stored 0.
DWORD_PTR CListCtrl::GetItemData(int nItem) const {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv || nItem < 0 || nItem >= static_cast<int>(lv->items.size())) {
        return 0;
    }
    return static_cast<DWORD_PTR>(lv->items[static_cast<size_t>(nItem)].data);
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv) {
        return FALSE;
    }
    // Item -1 stands for all items, and the result is then TRUE whatever the separate SetState
    // calls return.
    if (nItem == -1) {
        std::uint64_t serial = m_hWnd->serial;
        for (int i = 0; i < static_cast<int>(lv->items.size()) && kv::ui::IsLive(m_hWnd, serial); ++i) {
            lv->SetState(m_hWnd, i, nState, nMask);
        }
        return TRUE;
    }
    return lv->SetState(m_hWnd, nItem, nState, nMask) ? TRUE : FALSE;
}

BOOL CListCtrl::SetItemState(int nItem, LVITEM* pItem) {
    return pItem ? SetItemState(nItem, pItem->state, pItem->stateMask) : FALSE;
}

// An invalid index reads as no state bits set, which GetCheck relies on to report FALSE.
UINT CListCtrl::GetItemState(int nItem, UINT nMask) const {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv || nItem < 0 || nItem >= static_cast<int>(lv->items.size())) {
        return 0;
    }
    return lv->items[static_cast<size_t>(nItem)].state & nMask;
}

// Searches from nItem without testing nItem itself, and returns -1 when nothing matches. A
// direction flag walks in steps from the item; otherwise the search runs forward through the
// following indexes, and a negative nItem starts it at row 0.
int CListCtrl::GetNextItem(int nItem, int nFlags) const {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv) {
        return -1;
    }
    int count = static_cast<int>(lv->items.size());
    if (nFlags & (LVNI_ABOVE | LVNI_BELOW | LVNI_TOLEFT | LVNI_TORIGHT)) {
        int step = 1;
        if (!lv->RowView(m_hWnd) && m_hWnd->native) {
            // In the icon views one row up or down is a whole line of icons: a client width of 400
            // and a spacing of 75 give a step of 5, so LVNI_ABOVE from item 12 tries 7 and then 2.
            // Both maximums matter: one prevents division by zero, the other a step of 0 that
            // would loop forever.
            step = std::max(1, m_hWnd->native->GetClientSize().x / std::max<int>(lv->Spacing(m_hWnd).cx, 1));
        }
        // If several directions are given, above wins over below, then left over right. Left and
        // right move by one index, so they can pass from one line of icons to the next.
        int delta = (nFlags & LVNI_ABOVE)    ? -step
                    : (nFlags & LVNI_BELOW)  ? step
                    : (nFlags & LVNI_TOLEFT) ? -1
                                             : 1;
        for (int i = nItem + delta; i >= 0 && i < count; i += delta) {
            if (MatchesState(lv->items[static_cast<size_t>(i)].state, nFlags)) {
                return i;
            }
        }
        return -1;
    }
    for (int i = nItem < 0 ? 0 : nItem + 1; i < count; ++i) {
        if (MatchesState(lv->items[static_cast<size_t>(i)].state, nFlags)) {
            return i;
        }
    }
    return -1;
}

UINT CListCtrl::GetSelectedCount() const {
    ListViewClass* lv = ListViewOf(m_hWnd);
    return lv ? static_cast<UINT>(lv->GetSelectedCountOf()) : 0;
}

// Starts the selection walk: pass the result to GetNextSelectedItem until the position becomes
// null.
POSITION CListCtrl::GetFirstSelectedItemPosition() const {
    int i = GetNextItem(-1, LVNI_SELECTED);
    return i < 0 ? nullptr : ToPosition(i);
}

// Returns the item pos stands for and moves pos on to the next selected one, so the search for the
// next item is done before the caller handles this one. With rows 2 and 5 selected, the first call
// returns 2 and leaves pos at 5; the second returns 5 and makes pos null.
int CListCtrl::GetNextSelectedItem(POSITION& pos) const {
    int i = FromPosition(pos);
    int next = GetNextItem(i, LVNI_SELECTED);
    pos = next < 0 ? nullptr : ToPosition(next);
    return i;
}

int CListCtrl::GetSelectionMark() const {
    ListViewClass* lv = ListViewOf(m_hWnd);
    return lv ? lv->mark : -1;
}

// The index is stored unchecked; -1 means no mark. Returns the former mark.
int CListCtrl::SetSelectionMark(int iIndex) {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv) {
        return -1;
    }
    int old = lv->mark;
    lv->mark = iIndex;
    return old;
}

// The check box is held as a state image number in bits 12 to 15: 2 is checked (0x2000) and 1
// unchecked (0x1000). An item with number 0 has no box and reads as unchecked.
BOOL CListCtrl::GetCheck(int nItem) const {
    return GetItemState(nItem, LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2) ? TRUE : FALSE;
}

BOOL CListCtrl::SetCheck(int nItem, BOOL fCheck) {
    // The mask covers the whole state image number, so the old number is replaced and not combined
    // with the new one; 1 | 2 would give 3.
    return SetItemState(nItem, INDEXTOSTATEIMAGEMASK(fCheck ? 2 : 1), LVIS_STATEIMAGEMASK);
}

// The comparison receives the items' data values, not their indexes or texts, and must order them
// consistently, as std::stable_sort requires. Items that compare equal keep their present order,
// so sorting by one key and then another keeps the first order within ties.
BOOL CListCtrl::SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData) {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv || !pfnCompare) {
        return FALSE;
    }
    std::stable_sort(lv->items.begin(), lv->items.end(),
                     [&](const kv::ui::ListItem& a, const kv::ui::ListItem& b) {
                         return pfnCompare(a.data, b.data, static_cast<LPARAM>(dwData)) < 0;
                     });
    // Whole items move, taking their state and text with them, but the mark is a bare index that
    // would now point at some other row.
    lv->mark = -1;
    lv->Redraw(m_hWnd);
    return TRUE;
}

// Looks from the item after nStart, so -1 searches from row 0. With LVFI_WRAP and nStart 3 among 6
// items, the order is 4, 5, then 0, 1, 2, 3: the start item is tried last.
int CListCtrl::FindItem(LVFINDINFO* pFindInfo, int nStart) const {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv || !pFindInfo) {
        return -1;
    }
    int count = static_cast<int>(lv->items.size());
    CString wanted(pFindInfo->psz ? pFindInfo->psz : u"");
    // Only one criterion is applied: data takes precedence over text, and text over the point.
    // Text is compared on column 0 without regard to case, LVFI_PARTIAL needing just the beginning
    // to agree; the point must lie within the item's bounds.
    auto matches = [&](int i) {
        if (pFindInfo->flags & LVFI_PARAM) {
            return lv->items[static_cast<size_t>(i)].data == pFindInfo->lParam;
        }
        if (pFindInfo->flags & (LVFI_STRING | LVFI_PARTIAL)) {
            CString text = lv->Text(i, 0);
            if (pFindInfo->flags & LVFI_PARTIAL) {
                return text.Left(wanted.GetLength()).CompareNoCase(wanted) == 0;
            }
            return text.CompareNoCase(wanted) == 0;
        }
        if (pFindInfo->flags & LVFI_NEARESTXY) {
            return lv->ItemRect(m_hWnd, i, LVIR_BOUNDS).PtInRect(pFindInfo->pt) != FALSE;
        }
        return false;
    };
    for (int i = nStart + 1; i < count; ++i) {
        if (matches(i)) {
            return i;
        }
    }
    if (pFindInfo->flags & LVFI_WRAP) {
        for (int i = 0; i <= nStart && i < count; ++i) {
            if (matches(i)) {
                return i;
            }
        }
    }
    return -1;
}

// Returns the index really used: a position past the end is brought back to the end, so asking for
// 9 with 3 columns inserts at 3, while a negative position fails.
int CListCtrl::InsertColumn(int nCol, const LVCOLUMN* pColumn) {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv || !pColumn || nCol < 0) {
        return -1;
    }
    kv::ui::ListColumn c;
    if ((pColumn->mask & LVCF_TEXT) && pColumn->pszText) {
        c.text = CString(pColumn->pszText);
    }
    if (pColumn->mask & LVCF_FMT) {
        c.fmt = pColumn->fmt;
    }
    int index = std::min(nCol, static_cast<int>(lv->columns.size()));
    // The sub-item, not the column position, links a column to its cell texts. It defaults to the
    // position at insertion, and existing columns keep theirs when they move along.
    c.subItem = (pColumn->mask & LVCF_SUBITEM) ? pColumn->iSubItem : index;
    // Without a given width the heading decides, with 12 pixels of padding and a minimum of 50: a
    // 30-pixel heading gets 50, a 60-pixel one 72.
    c.cx = (pColumn->mask & LVCF_WIDTH) ? std::max(pColumn->cx, 0)
                                        : std::max(lv->TextWidth(m_hWnd, c.text) + 12, 50);
    if (pColumn->mask & LVCF_IMAGE) {
        c.image = pColumn->iImage;
    }
    lv->columns.insert(lv->columns.begin() + index, c);
    lv->UpdateScrollBars(m_hWnd);
    lv->Redraw(m_hWnd);
    return index;
}

// -1 for the width or sub-item means not given: the mask bit stays off and the pointer version
// chooses the default.
int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem) {
    LVCOLUMN column;
    column.mask = LVCF_TEXT | LVCF_FMT;
    column.pszText = const_cast<LPTSTR>(lpszColumnHeading);
    column.fmt = nFormat;
    if (nWidth != -1) {
        column.mask |= LVCF_WIDTH;
        column.cx = nWidth;
    }
    if (nSubItem != -1) {
        column.mask |= LVCF_SUBITEM;
        column.iSubItem = nSubItem;
    }
    return InsertColumn(nCol, &column);
}

BOOL CListCtrl::DeleteColumn(int nCol) {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv || nCol < 0 || nCol >= static_cast<int>(lv->columns.size())) {
        return FALSE;
    }
    // Only the column goes. The texts in the items stay, and the columns to the right keep their
    // sub-item numbers, so they still show the same cells.
    lv->columns.erase(lv->columns.begin() + nCol);
    lv->UpdateScrollBars(m_hWnd);
    lv->Redraw(m_hWnd);
    return TRUE;
}

BOOL CListCtrl::GetColumn(int nCol, LVCOLUMN* pColumn) const {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv || !pColumn || nCol < 0 || nCol >= static_cast<int>(lv->columns.size())) {
        return FALSE;
    }
    const kv::ui::ListColumn& c = lv->columns[static_cast<size_t>(nCol)];
    if (pColumn->mask & LVCF_FMT) {
        pColumn->fmt = c.fmt;
    }
    if (pColumn->mask & LVCF_WIDTH) {
        pColumn->cx = c.cx;
    }
    if (pColumn->mask & LVCF_SUBITEM) {
        pColumn->iSubItem = c.subItem;
    }
    if (pColumn->mask & LVCF_IMAGE) {
        pColumn->iImage = c.image;
    }
    if (pColumn->mask & LVCF_ORDER) {
        // The order reported is the index itself, as columns are kept in the order they are
        // displayed.
        pColumn->iOrder = nCol;
    }
    if ((pColumn->mask & LVCF_TEXT) && pColumn->pszText && pColumn->cchTextMax > 0) {
        int n = std::min(c.text.GetLength(), pColumn->cchTextMax - 1);
        std::copy_n(c.text.GetString(), n, pColumn->pszText);
        pColumn->pszText[n] = 0;
    }
    return TRUE;
}

// Changes only the masked fields; a negative width becomes 0, and a null text pointer keeps the
// old heading.
BOOL CListCtrl::SetColumn(int nCol, const LVCOLUMN* pColumn) {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv || !pColumn || nCol < 0 || nCol >= static_cast<int>(lv->columns.size())) {
        return FALSE;
    }
    kv::ui::ListColumn& c = lv->columns[static_cast<size_t>(nCol)];
    if (pColumn->mask & LVCF_FMT) {
        c.fmt = pColumn->fmt;
    }
    if (pColumn->mask & LVCF_WIDTH) {
        c.cx = std::max(pColumn->cx, 0);
    }
    if ((pColumn->mask & LVCF_TEXT) && pColumn->pszText) {
        c.text = CString(pColumn->pszText);
    }
    if (pColumn->mask & LVCF_IMAGE) {
        c.image = pColumn->iImage;
    }
    lv->UpdateScrollBars(m_hWnd);
    lv->Redraw(m_hWnd);
    return TRUE;
}

// Asks by message, so the answer passes through the window's procedure. SendMessage is not const,
// hence the cast here and in the other const getters that use it.
int CListCtrl::GetColumnWidth(int nCol) const {
    return static_cast<int>(
        const_cast<CListCtrl*>(this)->SendMessage(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(nCol)));
}

// Takes a width in pixels or one of two automatic modes. Both fit the widest cell;
// LVSCW_AUTOSIZE_USEHEADER also fits the heading and lets the last column fill the remaining
// space. Every row is measured, so the cost grows with the number of items.
BOOL CListCtrl::SetColumnWidth(int nCol, int cx) {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv || nCol < 0 || nCol >= static_cast<int>(lv->columns.size())) {
        return FALSE;
    }
    kv::ui::ListColumn& c = lv->columns[static_cast<size_t>(nCol)];
    if (cx == LVSCW_AUTOSIZE || cx == LVSCW_AUTOSIZE_USEHEADER) {
        int width = cx == LVSCW_AUTOSIZE_USEHEADER ? lv->TextWidth(m_hWnd, c.text) + 12 : 0;
        for (int i = 0; i < static_cast<int>(lv->items.size()); ++i) {
            // Column 0 also holds the icon and check box: an 80-pixel text with a 16-pixel icon
            // and no check box needs 80 + 12 + 16 + 4 = 112.
            int extra = nCol == 0 ? lv->SmallImage().cx + lv->CheckWidth() + 4 : 0;
            width = std::max(width, lv->TextWidth(m_hWnd, lv->Text(i, c.subItem)) + 12 + extra);
        }
        if (cx == LVSCW_AUTOSIZE_USEHEADER && nCol == static_cast<int>(lv->columns.size()) - 1 &&
            m_hWnd->native) {
            // The last column is stretched but never shrunk: with a client width of 500 and a left
            // edge at 320 the rest is 180, so a width of 112 becomes 180, while 200 stays.
            int rest = m_hWnd->native->GetClientSize().x - lv->ColumnLeft(nCol);
            width = std::max(width, rest);
        }
        c.cx = width;
    } else {
        c.cx = std::max(cx, 0);
    }
    lv->UpdateScrollBars(m_hWnd);
    lv->Redraw(m_hWnd);
    return TRUE;
}

// The returned object is part of this control, so the caller must not delete it.
CHeaderCtrl* CListCtrl::GetHeaderCtrl() {
    return ListViewOf(m_hWnd) ? &m_header : nullptr;
}

DWORD CListCtrl::GetExtendedStyle() const {
    return static_cast<DWORD>(const_cast<CListCtrl*>(this)->SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE));
}

DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle) {
    return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(dwNewStyle)));
}

// Accepts types 0 to 2, the index into the view's images, and returns the previous list, if any.
// Only the handle is stored, not the CImageList object; a null argument removes the list.
CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType) {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv || nImageListType < 0 || nImageListType > 2) {
        return nullptr;
    }
    CImageList* old = CImageList::FromHandle(lv->images[nImageListType]);
    lv->images[nImageListType] = pImageList ? pImageList->GetSafeHandle() : nullptr;
    // Image sizes can affect the layout, so the scroll bars are updated as well.
    lv->UpdateScrollBars(m_hWnd);
    lv->Redraw(m_hWnd);
    return old;
}

CImageList* CListCtrl::GetImageList(int nImageListType) const {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv || nImageListType < 0 || nImageListType > 2) {
        return nullptr;
    }
    return CImageList::FromHandle(lv->images[nImageListType]);
}

COLORREF CListCtrl::GetBkColor() const {
    ListViewClass* lv = ListViewOf(m_hWnd);
    // CLR_DEFAULT is resolved on each read and stays stored as it is, so the result follows a
    // change of the system colours. CLR_NONE here can also mean that there is no list view.
    return lv ? (lv->bkColor == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW) : lv->bkColor) : CLR_NONE;
}

BOOL CListCtrl::SetBkColor(COLORREF cr) {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv) {
        return FALSE;
    }
    if (lv->bkColor != cr) { // set again from painting: only a change repaints
        lv->bkColor = cr;
        lv->Redraw(m_hWnd);
    }
    return TRUE;
}

COLORREF CListCtrl::GetTextColor() const {
    ListViewClass* lv = ListViewOf(m_hWnd);
    return lv ? (lv->textColor == CLR_DEFAULT ? GetSysColor(COLOR_WINDOWTEXT) : lv->textColor) : CLR_NONE;
}

BOOL CListCtrl::SetTextColor(COLORREF cr) {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv) {
        return FALSE;
    }
    if (lv->textColor != cr) { // set again from painting: only a change repaints
        lv->textColor = cr;
        lv->Redraw(m_hWnd);
    }
    return TRUE;
}

// Returns the stored value as it is; unlike the other two colour getters it does not turn
// CLR_DEFAULT into a system colour.
COLORREF CListCtrl::GetTextBkColor() const {
    ListViewClass* lv = ListViewOf(m_hWnd);
    return lv ? lv->textBkColor : CLR_NONE;
}

BOOL CListCtrl::SetTextBkColor(COLORREF cr) {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv) {
        return FALSE;
    }
    if (lv->textBkColor != cr) { // set again from painting: only a change repaints
        lv->textBkColor = cr;
        lv->Redraw(m_hWnd);
    }
    return TRUE;
}

// The bare text width; a column needs the 12 pixels of padding that SetColumnWidth adds on top.
int CListCtrl::GetStringWidth(LPCTSTR lpsz) const {
    ListViewClass* lv = ListViewOf(m_hWnd);
    return lv ? lv->TextWidth(m_hWnd, CString(lpsz ? lpsz : u"")) : 0;
}

BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv || !lpRect || nItem < 0 || nItem >= static_cast<int>(lv->items.size())) {
        return FALSE;
    }
    *lpRect = lv->ItemRect(m_hWnd, nItem, static_cast<int>(nCode));
    return TRUE;
}

BOOL CListCtrl::GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) const {
    ListViewClass* lv = ListViewOf(m_hWnd);
    // Sub-item 0 is accepted even with no columns, since every item has a label; higher ones must
    // be below the column count.
    if (!lv || iItem < 0 || iItem >= static_cast<int>(lv->items.size()) || iSubItem < 0 ||
        (iSubItem > 0 && iSubItem >= static_cast<int>(lv->columns.size()))) {
        return FALSE;
    }
    ref = lv->SubItemRect(m_hWnd, iItem, iSubItem, nArea);
    return TRUE;
}

// Returns the item index or -1; the view fills pFlags with the part of the item, or the side of
// the window, that was hit.
int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const {
    ListViewClass* lv = ListViewOf(m_hWnd);
    return lv ? lv->HitTest(m_hWnd, pt, pFlags, nullptr) : -1;
}

int CListCtrl::HitTest(LVHITTESTINFO* pHitTestInfo) const {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv || !pHitTestInfo) {
        return -1;
    }
    pHitTestInfo->iItem = lv->HitTest(m_hWnd, pHitTestInfo->pt, &pHitTestInfo->flags, nullptr);
    return pHitTestInfo->iItem;
}

// Does the same as HitTest but also has the view fill iSubItem.
int CListCtrl::SubItemHitTest(LPLVHITTESTINFO pInfo) {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv || !pInfo) {
        return -1;
    }
    pInfo->iItem = lv->HitTest(m_hWnd, pInfo->pt, &pInfo->flags, &pInfo->iSubItem);
    return pInfo->iItem;
}

BOOL CListCtrl::EnsureVisible(int nItem, BOOL) {
    return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(nItem)));
}

BOOL CListCtrl::Scroll(CSize size) {
    // The horizontal distance travels in wParam and the vertical one in lParam.
    return static_cast<BOOL>(SendMessage(LVM_SCROLL, static_cast<WPARAM>(size.cx), size.cy));
}

int CListCtrl::GetTopIndex() const {
    return static_cast<int>(const_cast<CListCtrl*>(this)->SendMessage(LVM_GETTOPINDEX));
}

void CListCtrl::GetShownRange(int& first, int& last) const {
    // The range starts out empty, with last below first, so a loop from first to last does nothing
    // when there are no items.
    first = 0;
    last = -1;
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv || lv->items.empty()) {
        return;
    }
    if (lv->RowView(m_hWnd)) {
        const int count = static_cast<int>(lv->items.size());
        first = std::min(lv->topRow, count - 1);
        // Reaches one row past a full page, to include a row that is only partly visible: topRow
        // 10 and 20 rows per page give 10 to 30, limited to the last item.
        last = std::min(count - 1, lv->topRow + lv->RowsPerPage(m_hWnd));
        return;
    }
    lv->ShownIcons(m_hWnd, first, last);
}

int CListCtrl::GetCountPerPage() const {
    return static_cast<int>(const_cast<CListCtrl*>(this)->SendMessage(LVM_GETCOUNTPERPAGE));
}

// Joins the bounds of all items; an empty list gives an empty rectangle and still returns TRUE.
BOOL CListCtrl::GetViewRect(LPRECT lpRect) const {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv || !lpRect) {
        return FALSE;
    }
    CRect all(0, 0, 0, 0);
    for (int i = 0; i < static_cast<int>(lv->items.size()); ++i) {
        CRect r = lv->ItemRect(m_hWnd, i, LVIR_BOUNDS);
        // The first rectangle is taken as it is, so the initial (0, 0) does not become part of the
        // union.
        if (all.IsRectEmpty()) {
            all = r;
        } else {
            all.UnionRect(all, r);
        }
    }
    *lpRect = all;
    return TRUE;
}

BOOL CListCtrl::GetOrigin(LPPOINT lpPoint) const {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv || !lpPoint) {
        return FALSE;
    }
    lpPoint->x = lv->scrollX;
    // Row views scroll vertically by whole rows in topRow, not by pixels, so y is 0 there. The
    // result is then FALSE although the point has been filled in.
    lpPoint->y = lv->RowView(m_hWnd) ? 0 : lv->scrollY;
    return lv->RowView(m_hWnd) ? FALSE : TRUE;
}

BOOL CListCtrl::RedrawItems(int nFirst, int nLast) {
    return static_cast<BOOL>(SendMessage(LVM_REDRAWITEMS, static_cast<WPARAM>(nFirst), nLast));
}

// Redraws a range of a single item.
BOOL CListCtrl::Update(int nItem) {
    return RedrawItems(nItem, nItem);
}

BOOL CListCtrl::SetItemPosition(int nItem, POINT pt) {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv || nItem < 0 || nItem >= static_cast<int>(lv->items.size())) {
        return FALSE;
    }
    kv::ui::ListItem& it = lv->items[static_cast<size_t>(nItem)];
    it.placed = true;
    // Positions are kept relative to the scrolled content, not the window: a point at (30, 40)
    // with scrollY at 100 and scrollX at 0 is stored as (30, 140). GetItemPosition subtracts the
    // same offsets.
    it.pos = CPoint(pt.x + lv->scrollX, pt.y + lv->scrollY);
    lv->UpdateScrollBars(m_hWnd);
    lv->Redraw(m_hWnd);
    return TRUE;
}

BOOL CListCtrl::GetItemPosition(int nItem, LPPOINT lpPoint) const {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv || !lpPoint || nItem < 0 || nItem >= static_cast<int>(lv->items.size())) {
        return FALSE;
    }
    if (lv->RowView(m_hWnd)) {
        // Row views have no free positions, so the corner of the row's bounds is given.
        CRect r = lv->ItemRect(m_hWnd, nItem, LVIR_BOUNDS);
        *lpPoint = r.TopLeft();
        return TRUE;
    }
    CPoint p = lv->IconPosition(m_hWnd, nItem);
    lpPoint->x = p.x - lv->scrollX;
    lpPoint->y = p.y - lv->scrollY;
    return TRUE;
}

BOOL CListCtrl::Arrange(UINT) {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv) {
        return FALSE;
    }
    for (kv::ui::ListItem& it : lv->items) {
        // Dropping the flag releases the items that SetItemPosition had fixed in place; their old
        // pos values remain but no longer count as placed.
        it.placed = false;
    }
    lv->UpdateScrollBars(m_hWnd);
    lv->Redraw(m_hWnd);
    return TRUE;
}

CSize CListCtrl::SetIconSpacing(int cx, int cy) {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv) {
        return CSize(0, 0);
    }
    // Read through Spacing before the change, so the caller gets the spacing that was in effect,
    // which need not be the stored member.
    CSize old = lv->Spacing(m_hWnd);
    lv->spacing = CSize(cx, cy);
    lv->UpdateScrollBars(m_hWnd);
    lv->Redraw(m_hWnd);
    return old;
}

int CListCtrl::GetHotItem() const {
    return static_cast<int>(const_cast<CListCtrl*>(this)->SendMessage(LVM_GETHOTITEM));
}

int CListCtrl::SetHotItem(int iIndex) {
    return static_cast<int>(SendMessage(LVM_SETHOTITEM, static_cast<WPARAM>(iIndex)));
}

CEdit* CListCtrl::EditLabel(int nItem) {
    ListViewClass* lv = ListViewOf(m_hWnd);
    if (!lv) {
        return nullptr;
    }
    if (GetFocus() != this) {
        // If this list already has an open label edit holding the focus, taking the focus closes
        // that edit and accepts its text, so BeginEdit does not find it still open.
        SetFocus();
    }
    return lv->BeginEdit(m_hWnd, nItem);
}

CEdit* CListCtrl::GetEditControl() const {
    ListViewClass* lv = ListViewOf(m_hWnd);
    // Tests for the window, not IsOpen: LabelEdit::Close clears its open flag before running the
    // callback and destroys the window afterwards, so the edit can still be reached from within
    // the callback.
    return lv && lv->edit.m_hWnd ? &lv->edit : nullptr;
}

// Reports TRUE whether or not an edit was open.
BOOL CListCtrl::CancelEditLabel() {
    SendMessage(LVM_CANCELEDITLABEL);
    return TRUE;
}

CImageList* CListCtrl::CreateDragImage(int nItem, LPPOINT lpPoint) {
    ListViewClass* lv = ListViewOf(m_hWnd);
    return lv ? lv->DragImage(m_hWnd, nItem, lpPoint) : nullptr;
}

// Empty defaults: an owner-drawn list gets its drawing and measuring from a derived class.
void CListCtrl::DrawItem(LPDRAWITEMSTRUCT) {}
void CListCtrl::MeasureItem(LPMEASUREITEMSTRUCT) {}

// Receives the messages the parent reflects back to the control. The two owner-draw messages end
// here, and returning TRUE tells the parent they are handled; everything else goes to CWnd.
BOOL CListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        return TRUE;
    }
    if (message == WM_MEASUREITEM) {
        MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        return TRUE;
    }
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}
