// Internal to platform/ui: the light windows of one canvas on the toolkit's side.
//
// A light window is a window of the framework (an HWND with a CWnd, messages, timers) whose
// widget is a LightWidget: a toolkit window object that is never realised on the desktop. The
// framework moves, shows, raises and invalidates it through the ordinary widget calls; the
// LightWidget turns them into changes of the canvas's LightLayer and into repaints of the canvas
// widget, which paints the light windows itself, bottom to top, and hands them their input.
//
// Rectangles are kept in the canvas's document coordinates (client coordinates plus the scroll
// position), so scrolling the canvas carries its light windows along, as it carries native
// children.
#pragma once

#include "platform/ui/canvas/LightLayer.h"

#include <wx/window.h>

#include <functional>

namespace kv::ui {

class LightWidget;

class LightHost {
public:
    // native: the canvas's widget. scroll: the canvas's scroll position (device units), or null.
    LightHost(wxWindow* native, std::function<CPoint()> scroll);
    ~LightHost();
    LightHost(const LightHost&) = delete;
    LightHost& operator=(const LightHost&) = delete;

    wxWindow* Native() const { return m_native; }
    CPoint ScrollPosition() const { return m_scroll ? m_scroll() : CPoint(); }

    // Windows in z-order, and their rectangles in client coordinates.
    LightLayer& Layer() { return m_layer; }
    const LightLayer& Layer() const { return m_layer; }
    CRect ClientRect(const LightWidget* w) const;
    // The topmost shown and enabled light window under a client point.
    LightWidget* HitTest(CPoint client) const;
    std::vector<LightWidget*> BottomToTop() const;

    // Repaints a client area of the canvas (the light windows in it included).
    void Invalidate(const CRect& client);
    void Update();

    // The light window that asked for the focus while the canvas widget had none; taken (and
    // cleared) by the canvas when it gets the focus.
    LightWidget* TakeFocusRequest();

    // Called by the widgets.
    void Attach(LightWidget* w, const CRect& client);
    void Detach(LightWidget* w);
    void Move(LightWidget* w, const CRect& client);

private:
    CRect ToDocument(const CRect& client) const;
    CRect ToClient(const CRect& document) const;

    wxWindow* m_native;
    std::function<CPoint()> m_scroll;
    LightLayer m_layer;
    std::vector<LightWidget*> m_widgets;
    LightWidget* m_focusRequest = nullptr;
    friend class LightWidget;
};

// The toolkit object of one light window.
class LightWidget : public wxWindow {
public:
    // A window on the canvas (client coordinates of the canvas).
    LightWidget(LightHost& host, const CRect& client);
    // A window inside another light window (client coordinates of that window).
    LightWidget(LightWidget& parent, const CRect& client);
    ~LightWidget() override;

    LightWidget* LightParent() const { return m_lightParent; }
    // Children in z-order, bottom first.
    const std::vector<LightWidget*>& LightChildren() const { return m_children; }
    // Shown, and every light window around it too.
    bool IsShownOnCanvas() const;
    // The topmost shown and enabled child (at any depth) under a point of this window's client
    // area, or null.
    LightWidget* ChildAt(CPoint client) const;

    // Null once the canvas has gone.
    LightHost* Host() const { return m_host; }
    // The rectangle in the canvas's client coordinates, nested windows included (the toolkit's
    // GetPosition answers in the parent's client coordinates).
    CRect ClientRect() const;

    bool Show(bool show = true) override;
    bool IsShown() const override { return m_isShown; }
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;
    void Update() override;
    void Raise() override;
    void Lower() override;
    // Keys reach light windows through the canvas: the canvas takes the toolkit's focus.
    void SetFocus() override;
    bool AcceptsFocus() const override { return true; }
    bool IsTopLevel() const override { return false; }
    bool Destroy() override;
    // Moves a nested window into another light window of the same canvas, keeping its rectangle
    // as coordinates of the new parent (as the system's SetParent does); false for any other parent.
    bool Reparent(wxWindowBase* newParent) override;
    bool SetFont(const wxFont& font) override;
    bool SetCursor(const wxCursor& cursor) override;
    bool SetBackgroundColour(const wxColour& colour) override;
    bool SetForegroundColour(const wxColour& colour) override;
    void SetLabel(const wxString& label) override { m_label = label; }
    wxString GetLabel() const override { return m_label; }
    WXWidget GetHandle() const override { return nullptr; }
    const wxCursor& LightCursor() const { return m_cursor; }

    // The canvas has gone: the window no longer shows anywhere.
    void Orphaned();
    // Places the window just below other in the z-order (other null: at the top).
    void PlaceBelow(LightWidget* other);

protected:
    void DoEnable(bool enable) override;
    void DoGetPosition(int* x, int* y) const override;
    void DoGetSize(int* width, int* height) const override;
    void DoGetClientSize(int* width, int* height) const override;
    void DoSetSize(int x, int y, int width, int height, int sizeFlags = wxSIZE_AUTO) override;
    void DoSetClientSize(int width, int height) override;
    void DoMoveWindow(int x, int y, int width, int height) override;
    void DoClientToScreen(int* x, int* y) const override;
    void DoScreenToClient(int* x, int* y) const override;
    void DoGetScreenPosition(int* x, int* y) const override;
    void DoCaptureMouse() override {}
    void DoReleaseMouse() override {}
#if wxUSE_TOOLTIPS
    void DoSetToolTip(wxToolTip* tip) override;
#endif

private:
    friend class LightHost;
    void Invalidate(const CRect& client);
    CPoint PositionInParent() const;
    LightHost* m_host;
    LightWidget* m_lightParent = nullptr;
    std::vector<LightWidget*> m_children;
    CRect m_rect; // nested windows: in the parent's client coordinates
    bool m_enabled = true;
    wxString m_label;
};

} // namespace kv::ui
