// CDC: targets, objects, attributes, coordinates, clipping and saved states.
#include "platform/gfx/CDC.h"

#include "platform/gfx/DcInternal.h"
#include "platform/gfx/GfxFile.h"

#include <cairo-pdf.h>

#include <cmath>

using kv::gfx::DcState;
using kv::gfx::DcTarget;
using kv::gfx::RegionData;

namespace {
// Makes a drawing target of a bitmap: a new cairo context on its surface, with pixels pointing at
// that same surface. The target holds a share of the Bitmap, so the object outlives its handle for
// as long as the target uses it.
std::shared_ptr<DcTarget> MemoryTarget(std::shared_ptr<kv::gdi::Bitmap> bmp) {
    auto t = std::make_shared<DcTarget>(DcTarget::Type::Memory);
    t->bitmap = bmp;
    t->cr = cairo_create(bmp->surface);
    t->pixels = bmp->surface;
    t->width = bmp->Width();
    t->height = bmp->Height();
    return t;
}
} // namespace

// Each selected object is kept twice: the handle is what SelectObject and the GetCurrent functions
// give back, the looked-up object carries the data. Both have to change together.
CDC::CDC() : m_state(std::make_unique<DcState>()) {
    m_state->hPen = GetStockObject(BLACK_PEN);
    m_state->hBrush = GetStockObject(WHITE_BRUSH);
    m_state->hFont = GetStockObject(DEFAULT_GUI_FONT);
    m_state->pen = kv::gdi::LookupAs<kv::gdi::Pen>(m_state->hPen, kv::gdi::Kind::Pen);
    m_state->brush = kv::gdi::LookupAs<kv::gdi::Brush>(m_state->hBrush, kv::gdi::Kind::Brush);
    m_state->font = kv::gdi::LookupAs<kv::gdi::Font>(m_state->hFont, kv::gdi::Kind::Font);
}

CDC::~CDC() {
    DeleteDC();
}

// A memory DC starts on a private 1 x 1 bitmap, so it has something to draw on before a bitmap is
// selected. It stays registered while another one is selected, which lets callers select it back.
// The argument is not used.
BOOL CDC::CreateCompatibleDC(CDC*) {
    DeleteDC();
    cairo_surface_t* s = kv::gdi::NewSurface(1, 1, false);
    if (!s) {
        return FALSE;
    }
    auto bmp = std::make_shared<kv::gdi::Bitmap>(s, 1);
    m_state->hBitmap = kv::gdi::Register(bmp);
    m_ownBitmap = m_state->hBitmap;
    m_target = MemoryTarget(bmp);
    return TRUE;
}

// Ends the use of the target, whatever its type; FALSE means there was none. Clip, bitmap handle
// and saved states go with it, while pens, colours and mapping stay in m_state for the next
// target.
BOOL CDC::DeleteDC() {
    if (!m_target) {
        return FALSE;
    }
    if (m_ownBitmap) {
        kv::gdi::Unregister(m_ownBitmap);
        m_ownBitmap = nullptr;
    }
    m_target.reset();
    m_saved.clear();
    m_state->hBitmap = nullptr;
    m_state->clip.reset();
    return TRUE;
}

BOOL CDC::AttachCairo(cairo_t* cr, int width, int height) {
    if (!cr) {
        return FALSE;
    }
    DeleteDC();
    auto t = std::make_shared<DcTarget>(DcTarget::Type::Cairo);
    t->cr = cairo_reference(cr);
    cairo_get_matrix(cr, &t->base);
    t->width = width;
    t->height = height;
    cairo_surface_t* s = cairo_get_target(cr);
    const cairo_matrix_t& m = t->base;
    // Direct pixel access needs device units to fall exactly on image pixels: an unscaled,
    // unrotated matrix with whole-number offsets, one of two 32-bit formats, and an area inside
    // the image. At offset 10, a width of 100 needs an image at least 110 wide. Otherwise only the
    // cairo context is set.
    bool translateOnly = m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0 && m.x0 == std::floor(m.x0) &&
                         m.y0 == std::floor(m.y0);
    if (cairo_surface_get_type(s) == CAIRO_SURFACE_TYPE_IMAGE && translateOnly) {
        cairo_format_t f = cairo_image_surface_get_format(s);
        int ox = static_cast<int>(m.x0), oy = static_cast<int>(m.y0);
        if ((f == CAIRO_FORMAT_ARGB32 || f == CAIRO_FORMAT_RGB24) && ox >= 0 && oy >= 0 &&
            ox + width <= cairo_image_surface_get_width(s) &&
            oy + height <= cairo_image_surface_get_height(s)) {
            t->pixels = s;
            t->offX = ox;
            t->offY = oy;
        }
    }
    m_target = t;
    return TRUE;
}

