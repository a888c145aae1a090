/*
 * Draws a scrolling canvas with its light child windows and steers input to them. Constructing a
 * view installs a factory that makes children of a canvas into LightWidgets, and an input filter
 * that readdresses mouse and key messages to them. A paint lets the view draw first; PaintOver
 * then adds the light windows bottom to top, the view's overlay and the tracker outlines on the
 * same cairo context. RenderClient repeats that order into a caller's DC. Rectangles here are in
 * canvas client coordinates, since LightHost has already taken the scroll offset off.
 */
#include "platform/ui/canvas/CanvasView.h"

#include "platform/gfx/CDC.h"
#include "platform/ui/canvas/LightHost.h"
#include "platform/ui/framework/Document.h"
#include "platform/ui/tracker/InputFilters.h"
#include "platform/ui/tracker/WindowOverlay.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/NativePeer.h"

#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include <cairo.h>

IMPLEMENT_DYNAMIC(CCanvasView, CScrollView)

BEGIN_MESSAGE_MAP(CCanvasView, CScrollView)
ON_WM_PAINT()
ON_WM_SETFOCUS()
ON_COMMAND(ID_FILE_PRINT, &CCanvasView::OnFilePrint)
END_MESSAGE_MAP()

namespace kv::ui {

const char16_t* const kNativeChildClass = u"KvNativeChild";
const char16_t* const kCanvasClass = u"KvLightCanvas";

namespace {

// The client edge is tested first, so a window with both styles gets the sunken border.
long BorderOf(const CREATESTRUCT& cs) {
    if (cs.dwExStyle & WS_EX_CLIENTEDGE) {
        return wxBORDER_SUNKEN;
    }
    if (cs.style & WS_BORDER) {
        return wxBORDER_SIMPLE;
    }
    return wxBORDER_NONE;
}

long ScrollbarsOf(const CREATESTRUCT& cs) {
    return ((cs.style & WS_HSCROLL) ? wxHSCROLL : 0) | ((cs.style & WS_VSCROLL) ? wxVSCROLL : 0);
}

// A dead handle, or one whose window is not a scroll view, gives a zero offset, which makes
// document and client coordinates equal.
CPoint ScrollOf(HWND h) {
    if (!IsWindow(h)) {
        return CPoint();
    }
    if (auto* view = dynamic_cast<CScrollView*>(h->wnd)) {
        return view->GetDeviceScrollPosition();
    }
    return CPoint();
}

// The canvas's own widget: a plain self-drawn window that carries the light host.
class CanvasWidget : public wxWindow {
public:
    // The scroll callback captures the handle, not the view, and looks the view up on each call.
    // The host thus gets the current offset, and zero once the handle is dead.
    CanvasWidget(HWND h, wxWindow* parent, const CREATESTRUCT& cs)
        : wxWindow(parent, wxID_ANY, wxPoint(cs.x, cs.y), wxSize(std::max(cs.cx, 0), std::max(cs.cy, 0)),
                   BorderOf(cs) | ScrollbarsOf(cs) | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE),
          m_host(this, [h] { return ScrollOf(h); }) {}
    bool AcceptsFocus() const override { return IsEnabled() && IsShown(); }
    LightHost& Host() { return m_host; }
    // The light window last under the pointer (for its tooltip).
    LightWidget* hover = nullptr;

private:
    LightHost m_host;
};

class CanvasClass : public WindowClass {
public:
    wxWindow* CreateNative(HWND h, wxWindow* parent, const CREATESTRUCT& cs) override {
        return new CanvasWidget(h, parent, cs);
    }
};

class NativeChildClass : public WindowClass {
public:
    wxWindow* CreateNative(HWND, wxWindow* parent, const CREATESTRUCT& cs) override {
        return CreatePlainChild(parent, cs, ScrollbarsOf(cs) | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE);
    }
};

CanvasWidget* CanvasOf(wxWindow* w) {
    return dynamic_cast<CanvasWidget*>(w);
}
LightWidget* LightOf(wxWindow* w) {
    return dynamic_cast<LightWidget*>(w);
}
LightWidget* LightOf(HWND h) {
    return IsWindow(h) ? LightOf(h->native) : nullptr;
}

// Children of a canvas that are not of a registered class, and every child of a light window,
// are light.
wxWindow* HostedNative(HWND, wxWindow* parent, const CREATESTRUCT& cs) {
    const CRect r(cs.x, cs.y, cs.x + std::max(cs.cx, 0), cs.y + std::max(cs.cy, 0));
    if (CanvasWidget* canvas = CanvasOf(parent)) {
        // Returning null declines the window, so a child of a registered class stays native. A
        // missing or empty class name counts as plain and gives a light window.
        if (cs.lpszClass && *cs.lpszClass && HasWindowClass(CString(cs.lpszClass))) {
            return nullptr;
        }
        return new LightWidget(canvas->Host(), r);
    }
    if (LightWidget* light = LightOf(parent)) {
        return new LightWidget(*light, r);
    }
    return nullptr;
}

HWND PeerOf(LightWidget* w) {
    return w ? PeerOfNative(w) : nullptr;
}

void ShowTipOf(CanvasWidget* canvas, LightWidget* w) {
    // The canvas's one native tooltip stands in for those of the light windows, so it is changed
    // only when the pointer crosses to another one. A null w means bare canvas and clears it.
    if (canvas->hover == w) {
        return;
    }
    canvas->hover = w;
    const wxString tip = w ? w->GetToolTipText() : wxString();
    if (tip.empty()) {
        canvas->UnsetToolTip();
    } else {
        canvas->SetToolTip(tip);
    }
}

// Mouse input goes to the light window under the pointer (or the light window holding the
// capture), key input to the light window that has the focus.
bool RouteLightInput(MSG& m) {
    // Every path returns false, even after a message was readdressed; the result is left in the
    // hwnd and lParam of m.
    if (IsClientMouseMessage(m.message)) {
        CWnd* capture = CWnd::GetCapture();
        if (capture && LightOf(capture->m_hWnd)) {
            // With capture the message may be addressed to another window, so its lParam is of no
            // use. The position is worked out afresh from the screen point.
            CPoint p = m.pt;
            capture->ScreenToClient(&p);
            m.hwnd = capture->m_hWnd;
            m.lParam = MAKELPARAM(p.x, p.y);
            return false;
        }
        CanvasWidget* canvas = IsWindow(m.hwnd) ? CanvasOf(m.hwnd->native) : nullptr;
        if (!canvas || (capture && capture->m_hWnd == m.hwnd)) {
            return false; // not a canvas, or the canvas itself holds the capture
        }
        // The casts to short keep the sign: a low word of 0xFFFB becomes -5, not 65531.
        const CPoint p(static_cast<short>(LOWORD(static_cast<DWORD>(m.lParam))),
                       static_cast<short>(HIWORD(static_cast<DWORD>(m.lParam))));
        LightWidget* hit = canvas->Host().HitTest(p);
        ShowTipOf(canvas, hit);
        if (HWND target = PeerOf(hit)) {
            // The position must be made relative to the new target: a pointer at (130, 75) over a
            // window starting at (100, 50) arrives as (30, 25). Without a hit the message stays
            // with the canvas.
            const CRect r = hit->ClientRect();
            m.hwnd = target;
            m.lParam = MAKELPARAM(p.x - r.left, p.y - r.top);
        }
        return false;
    }
    if (IsKeyMessage(m.message)) {
        // The native focus rests on the canvas while a light window has the logical focus, so keys
        // arrive with another hwnd and are readdressed here.
        HWND focus = GetFocusHandle();
        if (focus && focus != m.hwnd && LightOf(focus)) {
            m.hwnd = focus;
        }
    }
    return false;
}

// The constructor of g_registrar runs during static initialization, so both class names are
// registered before main creates a window.
struct Registrar {
    Registrar() {
        RegisterWindowClass(CString(kCanvasClass), [](const CREATESTRUCT&) -> std::unique_ptr<WindowClass> {
            return std::make_unique<CanvasClass>();
        });
        RegisterWindowClass(CString(kNativeChildClass),
                            [](const CREATESTRUCT&) -> std::unique_ptr<WindowClass> {
                                return std::make_unique<NativeChildClass>();
                            });
    }
} g_registrar;

void InstallLightRouting() {
    // The flag keeps a second canvas from adding the filter again.
    static bool installed = false;
    if (!installed) {
        installed = true;
        SetHostedNativeFactory(HostedNative);
        AddInputFilter(kLightWindowFilterPriority, RouteLightInput);
    }
}

// One light window and its children, in the canvas's client coordinates: translated and
// clipped to the window, with nothing erased beneath.
void PaintLight(LightWidget* w, cairo_t* cr, wxDC* dc, const CRect& update) {
    // Leaving here also skips the children, so hiding a window hides everything nested in it.
    if (!w->IsShown()) {
        return;
    }
    HWND h = PeerOf(w);
    const CRect r = w->ClientRect();
    CRect part;
    if (!IsWindow(h) || !part.IntersectRect(r, update)) {
        return;
    }
    // The WM_PAINT handler may destroy the window. The serial taken beforehand lets IsLive tell
    // this window from a later one with the same handle.
    const std::uint64_t serial = h->serial;
    // The translation and clip hold for this window only. They are undone before the children are
    // painted, because a child's ClientRect is already in canvas coordinates.
    cairo_save(cr);
    cairo_translate(cr, r.left, r.top);
    cairo_rectangle(cr, part.left - r.left, part.top - r.top, part.Width(), part.Height());
    cairo_clip(cr);
    PaintSession session;
    session.h = h;
    session.dc = dc;
    // The update area is made window-relative: for a window at (100, 50)-(200, 150) and a part of
    // (150, 50)-(200, 100) it is (50, 0)-(100, 50).
    session.update = CRect(part.left - r.left, part.top - r.top, part.right - r.left, part.bottom - r.top);
    // The session must be in place before the message is sent, as handlers find it through
    // CurrentPaint. It lives on this stack frame, so it is popped before returning.
    PushPaint(&session);
    Send(h, WM_PAINT, 0, 0);
    PopPaint(&session);
    cairo_restore(cr);
    if (!IsLive(h, serial)) {
        return;
    }
    // Children are clipped to their parent's area.
    for (LightWidget* c : std::vector<LightWidget*>(w->LightChildren())) {
        // Passing part instead of update makes the clipping add up, so a deeply nested window is
        // cut by each of its ancestors.
        PaintLight(c, cr, dc, part);
    }
}

// The light windows, what the view draws over them and the tracker outlines, over what the canvas
// drew.
void PaintOver(CCanvasView* view, cairo_t* cr, wxDC* dc, const CRect& update) {
    CRect client;
    view->GetClientRect(&client);
    if (CanvasWidget* canvas = CanvasOf(NativeOf(view))) {
        for (LightWidget* w : canvas->Host().BottomToTop()) {
            PaintLight(w, cr, dc, update);
        }
    }
    CDC overlay;
    // The overlay borrows the caller's cairo context and is detached before it goes out of scope.
    overlay.AttachCairo(cr, client.Width(), client.Height());
    view->DrawOverWindows(&overlay);
    DrawWindowOverlay(view->m_hWnd, overlay);
    overlay.DetachCairo();
}

} // namespace

} // namespace kv::ui

