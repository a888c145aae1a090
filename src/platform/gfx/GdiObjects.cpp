/*
 * Keeps the drawing objects behind opaque handles and carries out the creation, query and region
 * calls on them. A create call builds a Pen, Brush, Font, Bitmap or Region, passes it to Register
 * and returns the id cast to the handle type; later calls turn the handle back into a shared
 * pointer through Lookup, which yields null for an unknown handle. DeleteObject only drops the
 * table's reference, so an object lives on while another shared pointer holds it. Bitmap pixels
 * sit in cairo image surfaces, and code here that writes them directly flushes the surface first
 * and marks it dirty afterwards.
 */
#include "platform/gfx/GdiObjects.h"

#include "platform/gfx/Gdi.h"
#include "platform/gfx/SysColors.h"

#include <cstring>
#include <mutex>
#include <unordered_map>

namespace kv::gdi {
namespace {
// The mutex guards the map and the id counter only. It is released before a caller works on the
// object it looked up, so it does not order two threads that change the same object.
struct Table {
    std::mutex mutex;
    std::unordered_map<std::uintptr_t, std::shared_ptr<Object>> objects;
    std::uintptr_t next = 0x10000;
};
// Built on the first call and not destroyed, so static destructors that still delete handles at
// exit find a live table.
Table& TheTable() {
    static Table* t = new Table(); // lives to the end of the process
    return *t;
}
} // namespace

HGDIOBJ Register(std::shared_ptr<Object> obj) {
    if (!obj) {
        return nullptr;
    }
    Table& t = TheTable();
    std::lock_guard lock(t.mutex);
    // Ids start at 0x10000 and rise by 4 (0x10000, 0x10004, ...). None of them is null, and an
    // erased id is not given out again, so a stale handle finds nothing instead of a newer object.
    std::uintptr_t id = t.next;
    t.next += 4;
    t.objects.emplace(id, std::move(obj));
    return reinterpret_cast<HGDIOBJ>(id);
}

std::shared_ptr<Object> Lookup(HGDIOBJ h) {
    if (!h) {
        return nullptr;
    }
    Table& t = TheTable();
    std::lock_guard lock(t.mutex);
    auto it = t.objects.find(reinterpret_cast<std::uintptr_t>(h));
    // The caller gets its own reference, taken under the lock, so the object survives a deletion
    // of the handle by another thread while it is in use.
    return it == t.objects.end() ? nullptr : it->second;
}

bool Unregister(HGDIOBJ h) {
    Table& t = TheTable();
    std::lock_guard lock(t.mutex);
    auto it = t.objects.find(reinterpret_cast<std::uintptr_t>(h));
    // A null handle also ends here, since 0 is not an id in the map. Stock objects are refused
    // because GetStockObject keeps handing out the same cached handle.
    if (it == t.objects.end() || it->second->stock) {
        return false;
    }
    // If this was the last reference, the destructor runs with the mutex held. Object destructors
    // must therefore not call back into the table, or they would deadlock; the present ones only
    // release cairo surfaces and shared pointers.
    t.objects.erase(it);
    return true;
}

size_t Count() {
    Table& t = TheTable();
    std::lock_guard lock(t.mutex);
    return t.objects.size();
}

cairo_surface_t* NewSurface(int width, int height, bool alpha) {
    // Each side may be up to 32767 and the area up to 2^28 pixels, which is 1 GiB at 4 bytes a
    // pixel. A size of 20000 x 20000 passes the first limit but fails the second.
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767 ||
        static_cast<long long>(width) * height > (1LL << 28)) {
        return nullptr;
    }
    cairo_surface_t* s =
        cairo_image_surface_create(alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width, height);
    // On failure cairo returns an error surface and not null, so the status has to be asked;
    // destroying that error surface is allowed.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    return s; // cairo clears new image surfaces to 0
}

LOGFONT DefaultGuiFont() {
    LOGFONT lf{};
    lf.lfHeight = -11; // 8 points at 96 pixels per inch
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    const char16_t face[] = u"MS Shell Dlg";
    // The size of the array includes the terminating zero, so the copied name is complete.
    std::memcpy(lf.lfFaceName, face, sizeof(face));
    return lf;
}

} // namespace kv::gdi

using namespace kv::gdi;

