#include "platform/ui/canvas/LightHost.h"

#include <wx/tooltip.h>

#include <algorithm>

namespace kv::ui {

namespace {
wxRect ToWxRect(const CRect& r) { return wxRect(r.left, r.top, r.Width(), r.Height()); }
} // namespace

LightHost::LightHost(wxWindow* native, std::function<CPoint()> scroll) : m_native(native), m_scroll(std::move(scroll)) {}

LightHost::~LightHost() {
    for (LightWidget* w : m_widgets) {
        w->m_host = nullptr;
    }
}

CRect LightHost::ToDocument(const CRect& client) const {
    CRect r = client;
    r.OffsetRect(ScrollPosition());
    return r;
}

CRect LightHost::ToClient(const CRect& document) const {
    CRect r = document;
    const CPoint s = ScrollPosition();
    r.OffsetRect(-s.x, -s.y);
    return r;
}

CRect LightHost::ClientRect(const LightWidget* w) const { return ToClient(m_layer.Rect(w)); }

LightWidget* LightHost::HitTest(CPoint client) const {
    const CPoint s = ScrollPosition();
    auto* key = m_layer.HitTest(CPoint(client.x + s.x, client.y + s.y));
    return const_cast<LightWidget*>(static_cast<const LightWidget*>(key));
}

std::vector<LightWidget*> LightHost::BottomToTop() const {
    std::vector<LightWidget*> out;
    for (LightLayer::Key k : m_layer.BottomToTop()) {
        out.push_back(const_cast<LightWidget*>(static_cast<const LightWidget*>(k)));
    }
    return out;
}

void LightHost::Invalidate(const CRect& client) {
    if (m_native && !client.IsRectEmpty()) {
        m_native->RefreshRect(ToWxRect(client), false);
    }
}

void LightHost::Update() {
    if (m_native) {
        m_native->Update();
    }
}

void LightHost::Attach(LightWidget* w, const CRect& client) {
    m_widgets.push_back(w);
    m_layer.Add(w, ToDocument(client));
}

void LightHost::Detach(LightWidget* w) {
    if (m_layer.IsVisible(w)) {
        Invalidate(ClientRect(w));
    }
    m_layer.Remove(w);
    m_widgets.erase(std::remove(m_widgets.begin(), m_widgets.end(), w), m_widgets.end());
}

void LightHost::Move(LightWidget* w, const CRect& client) {
    const CRect old = ClientRect(w);
    if (old == client) {
        return;
    }
    m_layer.SetRect(w, ToDocument(client));
    if (m_layer.IsVisible(w)) {
        Invalidate(old);
        Invalidate(client);
    }
}

LightWidget::LightWidget(LightHost& host, const CRect& client) : m_host(&host) {
    m_isShown = false;
    host.Attach(this, client);
}

LightWidget::~LightWidget() {
    if (m_host) {
        m_host->Detach(this);
    }
}

CRect LightWidget::ClientRect() const { return m_host ? m_host->ClientRect(this) : CRect(); }

bool LightWidget::Show(bool show) {
    if (show == m_isShown) {
        return false;
    }
    m_isShown = show;
    if (m_host) {
        m_host->Layer().SetVisible(this, show);
        m_host->Invalidate(ClientRect());
    }
    return true;
}

void LightWidget::Refresh(bool, const wxRect* rect) {
    if (!m_host || !m_isShown) {
        return;
    }
    CRect area = ClientRect();
    if (rect) {
        CRect part(area.left + rect->x, area.top + rect->y, area.left + rect->x + rect->width,
                   area.top + rect->y + rect->height);
        area.IntersectRect(area, part);
    }
    m_host->Invalidate(area);
}

void LightWidget::Update() {
    if (m_host) {
        m_host->Update();
    }
}

void LightWidget::Raise() { PlaceBelow(nullptr); }

void LightWidget::Lower() {
    if (m_host) {
        m_host->Layer().SendToBottom(this);
        Refresh();
    }
}

void LightWidget::PlaceBelow(LightWidget* other) {
    if (!m_host) {
        return;
    }
    if (other) {
        m_host->Layer().PlaceBelow(this, other);
    } else {
        m_host->Layer().BringToTop(this);
    }
    Refresh();
}

bool LightWidget::Destroy() {
    delete this;
    return true;
}

bool LightWidget::SetFont(const wxFont& font) {
    m_font = font;
    return true;
}

bool LightWidget::SetCursor(const wxCursor& cursor) {
    m_cursor = cursor;
    return true;
}

bool LightWidget::SetBackgroundColour(const wxColour& colour) {
    m_backgroundColour = colour;
    return true;
}

bool LightWidget::SetForegroundColour(const wxColour& colour) {
    m_foregroundColour = colour;
    return true;
}

void LightWidget::DoEnable(bool enable) {
    if (m_host) {
        m_host->Layer().SetEnabled(this, enable);
    }
}

void LightWidget::DoGetPosition(int* x, int* y) const {
    const CRect r = ClientRect();
    if (x) {
        *x = r.left;
    }
    if (y) {
        *y = r.top;
    }
}

void LightWidget::DoGetSize(int* width, int* height) const {
    const CRect r = ClientRect();
    if (width) {
        *width = r.Width();
    }
    if (height) {
        *height = r.Height();
    }
}

void LightWidget::DoGetClientSize(int* width, int* height) const { DoGetSize(width, height); }

void LightWidget::DoSetSize(int x, int y, int width, int height, int sizeFlags) {
    const CRect r = ClientRect();
    if (x == wxDefaultCoord && !(sizeFlags & wxSIZE_ALLOW_MINUS_ONE)) {
        x = r.left;
    }
    if (y == wxDefaultCoord && !(sizeFlags & wxSIZE_ALLOW_MINUS_ONE)) {
        y = r.top;
    }
    if (width < 0) {
        width = r.Width();
    }
    if (height < 0) {
        height = r.Height();
    }
    DoMoveWindow(x, y, width, height);
}

void LightWidget::DoSetClientSize(int width, int height) {
    const CRect r = ClientRect();
    DoMoveWindow(r.left, r.top, width, height);
}

void LightWidget::DoMoveWindow(int x, int y, int width, int height) {
    if (m_host) {
        m_host->Move(this, CRect(x, y, x + std::max(width, 0), y + std::max(height, 0)));
    }
}

void LightWidget::DoClientToScreen(int* x, int* y) const {
    if (!m_host || !m_host->Native()) {
        return;
    }
    const CRect r = ClientRect();
    const wxPoint origin = m_host->Native()->ClientToScreen(wxPoint(r.left, r.top));
    if (x) {
        *x += origin.x;
    }
    if (y) {
        *y += origin.y;
    }
}

void LightWidget::DoScreenToClient(int* x, int* y) const {
    if (!m_host || !m_host->Native()) {
        return;
    }
    const CRect r = ClientRect();
    const wxPoint origin = m_host->Native()->ClientToScreen(wxPoint(r.left, r.top));
    if (x) {
        *x -= origin.x;
    }
    if (y) {
        *y -= origin.y;
    }
}

void LightWidget::DoGetScreenPosition(int* x, int* y) const {
    int sx = 0;
    int sy = 0;
    DoClientToScreen(&sx, &sy);
    if (x) {
        *x = sx;
    }
    if (y) {
        *y = sy;
    }
}

#if wxUSE_TOOLTIPS
void LightWidget::DoSetToolTip(wxToolTip* tip) {
    // Kept for the canvas, which shows the tip of the window under the pointer.
    wxWindowBase::DoSetToolTip(tip);
}
#endif

} // namespace kv::ui
