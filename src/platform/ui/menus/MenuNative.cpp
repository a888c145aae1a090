// Menus on screen: menu bars of frames, popup menus, and the accelerator tables.
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/menus/MenuData.h"
#include "platform/ui/window/NativePeer.h"

#include <wx/menu.h>

#include <gtk/gtk.h>

#include <map>
#include <set>
#include <unordered_map>
#include <utility>

namespace kv::ui {
namespace {
// Leads from a toolkit event back to the menu. RealizePopup adds an entry and UnrealizeMenu erases
// it, which must happen before the widget is deleted or the key would dangle.
std::unordered_map<const wxMenu*, HMENU>& ByWidget() {
    static std::unordered_map<const wxMenu*, HMENU> m;
    return m;
}

PopupMenuDriver g_popupDriver = nullptr;
// The popup menu being tracked and its owner: its submenus are initialised by the owner alone.
struct TrackedPopup {
    HMENU menu = nullptr;
    HWND owner = nullptr;
    // Checked together with owner through IsLive before a message is sent, as the owner window may
    // go away while the popup is open.
    std::uint64_t serial = 0;
};
// Non-null while TrackPopupMenu is running a popup widget. It points to a local of that call,
// which puts the outer value back when it ends, so nested popups work.
TrackedPopup* g_tracked = nullptr;
POINT g_lastPopupPoint{};

// This map and CommandIds are two directions of one mapping. ToWxId fills both together, and
// entries are not removed, so an id keeps its number while the program runs.
std::unordered_map<UINT, int>& ToolkitIds() {
    static std::unordered_map<UINT, int> m;
    return m;
}
std::unordered_map<int, UINT>& CommandIds() {
    static std::unordered_map<int, UINT> m;
    return m;
}
void* g_popupContext = nullptr;

// "Ctrl+Alt+F1" as a key and modifiers for the accelerator text of a menu item.
bool ParseAccelText(const CString& text, guint& key, GdkModifierType& mods) {
    key = 0;
    mods = static_cast<GdkModifierType>(0);
    CString rest(text);
    rest.Trim();
    if (rest.IsEmpty()) {
        return false;
    }
    std::vector<CString> parts;
    int start = 0;
    // Splits at each plus sign, but a plus that is both the start of a part and the last character
    // is the key itself: "Ctrl++" gives "Ctrl" and "+". The loop runs up to and including the
    // length, so text ending in a separator yields an empty last part, which matches no key below.
    while (start <= rest.GetLength()) {
        int plus = rest.Find(u'+', start);
        if (plus == start && plus == rest.GetLength() - 1) {
            parts.push_back(CString("+"));
            break;
        }
        if (plus < 0) {
            parts.push_back(rest.Mid(start));
            break;
        }
        parts.push_back(rest.Mid(start, plus - start));
        start = plus + 1;
    }
    // All parts but the last must be modifiers. An unknown one fails the parse, and ShowAccelText
    // then falls back to plain text.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        CString m = parts[i];
        m.MakeLowerAscii();
        if (m == "ctrl" || m == "control") {
            mods = static_cast<GdkModifierType>(mods | GDK_CONTROL_MASK);
        } else if (m == "alt") {
            mods = static_cast<GdkModifierType>(mods | GDK_MOD1_MASK);
        } else if (m == "shift") {
            mods = static_cast<GdkModifierType>(mods | GDK_SHIFT_MASK);
        } else {
            return false;
        }
    }
    CString k = parts.back();
    CString lower = k;
    lower.MakeLowerAscii();
    // A single character is taken in lower case, so "Ctrl+S" has Control alone as its modifier;
    // Shift must be spelled out.
    if (k.GetLength() == 1) {
        key = gdk_unicode_to_keyval(kv::ToLower(k[0]));
        return true;
    }
    // A lone "F" was taken above as a letter. For "F12" the digits give n = 12 and the key is
    // GDK_KEY_F1 + 11; a non-digit sets n to -1, so the word is looked up among the names instead.
    if (lower.GetLength() >= 2 && lower[0] == u'f') {
        int n = 0;
        for (int i = 1; i < lower.GetLength(); ++i) {
            if (lower[i] < u'0' || lower[i] > u'9') {
                n = -1;
                break;
            }
            n = n * 10 + (lower[i] - u'0');
        }
        if (n >= 1 && n <= 24) {
            key = GDK_KEY_F1 + static_cast<guint>(n - 1);
            return true;
        }
    }
    static const struct {
        const char* name;
        guint key;
    } names[] = {{"insert", GDK_KEY_Insert},       {"ins", GDK_KEY_Insert},     {"delete", GDK_KEY_Delete},
                 {"del", GDK_KEY_Delete},          {"home", GDK_KEY_Home},      {"end", GDK_KEY_End},
                 {"pgup", GDK_KEY_Page_Up},        {"pgdn", GDK_KEY_Page_Down}, {"enter", GDK_KEY_Return},
                 {"esc", GDK_KEY_Escape},          {"tab", GDK_KEY_Tab},        {"space", GDK_KEY_space},
                 {"backspace", GDK_KEY_BackSpace}, {"up", GDK_KEY_Up},          {"down", GDK_KEY_Down},
                 {"left", GDK_KEY_Left},           {"right", GDK_KEY_Right}};
    for (const auto& n : names) {
        if (lower == n.name) {
            key = n.key;
            return true;
        }
    }
    return false;
}

// Shows the accelerator text beside the label without letting the toolkit act on the keys:
// accelerators go through the frame's table so that disabled commands never run.
void ShowAccelText(wxMenuItem* item, const CString& accel) {
    if (!item || accel.IsEmpty()) {
        return;
    }
    GtkWidget* widget = item->GetMenuItem();
    if (!widget || !GTK_IS_BIN(widget)) {
        return;
    }
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(widget));
    guint key = 0;
    GdkModifierType mods;
    // When the widget has no accelerator label or the text can't be parsed, the text is appended
    // to the label itself, so the user still sees it.
    if (child && GTK_IS_ACCEL_LABEL(child) && ParseAccelText(accel, key, mods)) {
        gtk_accel_label_set_accel(GTK_ACCEL_LABEL(child), key, mods);
    } else {
        item->SetItemLabel(item->GetItemLabel() + "    " + ToWx(accel));
    }
}

