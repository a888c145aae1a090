/*
 * Keeps menus in memory as trees of items and implements the edits and queries on them. A set of
 * live handles tells which handles may be dereferenced: NewMenu adds to it and FreeMenu takes out.
 * Edits such as ModifyMenu turn an item reference into the menu that holds the item and a position
 * in it, change the item there, then call MenuItemChanged or MenuStructureChanged so that a widget
 * on screen follows. A menu is built item by item or by LoadMenu, which needs its table registered
 * first. A menu owns its popups, so freeing it frees the whole tree.
 */
#include "platform/gfx/CGdiObject.h"
#include "platform/ui/menus/MenuData.h"
#include "platform/ui/window/Wnd.h"

#include <map>
#include <set>
#include <vector>

namespace {
// Handles are checked against this set by address alone, so a stale handle can be tested without
// touching its memory. Being a function-local static, it is constructed on first use, even from
// another file's static initialiser.
std::set<HMENU>& LiveMenus() {
    static std::set<HMENU> s;
    return s;
}

struct MenuTable {
    std::vector<kv::ui::MenuTableItem> items;
};
std::map<UINT, MenuTable>& MenuTables() {
    static std::map<UINT, MenuTable> m;
    return m;
}

HMENU NewMenu(bool popup) {
    auto* h = new HMENU__;
    h->popup = popup;
    LiveMenus().insert(h);
    return h;
}

// Frees the menu and, recursively, its popups. A null handle or one no longer in the live set is
// ignored, so callers may pass the sub of an item that has none. Deleting the menu also deletes
// its handle object, so pointers got from FromHandle die with it.
void FreeMenu(HMENU h) {
    if (!h || !LiveMenus().count(h)) {
        return;
    }
    // The widget links go first, while the popups are still live, because UnrealizeMenu walks the
    // items to reach them.
    kv::ui::UnrealizeMenu(h);
    for (auto& it : h->items) {
        FreeMenu(it.sub);
    }
    LiveMenus().erase(h);
    delete h;
}

// Position of an item by command id (searching popups too); sets owner to the menu holding it.
int FindById(HMENU h, UINT id, HMENU& owner) {
    // This level is searched in full before any popup, so a command on the menu itself wins over
    // the same id deeper down. Popups and separators are passed over because their id stays 0 and
    // would match a search for command 0.
    for (size_t i = 0; i < h->items.size(); ++i) {
        const auto& it = h->items[i];
        if (!(it.flags & MF_POPUP) && !(it.flags & MF_SEPARATOR) && it.id == id) {
            owner = h;
            return static_cast<int>(i);
        }
    }
    for (auto& it : h->items) {
        if (it.sub) {
            int pos = FindById(it.sub, id, owner);
            if (pos >= 0) {
                return pos;
            }
        }
    }
    return -1;
}

// Resolves an item reference (by position or by command) to its menu and position.
bool Resolve(HMENU h, UINT nItem, UINT nFlags, HMENU& owner, int& pos) {
    if (!kv::ui::IsMenu(h)) {
        return false;
    }
    // A position counts in this menu alone; a command id is searched through the popups too, so
    // owner may then differ from h.
    if (nFlags & MF_BYPOSITION) {
        if (nItem >= h->items.size()) {
            return false;
        }
        owner = h;
        pos = static_cast<int>(nItem);
        return true;
    }
    pos = FindById(h, nItem, owner);
    return pos >= 0;
}

MenuItemData MakeItem(UINT nFlags, UINT_PTR nIDNewItem, const CString& text) {
    MenuItemData d;
    // The bits that say how to find or edit an item are not stored. Some share a value with item
    // bits: MF_REMOVE equals MF_DEFAULT and MF_DELETE equals MFT_RADIOCHECK, so those states are
    // set later through SetDefaultItem and CheckMenuRadioItem.
    d.flags = nFlags & ~(MF_BYPOSITION | MF_CHANGE | MF_APPEND | MF_DELETE | MF_REMOVE);
    if (nFlags & MF_POPUP) {
        // With MF_POPUP the id argument is a menu handle, and the item owns that menu from here
        // on.
        d.sub = reinterpret_cast<HMENU>(nIDNewItem);
        if (kv::ui::IsMenu(d.sub)) {
            d.sub->popup = true;
        }
    } else if (!(nFlags & MF_SEPARATOR)) {
        d.id = static_cast<UINT>(nIDNewItem);
    }
    d.text = text;
    d.everChecked = (nFlags & MF_CHECKED) != 0;
    return d;
}
} // namespace

