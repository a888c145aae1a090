/*
 * Builds the left pane's property sheet with two empty pages, swaps in the real ones and routes
 * keys typed there. The sheet holds plain pointers while m_owned owns the pages, so a page has to
 * leave the sheet before its owner lets it go. Page positions double as indexes into m_owned,
 * which ties the order of the AddPage calls to the LeftPanePage values.
 */
#include "editor/view/LeftPane.h"

#include "editor/view/EditorForms.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowStyles.h"

namespace {
constexpr DWORD kPageStyle = WS_CHILD | DS_SETFONT;
// C++ allows no array of zero length, so an empty page still carries one static item of 1 by 1
// unit without text.
const kv::ui::DlgItem kNoItems[] = {
    {kv::ui::DlgItemKind::LText, IDC_STATIC, "", 0, 0, 1, 1, 0, 0, nullptr, WS_VISIBLE},
};

// Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z, Ctrl+Insert and Shift+Insert: the tree and the thumbnails copy and
// paste screens with them.
bool IsPaneClipboardKey(const MSG& msg) {
    if (msg.message != WM_KEYDOWN) {
        return false;
    }
    const bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    // For letter keys wParam is the capital's code whatever the Shift state, so one case per
    // letter is enough. Insert alone is no clipboard key.
    switch (msg.wParam) {
    case 'C': case 'V': case 'X': case 'Z': return ctrl;
    case VK_INSERT: return ctrl || shift;
    default: return false;
    }
}
} // namespace

using kv::editor::IDD_LEFT_PANE_THUMBNAILS;
using kv::editor::IDD_LEFT_PANE_TREE;
KV_DIALOG_TEMPLATE(IDD_LEFT_PANE_THUMBNAILS, "Thumbnails", kPageStyle, 0, 0, 120, 200, "MS Sans Serif", 8, kNoItems);
KV_DIALOG_TEMPLATE(IDD_LEFT_PANE_TREE, "Course tree", kPageStyle, 0, 0, 120, 200, "MS Sans Serif", 8, kNoItems);

namespace kv::editor {
IMPLEMENT_DYNAMIC(CLeftPane, CPropertySheet)

CLeftPane::CLeftPane() {
    m_owned[kThumbnailPage] = std::make_unique<CPropertyPage>(IDD_LEFT_PANE_THUMBNAILS);
    m_owned[kCourseTreePage] = std::make_unique<CPropertyPage>(IDD_LEFT_PANE_TREE);
    AddPage(m_owned[kThumbnailPage].get());
    AddPage(m_owned[kCourseTreePage].get());
}

// Offers the key to each enclosing frame, innermost first, until one consumes it. Clipboard keys
// skip that walk, or a frame's shortcut could take Ctrl+C before the tree or the thumbnails see
// it.
BOOL CLeftPane::PreTranslateMessage(MSG* pMsg) {
    if (!IsPaneClipboardKey(*pMsg)) {
        for (CFrameWnd* frame = GetParentFrame(); frame != nullptr; frame = frame->GetParentFrame()) {
            if (frame->PreTranslateMessage(pMsg)) {
                return TRUE;
            }
        }
    }
    return CPropertySheet::PreTranslateMessage(pMsg);
}

CLeftPane::~CLeftPane() {
    // The pages' windows go with the sheet's, before the pages themselves.
    if (m_hWnd) {
        DestroyWindow();
    }
}

CPropertyPage* CLeftPane::PageAt(int index) const {
    return index == kThumbnailPage || index == kCourseTreePage ? m_owned[static_cast<size_t>(index)].get() : nullptr;
}

BOOL CLeftPane::ReplacePage(int index, std::unique_ptr<CPropertyPage> page) {
    if ((index != kThumbnailPage && index != kCourseTreePage) || !page) {
        return FALSE;
    }
    // Read before the pages are removed, as removal disturbs the active tab; -1 stands for no
    // window yet.
    const int active = m_hWnd ? GetActiveIndex() : -1;
    // The sheet adds pages only at the end: both go and come back in their order.
    RemovePage(m_owned[kCourseTreePage].get());
    RemovePage(m_owned[kThumbnailPage].get());
    // The assignment destroys the old page, so it has to follow the RemovePage calls.
    m_owned[static_cast<size_t>(index)] = std::move(page);
    AddPage(m_owned[kThumbnailPage].get());
    AddPage(m_owned[kCourseTreePage].get());
    if (m_hWnd) {
        SetActivePage(active >= 0 ? active : 0);
    }
    return TRUE;
}
} // namespace kv::editor