namespace {
// Builds one stock object and registers it. An index without a case gives null, and no handle is
// used up for it.
HGDIOBJ MakeStock(int index) {
    std::shared_ptr<Object> o;
    auto brush = [](UINT style, COLORREF c) {
        auto b = std::make_shared<Brush>();
        b->style = style;
        b->color = c;
        return b;
    };
    auto pen = [](UINT style, COLORREF c) {
        auto p = std::make_shared<Pen>();
        p->style = style;
        p->color = c;
        return p;
    };
    switch (index) {
    case WHITE_BRUSH:
        o = brush(BS_SOLID, RGB(255, 255, 255));
        break;
    case LTGRAY_BRUSH:
        o = brush(BS_SOLID, RGB(192, 192, 192));
        break;
    case GRAY_BRUSH:
        o = brush(BS_SOLID, RGB(128, 128, 128));
        break;
    case DKGRAY_BRUSH:
        o = brush(BS_SOLID, RGB(64, 64, 64));
        break;
    case BLACK_BRUSH:
        o = brush(BS_SOLID, RGB(0, 0, 0));
        break;
    case NULL_BRUSH:
        o = brush(BS_NULL, 0);
        break;
    case WHITE_PEN:
        o = pen(PS_SOLID, RGB(255, 255, 255));
        break;
    case BLACK_PEN:
        o = pen(PS_SOLID, 0);
        break;
    case NULL_PEN:
        o = pen(PS_NULL, 0);
        break;
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT: {
        auto f = std::make_shared<Font>();
        f->lf = DefaultGuiFont();
        f->lf.lfHeight = -13;
        const char16_t face[] = u"Courier New";
        // Overwrites the longer default name; the copied terminator cuts off what remains of it.
        std::memcpy(f->lf.lfFaceName, face, sizeof(face));
        o = f;
        break;
    }
    case ANSI_VAR_FONT:
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
    case DEFAULT_GUI_FONT: {
        auto f = std::make_shared<Font>();
        f->lf = DefaultGuiFont();
        o = f;
        break;
    }
    default:
        return nullptr;
    }
    // Set before Register, so no thread can ever see the handle in a deletable state.
    o->stock = true;
    return Register(o);
}
} // namespace

// Creates each stock object on first request and returns the same handle from then on. The lock
// keeps two threads from registering the same object twice. It is held while Register takes the
// table mutex, so table code must not call back into this function.
HGDIOBJ GetStockObject(int index) {
    static std::mutex m;
    static HGDIOBJ stock[18] = {};
    if (index < 0 || index >= 18) {
        return nullptr;
    }
    std::lock_guard lock(m);
    if (!stock[index]) {
        stock[index] = MakeStock(index);
    }
    return stock[index];
}

BOOL DeleteObject(HGDIOBJ h) {
    // False for null, unknown and already deleted handles as well as for stock objects. Deleting a
    // handle twice is therefore harmless to other objects.
    return Unregister(h) ? TRUE : FALSE;
}

DWORD GetObjectType(HGDIOBJ h) {
    auto o = Lookup(h);
    if (!o) {
        return 0;
    }
    switch (o->kind) {
    case Kind::Pen:
        return OBJ_PEN;
    case Kind::Brush:
        return OBJ_BRUSH;
    case Kind::Font:
        return OBJ_FONT;
    case Kind::Bitmap:
        return OBJ_BITMAP;
    case Kind::Region:
        return OBJ_REGION;
    }
    return 0;
}

