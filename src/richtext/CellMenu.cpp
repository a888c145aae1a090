/*
 * Defines the popup menu of a rich-text table cell and registers it under kCellMenuId, once per
 * run. Underline is listed under a resource id that differs in name from its command, so a loaded
 * popup has to go through MapCellMenuCommands before it is shown.
 */
#include "platform/ui/menus/Menu.h"
#include "richtext/RichTextMessages.h"

namespace kv::richtext {

void RegisterCellMenu() {
    // The static initialiser runs the lambda on the first call only; later calls find it done. The
    // item table is static too, so it outlives the lambda that registers it.
    static const bool done = [] {
        static const kv::ui::MenuTableItem items[] = {
            KV_MENU_POPUP("POPUP_TABLE"),
            KV_MENU_ITEM(ID_CELL_CUT_TABLE, "Cu&t Table"),
            KV_MENU_ITEM(ID_CELL_COPY_TABLE, "&Copy Table"),
            KV_MENU_ITEM(ID_CELL_PASTE_TABLE, "&Paste Table"),
            KV_MENU_SEPARATOR(),
            KV_MENU_ITEM(ID_CELL_CUT_TEXT, "Cut T&ext"),
            KV_MENU_ITEM(ID_CELL_COPY_TEXT, "Copy Te&xt"),
            KV_MENU_ITEM(ID_CELL_PASTE_TEXT, "Pa&ste Text"),
            KV_MENU_SEPARATOR(),
            KV_MENU_ITEM(ID_CELL_FONT, "&Font..."),
            KV_MENU_SEPARATOR(),
            KV_MENU_ITEM(ID_CELL_BOLD, "&Bold"),
            KV_MENU_ITEM(ID_CELL_ITALIC, "&Italic"),
            KV_MENU_ITEM(kCellUnderlineResourceId, "&Underline"),
            KV_MENU_ITEM(ID_CELL_STRIKEOUT, "&Strikeout"),
            KV_MENU_ITEM(ID_CELL_BULLET, "Bu&llet"),
            KV_MENU_ITEM(ID_CELL_ALIGN_LEFT, "Left justify"),
            KV_MENU_ITEM(ID_CELL_ALIGN_CENTRE, "Centre"),
            KV_MENU_ITEM(ID_CELL_ALIGN_RIGHT, "Right justify"),
            KV_MENU_SEPARATOR(),
            KV_MENU_ITEM(ID_CELL_UPDATE_TABLE, "Update &Table..."),
            KV_MENU_SEPARATOR(),
            KV_MENU_ITEM(ID_CELL_DELETE_LINK, "Delete Link"),
            KV_MENU_SEPARATOR(),
            KV_MENU_ITEM(ID_CELL_BRING_TO_TOP, "B&ring to top"),
            KV_MENU_ITEM(ID_CELL_BRING_FORWARD, "Bring forward one layer"),
            KV_MENU_ITEM(ID_CELL_SEND_TO_BACK, "Send to bac&k"),
            KV_MENU_ITEM(ID_CELL_SEND_BACKWARD, "Send backward one layer"),
            KV_MENU_END(),
        };
        kv::ui::RegisterMenu(kCellMenuId, items);
        return true;
    }();
    (void)done;
}

void MapCellMenuCommands(CMenu& popup) {
    // Items are replaced in place by position, so the count and the index stay valid during the
    // loop.
    for (int i = 0; i < popup.GetMenuItemCount(); ++i) {
        if (popup.GetMenuItemID(i) == kCellUnderlineResourceId) {
            CString text;
            // ModifyMenu sets the text along with the id, so the present text is read first and
            // handed back unchanged.
            popup.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
            popup.ModifyMenu(static_cast<UINT>(i), MF_BYPOSITION | MF_STRING, ID_CELL_UNDERLINE, text);
        }
    }
}

} // namespace kv::richtext
