// Tab through the Edit view's panes: the left pane's shown page (course tree or thumbnails), then
// the canvas.
#include "editor/pane/DragDropListCtrl.h"
#include "editor/pane/DragDropTreeCtrl.h"
#include "editor/pane/LeftPane.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"

#include <array>

namespace {
// IsWindowVisible also looks at the parents, so a control on a hidden page is passed over.
bool TakesFocus(CWnd* wnd) {
    return wnd != nullptr && wnd->m_hWnd != nullptr && wnd->IsWindowVisible() && wnd->IsWindowEnabled();
}

bool IsInside(CWnd* pane, CWnd* wnd) {
    return pane != nullptr && wnd != nullptr && (pane == wnd || pane->IsChild(wnd));
}
} // namespace

// Finds the pane that holds from, then gives the focus to the next one that can take it, wrapping
// round. False when from lies in neither pane or the other cannot take focus.
bool CEditFrmVw::FocusNextPane(CWnd* from, bool back) {
    CWnd* leftControl = nullptr;
    if (CPropertySheetView* sheet = GetLeftPane()) {
        leftControl = sheet->GetActiveIndex() == kv::editor::kCourseTreePage
                          ? static_cast<CWnd*>(PaneOps()->TreeCtrl())
                          : static_cast<CWnd*>(PaneOps()->ThumbList());
    }
    const std::array<CWnd*, 2> panes{leftControl, m_pCanvas};
    const int count = static_cast<int>(panes.size());
    int at = -1;
    for (int i = 0; i < count; ++i) {
        if (IsInside(panes[i], from)) {
            at = i;
        }
    }
    if (at < 0) {
        return false;
    }
    for (int step = 1; step < count; ++step) {
        // Going back adds count - step, which keeps the index from turning negative: from pane 0,
        // (0 + 2 - 1) % 2 is 1. With two panes both directions reach the same one.
        CWnd* next = panes[(at + (back ? count - step : step)) % count];
        if (TakesFocus(next)) {
            next->SetFocus();
            return true;
        }
    }
    return false;
}
