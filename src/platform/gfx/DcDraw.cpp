// CDC: pens, brushes, lines, figures and areas.
//
// Pixel rules (as the framework's): a figure covers its bounding rectangle less the right column and
// the bottom row; a cosmetic line leaves out its last point; a pen of width w is centred on the
// figure's outline. Figures are drawn without antialiasing.
#include "platform/gfx/DcInternal.h"

#include <cmath>
#include <numbers>

namespace kv::gfx {

// Turns logical drawing calls into cairo paths in device pixels and paints them with the selected
// pen and brush. CDC methods check their input, build a DcOps over the shared state and target,
// convert coordinates and pass path builders to StrokeOnly or FillAndStroke. Those run through
// WithRop2, which brackets the drawing with BeginOp and EndOp and mixes it with the target
// according to the raster mode. Area fills go through FillDeviceRect instead and ignore the pen
// and raster mode. Scales are signed, so an axis can be flipped, and the window extents divide
// them and must not be zero.
double DcOps::ScaleX() const {
    return static_cast<double>(st.vpExt.cx) / st.winExt.cx;
}
double DcOps::ScaleY() const {
    return static_cast<double>(st.vpExt.cy) / st.winExt.cy;
}
double DcOps::DevX(double x) const {
    return (x - st.winOrg.x) * ScaleX() + st.vpOrg.x;
}
double DcOps::DevY(double y) const {
    return (y - st.winOrg.y) * ScaleY() + st.vpOrg.y;
}

// Each edge is rounded by itself, so two rectangles that share a logical edge also share the
// device edge and leave no gap. Normalising matters when an axis is flipped: with a y scale of -1
// and zero origins, top 10 and bottom 30 become -10 and -30, and are then swapped.
CRect DcOps::DevRect(const RECT& r) const {
    CRect d(static_cast<int>(std::lround(DevX(r.left))), static_cast<int>(std::lround(DevY(r.top))),
            static_cast<int>(std::lround(DevX(r.right))), static_cast<int>(std::lround(DevY(r.bottom))));
    d.NormalizeRect();
    return d;
}

// Uses only the horizontal scale, without its sign, so a pen is equally thick in both directions.
// The result is a whole number of at least 1: a width of 3 at scale 0.5 gives 1.5 and rounds to 2,
// while zero and negative widths give 1.
double DcOps::DevLen(int logical) const {
    if (logical <= 0) {
        return 1.0;
    }
    return std::max(1.0, std::round(logical * std::fabs(ScaleX())));
}

// Prepares a context for drawing in device pixels. It opens a save level that EndOp must close, so
// the two calls have to be paired on the same context. Callers that want antialiasing or another
// operator must set it after this call, because it is reset here.
void DcOps::BeginOp(cairo_t* cr) const {
    cairo_save(cr);
    // The target's own context may carry a base transform that has to stay in force; a scratch
    // context starts at the surface's corner and needs none.
    if (cr == tg.cr) {
        cairo_set_matrix(cr, &tg.base);
    } else {
        cairo_identity_matrix(cr);
    }
    cairo_new_path(cr);
    // A clip without rectangles still reaches cairo_clip with an empty path, which shuts out all
    // drawing. That differs from having no clip, where nothing is restricted.
    if (st.clip) {
        for (const CRect& r : st.clip->Rects()) {
            cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height());
        }
        // Clipping also consumes the path, so the caller starts with an empty one.
        cairo_clip(cr);
    }
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_fill_rule(cr, st.polyFill == WINDING ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
}

// Builds an 8 by 8 tile with the hatch lines in one colour and repeats it over the plane. Between
// the lines it holds the background colour when opaque and transparent pixels otherwise. The
// caller owns the returned pattern and must destroy it.
cairo_pattern_t* HatchPattern(int hatch, COLORREF color, bool opaque, COLORREF bk, POINT org) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_surface_flush(s);
    auto* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < 8; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < 8; ++x) {
            bool on = false;
            switch (hatch) {
            case HS_HORIZONTAL:
                on = y == 7;
                break;
            case HS_VERTICAL:
                on = x == 7;
                break;
            case HS_FDIAGONAL:
                on = x == y;
                break;
            case HS_BDIAGONAL:
                on = x == 7 - y;
                break;
            case HS_CROSS:
                on = x == 7 || y == 7;
                break;
            case HS_DIAGCROSS:
                on = x == y || x == 7 - y;
                break;
            // An unknown hatch value sets no line pixels, so the tile is just background or fully
            // transparent.
            default:
                break;
            }
            row[x] = on ? ToPixel(color) : (opaque ? ToPixel(bk) : 0u);
        }
    }
    cairo_surface_mark_dirty(s);
    cairo_pattern_t* p = cairo_pattern_create_for_surface(s);
    // The pattern keeps its own reference to the surface, so dropping this one does not free the
    // tile.
    cairo_surface_destroy(s);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(p, CAIRO_FILTER_NEAREST);
    cairo_matrix_t m;
    // A pattern matrix maps from drawing space to the tile, hence the negative sign: with an
    // origin of x = 3, the pixel at x = 3 looks up tile column 0.
    cairo_matrix_init_translate(&m, -org.x, -org.y);
    cairo_pattern_set_matrix(p, &m);
    return p;
}

namespace {
// A pattern surface from a bitmap; a monochrome bitmap takes the text colour for black and the
// background colour for white, as the framework's pattern brushes do.
cairo_pattern_t* BitmapPattern(const kv::gdi::Bitmap& bmp, const DcState& st) {
    cairo_pattern_t* p = nullptr;
    if (bmp.bpp == 1) {
        int w = bmp.Width(), h = bmp.Height();
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        // Pending cairo drawing must reach the bitmap's memory before its pixels are read
        // directly.
        cairo_surface_flush(bmp.surface);
        cairo_surface_flush(s);
        for (int y = 0; y < h; ++y) {
            auto* src = reinterpret_cast<const std::uint32_t*>(
                cairo_image_surface_get_data(bmp.surface) + y * cairo_image_surface_get_stride(bmp.surface));
            auto* dst = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                         y * cairo_image_surface_get_stride(s));
            for (int x = 0; x < w; ++x) {
                // The mask drops the top byte, which carries no colour, so only a pixel with all
                // three colour channels at zero counts as black.
                dst[x] = (src[x] & 0xFFFFFF) ? ToPixel(st.bkColor) : ToPixel(st.textColor);
            }
        }
        cairo_surface_mark_dirty(s);
        p = cairo_pattern_create_for_surface(s);
        cairo_surface_destroy(s);
    } else {
        // Colour bitmaps are used directly as the pattern's surface, without a converted copy.
        p = cairo_pattern_create_for_surface(bmp.surface);
    }
    cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(p, CAIRO_FILTER_NEAREST);
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, -st.brushOrg.x, -st.brushOrg.y);
    cairo_pattern_set_matrix(p, &m);
    return p;
}
} // namespace