void CDC::DetachCairo() {
    if (m_target && m_target->type == DcTarget::Type::Cairo) {
        m_target.reset();
    }
}

cairo_t* CDC::GetCairo() const {
    return m_target ? m_target->cr : nullptr;
}
// A non-null answer stands for a usable DC; the pointer is the CDC itself, not a system handle.
const void* CDC::GetSafeHdc() const {
    return m_target ? this : nullptr;
}
BOOL CDC::IsPrinting() const {
    return m_target && m_target->type == DcTarget::Type::Pdf;
}
void CDC::SetTarget(std::shared_ptr<DcTarget> target) {
    DeleteDC();
    m_target = std::move(target);
}

// A plain CDC has no document to print, so the five document calls fail; CPdfDC has working ones.
int CDC::StartDoc(LPCTSTR) {
    return -1;
}
int CDC::StartPage() {
    return -1;
}
int CDC::EndPage() {
    return -1;
}
int CDC::EndDoc() {
    return -1;
}
int CDC::AbortDoc() {
    return -1;
}

// Memory DCs and DCs without a target report the size of the screen, the others that of their
// target. Without a target 96 dpi is assumed.
int CDC::GetDeviceCaps(int index) const {
    int dpi = m_target ? m_target->dpi : 96;
    bool screenLike = !m_target || m_target->type == DcTarget::Type::Memory;
    int w = screenLike ? GetSystemMetrics(SM_CXSCREEN) : m_target->width;
    int h = screenLike ? GetSystemMetrics(SM_CYSCREEN) : m_target->height;
    switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY:
        return dpi;
    case HORZRES:
        return w;
    case VERTRES:
        return h;
    case HORZSIZE:
        // Millimetres: 1920 pixels at 96 dpi are 20 inches, which gives 508.
        return static_cast<int>(std::lround(w * 25.4 / dpi));
    case VERTSIZE:
        return static_cast<int>(std::lround(h * 25.4 / dpi));
    case BITSPIXEL:
        return 32;
    case PLANES:
        return 1;
    case NUMCOLORS:
        return -1;
    case RASTERCAPS:
        return RC_BITBLT | RC_STRETCHBLT;
    case PHYSICALWIDTH:
        return IsPrinting() ? w : 0;
    case PHYSICALHEIGHT:
        return IsPrinting() ? h : 0;
    case PHYSICALOFFSETX:
    case PHYSICALOFFSETY:
        return 0;
    default:
        return 0;
    }
}

