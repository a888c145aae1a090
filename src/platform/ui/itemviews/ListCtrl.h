// CListCtrl: the list view (window class "SysListView32"): report view with columns and a header,
// icon view with item positions, small-icon and list views; selection, focus, hot item, in-place
// label editing, owner-drawn rows (LVS_OWNERDRAWFIXED: DrawItem per row) and the notifications
// LVN_* / NM_* to the parent. CHeaderCtrl answers for the report view's header.
#pragma once

#include "platform/base/collections/List.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/itemviews/ImageList.h"
#include "platform/ui/window/WindowStyles.h"

#include <cstdint>

// Item and column masks and states.
constexpr UINT LVIF_TEXT = 0x0001;
constexpr UINT LVIF_IMAGE = 0x0002;
constexpr UINT LVIF_PARAM = 0x0004;
constexpr UINT LVIF_STATE = 0x0008;
constexpr UINT LVIF_INDENT = 0x0010;
constexpr UINT LVIS_FOCUSED = 0x0001;
constexpr UINT LVIS_SELECTED = 0x0002;
constexpr UINT LVIS_CUT = 0x0004;
constexpr UINT LVIS_DROPHILITED = 0x0008;
constexpr UINT LVIS_OVERLAYMASK = 0x0F00;
// Bits 12 to 15 hold a state image index. The list's check boxes use it too: Insert gives a new
// item index 1, and a click or the space bar switches between 1 and 2, with 2 as the checked one.
constexpr UINT LVIS_STATEIMAGEMASK = 0xF000;
// Moves an index into the field that LVIS_STATEIMAGEMASK covers: 1 becomes 0x1000 and 2 becomes
// 0x2000. Zero leaves the field empty, and an index above 15 would spill past the mask.
inline constexpr UINT INDEXTOSTATEIMAGEMASK(UINT i) {
    return i << 12;
}
constexpr UINT LVNI_ALL = 0x0000;
// The four state conditions have the same bit values as LVIS_FOCUSED, LVIS_SELECTED, LVIS_CUT and
// LVIS_DROPHILITED. Keep both sets in step.
constexpr UINT LVNI_FOCUSED = 0x0001;
constexpr UINT LVNI_SELECTED = 0x0002;
constexpr UINT LVNI_CUT = 0x0004;
constexpr UINT LVNI_DROPHILITED = 0x0008;
constexpr UINT LVNI_ABOVE = 0x0100;
constexpr UINT LVNI_BELOW = 0x0200;
constexpr UINT LVNI_TOLEFT = 0x0400;
constexpr UINT LVNI_TORIGHT = 0x0800;
constexpr UINT LVCF_FMT = 0x0001;
constexpr UINT LVCF_WIDTH = 0x0002;
constexpr UINT LVCF_TEXT = 0x0004;
constexpr UINT LVCF_SUBITEM = 0x0008;
constexpr UINT LVCF_IMAGE = 0x0010;
constexpr UINT LVCF_ORDER = 0x0020;
constexpr int LVCFMT_LEFT = 0x0000;
constexpr int LVCFMT_RIGHT = 0x0001;
constexpr int LVCFMT_CENTER = 0x0002;
// Justification is a two-bit value, not a set of flags, and left is zero. Mask the format first
// and then compare for equality; testing for LVCFMT_LEFT with & can't succeed.
constexpr int LVCFMT_JUSTIFYMASK = 0x0003;
constexpr UINT LVHT_NOWHERE = 0x0001;
constexpr UINT LVHT_ONITEMICON = 0x0002;
constexpr UINT LVHT_ONITEMLABEL = 0x0004;
constexpr UINT LVHT_ONITEMSTATEICON = 0x0008;
constexpr UINT LVHT_ONITEM = LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON;
// Shares the value 0x0008 with LVHT_ONITEMSTATEICON, so the flags alone can't tell the two apart.
// Look at the item index as well: a point above the client area comes with index -1, a state icon
// with a real item.
constexpr UINT LVHT_ABOVE = 0x0008;
constexpr UINT LVHT_BELOW = 0x0010;
constexpr UINT LVHT_TORIGHT = 0x0020;
constexpr UINT LVHT_TOLEFT = 0x0040;
constexpr int LVIR_BOUNDS = 0;
constexpr int LVIR_ICON = 1;
constexpr int LVIR_LABEL = 2;
constexpr int LVIR_SELECTBOUNDS = 3;
constexpr int LVSIL_NORMAL = 0;
constexpr int LVSIL_SMALL = 1;
constexpr int LVSIL_STATE = 2;
constexpr UINT LVFI_PARAM = 0x0001;
constexpr UINT LVFI_STRING = 0x0002;
constexpr UINT LVFI_PARTIAL = 0x0008;
constexpr UINT LVFI_WRAP = 0x0020;
constexpr UINT LVFI_NEARESTXY = 0x0040;
// The two automatic widths are negative. They survive the trip through LVM_SETCOLUMNWIDTH because
// the handler widens the low word of lParam as a signed short: 0xFFFF comes back as -1.
constexpr int LVSCW_AUTOSIZE = -1;
constexpr int LVSCW_AUTOSIZE_USEHEADER = -2;
constexpr UINT LVA_DEFAULT = 0x0000;
constexpr UINT LVA_ALIGNLEFT = 0x0001;
constexpr UINT LVA_ALIGNTOP = 0x0002;
// Contains the bit of LVA_ALIGNLEFT (0x0005 has 0x0001 in it), so compare arrange codes for
// equality and don't test single bits.
constexpr UINT LVA_SNAPTOGRID = 0x0005;
constexpr UINT LVIF_DI_SETITEM = 0x1000;

