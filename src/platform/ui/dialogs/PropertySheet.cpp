// Property sheets and pages: the sheet is a dialog made from a template of its own, sized to its
// largest page; pages are child dialogs made from their templates when first shown.
#include "platform/ui/dialogs/PropertySheet.h"

#include "platform/gfx/CDC.h"
#include "platform/ui/window/NativePeer.h"
#include "platform/ui/window/Paint.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CMFCPropertyPage, CPropertyPage)
IMPLEMENT_DYNAMIC(CPropertySheet, CDialog)
IMPLEMENT_DYNAMIC(CMFCPropertySheet, CPropertySheet)

namespace {
constexpr UINT kTabId = 0x3020;
constexpr UINT kTreeId = 0x3030;
constexpr UINT kListId = 0x3031;
// These three are pixels and do not scale with the dialog font, unlike the page sizes.
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kGap = 6;

// A page's size in pixels, from its template and the template's font.
CSize PageSize(const CPropertyPage* page) {
    // Template units are quarters of the base width and eighths of the base height. With a base of
    // 6x13, a 200x100 template gives 300x163 pixels, as MulDiv rounds 162.5 up. An unknown
    // template counts as 0x0, so it does not widen the sheet, and CreatePage refuses it later.
    const kv::ui::DlgTemplate* t = kv::ui::FindDialogTemplate(page->m_nIDTemplate);
    if (!t) {
        return CSize(0, 0);
    }
    wxSize base = kv::ui::DialogBaseUnits(kv::ui::MakeDialogFont(t->fontFace, t->fontSize));
    return CSize(MulDiv(t->cx, base.x, 4), MulDiv(t->cy, base.y, 8));
}
} // namespace

// CPropertyPage.
CPropertyPage::CPropertyPage() = default;

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) {
    Construct(nIDTemplate, nIDCaption);
}

void CPropertyPage::Construct(UINT nIDTemplate, UINT nIDCaption) {
    m_nIDTemplate = nIDTemplate;
    // Id 0 leaves the caption string empty, so GetCaption falls through to the template's caption.
    if (nIDCaption) {
        m_strCaption.LoadString(nIDCaption);
        m_psp.dwFlags |= PSP_USETITLE;
    }
}

BOOL CPropertyPage::OnSetActive() {
    // CreatePage sets the flag for each window it builds, so the first activation keeps what
    // initialisation put in the controls. Later ones copy the members out again, which shows
    // values changed while the page was hidden.
    if (m_bFirstSetActive) {
        m_bFirstSetActive = FALSE;
    } else {
        UpdateData(FALSE);
    }
    return TRUE;
}

BOOL CPropertyPage::OnKillActive() {
    // FALSE, from failed validation, stops a page switch, OK or Apply in the sheet.
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnApply() {
    // Expects the control values to be in the members already: the sheet calls OnKillActive on the
    // active page before applying, and hidden pages had theirs when they were left.
    OnOK();
    m_bModified = FALSE;
    return TRUE;
}

void CPropertyPage::OnReset() {
    OnCancel();
}

BOOL CPropertyPage::OnQueryCancel() {
    return TRUE;
}

void CPropertyPage::SetModified(BOOL bChanged) {
    m_bModified = bChanged;
    if (m_pSheet && m_pSheet->m_hWnd) {
        if (CWnd* apply = m_pSheet->GetDlgItem(ID_APPLY_NOW)) {
            // The button follows the whole sheet, not this page: with pages A and B modified,
            // SetModified(FALSE) on A leaves it enabled because of B. A child sheet or
            // PSH_NOAPPLYNOW has no such button, and then just the flag changes.
            bool any = false;
            for (int i = 0; i < m_pSheet->GetPageCount(); ++i) {
                any = any || m_pSheet->GetPage(i)->IsModified();
            }
            apply->EnableWindow(any);
        }
    }
}

void CPropertyPage::CancelToClose() {
    if (m_pSheet && m_pSheet->m_hWnd) {
        if (CWnd* ok = m_pSheet->GetDlgItem(IDOK)) {
            ok->SetWindowText(CString("Close"));
        }
        if (CWnd* cancel = m_pSheet->GetDlgItem(IDCANCEL)) {
            cancel->EnableWindow(FALSE);
        }
    }
}

BOOL CPropertyPage::PreTranslateMessage(MSG* pMsg) {
    if (CWnd::PreTranslateMessage(pMsg)) {
        return TRUE;
    }
    // Tab moves among the page's controls; Enter and Escape belong to the sheet.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB) {
        return IsDialogMessage(pMsg);
    }
    return FALSE;
}

