/*
 * Passes key events through the toolkit's input method for text windows the program draws, and
 * shows the text being composed at their caret. FilterKeyThroughInputMethod finds the focused text
 * window, hooks the host widget's GtkIMContext on first use and lets it filter the event. The
 * context's preedit signals come back to OnPreeditChanged, which fills, moves or hides a popup
 * shared through g_popup. That popup belongs to the toolkit's window tree and clears the pointer
 * when it is destroyed. A focus change hides it and resets the newly focused context.
 */
#include "platform/ui/window/InputMethod.h"

#include "platform/ui/window/NativePeer.h"

#include <wx/dcbuffer.h>
#include <wx/popupwin.h>
#include <wx/settings.h>

#include <gtk/gtk.h>

#include <algorithm>

namespace kv::ui {
namespace {

constexpr const char* kPreeditHooked = "kv-preedit-hooked";

// The text being composed, drawn underlined in a small window laid over the caret.
class PreeditPopup : public wxPopupWindow {
public:
    explicit PreeditPopup(wxWindow* parent) : wxPopupWindow(parent, wxBORDER_NONE) {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) { Paint(); });
        Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& ev) {
            ev.Skip();
            Forget();
        });
    }

    void ShowAt(const wxString& text, int cursor, const wxRect& caret) {
        m_text = text;
        m_cursor = cursor;
        wxClientDC measure(this);
        measure.SetFont(Font());
        const wxSize extent = measure.GetTextExtent(text);
        const int height = std::max(extent.y + 2, caret.height);
        // The bottom edge is kept on the caret's: for a caret at y = 100, 16 high, and text 20
        // high, the height is 22 and the top 94, so both end at 116. The extra width leaves room
        // for the margin and the cursor line after the last character.
        SetSize(caret.x, caret.y + caret.height - height, extent.x + 3, height);
        m_font = Font();
        if (!IsShown()) {
            Show();
        }
        Refresh();
        Update();
    }

private:
    void Forget();

    static wxFont Font() { return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT); }

    void Paint() {
        wxAutoBufferedPaintDC dc(this);
        const wxSize size = GetClientSize();
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(m_font);
        dc.SetTextForeground(*wxBLACK);
        const wxSize extent = dc.GetTextExtent(m_text);
        const int y = (size.y - extent.y) / 2;
        dc.DrawText(m_text, 1, y);
        dc.SetPen(wxPen(*wxBLACK, 1));
        dc.DrawLine(1, y + extent.y, 1 + extent.x, y + extent.y);
        // The cursor counts characters, so the width of the text before it gives the line's place.
        const int at = 1 + dc.GetTextExtent(m_text.Left(static_cast<size_t>(std::max(m_cursor, 0)))).x;
        dc.DrawLine(at, y, at, y + extent.y);
    }

    wxString m_text;
    int m_cursor = 0;
    wxFont m_font;
};

PreeditPopup* g_popup = nullptr;

// The window goes with its top-level window too.
void PreeditPopup::Forget() {
    // HidePreedit may already have cleared the pointer and a newer popup taken its place; that one
    // must stay.
    if (g_popup == this) {
        g_popup = nullptr;
    }
}

void HidePreedit() {
    if (g_popup != nullptr) {
        g_popup->Destroy();
        g_popup = nullptr;
    }
}

bool IsWithin(HWND h, HWND ancestor) {
    // Stops at the first window that is not a child, so an owned dialog does not count as within
    // its owner.
    for (HWND w = h; IsWindow(w); w = (w->style & WS_CHILD) ? w->parent : nullptr) {
        if (w == ancestor) {
            return true;
        }
    }
    return false;
}

// The focused window that takes typed text within h, and its caret in h's widget coordinates.
HWND TextTarget(HWND h, wxRect& caretInHost) {
    HWND focus = GetFocusHandle();
    if (!IsWindow(h) || !h->native || !IsWindow(focus) || !focus->cls || !IsWithin(focus, h)) {
        return nullptr;
    }
    CRect caret;
    if (!focus->cls->TextCaret(focus, caret)) {
        return nullptr;
    }
    // The difference of the two screen origins moves the caret from the focused window to h:
    // origins (120, 80) and (100, 50) turn a left of 5 into 25.
    const wxPoint origin = ClientOriginOnScreen(focus) - h->native->ClientToScreen(wxPoint(0, 0));
    caretInHost = wxRect(origin.x + caret.left, origin.y + caret.top, std::max(1, caret.Width()),
                         std::max(1, caret.Height()));
    return focus;
}