// Goes by the kind found for the handle and returns the handle it replaces; an unknown handle
// changes nothing and gives null. Regions return something else, see their case.
HGDIOBJ CDC::SelectObject(HGDIOBJ h) {
    auto o = kv::gdi::Lookup(h);
    if (!o) {
        return nullptr;
    }
    DcState& s = *m_state;
    HGDIOBJ old = nullptr;
    switch (o->kind) {
    case kv::gdi::Kind::Pen:
        old = s.hPen;
        s.hPen = h;
        s.pen = std::static_pointer_cast<kv::gdi::Pen>(o);
        break;
    case kv::gdi::Kind::Brush:
        old = s.hBrush;
        s.hBrush = h;
        s.brush = std::static_pointer_cast<kv::gdi::Brush>(o);
        break;
    case kv::gdi::Kind::Font:
        old = s.hFont;
        s.hFont = h;
        s.font = std::static_pointer_cast<kv::gdi::Font>(o);
        break;
    case kv::gdi::Kind::Bitmap: {
        if (!m_target || m_target->type != DcTarget::Type::Memory) {
            return nullptr;
        }
        old = s.hBitmap;
        // A cairo context is bound to one surface, so another bitmap needs a new target.
        m_target = MemoryTarget(std::static_pointer_cast<kv::gdi::Bitmap>(o));
        s.hBitmap = h;
        s.clip.reset(); // selecting a bitmap resets the clip region to the bitmap
        break;
    }
    case kv::gdi::Kind::Region: {
        auto r = std::static_pointer_cast<kv::gdi::Region>(o);
        // Stores the region's data rather than its handle. The result is the region's complexity
        // in the form of a handle, not the previous object, so it must not be selected back.
        s.clip = r->data;
        return reinterpret_cast<HGDIOBJ>(static_cast<std::uintptr_t>(r->data.Complexity()));
    }
    }
    return old;
}

// The typed forms pass the handle on and wrap the replaced one; a null argument selects nothing
// and gives null.
CPen* CDC::SelectObject(CPen* pen) {
    return pen ? CPen::FromHandle(reinterpret_cast<HPEN>(SelectObject(pen->m_hObject))) : nullptr;
}
CBrush* CDC::SelectObject(CBrush* brush) {
    return brush ? CBrush::FromHandle(reinterpret_cast<HBRUSH>(SelectObject(brush->m_hObject))) : nullptr;
}
CFont* CDC::SelectObject(CFont* font) {
    return font ? CFont::FromHandle(reinterpret_cast<HFONT>(SelectObject(font->m_hObject))) : nullptr;
}
CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    return bitmap ? CBitmap::FromHandle(reinterpret_cast<HBITMAP>(SelectObject(bitmap->m_hObject))) : nullptr;
}
int CDC::SelectObject(CRgn* rgn) {
    return SelectClipRgn(rgn);
}
BOOL CDC::HasInitialBitmap() const {
    return m_ownBitmap && m_state->hBitmap == m_ownBitmap;
}
CGdiObject* CDC::SelectStockObject(int index) {
    return CGdiObject::FromHandle(SelectObject(GetStockObject(index)));
}
CPen* CDC::GetCurrentPen() const {
    return CPen::FromHandle(reinterpret_cast<HPEN>(m_state->hPen));
}
CBrush* CDC::GetCurrentBrush() const {
    return CBrush::FromHandle(reinterpret_cast<HBRUSH>(m_state->hBrush));
}
CFont* CDC::GetCurrentFont() const {
    return CFont::FromHandle(reinterpret_cast<HFONT>(m_state->hFont));
}
CBitmap* CDC::GetCurrentBitmap() const {
    return CBitmap::FromHandle(reinterpret_cast<HBITMAP>(m_state->hBitmap));
}

// Makes a setter that returns the value it replaces, so that callers can restore it, and the
// matching getter. Values are stored unchecked.
#define KV_SETTER(Name, Getter, Type, field)                                                                 \
    Type CDC::Name(Type v) {                                                                                 \
        Type old = m_state->field;                                                                           \
        m_state->field = v;                                                                                  \
        return old;                                                                                          \
    }                                                                                                        \
    Type CDC::Getter() const {                                                                               \
        return m_state->field;                                                                               \
    }

KV_SETTER(SetTextColor, GetTextColor, COLORREF, textColor)
KV_SETTER(SetBkColor, GetBkColor, COLORREF, bkColor)
KV_SETTER(SetBkMode, GetBkMode, int, bkMode)
KV_SETTER(SetROP2, GetROP2, int, rop2)
KV_SETTER(SetStretchBltMode, GetStretchBltMode, int, stretchMode)
KV_SETTER(SetPolyFillMode, GetPolyFillMode, int, polyFill)
KV_SETTER(SetArcDirection, GetArcDirection, int, arcDir)
KV_SETTER(SetTextAlign, GetTextAlign, UINT, textAlign)
#undef KV_SETTER

