/*
 * Puts the pane's menu, drop cursors and drag picture service in place under their resource ids,
 * so that later loads by id, such as the one in TrackPaneShortcutMenu, can find them. It has to
 * run before the first of those loads.
 */
#include "editor/pane/PaneResources.h"

#include "editor/pane/DragDropTreeCtrl.h"
#include "editor/pane/PaneIds.h"
#include "platform/ui/desktop/Cursors.h"
#include "platform/ui/desktop/DragImage.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/window/Messages.h"

namespace kv::editor {
void RegisterPaneResources() {
    // The initialiser of the static runs on the first call only, even when threads call at once.
    static const bool done = [] {
        static const kv::ui::MenuTableItem kMenu[] = {
            KV_MENU_POPUP("POPUP_THUMB_AND_TREE"),
            KV_MENU_ITEM(ID_COPY_SCREEN, "&Copy"),
            KV_MENU_ITEM(ID_PASTE_SCREEN, "&Paste"),
            KV_MENU_ITEM_F(ID_EDIT_REMEDIATION, "&Edit", MF_GRAYED),
            KV_MENU_END(),
        };
        kv::ui::RegisterMenu(IDR_POPUP_THUMB_AND_TREE, kMenu);
        // A cursor already found under the id is kept.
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
