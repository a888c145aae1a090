/*
 * Hosts the two pages of the left pane, keeping them placed, coloured and replaceable. The sheet
 * only holds plain pointers to its pages, while m_owned owns them, so a page must leave the sheet
 * or lose its window before it is destroyed. PlacePages and ColourTabs work from the current
 * client size and active tab, and can therefore be called again after any resize or page change.
 * Keys are first offered to the parent frames in PreTranslateMessage, and those that reach the
 * sheet's own handlers are forwarded to the key target.
 */
#include "editor/pane/PropertySheetView.h"

#include "editor/pane/DragDropTreeCtrl.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/framework/Frame.h"
#include "platform/ui/framework/WinApp.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/widgets/WindowHelpers.h"

namespace {
constexpr DWORD kSheetPageStyle = WS_CHILD | DS_SETFONT;
constexpr COLORREF kSheetWhite = RGB(0xFF, 0xFF, 0xFF);
const kv::ui::DlgItem kSheetNoItems[] = {
    {kv::ui::DlgItemKind::LText, IDC_STATIC, "", 0, 0, 1, 1, 0, 0, nullptr, WS_VISIBLE},
};

bool IsCtrlDown() {
    // The high bit of GetKeyState means the key is down; the low bit is only the toggle state. The
    // state belongs to the message being handled, not to the moment of the call.
    return (GetKeyState(VK_CONTROL) & 0x8000) != 0;
}

// Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z, Ctrl+Insert and Shift+Insert: the tree and the thumbnails copy and
// paste screens with them.
bool IsPaneClipboardKey(const MSG& msg) {
    if (msg.message != WM_KEYDOWN) {
        return false;
    }
    const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    switch (msg.wParam) {
    // Virtual key codes of letters equal their capitals, so these cases match whatever Shift or
    // Caps Lock say.
    case 'C':
    case 'V':
    case 'X':
    case 'Z':
        return IsCtrlDown();
    case VK_INSERT:
        return IsCtrlDown() || shift;
    default:
        return false;
    }
}
} // namespace

using kv::editor::IDD_LEFT_PANE_THUMBNAILS;
using kv::editor::IDD_LEFT_PANE_TREE;
KV_DIALOG_TEMPLATE(IDD_LEFT_PANE_THUMBNAILS, "Thumbnails", kSheetPageStyle, 0, 0, 120, 200, "MS Sans Serif",
                   8, kSheetNoItems);
KV_DIALOG_TEMPLATE(IDD_LEFT_PANE_TREE, "Course tree", kSheetPageStyle, 0, 0, 120, 200, "MS Sans Serif", 8,
                   kSheetNoItems);

IMPLEMENT_DYNAMIC(CPropertySheetView, CMFCPropertySheet)

BEGIN_MESSAGE_MAP(CPropertySheetView, CMFCPropertySheet)
ON_WM_SIZE()
ON_WM_KEYDOWN()
ON_WM_SYSKEYDOWN()
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CPropertySheetView::CPropertySheetView() : CMFCPropertySheet(AfxGetAppName()), m_white(kSheetWhite) {
    // The pages are added in the order of their enum values, because the same numbers serve as
    // indexes into m_owned and as tab indexes of the sheet.
    SetLook(PropSheetLook_OneNoteTabs);
    m_owned[kv::editor::kThumbnailPage] = std::make_unique<CPropertyPage>(IDD_LEFT_PANE_THUMBNAILS);
    m_owned[kv::editor::kCourseTreePage] = std::make_unique<CPropertyPage>(IDD_LEFT_PANE_TREE);
    AddPage(m_owned[kv::editor::kThumbnailPage].get());
    AddPage(m_owned[kv::editor::kCourseTreePage].get());
}

// Members are destroyed after this body but before the base class. If the window were left to the
// base, m_owned would already have freed pages that still had windows.
CPropertySheetView::~CPropertySheetView() {
    // The pages' windows go with the sheet's, before the pages themselves.
    if (m_hWnd) {
        DestroyWindow();
    }
}

BOOL CPropertySheetView::OnInitDialog() {
    CMFCPropertySheet::OnInitDialog();
    // Both page windows exist from here on; the thumbnails show first.
    SetActivePage(kv::editor::kCourseTreePage);
    SetActivePage(kv::editor::kThumbnailPage);
    ColourTabs();
    return TRUE;
}

// Paints the active tab white and the other in the main window's colour: with tab 0 active, tab 0
// becomes white and tab 1 the other colour. Automatic colouring is switched off first so that it
// does not override these.
void CPropertySheetView::ColourTabs() {
    if (!m_tab || m_tab->m_hWnd == nullptr) {
        return;
    }
    const COLORREF other = kv::app::MainWindowColour(::GetSysColor(COLOR_BTNFACE));
    CMFCTabCtrl& tabs = GetTab();
    tabs.EnableAutoColor(FALSE);
    tabs.SetActiveTabColor(kSheetWhite);
    for (int i = 0; i < tabs.GetItemCount(); ++i) {
        tabs.SetTabBkColor(i, i == GetActiveIndex() ? kSheetWhite : other);
    }
}