CPoint CDC::SetBrushOrg(int x, int y) {
    CPoint old = m_state->brushOrg;
    m_state->brushOrg = {x, y};
    return old;
}
CPoint CDC::GetBrushOrg() const {
    return m_state->brushOrg;
}

// Chooses the scale between logical and device units and returns the previous mode, or 0 for an
// unknown one. The origins stay. The metric, English and twips modes use the dpi of the target at
// this moment, so the mode has to be set after the target.
int CDC::SetMapMode(int mode) {
    if (mode < MM_TEXT || mode > MM_ANISOTROPIC) {
        return 0;
    }
    int old = m_state->mapMode;
    m_state->mapMode = mode;
    int dpi = m_target ? m_target->dpi : 96;
    // One inch of logical units covers dpi pixels, and the negative height makes y grow upwards.
    // MM_LOMETRIC at 96 dpi pairs 254 with 96, so y = 100 (10 mm) lies 38 pixels above the origin.
    auto fixed = [&](int unitsPerInch) {
        m_state->winExt = {unitsPerInch, unitsPerInch};
        m_state->vpExt = {dpi, -dpi};
    };
    switch (mode) {
    case MM_TEXT:
        m_state->winExt = {1, 1};
        m_state->vpExt = {1, 1};
        break;
    case MM_LOMETRIC:
        fixed(254);
        break;
    case MM_HIMETRIC:
        fixed(2540);
        break;
    case MM_LOENGLISH:
        fixed(100);
        break;
    case MM_HIENGLISH:
        fixed(1000);
        break;
    case MM_TWIPS:
        fixed(1440);
        break;
    default:
        break; // isotropic and anisotropic keep the current extents
    }
    return old;
}
int CDC::GetMapMode() const {
    return m_state->mapMode;
}

CPoint CDC::SetWindowOrg(int x, int y) {
    CPoint old = m_state->winOrg;
    m_state->winOrg = {x, y};
    return old;
}
CPoint CDC::OffsetWindowOrg(int dx, int dy) {
    CPoint old = m_state->winOrg;
    m_state->winOrg = {old.x + dx, old.y + dy};
    return old;
}
CPoint CDC::GetWindowOrg() const {
    return m_state->winOrg;
}
CPoint CDC::SetViewportOrg(int x, int y) {
    CPoint old = m_state->vpOrg;
    m_state->vpOrg = {x, y};
    return old;
}
CPoint CDC::OffsetViewportOrg(int dx, int dy) {
    CPoint old = m_state->vpOrg;
    m_state->vpOrg = {old.x + dx, old.y + dy};
    return old;
}
CPoint CDC::GetViewportOrg() const {
    return m_state->vpOrg;
}

namespace {
bool ExtentsSettable(int mode) {
    return mode == MM_ISOTROPIC || mode == MM_ANISOTROPIC;
}
// Equalises the two scales by shrinking the viewport on the axis with the larger one, keeping its
// sign. With window 100 x 100 and viewport 400 x 200 the scales are 4 and 2, so the viewport
// becomes 200 x 200. The result replaces the requested extent, so callers should set the window
// extent first and the viewport extent last.
void MakeIsotropic(DcState& s) {
    if (s.mapMode != MM_ISOTROPIC || s.winExt.cx == 0 || s.winExt.cy == 0) {
        return;
    }
    double sx = std::fabs(static_cast<double>(s.vpExt.cx) / s.winExt.cx);
    double sy = std::fabs(static_cast<double>(s.vpExt.cy) / s.winExt.cy);
    if (sx > sy) {
        s.vpExt.cx = static_cast<LONG>(std::lround((s.vpExt.cx < 0 ? -1 : 1) * sy * std::abs(s.winExt.cx)));
    } else if (sy > sx) {
        s.vpExt.cy = static_cast<LONG>(std::lround((s.vpExt.cy < 0 ? -1 : 1) * sx * std::abs(s.winExt.cy)));
    }
}
} // namespace

