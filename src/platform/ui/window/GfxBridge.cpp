// Where the window layer meets the drawing layer: device contexts over the toolkit's paint
// passes, control colours, images, fonts.
#include "platform/gfx/FontMap.h"
#include "platform/gfx/Gdi.h"
#include "platform/ui/framework/View.h"
#include "platform/ui/window/NativePeer.h"
#include "platform/ui/window/Paint.h"

#include <wx/fontenum.h>
#include <wx/graphics.h>

#include <cairo.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace kv::ui {
// The cairo context still belongs to the DC's graphics context, so it must not be destroyed here
// or kept beyond the DC. Callers have to handle nullptr, which comes back when the DC has no
// graphics context.
cairo_t* CairoOf(wxDC& dc) {
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    return gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
}

// Puts a drawing-layer DC over the toolkit's DC for the life of this object. Without a cairo
// context it becomes a memory DC, so get() still hands out something that can be drawn on and
// measured with.
DcOnWx::DcOnWx(wxDC& dc, const wxSize& size) {
    m_cr = CairoOf(dc);
    if (m_cr) {
        // Paired with the restore in the destructor: clips, transforms and sources set through
        // m_dc do not leak into the rest of the paint pass.
        cairo_save(m_cr);
        m_dc.AttachCairo(m_cr, size.x, size.y);
    } else {
        m_dc.CreateCompatibleDC(nullptr);
    }
}

DcOnWx::~DcOnWx() {
    if (m_cr) {
        // Detach first, while the context is still in the state m_dc worked with; then drop that
        // state.
        m_dc.DetachCairo();
        cairo_restore(m_cr);
    }
}

// Asks the program for a control's colours through WM_CTLCOLOR. The text colour is read back from
// the DC, the background from the brush the handler returns; a call that reaches no handler ends
// with the defaults.
ControlColours QueryControlColours(HWND h, UINT kind, wxDC* dc, COLORREF defaultText, COLORREF defaultBack) {
    ControlColours colours{defaultText, defaultBack};
    // A dialog is asked about its own colours; for the other kinds the question goes to the
    // window's parent or owner.
    HWND target = kind == CTLCOLOR_DLG ? h : ParentOrOwner(h);
    if (!IsWindow(target) || !IsWindow(h) || !h->native) {
        return colours;
    }
    // Declared outside the branch because pDC points into it and must stay valid until the text
    // colour is read after the send.
    std::unique_ptr<DcOnWx> over;
    CDC scratch;
    CDC* pDC = nullptr;
    if (dc) {
        over = std::make_unique<DcOnWx>(*dc, h->native->GetClientSize());
        pDC = over->get();
    } else {
        scratch.CreateCompatibleDC(nullptr);
        pDC = &scratch;
    }
    pDC->SetTextColor(defaultText);
    pDC->SetBkColor(defaultBack);
    pDC->SetBkMode(OPAQUE);
    CtlColorArgs args{pDC, h->wnd, kind};
    LRESULT brush = Send(target, WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&args));
    if (brush) {
        LOGBRUSH lb;
        // A null brush has no colour of its own, so the default background stays.
        if (GetObject(reinterpret_cast<HGDIOBJ>(brush), sizeof(lb), &lb) && lb.lbStyle != BS_NULL) {
            colours.background = lb.lbColor;
        }
    }
    colours.text = pDC->GetTextColor();
    return colours;
}