wxString LabelOf(const MenuItemData& d, CString& accel) {
    CString label;
    SplitMenuText(d.text, label, accel);
    wxString s = ToWx(label);
    // The toolkit is given a space in place of an empty label, so that an item without text still
    // has one.
    if (s.empty()) {
        s = " ";
    }
    return s;
}

// Builds the widget item for one menu item; popups recurse through RealizePopup. An item marked
// MF_POPUP whose handle is no longer live falls through and becomes a plain entry.
void AppendItem(wxMenu* menu, const MenuItemData& d) {
    if (d.flags & MF_SEPARATOR) {
        menu->AppendSeparator();
        return;
    }
    CString accel;
    wxString label = LabelOf(d, accel);
    if ((d.flags & MF_POPUP) && IsMenu(d.sub)) {
        wxMenuItem* item = menu->AppendSubMenu(RealizePopup(d.sub), label);
        item->Enable(!(d.flags & (MF_GRAYED | MF_DISABLED)));
        return;
    }
    // The kind is fixed here, when the item is constructed. That is why a first check mark goes
    // through MenuStructureChanged, while an item never checked takes up no check mark.
    bool checkable = d.everChecked || (d.flags & MFT_RADIOCHECK);
    auto* item =
        new wxMenuItem(menu, ToWxId(d.id), label, wxEmptyString, checkable ? wxITEM_CHECK : wxITEM_NORMAL);
    // The picture is set before Append, which creates the native item. The check mark, enabled
    // state and accelerator text come after it because they act on that native item.
    if (d.picture && !checkable) {
        wxBitmap picture = BitmapToWx(d.picture);
        if (picture.IsOk()) {
            item->SetBitmap(picture);
        }
    }
    menu->Append(item);
    if (checkable) {
        item->Check((d.flags & MF_CHECKED) != 0);
    }
    item->Enable(!(d.flags & (MF_GRAYED | MF_DISABLED)));
    ShowAccelText(item, accel);
}

void FillPopup(HMENU h, wxMenu* menu) {
    for (const MenuItemData& d : h->items) {
        AppendItem(menu, d);
    }
}

// Empties the widget from the front. Submenus are found by widget, not through the menu's items,
// because callers have already changed the items and a removed popup is no longer listed there.
// Each is unrealized before Destroy deletes its widget.
void ClearPopup(wxMenu* menu) {
    while (menu->GetMenuItemCount() > 0) {
        wxMenuItem* item = menu->FindItemByPosition(0);
        if (wxMenu* sub = item->GetSubMenu()) {
            auto it = ByWidget().find(sub);
            if (it != ByWidget().end()) {
                UnrealizeMenu(it->second);
            }
        }
        menu->Destroy(item);
    }
}