// Returns false when there is nothing to paint with: a pattern brush without a bitmap, or a style
// not handled here. Callers then skip the fill, since the context would still hold whatever source
// was set before.
bool DcOps::SetBrushSource(cairo_t* cr, const kv::gdi::Brush& b) const {
    switch (b.style) {
    case BS_SOLID:
        SetSourceColor(cr, b.color);
        return true;
    case BS_HATCHED: {
        cairo_pattern_t* p = HatchPattern(b.hatch, b.color, st.bkMode == OPAQUE, st.bkColor, st.brushOrg);
        cairo_set_source(cr, p);
        // The context took its own reference in cairo_set_source, so the local one is released at
        // once.
        cairo_pattern_destroy(p);
        return true;
    }
    case BS_PATTERN: {
        if (!b.pattern) {
            return false;
        }
        cairo_pattern_t* p = BitmapPattern(*b.pattern, st);
        cairo_set_source(cr, p);
        cairo_pattern_destroy(p);
        return true;
    }
    default:
        return false;
    }
}

// Without a pen the width is 1, so callers can work out the stroke offset before they know whether
// anything will be stroked.
double DcOps::PenDeviceWidth() const {
    return st.pen ? DevLen(st.pen->width) : 1.0;
}

// Loads width, caps, joins, dashes and colour of a pen into the context. A null pen returns false
// and leaves the context untouched. With forceSolid the dash pattern is dropped, which the
// stroking methods use to lay the background colour under a styled line.
bool DcOps::SetPenSource(cairo_t* cr, const kv::gdi::Pen& p, bool forceSolid) const {
    int ls = p.LineStyle();
    if (ls == PS_NULL) {
        return false;
    }
    double w = DevLen(p.width);
    cairo_set_line_width(cr, w);
    // A pen wider than one logical unit counts as geometric whatever its type flag says. LineTo
    // and Polyline test the exact opposite to decide on dropping the last point, so the two
    // conditions must change together.
    bool geometric = p.Geometric() || p.width > 1;
    if (geometric) {
        switch (p.style & PS_ENDCAP_MASK) {
        case PS_ENDCAP_SQUARE:
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
            break;
        case PS_ENDCAP_FLAT:
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
            break;
        default:
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            break;
        }
        switch (p.style & PS_JOIN_MASK) {
        case PS_JOIN_BEVEL:
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL);
            break;
        case PS_JOIN_MITER:
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
            break;
        default:
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            break;
        }
    } else {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    }
    // The range test relies on the dash styles having consecutive values from PS_DASH to
    // PS_DASHDOTDOT.
    if (!forceSolid && ls >= PS_DASH && ls <= PS_DASHDOTDOT) {
        // Dashes of geometric pens grow with the pen: at a device width of 4, PS_DASH gives 12
        // pixels on and 4 off. Thin pens use the fixed pixel lengths below, whatever the scale.
        double u = geometric ? w : 1.0;
        std::vector<double> d;
        if (geometric) {
            switch (ls) {
            case PS_DASH:
                d = {3 * u, u};
                break;
            case PS_DOT:
                d = {u, u};
                break;
            case PS_DASHDOT:
                d = {3 * u, u, u, u};
                break;
            default:
                d = {3 * u, u, u, u, u, u};
                break;
            }
        } else {
            switch (ls) {
            case PS_DASH:
                d = {18, 6};
                break;
            case PS_DOT:
                d = {3, 3};
                break;
            case PS_DASHDOT:
                d = {9, 6, 3, 6};
                break;
            default:
                d = {9, 3, 3, 3, 3, 3};
                break;
            }
        }
        cairo_set_dash(cr, d.data(), static_cast<int>(d.size()), 0);
    } else {
        // Clears any dash left on the context, so that a solid pen or a forceSolid pass gives an
        // unbroken line.
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    if (p.brush.lbStyle == BS_HATCHED) {
        cairo_pattern_t* pat = HatchPattern(static_cast<int>(p.brush.lbHatch), p.brush.lbColor,
                                            st.bkMode == OPAQUE, st.bkColor, st.brushOrg);
        cairo_set_source(cr, pat);
        cairo_pattern_destroy(pat);
    } else if (p.brush.lbStyle == BS_PATTERN && p.pattern) {
        cairo_pattern_t* pat = BitmapPattern(*p.pattern, st);
        cairo_set_source(cr, pat);
        cairo_pattern_destroy(pat);
    } else {
        SetSourceColor(cr, p.color);
    }
    return true;
}

// Evaluates a raster mode bit by bit as a truth table. The mode less one is a four-bit code, and
// entry i applies where the pen bit equals bit 1 of i and the target bit equals bit 0. R2_XORPEN
// is 7, so the code is 6: entries 1 and 2 are set, giving (~pen & dst) | (pen & ~dst), an
// exclusive or.
std::uint32_t Rop2(int mode, std::uint32_t pen, std::uint32_t dst) {
    unsigned code = static_cast<unsigned>(mode - 1) & 0xF;
    std::uint32_t r = 0;
    for (unsigned i = 0; i < 4; ++i) {
        if (code & (1u << i)) {
            std::uint32_t pp = (i & 2) ? pen : ~pen;
            std::uint32_t dd = (i & 1) ? dst : ~dst;
            r |= pp & dd;
        }
    }
    return r;
}

// The same method with three inputs: the table is the byte in bits 16 to 23, and its index is made
// of pattern (4), source (2) and target (1). SRCCOPY holds 0xCC there, which sets entries 2, 3, 6
// and 7, exactly those where the source bit is 1, so the result is the source.
std::uint32_t Rop3(DWORD rop, std::uint32_t pat, std::uint32_t src, std::uint32_t dst) {
    unsigned code = (rop >> 16) & 0xFF;
    std::uint32_t r = 0;
    for (unsigned i = 0; i < 8; ++i) {
        if (code & (1u << i)) {
            std::uint32_t pp = (i & 4) ? pat : ~pat;
            std::uint32_t ss = (i & 2) ? src : ~src;
            std::uint32_t dd = (i & 1) ? dst : ~dst;
            r |= pp & ss & dd;
        }
    }
    return r;
}

