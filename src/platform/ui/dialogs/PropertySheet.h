// Property sheets: a window of pages (each a child dialog from its template) chosen by tabs, or
// by a tree or a list in the feature pack's looks. Switching pages asks the current page
// (OnKillActive, FALSE keeps it) and then tells the new one (OnSetActive). A top-level sheet has
// OK, Cancel and Apply buttons; a child sheet (WS_CHILD) has none. Pages are made when they are
// first shown.
#pragma once

#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/itemviews/TabCtrl.h"
#include "platform/ui/itemviews/TreeCtrl.h"

#include <memory>
#include <string>
#include <vector>

constexpr DWORD PSH_PROPTITLE = 0x00000001;
constexpr DWORD PSH_WIZARD = 0x00000020;
constexpr DWORD PSH_NOAPPLYNOW = 0x00000080;
constexpr DWORD PSH_HASHELP = 0x00000200;
constexpr DWORD PSH_NOCONTEXTHELP = 0x02000000;
constexpr DWORD PSP_USETITLE = 0x00000008;
constexpr DWORD PSP_HASHELP = 0x00000020;
constexpr int PSBTN_BACK = 0;
constexpr int PSBTN_NEXT = 1;
constexpr int PSBTN_FINISH = 2;
constexpr int PSBTN_OK = 3;
constexpr int PSBTN_APPLYNOW = 4;
constexpr int PSBTN_CANCEL = 5;

struct PROPSHEETHEADER {
    DWORD dwSize = sizeof(PROPSHEETHEADER);
    DWORD dwFlags = 0;
    UINT nStartPage = 0;
};

struct PROPSHEETPAGE {
    DWORD dwSize = sizeof(PROPSHEETPAGE);
    DWORD dwFlags = 0;
    LPCTSTR pszTitle = nullptr;
};

class CPropertySheet;

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)

public:
    CPropertyPage();
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
    void Construct(UINT nIDTemplate, UINT nIDCaption = 0);

    // Activation: the default OnSetActive refreshes the controls from the members (after the
    // first time), the default OnKillActive takes them back (FALSE when they hold bad values).
    virtual BOOL OnSetActive();
    virtual BOOL OnKillActive();
    // OK and Apply: OnApply calls OnOK; Cancel: OnQueryCancel (FALSE refuses), then OnReset,
    // which calls OnCancel.
    virtual BOOL OnApply();
    virtual void OnReset();
    virtual BOOL OnQueryCancel();
    void OnOK() override {}
    void OnCancel() override {}
    void SetModified(BOOL bChanged = TRUE);
    BOOL IsModified() const { return m_bModified; }
    void CancelToClose();
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The tab text: the caption string, else the template's caption.
    CString GetCaption() const;
    CPropertySheet* GetSheet() const { return m_pSheet; }

    PROPSHEETPAGE m_psp;
    CString m_strCaption;

protected:
    BOOL m_bFirstSetActive = TRUE;
    BOOL m_bModified = FALSE;

private:
    friend class CPropertySheet;
    CPropertySheet* m_pSheet = nullptr;
};

class CMFCPropertyPage : public CPropertyPage {
    DECLARE_DYNAMIC(CMFCPropertyPage)

public:
    CMFCPropertyPage() = default;
    explicit CMFCPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0)
        : CPropertyPage(nIDTemplate, nIDCaption) {}
};

class CPropertySheet : public CDialog {
    DECLARE_DYNAMIC(CPropertySheet)

public:
    using CDialog::Create;
    CPropertySheet();
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPropertySheet() override;
    void Construct(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(CPropertyPage* pPage) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const { return m_active; }
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }
    CTabCtrl* GetTabControl() const;
    void SetTitle(LPCTSTR lpszText, UINT nStyle = 0);
    // Presses a button of the sheet (PSBTN_OK, PSBTN_CANCEL, PSBTN_APPLYNOW).
    BOOL PressButton(int nButton);

    INT_PTR DoModal() override;
    // A modeless sheet, or a child sheet with WS_CHILD in dwStyle; -1 means a modeless popup.
    virtual BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = static_cast<DWORD>(-1),
                        DWORD dwExStyle = 0);
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    PROPSHEETHEADER m_psh;

protected:
    // The navigation beside the pages (tree or list looks) and its width; 0 for tabs.
    enum class Navigation { Tabs, Tree, List };
    Navigation m_navigation = Navigation::Tabs;
    int m_navWidth = 100;
    int m_headerHeight = 0;
    bool m_colouredTabs = false;
    // Where the active page goes (client coordinates of the sheet).
    CRect PageRect() const;
    // Called when a page is shown, after OnSetActive; a header above the pages is drawn here.
    virtual void OnActivatePage(CPropertyPage* pPage) { (void)pPage; }

    afx_msg void OnTabChanging(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnTabChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnTreeChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnListChanged();
    afx_msg void OnApplyNow();
    DECLARE_MESSAGE_MAP()

protected:
    std::unique_ptr<CMFCTabCtrl> m_tab;
    std::unique_ptr<CTreeCtrl> m_tree;
    std::unique_ptr<CListBox> m_list;

private:
    BOOL BuildTemplate(bool child, bool visible);
    BOOL CreatePage(int nPage);
    void Layout();
    BOOL Apply();
    std::vector<CPropertyPage*> m_pages;
    std::vector<HTREEITEM> m_treeItems;
    int m_active = -1;
    int m_start = 0;
    bool m_child = false;
    bool m_switching = false;
    CString m_strCaption;
    std::string m_captionUtf8;
    kv::ui::DlgTemplate m_template;
    CSize m_pageSize{0, 0};
    CRect m_pageRect{0, 0, 0, 0};
    std::vector<std::unique_ptr<CButton>> m_buttons;
};

class CMFCPropertySheet : public CPropertySheet {
    DECLARE_DYNAMIC(CMFCPropertySheet)

public:
    enum PropSheetLook {
        PropSheetLook_Tabs,
        PropSheetLook_OutlookBar,
        PropSheetLook_Tree,
        PropSheetLook_OneNoteTabs,
        PropSheetLook_List,
    };
    using CPropertySheet::CPropertySheet;
    CMFCPropertySheet() = default;

    // Set before the sheet is created.
    void SetLook(PropSheetLook look, int nNavControlWidth = 100);
    PropSheetLook GetLook() const { return m_look; }
    // The tab control of the tab looks (valid once the sheet exists).
    CMFCTabCtrl& GetTab() const;
    // A band above the pages that OnDrawPageHeader paints.
    void EnablePageHeader(int nHeaderHeight);
    virtual void OnDrawPageHeader(CDC* pDC, int nPage, CRect rectHeader);
    int GetHeaderHeight() const { return m_headerHeight; }

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    PropSheetLook m_look = PropSheetLook_Tabs;
};