void OnPreeditChanged(GtkIMContext* context, gpointer) {
    // The widget that has the toolkit's focus owns the context that composes.
    wxWindow* host = wxWindow::FindFocus();
    // A signal from a context whose widget lost the focus must not place text at another window's
    // caret.
    if (host == nullptr || host->m_imContext != context) {
        HidePreedit();
        return;
    }
    gchar* text = nullptr;
    gint cursor = 0;
    gtk_im_context_get_preedit_string(context, &text, nullptr, &cursor);
    const wxString preedit = wxString::FromUTF8(text ? text : "");
    g_free(text);
    HWND h = NearestPeer(host);
    wxRect caret;
    if (preedit.empty() || TextTarget(h, caret) == nullptr) {
        HidePreedit();
        return;
    }
    if (g_popup == nullptr) {
        g_popup = new PreeditPopup(wxGetTopLevelParent(host));
    }
    g_popup->ShowAt(preedit, cursor, wxRect(host->ClientToScreen(caret.GetPosition()), caret.GetSize()));
}

// The context wx keeps for a generic window: its commits already arrive as wxEVT_CHAR; the preedit
// is ours to show.
GtkIMContext* ContextOf(wxWindow* w) {
    GtkIMContext* context = w->m_imContext;
    // The mark on the context keeps the signals from being connected again with each key.
    if (context != nullptr && g_object_get_data(G_OBJECT(context), kPreeditHooked) == nullptr) {
        g_object_set_data(G_OBJECT(context), kPreeditHooked, GINT_TO_POINTER(1));
        // Tells the method that the client draws the preedit itself.
        gtk_im_context_set_use_preedit(context, TRUE);
        g_signal_connect(context, "preedit-changed", G_CALLBACK(OnPreeditChanged), nullptr);
        g_signal_connect(context, "preedit-end", G_CALLBACK(OnPreeditChanged), nullptr);
    }
    return context;
}
} // namespace

bool FilterKeyThroughInputMethod(HWND h) {
    wxRect caret;
    if (TextTarget(h, caret) == nullptr || wxWindow::FindFocus() != h->native) {
        return false;
    }
    GtkIMContext* context = ContextOf(h->native);
    if (context == nullptr) {
        return false;
    }
    GdkEvent* event = gtk_get_current_event();
    if (event == nullptr) {
        return false; // not a key press from the display (a simulated one)
    }
    bool taken = false;
    // Committed text is delivered during filtering, and its handlers may destroy the window; the
    // serial tells whether h is still the same one.
    const std::uint64_t serial = h->serial;
    if (event->type == GDK_KEY_PRESS || event->type == GDK_KEY_RELEASE) {
        GdkRectangle where{caret.x, caret.y, caret.width, caret.height};
        gtk_im_context_set_cursor_location(context, &where);
        // Commits made while filtering carry this key's modifiers and time. Releases count too:
        // hex entry ends when its modifiers are let go.
        h->native->m_imKeyEvent = &event->key;
        taken = gtk_im_context_filter_keypress(context, &event->key) != FALSE;
        if (IsLive(h, serial) && h->native) {
            h->native->m_imKeyEvent = nullptr;
        }
    }
    // The event is our own copy. m_imKeyEvent points into it, so it is cleared before this.
    gdk_event_free(event);
    return taken;
}

void InputMethodFocusMoved() {
    HidePreedit();
    wxWindow* focused = wxWindow::FindFocus();
    if (focused != nullptr && focused->m_imContext != nullptr) {
        // Drops what the newly focused context may still hold of an earlier composition.
        gtk_im_context_reset(focused->m_imContext);
    }
}
} // namespace kv::ui