// List view messages that callers send themselves.
constexpr UINT LVM_GETITEMCOUNT = LVM_FIRST + 4;
constexpr UINT LVM_DELETEITEM = LVM_FIRST + 8;
constexpr UINT LVM_DELETEALLITEMS = LVM_FIRST + 9;
constexpr UINT LVM_GETNEXTITEM = LVM_FIRST + 12;
constexpr UINT LVM_GETITEMRECT = LVM_FIRST + 14;
constexpr UINT LVM_SETITEMPOSITION = LVM_FIRST + 15;
constexpr UINT LVM_GETITEMPOSITION = LVM_FIRST + 16;
constexpr UINT LVM_HITTEST = LVM_FIRST + 18;
constexpr UINT LVM_REDRAWITEMS = LVM_FIRST + 21;
constexpr UINT LVM_ARRANGE = LVM_FIRST + 22;
constexpr UINT LVM_SETCOLUMNWIDTH = LVM_FIRST + 30;
constexpr UINT LVM_GETHEADER = LVM_FIRST + 31;
constexpr UINT LVM_GETTOPINDEX = LVM_FIRST + 39;
constexpr UINT LVM_GETCOUNTPERPAGE = LVM_FIRST + 40;
constexpr UINT LVM_SETITEMSTATE = LVM_FIRST + 43;
constexpr UINT LVM_GETITEMSTATE = LVM_FIRST + 44;
constexpr UINT LVM_GETSELECTEDCOUNT = LVM_FIRST + 50;
constexpr UINT LVM_SETICONSPACING = LVM_FIRST + 53;
constexpr UINT LVM_SETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 54;
constexpr UINT LVM_GETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 55;
constexpr UINT LVM_SUBITEMHITTEST = LVM_FIRST + 57;
constexpr UINT LVM_SETHOTITEM = LVM_FIRST + 60;
constexpr UINT LVM_GETHOTITEM = LVM_FIRST + 61;
constexpr UINT LVM_GETSELECTIONMARK = LVM_FIRST + 66;
// Takes the new index in lParam, while LVM_SETHOTITEM takes it in wParam. Both answer with the
// previous index.
constexpr UINT LVM_SETSELECTIONMARK = LVM_FIRST + 67;
constexpr UINT LVM_SETSELECTEDCOLUMN = LVM_FIRST + 140;
constexpr UINT LVM_CANCELEDITLABEL = LVM_FIRST + 179;

// The mask says which members count. Insert reads text, image, data, state and indent only when
// their bit is set, but uses iItem whatever the mask holds.
struct LVITEM {
    UINT mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    UINT state = 0;
    // Limits which bits of state are used. On insertion the item gets state & stateMask, so state
    // 0x3 with stateMask 0x2 selects without focusing, and a stateMask of 0 drops the state
    // altogether.
    UINT stateMask = 0;
    // In the label editing notifications this points into a string local to the sender, so a
    // handler must copy the text before it returns. Null in LVN_ENDLABELEDIT means the edit was
    // cancelled.
    LPTSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    LPARAM lParam = 0;
    int iIndent = 0;
};
using LPLVITEM = LVITEM*;

struct LVCOLUMN {
    UINT mask = 0;
    int fmt = 0;
    int cx = 0;
    LPTSTR pszText = nullptr;
    int cchTextMax = 0;
    int iSubItem = 0;
    int iImage = 0;
    int iOrder = 0;
};
using LPLVCOLUMN = LVCOLUMN*;