CString CPropertyPage::GetCaption() const {
    // The first source that applies wins: a string loaded by Construct hides pszTitle, and
    // pszTitle counts only with PSP_USETITLE set.
    if (!m_strCaption.IsEmpty()) {
        return m_strCaption;
    }
    if ((m_psp.dwFlags & PSP_USETITLE) && m_psp.pszTitle) {
        return CString(m_psp.pszTitle);
    }
    const kv::ui::DlgTemplate* t = kv::ui::FindDialogTemplate(m_nIDTemplate);
    return CString(t && t->caption ? t->caption : "");
}

// CPropertySheet.
BEGIN_MESSAGE_MAP(CPropertySheet, CDialog)
ON_NOTIFY(TCN_SELCHANGING, kTabId, &CPropertySheet::OnTabChanging)
ON_NOTIFY(TCN_SELCHANGE, kTabId, &CPropertySheet::OnTabChanged)
ON_NOTIFY(TVN_SELCHANGED, kTreeId, &CPropertySheet::OnTreeChanged)
ON_LBN_SELCHANGE(kListId, &CPropertySheet::OnListChanged)
ON_COMMAND(ID_APPLY_NOW, &CPropertySheet::OnApplyNow)
END_MESSAGE_MAP()

CPropertySheet::CPropertySheet() = default;

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage) {
    CString caption;
    caption.LoadString(nIDCaption);
    Construct(caption, pParentWnd, iSelectPage);
}

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage) {
    Construct(pszCaption, pParentWnd, iSelectPage);
}

CPropertySheet::~CPropertySheet() {
    // Destroyed here, while the tab, tree, list and button members still exist. Overrides in
    // derived classes no longer run at this point, as their part of the object is already gone.
    if (m_hWnd) {
        DestroyWindow();
    }
}

void CPropertySheet::Construct(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage) {
    m_strCaption = CString(pszCaption ? pszCaption : u"");
    m_pParentWnd = pParentWnd;
    m_start = static_cast<int>(iSelectPage);
    m_psh.nStartPage = iSelectPage;
}

void CPropertySheet::AddPage(CPropertyPage* pPage) {
    // A null page or one already in the sheet is ignored. The sheet keeps a plain pointer and does
    // not own the page, so the page must live until it is removed or the sheet is done with it.
    if (!pPage || GetPageIndex(pPage) >= 0) {
        return;
    }
    pPage->m_pSheet = this;
    m_pages.push_back(pPage);
    // A live sheet gets the new entry at the end of its navigation control, so that positions
    // there keep matching m_pages. The page's window waits for SetActivePage and is fitted to the
    // rectangle Layout worked out at creation.
    if (m_hWnd) {
        int i = GetPageCount() - 1;
        if (m_tab) {
            m_tab->InsertItem(i, pPage->GetCaption());
        }
        if (m_tree && m_tree->m_hWnd) {
            m_treeItems.push_back(m_tree->InsertItem(pPage->GetCaption()));
        }
        if (m_list && m_list->m_hWnd) {
            m_list->AddString(pPage->GetCaption());
        }
    }
}

void CPropertySheet::RemovePage(CPropertyPage* pPage) {
    // A page that is not in the sheet gives index -1, which the other overload ignores.
    RemovePage(GetPageIndex(pPage));
}