void BindFrameMenus(HWND h);
} // namespace

// Numbers are handed out in order of first use: the first command gets 6000, the next 6001. The
// map size can serve as the counter because nothing is erased. At 0x7FFF the range is used up, and
// wxID_NONE is returned without being stored.
int ToWxId(UINT id) {
    auto it = ToolkitIds().find(id);
    if (it != ToolkitIds().end()) {
        return it->second;
    }
    // Toolkit ids from 6000 up, above the toolkit's own stock ids.
    int next = 6000 + static_cast<int>(ToolkitIds().size());
    if (next >= 0x7FFF) {
        return wxID_NONE;
    }
    ToolkitIds()[id] = next;
    CommandIds()[next] = id;
    return next;
}

UINT FromWxId(int id) {
    auto it = CommandIds().find(id);
    return it == CommandIds().end() ? 0 : it->second;
}

// A frame's popup is brought up to date (WM_INITMENUPOPUP) as the toolkit is about to place it,
// so that items it adds (recent files) are counted in the menu's size; the toolkit's open event
// comes once the menu is placed, and a menu that grew then opened scrolled, its last items hidden.
namespace {
// Popups that OnPopupShow has already brought up to date. The open handler in BindFrameMenus takes
// the mark off again, so the frame gets one WM_INITMENUPOPUP per opening and the next opening
// sends a new one.
std::set<const wxMenu*>& PreparedOnShow() {
    static std::set<const wxMenu*> prepared;
    return prepared;
}

void InitFramePopup(HWND frame, HMENU menu) {
    // The message carries the popup's position on the frame's bar. A popup nested deeper isn't
    // found among the top items and is reported with 0.
    UINT index = 0;
    if (IsMenu(frame->menu ? frame->menu->m_hMenu : nullptr)) {
        const auto& top = frame->menu->m_hMenu->items;
        for (size_t i = 0; i < top.size(); ++i) {
            if (top[i].sub == menu) {
                index = static_cast<UINT>(i);
            }
        }
    }
    Send(frame, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(CMenu::FromHandle(menu)),
         MAKELPARAM(index, FALSE));
}

void OnPopupShow(GtkWidget*, gpointer data) {
    auto* menu = static_cast<wxMenu*>(data);
    HMENU h = MenuOfWidget(menu);
    // The menu bar is known to the topmost menu, so nested popups climb to it. A context menu has
    // no bar, which leaves frame null and ends the call below.
    const wxMenu* top = menu;
    while (top->GetParent() != nullptr) {
        top = top->GetParent();
    }
    wxMenuBar* bar = top->GetMenuBar();
    HWND frame = bar != nullptr ? PeerOfNative(bar->GetFrame()) : nullptr;
    if (h == nullptr || !IsWindow(frame) || g_tracked != nullptr) {
        return; // context menus are brought up to date by their owner
    }
    // Marked before the message goes out, so the open event that follows finds the popup already
    // prepared.
    PreparedOnShow().insert(menu);
    InitFramePopup(frame, h);
}
} // namespace

// Creates the widget for a popup and, through FillPopup, for the popups below it. The caller takes
// over the widget: a bar or parent menu receives it, or TrackPopupMenu deletes it. The menu
// remembers one widget at a time, so realizing it again replaces the link to the earlier one.
wxMenu* RealizePopup(HMENU h) {
    auto* menu = new wxMenu;
    h->shownMenu = menu;
    ByWidget()[menu] = h;
    FillPopup(h, menu);
    g_signal_connect(menu->m_menu, "show", G_CALLBACK(OnPopupShow), menu);
    return menu;
}

wxMenuBar* RealizeMenuBar(HMENU h) {
    auto* bar = new wxMenuBar;
    h->shownBar = bar;
    for (const MenuItemData& d : h->items) {
        CString accel;
        wxString label = LabelOf(d, accel);
        if ((d.flags & MF_POPUP) && IsMenu(d.sub)) {
            bar->Append(RealizePopup(d.sub), label);
        } else {
            // A command on the bar itself opens an empty menu; its item carries the command.
            auto* menu = new wxMenu;
            menu->Append(ToWxId(d.id), label);
            bar->Append(menu, label);
        }
    }
    return bar;
}