// Runs the draw callback once and mixes the result with the target by one of three routes. Plain
// copying draws straight onto the target. Readable targets get a scratch image combined pixel by
// pixel, and other targets get a cairo group combined through operators. The callback must draw
// only on the context it is given, since that may be the scratch one.
void DcOps::WithRop2(const std::function<void(cairo_t*)>& draw) const {
    int mode = st.rop2;
    if (mode == R2_NOP || !tg.cr) {
        return;
    }
    if (mode == R2_COPYPEN) {
        BeginOp(tg.cr);
        draw(tg.cr);
        EndOp(tg.cr);
        return;
    }
    if (tg.Readable()) {
        // The scratch image is as large as the target, so a device coordinate means the same pixel
        // in both.
        cairo_surface_t* scratch = kv::gdi::NewSurface(tg.width, tg.height, true);
        if (!scratch) {
            return;
        }
        cairo_t* cr = cairo_create(scratch);
        BeginOp(cr);
        draw(cr);
        EndOp(cr);
        cairo_destroy(cr);
        cairo_surface_flush(scratch);
        // Both surfaces are flushed before their memory is accessed, and the target is marked
        // dirty afterwards so that cairo notices the pixels changed behind its back.
        cairo_surface_flush(tg.pixels);
        const auto* sdata = cairo_image_surface_get_data(scratch);
        int sstride = cairo_image_surface_get_stride(scratch);
        for (int y = 0; y < tg.height; ++y) {
            const auto* srow =
                reinterpret_cast<const std::uint32_t*>(sdata + static_cast<ptrdiff_t>(y) * sstride);
            std::uint32_t* drow = tg.Row(y);
            for (int x = 0; x < tg.width; ++x) {
                std::uint32_t s = srow[x];
                // Zero alpha means the drawing never touched this pixel, so the target keeps its
                // value. Without this test the mode would be applied to the whole surface.
                if ((s >> 24) == 0) {
                    continue;
                }
                // Alpha is forced to full because the mode works on all 32 bits: an exclusive or
                // of two opaque pixels would otherwise end with alpha 0.
                drow[x] = 0xFF000000u | Rop2(mode, s, drow[x]);
            }
        }
        cairo_surface_mark_dirty(tg.pixels);
        cairo_surface_destroy(scratch);
        return;
    }
    // Targets whose pixels cannot be read: the inverting modes become cairo's difference operator.
    BeginOp(tg.cr);
    // Drawing into a group keeps the shape apart from the target, so fill and stroke are merged
    // first and then combined with the target in one step.
    cairo_push_group(tg.cr);
    draw(tg.cr);
    cairo_pattern_t* shape = cairo_pop_group(tg.cr);
    switch (mode) {
    case R2_NOT:
        // The difference from white is 1 - d for each channel, which inverts the target. The shape
        // serves only as a mask here, so the pen's own colour has no effect.
        cairo_set_source_rgb(tg.cr, 1, 1, 1);
        cairo_set_operator(tg.cr, CAIRO_OPERATOR_DIFFERENCE);
        cairo_mask(tg.cr, shape);
        break;
    case R2_XORPEN:
    case R2_NOTXORPEN:
        cairo_set_source(tg.cr, shape);
        cairo_set_operator(tg.cr, CAIRO_OPERATOR_DIFFERENCE);
        cairo_paint(tg.cr);
        break;
    case R2_MASKPEN:
        cairo_set_source(tg.cr, shape);
        // For channels that are either zero or full, multiplying gives the same result as a
        // bitwise and; likewise the lighter of two such channels, used for R2_MERGEPEN, equals a
        // bitwise or.
        cairo_set_operator(tg.cr, CAIRO_OPERATOR_MULTIPLY);
        cairo_paint(tg.cr);
        break;
    case R2_MERGEPEN:
        cairo_set_source(tg.cr, shape);
        cairo_set_operator(tg.cr, CAIRO_OPERATOR_LIGHTEN);
        cairo_paint(tg.cr);
        break;
    case R2_BLACK:
    case R2_WHITE: {
        double v = mode == R2_WHITE ? 1.0 : 0.0;
        cairo_set_source_rgb(tg.cr, v, v, v);
        cairo_mask(tg.cr, shape);
        break;
    }
    // Modes without a case of their own are painted as a plain copy of the shape.
    default:
        cairo_set_source(tg.cr, shape);
        cairo_paint(tg.cr);
        break;
    }
    cairo_pattern_destroy(shape);
    EndOp(tg.cr);
}

// Strokes the outline with the current pen and fills nothing. The path builder can run twice,
// because cairo_stroke consumes the path, so it must give the same path each time.
void DcOps::StrokeOnly(const std::function<void(cairo_t*)>& strokePath) const {
    if (!st.pen || st.pen->LineStyle() == PS_NULL) {
        return;
    }
    // Both passes sit inside one WithRop2 call. The dashes cover the background line first, and
    // only the finished picture is combined with the target; two separate calls would apply an
    // inverting mode twice under the dashes.
    WithRop2([&](cairo_t* cr) {
        int ls = st.pen->LineStyle();
        if (ls >= PS_DASH && ls <= PS_DASHDOTDOT && st.bkMode == OPAQUE) {
            // Gaps of styled pens show the background colour.
            SetPenSource(cr, *st.pen, true);
            // Must follow SetPenSource, which has just set the pen's own colour or pattern as the
            // source.
            SetSourceColor(cr, st.bkColor);
            strokePath(cr);
            cairo_stroke(cr);
        }
        SetPenSource(cr, *st.pen);
        strokePath(cr);
        cairo_stroke(cr);
    });
}

// Fills first and strokes second, so the pen covers the edge of the area. The two path builders
// differ because the fill and the stroke need different pixel offsets. As in StrokeOnly, the whole
// figure is combined with the target once, and the stroke path may be built twice.
void DcOps::FillAndStroke(const std::function<void(cairo_t*)>& fillPath,
                          const std::function<void(cairo_t*)>& strokePath, bool fill) const {
    WithRop2([&](cairo_t* cr) {
        // A missing brush, or one that SetBrushSource rejects, leaves the inside untouched while
        // the outline is still drawn.
        if (fill && st.brush && SetBrushSource(cr, *st.brush)) {
            fillPath(cr);
            cairo_fill(cr);
        }
        if (st.pen && st.pen->LineStyle() != PS_NULL) {
            int ls = st.pen->LineStyle();
            if (ls >= PS_DASH && ls <= PS_DASHDOTDOT && st.bkMode == OPAQUE) {
                SetPenSource(cr, *st.pen, true);
                SetSourceColor(cr, st.bkColor);
                strokePath(cr);
                cairo_stroke(cr);
            }
            SetPenSource(cr, *st.pen);
            strokePath(cr);
            cairo_stroke(cr);
        }
    });
}

} // namespace kv::gfx

