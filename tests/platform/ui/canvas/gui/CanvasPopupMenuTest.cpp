// A context menu of a window on the canvas, shown for real by the toolkit: it opens from the
// canvas's widget where asked, its items keep the states its owner gave them (the frame around it
// does not update a menu that is not its own), and the item chosen reaches the owner.
#include "platform/ui/canvas/CanvasView.h"

#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/NativePeer.h"
#include "support/ui/GuiTest.h"

#include <gtk/gtk.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include <functional>
#include <vector>

namespace {
constexpr UINT kOwnedCommand = 4101;  // handled by the owner only
constexpr UINT kGreyedCommand = 4102; // greyed by the owner
constexpr UINT kSubCommand = 4103;

class Owner : public CWnd {
public:
    std::vector<UINT> commands;
    int initialised = 0;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM) override {
        commands.push_back(LOWORD(static_cast<DWORD>(wParam)));
        return TRUE;
    }
    afx_msg void OnInitMenuPopup(CMenu*, UINT, BOOL) { ++initialised; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Owner, CWnd)
ON_WM_INITMENUPOPUP()
END_MESSAGE_MAP()

class Frame : public CWnd {
public:
    int initialised = 0;

protected:
    afx_msg void OnInitMenuPopup(CMenu* menu, UINT, BOOL) {
        ++initialised;
        // As a frame does for commands it has no handler for.
        for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
            menu->EnableMenuItem(static_cast<UINT>(i), MF_BYPOSITION | MF_GRAYED);
        }
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Frame, CWnd)
ON_WM_INITMENUPOPUP()
END_MESSAGE_MAP()

class Canvas : public CCanvasView {
public:
    void OnDraw(CDC*) override {}
    void PostNcDestroy() override {}
};

// What the toolkit shows while the menu is up, then the test's answer to it.
struct Shown {
    bool menuUp = false;
    int items = 0;
    std::vector<bool> sensitive;
    std::function<void(GtkMenuShell*)> answer;
    int polls = 0;
};

gboolean WatchMenu(gpointer data) {
    auto* shown = static_cast<Shown*>(data);
    GtkWidget* grab = gtk_grab_get_current();
    if (grab == nullptr || !GTK_IS_MENU(grab)) {
        // Not up yet; give up after a few seconds (the test then fails on menuUp).
        return ++shown->polls < 200 ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
    }
    shown->menuUp = gtk_widget_get_visible(grab);
    GList* children = gtk_container_get_children(GTK_CONTAINER(grab));
    for (GList* c = children; c != nullptr; c = c->next) {
        auto* item = GTK_WIDGET(c->data);
        if (GTK_IS_SEPARATOR_MENU_ITEM(item)) {
            continue;
        }
        ++shown->items;
        shown->sensitive.push_back(gtk_widget_get_sensitive(item));
    }
    g_list_free(children);
    shown->answer(GTK_MENU_SHELL(grab));
    return G_SOURCE_REMOVE;
}

class CanvasPopupMenuTest : public kvtest::GuiTest {
protected:
    void SetUp() override {
        kvtest::GuiTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        ASSERT_TRUE(
            frame.CreateEx(0, nullptr, u"Frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 400), nullptr, 0));
        ASSERT_TRUE(bar.CreateMenu());
        ASSERT_TRUE(file.CreatePopupMenu());
        file.AppendMenu(MF_STRING, 4001, u"Exit");
        bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(file.m_hMenu), u"File");
        ASSERT_TRUE(frame.SetMenu(&bar));
        ASSERT_TRUE(canvas.Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 480, 300), &frame, 1));
        ASSERT_TRUE(
            owner.CreateEx(0, nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(40, 40, 240, 200), &canvas, 2));
        frame.ShowWindow(SW_SHOW);
        kvtest::Pump();
        kv::ui::SetUnattended(false);
    }
    void TearDown() override {
        kv::ui::SetUnattended(true);
        if (!IsSkipped()) {
            frame.SetMenu(nullptr);
            frame.DestroyWindow();
        }
        kvtest::GuiTest::TearDown();
    }
    // Shows the owner's menu at a point of its client area, with the toolkit's own popup.
    void Track(Shown& shown) {
        CMenu menu;
        ASSERT_TRUE(menu.CreatePopupMenu());
        CMenu sub;
        ASSERT_TRUE(sub.CreatePopupMenu());
        sub.AppendMenu(MF_STRING, kSubCommand, u"Inner");
        menu.AppendMenu(MF_STRING, kOwnedCommand, u"Owned");
        menu.AppendMenu(MF_STRING | MF_GRAYED, kGreyedCommand, u"Greyed");
        menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub.m_hMenu), u"More");
        CPoint at(10, 10);
        owner.ClientToScreen(&at);
        g_timeout_add(20, WatchMenu, &shown);
        menu.TrackPopupMenu(TPM_LEFTALIGN, at.x, at.y, &owner);
        kvtest::Pump();
    }

    Frame frame;
    CMenu bar;
    CMenu file;
    Canvas canvas;
    Owner owner;
};

TEST_F(CanvasPopupMenuTest, ALightWindowsMenuOpensKeepsItsStatesAndRunsTheChosenItem) {
    ASSERT_TRUE(CCanvasView::IsLightWindow(&owner));
    EXPECT_EQ(kv::ui::PopupHostOf(owner.m_hWnd), kv::ui::NativeOf(&canvas));

    Shown shown;
    shown.answer = [](GtkMenuShell* menu) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(menu));
        gtk_menu_shell_activate_item(menu, GTK_WIDGET(children->data), TRUE); // "Owned"
        g_list_free(children);
    };
    Track(shown);
    ASSERT_TRUE(shown.menuUp);
    EXPECT_EQ(shown.items, 3);
    EXPECT_EQ(shown.sensitive, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(frame.initialised, 0);
    EXPECT_EQ(owner.initialised, 1);
    EXPECT_EQ(owner.commands, (std::vector<UINT>{kOwnedCommand}));
}

TEST_F(CanvasPopupMenuTest, ADismissedMenuRunsNothingAndTheFramesOwnMenusStillUpdate) {
    Shown shown;
    shown.answer = [](GtkMenuShell* menu) { gtk_menu_shell_cancel(menu); };
    Track(shown);
    ASSERT_TRUE(shown.menuUp);
    EXPECT_TRUE(owner.commands.empty());
    EXPECT_EQ(frame.initialised, 0);

    // The menu bar's popups are the frame's again once the context menu is gone.
    wxMenuEvent open(wxEVT_MENU_OPEN, 0,
                     kv::ui::NativeOf(&frame)->IsTopLevel()
                         ? static_cast<wxFrame*>(kv::ui::NativeOf(&frame))->GetMenuBar()->GetMenu(0)
                         : nullptr);
    kv::ui::NativeOf(&frame)->GetEventHandler()->ProcessEvent(open);
    EXPECT_EQ(frame.initialised, 1);
}
} // namespace