// Cuts the links between a menu tree and its widgets without deleting a widget; that is left to
// whoever holds it. Call it before the widget goes away, since later changes would otherwise reach
// a deleted one. On a menu that isn't shown it changes nothing.
void UnrealizeMenu(HMENU h) {
    if (!IsMenu(h)) {
        return;
    }
    if (h->shownMenu) {
        ByWidget().erase(h->shownMenu);
        h->shownMenu = nullptr;
    }
    h->shownBar = nullptr;
    for (auto& it : h->items) {
        if (it.sub) {
            UnrealizeMenu(it.sub);
        }
    }
}

HMENU MenuOfWidget(const wxMenu* m) {
    auto it = ByWidget().find(m);
    return it == ByWidget().end() ? nullptr : it->second;
}

void MenuItemChanged(HMENU h, int pos) {
    if (!IsMenu(h) || pos < 0 || pos >= static_cast<int>(h->items.size())) {
        return;
    }
    const MenuItemData& d = h->items[static_cast<size_t>(pos)];
    if (h->shownBar) {
        CString accel;
        h->shownBar->EnableTop(static_cast<size_t>(pos), !(d.flags & (MF_GRAYED | MF_DISABLED)));
        h->shownBar->SetMenuLabel(static_cast<size_t>(pos), LabelOf(d, accel));
    }
    // A menu that isn't shown as a popup has nothing more to update, and its new state is read
    // when it is next realized.
    if (!h->shownMenu || pos >= static_cast<int>(h->shownMenu->GetMenuItemCount())) {
        return;
    }
    wxMenuItem* item = h->shownMenu->FindItemByPosition(static_cast<size_t>(pos));
    if (!item || item->IsSeparator()) {
        return;
    }
    // A plain item can't take a check mark in place, so a mismatch between the wanted and the
    // actual kind rebuilds the popup. Submenu items have no mark and are left out of the test.
    bool wantCheck = d.everChecked || (d.flags & MFT_RADIOCHECK);
    if (!item->IsSubMenu() && wantCheck != item->IsCheckable()) {
        MenuStructureChanged(h);
        return;
    }
    item->Enable(!(d.flags & (MF_GRAYED | MF_DISABLED)));
    if (item->IsCheckable()) {
        item->Check((d.flags & MF_CHECKED) != 0);
    }
    CString accel;
    wxString label = LabelOf(d, accel);
    // Relabelling sets the bare label and then adds the accelerator again. An item that carries
    // the text in its label compares as different here, but as it is reset first, the text isn't
    // added twice.
    if (item->GetItemLabel() != label) {
        item->SetItemLabel(label);
        ShowAccelText(item, accel);
    }
}

void MenuStructureChanged(HMENU h) {
    if (!IsMenu(h)) {
        return;
    }
    // Only the items are replaced and the popup widget itself stays, because the bar, a parent
    // menu or TrackPopupMenu still holds it. This lets a WM_INITMENUPOPUP handler add items to a
    // popup that is about to open.
    if (h->shownMenu) {
        ClearPopup(h->shownMenu);
        FillPopup(h, h->shownMenu);
    }
    if (h->shownBar) {
        wxMenuBar* bar = h->shownBar;
        while (bar->GetMenuCount() > 0) {
            // Remove hands the menu back to the caller, so it is deleted here, after its links
            // have been cut.
            wxMenu* m = bar->Remove(0);
            if (HMENU sub = MenuOfWidget(m)) {
                UnrealizeMenu(sub);
            }
            delete m;
        }
        for (const MenuItemData& d : h->items) {
            CString accel;
            wxString label = LabelOf(d, accel);
            if ((d.flags & MF_POPUP) && IsMenu(d.sub)) {
                bar->Append(RealizePopup(d.sub), label);
            }
        }
    }
}

void SetPopupMenuDriver(PopupMenuDriver driver, void* context) {
    g_popupDriver = driver;
    g_popupContext = context;
}

POINT LastPopupMenuPoint() {
    return g_lastPopupPoint;
}

