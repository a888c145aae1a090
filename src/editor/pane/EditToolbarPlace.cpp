/*
 * Remembers one toolbar for the process and works out from its window, and from the width of one
 * of its items, where a drop-down menu should open.
 */
#include "editor/pane/EditToolbarPlace.h"

#include "editor/tree/MenuPlacement.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/bars/ToolBar.h"

namespace kv::editor {
namespace {
CMFCToolBar* g_editToolbar = nullptr;
} // namespace

CMFCToolBar* SetEditToolbar(CMFCToolBar* bar) {
    CMFCToolBar* previous = g_editToolbar;
    g_editToolbar = bar;
    return previous;
}

CMFCToolBar* GetEditToolbar() {
    return g_editToolbar;
}

std::optional<CPoint> EditMenuOrigin(UINT menuId, int menuItems) {
    const DropDownMenu* menu = FindDropDownMenu(menuId);
    CMFCToolBar* bar = g_editToolbar;
    // A registered toolbar may have lost its window, so IsWindow() is asked before
    // IsWindowVisible().
    if (menu == nullptr || bar == nullptr || !IsWindow(bar->m_hWnd) || !bar->IsWindowVisible()) {
        return std::nullopt;
    }
    CRect window;
    bar->GetWindowRect(&window);
    CRect item;
    bar->GetItemRect(menu->widthItem, &item);
    // All the bits of kDockedBottomBits must be set; a pane style with just some of them does not
    // count.
    const bool dockedBottom = (bar->GetPaneStyle() & kDockedBottomBits) == kDockedBottomBits;
    return DropDownMenuOrigin(*menu, window, item.Width(), dockedBottom, menuItems,
                              GetSystemMetrics(SM_CYMENU));
}
} // namespace kv::editor
