/*
 * Stretches the tab control and the pages over the whole sheet, and hands key presses to the
 * sheet's parent before the sheet deals with them itself. It also registers the menu and cursors
 * that the pane's controls load by id, which has to happen before they are first used.
 */
#include "editor/pane/PaneSheet.h"

#include "editor/pane/DragDropTreeCtrl.h"
#include "editor/pane/PaneIds.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/desktop/Cursors.h"
#include "platform/ui/desktop/DragImage.h"

BEGIN_MESSAGE_MAP(CLeftPaneSheet, CPropertySheet)
    ON_WM_KEYDOWN()
    ON_WM_SIZE()
END_MESSAGE_MAP()

void CLeftPaneSheet::OnSize(UINT nType, int cx, int cy) {
    CPropertySheet::OnSize(nType, cx, cy);
    CTabCtrl* tabs = GetTabControl();
    // WM_SIZE can arrive before the tab control has a window, and with zero sizes when the window
    // is minimised.
    if (tabs == nullptr || tabs->m_hWnd == nullptr || cx <= 0 || cy <= 0) {
        return;
    }
    CRect outer(0, 0, cx, cy);
    tabs->MoveWindow(&outer, TRUE);
    CRect inner = outer;
    // With FALSE, AdjustRect cuts the tab control's rectangle down to the area its tabs leave
    // free. Each page that has a window gets that area; a page not created yet is passed over.
    tabs->AdjustRect(FALSE, &inner);
    for (int i = 0; i < GetPageCount(); ++i) {
        if (CPropertyPage* page = GetPage(i); page != nullptr && page->m_hWnd != nullptr) {
            page->MoveWindow(&inner, TRUE);
        }
    }
}

void CLeftPaneSheet::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    ForwardEditorKey(GetParent(), nChar, nRepCnt, nFlags, TRUE);
    // The parent has already been given Ctrl+F10, so the base class must not act on it as well;
    // other keys go to both.
    if (nChar == VK_F10 && (GetKeyState(VK_CONTROL) & 0x8000)) {
        return;
    }
    CPropertySheet::OnKeyDown(nChar, nRepCnt, nFlags);
}

namespace kv::editor {
void RegisterPaneResources() {
    static const bool done = [] {
        static const kv::ui::MenuTableItem kMenu[] = {
            KV_MENU_POPUP("POPUP_THUMB_AND_TREE"),
            KV_MENU_ITEM(ID_COPY_SCREEN, "&Copy"),
            KV_MENU_ITEM(ID_PASTE_SCREEN, "&Paste"),
            KV_MENU_ITEM_F(ID_EDIT_REMEDIATION, "&Edit", MF_GRAYED),
            KV_MENU_END(),
        };
        kv::ui::RegisterMenu(IDR_POPUP_THUMB_AND_TREE, kMenu);
        if (kv::ui::LoadCursorResource(IDC_DROP_INTO) == nullptr) {
            kv::ui::RegisterCursorResource(IDC_DROP_INTO, kv::ui::DropIntoCursor());
        }
        if (kv::ui::LoadCursorResource(IDC_DROP_AFTER) == nullptr) {
            kv::ui::RegisterCursorResource(IDC_DROP_AFTER, kv::ui::DropAfterCursor());
        }
        kv::ui::InstallDragPictureService();
        return true;
    }();
    (void)done;
}
} // namespace kv::editor