CCanvasView::CCanvasView() {
    kv::ui::InstallLightRouting();
}

CCanvasView::~CCanvasView() = default;

BOOL CCanvasView::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CScrollView::PreCreateWindow(cs)) {
        return FALSE;
    }
    // This class name makes the native window a CanvasWidget. With another one CanvasOf would
    // return null and the view would have no light host.
    cs.lpszClass = kv::ui::kCanvasClass;
    return TRUE;
}

BOOL CCanvasView::IsLightWindow(const CWnd* pWnd) {
    return pWnd && kv::ui::LightOf(pWnd->m_hWnd) != nullptr;
}

std::vector<CWnd*> CCanvasView::GetLightWindows() const {
    std::vector<CWnd*> out;
    if (auto* canvas = kv::ui::CanvasOf(kv::ui::NativeOf(this))) {
        // Just the windows directly on the canvas are listed; nested ones are held by their light
        // parent, not by the host.
        for (kv::ui::LightWidget* w : canvas->Host().BottomToTop()) {
            if (CWnd* wnd = CWnd::FromHandle(kv::ui::PeerOf(w))) {
                out.push_back(wnd);
            }
        }
    }
    return out;
}

CWnd* CCanvasView::LightWindowFromPoint(CPoint client) const {
    auto* canvas = kv::ui::CanvasOf(kv::ui::NativeOf(this));
    return canvas ? CWnd::FromHandle(kv::ui::PeerOf(canvas->Host().HitTest(client))) : nullptr;
}

