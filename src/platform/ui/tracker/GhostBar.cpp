/*
 * Shows a plain grey child window over a host window as a movable bar. The first move creates it,
 * later moves reuse it, and hiding destroys it, so the next move makes a new one.
 */
#include "platform/ui/tracker/GhostBar.h"

#include "platform/ui/window/NativePeer.h"

#include <wx/weakref.h>

namespace kv::ui {

// Weak references become null when their window is destroyed, so a host that takes the bar down
// with it leaves no dangling pointer.
struct GhostBar::Impl {
    wxWeakRef<wxWindow> host;
    wxWeakRef<wxWindow> bar;
};

GhostBar::GhostBar(CWnd* over) : m_impl(std::make_unique<Impl>()) {
    wxWindow* w = NativeOf(over);
    if (w && w->GetHandle()) {
        m_impl->host = w;
    }
}

GhostBar::~GhostBar() {
    if (m_impl->bar) {
        m_impl->bar->Destroy();
    }
}

void GhostBar::MoveTo(const CRect& client) {
    // The rectangle is kept even if the host is gone and nothing can be shown.
    m_rect = client;
    if (!m_impl->host) {
        return;
    }
    if (!m_impl->bar) {
        m_impl->bar = new wxWindow(
            m_impl->host, wxID_ANY, wxPoint(client.left, client.top),
            wxSize(std::max<int>(client.Width(), 1), std::max<int>(client.Height(), 1)), wxBORDER_NONE);
        // The system's face colour, darkened so that it shows over panes of that colour too.
        m_impl->bar->SetBackgroundColour(wxColour(128, 128, 128));
    }
    m_impl->bar->SetSize(client.left, client.top, std::max<int>(client.Width(), 1),
                         std::max<int>(client.Height(), 1));
    m_impl->bar->Show();
    m_impl->bar->Raise();
    m_impl->bar->Update();
}

void GhostBar::Hide() {
    if (m_impl->bar) {
        m_impl->bar->Destroy();
        m_impl->bar = nullptr;
    }
    m_rect.SetRectEmpty();
}

bool GhostBar::IsShown() const {
    return m_impl->bar && m_impl->bar->IsShown();
}

} // namespace kv::ui
