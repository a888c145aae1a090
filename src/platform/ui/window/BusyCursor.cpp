// The toolkit's own busy cursor is set on every window of the program one by one, which on a
// screen of question panels cost several milliseconds a time; X gives a window without a cursor
// its parent's, so the top-level windows suffice.
#include "platform/ui/window/BusyCursor.h"

#include <wx/cursor.h>
#include <wx/toplevel.h>

#include <gtk/gtk.h>

namespace kv::ui {
namespace {
GdkWindow* TopLevelGdkWindow(wxWindow* window) {
    return window != nullptr && window->m_widget != nullptr ? gtk_widget_get_window(window->m_widget)
                                                            : nullptr;
}

GdkCursor* WatchCursor() {
    static const wxCursor watch(wxCURSOR_WATCH);
    return watch.GetCursor();
}
} // namespace

void ShowBusyCursor(bool busy) {
    GdkDisplay* display = nullptr;
    for (wxWindow* window : wxTopLevelWindows) {
        GdkWindow* gdk = TopLevelGdkWindow(window);
        if (gdk == nullptr) {
            continue;
        }
        const wxCursor& own = window->GetCursor();
        gdk_window_set_cursor(gdk, busy ? WatchCursor() : own.IsOk() ? own.GetCursor() : nullptr);
        display = gdk_window_get_display(gdk);
    }
    if (display != nullptr) {
        gdk_display_flush(display);
    }
}

bool ShowsBusyCursor(void* topLevel) {
    GdkWindow* gdk = TopLevelGdkWindow(static_cast<wxWindow*>(topLevel));
    return gdk != nullptr && gdk_window_get_cursor(gdk) == WatchCursor();
}
} // namespace kv::ui