// Draws the image at its own size, clipped to rc. A centred image larger than rc gets a negative
// offset: 30 pixels in a width of 20 start at left - 5 and lose 5 on each side.
void PaintImageHandle(HWND h, wxDC& dc, const CRect& rc, void* image, bool center) {
    auto* bitmap = static_cast<HBITMAP>(image);
    cairo_surface_t* surface = bitmap ? kv::gfx::BitmapSurface(bitmap) : nullptr;
    cairo_t* cr = CairoOf(dc);
    if (!surface || !cr || !h) {
        return;
    }
    int w = cairo_image_surface_get_width(surface);
    int hgt = cairo_image_surface_get_height(surface);
    int x = center ? rc.left + (rc.Width() - w) / 2 : rc.left;
    int y = center ? rc.top + (rc.Height() - hgt) / 2 : rc.top;
    cairo_save(cr);
    cairo_rectangle(cr, rc.left, rc.top, rc.Width(), rc.Height());
    cairo_clip(cr);
    cairo_set_source_surface(cr, surface, x, y);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Lets the parent or owner draw an item over the current paint pass.
void SendDrawItem(HWND h, wxDC& dc, DRAWITEMSTRUCT& dis) {
    HWND target = ParentOrOwner(h);
    if (!IsWindow(target) || !h->native) {
        return;
    }
    DcOnWx over(dc, h->native->GetClientSize());
    dis.pDC = over.get();
    Send(target, WM_DRAWITEM, static_cast<WPARAM>(dis.CtlID), reinterpret_cast<LPARAM>(&dis));
    // The DC dies on return while dis belongs to the caller, so the pointer is cleared.
    dis.pDC = nullptr;
}

// Copies the pixels into a wxImage; a null, unreadable or empty bitmap gives an invalid image,
// which BitmapToWx turns into wxNullBitmap.
wxImage ImageFromBitmap(HBITMAP bitmap) {
    kv::gfx::BitmapPixels px;
    if (!bitmap || !kv::gfx::ReadBitmapPixels(bitmap, px) || px.width <= 0 || px.height <= 0) {
        return wxImage();
    }
    wxImage img(px.width, px.height);
    img.InitAlpha();
    for (int y = 0; y < px.height; ++y) {
        for (int x = 0; x < px.width; ++x) {
            // Rows follow each other without padding, four bytes a pixel: with a width of 10,
            // pixel (3, 2) starts at (2 * 10 + 3) * 4 = 92. The order is blue, green, red, alpha.
            const std::uint8_t* p = &px.bgra[(static_cast<size_t>(y) * px.width + x) * 4];
            img.SetRGB(x, y, p[2], p[1], p[0]);
            // Without an alpha channel the fourth byte is ignored and the pixel is made opaque.
            img.SetAlpha(x, y, px.hasAlpha ? p[3] : 255);
        }
    }
    return img;
}

wxBitmap BitmapToWx(HBITMAP bitmap) {
    wxImage img = ImageFromBitmap(bitmap);
    return img.IsOk() ? wxBitmap(img) : wxNullBitmap;
}

wxFont FontFromHandle(void* hFont) {
    LOGFONT lf;
    if (!hFont || !GetObject(reinterpret_cast<HGDIOBJ>(hFont), sizeof(lf), &lf)) {
        return wxNullFont;
    }
    CString face(lf.lfFaceName);
    std::string family = kv::gfx::MapFaceName(face.ToUtf8());
    // A negative height is the character height in pixels, a positive one the cell height, of
    // which four fifths are taken: -13 gives 13, 20 gives 16. Zero falls back to 11.
    int pixels = lf.lfHeight < 0 ? -lf.lfHeight : (lf.lfHeight > 0 ? MulDiv(lf.lfHeight, 4, 5) : 11);
    wxFontInfo info(wxSize(0, std::max(pixels, 1)));
    info.FaceName(wxString::FromUTF8(family));
    // Weights from 600 up become bold, as the toolkit font is made either bold or not.
    if (lf.lfWeight >= FW_BOLD - 100) {
        info.Bold();
    }
    if (lf.lfItalic) {
        info.Italic();
    }
    if (lf.lfUnderline) {
        info.Underlined();
    }
    if (lf.lfStrikeOut) {
        info.Strikethrough();
    }
    wxFont font(info);
    return font.IsOk() ? font : wxNullFont;
}

// The font of a window as a drawing-layer handle: the one it was given, else one made (once per
// window) from its toolkit font.
void* HandleForFont(HWND h) {
    if (!IsWindow(h)) {
        return nullptr;
    }
    if (h->font) {
        return h->font;
    }
    // Keyed by the window's serial, not its handle. A font given to the window later still wins,
    // since h->font is looked at first.
    static std::map<std::uint64_t, HFONT> made;
    auto it = made.find(h->serial);
    if (it != made.end()) {
        return it->second;
    }
    wxFont font = h->native ? h->native->GetFont() : wxNullFont;
    if (!font.IsOk()) {
        return nullptr;
    }
    LOGFONT lf;
    // Negative, so FontFromHandle reads it back as the same number of pixels.
    lf.lfHeight = -std::max(font.GetPixelSize().y, 1);
    lf.lfWeight = font.GetWeight() >= wxFONTWEIGHT_BOLD ? FW_BOLD : 400;
    lf.lfItalic = font.GetStyle() == wxFONTSTYLE_ITALIC ? 1 : 0;
    std::u16string face = Utf8ToUtf16(font.GetFaceName().utf8_string());
    // A longer face name is cut to leave room for the terminating zero.
    size_t n = std::min<size_t>(face.size(), LF_FACESIZE - 1);
    std::copy_n(face.data(), n, lf.lfFaceName);
    HFONT hf = CreateFontIndirect(&lf);
    made[h->serial] = hf;
    return hf;
}

void SetWidgetColours(wxWindow* w, const wxColour& background, const wxColour& text) {
    GtkWidget* widget = w ? w->GetHandle() : nullptr;
    if (!widget) {
        return;
    }
    // One provider per widget, reloaded with each change (the toolkit restyles the widget when
    // its provider's rules change).
    static std::map<GtkWidget*, GtkCssProvider*> providers;
    // A reference into the map: a new widget gets a null entry here, and the assignment below
    // fills it in place.
    GtkCssProvider*& provider = providers[widget];
    if (!provider) {
        provider = gtk_css_provider_new();
        // One step above application priority, so these rules win over providers added at that
        // level.
        gtk_style_context_add_provider(gtk_widget_get_style_context(widget), GTK_STYLE_PROVIDER(provider),
                                       GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1);
        // The map is keyed by address, so the entry must go with the widget; otherwise a later
        // widget at the same address would find a provider that is not on its style context.
        g_signal_connect(widget, "destroy", G_CALLBACK(+[](GtkWidget* wgt, gpointer) {
                             auto found = providers.find(wgt);
                             if (found != providers.end()) {
                                 g_object_unref(found->second);
                                 providers.erase(found);
                             }
                         }),
                         nullptr);
    }
    // A provider on a widget's own style context reaches only that widget. A disabled widget keeps
    // the theme's insensitive look.
    std::string css = "*:not(:disabled) { ";
    // The theme's background image would cover the plain colour, so it is switched off too. An
    // invalid colour adds no rule, and as loading replaces the earlier rules, that takes a former
    // colour away.
    if (background.IsOk()) {
        css += "background-image: none; background-color: " +
               std::string(background.GetAsString(wxC2S_CSS_SYNTAX).utf8_string()) + "; ";
    }
    if (text.IsOk()) {
        css += "color: " + std::string(text.GetAsString(wxC2S_CSS_SYNTAX).utf8_string()) + "; ";
    }
    css += "}";
    gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
    gtk_widget_queue_draw(widget);
}

// Reads the theme's entry colours from two entry widgets kept for the purpose, one enabled and one
// disabled, made on first use.
EntryColours TextEntryColours(bool enabled) {
    static GtkWidget* entries[2] = {};
    GtkWidget*& entry = entries[enabled ? 1 : 0];
    if (entry == nullptr) {
        entry = gtk_entry_new();
        // Takes over the floating reference, so the static pointer owns the widget.
        g_object_ref_sink(entry);
        gtk_widget_set_sensitive(entry, enabled);
    }
    GtkStyleContext* context = gtk_widget_get_style_context(entry);
    const GtkStateFlags state = gtk_style_context_get_state(context);
    GdkRGBA text{};
    gtk_style_context_get_color(context, state, &text);
    GdkRGBA* back = nullptr;
    gtk_style_context_get(context, state, GTK_STYLE_PROPERTY_BACKGROUND_COLOR, &back, nullptr);
    auto byte = [](double v) { return static_cast<BYTE>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    EntryColours colours;
    colours.text = RGB(byte(text.red), byte(text.green), byte(text.blue));
    colours.background = GetSysColor(COLOR_WINDOW);
    if (back != nullptr) {
        // A fully transparent background tells nothing about the colour seen, so the system window
        // colour stays.
        if (back->alpha > 0) {
            colours.background = RGB(byte(back->red), byte(back->green), byte(back->blue));
        }
        gdk_rgba_free(back);
    }
    return colours;
}

std::vector<CString> InstalledFontFaces() {
    static std::vector<CString> faces;
    if (faces.empty()) {
        wxArrayString names = wxFontEnumerator::GetFacenames();
        // Sorting without regard to case puts equal names next to each other, so comparing with
        // the last face kept is enough to drop duplicates.
        names.Sort([](const wxString& a, const wxString& b) { return a.CmpNoCase(b); });
        for (const wxString& n : names) {
            if (n.empty() || n[0] == '@') {
                continue;
            }
            CString face = FromWx(n);
            if (faces.empty() || faces.back().CompareNoCase(face) != 0) {
                faces.push_back(face);
            }
        }
    }
    return faces;
}

void SetViewportScroll(CDC* pDC, const CPoint& scroll) {
    if (pDC) {
        // Negated so that content moves against the scroll: with a scroll of 120, a point at y =
        // 150 lands at 30.
        pDC->SetViewportOrg(-scroll.x, -scroll.y);
    }
}

void DrawView(CView* view, CPaintDC& dc) {
    // Must come before OnDraw, so the drawing uses the origin and mapping the view sets here.
    view->OnPrepareDC(&dc);
    view->OnDraw(&dc);
}
} // namespace kv::ui

// Device contexts of windows.
CPaintDC::CPaintDC(CWnd* pWnd) {
    // Inside a paint pass the DC draws on the pass's own cairo context; otherwise it is a memory
    // DC with the whole client area as its update rectangle.
    kv::ui::PaintSession* session = pWnd ? kv::ui::CurrentPaint(pWnd->m_hWnd) : nullptr;
    m_ps.hdc = this;
    if (session) {
        m_ps.rcPaint = session->update;
        cairo_t* cr = kv::ui::CairoOf(*session->dc);
        if (cr) {
            m_cr = cr;
            cairo_save(cr);
            wxSize size = pWnd->m_hWnd->native->GetClientSize();
            AttachCairo(cr, size.x, size.y);
            return;
        }
    } else if (pWnd) {
        pWnd->GetClientRect(&m_ps.rcPaint);
    }
    // Outside a paint pass the drawing goes nowhere visible (a window repaints on its next pass).
    CreateCompatibleDC(nullptr);
}

CPaintDC::~CPaintDC() {
    if (m_cr) {
        DetachCairo();
        cairo_restore(static_cast<cairo_t*>(m_cr));
    }
}

struct CClientDC::Impl {
    std::unique_ptr<wxClientDC> dc;
    // Belongs to dc. The destructor body detaches and restores it before m_impl releases the
    // wxClientDC.
    cairo_t* cr = nullptr;
};

CClientDC::CClientDC(CWnd* pWnd) : m_impl(std::make_unique<Impl>()) {
    wxWindow* w = kv::ui::NativeOf(pWnd);
    // A window not on screen gets a memory DC, which can still measure text.
    if (w && w->IsShownOnScreen()) {
        m_impl->dc = std::make_unique<wxClientDC>(w);
        m_impl->cr = kv::ui::CairoOf(*m_impl->dc);
    }
    if (m_impl->cr) {
        cairo_save(m_impl->cr);
        wxSize size = w->GetClientSize();
        AttachCairo(m_impl->cr, size.x, size.y);
    } else {
        CreateCompatibleDC(nullptr);
    }
    if (pWnd) {
        // The DC starts with the window's font, so text measured with it matches the window.
        if (void* font = kv::ui::HandleForFont(pWnd->m_hWnd)) {
            SelectObject(reinterpret_cast<HGDIOBJ>(font));
        }
    }
}

CClientDC::~CClientDC() {
    if (m_impl->cr) {
        DetachCairo();
        cairo_restore(m_impl->cr);
    }
}

// Fonts of windows.
void CWnd::SetFont(CFont* pFont, BOOL bRedraw) {
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont ? pFont->GetSafeHandle() : nullptr), bRedraw);
}

CFont* CWnd::GetFont() const {
    void* h = reinterpret_cast<void*>(const_cast<CWnd*>(this)->SendMessage(WM_GETFONT));
    return h ? CFont::FromHandle(static_cast<HFONT>(h)) : nullptr;
}