// Like the framework, extents change only in the isotropic and anisotropic modes.
CSize CDC::SetWindowExt(int cx, int cy) {
    CSize old = m_state->winExt;
    // Zero extents are refused because the conversions divide by them.
    if (ExtentsSettable(m_state->mapMode) && cx != 0 && cy != 0) {
        m_state->winExt = {cx, cy};
        MakeIsotropic(*m_state);
    }
    return old;
}
CSize CDC::GetWindowExt() const {
    return m_state->winExt;
}
CSize CDC::SetViewportExt(int cx, int cy) {
    CSize old = m_state->vpExt;
    if (ExtentsSettable(m_state->mapMode) && cx != 0 && cy != 0) {
        m_state->vpExt = {cx, cy};
        MakeIsotropic(*m_state);
    }
    return old;
}
CSize CDC::GetViewportExt() const {
    return m_state->vpExt;
}

// Subtracts the window origin, scales, then adds the viewport origin, in double so that large
// products do not overflow. With window origin 10 and extent 100, viewport origin 5 and extent
// 200, x = 60 becomes 50 * 200 / 100 + 5 = 105. A null pointer is ignored.
void CDC::LPtoDP(POINT* pts, int count) const {
    const DcState& s = *m_state;
    for (int i = 0; pts && i < count; ++i) {
        pts[i].x = static_cast<LONG>(
            std::lround(static_cast<double>(pts[i].x - s.winOrg.x) * s.vpExt.cx / s.winExt.cx + s.vpOrg.x));
        pts[i].y = static_cast<LONG>(
            std::lround(static_cast<double>(pts[i].y - s.winOrg.y) * s.vpExt.cy / s.winExt.cy + s.vpOrg.y));
    }
}
// Converts the two corner points; a flipped axis can swap the order of the edges, so callers that
// need them ordered normalise afterwards.
void CDC::LPtoDP(RECT* r) const {
    LPtoDP(reinterpret_cast<POINT*>(r), 2);
}
// A size has no position, so the origins play no part, and the result is positive even under a
// flipped axis.
void CDC::LPtoDP(SIZE* sz) const {
    const DcState& s = *m_state;
    sz->cx =
        static_cast<LONG>(std::lround(std::fabs(static_cast<double>(sz->cx) * s.vpExt.cx / s.winExt.cx)));
    sz->cy =
        static_cast<LONG>(std::lround(std::fabs(static_cast<double>(sz->cy) * s.vpExt.cy / s.winExt.cy)));
}
// The inverse of LPtoDP. Rounding to whole units means that going there and back need not give the
// same point.
void CDC::DPtoLP(POINT* pts, int count) const {
    const DcState& s = *m_state;
    for (int i = 0; pts && i < count; ++i) {
        pts[i].x = static_cast<LONG>(
            std::lround(static_cast<double>(pts[i].x - s.vpOrg.x) * s.winExt.cx / s.vpExt.cx + s.winOrg.x));
        pts[i].y = static_cast<LONG>(
            std::lround(static_cast<double>(pts[i].y - s.vpOrg.y) * s.winExt.cy / s.vpExt.cy + s.winOrg.y));
    }
}
void CDC::DPtoLP(RECT* r) const {
    DPtoLP(reinterpret_cast<POINT*>(r), 2);
}
void CDC::DPtoLP(SIZE* sz) const {
    const DcState& s = *m_state;
    sz->cx =
        static_cast<LONG>(std::lround(std::fabs(static_cast<double>(sz->cx) * s.winExt.cx / s.vpExt.cx)));
    sz->cy =
        static_cast<LONG>(std::lround(std::fabs(static_cast<double>(sz->cy) * s.winExt.cy / s.vpExt.cy)));
}

int CDC::SaveDC() {
    m_saved.push_back(std::make_unique<DcState>(*m_state));
    return static_cast<int>(m_saved.size());
}

BOOL CDC::RestoreDC(int saved) {
    int n = static_cast<int>(m_saved.size());
    int index = saved < 0 ? n + saved : saved - 1; // -1 is the last saved state
    if (index < 0 || index >= n) {
        return FALSE;
    }
    *m_state = *m_saved[static_cast<size_t>(index)];
    // The restored level and those above it are gone: with three saved, RestoreDC(2) or
    // RestoreDC(-2) takes the second and leaves only the first.
    m_saved.resize(static_cast<size_t>(index));
    return TRUE;
}

