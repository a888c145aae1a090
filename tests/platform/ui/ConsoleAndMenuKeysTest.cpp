// Keys the desktop would take for itself: F10 (the toolkit's menu-bar key) and Ctrl+Alt+F1..F12
// (the console switches of the keyboard map) reach the program's windows.
#include "platform/ui/window/NativePeer.h"
#include "platform/ui/window/Wnd.h"
#include "support/ui/GuiTest.h"

#include <gtk/gtk.h>
#include <wx/event.h>
#include <wx/window.h>

#include <vector>

namespace {
// Checks that keys a desktop tends to keep for itself reach a window. The recorder stores the key
// and message kind of each key-down in two vectors that grow together, without passing it on to
// CWnd. One test reads the toolkit's setting, the other feeds key events to the recorder's native
// window and compares the vectors.
class KeyRecorder : public CWnd {
public:
    std::vector<UINT> keys;
    std::vector<UINT> messages;

protected:
    afx_msg void OnKeyDown(UINT key, UINT, UINT) {
        keys.push_back(key);
        messages.push_back(WM_KEYDOWN);
    }
    afx_msg void OnSysKeyDown(UINT key, UINT, UINT) {
        keys.push_back(key);
        messages.push_back(WM_SYSKEYDOWN);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(KeyRecorder, CWnd)
ON_WM_KEYDOWN()
ON_WM_SYSKEYDOWN()
END_MESSAGE_MAP()

class ConsoleAndMenuKeys : public kvtest::GuiTest {};

TEST_F(ConsoleAndMenuKeys, TheToolkitKeepsNoMenuBarKey) {
    if (IsSkipped()) {
        return;
    }
    gchar* accel = nullptr;
    g_object_get(gtk_settings_get_default(), "gtk-menu-bar-accel", &accel, nullptr);
    // The setting may be null, and the string is a copy owned here, so it is taken over before
    // g_free.
    const std::string value = accel ? accel : "";
    g_free(accel);
    EXPECT_EQ(value, "");
}

TEST_F(ConsoleAndMenuKeys, ConsoleSwitchSymbolsArriveAsFunctionKeysWithCtrlAlt) {
    if (IsSkipped()) {
        return;
    }
    KeyRecorder w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, u"Keys", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
    wxWindow* native = w.m_hWnd->native;
    ASSERT_NE(native, nullptr);
    for (UINT i = 0; i < 12; ++i) {
        wxKeyEvent ev(wxEVT_KEY_DOWN);
        ev.SetEventObject(native);
        // With no translated key, the raw symbol has to identify the key: i = 3 must arrive as
        // VK_F4.
        ev.m_keyCode = WXK_NONE;
        ev.m_rawCode = kv::ui::kSwitchConsole1 + i;
        ev.SetControlDown(true);
        ev.SetRawControlDown(true);
        ev.SetAltDown(true);
        native->GetEventHandler()->ProcessEvent(ev);
        wxKeyEvent up(wxEVT_KEY_UP);
        up.SetEventObject(native);
        up.m_keyCode = WXK_NONE;
        up.m_rawCode = kv::ui::kSwitchConsole1 + i;
        native->GetEventHandler()->ProcessEvent(up);
    }
    ASSERT_EQ(w.keys.size(), 12u);
    for (UINT i = 0; i < 12; ++i) {
        EXPECT_EQ(w.keys[i], VK_F1 + i);
        // Index 9 is F10, a system key in its own right; the others arrive as WM_KEYDOWN although
        // Alt is down, because Ctrl is down too.
        EXPECT_EQ(w.messages[i], static_cast<UINT>(i == 9 ? WM_SYSKEYDOWN : WM_KEYDOWN)) << i;
    }
    w.DestroyWindow();
}
} // namespace
