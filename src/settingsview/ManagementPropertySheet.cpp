/*
 * Holds the four management tabs in one sheet. The constructor ties each page to the document,
 * OnInitDialog opens each page once so that its controls exist, and LoadFromDocument later
 * refreshes them all. Each page activation brings the tab strip's colours up to date: white for
 * the active tab, the main window's colour for the rest.
 */
#include "settingsview/ManagementTabs.h"

#include "platform/gfx/SysColors.h"
#include "platform/ui/itemviews/TabCtrl.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/widgets/WindowHelpers.h"

namespace {
constexpr COLORREF kMgmtActiveTab = RGB(0xFF, 0xFF, 0xFF);
}

CPropertySheetManagement::CPropertySheetManagement(CKestrovaDoc* doc, CWnd* parent)
    : CMFCPropertySheet(u"Management", parent) {
    // This order is the tab order. SetDocument comes before AddPage because a page whose
    // OnInitDialog finds no document makes no presenter and shows no data.
    for (CManagementTabPage* page :
         {static_cast<CManagementTabPage*>(&m_lan), static_cast<CManagementTabPage*>(&m_web),
          static_cast<CManagementTabPage*>(&m_lms), static_cast<CManagementTabPage*>(&m_app)}) {
        page->SetDocument(doc);
        AddPage(page);
    }
}

BOOL CPropertySheetManagement::OnInitDialog() {
    CMFCPropertySheet::OnInitDialog();
    // Every tab's window and defaults exist from here on; the LAN-based database tab stays active.
    for (CPropertyPage* page : {static_cast<CPropertyPage*>(&m_app), static_cast<CPropertyPage*>(&m_lms),
                                static_cast<CPropertyPage*>(&m_web), static_cast<CPropertyPage*>(&m_lan)}) {
        // A property page's window is created on its first activation, which runs the page's
        // OnInitDialog; the reversed order ends on the first tab.
        SetActivePage(page);
    }
    ColourTabs();
    return TRUE;
}

void CPropertySheetManagement::OnActivatePage(CPropertyPage* pPage) {
    CMFCPropertySheet::OnActivatePage(pPage);
    ColourTabs();
}

void CPropertySheetManagement::ColourTabs() {
    if (!m_hWnd) {
        return;
    }
    CMFCTabCtrl& tabs = GetTab();
    if (!tabs.m_hWnd) {
        return;
    }
    // Each change repaints the tabs, and the page asks for this when it paints: change only what differs.
    if (!m_tabLookSet) {
        tabs.EnableAutoColor(FALSE);
        tabs.SetActiveTabColor(kMgmtActiveTab);
        m_tabLookSet = true;
    }
    const COLORREF other = kv::app::MainWindowColour(::GetSysColor(COLOR_BTNFACE));
    for (int i = 0; i < tabs.GetItemCount(); ++i) {
        const COLORREF colour = i == GetActiveIndex() ? kMgmtActiveTab : other;
        if (tabs.GetTabBkColor(i) != colour) {
            tabs.SetTabBkColor(i, colour);
        }
    }
}

void CPropertySheetManagement::LoadFromDocument() {
    m_lan.LoadFromDocument();
    m_web.LoadFromDocument();
    m_lms.LoadFromDocument();
    m_app.LoadFromDocument();
}
