/*
 * Manages child windows that have no native window of their own, only a place on a shared one. The
 * host's layer holds the top-level widgets in document coordinates, and the scroll callback
 * converts these to client coordinates. A nested widget stores its rectangle relative to its light
 * parent instead, so its place is found by walking up the parents. Hit tests run down from the
 * layer through the children, while repaint requests run up to the native window. Widgets may
 * outlive the host, which clears their back pointers when it goes.
 */
#include "platform/ui/canvas/LightHost.h"

#include <wx/tooltip.h>

#include <algorithm>
#include <utility>

namespace kv::ui {

namespace {
wxRect ToWxRect(const CRect& r) {
    return wxRect(r.left, r.top, r.Width(), r.Height());
}
} // namespace

LightHost::LightHost(wxWindow* native, std::function<CPoint()> scroll)
    : m_native(native), m_scroll(std::move(scroll)) {}

namespace {
void Orphan(LightWidget* w, std::vector<LightWidget*>& seen);
} // namespace

LightHost::~LightHost() {
    // The host does not delete its widgets. It clears their host pointers, nested ones included,
    // so that their own destructors do not call Detach on a host that is gone.
    std::vector<LightWidget*> seen;
    for (LightWidget* w : m_widgets) {
        Orphan(w, seen);
    }
}

CRect LightHost::ToDocument(const CRect& client) const {
    CRect r = client;
    // With the canvas scrolled down by 200, a client top of 50 is stored as 250. Scrolling
    // therefore needs no update of the stored rectangles.
    r.OffsetRect(ScrollPosition());
    return r;
}

CRect LightHost::ToClient(const CRect& document) const {
    CRect r = document;
    const CPoint s = ScrollPosition();
    r.OffsetRect(-s.x, -s.y);
    return r;
}

CRect LightHost::ClientRect(const LightWidget* w) const {
    return ToClient(m_layer.Rect(w));
}

LightWidget* LightHost::HitTest(CPoint client) const {
    const CPoint s = ScrollPosition();
    auto* key = m_layer.HitTest(CPoint(client.x + s.x, client.y + s.y));
    // The layer's keys are the LightWidget pointers handed over in Attach, so the cast gets the
    // same pointer back.
    auto* top = const_cast<LightWidget*>(static_cast<const LightWidget*>(key));
    if (!top) {
        return nullptr;
    }
    // The layer knows only top-level widgets. The point is made relative to the one found, and
    // ChildAt looks for the deepest child there; without one, the top-level widget is the hit.
    const CRect r = top->ClientRect();
    LightWidget* inner = top->ChildAt(CPoint(client.x - r.left, client.y - r.top));
    return inner ? inner : top;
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
        // The false asks for a repaint without erasing the background.
        m_native->RefreshRect(ToWxRect(client), false);
    }
}

void LightHost::Update() {
    if (m_native) {
        m_native->Update();
    }
}

LightWidget* LightHost::TakeFocusRequest() {
    // Reads and clears in one step, so each request is handed out once.
    return std::exchange(m_focusRequest, nullptr);
}

void LightHost::Attach(LightWidget* w, const CRect& client) {
    m_widgets.push_back(w);
    m_layer.Add(w, ToDocument(client));
}

void LightHost::Detach(LightWidget* w) {
    // A pending request must not outlive its widget, or TakeFocusRequest would return a dangling
    // pointer.
    if (m_focusRequest == w) {
        m_focusRequest = nullptr;
    }
    // Visibility and rectangle come from the layer, so the area has to be invalidated before the
    // widget is removed from it.
    if (m_layer.IsVisible(w)) {
        Invalidate(ClientRect(w));
    }
    m_layer.Remove(w);
    m_widgets.erase(std::remove(m_widgets.begin(), m_widgets.end(), w), m_widgets.end());
}