int GetObject(HGDIOBJ h, int size, void* buffer) {
    auto o = Lookup(h);
    if (!o) {
        return 0;
    }
    // Shared ending of all cases: a null buffer asks for the record size, and a buffer smaller
    // than the record gets 0 with nothing written. There is no partial copy; a larger buffer is
    // filled only up to the record size.
    auto put = [&](const auto& rec) {
        int n = static_cast<int>(sizeof(rec));
        if (!buffer) {
            return n;
        }
        if (size < n) {
            return 0;
        }
        std::memcpy(buffer, &rec, sizeof(rec));
        return n;
    };
    switch (o->kind) {
    case Kind::Pen: {
        auto* p = static_cast<Pen*>(o.get());
        LOGPEN lp;
        lp.lopnStyle = p->style;
        lp.lopnWidth.x = p->width;
        lp.lopnColor = p->color;
        return put(lp);
    }
    case Kind::Brush: {
        auto* b = static_cast<Brush*>(o.get());
        LOGBRUSH lb;
        lb.lbStyle = b->style;
        lb.lbColor = b->color;
        lb.lbHatch = static_cast<UINT_PTR>(b->hatch);
        return put(lb);
    }
    case Kind::Font:
        return put(static_cast<Font*>(o.get())->lf);
    case Kind::Bitmap: {
        auto* b = static_cast<Bitmap*>(o.get());
        BITMAP bm;
        bm.bmWidth = b->Width();
        bm.bmHeight = b->Height();
        bm.bmBitsPixel = static_cast<WORD>(b->bpp);
        // Monochrome rows are padded to 16 bits, others take 4 bytes a pixel. A width of 17 gives
        // ((17 + 15) / 16) * 2 = 4 bytes at depth 1 and 68 bytes at depth 32.
        bm.bmWidthBytes = b->bpp == 1 ? ((bm.bmWidth + 15) / 16) * 2 : bm.bmWidth * 4;
        return put(bm);
    }
    case Kind::Region:
        return 0;
    }
    return 0;
}

HPEN CreatePen(int style, int width, COLORREF color) {
    auto p = std::make_shared<Pen>();
    // Only the line style is kept from the style word; type, cap and join bits are dropped, and a
    // line style beyond PS_INSIDEFRAME is refused.
    int line = style & PS_STYLE_MASK;
    if (line > PS_INSIDEFRAME) {
        return nullptr;
    }
    // Wide pens made by CreatePen are solid geometric pens with round caps and joins.
    if (width > 1 && line != PS_NULL && line != PS_INSIDEFRAME) {
        line = PS_SOLID;
    }
    p->style = static_cast<UINT>(line);
    // A negative width becomes 0, the one-pixel pen. For example, a dashed pen of width 3 ends up
    // solid with width 3, while one of width 1 stays dashed.
    p->width = width < 0 ? 0 : width;
    p->color = color;
    p->brush = {BS_SOLID, color, 0};
    return reinterpret_cast<HPEN>(Register(p));
}

HPEN CreatePenIndirect(const LOGPEN* lp) {
    return lp ? CreatePen(static_cast<int>(lp->lopnStyle), lp->lopnWidth.x, lp->lopnColor) : nullptr;
}

// Unlike CreatePen, this keeps the full style word, so the pen can answer whether it is geometric
// and which caps and joins it has.
HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD, const DWORD*) {
    if (!brush) {
        return nullptr;
    }
    auto p = std::make_shared<Pen>();
    p->style = style;
    bool geometric = (style & PS_TYPE_MASK) == PS_GEOMETRIC;
    // A width counts only for geometric pens; the others are stored with 0, one device pixel.
    p->width = geometric ? static_cast<int>(width) : 0;
    p->brush = *brush;
    p->color = brush->lbColor;
    if (brush->lbStyle == BS_NULL) {
        // A null brush paints nothing, so the line style is replaced by PS_NULL while the type,
        // cap and join bits stay.
        p->style = (style & ~PS_STYLE_MASK) | PS_NULL;
    }
    if (brush->lbStyle == BS_PATTERN) {
        // For a pattern brush lbHatch carries the bitmap handle. The pen shares that bitmap and
        // does not copy it: it stays alive after its handle is deleted, but later changes to its
        // pixels show in the pen.
        auto bmp = GetBitmap(reinterpret_cast<HBITMAP>(brush->lbHatch));
        if (!bmp) {
            return nullptr;
        }
        p->pattern = bmp;
    }
    return reinterpret_cast<HPEN>(Register(p));
}