// Stretches the tab control over the whole client area and lays the active page on it inside the
// insets. A client of 200 by 300 gives a page from (5, 24) to (195, 295), which is 190 by 271.
void CPropertySheetView::PlacePages() {
    if (!m_tab || m_tab->m_hWnd == nullptr) {
        return;
    }
    CRect client;
    GetClientRect(&client);
    m_tab->MoveWindow(&client, TRUE);
    CRect page(client.left + kv::editor::kPaneInsetSide, client.top + kv::editor::kPaneInsetTop,
               client.right - kv::editor::kPaneInsetSide, client.bottom - kv::editor::kPaneInsetSide);
    // A pane narrower or lower than its insets would give a negative size. At a width of 8, right
    // would be 3 with left at 5, so right is raised to 5 and the width is 0.
    if (page.right < page.left) {
        page.right = page.left;
    }
    if (page.bottom < page.top) {
        page.bottom = page.top;
    }
    if (CPropertyPage* active = GetActivePage(); active != nullptr && active->m_hWnd != nullptr) {
        // The page has to be raised, since the tab control covers the same area; SWP_NOACTIVATE
        // leaves the activation where it was.
        active->SetWindowPos(&CWnd::wndTop, page.left, page.top, page.Width(), page.Height(), SWP_NOACTIVATE);
    }
}

// PlacePages touches only the active page, so a page that was hidden during a resize gets its
// proper size here.
void CPropertySheetView::OnActivatePage(CPropertyPage*) {
    PlacePages();
    ColourTabs();
}

void CPropertySheetView::OnSize(UINT nType, int cx, int cy) {
    CMFCPropertySheet::OnSize(nType, cx, cy);
    if (cx > 0 && cy > 0) {
        PlacePages();
    }
}

HBRUSH CPropertySheetView::OnCtlColor(CDC*, CWnd*, UINT nCtlColor) {
    if (nCtlColor == CTLCOLOR_DLG) {
        ColourTabs();
    }
    return static_cast<HBRUSH>(m_white);
}

BOOL CPropertySheetView::PreTranslateMessage(MSG* pMsg) {
    if (!IsPaneClipboardKey(*pMsg)) {
        // Each enclosing frame is asked in turn, from the nearest outwards, and the first to
        // handle the message ends the search.
        for (CFrameWnd* frame = GetParentFrame(); frame != nullptr; frame = frame->GetParentFrame()) {
            if (frame->PreTranslateMessage(pMsg)) {
                return TRUE;
            }
        }
    }
    // Returning FALSE skips the base class's handling, so the key is dispatched normally and
    // arrives as WM_KEYDOWN.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F12) {
        return FALSE;
    }
    return CMFCPropertySheet::PreTranslateMessage(pMsg);
}

void CPropertySheetView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    ForwardEditorKey(m_keyTarget != nullptr ? m_keyTarget : GetParent(), nChar, nRepCnt, nFlags, TRUE);
    if (nChar == VK_F10 && IsCtrlDown()) {
        return;
    }
    CMFCPropertySheet::OnKeyDown(nChar, nRepCnt, nFlags);
}

// F10 comes as a system key: Ctrl+F10 goes the key-down way and never reaches the menu bar.
void CPropertySheetView::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (!CtrlF10AsKeyDown(this, nChar, nRepCnt, nFlags)) {
        CMFCPropertySheet::OnSysKeyDown(nChar, nRepCnt, nFlags);
    }
}

CPropertyPage* CPropertySheetView::PageAt(int index) const {
    return index == kv::editor::kThumbnailPage || index == kv::editor::kCourseTreePage
               ? m_owned[static_cast<size_t>(index)].get()
               : nullptr;
}

// Takes ownership of the page in every case: a refused one is destroyed on return. Otherwise the
// old page is freed by the move into m_owned, which is why both pages are removed from the sheet
// beforehand.
BOOL CPropertySheetView::ReplacePage(int index, std::unique_ptr<CPropertyPage> page) {
    if ((index != kv::editor::kThumbnailPage && index != kv::editor::kCourseTreePage) || !page) {
        return FALSE;
    }
    // Read before the removals, which change the active tab. Without a window there is no tab to
    // restore, and -1 is never used.
    const int active = m_hWnd ? GetActiveIndex() : -1;
    // The sheet adds pages only at the end: both go and come back in their order.
    RemovePage(m_owned[kv::editor::kCourseTreePage].get());
    RemovePage(m_owned[kv::editor::kThumbnailPage].get());
    m_owned[static_cast<size_t>(index)] = std::move(page);
    AddPage(m_owned[kv::editor::kThumbnailPage].get());
    AddPage(m_owned[kv::editor::kCourseTreePage].get());
    if (m_hWnd) {
        SetActivePage(active >= 0 ? active : 0);
    }
    return TRUE;
}
