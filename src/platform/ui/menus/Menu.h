// CMenu: menus and popup menus, built in code or from a menu table; accelerator tables.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/ui/window/Handles.h"
#include "platform/ui/window/WinStructs.h"

#include <cstddef>

class CBitmap;

class CWnd;

// Menu item flags.
constexpr UINT MF_INSERT = 0x0000;
constexpr UINT MF_CHANGE = 0x0080;
constexpr UINT MF_APPEND = 0x0100;
constexpr UINT MF_DELETE = 0x0200;
constexpr UINT MF_REMOVE = 0x1000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_BITMAP = 0x0004;
constexpr UINT MF_OWNERDRAW = 0x0100;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_MENUBARBREAK = 0x0020;
constexpr UINT MF_MENUBREAK = 0x0040;
constexpr UINT MF_HILITE = 0x0080;
constexpr UINT MF_DEFAULT = 0x1000;
constexpr UINT MFT_RADIOCHECK = 0x0200;
constexpr UINT MF_RADIOCHECK = MFT_RADIOCHECK;
constexpr UINT MFS_GRAYED = 0x0003;
constexpr UINT MFS_CHECKED = MF_CHECKED;
// TrackPopupMenu flags.
constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;
constexpr UINT TPM_TOPALIGN = 0x0000;
constexpr UINT TPM_VCENTERALIGN = 0x0010;
constexpr UINT TPM_BOTTOMALIGN = 0x0020;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;

class CMenu {
public:
    HMENU m_hMenu = nullptr;

    CMenu() = default;
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // The object of a menu handle, owned by the menu (never destroys it).
    static CMenu* FromHandle(HMENU hMenu);
    operator HMENU() const { return m_hMenu; }
    HMENU GetSafeHmenu() const { return m_hMenu; }

    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    // Builds the menu from the registered table of that id.
    BOOL LoadMenu(UINT nIDResource);
    BOOL DestroyMenu();
    BOOL Attach(HMENU hMenu);
    HMENU Detach();

    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, const CString& text = CString());
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, const CString& text = CString());
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, const CString& text = CString());
    BOOL RemoveMenu(UINT nPosition, UINT nFlags);
    BOOL DeleteMenu(UINT nPosition, UINT nFlags);
    // Returns the previous state (MF_ENABLED/MF_GRAYED or MF_CHECKED/MF_UNCHECKED), or (UINT)-1.
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    BOOL CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags);
    BOOL SetDefaultItem(UINT uItem, BOOL fByPos = FALSE);
    // A picture shown beside the item (the unchecked one); the caller keeps the bitmaps alive.
    BOOL SetMenuItemBitmaps(UINT nPosition, UINT nFlags, const CBitmap* pBmpUnchecked,
                            const CBitmap* pBmpChecked);
    UINT GetMenuState(UINT nID, UINT nFlags) const;
    int GetMenuItemCount() const;
    // The command id at a position: 0 for a separator, (UINT)-1 for a popup or a bad position.
    UINT GetMenuItemID(int nPos) const;
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
    CMenu* GetSubMenu(int nPos) const;
    // Shows the menu at a screen point. Without TPM_RETURNCMD the chosen command goes to pWnd as
    // WM_COMMAND and the result is TRUE; with it the result is the command (0 when none).
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = nullptr);

private:
    bool m_owns = false;
    friend struct HMENU__;
};

namespace kv::ui {
// One line of a menu table: a popup opens a level that an End closes.
enum class MenuLine { Popup, Item, Separator, End };
struct MenuTableItem {
    MenuLine kind;
    UINT id;
    const char* text; // UTF-8; "\t" separates the accelerator text
    UINT flags;       // MF_GRAYED, MF_CHECKED ...
};
// Registers a menu table under a resource id (LoadMenu, frames, document templates).
void RegisterMenu(UINT id, const MenuTableItem* items, std::size_t count);
template <std::size_t N> void RegisterMenu(UINT id, const MenuTableItem (&items)[N]) {
    RegisterMenu(id, items, N);
}
bool HasMenu(UINT id);
// A new menu with copies of the items (and popups) of another; nullptr for a bad handle.
HMENU CopyMenu(HMENU source);

// A test answers popup menus: it gets the menu and returns the chosen command (0 for none).
using PopupMenuDriver = UINT (*)(CMenu& menu, void* context);
void SetPopupMenuDriver(PopupMenuDriver driver, void* context);
// The point the last popup menu was tracked at (screen coordinates).
POINT LastPopupMenuPoint();
} // namespace kv::ui

#define KV_MENU_POPUP(text)                                                                                  \
    { kv::ui::MenuLine::Popup, 0, text, 0 }
#define KV_MENU_ITEM(id, text)                                                                               \
    { kv::ui::MenuLine::Item, static_cast<UINT>(id), text, 0 }
#define KV_MENU_ITEM_F(id, text, flags)                                                                      \
    { kv::ui::MenuLine::Item, static_cast<UINT>(id), text, flags }
#define KV_MENU_SEPARATOR()                                                                                  \
    { kv::ui::MenuLine::Separator, 0, nullptr, 0 }
#define KV_MENU_END()                                                                                        \
    { kv::ui::MenuLine::End, 0, nullptr, 0 }

// Accelerator tables.
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FNOINVERT = 0x02;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;
struct ACCEL {
    BYTE fVirt; // FVIRTKEY and the modifier flags
    WORD key;   // a virtual key with FVIRTKEY, else a character
    WORD cmd;
};
namespace kv::ui {
void RegisterAccelerators(UINT id, const ACCEL* items, std::size_t count);
template <std::size_t N> void RegisterAccelerators(UINT id, const ACCEL (&items)[N]) {
    RegisterAccelerators(id, items, N);
}
} // namespace kv::ui
HACCEL LoadAccelerators(UINT id);
HACCEL CreateAcceleratorTable(const ACCEL* items, int count);
BOOL DestroyAcceleratorTable(HACCEL hAccel);
// Sends WM_COMMAND to hWnd for a key message that matches the table; TRUE when one matched.
int TranslateAccelerator(HWND hWnd, HACCEL hAccel, const MSG* lpMsg);
