// A press on a disabled control. The toolkit drops it, which would leave the keys with the field
// that had them, behind a control the author meant to type in: the focus goes to the disabled
// control's nearest enabled parent instead (a panel or dialog, which takes no text).
#include "platform/ui/window/NativePeer.h"

#include <gtk/gtk.h>

namespace kv::ui {
namespace {
HWND PeerOfWidget(GtkWidget* widget) {
    const std::vector<HWND> all = AllWindows();
    for (GtkWidget* w = widget; w != nullptr; w = gtk_widget_get_parent(w)) {
        for (HWND h : all) {
            if (h->native && (h->native->m_widget == w || h->native->m_wxwindow == w)) {
                return h;
            }
        }
    }
    return nullptr;
}

void OnPressed(GtkGestureMultiPress* gesture, gint, gdouble, gdouble, gpointer) {
    GtkGesture* g = GTK_GESTURE(gesture);
    const GdkEvent* event = gtk_gesture_get_last_event(g, gtk_gesture_get_last_updated_sequence(g));
    if (event == nullptr) {
        return;
    }
    HWND pressed = PeerOfWidget(gtk_get_event_widget(const_cast<GdkEvent*>(event)));
    if (!IsWindow(pressed) || !(pressed->style & WS_DISABLED)) {
        return;
    }
    HWND keeper = pressed->parent;
    while (IsWindow(keeper) && (keeper->style & WS_DISABLED) && (keeper->style & WS_CHILD)) {
        keeper = keeper->parent;
    }
    if (!IsWindow(keeper) || (keeper->style & WS_DISABLED) || !keeper->native) {
        return;
    }
    // The parent takes the keys itself: its shortcuts still reach the main window, typed text
    // goes nowhere.
    GtkWidget* focus = keeper->native->m_wxwindow ? keeper->native->m_wxwindow : keeper->native->m_widget;
    if (focus == nullptr) {
        return;
    }
    gtk_widget_set_can_focus(focus, TRUE);
    gtk_widget_grab_focus(focus);
    FocusChanged(keeper, false);
}
} // namespace

void WatchDisabledClicks(wxWindow* top) {
    if (top == nullptr || top->m_widget == nullptr) {
        return;
    }
    // Seen on the way down to the pressed widget, before the toolkit drops a press on a disabled one.
    GtkGesture* gesture = gtk_gesture_multi_press_new(top->m_widget);
    gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(gesture), 0);
    gtk_event_controller_set_propagation_phase(GTK_EVENT_CONTROLLER(gesture), GTK_PHASE_CAPTURE);
    g_signal_connect(gesture, "pressed", G_CALLBACK(OnPressed), nullptr);
    g_object_set_data_full(G_OBJECT(top->m_widget), "kv-disabled-clicks", gesture, g_object_unref);
}
} // namespace kv::ui