namespace kv::ui {
bool IsMenu(HMENU h) {
    return h && LiveMenus().count(h) != 0;
}

void RegisterMenu(UINT id, const MenuTableItem* items, std::size_t count) {
    // A second registration under the same id replaces the first. The lines are copied but their
    // text pointers are not followed, so the strings must stay valid for as long as LoadMenu may
    // read them.
    MenuTables()[id].items.assign(items, items + count);
}

bool HasMenu(UINT id) {
    return MenuTables().count(id) != 0;
}

HMENU CopyMenu(HMENU source) {
    if (!IsMenu(source)) {
        return nullptr;
    }
    // The copy starts without a handle object or widgets. Popups are copied in depth so that the
    // two trees can be freed independently, while pictures are shared, since items don't own them.
    HMENU copy = NewMenu(source->popup);
    for (const MenuItemData& it : source->items) {
        MenuItemData d = it;
        d.sub = it.sub ? CopyMenu(it.sub) : nullptr;
        copy->items.push_back(std::move(d));
    }
    return copy;
}

void SplitMenuText(const CString& text, CString& label, CString& accel) {
    int tab = text.Find(u'\t');
    if (tab < 0) {
        label = text;
        accel.Empty();
    } else {
        label = text.Left(tab);
        accel = text.Mid(tab + 1);
    }
}
} // namespace kv::ui

CMenu::~CMenu() {
    if (m_owns) {
        DestroyMenu();
    }
}

CMenu* CMenu::FromHandle(HMENU hMenu) {
    if (!kv::ui::IsMenu(hMenu)) {
        return nullptr;
    }
    if (!hMenu->handleObject) {
        // Made on the first request and kept, so repeated calls return the same object. Its m_owns
        // stays false; otherwise its destructor would try to free the menu that is deleting it.
        hMenu->handleObject = std::make_unique<CMenu>();
        hMenu->handleObject->m_hMenu = hMenu;
    }
    return hMenu->handleObject.get();
}

BOOL CMenu::CreateMenu() {
    if (m_hMenu) {
        return FALSE;
    }
    m_hMenu = NewMenu(false);
    m_owns = true;
    return TRUE;
}

BOOL CMenu::CreatePopupMenu() {
    if (m_hMenu) {
        return FALSE;
    }
    m_hMenu = NewMenu(true);
    m_owns = true;
    return TRUE;
}

BOOL CMenu::LoadMenu(UINT nIDResource) {
    auto found = MenuTables().find(nIDResource);
    if (m_hMenu || found == MenuTables().end()) {
        return FALSE;
    }
    HMENU root = NewMenu(false);
    // The top of the stack is the menu now being filled. For the lines Popup "File", Item 100,
    // End, Item 200, the root gets the popup, 100 goes into the popup, End returns to the root,
    // and 200 becomes the root's second item.
    std::vector<HMENU> stack{root};
    for (const auto& line : found->second.items) {
        HMENU cur = stack.back();
        switch (line.kind) {
        case kv::ui::MenuLine::Popup: {
            HMENU sub = NewMenu(true);
            MenuItemData d;
            d.flags = MF_POPUP | line.flags;
            d.sub = sub;
            d.text = CString(line.text ? line.text : "");
            cur->items.push_back(std::move(d));
            stack.push_back(sub);
            break;
        }
        case kv::ui::MenuLine::Item: {
            MenuItemData d;
            d.id = line.id;
            d.flags = line.flags;
            d.text = CString(line.text ? line.text : "");
            d.everChecked = (line.flags & MF_CHECKED) != 0;
            cur->items.push_back(std::move(d));
            break;
        }
        case kv::ui::MenuLine::Separator: {
            MenuItemData d;
            d.flags = MF_SEPARATOR;
            cur->items.push_back(std::move(d));
            break;
        }
        case kv::ui::MenuLine::End:
            // The root is never popped, so a surplus End is ignored and stack.back() stays valid.
            if (stack.size() > 1) {
                stack.pop_back();
            }
            break;
        }
    }
    m_hMenu = root;
    m_owns = true;
    return TRUE;
}

BOOL CMenu::DestroyMenu() {
    if (!m_hMenu) {
        return FALSE;
    }
    // The members are cleared before the free because this object may be the menu's own handle
    // object, which FreeMenu deletes; nothing of it may be touched afterwards.
    HMENU h = m_hMenu;
    m_hMenu = nullptr;
    m_owns = false;
    FreeMenu(h);
    return TRUE;
}

BOOL CMenu::Attach(HMENU hMenu) {
    if (m_hMenu || !kv::ui::IsMenu(hMenu)) {
        return FALSE;
    }
    m_hMenu = hMenu;
    // Attaching takes ownership: the destructor will free this menu unless Detach is called first.
    m_owns = true;
    return TRUE;
}

