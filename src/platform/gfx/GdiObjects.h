// The objects behind the drawing handles, and the table that maps handles to them.
// Internal to platform/gfx (and to its users that need the cairo surface of a bitmap).
#pragma once

#include "platform/gfx/GdiTypes.h"
#include "platform/gfx/Region.h"

#include <cairo.h>

#include <memory>

namespace kv::gdi {

enum class Kind { Pen, Brush, Font, Bitmap, Region };

struct Object {
    explicit Object(Kind k) : kind(k) {}
    virtual ~Object() = default;
    Kind kind;
    bool stock = false;
};

// A bitmap is a cairo image surface: RGB24 for device bitmaps, ARGB32 (premultiplied) for bitmaps with
// an alpha channel. bpp is the depth the bitmap reports (1 for monochrome masks, 32 otherwise).
struct Bitmap : Object {
    Bitmap(cairo_surface_t* s, int bitsPerPixel) : Object(Kind::Bitmap), surface(s), bpp(bitsPerPixel) {}
    ~Bitmap() override { cairo_surface_destroy(surface); }
    int Width() const { return cairo_image_surface_get_width(surface); }
    int Height() const { return cairo_image_surface_get_height(surface); }
    bool HasAlpha() const { return cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32; }
    cairo_surface_t* surface;
    int bpp;
};

struct Pen : Object {
    Pen() : Object(Kind::Pen) {}
    UINT style = PS_SOLID; // full style word: type, end cap, join and line style
    int width = 0;         // logical units; 0 is one device pixel
    COLORREF color = 0;
    LOGBRUSH brush{}; // geometric pens paint with a brush
    std::shared_ptr<Bitmap> pattern;
    int LineStyle() const { return static_cast<int>(style & PS_STYLE_MASK); }
    bool Geometric() const { return (style & PS_TYPE_MASK) == PS_GEOMETRIC; }
};

struct Brush : Object {
    Brush() : Object(Kind::Brush) {}
    UINT style = BS_SOLID;
    COLORREF color = 0;
    int hatch = 0;
    std::shared_ptr<Bitmap> pattern; // BS_PATTERN: a private copy of the bitmap
};

struct Font : Object {
    Font() : Object(Kind::Font) {}
    LOGFONT lf{};
};

struct Region : Object {
    Region() : Object(Kind::Region) {}
    kv::gfx::RegionData data;
};

// Handle table. Handles are never reused while the process runs.
HGDIOBJ Register(std::shared_ptr<Object> obj);
std::shared_ptr<Object> Lookup(HGDIOBJ h);
// Removes the handle; objects still selected into a device context live on until they are deselected.
bool Unregister(HGDIOBJ h);
size_t Count();

template <class T> std::shared_ptr<T> LookupAs(HGDIOBJ h, Kind k) {
    auto o = Lookup(h);
    if (!o || o->kind != k) {
        return nullptr;
    }
    return std::static_pointer_cast<T>(o);
}
inline std::shared_ptr<Bitmap> GetBitmap(HBITMAP h) {
    return LookupAs<Bitmap>(ToObj(h), Kind::Bitmap);
}
inline std::shared_ptr<Pen> GetPen(HPEN h) {
    return LookupAs<Pen>(ToObj(h), Kind::Pen);
}
inline std::shared_ptr<Brush> GetBrush(HBRUSH h) {
    return LookupAs<Brush>(ToObj(h), Kind::Brush);
}
inline std::shared_ptr<Font> GetFont(HFONT h) {
    return LookupAs<Font>(ToObj(h), Kind::Font);
}
inline std::shared_ptr<Region> GetRegion(HRGN h) {
    return LookupAs<Region>(ToObj(h), Kind::Region);
}

// A new image surface; null when the size is not positive or too large.
cairo_surface_t* NewSurface(int width, int height, bool alpha);
// The default font of device contexts (the framework's GUI font).
LOGFONT DefaultGuiFont();

} // namespace kv::gdi
