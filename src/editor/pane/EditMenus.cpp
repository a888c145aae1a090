#include "editor/pane/EditMenus.h"

#include "editor/tree/MenuPlacement.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Wnd.h"

namespace kv::editor {
namespace {
void RegisterMenus() {
    static const bool done = [] {
        static const kv::ui::MenuTableItem kAddScreens[] = {
            KV_MENU_POPUP("Add Screen(s)"),
            KV_MENU_ITEM(ID_NEW_SCREEN, "New screen..."),
            KV_MENU_ITEM(ID_IMPORT_NEW_DOCUMENT, "Import new document..."),
            KV_MENU_END(),
        };
        kv::ui::RegisterMenu(IDR_ADD_SCREENS_MENU, kAddScreens);
        return true;
    }();
    (void)done;
}
} // namespace

void ShowAddScreensMenu(CWnd* owner, BOOL importPending, BOOL canAddScreen) {
    RegisterMenus();
    CMenu menu;
    if (owner == nullptr || !menu.LoadMenu(IDR_ADD_SCREENS_MENU)) {
        return;
    }
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr) {
        return;
    }
    popup->EnableMenuItem(ID_IMPORT_NEW_DOCUMENT, MF_BYCOMMAND | (importPending ? MF_GRAYED : MF_ENABLED));
    popup->EnableMenuItem(ID_NEW_SCREEN, MF_BYCOMMAND | (canAddScreen ? MF_ENABLED : MF_GRAYED));
    // Opened at the pointer: the Edit toolbar's place is the frame's (DropDownMenuOrigin).
    CPoint at;
    GetCursorPos(&at);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, owner);
}
} // namespace kv::editor