// The header has to stay the first member: the list passes just hdr to NotifyParent, and a handler
// casts the address it receives back to the whole structure.
struct NMLISTVIEW {
    NMHDR hdr;
    // Stays -1 where the notification isn't about one item, as for LVN_COLUMNCLICK and
    // LVN_DELETEALLITEMS.
    int iItem = -1;
    int iSubItem = 0;
    // Old and new state are the complete state words, not the changed bits. To see a selection
    // change, compare LVIS_SELECTED in both: 0x1001 to 0x1003 means the item was just selected.
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
    // For the drag notifications this is where the button went down, not where the mouse is when
    // the drag is recognised.
    POINT ptAction{};
    LPARAM lParam = 0;
};
using LPNMLISTVIEW = NMLISTVIEW*;
using NM_LISTVIEW = NMLISTVIEW;

// Repeats the members of NMLISTVIEW in the same order and then adds the key flags, so code that
// reads the common part through either type finds the same fields. Add new members at the end.
struct NMITEMACTIVATE {
    NMHDR hdr;
    // A click on empty space is reported too, with -1 here, so check it before using it as an
    // index.
    int iItem = -1;
    int iSubItem = 0;
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
    POINT ptAction{};
    LPARAM lParam = 0;
    // Filled from the wParam of the button-up message for single clicks; a double click leaves it
    // 0.
    UINT uKeyFlags = 0;
};
using LPNMITEMACTIVATE = NMITEMACTIVATE*;

struct NMLVDISPINFO {
    NMHDR hdr;
    LVITEM item;
};
using LV_DISPINFO = NMLVDISPINFO;

// Sent before the list acts on the key. The list ignores the answer, but checks afterwards that
// the window still exists and has items, so a handler may delete rows.
struct NMLVKEYDOWN {
    NMHDR hdr;
    WORD wVKey = 0;
    UINT flags = 0;
};
using LPNMLVKEYDOWN = NMLVKEYDOWN*;
using LV_KEYDOWN = NMLVKEYDOWN;

struct LVHITTESTINFO {
    POINT pt{};
    UINT flags = 0;
    int iItem = -1;
    int iSubItem = 0;
    int iGroup = 0;
};
using LPLVHITTESTINFO = LVHITTESTINFO*;

struct LVFINDINFO {
    UINT flags = 0;
    LPCTSTR psz = nullptr;
    LPARAM lParam = 0;
    POINT pt{};
    UINT vkDirection = 0;
};

using PFNLVCOMPARE = int (*)(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);

// Header items.
constexpr UINT HDI_WIDTH = 0x0001;
constexpr UINT HDI_TEXT = 0x0002;
constexpr UINT HDI_FORMAT = 0x0004;
constexpr UINT HDI_LPARAM = 0x0008;
struct HDITEM {
    UINT mask = 0;
    int cxy = 0;
    LPTSTR pszText = nullptr;
    int cchTextMax = 0;
    int fmt = 0;
    LPARAM lParam = 0;
};

// The header of a report view. It is drawn by the list itself; the object answers for it.
class CHeaderCtrl : public CWnd {
    DECLARE_DYNAMIC(CHeaderCtrl)

public:
    CHeaderCtrl() = default;
    explicit CHeaderCtrl(CWnd* list) : m_pList(list) {}
    int GetItemCount() const;
    BOOL GetItemRect(int nIndex, LPRECT lpRect) const;
    BOOL GetItem(int nPos, HDITEM* pHeaderItem) const;
    BOOL SetItem(int nPos, HDITEM* pHeaderItem);
    // The header's height (0 when the list shows none).
    int GetHeight() const;

private:
    // Not owned. Null in a default-constructed header, which has no list to ask.
    CWnd* m_pList = nullptr;
};

class CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)