HBRUSH CreateSolidBrush(COLORREF color) {
    auto b = std::make_shared<Brush>();
    // Only the three colour bytes are kept, so a flag in the top byte of a COLORREF is lost here.
    // The style stays at the default, BS_SOLID.
    b->color = color & 0xFFFFFF;
    return reinterpret_cast<HBRUSH>(Register(b));
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) {
        return nullptr;
    }
    auto b = std::make_shared<Brush>();
    b->style = BS_HATCHED;
    b->color = color & 0xFFFFFF;
    b->hatch = hatch;
    return reinterpret_cast<HBRUSH>(Register(b));
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
    auto src = GetBitmap(bitmap);
    if (!src) {
        return nullptr;
    }
    // The brush keeps its own copy, so the bitmap may be deleted afterwards.
    cairo_surface_t* copy = NewSurface(src->Width(), src->Height(), src->HasAlpha());
    if (!copy) {
        return nullptr;
    }
    cairo_t* cr = cairo_create(copy);
    // SOURCE replaces the target pixels together with their alpha instead of blending over them,
    // so the copy matches the original exactly.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, src->surface, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    auto b = std::make_shared<Brush>();
    b->style = BS_PATTERN;
    // The new Bitmap owns the copy and destroys it with the brush. Passing on the depth keeps a
    // monochrome pattern marked as monochrome.
    b->pattern = std::make_shared<Bitmap>(copy, src->bpp);
    return reinterpret_cast<HBRUSH>(Register(b));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* lb) {
    if (!lb) {
        return nullptr;
    }
    // The meaning of lbHatch depends on the style: a hatch index for BS_HATCHED, a bitmap handle
    // for BS_PATTERN, unused otherwise.
    switch (lb->lbStyle) {
    case BS_SOLID:
        return CreateSolidBrush(lb->lbColor);
    case BS_HATCHED:
        return CreateHatchBrush(static_cast<int>(lb->lbHatch), lb->lbColor);
    case BS_PATTERN:
        return CreatePatternBrush(reinterpret_cast<HBITMAP>(lb->lbHatch));
    case BS_NULL: {
        // A fresh object and not the stock NULL_BRUSH, so the caller can delete it like any other
        // brush.
        auto b = std::make_shared<Brush>();
        b->style = BS_NULL;
        return reinterpret_cast<HBRUSH>(Register(b));
    }
    default:
        return nullptr;
    }
}

HFONT CreateFontIndirect(const LOGFONT* lf) {
    if (!lf) {
        return nullptr;
    }
    auto f = std::make_shared<Font>();
    f->lf = *lf;
    // A name that fills the whole array arrives without a terminator; this cuts it to LF_FACESIZE
    // - 1 characters so that later readers stop inside the array.
    f->lf.lfFaceName[LF_FACESIZE - 1] = 0;
    return reinterpret_cast<HFONT>(Register(f));
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bpp, const void* bits) {
    // A depth of 24 is accepted as well, but the result is stored and reported as 32 bits.
    if (planes != 1 || (bpp != 1 && bpp != 32 && bpp != 24)) {
        return nullptr;
    }
    cairo_surface_t* s = NewSurface(width, height, false);
    if (!s) {
        return nullptr;
    }
    // Required by cairo before the pixels are touched directly; the mark_dirty call after the loop
    // is its counterpart.
    cairo_surface_flush(s);
    auto* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            std::uint32_t px = 0xFF000000;
            if (bits && bpp == 1) {
                // Rows are padded to 16 bits and the leftmost pixel is the highest bit. With width
                // 10 a row takes 2 bytes, and x = 9 reads byte 1 with mask 0x40.
                int rowBytes = ((width + 15) / 16) * 2;
                const auto* b = static_cast<const std::uint8_t*>(bits) + static_cast<size_t>(y) * rowBytes;
                px = (b[x / 8] & (0x80 >> (x % 8))) ? 0xFFFFFFFF : 0xFF000000;
            } else if (bits && bpp == 32) {
                // These rows are packed without padding. The source's top byte is overwritten with
                // 0xFF, so alpha passed in here is not kept.
                px = 0xFF000000 | static_cast<const std::uint32_t*>(bits)[static_cast<size_t>(y) * width + x];
            } else if (bits && bpp == 24) {
                // Rows are padded to 4 bytes: a width of 5 needs 15 bytes and occupies 16.
                int rowBytes = ((width * 3 + 3) / 4) * 4;
                const auto* b =
                    static_cast<const std::uint8_t*>(bits) + static_cast<size_t>(y) * rowBytes + x * 3;
                px = 0xFF000000 | b[0] | (b[1] << 8) | (static_cast<std::uint32_t>(b[2]) << 16);
            }
            row[x] = px;
        }
    }
    cairo_surface_mark_dirty(s);
    // The Bitmap takes ownership of the surface, so it must not be destroyed here.
    return reinterpret_cast<HBITMAP>(Register(std::make_shared<Bitmap>(s, bpp == 1 ? 1 : 32)));
}

namespace {
HRGN NewRegion(kv::gfx::RegionData d) {
    auto r = std::make_shared<Region>();
    r->data = std::move(d);
    return reinterpret_cast<HRGN>(Register(r));
}
} // namespace