void CPropertySheet::RemovePage(int nPage) {
    if (nPage < 0 || nPage >= GetPageCount()) {
        return;
    }
    CPropertyPage* page = m_pages[static_cast<size_t>(nPage)];
    bool wasActive = nPage == m_active;
    // The window goes without OnKillActive, so values still in its controls are not taken into the
    // members. The page object itself stays with its owner.
    if (page->m_hWnd) {
        page->DestroyWindow();
    }
    page->m_pSheet = nullptr;
    m_pages.erase(m_pages.begin() + nPage);
    if (m_tab && m_tab->m_hWnd) {
        m_tab->DeleteItem(nPage);
    }
    if (m_tree && m_tree->m_hWnd && nPage < static_cast<int>(m_treeItems.size())) {
        m_tree->DeleteItem(m_treeItems[static_cast<size_t>(nPage)]);
        m_treeItems.erase(m_treeItems.begin() + nPage);
    }
    if (m_list && m_list->m_hWnd) {
        m_list->DeleteString(static_cast<UINT>(nPage));
    }
    if (wasActive) {
        // Cleared first, or SetActivePage would take the page that moved into this index for the
        // active one and do nothing. Removing active page 2 of 0..2 opens page 1; removing active
        // page 0 opens the new page 0.
        m_active = -1;
        if (m_hWnd && !m_pages.empty()) {
            SetActivePage(std::min(nPage, GetPageCount() - 1));
        }
    } else if (m_active > nPage) {
        // The same page stays active under its new index: removing page 0 while page 2 is active
        // makes it 1.
        --m_active;
    }
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const {
    // Null for an index out of range, which lets callers pass m_active while it is -1.
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[static_cast<size_t>(nPage)] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) const {
    auto it = std::find(m_pages.begin(), m_pages.end(), pPage);
    return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const {
    // With no page active yet, the answer is the page the sheet will start with.
    if (m_active >= 0) {
        return GetPage(m_active);
    }
    return GetPage(m_start);
}

CTabCtrl* CPropertySheet::GetTabControl() const {
    // The tree and list looks have a tab control too, without WS_VISIBLE, so a non-null result
    // does not mean that tabs are on show.
    return m_tab && m_tab->m_hWnd ? m_tab.get() : nullptr;
}

void CPropertySheet::SetTitle(LPCTSTR lpszText, UINT) {
    m_strCaption = CString(lpszText ? lpszText : u"");
    if (m_hWnd) {
        SetWindowText(m_strCaption);
    }
}

BOOL CPropertySheet::PressButton(int nButton) {
    // TRUE means the button was known, not that the pages agreed: OnOK and OnCancel may return
    // with the sheet still open. The wizard buttons (PSBTN_BACK, PSBTN_NEXT, PSBTN_FINISH) give
    // FALSE.
    switch (nButton) {
    case PSBTN_OK:
        OnOK();
        return TRUE;
    case PSBTN_CANCEL:
        OnCancel();
        return TRUE;
    case PSBTN_APPLYNOW:
        OnApplyNow();
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CPropertySheet::BuildTemplate(bool child, bool visible) {
    m_child = child;
    // The template holds a bare pointer to this text, so the text is a member and must not change
    // while the template is in use.
    m_captionUtf8 = m_strCaption.ToUtf8();
    m_template = kv::ui::DlgTemplate{};
    m_template.caption = m_captionUtf8.c_str();
    m_template.style =
        child ? (WS_CHILD | WS_CLIPCHILDREN | (visible ? WS_VISIBLE : 0))
              : (DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | (visible ? WS_VISIBLE : 0));
    // The size stays zero because Layout sets the real one once the pages are measured. The state
    // below belongs to one showing of the sheet and is reset so that the same object can be shown
    // again.
    m_template.cx = 0;
    m_template.cy = 0;
    m_active = -1;
    m_buttons.clear();
    m_treeItems.clear();
    return TRUE;
}

INT_PTR CPropertySheet::DoModal() {
    if (m_hWnd || m_pages.empty()) {
        return -1;
    }
    BuildTemplate(false, false);
    // Makes the base class build from m_template instead of a resource. It is set for the duration
    // of the call and cleared after it.
    m_pIndirect = &m_template;
    INT_PTR result = CDialog::DoModal();
    m_pIndirect = nullptr;
    // From here GetActivePage reports the start page again, not the page that was open last.
    m_active = -1;
    return result;
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD) {
    if (m_hWnd || m_pages.empty()) {
        return FALSE;
    }
    // -1 has all bits set, WS_CHILD included, so it must be ruled out before the bit test or the
    // default sheet would become a child. The default is also visible, while an explicit style
    // needs WS_VISIBLE for that.
    bool child = dwStyle != static_cast<DWORD>(-1) && (dwStyle & WS_CHILD);
    bool visible = dwStyle == static_cast<DWORD>(-1) || (dwStyle & WS_VISIBLE);
    BuildTemplate(child, visible);
    return CreateIndirect(m_template, pParentWnd ? pParentWnd : m_pParentWnd);
}

BOOL CPropertySheet::OnInitDialog() {
    CDialog::OnInitDialog();
    // Width and height are maximised separately over all pages, shown or not, so the sheet keeps
    // its size when pages change. Pages of 300x163 and 250x200 give 300x200.
    m_pageSize = CSize(0, 0);
    for (CPropertyPage* page : m_pages) {
        CSize s = PageSize(page);
        m_pageSize.cx = std::max(m_pageSize.cx, s.cx);
        m_pageSize.cy = std::max(m_pageSize.cy, s.cy);
    }
    // Created for each look, as Layout uses it without a check. The 10x10 rectangles here are
    // provisional until Layout places the controls.
    m_tab = std::make_unique<CMFCTabCtrl>();
    DWORD tabStyle =
        WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | (m_navigation == Navigation::Tabs ? WS_VISIBLE : 0);
    m_tab->Create(tabStyle, CRect(0, 0, 10, 10), this, kTabId);
    if (m_colouredTabs) {
        m_tab->EnableAutoColor(TRUE);
    }
    for (int i = 0; i < GetPageCount(); ++i) {
        m_tab->InsertItem(i, m_pages[static_cast<size_t>(i)]->GetCaption());
    }
    if (m_navigation == Navigation::Tree) {
        m_tree = std::make_unique<CTreeCtrl>();
        m_tree->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_SHOWSELALWAYS | TVS_FULLROWSELECT,
                       CRect(0, 0, 10, 10), this, kTreeId);
        // Items are stored in page order; OnTreeChanged turns an item's position in m_treeItems
        // into a page index.
        for (CPropertyPage* page : m_pages) {
            m_treeItems.push_back(m_tree->InsertItem(page->GetCaption()));
        }
    } else if (m_navigation == Navigation::List) {
        m_list = std::make_unique<CListBox>();
        m_list->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LBS_NOTIFY, CRect(0, 0, 10, 10), this,
                       kListId);
        for (CPropertyPage* page : m_pages) {
            m_list->AddString(page->GetCaption());
        }
    }
    if (!m_child) {
        struct Spec {
            int id;
            const char* text;
            DWORD style;
        };
        std::vector<Spec> buttonSpecs = {{IDOK, "OK", BS_DEFPUSHBUTTON}, {IDCANCEL, "Cancel", BS_PUSHBUTTON}};
        // The order of the specs is the order on screen from left to right. Apply starts disabled
        // until a page calls SetModified.
        if (!(m_psh.dwFlags & PSH_NOAPPLYNOW)) {
            buttonSpecs.push_back({ID_APPLY_NOW, "&Apply", BS_PUSHBUTTON | WS_DISABLED});
        }
        if (m_psh.dwFlags & PSH_HASHELP) {
            buttonSpecs.push_back({IDHELP, "Help", BS_PUSHBUTTON});
        }
        for (const Spec& s : buttonSpecs) {
            auto button = std::make_unique<CButton>();
            button->Create(CString(s.text), WS_CHILD | WS_VISIBLE | WS_TABSTOP | s.style,
                           CRect(0, 0, kButtonWidth, kButtonHeight), this, static_cast<UINT>(s.id));
            m_buttons.push_back(std::move(button));
        }
        SetDefID(IDOK);
    }
    // The sheet's controls take the sheet's font, as template controls take their dialog's.
    if (CFont* font = GetFont()) {
        for (CWnd* w : std::initializer_list<CWnd*>{m_tab.get(), m_tree.get(), m_list.get()}) {
            if (w && w->m_hWnd) {
                w->SetFont(font, FALSE);
            }
        }
        for (auto& b : m_buttons) {
            b->SetFont(font, FALSE);
        }
    }
    Layout();
    // A start index past the end opens the last page: 5 with three pages becomes 2. The inner max
    // keeps the upper bound from falling below the lower one, which std::clamp requires.
    int start = std::clamp(m_start, 0, std::max(GetPageCount() - 1, 0));
    SetActivePage(start);
    return TRUE;
}

void CPropertySheet::Layout() {
    // The layout works outwards from the page: first the page area with its header band, then the
    // navigation around or beside it, then the button row, and last the window itself.
    int margin = m_child ? 0 : 7;
    CRect page(0, 0, m_pageSize.cx, m_pageSize.cy + m_headerHeight);
    CRect content;
    if (m_navigation == Navigation::Tabs) {
        CRect outer = page;
        // TRUE grows the page area to the tab control that would enclose it. That rectangle is
        // moved to the margin, and the second call, with FALSE, turns it back into the page area
        // at its final place.
        m_tab->AdjustRect(TRUE, &outer);
        outer.OffsetRect(margin - outer.left, margin - outer.top);
        m_tab->MoveWindow(&outer, FALSE);
        CRect inner = outer;
        m_tab->AdjustRect(FALSE, &inner);
        page = inner;
        content = outer;
    } else {
        // With a margin of 7 and a navigation width of 100, the tree or list spans 7 to 107 and
        // the page starts at 113. The unused tab control shrinks to nothing.
        CRect nav(margin, margin, margin + m_navWidth, margin + page.Height());
        if (m_tree) {
            m_tree->MoveWindow(&nav, FALSE);
        }
        if (m_list) {
            m_list->MoveWindow(&nav, FALSE);
        }
        CRect none(0, 0, 0, 0);
        m_tab->MoveWindow(&none, FALSE);
        page.OffsetRect(nav.right + kGap, margin);
        content = CRect(margin, margin, page.right, page.bottom);
    }
    // The header band is cut from the top: with a header of 30 and pages 200 high, the area is 230
    // and the page gets the lower 200.
    m_pageRect = CRect(page.left, page.top + m_headerHeight, page.right, page.bottom);
    int width = content.right + margin;
    int height = content.bottom + margin;
    if (!m_buttons.empty()) {
        int y = content.bottom + kGap + 1;
        int x = content.right;
        // Placed from the right, so the last button ends flush with the content. With
        // content.right at 307, Apply spans 232 to 307, Cancel 151 to 226 and OK 70 to 145.
        for (auto it = m_buttons.rbegin(); it != m_buttons.rend(); ++it) {
            x -= kButtonWidth;
            CRect place(x, y, x + kButtonWidth, y + kButtonHeight);
            (*it)->MoveWindow(&place, FALSE);
            x -= kGap;
        }
        height = y + kButtonHeight + margin;
        width = std::max(width, static_cast<int>(m_buttons.size()) * (kButtonWidth + kGap) + 2 * margin);
    }
    if (wxWindow* w = kv::ui::NativeOf(this)) {
        if (m_child) {
            // A child sheet keeps the position its owner gave it and changes just its size.
            SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        } else {
            // Old size hints are dropped first so that they cannot limit the new client size.
            // Centring comes last because it needs the final size.
            w->SetSizeHints(wxDefaultSize, wxDefaultSize);
            w->SetClientSize(width, height);
            kv::ui::ApplyFixedSize(m_hWnd);
            CenterWindow(m_pParentWnd);
        }
    }
}

CRect CPropertySheet::PageRect() const {
    return m_pageRect;
}

BOOL CPropertySheet::CreatePage(int nPage) {
    CPropertyPage* page = GetPage(nPage);
    if (!page) {
        return FALSE;
    }
    // A page keeps its window when it is hidden, so coming back to it finds the controls as they
    // were and does not run its initialisation again.
    if (page->m_hWnd) {
        return TRUE;
    }
    const kv::ui::DlgTemplate* t = kv::ui::FindDialogTemplate(page->m_nIDTemplate);
    if (!t) {
        return FALSE;
    }
    page->m_pSheet = this;
    page->m_pParentWnd = this;
    page->m_bFirstSetActive = TRUE;
    // Changed on a copy, as the template found may serve other dialogs. Without WS_VISIBLE the
    // page stays hidden until SetActivePage has its consent, and the popup and caption styles do
    // not suit a child window.
    kv::ui::DlgTemplate pageTemplate = *t;
    pageTemplate.style &= ~(WS_VISIBLE | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);
    pageTemplate.style |= WS_CHILD;
    kv::ui::DialogBuild build;
    build.child = true;
    build.noFocus = true;
    build.rect = &m_pageRect;
    return kv::ui::BuildDialogWindow(page, pageTemplate, this, build);
}

BOOL CPropertySheet::SetActivePage(int nPage) {
    if (nPage < 0 || nPage >= GetPageCount()) {
        return FALSE;
    }
    // Before the window exists the choice is just remembered for OnInitDialog, and no page is
    // asked.
    if (!m_hWnd) {
        m_start = nPage;
        return TRUE;
    }
    if (nPage == m_active) {
        return TRUE;
    }
    // Page code and selection changes below can call back into this method. A nested switch to
    // another page is refused until the outer one ends.
    if (m_switching) {
        return FALSE;
    }
    m_switching = true;
    CPropertyPage* old = GetPage(m_active);
    // The old page is asked before anything changes, so a refusal leaves it in place.
    if (old && old->m_hWnd && !old->OnKillActive()) {
        m_switching = false;
        return FALSE;
    }
    // Building the page runs its own initialisation code, which may close the sheet. The handle
    // and serial are saved beforehand so that IsLive can tell afterwards whether this same window
    // still exists.
    HWND sheet = m_hWnd;
    std::uint64_t serial = sheet->serial;
    if (!CreatePage(nPage) || !kv::ui::IsLive(sheet, serial)) {
        m_switching = false;
        return FALSE;
    }
    CPropertyPage* next = GetPage(nPage);
    // A page that refuses keeps its hidden window for a later try. The old page is still visible
    // and active, though its OnKillActive has already run.
    if (!next->OnSetActive()) {
        m_switching = false;
        return FALSE;
    }
    if (old && old->m_hWnd) {
        old->ShowWindow(SW_HIDE);
    }
    // Set before the navigation controls are updated: a notification they send back for this index
    // then finds the page already active and ends there.
    m_active = nPage;
    next->SetWindowPos(nullptr, m_pageRect.left, m_pageRect.top, m_pageRect.Width(), m_pageRect.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE);
    next->ShowWindow(SW_SHOW);
    if (m_tab && m_tab->m_hWnd) {
        m_tab->SetCurSel(nPage);
    }
    if (m_tree && m_tree->m_hWnd && nPage < static_cast<int>(m_treeItems.size())) {
        m_tree->SelectItem(m_treeItems[static_cast<size_t>(nPage)]);
    }
    if (m_list && m_list->m_hWnd) {
        m_list->SetCurSel(nPage);
    }
    // Runs with m_switching still set, so an override cannot move on to another page from here.
    OnActivatePage(next);
    m_switching = false;
    // Repaints the sheet so that a header band is drawn for the new page.
    Invalidate();
    return TRUE;
}

// Zero lets the tab change go ahead; the current page is asked in OnTabChanged.
void CPropertySheet::OnTabChanging(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
}

void CPropertySheet::OnTabChanged(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    int sel = m_tab->GetCurSel();
    // The control has already moved its selection, so a refusal puts it back on the active page.
    // The pointer and window are tested again because page code has run in between.
    if (!SetActivePage(sel) && m_tab && m_tab->m_hWnd) {
        m_tab->SetCurSel(m_active);
    }
}

void CPropertySheet::OnTreeChanged(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    auto* nm = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
    auto it = std::find(m_treeItems.begin(), m_treeItems.end(), nm->itemNew.hItem);
    // SelectItem in SetActivePage also raises this notification, and m_switching filters that out.
    if (it == m_treeItems.end() || m_switching) {
        return;
    }
    int index = static_cast<int>(it - m_treeItems.begin());
    if (!SetActivePage(index) && m_active >= 0 && m_active < static_cast<int>(m_treeItems.size())) {
        // This raises the notification once more, now for the active index, which SetActivePage
        // accepts without further action.
        m_tree->SelectItem(m_treeItems[static_cast<size_t>(m_active)]);
    }
}

void CPropertySheet::OnListChanged() {
    int index = m_list->GetCurSel();
    // With no row selected the index is -1; SetActivePage refuses it and the active row is
    // selected again.
    if (!SetActivePage(index) && m_active >= 0) {
        m_list->SetCurSel(m_active);
    }
}

BOOL CPropertySheet::Apply() {
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage* page = GetPage(i);
        // Pages without a window are skipped, since the user cannot have edited them. The first
        // refusal stops the loop and brings that page up, but earlier pages stay applied: if page
        // 1 refuses, page 0 has already run its OnApply.
        if (page->m_hWnd && !page->OnApply()) {
            SetActivePage(i);
            return FALSE;
        }
    }
    return TRUE;
}

void CPropertySheet::OnApplyNow() {
    CPropertyPage* page = GetPage(m_active);
    // Takes over and validates the active page's controls first; a refusal leaves the other pages
    // untouched.
    if (page && page->m_hWnd && !page->OnKillActive()) {
        return;
    }
    if (Apply()) {
        if (CWnd* apply = GetDlgItem(ID_APPLY_NOW)) {
            apply->EnableWindow(FALSE);
        }
    }
}

void CPropertySheet::OnOK() {
    // A child sheet is embedded in its owner's window and has no modal run to end.
    if (m_child) {
        return;
    }
    CPropertyPage* page = GetPage(m_active);
    if (page && page->m_hWnd && !page->OnKillActive()) {
        return;
    }
    if (!Apply()) {
        return;
    }
    EndDialog(IDOK);
}

void CPropertySheet::OnCancel() {
    if (m_child) {
        return;
    }
    // Two passes, so that a page refusing in the first keeps its neighbours from having been reset
    // already. Pages not yet created take part in neither.
    for (CPropertyPage* page : m_pages) {
        if (page->m_hWnd && !page->OnQueryCancel()) {
            return;
        }
    }
    for (CPropertyPage* page : m_pages) {
        if (page->m_hWnd) {
            page->OnReset();
        }
    }
    EndDialog(IDCANCEL);
}

// CMFCPropertySheet.
BEGIN_MESSAGE_MAP(CMFCPropertySheet, CPropertySheet)
ON_WM_PAINT()
END_MESSAGE_MAP()

void CMFCPropertySheet::SetLook(PropSheetLook look, int nNavControlWidth) {
    m_look = look;
    // Layout uses the width in the tree and list looks; the tab looks ignore it.
    m_navWidth = nNavControlWidth;
    switch (look) {
    case PropSheetLook_Tree:
        m_navigation = Navigation::Tree;
        break;
    case PropSheetLook_List:
    // Shown as a plain list box, the same as PropSheetLook_List.
    case PropSheetLook_OutlookBar:
        m_navigation = Navigation::List;
        break;
    default:
        m_navigation = Navigation::Tabs;
        break;
    }
    // This look falls under the default case above and differs from plain tabs by the automatic
    // colours.
    m_colouredTabs = look == PropSheetLook_OneNoteTabs;
}

CMFCTabCtrl& CMFCPropertySheet::GetTab() const {
    // Before the sheet is created callers share this one windowless control, so settings made on
    // it do not reach the sheet's own tabs.
    static CMFCTabCtrl none;
    return m_tab ? *m_tab : none;
}

void CMFCPropertySheet::EnablePageHeader(int nHeaderHeight) {
    // Must be set before the sheet is created, as Layout reserves the band then. Zero or less
    // means no header.
    m_headerHeight = std::max(nHeaderHeight, 0);
}

void CMFCPropertySheet::OnDrawPageHeader(CDC*, int, CRect) {}

void CMFCPropertySheet::OnPaint() {
    // Constructed even without a header, because the paint DC is what validates the window;
    // otherwise WM_PAINT would keep coming.
    CPaintDC dc(this);
    if (m_headerHeight > 0 && GetActiveIndex() >= 0) {
        CRect header = PageRect();
        // The band lies directly above the page: with the page's top at 60 and a height of 30 it
        // spans 30 to 60.
        header.bottom = header.top;
        header.top -= m_headerHeight;
        OnDrawPageHeader(&dc, GetActiveIndex(), header);
    }
}