void CCanvasView::OnPaint() {
    kv::ui::PaintSession* s = kv::ui::CurrentPaint(m_hWnd);
    // This must come before PaintOver, or the canvas's drawing would cover the light windows.
    // Without a session or its DC, nothing is painted over it.
    CScrollView::OnPaint(); // the canvas's own drawing (OnDraw)
    cairo_t* cr = s && s->dc ? kv::ui::CairoOf(*s->dc) : nullptr;
    if (cr) {
        kv::ui::PaintOver(this, cr, s->dc, s->update);
    }
}

void CCanvasView::RenderClient(CDC* pDC) {
    cairo_t* cr = pDC ? pDC->GetCairo() : nullptr;
    if (!cr || !IsWindow(m_hWnd)) {
        return;
    }
    wxGraphicsContext* gc = wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr);
    if (!gc) {
        return;
    }
    // The wxGCDC takes ownership of gc and deletes it; the cairo context stays the caller's.
    wxGCDC dc(gc);
    CRect client;
    GetClientRect(&client);
    // OnPrepareDC shifts the origin by the scroll offset for OnDraw. Restoring the DC undoes that
    // before PaintOver, whose coordinates are already client ones and would otherwise be shifted
    // twice.
    const int saved = pDC->SaveDC();
    OnPrepareDC(pDC);
    OnDraw(pDC);
    pDC->RestoreDC(saved);
    cairo_save(cr);
    kv::ui::PaintOver(this, cr, &dc, client);
    cairo_restore(cr);
}

