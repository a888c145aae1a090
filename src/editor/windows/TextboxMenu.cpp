/*
 * Defines the text box popup menu as a table, registers it under its menu number and trims a
 * loaded copy of it. Submenus carry no command id, so the trimming finds them by caption, and the
 * captions in the table and in PruneTextboxMenu must stay identical. Ordinary items are removed or
 * greyed by command id. TextboxWindowKind then gives the edit window the same menu number and the
 * ids that its general commands use.
 */
#include "editor/windows/TextboxMenu.h"

#include "platform/ui/menus/Menu.h"

namespace kv::editor {
namespace {
// The position of the item whose text is given, or -1.
int TextboxMenuPosition(const CMenu& menu, const CString& text) {
    // Searches this menu level only, not its submenus. The text must match exactly, including any
    // ampersand and trailing dots: "Bulleted" would not find "Bu&lleted".
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        CString item;
        menu.GetMenuString(static_cast<UINT>(i), item, MF_BYPOSITION);
        if (item == text) {
            return i;
        }
    }
    return -1;
}

// Removes the item and the separator standing before it.
void RemoveWithSeparatorBefore(CMenu& menu, const CString& text) {
    const int at = TextboxMenuPosition(menu, text);
    if (at < 0) {
        return;
    }
    // The item goes first because deleting it does not move anything before it. With the separator
    // at 5 and the item at 6, position 6 is deleted and then 5; the other way round the item would
    // slide to 5 and position 6 would be its neighbour.
    menu.DeleteMenu(static_cast<UINT>(at), MF_BYPOSITION);
    // A separator has id 0 while a submenu reports -1, so a submenu or command standing before the
    // item is kept.
    if (at > 0 && menu.GetMenuItemID(at - 1) == 0) {
        menu.DeleteMenu(static_cast<UINT>(at - 1), MF_BYPOSITION);
    }
}
} // namespace

void RegisterTextboxMenu() {
    // Initialising a local static runs the lambda on the first call only, so later calls register
    // nothing.
    static const bool done = [] {
        // Each popup entry opens a level that the matching end entry closes. The outer "TEXTBOX"
        // popup encloses everything, so the visible menu is the first submenu of the loaded one.
        // The table is static and stays valid after this function returns.
        static const kv::ui::MenuTableItem items[] = {
            KV_MENU_POPUP("TEXTBOX"),
            KV_MENU_POPUP("Textbox"),
            KV_MENU_ITEM(ID_TB_CUT_TEXTBOX, "Cu&t Textbox"),
            KV_MENU_ITEM(ID_TB_COPY_TEXTBOX, "&Copy Textbox"),
            KV_MENU_ITEM(ID_TB_FORMAT_TEXTBOX, "Format Textbox..."),
            KV_MENU_END(),
            KV_MENU_POPUP("Text"),
            KV_MENU_ITEM(ID_TB_CUT_TEXT, "Cut T&ext"),
            KV_MENU_ITEM(ID_TB_COPY_TEXT, "Copy Te&xt"),
            KV_MENU_ITEM(ID_TB_PASTE_TEXT, "Pa&ste Text"),
            KV_MENU_END(),
            KV_MENU_ITEM(ID_TB_FONT, "&Font..."),
            KV_MENU_POPUP("Text styling"),
            KV_MENU_ITEM(ID_TB_BOLD, "&Bold"),
            KV_MENU_ITEM(ID_TB_ITALIC, "&Italic"),
            KV_MENU_ITEM(ID_TB_UNDERLINE, "&Underline"),
            KV_MENU_ITEM(ID_TB_STRIKEOUT, "&Strikeout"),
            KV_MENU_END(),
            KV_MENU_SEPARATOR(),
            KV_MENU_POPUP("List"),
            KV_MENU_ITEM(ID_TB_BULLETED, "Bu&lleted"),
            KV_MENU_ITEM(ID_TB_NUMBERED, "Numbered"),
            KV_MENU_POPUP("Numbering format"),
            KV_MENU_ITEM(33185, "Arabic numeral (1,2,3,...)"),
            KV_MENU_ITEM(33183, "Uppercase letter (A,B,C,...)"),
            KV_MENU_ITEM(33184, "Lowercase letter (a,b,c,...)"),
            KV_MENU_ITEM(33181, "Uppercase Roman (I,II,III,...)"),
            KV_MENU_ITEM(33182, "Lowercase Roman (i,ii,iii,...)"),
            KV_MENU_END(),
            KV_MENU_ITEM(ID_TB_RESTART_NUMBERING, "Restart numbering"),
            KV_MENU_ITEM(ID_TB_CONTINUE_NUMBERING, "Continue numbering"),
            KV_MENU_ITEM(ID_TB_LIST_ADVANCED, "Advanced features..."),
            KV_MENU_END(),
            KV_MENU_POPUP("Alignment"),
            KV_MENU_ITEM(ID_TB_ALIGN_LEFT, "Left"),
            KV_MENU_ITEM(ID_TB_ALIGN_CENTRE, "Centre"),
            KV_MENU_ITEM(ID_TB_ALIGN_RIGHT, "Right"),
            KV_MENU_ITEM(ID_TB_ALIGN_JUSTIFY, "Justify"),
            KV_MENU_END(),
            KV_MENU_POPUP("Indent"),
            KV_MENU_ITEM(ID_TB_INDENT_DECREASE, "De&crease"),
            KV_MENU_ITEM(ID_TB_INDENT_INCREASE, "I&ncrease"),
            KV_MENU_END(),
            KV_MENU_SEPARATOR(),
            KV_MENU_POPUP("Table"),
            KV_MENU_ITEM(33191, "Insert new table..."),
            KV_MENU_ITEM(33194, "Table properties..."),
            KV_MENU_ITEM(33193, "Delete table"),
            KV_MENU_ITEM(33197, "Split table before"),
            KV_MENU_ITEM(33198, "Split table after"),
            KV_MENU_ITEM(33234, "Delete rows"),
            KV_MENU_ITEM(33200, "Insert row before"),
            KV_MENU_ITEM(33201, "Insert row after"),
            KV_MENU_ITEM(33204, "Delete column"),
            KV_MENU_ITEM(33205, "Insert column before"),
            KV_MENU_ITEM(33206, "Insert column after"),
            KV_MENU_END(),
            KV_MENU_SEPARATOR(),
            KV_MENU_POPUP("Insert graphic"),
            KV_MENU_ITEM(33207, "Insert graphic from file..."),
            KV_MENU_ITEM(33219, "Insert graphic from library..."),
            KV_MENU_END(),
            KV_MENU_SEPARATOR(),
            KV_MENU_POPUP("Link"),
            KV_MENU_ITEM(ID_TB_INSERT_LINK, "Insert Link"),
            KV_MENU_ITEM(ID_TB_EDIT_LINK, "Edit link"),
            KV_MENU_ITEM(ID_TB_DELETE_LINK, "&Delete Link"),
            KV_MENU_END(),
            KV_MENU_SEPARATOR(),
            KV_MENU_ITEM(33341, "Change speech bubble shape..."),
            KV_MENU_SEPARATOR(),
            KV_MENU_ITEM(ID_TB_SHOW_RULER, "Show Ruler"),
            KV_MENU_POPUP("Text direction"),
            KV_MENU_ITEM(ID_TB_LEFT_TO_RIGHT, "Left to right"),
            KV_MENU_ITEM(ID_TB_RIGHT_TO_LEFT, "Right to left"),
            KV_MENU_END(),
            KV_MENU_POPUP("Textbox order"),
            KV_MENU_ITEM(ID_TB_BRING_TO_TOP, "B&ring to top"),
            KV_MENU_ITEM(ID_TB_BRING_FORWARD, "Bring forward one layer"),
            KV_MENU_ITEM(ID_TB_SEND_TO_BACK, "Send to bac&k"),
            KV_MENU_ITEM(ID_TB_SEND_BACKWARD, "Send backward one layer"),
            KV_MENU_END(),
            KV_MENU_SEPARATOR(),
            KV_MENU_ITEM(ID_TB_KEN_BURNS, "Ken Burns effect ..."),
            KV_MENU_SEPARATOR(),
            KV_MENU_ITEM(ID_TB_PROPERTIES, "Properties..."),
            KV_MENU_END(),
        };
        kv::ui::RegisterMenu(kTextboxMenu, items);
        return true;
    }();
    (void)done;
}