namespace {
void BindFrameMenus(HWND h) {
    wxWindow* w = h->native;
    // The serial is captured with the handle, and IsLive checks both before the handlers use the
    // window.
    std::uint64_t serial = h->serial;
    w->Bind(wxEVT_MENU, [h, serial](wxCommandEvent& ev) {
        UINT id = FromWxId(ev.GetId());
        // Id 0 means the toolkit id stands for no command of ours; Skip passes the event on to the
        // toolkit's own handling.
        if (!IsLive(h, serial) || id == 0) {
            ev.Skip();
            return;
        }
        Send(h, WM_COMMAND, MAKEWPARAM(id, 0), 0);
    });
    w->Bind(wxEVT_MENU_OPEN, [h, serial](wxMenuEvent& ev) {
        // Skipped first, so the toolkit goes on with the event whichever way the handler returns.
        ev.Skip();
        if (!IsLive(h, serial)) {
            return;
        }
        HMENU menu = MenuOfWidget(ev.GetMenu());
        if (!menu) {
            return;
        }
        if (g_tracked) {
            // A context menu opened inside the frame is not the frame's: its owner updates it.
            if (menu != g_tracked->menu && IsLive(g_tracked->owner, g_tracked->serial)) {
                Send(g_tracked->owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(CMenu::FromHandle(menu)),
                     MAKELPARAM(0, FALSE));
            }
            return;
        }
        // Sends the message here when the show signal did not do so for this opening.
        if (PreparedOnShow().erase(ev.GetMenu()) == 0) {
            InitFramePopup(h, menu);
        }
    });
}
} // namespace
} // namespace kv::ui

CMenu* CWnd::GetMenu() const {
    return IsWindow(m_hWnd) ? m_hWnd->menu : nullptr;
}

// Shows a menu as the frame's bar, or takes the bar away for null or a dead menu; a window that
// isn't a wxFrame gives FALSE. The frame keeps the CMenu pointer and reads it later, so the object
// must outlive its time as the frame's menu.
BOOL CWnd::SetMenu(CMenu* pMenu) {
    HWND h = m_hWnd;
    auto* frame = IsWindow(h) ? dynamic_cast<wxFrame*>(h->native) : nullptr;
    if (!frame) {
        return FALSE;
    }
    // The handlers are bound once per window, recognised by its serial. Binding them on each call
    // would send every command several times after the menu had been changed.
    static std::set<std::uint64_t> bound;
    if (!bound.count(h->serial)) {
        bound.insert(h->serial);
        kv::ui::BindFrameMenus(h);
    }
    if (h->menu && kv::ui::IsMenu(h->menu->m_hMenu)) {
        // The old menu drops its widgets before the new bar is built. In the reverse order,
        // setting the same menu again would wipe the links just made.
        kv::ui::UnrealizeMenu(h->menu->m_hMenu);
    }
    h->menu = pMenu;
    if (!pMenu || !kv::ui::IsMenu(pMenu->m_hMenu)) {
        frame->SetMenuBar(nullptr);
        return TRUE;
    }
    // A bar that appears or changes height alters the client area, so the size is compared before
    // and after, and the window is told with WM_SIZE if it differs.
    wxSize client = frame->GetClientSize();
    frame->SetMenuBar(kv::ui::RealizeMenuBar(pMenu->m_hMenu));
    if (frame->GetClientSize() != client) {
        wxSize now = frame->GetClientSize();
        h->lastClient = now;
        kv::ui::Send(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(now.x, now.y));
    }
    return TRUE;
}

void CWnd::DrawMenuBar() {
    if (CMenu* menu = GetMenu()) {
        kv::ui::MenuStructureChanged(menu->m_hMenu);
    }
}

namespace kv::ui {
wxWindow* PopupHostOf(HWND h) {
    // Windows drawn on a canvas have no widget of their own: the nearest one that has shows it.
    for (; IsWindow(h); h = h->parent) {
        if (h->native && h->native->GetHandle()) {
            return h->native;
        }
        // The climb ends at the first window that isn't a child, so a dialog doesn't borrow the
        // widget of the window that owns it.
        if (!(h->style & WS_CHILD)) {
            break;
        }
    }
    return nullptr;
}
} // namespace kv::ui