using kv::gfx::DcOps;

namespace {
// Offset that puts a stroke of width w on whole pixels: odd widths are centred on pixel centres.
double StrokeOffset(double w) {
    // At x = 10 a 1 pixel pen is moved to 10.5 and covers exactly column 10, while a 2 pixel pen
    // stays at 10 and covers columns 9 and 10.
    return (static_cast<long long>(std::lround(w)) % 2 == 1) ? 0.5 : 0.0;
}

// Holds fractional edges, which the half-pixel offsets need and an integer CRect could not store.
struct Box {
    double l, t, r, b; // device units
};

// Draws a unit circle under a scaled matrix. The matrix is restored before the caller strokes, so
// the pen is not stretched along with the ellipse.
void EllipsePath(cairo_t* cr, const Box& b) {
    double cx = (b.l + b.r) / 2, cy = (b.t + b.b) / 2;
    double rx = (b.r - b.l) / 2, ry = (b.b - b.t) / 2;
    // A box without width or height cannot be scaled to, as cairo rejects a singular matrix, so it
    // becomes a line between the two corners.
    if (rx <= 0 || ry <= 0) {
        cairo_move_to(cr, b.l, b.t);
        cairo_line_to(cr, b.r, b.b);
        return;
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // Without a new sub-path, cairo would join the arc's start to an existing current point with a
    // line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// The corner ellipse is at most as large as the box: a corner width of 20 on a box 10 wide gives a
// radius of 5. If either radius is zero, the result is a plain rectangle.
void RoundRectPath(cairo_t* cr, const Box& b, double ew, double eh) {
    double rx = std::min(ew / 2, (b.r - b.l) / 2), ry = std::min(eh / 2, (b.b - b.t) / 2);
    if (rx <= 0 || ry <= 0) {
        cairo_rectangle(cr, b.l, b.t, b.r - b.l, b.b - b.t);
        return;
    }
    auto corner = [&](double cx, double cy, double a0, double a1) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, a0, a1);
        cairo_restore(cr);
    };
    const double pi = std::numbers::pi;
    // The four corner arcs run clockwise from the top right. The straight sides are never drawn
    // explicitly: cairo links the end of one arc to the start of the next, and closing the path
    // adds the last side.
    cairo_new_sub_path(cr);
    corner(b.r - rx, b.t + ry, -pi / 2, 0);
    corner(b.r - rx, b.b - ry, 0, pi / 2);
    corner(b.l + rx, b.b - ry, pi / 2, pi);
    corner(b.l + rx, b.t + ry, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

// Angle of a radial point on the ellipse of box b.
double RadialAngle(const Box& b, double x, double y) {
    double cx = (b.l + b.r) / 2, cy = (b.t + b.b) / 2;
    // The small lower bound keeps the division below defined when the box is flat.
    double rx = std::max(1e-9, (b.r - b.l) / 2), ry = std::max(1e-9, (b.b - b.t) / 2);
    // Dividing by the radii turns the ellipse into a unit circle, which is where ArcPath draws.
    // With radii 100 and 50, a point 50 right of and 50 below the centre gives atan2(1, 0.5),
    // about 63 degrees rather than 45, and the arc then ends on the ray through that point.
    return std::atan2((y - cy) / ry, (x - cx) / rx);
}

// Adds the arc from angle a0 to a1 of the ellipse of box b; clockwise on the screen when clockwise.
void ArcPath(cairo_t* cr, const Box& b, double a0, double a1, bool clockwise, bool startNewSubPath) {
    double cx = (b.l + b.r) / 2, cy = (b.t + b.b) / 2;
    double rx = std::max(1e-9, (b.r - b.l) / 2), ry = std::max(1e-9, (b.b - b.t) / 2);
    if (std::fabs(a1 - a0) < 1e-12) {
        a1 = a0 + (clockwise ? 2 : -2) * std::numbers::pi; // a full ellipse when start and end meet
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // When no sub-path is started, cairo draws a line from the current point to the arc's start.
    // ArcTo wants that connection; the other kinds do not.
    if (startNewSubPath) {
        cairo_new_sub_path(cr);
    }
    // Device y grows downwards, so increasing angles run clockwise on the screen. Cairo itself
    // adds or subtracts full turns until the end angle lies in the chosen direction.
    if (clockwise) {
        cairo_arc(cr, 0, 0, 1, a0, a1);
    } else {
        cairo_arc_negative(cr, 0, 0, 1, a0, a1);
    }
    cairo_restore(cr);
}
} // namespace

// The position is kept in logical units and converted only when a line is drawn, so a mapping
// change in between also moves the start of the next line.
CPoint CDC::MoveTo(int x, int y) {
    CPoint old = m_state->cp;
    m_state->cp = {x, y};
    return old;
}

CPoint CDC::GetCurrentPosition() const {
    return m_state->cp;
}

namespace {
// A line path through device points; cosmetic one-pixel pens leave out the last point.
void LinePath(cairo_t* cr, const std::vector<std::pair<double, double>>& pts, bool closed, double width,
              bool cosmetic) {
    if (pts.empty()) {
        return;
    }
    double o = StrokeOffset(width);
    std::vector<std::pair<double, double>> p = pts;
    for (auto& q : p) {
        q.first += o;
        q.second += o;
    }
    // Moves both ends half a pixel back against the line's direction. A line from 0 to 10 first
    // becomes 0.5 to 10.5 and then 0 to 10, so with flat caps it covers pixels 0 to 9 and leaves
    // out pixel 10. The next connected line starts there, and no pixel is drawn twice, which
    // matters for inverting modes.
    if (cosmetic && !closed && p.size() >= 2) {
        auto shift = [](std::pair<double, double>& a, const std::pair<double, double>& towards, double d) {
            double dx = towards.first - a.first, dy = towards.second - a.second;
            double len = std::hypot(dx, dy);
            // Coinciding points have no direction; they stay put, and a division by zero is
            // avoided.
            if (len > 0) {
                a.first += dx / len * d;
                a.second += dy / len * d;
            }
        };
        shift(p.front(), p[1], -0.5);
        shift(p.back(), p[p.size() - 2], 0.5);
    }
    cairo_move_to(cr, p[0].first, p[0].second);
    for (size_t i = 1; i < p.size(); ++i) {
        cairo_line_to(cr, p[i].first, p[i].second);
    }
    if (closed) {
        cairo_close_path(cr);
    }
}
} // namespace

// The current position moves to the end point even if the pen is missing or null and nothing is
// drawn. Without a target it stays where it was.
BOOL CDC::LineTo(int x, int y) {
    if (!m_target) {
        return FALSE;
    }
    DcOps ops{*this, *m_state, *m_target};
    std::vector<std::pair<double, double>> pts = {{ops.DevX(m_state->cp.x), ops.DevY(m_state->cp.y)},
                                                  {ops.DevX(x), ops.DevY(y)}};
    double w = ops.PenDeviceWidth();
    bool cosmetic = m_state->pen && !m_state->pen->Geometric() && m_state->pen->width <= 1;
    ops.StrokeOnly([&](cairo_t* cr) { LinePath(cr, pts, false, w, cosmetic); });
    m_state->cp = {x, y};
    return TRUE;
}

// Needs at least two points, and neither uses nor changes the current position.
BOOL CDC::Polyline(const POINT* points, int count) {
    if (!m_target || !points || count < 2) {
        return FALSE;
    }
    DcOps ops{*this, *m_state, *m_target};
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < count; ++i) {
        pts.push_back({ops.DevX(points[i].x), ops.DevY(points[i].y)});
    }
    double w = ops.PenDeviceWidth();
    bool cosmetic = m_state->pen && !m_state->pen->Geometric() && m_state->pen->width <= 1;
    ops.StrokeOnly([&](cairo_t* cr) { LinePath(cr, pts, false, w, cosmetic); });
    return TRUE;
}

BOOL CDC::PolylineTo(const POINT* points, int count) {
    if (!points || count < 1) {
        return FALSE;
    }
    std::vector<POINT> all;
    // The current position becomes the first point, so a single given point is already enough for
    // a line.
    all.push_back(m_state->cp);
    all.insert(all.end(), points, points + count);
    BOOL ok = Polyline(all.data(), static_cast<int>(all.size()));
    m_state->cp = points[count - 1];
    return ok;
}

// Passes its count as an array of one, so PolyPolygon does all the checking, including the minimum
// of two points.
BOOL CDC::Polygon(const POINT* points, int count) {
    return PolyPolygon(points, &count, 1);
}

// The points of all polygons lie one after another in a single array, and counts tells how many
// belong to each. Everything is converted before drawing starts, so one count below 2 returns
// FALSE with nothing painted.
BOOL CDC::PolyPolygon(const POINT* points, const int* counts, int polyCount) {
    if (!m_target || !points || !counts || polyCount < 1) {
        return FALSE;
    }
    DcOps ops{*this, *m_state, *m_target};
    std::vector<std::vector<std::pair<double, double>>> polys;
    const POINT* p = points;
    for (int k = 0; k < polyCount; ++k) {
        if (counts[k] < 2) {
            return FALSE;
        }
        std::vector<std::pair<double, double>> v;
        for (int i = 0; i < counts[k]; ++i) {
            v.push_back({ops.DevX(p[i].x), ops.DevY(p[i].y)});
        }
        p += counts[k];
        polys.push_back(std::move(v));
    }
    double w = ops.PenDeviceWidth();
    auto fill = [&](cairo_t* cr) {
        // All polygons go into one path that is filled once, so the fill rule works across them:
        // under the even-odd rule a polygon inside another leaves a hole. Filling them one by one
        // would lose that.
        for (const auto& v : polys) {
            LinePath(cr, v, true, 1.0, false); // fills along pixel centres
        }
    };
    auto stroke = [&](cairo_t* cr) {
        for (const auto& v : polys) {
            LinePath(cr, v, true, w, false);
        }
    };
    ops.FillAndStroke(fill, stroke);
    return TRUE;
}

// An empty rectangle counts as success and draws nothing.
BOOL CDC::Rectangle(int l, int t, int r, int b) {
    if (!m_target) {
        return FALSE;
    }
    DcOps ops{*this, *m_state, *m_target};
    CRect d = ops.DevRect(RECT{l, t, r, b});
    if (d.Width() < 1 || d.Height() < 1) {
        return TRUE;
    }
    double w = ops.PenDeviceWidth();
    double o = StrokeOffset(w);
    // An inside-frame pen wider than one pixel is moved inwards by half its width instead of being
    // centred on the outline. With a width of 4 on 0 to 10, the path runs from 2 to 8 and the ink
    // stays within 0 to 10.
    bool inside = m_state->pen && m_state->pen->LineStyle() == PS_INSIDEFRAME && w > 1;
    // The fill stops one pixel short of the last column and row that the outline uses. For 0 to 10
    // with a 1 pixel pen, the outline runs from 0.5 to 9.5 and covers columns 0 and 9, while the
    // fill covers 0 to 8.
    ops.FillAndStroke([&](cairo_t* cr) { cairo_rectangle(cr, d.left, d.top, d.Width() - 1, d.Height() - 1); },
                      [&](cairo_t* cr) {
                          if (inside) {
                              double h = w / 2;
                              cairo_rectangle(cr, d.left + h, d.top + h, d.Width() - w, d.Height() - w);
                          } else {
                              cairo_rectangle(cr, d.left + o, d.top + o, d.Width() - 1, d.Height() - 1);
                          }
                      });
    return TRUE;
}

BOOL CDC::RoundRect(int l, int t, int r, int b, int ew, int eh) {
    if (!m_target) {
        return FALSE;
    }
    DcOps ops{*this, *m_state, *m_target};
    CRect d = ops.DevRect(RECT{l, t, r, b});
    // The corner size is scaled separately for each axis, without the sign, because a flipped axis
    // must not make a radius negative.
    double ex = std::fabs(ew * ops.ScaleX()), ey = std::fabs(eh * ops.ScaleY());
    double w = ops.PenDeviceWidth();
    double o = StrokeOffset(w);
    ops.FillAndStroke(
        [&](cairo_t* cr) {
            // The fill outline runs through the centres of the border pixels. For odd pen widths
            // this is the same outline as the stroke's; for even widths the stroke lies half a
            // pixel up and to the left.
            RoundRectPath(cr, {d.left + 0.5, d.top + 0.5, d.right - 0.5, d.bottom - 0.5}, ex, ey);
        },
        [&](cairo_t* cr) {
            RoundRectPath(cr, {d.left + o, d.top + o, d.right - 1 + o, d.bottom - 1 + o}, ex, ey);
        });
    return TRUE;
}

// Uses the same fill and stroke boxes as RoundRect, so both figures meet the same border pixels
// for equal rectangles.
BOOL CDC::Ellipse(int l, int t, int r, int b) {
    if (!m_target) {
        return FALSE;
    }
    DcOps ops{*this, *m_state, *m_target};
    CRect d = ops.DevRect(RECT{l, t, r, b});
    double w = ops.PenDeviceWidth();
    double o = StrokeOffset(w);
    ops.FillAndStroke(
        [&](cairo_t* cr) {
            EllipsePath(cr, {d.left + 0.5, d.top + 0.5, d.right - 0.5, d.bottom - 0.5});
        },
        [&](cairo_t* cr) {
            EllipsePath(cr, {d.left + o, d.top + o, d.right - 1 + o, d.bottom - 1 + o});
        });
    return TRUE;
}

namespace {
// Arc and ArcTo are only stroked, Pie and Chord are filled as well, and ArcTo alone uses and moves
// the current position.
enum class ArcKind { Arc, ArcTo, Pie, Chord };
}

// Shared body of the four arc methods. The two points need not lie on the ellipse: each only gives
// a direction from the centre, and the arc starts and ends where those rays cross the outline. The
// callers have already checked the target.
static BOOL DrawArcKind(CDC& dc, DcOps& ops, kv::gfx::DcState& st, ArcKind kind, int l, int t, int r, int b,
                        int x1, int y1, int x2, int y2) {
    CRect d = ops.DevRect(RECT{l, t, r, b});
    double w = ops.PenDeviceWidth();
    double o = StrokeOffset(w);
    Box box{d.left + o, d.top + o, d.right - 1 + o, d.bottom - 1 + o};
    // The points get the same stroke offset as the box; otherwise their angles would be measured
    // from a slightly shifted centre.
    double a0 = RadialAngle(box, ops.DevX(x1) + o, ops.DevY(y1) + o);
    double a1 = RadialAngle(box, ops.DevX(x2) + o, ops.DevY(y2) + o);
    bool clockwise = st.arcDir == AD_CLOCKWISE;
    double cx = (box.l + box.r) / 2, cy = (box.t + box.b) / 2;
    double rx = (box.r - box.l) / 2, ry = (box.b - box.t) / 2;
    double sx = cx + rx * std::cos(a0), sy = cy + ry * std::sin(a0);
    double ex = cx + rx * std::cos(a1), ey = cy + ry * std::sin(a1);
    double cpx = ops.DevX(st.cp.x) + o, cpy = ops.DevY(st.cp.y) + o;
    auto path = [&](cairo_t* cr) {
        if (kind == ArcKind::ArcTo) {
            // Starts at the current position and draws the line to the arc's first point, so the
            // arc continues without a gap.
            cairo_move_to(cr, cpx, cpy);
            cairo_line_to(cr, sx, sy);
            ArcPath(cr, box, a0, a1, clockwise, false);
        } else {
            ArcPath(cr, box, a0, a1, clockwise, true);
        }
        if (kind == ArcKind::Pie) {
            // The line to the centre gives one straight side of the slice and closing the path
            // gives the other. A chord is closed directly from the arc's end to its start.
            cairo_line_to(cr, cx, cy);
            cairo_close_path(cr);
        } else if (kind == ArcKind::Chord) {
            cairo_close_path(cr);
        }
    };
    if (kind == ArcKind::Arc || kind == ArcKind::ArcTo) {
        ops.StrokeOnly(path);
    } else {
        ops.FillAndStroke(path, path);
    }
    if (kind == ArcKind::ArcTo) {
        // The stroke offset is taken off again and the point is converted back, because the
        // current position is kept in logical units.
        POINT end{static_cast<LONG>(std::lround(ex - o)), static_cast<LONG>(std::lround(ey - o))};
        dc.DPtoLP(&end);
        st.cp = end;
    }
    return TRUE;
}

// The rectangle bounds the whole ellipse, of which the two points cut out a part; the direction
// comes from the arc direction stored in the state.
BOOL CDC::Arc(int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
    if (!m_target) {
        return FALSE;
    }
    DcOps ops{*this, *m_state, *m_target};
    return DrawArcKind(*this, ops, *m_state, ArcKind::Arc, l, t, r, b, x1, y1, x2, y2);
}
BOOL CDC::ArcTo(int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
    if (!m_target) {
        return FALSE;
    }
    DcOps ops{*this, *m_state, *m_target};
    return DrawArcKind(*this, ops, *m_state, ArcKind::ArcTo, l, t, r, b, x1, y1, x2, y2);
}
BOOL CDC::Pie(int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
    if (!m_target) {
        return FALSE;
    }
    DcOps ops{*this, *m_state, *m_target};
    return DrawArcKind(*this, ops, *m_state, ArcKind::Pie, l, t, r, b, x1, y1, x2, y2);
}
BOOL CDC::Chord(int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
    if (!m_target) {
        return FALSE;
    }
    DcOps ops{*this, *m_state, *m_target};
    return DrawArcKind(*this, ops, *m_state, ArcKind::Chord, l, t, r, b, x1, y1, x2, y2);
}

// Areas

namespace {
// Paints a device rectangle in full, including its last column and row, unlike Rectangle's fill.
// The source is chosen by the callback after BeginOp, so EndOp can undo it together with the other
// settings; a false result paints nothing.
void FillDeviceRect(DcOps& ops, const CRect& d, const std::function<bool(cairo_t*)>& setSource) {
    if (d.IsRectEmpty() || !ops.tg.cr) {
        return;
    }
    ops.BeginOp(ops.tg.cr);
    if (setSource(ops.tg.cr)) {
        cairo_rectangle(ops.tg.cr, d.left, d.top, d.Width(), d.Height());
        cairo_fill(ops.tg.cr);
    }
    ops.EndOp(ops.tg.cr);
}
} // namespace

// Looks up the brush behind the handle and does nothing if there is none. Hatched and monochrome
// pattern brushes also take the current background colour and brush origin from the state.
void CDC::FillRect(const RECT* r, HBRUSH brush) {
    auto b = kv::gdi::GetBrush(brush);
    if (!m_target || !r || !b) {
        return;
    }
    DcOps ops{*this, *m_state, *m_target};
    FillDeviceRect(ops, ops.DevRect(*r), [&](cairo_t* cr) { return ops.SetBrushSource(cr, *b); });
}

void CDC::FillRect(const RECT* r, CBrush* brush) {
    if (brush) {
        FillRect(r, static_cast<HBRUSH>(*brush));
    }
}

// Leaves c behind as the background colour of the context. Callers that must not change it have to
// save and restore it, as DrawEdge and DrawFrameControl do.
void CDC::FillSolidRect(const RECT* r, COLORREF c) {
    if (!m_target || !r) {
        return;
    }
    m_state->bkColor = c;
    DcOps ops{*this, *m_state, *m_target};
    FillDeviceRect(ops, ops.DevRect(*r), [&](cairo_t* cr) {
        kv::gfx::SetSourceColor(cr, c);
        return true;
    });
}

// Negative sizes are allowed and extend to the left or upwards, since DevRect puts the edges in
// order. Draw3dRect depends on this.
void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF c) {
    CRect r(x, y, x + cx, y + cy);
    FillSolidRect(&r, c);
}

// Paints four strips, one logical unit thick, inside the rectangle. The edges are put in order
// first, because the strips are measured inwards from each side.
void CDC::FrameRect(const RECT* r, CBrush* brush) {
    if (!r || !brush) {
        return;
    }
    CRect rc(*r);
    rc.NormalizeRect();
    if (rc.IsRectEmpty()) {
        return;
    }
    CRect parts[4] = {{rc.left, rc.top, rc.right, rc.top + 1},
                      {rc.left, rc.bottom - 1, rc.right, rc.bottom},
                      {rc.left, rc.top, rc.left + 1, rc.bottom},
                      {rc.right - 1, rc.top, rc.right, rc.bottom}};
    for (const CRect& p : parts) {
        FillRect(&p, brush);
    }
}

// The right and bottom lines use a size of -1 to stay inside: with x = 10 and cx = 20, the strip
// from 30 back to 29 covers column 29. The top and left lines stop one unit short, which leaves
// the top right and bottom left corners to br. The background colour ends up as br.
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF tl, COLORREF br) {
    FillSolidRect(x, y, cx - 1, 1, tl);
    FillSolidRect(x, y, 1, cy - 1, tl);
    FillSolidRect(x + cx, y, -1, cy, br);
    FillSolidRect(x, y + cy, cx, -1, br);
}