HMENU CMenu::Detach() {
    HMENU h = m_hMenu;
    m_hMenu = nullptr;
    m_owns = false;
    return h;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const CString& text) {
    if (!kv::ui::IsMenu(m_hMenu)) {
        return FALSE;
    }
    // A popup added here belongs to this menu. A CMenu that created it must Detach it, or its
    // destructor frees the popup and leaves a dead handle in the item.
    m_hMenu->items.push_back(MakeItem(nFlags, nIDNewItem, text));
    kv::ui::MenuStructureChanged(m_hMenu);
    return TRUE;
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, const CString& text) {
    if (!kv::ui::IsMenu(m_hMenu)) {
        return FALSE;
    }
    HMENU owner = m_hMenu;
    // By position, an index past the end appends: with 3 items, 7 becomes 3. By command, an
    // unknown id fails, and a known one may place the new item inside a popup.
    int pos = static_cast<int>(m_hMenu->items.size());
    if (nFlags & MF_BYPOSITION) {
        if (nPosition < m_hMenu->items.size()) {
            pos = static_cast<int>(nPosition);
        }
    } else if (!Resolve(m_hMenu, nPosition, MF_BYCOMMAND, owner, pos)) {
        return FALSE;
    }
    owner->items.insert(owner->items.begin() + pos, MakeItem(nFlags, nIDNewItem, text));
    kv::ui::MenuStructureChanged(owner);
    return TRUE;
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, const CString& text) {
    HMENU owner = nullptr;
    int pos = -1;
    if (!Resolve(m_hMenu, nPosition, nFlags, owner, pos)) {
        return FALSE;
    }
    MenuItemData& d = owner->items[pos];
    MenuItemData n = MakeItem(nFlags, nIDNewItem, text);
    // A change of kind or of popup needs the widget rebuilt; a new text or grayed state is applied
    // in place. Turning a command into a separator, for instance, makes the XOR 0x0800, which is
    // structural.
    bool structural = ((d.flags ^ n.flags) & (MF_POPUP | MF_SEPARATOR)) != 0 || d.sub != n.sub;
    if (d.sub && d.sub != n.sub) {
        // The replaced popup is destroyed, as the platform does for ModifyMenu.
        FreeMenu(d.sub);
    }
    // Once checkable, the item stays so; its widget kind then doesn't depend on whether the new
    // flags include MF_CHECKED.
    n.everChecked = n.everChecked || d.everChecked;
    d = std::move(n);
    if (structural) {
        kv::ui::MenuStructureChanged(owner);
    } else {
        kv::ui::MenuItemChanged(owner, pos);
    }
    return TRUE;
}

BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags) {
    HMENU owner = nullptr;
    int pos = -1;
    if (!Resolve(m_hMenu, nPosition, nFlags, owner, pos)) {
        return FALSE;
    }
    // The popup of a removed item is not freed, so its handle passes to the caller, who must keep
    // or destroy it. DeleteMenu is the variant that frees it.
    owner->items.erase(owner->items.begin() + pos);
    kv::ui::MenuStructureChanged(owner);
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) {
    HMENU owner = nullptr;
    int pos = -1;
    if (!Resolve(m_hMenu, nPosition, nFlags, owner, pos)) {
        return FALSE;
    }
    HMENU sub = owner->items[pos].sub;
    owner->items.erase(owner->items.begin() + pos);
    kv::ui::MenuStructureChanged(owner);
    FreeMenu(sub);
    return TRUE;
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
    HMENU owner = nullptr;
    int pos = -1;
    if (!Resolve(m_hMenu, nIDEnableItem, nEnable, owner, pos)) {
        return static_cast<UINT>(-1);
    }
    MenuItemData& d = owner->items[pos];
    UINT previous = d.flags & (MF_GRAYED | MF_DISABLED);
    // nEnable carries the new state and also MF_BYPOSITION, so it is masked to the two state bits.
    // Enabling an item with flags 0x0009 leaves 0x0008 and returns 0x0001.
    d.flags = (d.flags & ~(MF_GRAYED | MF_DISABLED)) | (nEnable & (MF_GRAYED | MF_DISABLED));
    if (previous != (d.flags & (MF_GRAYED | MF_DISABLED))) {
        kv::ui::MenuItemChanged(owner, pos);
    }
    return previous;
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) {
    HMENU owner = nullptr;
    int pos = -1;
    if (!Resolve(m_hMenu, nIDCheckItem, nCheck, owner, pos)) {
        return static_cast<UINT>(-1);
    }
    MenuItemData& d = owner->items[pos];
    UINT previous = d.flags & MF_CHECKED;
    d.flags = (d.flags & ~MF_CHECKED) | (nCheck & MF_CHECKED);
    // A widget item is created either as checkable or as plain, so the first check forces a
    // rebuild. Later changes of the mark are applied to the existing item.
    bool becameCheckable = (nCheck & MF_CHECKED) && !d.everChecked;
    d.everChecked = d.everChecked || (nCheck & MF_CHECKED);
    if (becameCheckable) {
        kv::ui::MenuStructureChanged(owner);
    } else if (previous != (d.flags & MF_CHECKED)) {
        kv::ui::MenuItemChanged(owner, pos);
    }
    return previous;
}