// Clipping

namespace {
// The clip that holds while none is set; empty without a target.
RegionData WholeTarget(const DcTarget* t) {
    return RegionData::FromRect(RECT{0, 0, t ? t->width : 0, t ? t->height : 0});
}
} // namespace

int CDC::SelectClipRgn(CRgn* rgn) {
    return SelectClipRgn(rgn, RGN_COPY);
}

// No region with RGN_COPY removes the clip; with another mode it is an error.
int CDC::SelectClipRgn(CRgn* rgn, int mode) {
    if (!rgn || !rgn->m_hObject) {
        if (mode == RGN_COPY) {
            m_state->clip.reset();
            return SIMPLEREGION;
        }
        return ERROR;
    }
    auto r = kv::gdi::GetRegion(*rgn);
    if (!r) {
        return ERROR;
    }
    // Region coordinates are device units, as the framework has them.
    RegionData current = m_state->clip ? *m_state->clip : WholeTarget(m_target.get());
    // Without a clip, combining starts from the whole target, so RGN_DIFF has something to cut
    // from.
    m_state->clip = mode == RGN_COPY ? r->data : RegionData::Combine(current, r->data, mode);
    return m_state->clip->Complexity();
}

int CDC::IntersectClipRect(int l, int t, int r, int b) {
    CRect rc(l, t, r, b);
    LPtoDP(&rc);
    // With y pointing upwards the conversion turns top and bottom round, so the edges are put in
    // order before a region is made of them.
    rc.NormalizeRect();
    RegionData current = m_state->clip ? *m_state->clip : WholeTarget(m_target.get());
    m_state->clip = RegionData::Combine(current, RegionData::FromRect(rc), RGN_AND);
    return m_state->clip->Complexity();
}

int CDC::ExcludeClipRect(int l, int t, int r, int b) {
    CRect rc(l, t, r, b);
    LPtoDP(&rc);
    rc.NormalizeRect();
    RegionData current = m_state->clip ? *m_state->clip : WholeTarget(m_target.get());
    m_state->clip = RegionData::Combine(current, RegionData::FromRect(rc), RGN_DIFF);
    return m_state->clip->Complexity();
}

int CDC::GetClipBox(RECT* r) const {
    if (!r) {
        return ERROR;
    }
    RegionData clip = m_state->clip ? *m_state->clip : WholeTarget(m_target.get());
    // A selected region may reach beyond the target, so it is cut to it before the box is taken.
    clip = RegionData::Combine(clip, WholeTarget(m_target.get()), RGN_AND);
    CRect box = clip.Box();
    DPtoLP(&box);
    box.NormalizeRect();
    *r = box;
    return clip.Complexity();
}

BOOL CDC::PtVisible(int x, int y) const {
    POINT p{x, y};
    LPtoDP(&p);
    // The right and bottom edges are outside: at width 100, x = 99 can be visible and 100 cannot.
    if (!m_target || p.x < 0 || p.y < 0 || p.x >= m_target->width || p.y >= m_target->height) {
        return FALSE;
    }
    return !m_state->clip || m_state->clip->Contains(p.x, p.y) ? TRUE : FALSE;
}

BOOL CDC::RectVisible(const RECT* r) const {
    if (!r || !m_target) {
        return FALSE;
    }
    CRect rc(*r);
    LPtoDP(&rc);
    rc.NormalizeRect();
    RegionData clip = m_state->clip ? *m_state->clip : WholeTarget(m_target.get());
    return clip.Intersects(rc) ? TRUE : FALSE;
}

// CPdfDC

namespace {
// The write callback for cairo: gathers the PDF in memory, so that no file is written before
// EndDoc.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<unsigned char>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}
} // namespace

CPdfDC::~CPdfDC() {
    // Discards a document that EndDoc has not finished; after EndDoc there is no target and the
    // call does nothing.
    AbortDoc();
}