void CDC::Draw3dRect(const RECT* r, COLORREF tl, COLORREF br) {
    if (r) {
        Draw3dRect(r->left, r->top, r->right - r->left, r->bottom - r->top, tl, br);
    }
}

// Draws up to two nested one-unit borders, the outer one first, with colours chosen by the edge
// and flag bits. The background colour is put back at the end, because the fills used for the
// lines change it.
BOOL CDC::DrawEdge(RECT* r, UINT edge, UINT flags) {
    if (!m_target || !r) {
        return FALSE;
    }
    CRect rc(*r);
    COLORREF savedBk = m_state->bkColor;
    auto line = [&](const CRect& part, COLORREF c) {
        // Reversed strips must be dropped here: FillSolidRect would put their edges in order and
        // paint them, for example when the rectangle is too small for a second border.
        if (!part.IsRectEmpty()) {
            FillSolidRect(&part, c);
        }
    };
    // Draws the requested sides and then shrinks rc by one unit on just those sides, so the next
    // call lands inside. Right and bottom come last and therefore own the corners they share with
    // left and top.
    auto border = [&](COLORREF tl, COLORREF brc) {
        if (flags & BF_LEFT) {
            line({rc.left, rc.top, rc.left + 1, rc.bottom}, tl);
        }
        if (flags & BF_TOP) {
            line({rc.left, rc.top, rc.right, rc.top + 1}, tl);
        }
        if (flags & BF_RIGHT) {
            line({rc.right - 1, rc.top, rc.right, rc.bottom}, brc);
        }
        if (flags & BF_BOTTOM) {
            line({rc.left, rc.bottom - 1, rc.right, rc.bottom}, brc);
        }
        rc.left += (flags & BF_LEFT) ? 1 : 0;
        rc.top += (flags & BF_TOP) ? 1 : 0;
        rc.right -= (flags & BF_RIGHT) ? 1 : 0;
        rc.bottom -= (flags & BF_BOTTOM) ? 1 : 0;
    };
    UINT outer = edge & BDR_OUTER, inner = edge & BDR_INNER;
    // The monochrome flag wins over the flat one when both are given.
    if (flags & BF_MONO) {
        COLORREF c = GetSysColor(COLOR_WINDOWFRAME);
        if (outer) {
            border(c, c);
        }
        if (inner) {
            border(GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOW));
        }
    } else if (flags & BF_FLAT) {
        if (outer) {
            border(GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DSHADOW));
        }
        if (inner) {
            border(GetSysColor(COLOR_3DFACE), GetSysColor(COLOR_3DFACE));
        }
    } else {
        if (outer & BDR_RAISEDOUTER) {
            border(GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DDKSHADOW));
        } else if (outer & BDR_SUNKENOUTER) {
            border(GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
        }
        if (inner & BDR_RAISEDINNER) {
            border(GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DSHADOW));
        } else if (inner & BDR_SUNKENINNER) {
            border(GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
        }
    }
    // Only what the borders have left over is filled, so the edge is not painted over.
    if ((flags & BF_MIDDLE) && !rc.IsRectEmpty()) {
        FillSolidRect(&rc, GetSysColor(COLOR_3DFACE));
    }
    m_state->bkColor = savedBk;
    // Hands the remaining inner area back to the caller, as DrawFrameControl needs for its check
    // box.
    if (flags & BF_ADJUST) {
        *r = rc;
    }
    return TRUE;
}