// Lets the owner update the menu, obtains a choice from the driver or from a popup widget, and
// then returns or posts the command. With no driver, an unattended run, a missing window or one
// without a host widget counts as nothing chosen.
BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT) {
    if (!kv::ui::IsMenu(m_hMenu)) {
        return FALSE;
    }
    kv::ui::g_lastPopupPoint = POINT{x, y};
    if (pWnd && IsWindow(pWnd->m_hWnd) && !(nFlags & TPM_NONOTIFY)) {
        // Sent before the widget is built, so items the owner adds or grays now are included in
        // it.
        pWnd->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(this), MAKELPARAM(0, FALSE));
    }
    UINT command = 0;
    if (kv::ui::g_popupDriver) {
        command = kv::ui::g_popupDriver(*this, kv::ui::g_popupContext);
    } else if (wxWindow* w = !kv::ui::IsUnattended() && pWnd ? kv::ui::PopupHostOf(pWnd->m_hWnd) : nullptr) {
        wxMenu* menu = kv::ui::RealizePopup(m_hMenu);
        kv::ui::TrackedPopup tracked{m_hMenu, pWnd->m_hWnd, pWnd->m_hWnd->serial};
        kv::ui::TrackedPopup* outer = std::exchange(kv::ui::g_tracked, &tracked);
        // Blocks until the user chooses or closes the menu. The handlers that run meanwhile see
        // g_tracked and send submenu messages to this owner instead of the frame.
        int chosen = w->GetPopupMenuSelectionFromUser(*menu, w->ScreenToClient(wxPoint(x, y)));
        kv::ui::g_tracked = outer;
        // Links are cut before the delete, so neither the menu nor ByWidget keeps a pointer to the
        // dead widget.
        kv::ui::UnrealizeMenu(m_hMenu);
        delete menu;
        command = chosen == wxID_NONE ? 0 : kv::ui::FromWxId(chosen);
    }
    if (nFlags & TPM_RETURNCMD) {
        return static_cast<BOOL>(command);
    }
    if (command && pWnd) {
        // Posted, not sent, so the owner handles the command after this call has returned.
        pWnd->PostMessage(WM_COMMAND, MAKEWPARAM(command, 0), 0);
    }
    return TRUE;
}

// Accelerator tables.
struct HACCEL__ {
    // Searched in order, so of two entries that match the same key the earlier one wins.
    std::vector<ACCEL> entries;
};

namespace {
std::map<UINT, std::vector<ACCEL>>& AccelTables() {
    static std::map<UINT, std::vector<ACCEL>> m;
    return m;
}
} // namespace

namespace kv::ui {
void RegisterAccelerators(UINT id, const ACCEL* items, std::size_t count) {
    AccelTables()[id].assign(items, items + count);
}
} // namespace kv::ui

HACCEL LoadAccelerators(UINT id) {
    auto it = AccelTables().find(id);
    if (it == AccelTables().end()) {
        return nullptr;
    }
    // Each load makes a separate copy that the caller frees with DestroyAcceleratorTable.
    // Registering the id again later doesn't change tables already loaded.
    auto* h = new HACCEL__;
    h->entries = it->second;
    return h;
}

HACCEL CreateAcceleratorTable(const ACCEL* items, int count) {
    if (!items || count <= 0) {
        return nullptr;
    }
    auto* h = new HACCEL__;
    h->entries.assign(items, items + count);
    return h;
}

BOOL DestroyAcceleratorTable(HACCEL hAccel) {
    delete hAccel;
    return TRUE;
}

int TranslateAccelerator(HWND hWnd, HACCEL hAccel, const MSG* lpMsg) {
    if (!hAccel || !lpMsg || !IsWindow(hWnd)) {
        return 0;
    }
    // The modifiers are read from the keyboard state, as the message doesn't carry them; bit
    // 0x8000 means the key is down.
    BYTE mods = 0;
    if (GetKeyState(VK_SHIFT) & 0x8000) {
        mods |= FSHIFT;
    }
    if (GetKeyState(VK_CONTROL) & 0x8000) {
        mods |= FCONTROL;
    }
    if (GetKeyState(VK_MENU) & 0x8000) {
        mods |= FALT;
    }
    for (const ACCEL& a : hAccel->entries) {
        bool match = false;
        if (a.fVirt & FVIRTKEY) {
            // Virtual keys need exactly the listed modifiers: with Ctrl and Shift held, mods is
            // 0x0C, so an entry with FCONTROL alone (0x08) doesn't match.
            match = (lpMsg->message == WM_KEYDOWN || lpMsg->message == WM_SYSKEYDOWN) &&
                    lpMsg->wParam == a.key && (a.fVirt & (FSHIFT | FCONTROL | FALT)) == mods;
        } else {
            // For characters only Alt is compared, since Shift and Control already show in which
            // character arrives.
            match = (lpMsg->message == WM_CHAR || lpMsg->message == WM_SYSCHAR) && lpMsg->wParam == a.key &&
                    ((a.fVirt & FALT) != 0) == ((mods & FALT) != 0);
        }
        if (match) {
            // The high word 1 marks the command as coming from an accelerator; menu choices send 0
            // there.
            kv::ui::Send(hWnd, WM_COMMAND, MAKEWPARAM(a.cmd, 1), 0);
            return 1;
        }
    }
    return 0;
}