HRGN CreateRectRgn(int l, int t, int r, int b) {
    return NewRegion(kv::gfx::RegionData::FromRect(RECT{l, t, r, b}));
}
HRGN CreateRectRgnIndirect(const RECT* r) {
    return r ? CreateRectRgn(r->left, r->top, r->right, r->bottom) : nullptr;
}
HRGN CreateEllipticRgn(int l, int t, int r, int b) {
    return NewRegion(kv::gfx::RegionData::FromEllipse(RECT{l, t, r, b}));
}
HRGN CreateEllipticRgnIndirect(const RECT* r) {
    return r ? CreateEllipticRgn(r->left, r->top, r->right, r->bottom) : nullptr;
}
HRGN CreateRoundRectRgn(int l, int t, int r, int b, int w, int h) {
    return NewRegion(kv::gfx::RegionData::FromRoundRect(RECT{l, t, r, b}, w, h));
}
// Too few points still give a valid handle, to an empty region, which the caller has to delete. A
// fill mode other than WINDING means the alternating rule.
HRGN CreatePolygonRgn(const POINT* pts, int count, int fillMode) {
    return NewRegion(kv::gfx::RegionData::FromPolygon(pts, count, fillMode == WINDING));
}

int CombineRgn(HRGN dest, HRGN a, HRGN b, int mode) {
    auto d = GetRegion(dest);
    auto ra = GetRegion(a);
    // RGN_COPY ignores b, which may then be null; a takes its place so that the check below
    // passes.
    auto rb = mode == RGN_COPY ? ra : GetRegion(b);
    if (!d || !ra || !rb || mode < RGN_AND || mode > RGN_COPY) {
        return ERROR;
    }
    // The result is built completely before it is assigned, so dest may be the same region as a or
    // b. The dest handle must already exist; it is refilled and not created.
    d->data = kv::gfx::RegionData::Combine(ra->data, rb->data, mode);
    return d->data.Complexity();
}

BOOL SetRectRgn(HRGN h, int l, int t, int r, int b) {
    auto d = GetRegion(h);
    if (!d) {
        return FALSE;
    }
    // Replaces the shape inside the existing object, so the handle stays the same for those who
    // hold it.
    d->data = kv::gfx::RegionData::FromRect(RECT{l, t, r, b});
    return TRUE;
}

int OffsetRgn(HRGN h, int dx, int dy) {
    auto d = GetRegion(h);
    if (!d) {
        return ERROR;
    }
    d->data.Offset(dx, dy);
    return d->data.Complexity();
}

int GetRgnBox(HRGN h, RECT* box) {
    auto d = GetRegion(h);
    if (!d || !box) {
        return ERROR;
    }
    *box = d->data.Box();
    // An empty region gives a zero box and NULLREGION, which differs from the ERROR of a bad
    // handle.
    return d->data.Complexity();
}

BOOL PtInRegion(HRGN h, int x, int y) {
    auto d = GetRegion(h);
    return d && d->data.Contains(x, y) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN h, const RECT* r) {
    auto d = GetRegion(h);
    return d && r && d->data.Intersects(*r) ? TRUE : FALSE;
}

BOOL EqualRgn(HRGN a, HRGN b) {
    auto ra = GetRegion(a);
    auto rb = GetRegion(b);
    // Invalid handles equal nothing, not even each other.
    return ra && rb && ra->data == rb->data ? TRUE : FALSE;
}