public:
    using CWnd::Create;
    using CWnd::CreateEx;
    CListCtrl();
    ~CListCtrl() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Items.
    int GetItemCount() const;
    // The count is dropped: no rows are created or reserved, and each item still has to be
    // inserted.
    void SetItemCount(int nItems) { (void)nItems; }
    int InsertItem(const LVITEM* pItem);
    int InsertItem(int nItem, LPCTSTR lpszItem);
    int InsertItem(int nItem, LPCTSTR lpszItem, int nImage);
    int InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, UINT nState, UINT nStateMask, int nImage,
                   LPARAM lParam);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    BOOL GetItem(LVITEM* pItem) const;
    BOOL SetItem(const LVITEM* pItem);
    BOOL SetItem(int nItem, int nSubItem, UINT nMask, LPCTSTR lpszItem, int nImage, UINT nState,
                 UINT nStateMask, LPARAM lParam);
    BOOL SetItemText(int nItem, int nSubItem, LPCTSTR lpszText);
    CString GetItemText(int nItem, int nSubItem) const;
    int GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const;
    BOOL SetItemData(int nItem, DWORD_PTR dwData);
    DWORD_PTR GetItemData(int nItem) const;
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    BOOL SetItemState(int nItem, LVITEM* pItem);
    UINT GetItemState(int nItem, UINT nMask) const;
    int GetNextItem(int nItem, int nFlags) const;
    UINT GetSelectedCount() const;
    POSITION GetFirstSelectedItemPosition() const;
    int GetNextSelectedItem(POSITION& pos) const;
    int GetSelectionMark() const;
    int SetSelectionMark(int iIndex);
    BOOL GetCheck(int nItem) const;
    BOOL SetCheck(int nItem, BOOL fCheck = TRUE);
    BOOL SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData);
    int FindItem(LVFINDINFO* pFindInfo, int nStart = -1) const;

    // Columns (report view).
    int InsertColumn(int nCol, const LVCOLUMN* pColumn);
    int InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    BOOL DeleteColumn(int nCol);
    BOOL GetColumn(int nCol, LVCOLUMN* pColumn) const;
    BOOL SetColumn(int nCol, const LVCOLUMN* pColumn);
    int GetColumnWidth(int nCol) const;
    // The window class answers LVM_SETCOLUMNWIDTH by calling this method, so it has to do the work
    // itself. Sending that message from here would recurse without end.
    BOOL SetColumnWidth(int nCol, int cx);
    CHeaderCtrl* GetHeaderCtrl();

    // Looks.
    DWORD GetExtendedStyle() const;
    DWORD SetExtendedStyle(DWORD dwNewStyle);
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);
    CImageList* GetImageList(int nImageListType) const;
    COLORREF GetBkColor() const;
    BOOL SetBkColor(COLORREF cr);
    COLORREF GetTextColor() const;
    BOOL SetTextColor(COLORREF cr);
    COLORREF GetTextBkColor() const;
    BOOL SetTextBkColor(COLORREF cr);
    int GetStringWidth(LPCTSTR lpsz) const;

    // Geometry, scrolling and hit testing (client coordinates).
    BOOL GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const;
    BOOL GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) const;
    int HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    int HitTest(LVHITTESTINFO* pHitTestInfo) const;
    int SubItemHitTest(LPLVHITTESTINFO pInfo);
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
    BOOL Scroll(CSize size);
    int GetTopIndex() const;
    int GetCountPerPage() const;
    // The items that may show in the client area, first to last (last < first when none): the rows
    // in view, or in the icon view the rows of icons in view (every item when one was placed).
    void GetShownRange(int& first, int& last) const;
    BOOL GetViewRect(LPRECT lpRect) const;
    BOOL GetOrigin(LPPOINT lpPoint) const;
    BOOL RedrawItems(int nFirst, int nLast);
    BOOL Update(int nItem);

    // Icon view.
    BOOL SetItemPosition(int nItem, POINT pt);
    BOOL GetItemPosition(int nItem, LPPOINT lpPoint) const;
    BOOL Arrange(UINT nCode);
    CSize SetIconSpacing(int cx, int cy);
    CSize SetIconSpacing(CSize size) { return SetIconSpacing(size.cx, size.cy); }
    int GetHotItem() const;
    int SetHotItem(int iIndex);

    // Label editing: EditLabel sends LVN_BEGINLABELEDIT, opens an edit over the label and, when
    // it closes, sends LVN_ENDLABELEDIT (pszText null when cancelled); a TRUE answer takes the text.
    CEdit* EditLabel(int nItem);
    CEdit* GetEditControl() const;
    BOOL CancelEditLabel();

    // A picture of an item (icon and label) for dragging; the caller deletes it.
    CImageList* CreateDragImage(int nItem, LPPOINT lpPoint);

    // Owner-drawn rows (LVS_OWNERDRAWFIXED).
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    // Row height is asked for once for the whole list, not per row. The structure arrives with the
    // default height filled in, so leaving it alone keeps that height.
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    // Receives `this` while the list is still being constructed, which works because the header's
    // constructor just stores the pointer. As a member it lives exactly as long as its list.
    CHeaderCtrl m_header{this};
};

namespace kv::ui {
// How often the list has painted itself (for tests that a quiet program stays idle).
std::uint64_t ListPaintCount(const CListCtrl& list);
} // namespace kv::ui
