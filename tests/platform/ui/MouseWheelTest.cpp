// The mouse wheel over a list box scrolls the list, as the toolkit's own scroll event does it;
// a window the layer draws offers the wheel to its parent.
#include "platform/ui/controls/Controls.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/NativePeer.h"
#include "support/ui/GuiTest.h"

#include <gtk/gtk.h>

namespace {
// Sends the wheel down two paths and checks which window acts on it. On one path GTK gets a scroll
// event for the widget inside a list box: the scroll adjustment must move and the parent's counter
// must stay at zero. On the other, WM_MOUSEWHEEL goes to a plain child window and the counter must
// reach one. The fixture builds a new parent and a filled list for both tests, so the counts start
// from zero.
class Parent : public CWnd {
public:
    int wheels = 0;

protected:
    afx_msg BOOL OnMouseWheel(UINT, short, CPoint) {
        ++wheels;
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Parent, CWnd)
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

// A real scroll event on the widget's window, as the display server's wheel gives it.
void ScrollDown(GtkWidget* widget) {
    GdkWindow* window = gtk_widget_get_window(widget);
    if (GTK_IS_TREE_VIEW(widget)) {
        // A tree view draws its rows in the bin window, so a scroll over a row carries that window
        // and not the widget's outer one.
        window = gtk_tree_view_get_bin_window(GTK_TREE_VIEW(widget));
    }
    GdkEvent* ev = gdk_event_new(GDK_SCROLL);
    // gdk_event_free drops a reference on the event's window, so the event takes one of its own;
    // otherwise the widget would lose a reference it still needs.
    ev->scroll.window = GDK_WINDOW(g_object_ref(window));
    ev->scroll.direction = GDK_SCROLL_DOWN;
    ev->scroll.x = 10;
    ev->scroll.y = 10;
    ev->scroll.time = GDK_CURRENT_TIME;
    gdk_event_set_device(ev, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())));
    gtk_main_do_event(ev);
    gdk_event_free(ev);
}

class MouseWheelTest : public kvtest::GuiTest {
protected:
    void SetUp() override {
        kvtest::GuiTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it is checked again here
        // before any window is made.
        if (IsSkipped()) {
            return;
        }
        g_object_set(gtk_settings_get_default(), "gtk-enable-animations", FALSE, nullptr);
        ASSERT_TRUE(
            parent.CreateEx(0, nullptr, u"Wheel", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY, CRect(10, 10, 210, 110),
                                &parent, 5));
        // Forty rows cannot fit into a list 100 high, so there is something to scroll.
        for (int i = 0; i < 40; ++i) {
            list.AddString(CString::Formatted(u"Template %d", i));
        }
        parent.ShowWindow(SW_SHOW);
        kvtest::Pump();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            parent.DestroyWindow();
        }
        kvtest::GuiTest::TearDown();
    }
    Parent parent;
    CListBox list;
};

TEST_F(MouseWheelTest, TheWheelScrollsAListBoxAndIsNotTakenByItsParent) {
    GtkWidget* scrolled = static_cast<GtkWidget*>(kv::ui::NativeOf(&list)->GetHandle());
    ASSERT_TRUE(GTK_IS_SCROLLED_WINDOW(scrolled));
    GtkAdjustment* v = gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(scrolled));
    ASSERT_EQ(gtk_adjustment_get_value(v), 0.0);
    ScrollDown(gtk_bin_get_child(GTK_BIN(scrolled)));
    kvtest::Pump();
    EXPECT_GT(gtk_adjustment_get_value(v), 0.0);
    EXPECT_EQ(parent.wheels, 0);
}

TEST_F(MouseWheelTest, AWindowWithoutAScrollBarOffersTheWheelToItsParent) {
    CWnd plain;
    ASSERT_TRUE(plain.CreateEx(0, nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(220, 10, 320, 110), &parent, 6));
    kvtest::Pump();
    // The high word holds the signed delta: -120 is one notch down, stored as 0xFF88.
    plain.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
    EXPECT_EQ(parent.wheels, 1);
    plain.DestroyWindow();
}
} // namespace
