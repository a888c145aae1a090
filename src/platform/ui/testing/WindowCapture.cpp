/*
 * Draws a window's GTK widget into a cairo image, then either writes it as PNG or reads one pixel
 * from it. Both public functions render afresh on each call and own the surface they get back.
 * Rendering runs the event loop, so handlers and timers of the program may run during a capture.
 */
#include "platform/ui/testing/WindowCapture.h"

#include "platform/ui/framework/Toolkit.h"
#include "platform/ui/window/NativePeer.h"

#include <cairo.h>
#include <gtk/gtk.h>

namespace kv::ui {
namespace {
// Runs the toolkit until the window's frame clock has finished a frame (style, layout, paint),
// so that every change made before reaches the picture.
void WaitForFrame(GtkWidget* widget) {
    GtkWidget* top = gtk_widget_get_toplevel(widget);
    GdkFrameClock* clock = top ? gtk_widget_get_frame_clock(top) : nullptr;
    if (!clock) {
        // Without a frame clock there is no frame to wait for, so the condition is never true and
        // events run until the limit.
        PumpUntil([](void*) { return false; }, nullptr, 60);
        return;
    }
    struct State {
        bool done = false;
    } state;
    gulong handler = g_signal_connect(
        clock, "after-paint",
        G_CALLBACK(+[](GdkFrameClock*, gpointer data) { static_cast<State*>(data)->done = true; }), &state);
    gtk_widget_queue_draw(top);
    gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_UPDATE);
    // The limit keeps a window that does not paint from blocking the capture for good.
    PumpUntil([](void* data) { return static_cast<State*>(data)->done; }, &state, 500);
    // The handler holds a pointer to the local state, so it must be gone before this function
    // returns.
    g_signal_handler_disconnect(clock, handler);
}

// The window drawn into a new image surface (the caller destroys it); nullptr without a size.
cairo_surface_t* Render(CWnd* w, wxPoint& clientOffset) {
    wxWindow* native = NativeOf(w);
    if (!native) {
        return nullptr;
    }
    PumpEvents();
    GtkWidget* widget = native->GetHandle();
    if (widget) {
        // Two frames: the first applies what changed, the second anything that caused.
        WaitForFrame(widget);
        WaitForFrame(widget);
    }
    if (!widget) {
        return nullptr;
    }
    int width = gtk_widget_get_allocated_width(widget);
    int height = gtk_widget_get_allocated_height(widget);
    // GTK gives a widget a 1 by 1 allocation until it has been laid out, so such a size counts as
    // none.
    if (width <= 1 || height <= 1) {
        return nullptr;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    // White goes in first, so places the widget leaves undrawn come out white.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    gtk_widget_draw(widget, cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    // The picture starts at the window's outer corner, client points at the client area. With an
    // offset of (2, 2), client point (5, 7) is picture point (7, 9).
    clientOffset = native->ClientToScreen(wxPoint(0, 0)) - native->GetScreenPosition();
    return surface;
}
} // namespace

BOOL SaveWindowImage(CWnd* w, const CString& pngPath) {
    wxPoint offset;
    cairo_surface_t* surface = Render(w, offset);
    if (!surface) {
        return FALSE;
    }
    cairo_status_t status = cairo_surface_write_to_png(surface, pngPath.ToUtf8().c_str());
    cairo_surface_destroy(surface);
    return status == CAIRO_STATUS_SUCCESS;
}

COLORREF GetWindowPixel(CWnd* w, CPoint point) {
    wxPoint offset;
    cairo_surface_t* surface = Render(w, offset);
    if (!surface) {
        return 0xFFFFFFFF;
    }
    int x = point.x + offset.x;
    int y = point.y + offset.y;
    // RGB leaves the top byte 0, so this value cannot be mistaken for a real colour.
    COLORREF result = 0xFFFFFFFF;
    if (x >= 0 && y >= 0 && x < cairo_image_surface_get_width(surface) &&
        y < cairo_image_surface_get_height(surface)) {
        const unsigned char* row =
            cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        // An RGB24 pixel has red in bits 16 to 23, a COLORREF has it in the lowest byte: 0xFF8000
        // becomes 0x0080FF.
        auto pixel = *reinterpret_cast<const std::uint32_t*>(row + x * 4);
        result = RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
    cairo_surface_destroy(surface);
    return result;
}
} // namespace kv::ui
