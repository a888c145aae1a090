// Internal to platform/ui: the items of a menu and the widget it is shown with.
#pragma once

#include "platform/gfx/GdiTypes.h"
#include "platform/ui/menus/Menu.h"

#include <memory>
#include <vector>

class wxMenu;
class wxMenuBar;

struct MenuItemData {
    UINT id = 0;
    UINT flags = 0;      // MF_ bits: MF_SEPARATOR, MF_POPUP, MF_GRAYED, MF_CHECKED, MFT_RADIOCHECK ...
    CString text;        // with "&" mnemonics and "\t" accelerator text
    HMENU sub = nullptr; // owned popup
    bool everChecked = false;
    HBITMAP picture = nullptr; // shown beside the text (SetMenuItemBitmaps); not owned
};

struct HMENU__ {
    std::vector<MenuItemData> items;
    bool popup = false;
    std::unique_ptr<CMenu> handleObject; // the object FromHandle returns
    wxMenu* shownMenu = nullptr;         // the widget while the popup is realized
    wxMenuBar* shownBar = nullptr;       // the widget while the menu is a menu bar
};

namespace kv::ui {
bool IsMenu(HMENU h);
// Keeps a realized widget in step with an item that changed; structural changes rebuild it.
void MenuItemChanged(HMENU h, int pos);
void MenuStructureChanged(HMENU h);
// Builds widgets for a menu and its popups (the widgets refer back to the menus).
wxMenu* RealizePopup(HMENU h);
wxMenuBar* RealizeMenuBar(HMENU h);
void UnrealizeMenu(HMENU h);
// The menu shown by a widget.
HMENU MenuOfWidget(const wxMenu* m);
// Command ids inside wx: each command gets a toolkit id of its own (below 0x7FFF and away from the
// toolkit's reserved ids); 0 for a toolkit id that is not a command's.
int ToWxId(UINT id);
UINT FromWxId(int id);
// Splits "&Open\tCtrl+O" into the label and the accelerator text.
void SplitMenuText(const CString& text, CString& label, CString& accel);
} // namespace kv::ui
