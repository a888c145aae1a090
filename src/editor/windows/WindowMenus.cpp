/*
 * Supplies the right-click menus of the edit windows as static tables, together with the command
 * ids that a window needs to recognise the items its menu shares with others. The five id
 * functions and the tables in RegisterWindowMenus state the same numbers separately, so an id
 * changed in one place must be changed in the other or the menu item no longer reaches its action.
 * RegisterWindowMenus files each table under its menu constant and does its work on the first
 * successful call only.
 */
#include "editor/windows/WindowMenus.h"

#include "platform/ui/menus/Menu.h"

namespace kv::editor {
// The values fill WindowCommandIds by position: cut, copy, paste, bring to top, bring forward,
// send to back, send backward, properties. Swapping two of them still compiles but makes an item
// carry out the wrong action. The graphic menu's other items, such as 32800 or the link items, are
// not part of this set.
WindowCommandIds GraphicMenuCommands() {
    return {32844, 32845, 32846, 32808, 33262, 32809, 33263, 33062};
}
// The layer steps 33262 and 33263 are the same ids as in the graphic and rectangle menus, so an id
// alone does not tell which menu it came from.
WindowCommandIds VideoMenuCommands() {
    return {32879, 32880, 32881, 32815, 33262, 32816, 33263, 33065};
}
// Audio has its own pair for the single-layer steps, 33264 and 33265.
WindowCommandIds AudioMenuCommands() {
    return {32870, 32871, 32872, 32812, 33264, 32813, 33265, 33067};
}
// The closing 0 says that this menu has no properties item; the ellipse set ends the same way.
WindowCommandIds RectangleMenuCommands() {
    return {32876, 32877, 32878, 32831, 33262, 32832, 33263, 0};
}
WindowCommandIds EllipseMenuCommands() {
    return {32865, 32866, 32867, 32834, 33266, 32835, 33267, 0};
}

// The work sits in the initialiser of a function-local static, which the language runs once even
// when threads call together. If it threw, the static would stay uninitialised and the next call
// would try again.
void RegisterWindowMenus() {
    static const bool done = [] {
        // A popup entry opens a level and an end entry closes it. This table has two ends because
        // the Link submenu is nested inside the outer popup; dropping the inner one would pull the
        // layer and properties items into Link.
        static const kv::ui::MenuTableItem graphic[] = {
            KV_MENU_POPUP("POPUP_GRAPHIC"),
            KV_MENU_ITEM(32844, "Cu&t"),
            KV_MENU_ITEM(32845, "&Copy"),
            KV_MENU_ITEM(32846, "&Paste"),
            KV_MENU_SEPARATOR(),
            KV_MENU_ITEM(32800, "Replace graphic from file..."),
            KV_MENU_ITEM(32842, "Replace graphic from library..."),
            KV_MENU_ITEM(32801, "Replace Alt/Title Text..."),
            KV_MENU_ITEM(33343, "Modify Excel chart..."),
            KV_MENU_SEPARATOR(),
            KV_MENU_ITEM(33079, "Ken Burns effect..."),
            KV_MENU_SEPARATOR(),
            KV_MENU_ITEM(33150, "Flipcard..."),
            KV_MENU_SEPARATOR(),
            KV_MENU_ITEM(33371, "Magnifier..."),
            KV_MENU_SEPARATOR(),
            KV_MENU_POPUP("Link"),
            KV_MENU_ITEM(33359, "Insert link"),
            KV_MENU_ITEM(33358, "Edit link"),
            KV_MENU_ITEM(32895, "Delete link"),
            KV_MENU_END(),
            KV_MENU_SEPARATOR(),
            KV_MENU_ITEM(32808, "Bring to Top"),
            KV_MENU_ITEM(33262, "Bring forward one layer"),
            KV_MENU_ITEM(32809, "Send to Back"),
            KV_MENU_ITEM(33263, "Send backward one layer"),
            KV_MENU_SEPARATOR(),
            KV_MENU_ITEM(33062, "Properties..."),
            KV_MENU_END(),
        };
        // The Edit item, 32814, has no field in WindowCommandIds, so VideoMenuCommands does not
        // report it.
        static const kv::ui::MenuTableItem video[] = {
            KV_MENU_POPUP("POPUP_VIDEO"),
            KV_MENU_ITEM(32879, "Cu&t"),
            KV_MENU_ITEM(32880, "&Copy"),
            KV_MENU_ITEM(32881, "&Paste"),
            KV_MENU_SEPARATOR(),
            KV_MENU_ITEM(32814, "Edit"),
            KV_MENU_SEPARATOR(),
            KV_MENU_ITEM(32815, "Bring to Top"),
            KV_MENU_ITEM(33262, "Bring forward one layer"),
            KV_MENU_ITEM(32816, "Send to Back"),
            KV_MENU_ITEM(33263, "Send backward one layer"),
            KV_MENU_SEPARATOR(),
            KV_MENU_ITEM(33065, "Properties..."),
            KV_MENU_END(),
        };
        static const kv::ui::MenuTableItem audio[] = {
            KV_MENU_POPUP("POPUP_AUDIO"),
            KV_MENU_ITEM(32870, "Cu&t"),
            KV_MENU_ITEM(32871, "&Copy"),
            KV_MENU_ITEM(32872, "&Paste"),
            KV_MENU_SEPARATOR(),
            KV_MENU_ITEM(32811, "Edit"),
            KV_MENU_SEPARATOR(),
            KV_MENU_ITEM(32812, "Bring to top"),
            KV_MENU_ITEM(33264, "Bring forward one layer"),
            KV_MENU_ITEM(32813, "Send to back"),
            KV_MENU_ITEM(33265, "Send backward one layer"),
            KV_MENU_SEPARATOR(),
            KV_MENU_ITEM(33067, "Properties..."),
            KV_MENU_END(),
        };
        static const kv::ui::MenuTableItem rectangle[] = {
            KV_MENU_POPUP("POPUP_RECTANGLE"),
            KV_MENU_ITEM(32876, "Cu&t"),
            KV_MENU_ITEM(32877, "&Copy"),
            KV_MENU_ITEM(32878, "&Paste"),
            KV_MENU_SEPARATOR(),
            KV_MENU_ITEM(32831, "Bring to Top"),
            KV_MENU_ITEM(33262, "Bring forward one layer"),
            KV_MENU_ITEM(32832, "Send to Back"),
            KV_MENU_ITEM(33263, "Send backward one layer"),
            KV_MENU_END(),
        };
        static const kv::ui::MenuTableItem ellipse[] = {
            KV_MENU_POPUP("POPUP_ELLIPSE"),
            KV_MENU_ITEM(32865, "Cu&t"),
            KV_MENU_ITEM(32866, "&Copy"),
            KV_MENU_ITEM(32867, "&Paste"),
            KV_MENU_SEPARATOR(),
            KV_MENU_ITEM(32834, "Bring to Top"),
            KV_MENU_ITEM(33266, "Bring forward one layer"),
            KV_MENU_ITEM(32835, "Send to Back"),
            KV_MENU_ITEM(33267, "Send backward one layer"),
            KV_MENU_END(),
        };
        // This menu has no clipboard, layer or properties items, which is why no id function goes
        // with it.
        static const kv::ui::MenuTableItem topic[] = {
            KV_MENU_POPUP("POPUP_TOPIC"),
            KV_MENU_ITEM(32884, "Replace graphic from file..."),
            KV_MENU_ITEM(32885, "Replace graphic from library..."),
            KV_MENU_END(),
        };
        static const kv::ui::MenuTableItem link[] = {
            KV_MENU_POPUP("POPUP_LINK"),
            KV_MENU_ITEM(ID_REPLACE_LINK_TEXT, "&Replace Link Text..."),
            KV_MENU_END(),
        };
        // Each constant must be paired with its own table, since the number is what a window names
        // when it asks for a menu.
        kv::ui::RegisterMenu(kGraphicMenu, graphic);
        kv::ui::RegisterMenu(kVideoMenu, video);
        kv::ui::RegisterMenu(kAudioMenu, audio);
        kv::ui::RegisterMenu(kRectangleMenu, rectangle);
        kv::ui::RegisterMenu(kEllipseMenu, ellipse);
        kv::ui::RegisterMenu(kTopicMenu, topic);
        kv::ui::RegisterMenu(kLinkMenu, link);
        return true;
    }();
    (void)done;
}
} // namespace kv::editor