BOOL CMenu::CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags) {
    if (!kv::ui::IsMenu(m_hMenu)) {
        return FALSE;
    }
    bool found = false;
    for (UINT i = nIDFirst; i <= nIDLast; ++i) {
        HMENU owner = nullptr;
        int pos = -1;
        if (!Resolve(m_hMenu, i, nFlags, owner, pos)) {
            continue;
        }
        MenuItemData& d = owner->items[pos];
        d.flags |= MFT_RADIOCHECK;
        CheckMenuItem(i, (nFlags & MF_BYPOSITION) | (i == nIDItem ? MF_CHECKED : MF_UNCHECKED));
        found = found || i == nIDItem;
    }
    return found ? TRUE : FALSE;
}

BOOL CMenu::SetDefaultItem(UINT uItem, BOOL fByPos) {
    HMENU owner = nullptr;
    int pos = -1;
    if (!Resolve(m_hMenu, uItem, fByPos ? MF_BYPOSITION : MF_BYCOMMAND, owner, pos)) {
        return FALSE;
    }
    // One default per menu: the mark is cleared from the items of the same menu, not from its
    // popups or parent.
    for (auto& it : owner->items) {
        it.flags &= ~MF_DEFAULT;
    }
    owner->items[pos].flags |= MF_DEFAULT;
    return TRUE;
}

BOOL CMenu::SetMenuItemBitmaps(UINT nPosition, UINT nFlags, const CBitmap* pBmpUnchecked, const CBitmap*) {
    HMENU owner = nullptr;
    int pos = -1;
    if (!Resolve(m_hMenu, nPosition, nFlags, owner, pos)) {
        return FALSE;
    }
    owner->items[pos].picture = pBmpUnchecked ? static_cast<HBITMAP>(*pBmpUnchecked) : nullptr;
    kv::ui::MenuStructureChanged(owner);
    return TRUE;
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const {
    HMENU owner = nullptr;
    int pos = -1;
    if (!Resolve(m_hMenu, nID, nFlags, owner, pos)) {
        return static_cast<UINT>(-1);
    }
    const MenuItemData& d = owner->items[pos];
    UINT state = d.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP | MF_DEFAULT |
                            MFT_RADIOCHECK);
    // The size of a popup goes in the bits from 8 up: a plain popup with 3 items gives 0x0300 |
    // 0x0010 = 0x0310.
    if (d.sub) {
        state |= static_cast<UINT>(d.sub->items.size()) << 8;
    }
    return state;
}

int CMenu::GetMenuItemCount() const {
    return kv::ui::IsMenu(m_hMenu) ? static_cast<int>(m_hMenu->items.size()) : -1;
}

UINT CMenu::GetMenuItemID(int nPos) const {
    if (!kv::ui::IsMenu(m_hMenu) || nPos < 0 || nPos >= static_cast<int>(m_hMenu->items.size())) {
        return static_cast<UINT>(-1);
    }
    const MenuItemData& d = m_hMenu->items[nPos];
    if (d.flags & MF_POPUP) {
        return static_cast<UINT>(-1);
    }
    return (d.flags & MF_SEPARATOR) ? 0 : d.id;
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const {
    HMENU owner = nullptr;
    int pos = -1;
    if (!Resolve(m_hMenu, nIDItem, nFlags, owner, pos)) {
        rString.Empty();
        return 0;
    }
    rString = owner->items[pos].text;
    return rString.GetLength();
}

CMenu* CMenu::GetSubMenu(int nPos) const {
    if (!kv::ui::IsMenu(m_hMenu) || nPos < 0 || nPos >= static_cast<int>(m_hMenu->items.size())) {
        return nullptr;
    }
    // An item without a popup has a null sub, for which FromHandle returns nullptr. The result
    // belongs to the submenu and must not be deleted.
    return FromHandle(m_hMenu->items[nPos].sub);
}