namespace kv::gfx {

HBITMAP CreateBitmapFromPixels(const BitmapPixels& px) {
    // A buffer that is too short is refused because the loop reads width * height * 4 bytes; extra
    // bytes are ignored.
    if (px.width <= 0 || px.height <= 0 || px.bgra.size() < static_cast<size_t>(px.width) * px.height * 4) {
        return nullptr;
    }
    cairo_surface_t* s = kv::gdi::NewSurface(px.width, px.height, px.hasAlpha);
    if (!s) {
        return nullptr;
    }
    cairo_surface_flush(s);
    auto* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < px.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        const std::uint8_t* src = px.bgra.data() + static_cast<size_t>(y) * px.width * 4;
        for (int x = 0; x < px.width; ++x, src += 4) {
            std::uint32_t a = px.hasAlpha ? src[3] : 255;
            // Cairo's ARGB32 wants colours multiplied by alpha. The division rounds down: 200 at
            // alpha 128 becomes 200 * 128 / 255 = 100.
            std::uint32_t b = src[0] * a / 255, g = src[1] * a / 255, r = src[2] * a / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(s);
    return reinterpret_cast<HBITMAP>(kv::gdi::Register(std::make_shared<kv::gdi::Bitmap>(s, 32)));
}

// Rows are packed here, unlike the padded 24-bit rows of CreateBitmap. The buffer length cannot be
// checked, so the caller must supply width * height * 3 bytes.
HBITMAP CreateOpaqueBitmapFromBgr(int width, int height, const std::uint8_t* bgr) {
    if (width <= 0 || height <= 0 || bgr == nullptr) {
        return nullptr;
    }
    cairo_surface_t* s = kv::gdi::NewSurface(width, height, false);
    if (!s) {
        return nullptr;
    }
    cairo_surface_flush(s);
    auto* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        const std::uint8_t* src = bgr + static_cast<size_t>(y) * width * 3;
        for (int x = 0; x < width; ++x, src += 3) {
            row[x] = 0xFF000000u | (std::uint32_t{src[2]} << 16) | (std::uint32_t{src[1]} << 8) | src[0];
        }
    }
    cairo_surface_mark_dirty(s);
    return reinterpret_cast<HBITMAP>(kv::gdi::Register(std::make_shared<kv::gdi::Bitmap>(s, 32)));
}

// The reverse of CreateBitmapFromPixels. When the handle is not a bitmap, out is left untouched.
BOOL ReadBitmapPixels(HBITMAP h, BitmapPixels& out) {
    auto bmp = kv::gdi::GetBitmap(h);
    if (!bmp) {
        return FALSE;
    }
    cairo_surface_flush(bmp->surface);
    out.width = bmp->Width();
    out.height = bmp->Height();
    out.hasAlpha = bmp->HasAlpha();
    out.bgra.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
    const auto* data = cairo_image_surface_get_data(bmp->surface);
    int stride = cairo_image_surface_get_stride(bmp->surface);
    for (int y = 0; y < out.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        std::uint8_t* dst = out.bgra.data() + static_cast<size_t>(y) * out.width * 4;
        for (int x = 0; x < out.width; ++x, dst += 4) {
            std::uint32_t p = row[x];
            // RGB24 leaves the top byte undefined, so opaque bitmaps report 255 without reading
            // it.
            std::uint32_t a = out.hasAlpha ? (p >> 24) : 255;
            std::uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Undoes the multiplication with rounding; alpha 0 is left out to avoid dividing by
            // zero. The stored 100 at alpha 128 gives (100 * 255 + 64) / 128 = 199, so a round
            // trip from 200 can lose a step. The limit of 255 catches colours stored larger than
            // their alpha.
            if (a != 0 && a != 255) {
                r = std::min<std::uint32_t>(255, (r * 255 + a / 2) / a);
                g = std::min<std::uint32_t>(255, (g * 255 + a / 2) / a);
                b = std::min<std::uint32_t>(255, (b * 255 + a / 2) / a);
            }
            dst[0] = static_cast<std::uint8_t>(b);
            dst[1] = static_cast<std::uint8_t>(g);
            dst[2] = static_cast<std::uint8_t>(r);
            dst[3] = static_cast<std::uint8_t>(a);
        }
    }
    return TRUE;
}

cairo_surface_t* BitmapSurface(HBITMAP h) {
    auto bmp = kv::gdi::GetBitmap(h);
    return bmp ? bmp->surface : nullptr; // the table keeps the object alive
}

namespace {
// Created on first call, so a loader can be registered even from a static initialiser in another
// source file.
BitmapResourceLoader& Loader() {
    static BitmapResourceLoader loader;
    return loader;
}
} // namespace

void SetBitmapResourceLoader(BitmapResourceLoader loader) {
    Loader() = std::move(loader);
}

HBITMAP LoadBitmapResource(UINT id) {
    // Calling an empty std::function would throw, so without a registered loader the result is
    // null.
    return Loader() ? Loader()(id) : nullptr;
}

size_t LiveObjectCount() {
    // Stock objects count too: each raises the number for good once it is first requested, so a
    // leak check should compare counts taken after that.
    return kv::gdi::Count();
}

} // namespace kv::gfx