void CCanvasView::OnPrepareDC(CDC* pDC, void* pInfo) {
    CScrollView::OnPrepareDC(pDC, pInfo);
    if (pDC && pDC->IsPrinting()) {
        // This has to follow the base call, which sets the viewport origin from the scroll
        // position.
        pDC->SetViewportOrg(0, 0);
    }
}

BOOL CCanvasView::OnPreparePrinting(CPrintInfo* pInfo) {
    pInfo->SetMaxPage(1);
    return kv::ui::DoPreparePrinting(pInfo);
}

void CCanvasView::OnPrint(CDC* pDC, CPrintInfo*) {
    // Only OnDraw goes to the page; light windows and DrawOverWindows are not printed unless a
    // derived class does so.
    OnDraw(pDC);
}

void CCanvasView::OnFilePrint() {
    CDocument* doc = GetDocument();
    kv::ui::PrintView(this, *this, doc ? doc->GetTitle() : CString());
}

void CCanvasView::OnSetFocus(CWnd* pOldWnd) {
    CScrollView::OnSetFocus(pOldWnd);
    if (auto* canvas = kv::ui::CanvasOf(kv::ui::NativeOf(this))) {
        // Completes what LightWidget::SetFocus began: the canvas now has the native focus and
        // passes it on to the light window that asked. Taking the request clears it, so a later
        // focus change does not replay it.
        if (HWND pending = kv::ui::PeerOf(canvas->Host().TakeFocusRequest())) {
            kv::ui::FocusChanged(pending, false);
        }
    }
}