void LightHost::Move(LightWidget* w, const CRect& client) {
    // The old place is read before the layer changes, as both the uncovered and the newly covered
    // area need a repaint.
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

namespace {
void Orphan(LightWidget* w, std::vector<LightWidget*>& seen) {
    // A widget already visited is skipped, so each one is handled once.
    if (std::find(seen.begin(), seen.end(), w) != seen.end()) {
        return;
    }
    seen.push_back(w);
    for (LightWidget* c : w->LightChildren()) {
        Orphan(c, seen);
    }
    w->Orphaned();
}
} // namespace

void LightWidget::Orphaned() {
    m_host = nullptr;
}

LightWidget::LightWidget(LightHost& host, const CRect& client) : m_host(&host) {
    // Starts hidden, so the first Show(true) counts as a change and is passed on to the layer.
    m_isShown = false;
    host.Attach(this, client);
}

LightWidget::LightWidget(LightWidget& parent, const CRect& client)
    : m_host(parent.m_host), m_lightParent(&parent), m_rect(client) {
    m_isShown = false;
    // The list runs bottom to top, so a new child starts above its siblings. The host's layer is
    // not told about nested widgets.
    parent.m_children.push_back(this);
}

LightWidget::~LightWidget() {
    // Children normally go first (the framework destroys them with their parent).
    for (LightWidget* c : m_children) {
        // Children still left are cut loose, not deleted. With both pointers null, their
        // destructors touch neither this parent nor the host.
        c->m_lightParent = nullptr;
        c->m_host = nullptr;
    }
    if (m_lightParent) {
        // Has to come before unlinking, while the parent can still give the position.
        Invalidate(ClientRect());
        auto& siblings = m_lightParent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else if (m_host) {
        m_host->Detach(this);
    }
}

bool LightWidget::Reparent(wxWindowBase* newParent) {
    auto* parent = dynamic_cast<LightWidget*>(newParent);
    // Works only for a nested widget moving to another light parent on the same host; top-level
    // widgets and native parents are refused.
    if (parent == nullptr || m_lightParent == nullptr || parent->m_host != m_host) {
        return false;
    }
    if (parent == m_lightParent) {
        return true;
    }
    // Walks up from the new parent. Meeting this widget there would mean a cycle, in which
    // ClientRect would recurse without end.
    for (const LightWidget* w = parent; w != nullptr; w = w->m_lightParent) {
        if (w == this) {
            return false; // into its own child
        }
    }
    // The old area is invalidated before the move and the new one after it. m_rect is kept, so a
    // child at (10, 10) goes from (110, 110) to (60, 60) when its parent changes from one at (100,
    // 100) to one at (50, 50).
    Invalidate(ClientRect());
    auto& siblings = m_lightParent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_lightParent = parent;
    parent->m_children.push_back(this);
    wxWindowBase::Reparent(newParent);
    Invalidate(ClientRect());
    return true;
}

CRect LightWidget::ClientRect() const {
    // Adds up the parents' origins: (5, 5) inside a widget at (20, 30) on one at (100, 100) gives
    // (125, 135). A top-level widget without a host gives an empty rectangle.
    if (m_lightParent) {
        CRect r = m_rect;
        r.OffsetRect(m_lightParent->ClientRect().TopLeft());
        return r;
    }
    return m_host ? m_host->ClientRect(this) : CRect();
}

bool LightWidget::IsShownOnCanvas() const {
    for (const LightWidget* w = this; w; w = w->m_lightParent) {
        if (!w->m_isShown) {
            return false;
        }
    }
    return m_host != nullptr;
}

LightWidget* LightWidget::ChildAt(CPoint client) const {
    // Goes backwards because the last child is the topmost. A hidden or disabled child is passed
    // over with all it contains, so the point can reach a sibling below.
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        LightWidget* c = *it;
        if (c->m_isShown && c->m_enabled && c->m_rect.PtInRect(client)) {
            LightWidget* inner = c->ChildAt(CPoint(client.x - c->m_rect.left, client.y - c->m_rect.top));
            return inner ? inner : c;
        }
    }
    return nullptr;
}

void LightWidget::Invalidate(const CRect& client) {
    if (m_host && !client.IsRectEmpty()) {
        m_host->Invalidate(client);
    }
}

bool LightWidget::Show(bool show) {
    if (show == m_isShown) {
        return false;
    }
    m_isShown = show;
    // The layer tracks top-level widgets only; for nested ones, painting and ChildAt read the
    // widget's own flag.
    if (m_host && !m_lightParent) {
        m_host->Layer().SetVisible(this, show);
    }
    // Refresh would not do here: it ignores hidden widgets, and the area of one just hidden must
    // be repainted too.
    Invalidate(ClientRect());
    return true;
}

void LightWidget::Refresh(bool, const wxRect* rect) {
    if (!m_host || !IsShownOnCanvas()) {
        return;
    }
    CRect area = ClientRect();
    if (rect) {
        // The rectangle is in the widget's coordinates, so it is shifted and then clipped. In a
        // window at (100, 50)-(200, 100), a 50 by 10 part at (80, 10) becomes (180, 60)-(200, 70).
        CRect part(area.left + rect->x, area.top + rect->y, area.left + rect->x + rect->width,
                   area.top + rect->y + rect->height);
        area.IntersectRect(area, part);
    }
    Invalidate(area);
}

void LightWidget::Update() {
    if (m_host) {
        // Flushes the pending repaints of the whole native window, not just this widget's.
        m_host->Update();
    }
}

void LightWidget::Raise() {
    PlaceBelow(nullptr);
}

void LightWidget::Lower() {
    if (m_lightParent) {
        auto& sib = m_lightParent->m_children;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
        sib.insert(sib.begin(), this);
    } else if (m_host) {
        m_host->Layer().SendToBottom(this);
    }
    Refresh();
}

void LightWidget::PlaceBelow(LightWidget* other) {
    if (m_lightParent) {
        auto& sib = m_lightParent->m_children;
        auto at = std::find(sib.begin(), sib.end(), other);
        // An other that is not a sibling leaves the order as it was. Null is allowed and means the
        // top, which is how Raise uses it.
        if (other && at == sib.end()) {
            return;
        }
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
        // Erasing invalidated the iterators, so other is looked up again. Inserting in front of it
        // means just below it.
        sib.insert(other ? std::find(sib.begin(), sib.end(), other) : sib.end(), this);
    } else if (m_host) {
        if (other) {
            m_host->Layer().PlaceBelow(this, other);
        } else {
            m_host->Layer().BringToTop(this);
        }
    }
    Refresh();
}

void LightWidget::SetFocus() {
    if (m_host && m_host->Native() && !m_host->Native()->HasFocus()) {
        // The request must be stored before the native focus is asked for, since the canvas's
        // OnSetFocus collects it and may run within that call.
        m_host->m_focusRequest = this;
        m_host->Native()->SetFocus();
    }
}

bool LightWidget::Destroy() {
    // The widget must be on the heap, and callers may not touch it after this returns.
    delete this;
    return true;
}

bool LightWidget::SetFont(const wxFont& font) {
    // Like the cursor and colour setters below, this only stores the value; it does not trigger a
    // repaint.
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
    m_enabled = enable;
    if (m_host && !m_lightParent) {
        m_host->Layer().SetEnabled(this, enable);
    }
}

// Positions are the toolkit's: in the parent's client coordinates (the canvas's for a window on
// the canvas, the light parent's for a nested one).
CPoint LightWidget::PositionInParent() const {
    // For a top-level widget this is the scrolled position, so it changes as the canvas scrolls
    // although the stored rectangle does not.
    return m_lightParent ? m_rect.TopLeft() : ClientRect().TopLeft();
}

void LightWidget::DoGetPosition(int* x, int* y) const {
    const CPoint r = PositionInParent();
    if (x) {
        *x = r.x;
    }
    if (y) {
        *y = r.y;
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

void LightWidget::DoGetClientSize(int* width, int* height) const {
    DoGetSize(width, height);
}

void LightWidget::DoSetSize(int x, int y, int width, int height, int sizeFlags) {
    const CRect r = ClientRect();
    const CPoint at = PositionInParent();
    // A coordinate of -1 means "keep" unless the flag allows it as a real position; a negative
    // size always keeps the present one. So (-1, 40, -1, 20) without flags on an 80 by 30 window
    // at (10, 10) gives 80 by 20 at (10, 40).
    if (x == wxDefaultCoord && !(sizeFlags & wxSIZE_ALLOW_MINUS_ONE)) {
        x = at.x;
    }
    if (y == wxDefaultCoord && !(sizeFlags & wxSIZE_ALLOW_MINUS_ONE)) {
        y = at.y;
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
    const CPoint at = PositionInParent();
    DoMoveWindow(at.x, at.y, width, height);
}

void LightWidget::DoMoveWindow(int x, int y, int width, int height) {
    const CRect r(x, y, x + std::max(width, 0), y + std::max(height, 0));
    if (m_lightParent) {
        if (r == m_rect) {
            return;
        }
        // Taken before m_rect changes, so the area left behind is repainted. Nested children need
        // no update, as they are placed relative to this widget.
        const CRect old = ClientRect();
        m_rect = r;
        if (IsShownOnCanvas()) {
            Invalidate(old);
            Invalidate(ClientRect());
        }
    } else if (m_host) {
        m_host->Move(this, r);
    }
}

void LightWidget::DoClientToScreen(int* x, int* y) const {
    if (!m_host || !m_host->Native()) {
        return;
    }
    const CRect r = ClientRect();
    // The widget's corner is converted by the native window and then added: with a native origin
    // at screen (300, 200) and the widget at (20, 10), the point (5, 5) becomes (325, 215).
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
    // Uses the same corner as DoClientToScreen and subtracts it, so the two are exact inverses.
    const wxPoint origin = m_host->Native()->ClientToScreen(wxPoint(r.left, r.top));
    if (x) {
        *x -= origin.x;
    }
    if (y) {
        *y -= origin.y;
    }
}

void LightWidget::DoGetScreenPosition(int* x, int* y) const {
    // Converting the point (0, 0) yields the widget's corner; without a host the result stays (0,
    // 0).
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
