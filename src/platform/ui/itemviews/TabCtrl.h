// CTabCtrl: the tab control (window class "SysTabControl32"): a row of tabs above a display area;
// clicking a tab asks the parent (TCN_SELCHANGING, non-zero refuses) and then tells it
// (TCN_SELCHANGE). CMFCTabCtrl adds the feature pack's per-tab colours.
#pragma once

#include "platform/ui/controls/Controls.h"
#include "platform/ui/itemviews/ImageList.h"
#include "platform/ui/window/WindowStyles.h"

constexpr UINT TCIF_TEXT = 0x0001;
constexpr UINT TCIF_IMAGE = 0x0002;
constexpr UINT TCIF_PARAM = 0x0008;
constexpr UINT TCIF_STATE = 0x0010;
constexpr UINT TCHT_NOWHERE = 0x0001;
constexpr UINT TCHT_ONITEMICON = 0x0002;
constexpr UINT TCHT_ONITEMLABEL = 0x0004;
constexpr UINT TCHT_ONITEM = TCHT_ONITEMICON | TCHT_ONITEMLABEL;

struct TCITEM {
    UINT mask = 0;
    DWORD dwState = 0;
    DWORD dwStateMask = 0;
    LPTSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = -1;
    LPARAM lParam = 0;
};
using LPTCITEM = TCITEM*;

struct TCHITTESTINFO {
    POINT pt{};
    UINT flags = 0;
};
using LPTCHITTESTINFO = TCHITTESTINFO*;

class CTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CTabCtrl)

public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    LONG InsertItem(int nItem, LPCTSTR lpszItem);
    LONG InsertItem(int nItem, LPCTSTR lpszItem, int nImage);
    LONG InsertItem(int nItem, TCITEM* pTabCtrlItem);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL GetItem(int nItem, TCITEM* pTabCtrlItem) const;
    BOOL SetItem(int nItem, TCITEM* pTabCtrlItem);
    // The selected tab (-1 for none). SetCurSel sends no notification.
    int GetCurSel() const;
    int SetCurSel(int nItem);
    int GetCurFocus() const { return GetCurSel(); }
    void SetCurFocus(int nItem) { SetCurSel(nItem); }
    BOOL GetItemRect(int nItem, LPRECT lpRect) const;
    int HitTest(TCHITTESTINFO* pHitTestInfo) const;
    // Window rectangle to display area (bLarger FALSE), or display area to window rectangle.
    void AdjustRect(BOOL bLarger, LPRECT lpRect);
    int GetRowCount() const;
    CSize SetItemSize(CSize size);
    void SetPadding(CSize size);
    int SetMinTabWidth(int cx);
    CImageList* SetImageList(CImageList* pImageList);
    CImageList* GetImageList() const;
};

// The feature pack's tab control: colours per tab and for the active tab.
class CMFCTabCtrl : public CTabCtrl {
    DECLARE_DYNAMIC(CMFCTabCtrl)

public:
    enum Style {
        STYLE_3D = 0,
        STYLE_FLAT = 1,
        STYLE_FLAT_SHARED_HORZ_SCROLL = 2,
        STYLE_3D_SCROLLED = 3,
        STYLE_3D_ONENOTE = 4,
        STYLE_3D_VS2005 = 5
    };
    enum Location { LOCATION_BOTTOM = 0, LOCATION_TOP = 1 };

    int GetTabsNum() const { return GetItemCount(); }
    int GetActiveTab() const { return GetCurSel(); }
    BOOL SetActiveTab(int iTab);
    BOOL SetTabBkColor(int iTab, COLORREF color = static_cast<COLORREF>(-1));
    COLORREF GetTabBkColor(int iTab) const;
    void SetActiveTabColor(COLORREF clr);
    void SetActiveTabTextColor(COLORREF clr);
    void EnableAutoColor(BOOL bEnable = TRUE);
    BOOL ModifyTabStyle(Style style);
    void SetLocation(Location location);
    void SetTabBorderSize(int nTabBorderSize, BOOL bRepaint = TRUE);
    BOOL SetTabLabel(int iTab, const CString& strLabel);
    BOOL GetTabLabel(int iTab, CString& strLabel) const;
};