// The page size is in points of 1/72 inch, drawing in dots of dpi. At 300 dpi the base scale is 72
// / 300 = 0.24, and a page of 595 x 842 points is 2479 x 3508 dots. On failure an earlier target
// stays as it was.
BOOL CPdfDC::Create(const CString& path, double wPt, double hPt, int dpi) {
    if (path.IsEmpty() || wPt <= 0 || hPt <= 0 || wPt > 14400 || hPt > 14400 || dpi < 36 || dpi > 2400) {
        return FALSE;
    }
    auto t = std::make_shared<DcTarget>(DcTarget::Type::Pdf);
    // cairo keeps the address of pdfBytes, which stays put because it lives in the shared
    // DcTarget.
    cairo_surface_t* s = cairo_pdf_surface_create_for_stream(AppendBytes, &t->pdfBytes, wPt, hPt);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return FALSE;
    }
    t->cr = cairo_create(s);
    cairo_surface_destroy(s);
    cairo_matrix_init_scale(&t->base, 72.0 / dpi, 72.0 / dpi);
    t->dpi = dpi;
    t->width = static_cast<int>(std::lround(wPt / 72.0 * dpi));
    t->height = static_cast<int>(std::lround(hPt / 72.0 * dpi));
    SetTarget(t);
    m_path = path;
    return TRUE;
}

int CPdfDC::StartDoc(LPCTSTR) {
    return Target() ? 1 : -1;
}

// cairo has a page ready from the start, so only the flag is set; EndPage needs it.
int CPdfDC::StartPage() {
    if (!Target()) {
        return -1;
    }
    m_inPage = true;
    return 1;
}

int CPdfDC::EndPage() {
    if (!Target() || !m_inPage) {
        return -1;
    }
    cairo_show_page(Target()->cr);
    m_inPage = false;
    return 1;
}

int CPdfDC::EndDoc() {
    DcTarget* t = Target();
    if (!t) {
        return -1;
    }
    if (m_inPage) {
        EndPage();
    }
    cairo_surface_t* s = cairo_get_target(t->cr);
    // Finishing writes the rest of the PDF through AppendBytes, so status and bytes are complete
    // only after it.
    cairo_surface_finish(s);
    bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS &&
              kv::gfx::WriteWholeFile(m_path, t->pdfBytes.data(), t->pdfBytes.size());
    DeleteDC();
    return ok ? 1 : -1;
}

int CPdfDC::AbortDoc() {
    if (!Target()) {
        return -1;
    }
    // The gathered bytes go with the target, and nothing is written to m_path.
    DeleteDC();
    m_inPage = false;
    return 1;
}

// CMemDC

CMemDC::CMemDC(CDC& target, const RECT& area) : m_target(target), m_area(area) {
    // Sets up an off-screen copy of the area; the destructor copies it back, so the target must
    // outlive this object. m_old is assigned here only when both the DC and the bitmap were made,
    // and the destructor goes by it.
    m_area.NormalizeRect();
    if (m_mem.CreateCompatibleDC(&target) &&
        m_bitmap.CreateCompatibleBitmap(&target, std::max(1, m_area.Width()), std::max(1, m_area.Height()))) {
        m_old = m_mem.SelectObject(&m_bitmap);
        // Callers keep using the target's coordinates: for an area starting at (100, 50), that
        // point lands on pixel (0, 0) of the bitmap.
        m_mem.SetWindowOrg(m_area.left, m_area.top);
        // Start from what the target shows, so that unpainted parts stay as they were.
        m_mem.BitBlt(m_area.left, m_area.top, m_area.Width(), m_area.Height(), &target, m_area.left,
                     m_area.top, SRCCOPY);
    }
}

CMemDC::~CMemDC() {
    if (m_old) {
        // Back to origin 0, so that the copy can read from the bitmap's corner.
        m_mem.SetWindowOrg(0, 0);
        m_target.BitBlt(m_area.left, m_area.top, m_area.Width(), m_area.Height(), &m_mem, 0, 0, SRCCOPY);
        m_mem.SelectObject(m_old);
    }
}