// Handles only button controls and returns FALSE for other types before anything is painted. It
// works on an ordered copy, so the caller's rectangle does not change.
BOOL CDC::DrawFrameControl(RECT* r, UINT type, UINT state) {
    if (!m_target || !r || type != DFC_BUTTON) {
        return FALSE;
    }
    CRect rc(*r);
    rc.NormalizeRect();
    COLORREF savedBk = m_state->bkColor;
    bool inactive = state & DFCS_INACTIVE;
    // The low bits select the kind of button, and the higher ones are flags such as pushed or
    // checked. Kinds other than push and radio are drawn as check boxes.
    UINT kind = state & 0x1F;
    if (kind == DFCS_BUTTONPUSH) {
        // The face goes first, because DrawEdge without BF_MIDDLE paints just the border on top of
        // it.
        FillSolidRect(&rc, GetSysColor(COLOR_BTNFACE));
        DrawEdge(&rc, (state & DFCS_PUSHED) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
        m_state->bkColor = savedBk;
        return TRUE;
    }
    // Check boxes and radio buttons: a square box of the smaller side, centred vertically at the left.
    int side = std::min(rc.Width(), rc.Height());
    // For an area 13 wide and 21 high, the side is 13 and the box starts 4 below the top.
    CRect box(rc.left, rc.top + (rc.Height() - side) / 2, rc.left + side,
              rc.top + (rc.Height() - side) / 2 + side);
    COLORREF face =
        (inactive || (state & DFCS_PUSHED)) ? GetSysColor(COLOR_BTNFACE) : GetSysColor(COLOR_WINDOW);
    COLORREF mark = inactive ? GetSysColor(COLOR_GRAYTEXT) : GetSysColor(COLOR_WINDOWTEXT);
    DcOps ops{*this, *m_state, *m_target};
    if (kind == DFCS_BUTTONRADIO) {
        ops.BeginOp(m_target->cr);
        // Has to come after BeginOp, which switches antialiasing off; a small circle would look
        // jagged without it.
        cairo_set_antialias(m_target->cr, CAIRO_ANTIALIAS_GRAY);
        EllipsePath(m_target->cr, {box.left + 0.5, box.top + 0.5, box.right - 0.5, box.bottom - 0.5});
        kv::gfx::SetSourceColor(m_target->cr, face);
        // Keeps the path, so the outline below follows the same ellipse as the fill.
        cairo_fill_preserve(m_target->cr);
        kv::gfx::SetSourceColor(m_target->cr, GetSysColor(COLOR_3DSHADOW));
        cairo_set_line_width(m_target->cr, 1);
        cairo_stroke(m_target->cr);
        if (state & DFCS_CHECKED) {
            // The dot takes the middle third: a side of 12 gives an inset of 4 and a dot 4 across.
            double inset = side / 3.0;
            EllipsePath(m_target->cr,
                        {box.left + inset, box.top + inset, box.right - inset, box.bottom - inset});
            kv::gfx::SetSourceColor(m_target->cr, mark);
            cairo_fill(m_target->cr);
        }
        ops.EndOp(m_target->cr);
    } else {
        CRect inner = box;
        if (state & DFCS_FLAT || state & DFCS_MONO) {
            // BF_ADJUST shrinks inner to the area within the border, which the face fill and the
            // tick then use.
            DrawEdge(&inner, BDR_OUTER, BF_RECT | BF_ADJUST | BF_MONO);
        } else {
            DrawEdge(&inner, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
        }
        FillSolidRect(&inner, face);
        if (state & DFCS_CHECKED) {
            // The tick: a short stroke down and a long one up, three pixels thick, scaled to the box.
            double s = inner.Width() / 9.0;
            ops.BeginOp(m_target->cr);
            cairo_set_antialias(m_target->cr, CAIRO_ANTIALIAS_GRAY);
            // The tick is laid out on a grid of nine units. A sunken edge takes two units from
            // each side, so a box of 13 leaves 9 and s is 1; larger boxes stretch the tick in
            // proportion.
            cairo_move_to(m_target->cr, inner.left + 1.5 * s, inner.top + 4.5 * s);
            cairo_line_to(m_target->cr, inner.left + 3.5 * s, inner.top + 6.5 * s);
            cairo_line_to(m_target->cr, inner.left + 7.5 * s, inner.top + 2.5 * s);
            cairo_set_line_width(m_target->cr, std::max(1.0, 1.6 * s));
            cairo_set_line_cap(m_target->cr, CAIRO_LINE_CAP_SQUARE);
            kv::gfx::SetSourceColor(m_target->cr, mark);
            cairo_stroke(m_target->cr);
            ops.EndOp(m_target->cr);
        }
    }
    m_state->bkColor = savedBk;
    return TRUE;
}

// Fills the region one rectangle at a time in logical coordinates. An empty region paints nothing
// and still returns TRUE.
BOOL CDC::FillRgn(CRgn* rgn, CBrush* brush) {
    auto r = rgn ? kv::gdi::GetRegion(*rgn) : nullptr;
    if (!r || !brush) {
        return FALSE;
    }
    for (const CRect& part : r->data.Rects()) {
        FillRect(&part, brush);
    }
    return TRUE;
}

BOOL CDC::FrameRgn(CRgn* rgn, CBrush* brush, int w, int h) {
    auto r = rgn ? kv::gdi::GetRegion(*rgn) : nullptr;
    if (!r || !brush || w < 1 || h < 1) {
        return FALSE;
    }
    // The frame is the region less the region shrunk by w and h: the region minus each shifted copy.
    kv::gfx::RegionData inner = r->data;
    const int shifts[4][2] = {{w, 0}, {-w, 0}, {0, h}, {0, -h}};
    // Each pass keeps only points whose neighbour at that shift is also in the region. For a
    // square from 0 to 10 with w = 2, the two sideways shifts leave 2 to 8, so the frame is 2 wide
    // on both sides. Where the region is thinner than the frame, no inner part remains and it is
    // filled completely.
    for (const auto& s : shifts) {
        kv::gfx::RegionData moved = r->data;
        moved.Offset(s[0], s[1]);
        inner = kv::gfx::RegionData::Combine(inner, moved, RGN_AND);
    }
    kv::gfx::RegionData frame = kv::gfx::RegionData::Combine(r->data, inner, RGN_DIFF);
    for (const CRect& part : frame.Rects()) {
        FillRect(&part, brush);
    }
    return TRUE;
}

// Inverts the region rectangle by rectangle, which gives the right result only while those
// rectangles do not overlap: an area inverted twice would look unchanged.
BOOL CDC::InvertRgn(CRgn* rgn) {
    auto r = rgn ? kv::gdi::GetRegion(*rgn) : nullptr;
    if (!r) {
        return FALSE;
    }
    for (const CRect& part : r->data.Rects()) {
        InvertRect(&part);
    }
    return TRUE;
}

// Fills with the brush currently selected, and returns FALSE without one; a missing region is
// caught by FillRgn.
BOOL CDC::PaintRgn(CRgn* rgn) {
    CBrush* b = GetCurrentBrush();
    return b ? FillRgn(rgn, b) : FALSE;
}