void PruneTextboxMenu(CMenu& popup, bool topicLabel) {
    // Each call looks its position up afresh, since every deletion shifts the items below. Taking
    // the preceding separator along keeps two from meeting: after the three calls "Link" has one
    // separator above it and one below, before "Show Ruler".
    RemoveWithSeparatorBefore(popup, u"Insert graphic");
    RemoveWithSeparatorBefore(popup, u"Table");
    RemoveWithSeparatorBefore(popup, u"Change speech bubble shape...");
    const int list = TextboxMenuPosition(popup, u"List");
    // "Numbering format" is a submenu inside "List", so it has to be found and deleted by position
    // in that inner menu. If either caption is missing the step is skipped.
    if (CMenu* listMenu = list >= 0 ? popup.GetSubMenu(list) : nullptr) {
        const int format = TextboxMenuPosition(*listMenu, u"Numbering format");
        if (format >= 0) {
            listMenu->DeleteMenu(static_cast<UINT>(format), MF_BYPOSITION);
        }
    }
    // Deleting by command also searches submenus, so one loop on the popup reaches items in "Link"
    // and "List". "List" ends up with only "Bulleted" and "Numbered", and "Link" with its insert
    // and delete items.
    for (UINT id : {ID_TB_SHOW_RULER, ID_TB_EDIT_LINK, ID_TB_RESTART_NUMBERING, ID_TB_CONTINUE_NUMBERING,
                    ID_TB_LIST_ADVANCED}) {
        popup.DeleteMenu(id, MF_BYCOMMAND);
    }
    // The items are greyed rather than deleted, so a topic label's menu keeps the same layout.
    if (topicLabel) {
        popup.EnableMenuItem(ID_TB_CUT_TEXTBOX, MF_BYCOMMAND | MF_GRAYED);
        popup.EnableMenuItem(ID_TB_COPY_TEXTBOX, MF_BYCOMMAND | MF_GRAYED);
    }
}
CEditWindow::Kind TextboxWindowKind() {
    CEditWindow::Kind kind;
    kind.forwarded = CEditWindow::kForwardAll;
    kind.rightButton = CEditWindow::RightButton::Menu;
    kind.menu = kTextboxMenu;
    // The ids are matched by position, not by name. The 0 in third place fills a slot that gets no
    // command from this menu; leaving it out would shift every later id by one.
    kind.commands = {ID_TB_CUT_TEXTBOX,   ID_TB_COPY_TEXTBOX,  0,
                     ID_TB_BRING_TO_TOP,  ID_TB_BRING_FORWARD, ID_TB_SEND_TO_BACK,
                     ID_TB_SEND_BACKWARD, ID_TB_PROPERTIES};
    kind.moveResize = CEditWindow::Placement::Size;
    kind.properties = CEditWindow::Placement::Size;
    return kind;
}
} // namespace kv::editor
