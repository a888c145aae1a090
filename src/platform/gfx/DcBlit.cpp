// CDC: pixels, flood fill, inversion and blits with raster operations.
#include "platform/gfx/DcInternal.h"

#include <cmath>
#include <cstring>
#include <deque>

using kv::gfx::DcOps;
using kv::gfx::DcTarget;

namespace {
// Device rectangles of the target that the clip region lets through, within r.
std::vector<CRect> VisibleParts(const kv::gfx::DcState& st, const DcTarget& tg, const CRect& r) {
    // Cutting r to the target first keeps every returned rectangle within the pixel rows, so
    // callers can index Row() without further checks.
    CRect area;
    if (!area.IntersectRect(r, CRect(0, 0, tg.width, tg.height))) {
        return {};
    }
    // No clip object means unclipped. That differs from a clip region without rectangles, which
    // yields an empty list and so draws nothing.
    if (!st.clip) {
        return {area};
    }
    std::vector<CRect> out;
    // The inverting callers need these rectangles not to overlap: a pixel in two parts would be
    // inverted twice and come back unchanged.
    for (const CRect& c : st.clip->Rects()) {
        CRect part;
        if (part.IntersectRect(c, area)) {
            out.push_back(part);
        }
    }
    return out;
}

// Bits 16 to 23 of a raster operation are a truth table indexed by pattern (4), source (2) and
// destination (1). Shifting by 2 lines up the entries with source on against those with source
// off; any difference means the source matters. SRCCOPY has code 0xCC: 0x33 against 0x00, so true.
// PATCOPY has 0xF0: 0x30 against 0x30, so false.
bool NeedsSource(DWORD rop) {
    unsigned code = (rop >> 16) & 0xFF;
    return ((code >> 2) & 0x33) != (code & 0x33);
}
// The same test for the pattern bit, which splits the table into its upper and lower four entries.
// PATCOPY (0xF0) compares 0xF with 0x0 and needs the pattern; SRCCOPY (0xCC) compares 0xC with 0xC
// and does not.
bool NeedsPattern(DWORD rop) {
    unsigned code = (rop >> 16) & 0xFF;
    return ((code >> 4) & 0x0F) != (code & 0x0F);
}

// The source rectangle as a pattern over the destination rectangle at (left, top), w x h: straight
// from the source pixels (nearest) or smoothed (HALFTONE). Mirrored when the signs of the sizes differ.
cairo_pattern_t* ScaledPattern(cairo_surface_t* src, double sx0, double sy0, double sx1, double sy1, int left,
                               int top, int w, int h, bool mirrorX, bool mirrorY, bool smooth) {
    // The pattern keeps its own reference to src, and the caller must destroy the pattern. Both w
    // and h must be nonzero, as they divide the scale below.
    cairo_pattern_t* p = cairo_pattern_create_for_surface(src);
    cairo_pattern_set_filter(p, smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    // Smoothing reads neighbouring pixels, so at the surface edge PAD repeats the last pixel where
    // NONE would blend in transparency. With nearest sampling, NONE leaves whatever lies outside
    // the surface transparent.
    cairo_pattern_set_extend(p, smooth ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE);
    double sw = sx1 - sx0, sh = sy1 - sy0;
    cairo_matrix_t m;
    // Pattern space = source pixels; user space = output pixels.
    cairo_matrix_init_identity(&m);
    // Cairo applies the step added last first, so read these from the bottom up: move to the
    // rectangle's corner, mirror, scale, then shift to the source origin. With left 100, w 10 and
    // source 10 to 30, output x 103 becomes 3, then 6, then 16.
    cairo_matrix_translate(&m, sx0, sy0);
    cairo_matrix_scale(&m, sw / w, sh / h);
    // Together these two steps map x to w - x, which keeps the result within 0 to w. In the
    // example above, 3 becomes 7, then 14, then source x 24.
    if (mirrorX) {
        cairo_matrix_translate(&m, w, 0);
        cairo_matrix_scale(&m, -1, 1);
    }
    if (mirrorY) {
        cairo_matrix_translate(&m, 0, h);
        cairo_matrix_scale(&m, 1, -1);
    }
    cairo_matrix_translate(&m, -left, -top);
    cairo_pattern_set_matrix(p, &m);
    return p;
}

// Paints the source rectangle scaled into d, over what cr holds there.
void PaintScaledSource(cairo_t* cr, cairo_surface_t* src, double sx0, double sy0, double sx1, double sy1,
                       const CRect& d, bool mirrorX, bool mirrorY, bool smooth) {
    cairo_pattern_t* p = ScaledPattern(src, sx0, sy0, sx1, sy1, d.left, d.top, d.Width(), d.Height(), mirrorX,
                                       mirrorY, smooth);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, d.left, d.top, d.Width(), d.Height());
    cairo_fill(cr);
    // cr took its own reference in cairo_set_source, so this only drops the one held here.
    cairo_pattern_destroy(p);
}

// A surface with the source rectangle scaled to the destination's size (w x h), as ScaledPattern.
cairo_surface_t* ScaledSource(cairo_surface_t* src, double sx0, double sy0, double sx1, double sy1, int w,
                              int h, bool mirrorX, bool mirrorY, bool smooth) {
    cairo_surface_t* out = kv::gdi::NewSurface(w, h, true);
    if (!out) {
        return nullptr;
    }
    cairo_t* cr = cairo_create(out);
    cairo_pattern_t* p = ScaledPattern(src, sx0, sy0, sx1, sy1, 0, 0, w, h, mirrorX, mirrorY, smooth);
    // SOURCE replaces the pixels together with their alpha, so the copy keeps the source's
    // transparency instead of blending it with the new surface.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, 0, w, h);
    // cairo_paint ignores the current path, so the rectangle above takes effect only when it is
    // made the clip.
    if (smooth) {
        // Keep the smoothed result inside the source rectangle.
        cairo_clip(cr);
    }
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_destroy(cr);
    // Callers read and change the pixel bytes directly, so pending drawing has to reach memory
    // first. The caller also owns the returned surface and must destroy it.
    cairo_surface_flush(out);
    return out;
}

// Monochrome sources take the destination's text colour for black and background colour for white.
void ColorizeMonochrome(cairo_surface_t* s, COLORREF text, COLORREF bk) {
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                     y * cairo_image_surface_get_stride(s));
        for (int x = 0; x < w; ++x) {
            // Pixels with zero alpha came from outside the source and stay transparent. Among the
            // others, any nonzero colour bit counts as white.
            if ((row[x] >> 24) != 0) {
                row[x] = (row[x] & 0xFFFFFF) ? kv::gfx::ToPixel(bk) : kv::gfx::ToPixel(text);
            }
        }
    }
    // Cairo must be told that the bytes were changed without it, or it may go on using stale
    // content.
    cairo_surface_mark_dirty(s);
}

// Cairo stores colour channels already multiplied by alpha. This divides alpha out again and
// returns an opaque pixel, which plain colour comparisons and bitwise operations need. For
// 0x80400000, alpha is 128 and red is 64, so red becomes 64 * 255 / 128 = 127 and the result is
// 0xFF7F0000. The cap at 255 stops a channel larger than its alpha from spilling into the next
// one.
std::uint32_t Unpremultiply(std::uint32_t p) {
    std::uint32_t a = p >> 24;
    if (a == 0) {
        return 0xFF000000; // outside the source: black
    }
    if (a == 255) {
        return p;
    }
    std::uint32_t r = std::min<std::uint32_t>(255, ((p >> 16) & 0xFF) * 255 / a);
    std::uint32_t g = std::min<std::uint32_t>(255, ((p >> 8) & 0xFF) * 255 / a);
    std::uint32_t b = std::min<std::uint32_t>(255, (p & 0xFF) * 255 / a);
    return 0xFF000000 | (r << 16) | (g << 8) | b;
}
} // namespace

COLORREF CDC::SetPixel(int x, int y, COLORREF c) {
    if (!m_target) {
        return CLR_INVALID;
    }
    DcOps ops{*this, *m_state, *m_target};
    int dx = static_cast<int>(std::lround(ops.DevX(x))), dy = static_cast<int>(std::lround(ops.DevY(y)));
    // With readable pixels the value is written straight into the row. That bypasses cairo and its
    // clip, so the bounds and the clip region are checked by hand, and the write sits between a
    // flush and a mark_dirty.
    if (m_target->Readable()) {
        if (dx < 0 || dy < 0 || dx >= m_target->width || dy >= m_target->height ||
            (m_state->clip && !m_state->clip->Contains(dx, dy))) {
            return CLR_INVALID;
        }
        cairo_surface_flush(m_target->pixels);
        m_target->Row(dy)[dx] = kv::gfx::ToPixel(c);
        cairo_surface_mark_dirty(m_target->pixels);
        return c & 0xFFFFFF;
    }
    // Without readable pixels, the point is drawn as a filled rectangle of one device pixel.
    ops.BeginOp(m_target->cr);
    kv::gfx::SetSourceColor(m_target->cr, c);
    cairo_rectangle(m_target->cr, dx, dy, 1, 1);
    cairo_fill(m_target->cr);
    ops.EndOp(m_target->cr);
    return c & 0xFFFFFF;
}

COLORREF CDC::GetPixel(int x, int y) const {
    if (!m_target || !m_target->Readable()) {
        return CLR_INVALID;
    }
    // DcOps takes a non-const CDC, hence the cast; here it only converts coordinates.
    DcOps ops{const_cast<CDC&>(*this), *m_state, *m_target};
    int dx = static_cast<int>(std::lround(ops.DevX(x))), dy = static_cast<int>(std::lround(ops.DevY(y)));
    if (dx < 0 || dy < 0 || dx >= m_target->width || dy >= m_target->height ||
        (m_state->clip && !m_state->clip->Contains(dx, dy))) {
        return CLR_INVALID;
    }
    cairo_surface_flush(m_target->pixels);
    // A partly transparent pixel is reported by its colour with alpha divided out, a fully
    // transparent one as black.
    return kv::gfx::FromPixel(Unpremultiply(m_target->Row(dy)[dx]));
}

BOOL CDC::FloodFill(int x, int y, COLORREF border) {
    return ExtFloodFill(x, y, border, FLOODFILLBORDER);
}

// Works in two stages: a scan marks the connected area in a mask, then the brush is painted
// through the mask in one go. Painting during the scan would change the very pixels that fillable
// still has to compare. Returns FALSE when there is no usable brush, or when the start point is
// clipped, off the target or not fillable itself.
BOOL CDC::ExtFloodFill(int x, int y, COLORREF c, UINT type) {
    if (!m_target || !m_target->Readable() || !m_state->brush || m_state->brush->style == BS_NULL) {
        return FALSE;
    }
    DcOps ops{*this, *m_state, *m_target};
    int w = m_target->width, h = m_target->height;
    int sx = static_cast<int>(std::lround(ops.DevX(x))), sy = static_cast<int>(std::lround(ops.DevY(y)));
    // The edges of the target and of the clip region stop the fill just as a border would.
    auto visible = [&](int px, int py) {
        return px >= 0 && py >= 0 && px < w && py < h && (!m_state->clip || m_state->clip->Contains(px, py));
    };
    if (!visible(sx, sy)) {
        return FALSE;
    }
    cairo_surface_flush(m_target->pixels);
    // Only the 24 colour bits are compared; alpha is masked off on both sides.
    std::uint32_t key = kv::gfx::ToPixel(c) & 0xFFFFFF;
    auto fillable = [&](int px, int py) {
        std::uint32_t p = Unpremultiply(m_target->Row(py)[px]) & 0xFFFFFF;
        // For FLOODFILLSURFACE, c is the colour to replace; for any other type it is the border
        // colour, and everything that differs from it gets filled.
        return type == FLOODFILLSURFACE ? p == key : p != key;
    };
    if (!fillable(sx, sy)) {
        return FALSE;
    }
    // One byte per pixel, serving both as the visited marker of the scan and as the alpha for
    // painting. The cast makes the product a size_t, so it cannot overflow int.
    std::vector<std::uint8_t> mask(static_cast<size_t>(w) * h, 0);
    std::deque<std::pair<int, int>> todo;
    todo.push_back({sx, sy});
    while (!todo.empty()) {
        auto [px, py] = todo.front();
        todo.pop_front();
        // A pixel can be queued from the row above and the row below, so it is tested again when
        // taken out. visible must come first: the other two tests index memory with these
        // coordinates.
        if (!visible(px, py) || mask[static_cast<size_t>(py) * w + px] || !fillable(px, py)) {
            continue;
        }
        // Widens the pixel to the full run in its row. With borders at x 2 and 7 and a start at 5,
        // the run is 3 to 6; those four are marked and up to eight neighbours above and below are
        // queued.
        int l = px, r = px;
        while (l - 1 >= 0 && visible(l - 1, py) && !mask[static_cast<size_t>(py) * w + l - 1] &&
               fillable(l - 1, py)) {
            --l;
        }
        while (r + 1 < w && visible(r + 1, py) && !mask[static_cast<size_t>(py) * w + r + 1] &&
               fillable(r + 1, py)) {
            ++r;
        }
        // Only direct neighbours above and below are queued, so the fill does not slip through a
        // diagonal gap in a border. The ends of the run need no queueing, as the widening already
        // stopped there.
        for (int i = l; i <= r; ++i) {
            mask[static_cast<size_t>(py) * w + i] = 255;
            if (py > 0) {
                todo.push_back({i, py - 1});
            }
            if (py + 1 < h) {
                todo.push_back({i, py + 1});
            }
        }
    }
    cairo_surface_t* m = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_surface_flush(m);
    // Copied row by row because cairo pads rows: five A8 pixels take a stride of eight bytes,
    // while the mask is packed.
    for (int row = 0; row < h; ++row) {
        std::memcpy(cairo_image_surface_get_data(m) +
                        static_cast<ptrdiff_t>(row) * cairo_image_surface_get_stride(m),
                    mask.data() + static_cast<size_t>(row) * w, static_cast<size_t>(w));
    }
    cairo_surface_mark_dirty(m);
    cairo_t* cr = m_target->cr;
    ops.BeginOp(cr);
    if (ops.SetBrushSource(cr, *m_state->brush)) {
        cairo_mask_surface(cr, m, 0, 0);
    }
    ops.EndOp(cr);
    cairo_surface_destroy(m);
    return TRUE;
}

void CDC::InvertRect(const RECT* r) {
    if (!m_target || !r) {
        return;
    }
    DcOps ops{*this, *m_state, *m_target};
    CRect d = ops.DevRect(*r);
    if (m_target->Readable()) {
        cairo_surface_flush(m_target->pixels);
        // Writing to memory bypasses cairo's clip, so the loop visits only the parts the clip
        // region lets through.
        for (const CRect& part : VisibleParts(*m_state, *m_target, d)) {
            for (int y = part.top; y < part.bottom; ++y) {
                std::uint32_t* row = m_target->Row(y);
                for (int x = part.left; x < part.right; ++x) {
                    // The complement also flips alpha, which is therefore forced back to opaque.
                    // 0xFF204060 becomes 0xFFDFBF9F, and inverting that again restores the first
                    // value.
                    row[x] = 0xFF000000u | ~row[x];
                }
            }
        }
        cairo_surface_mark_dirty(m_target->pixels);
        return;
    }
    ops.BeginOp(m_target->cr);
    // The difference from white is 1 minus the destination in each channel, which gives the same
    // inversion without reading pixels.
    cairo_set_operator(m_target->cr, CAIRO_OPERATOR_DIFFERENCE);
    cairo_set_source_rgb(m_target->cr, 1, 1, 1);
    cairo_rectangle(m_target->cr, d.left, d.top, d.Width(), d.Height());
    cairo_fill(m_target->cr);
    ops.EndOp(m_target->cr);
}

void CDC::DrawFocusRect(const RECT* r) {
    if (!m_target || !r) {
        return;
    }
    DcOps ops{*this, *m_state, *m_target};
    CRect d = ops.DevRect(*r);
    if (d.IsRectEmpty()) {
        return;
    }
    // Every other pixel of the one-pixel frame is inverted, so drawing it twice removes it.
    std::vector<POINT> pts;
    for (int x = d.left; x < d.right; ++x) {
        pts.push_back({x, d.top});
        // In a frame one pixel high, the top and bottom rows coincide. Adding the point twice
        // would invert it twice and make it vanish.
        if (d.bottom - 1 != d.top) {
            pts.push_back({x, d.bottom - 1});
        }
    }
    // Starts and ends one row inside because the corners already belong to the horizontal edges;
    // the width test below likewise avoids duplicates in a frame one pixel wide.
    for (int y = d.top + 1; y < d.bottom - 1; ++y) {
        pts.push_back({d.left, y});
        if (d.right - 1 != d.left) {
            pts.push_back({d.right - 1, y});
        }
    }
    if (m_target->Readable()) {
        cairo_surface_flush(m_target->pixels);
        for (const POINT& p : pts) {
            // The dot pattern depends on device coordinates, not on the frame's corner: (10, 5)
            // sums to 15 and is skipped, (11, 5) sums to 16 and is inverted. A second call with
            // the same rectangle therefore hits the same pixels.
            if (((p.x + p.y) & 1) == 0 && p.x >= 0 && p.y >= 0 && p.x < m_target->width &&
                p.y < m_target->height && (!m_state->clip || m_state->clip->Contains(p.x, p.y))) {
                std::uint32_t* px = m_target->Row(p.y) + p.x;
                *px = 0xFF000000u | ~*px;
            }
        }
        cairo_surface_mark_dirty(m_target->pixels);
        return;
    }
    ops.BeginOp(m_target->cr);
    cairo_set_operator(m_target->cr, CAIRO_OPERATOR_DIFFERENCE);
    cairo_set_source_rgb(m_target->cr, 1, 1, 1);
    // All the dots go into one path, so a single fill inverts them together.
    for (const POINT& p : pts) {
        if (((p.x + p.y) & 1) == 0) {
            cairo_rectangle(m_target->cr, p.x, p.y, 1, 1);
        }
    }
    cairo_fill(m_target->cr);
    ops.EndOp(m_target->cr);
}

BOOL CDC::PatBlt(int x, int y, int w, int h, DWORD rop) {
    if (!m_target) {
        return FALSE;
    }
    // There is no source here, so operations whose result depends on one are refused.
    if (NeedsSource(rop)) {
        return FALSE;
    }
    DcOps ops{*this, *m_state, *m_target};
    CRect d = ops.DevRect(RECT{x, y, x + w, y + h});
    if (d.IsRectEmpty()) {
        return TRUE;
    }
    // Shared frame for the drawing paths below: source sets the paint and may return false, in
    // which case nothing is filled but EndOp still matches BeginOp.
    auto fill = [&](const std::function<bool(cairo_t*)>& source, cairo_operator_t op) {
        ops.BeginOp(m_target->cr);
        cairo_set_operator(m_target->cr, op);
        if (source(m_target->cr)) {
            cairo_rectangle(m_target->cr, d.left, d.top, d.Width(), d.Height());
            cairo_fill(m_target->cr);
        }
        ops.EndOp(m_target->cr);
    };
    auto brushSource = [&](cairo_t* cr) { return m_state->brush && ops.SetBrushSource(cr, *m_state->brush); };
    if (rop == PATCOPY) {
        // With OVER, any transparent parts of the brush leave the destination as it was.
        fill(brushSource, CAIRO_OPERATOR_OVER);
        return TRUE;
    }
    if (rop == BLACKNESS || rop == WHITENESS) {
        fill(
            [&](cairo_t* cr) {
                double v = rop == WHITENESS ? 1 : 0;
                cairo_set_source_rgb(cr, v, v, v);
                return true;
            },
            CAIRO_OPERATOR_SOURCE);
        return TRUE;
    }
    // Without access to the pixels, cairo operators stand in. Difference with white inverts,
    // difference with the brush approximates PATINVERT, and the remaining codes simply paint the
    // brush.
    if (!m_target->Readable()) {
        if (rop == DSTINVERT) {
            fill(
                [](cairo_t* cr) {
                    cairo_set_source_rgb(cr, 1, 1, 1);
                    return true;
                },
                CAIRO_OPERATOR_DIFFERENCE);
        } else {
            fill(brushSource, rop == PATINVERT ? CAIRO_OPERATOR_DIFFERENCE : CAIRO_OPERATOR_OVER);
        }
        return TRUE;
    }
    // Exact: the brush painted into a scratch surface, combined with the destination pixel by pixel.
    cairo_surface_t* pat = kv::gdi::NewSurface(d.Width(), d.Height(), true);
    if (!pat) {
        return FALSE;
    }
    // If the operation ignores the pattern, the content of the scratch surface has no effect on
    // the result, so painting it is skipped.
    if (NeedsPattern(rop) && m_state->brush) {
        cairo_t* cr = cairo_create(pat);
        // Makes the scratch's (0, 0) stand for (d.left, d.top), so that the brush pattern lines up
        // as it would when painted directly on the target.
        cairo_translate(cr, -d.left, -d.top);
        if (ops.SetBrushSource(cr, *m_state->brush)) {
            cairo_paint(cr);
        }
        cairo_destroy(cr);
    }
    cairo_surface_flush(pat);
    cairo_surface_flush(m_target->pixels);
    for (const CRect& part : VisibleParts(*m_state, *m_target, d)) {
        for (int py = part.top; py < part.bottom; ++py) {
            std::uint32_t* row = m_target->Row(py);
            const auto* prow = reinterpret_cast<const std::uint32_t*>(
                cairo_image_surface_get_data(pat) +
                static_cast<ptrdiff_t>(py - d.top) * cairo_image_surface_get_stride(pat));
            for (int px = part.left; px < part.right; ++px) {
                // The scratch starts at the rectangle's corner but the row at the target's: with
                // d.left 100, target pixel 103 pairs with scratch pixel 3. Source is passed as 0,
                // since operations that use it were refused above.
                row[px] = 0xFF000000u | kv::gfx::Rop3(rop, Unpremultiply(prow[px - d.left]), 0, row[px]);
            }
        }
    }
    cairo_surface_mark_dirty(m_target->pixels);
    cairo_surface_destroy(pat);
    return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int w, int h, CDC* src, int xs, int ys, DWORD rop) {
    if (!src) {
        return PatBlt(x, y, w, h, rop);
    }
    // The source rectangle has the destination's size in device units.
    DcOps ops{*this, *m_state, *m_target};
    if (!m_target || !src->m_target) {
        return FALSE;
    }
    CRect d(static_cast<int>(std::lround(ops.DevX(x))), static_cast<int>(std::lround(ops.DevY(y))),
            static_cast<int>(std::lround(ops.DevX(x + w))), static_cast<int>(std::lround(ops.DevY(y + h))));
    DcOps sops{*src, *src->m_state, *src->m_target};
    // StretchBlt wants logical extents for the source, so its far corner is found in device units
    // and mapped back. If 10 destination units cover 20 pixels and the source DC is 1:1 with xs 5,
    // the end is 25 and the source width becomes 20, which makes the copy pixel for pixel.
    double sx0 = sops.DevX(xs), sy0 = sops.DevY(ys);
    int dw = std::abs(d.Width()), dh = std::abs(d.Height());
    POINT end{static_cast<LONG>(std::lround(sx0 + dw)), static_cast<LONG>(std::lround(sy0 + dh))};
    src->DPtoLP(&end);
    return StretchBlt(x, y, w, h, src, xs, ys, end.x - xs, end.y - ys, rop);
}

namespace {
// What a blit needs to know about its source. The depth matters for bitmaps of 1 bit per pixel,
// which get coloured in StretchBlt; sources other than memory bitmaps keep the default of 32.
struct SourceRef {
    cairo_surface_t* surface = nullptr; // borrowed
    double offX = 0, offY = 0;          // device (0, 0) of the source DC in the surface
    int bpp = 32;
};

// Leaves surface null for other target types and for a memory DC without a bitmap; callers must
// check that before using it.
SourceRef SourceOf(const DcTarget& t) {
    SourceRef s;
    if (t.type == DcTarget::Type::Memory && t.bitmap) {
        s.surface = t.bitmap->surface;
        s.bpp = t.bitmap->bpp;
    } else if (t.type == DcTarget::Type::Cairo && t.cr) {
        s.surface = cairo_get_target(t.cr);
        s.offX = t.base.x0;
        s.offY = t.base.y0;
    }
    return s;
}
} // namespace

BOOL CDC::StretchBlt(int x, int y, int w, int h, CDC* src, int xs, int ys, int ws, int hs, DWORD rop) {
    // Operations that ignore the source go to PatBlt before the source and its extents are
    // checked, so those may be null or zero here.
    if (!src || !NeedsSource(rop)) {
        return PatBlt(x, y, w, h, rop);
    }
    if (!m_target || !src->m_target || w == 0 || h == 0 || ws == 0 || hs == 0) {
        return FALSE;
    }
    DcOps ops{*this, *m_state, *m_target};
    DcOps sops{*src, *src->m_state, *src->m_target};
    double dx0 = ops.DevX(x), dy0 = ops.DevY(y), dx1 = ops.DevX(x + w), dy1 = ops.DevY(y + h);
    double sx0 = sops.DevX(xs), sy0 = sops.DevY(ys), sx1 = sops.DevX(xs + ws), sy1 = sops.DevY(ys + hs);
    SourceRef sref = SourceOf(*src->m_target);
    if (!sref.surface) {
        return FALSE;
    }
    // A negative extent covers the pixels from its far end up to and including its starting point.
    auto flip = [](double& a, double& b) {
        // Starting at 10 with extent -4 gives a = 10 and b = 6. Shifting both by one makes the
        // span 7 up to 11, which is pixels 7 to 10.
        if (b < a) {
            a += 1;
            b += 1;
        }
    };
    // Only opposite directions mirror the image; when both extents are negative, the two reversals
    // cancel out.
    bool mirrorX = (dx1 < dx0) != (sx1 < sx0), mirrorY = (dy1 < dy0) != (sy1 < sy0);
    flip(dx0, dx1);
    flip(dy0, dy1);
    flip(sx0, sx1);
    flip(sy0, sy1);
    CRect d(
        static_cast<int>(std::lround(std::min(dx0, dx1))), static_cast<int>(std::lround(std::min(dy0, dy1))),
        static_cast<int>(std::lround(std::max(dx0, dx1))), static_cast<int>(std::lround(std::max(dy0, dy1))));
    // Puts the corners in order and moves them from the source DC's device space into the
    // surface's own pixels.
    double ssx = std::min(sx0, sx1) + sref.offX, ssy = std::min(sy0, sy1) + sref.offY;
    double sex = std::max(sx0, sx1) + sref.offX, sey = std::max(sy0, sy1) + sref.offY;
    if (d.IsRectEmpty()) {
        return TRUE;
    }

    // The source extents are doubles, so a fractional size never counts as equal and goes through
    // scaling. Smoothing is left out for equal sizes, where there is nothing to resample.
    const bool sameSize = d.Width() == sex - ssx && d.Height() == sey - ssy;
    const bool smooth = m_state->stretchMode == HALFTONE && !sameSize;
    cairo_surface_flush(sref.surface);
    // Monochrome sources are excluded because they must be coloured first. A source sharing the
    // target's surface is excluded because overlapping areas could read pixels already
    // overwritten; the scaled copy avoids that.
    if (rop == SRCCOPY && sref.bpp != 1 && (smooth || sameSize) &&
        sref.surface != cairo_get_target(m_target->cr)) {
        // Straight onto the target: no scaled copy to make and composite again. A nearest-pixel
        // stretch keeps the copy: sampled at the target's offsets, a pixel on the boundary between
        // two source pixels can take the other one.
        ops.BeginOp(m_target->cr);
        PaintScaledSource(m_target->cr, sref.surface, ssx, ssy, sex, sey, d, mirrorX, mirrorY, smooth);
        ops.EndOp(m_target->cr);
        return TRUE;
    }
    cairo_surface_t* scaled =
        ScaledSource(sref.surface, ssx, ssy, sex, sey, d.Width(), d.Height(), mirrorX, mirrorY, smooth);
    if (!scaled) {
        return FALSE;
    }
    // Done before any raster operation, so that SRCAND and the like combine the text and
    // background colours, not plain black and white.
    if (sref.bpp == 1) {
        ColorizeMonochrome(scaled, m_state->textColor, m_state->bkColor);
    }
    bool ok = TRUE;
    if (rop == SRCCOPY) {
        ops.BeginOp(m_target->cr);
        cairo_set_source_surface(m_target->cr, scaled, d.left, d.top);
        cairo_rectangle(m_target->cr, d.left, d.top, d.Width(), d.Height());
        cairo_fill(m_target->cr);
        ops.EndOp(m_target->cr);
    } else if (m_target->Readable()) {
        cairo_surface_t* pat = nullptr;
        // pat stays null when the pattern is not needed or there is no brush, and the loop below
        // then uses 0 for the pattern.
        if (NeedsPattern(rop) && m_state->brush) {
            pat = kv::gdi::NewSurface(d.Width(), d.Height(), true);
            if (pat) {
                cairo_t* cr = cairo_create(pat);
                cairo_translate(cr, -d.left, -d.top);
                if (ops.SetBrushSource(cr, *m_state->brush)) {
                    cairo_paint(cr);
                }
                cairo_destroy(cr);
                cairo_surface_flush(pat);
            }
        }
        cairo_surface_flush(m_target->pixels);
        const auto* sdata = cairo_image_surface_get_data(scaled);
        int sstride = cairo_image_surface_get_stride(scaled);
        for (const CRect& part : VisibleParts(*m_state, *m_target, d)) {
            for (int py = part.top; py < part.bottom; ++py) {
                std::uint32_t* row = m_target->Row(py);
                const auto* srow = reinterpret_cast<const std::uint32_t*>(
                    sdata + static_cast<ptrdiff_t>(py - d.top) * sstride);
                const std::uint32_t* prow =
                    pat ? reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(pat) +
                                                                 static_cast<ptrdiff_t>(py - d.top) *
                                                                     cairo_image_surface_get_stride(pat))
                        : nullptr;
                for (int px = part.left; px < part.right; ++px) {
                    // Pixels outside the source have zero alpha and enter the operation as black.
                    std::uint32_t s = Unpremultiply(srow[px - d.left]);
                    std::uint32_t p = prow ? Unpremultiply(prow[px - d.left]) : 0;
                    row[px] = 0xFF000000u | kv::gfx::Rop3(rop, p, s, row[px]);
                }
            }
        }
        cairo_surface_mark_dirty(m_target->pixels);
        if (pat) {
            cairo_surface_destroy(pat);
        }
    } else {
        // Targets whose pixels cannot be read: the nearest cairo operator.
        cairo_operator_t op = CAIRO_OPERATOR_OVER;
        // These match the bitwise result for pure black and white and approximate it in between:
        // MULTIPLY keeps the destination under white and gives black under black, LIGHTEN takes
        // the larger channel value. Codes not listed are drawn as a plain copy.
        switch (rop) {
        case SRCAND:
            op = CAIRO_OPERATOR_MULTIPLY;
            break;
        case SRCPAINT:
            op = CAIRO_OPERATOR_LIGHTEN;
            break;
        case SRCINVERT:
            op = CAIRO_OPERATOR_DIFFERENCE;
            break;
        default:
            break;
        }
        ops.BeginOp(m_target->cr);
        cairo_set_operator(m_target->cr, op);
        cairo_set_source_surface(m_target->cr, scaled, d.left, d.top);
        cairo_rectangle(m_target->cr, d.left, d.top, d.Width(), d.Height());
        cairo_fill(m_target->cr);
        ops.EndOp(m_target->cr);
    }
    cairo_surface_destroy(scaled);
    return ok;
}

BOOL CDC::TransparentBlt(int x, int y, int w, int h, CDC* src, int xs, int ys, int ws, int hs,
                         UINT transparent) {
    // Unlike StretchBlt, negative extents are rejected, so no mirroring is needed further down.
    if (!m_target || !src || !src->m_target || w <= 0 || h <= 0 || ws <= 0 || hs <= 0) {
        return FALSE;
    }
    DcOps ops{*this, *m_state, *m_target};
    DcOps sops{*src, *src->m_state, *src->m_target};
    CRect d = ops.DevRect(RECT{x, y, x + w, y + h});
    SourceRef sref = SourceOf(*src->m_target);
    if (!sref.surface || d.IsRectEmpty()) {
        return FALSE;
    }
    double sx0 = sops.DevX(xs) + sref.offX, sy0 = sops.DevY(ys) + sref.offY;
    double sx1 = sops.DevX(xs + ws) + sref.offX, sy1 = sops.DevY(ys + hs) + sref.offY;
    cairo_surface_flush(sref.surface);
    // Nearest-pixel sampling is essential. Smoothing would mix the transparent colour with its
    // neighbours, and the mixed pixels would no longer match the key.
    cairo_surface_t* scaled =
        ScaledSource(sref.surface, sx0, sy0, sx1, sy1, d.Width(), d.Height(), false, false, false);
    if (!scaled) {
        return FALSE;
    }
    std::uint32_t key = kv::gfx::ToPixel(transparent) & 0xFFFFFF;
    for (int py = 0; py < d.Height(); ++py) {
        auto* row = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(scaled) +
                                                     static_cast<ptrdiff_t>(py) *
                                                         cairo_image_surface_get_stride(scaled));
        for (int px = 0; px < d.Width(); ++px) {
            // The alpha test is separate because Unpremultiply reports pixels outside the source
            // as black, which would otherwise be drawn unless black is the key. Cleared pixels
            // leave the target untouched; the others become fully opaque.
            if ((Unpremultiply(row[px]) & 0xFFFFFF) == key || (row[px] >> 24) == 0) {
                row[px] = 0;
            } else {
                row[px] = Unpremultiply(row[px]);
            }
        }
    }
    cairo_surface_mark_dirty(scaled);
    ops.BeginOp(m_target->cr);
    cairo_set_source_surface(m_target->cr, scaled, d.left, d.top);
    cairo_rectangle(m_target->cr, d.left, d.top, d.Width(), d.Height());
    cairo_fill(m_target->cr);
    ops.EndOp(m_target->cr);
    cairo_surface_destroy(scaled);
    return TRUE;
}

BOOL CDC::AlphaBlend(int x, int y, int w, int h, CDC* src, int xs, int ys, int ws, int hs, BYTE constAlpha) {
    if (!m_target || !src || !src->m_target || w <= 0 || h <= 0 || ws <= 0 || hs <= 0) {
        return FALSE;
    }
    DcOps ops{*this, *m_state, *m_target};
    DcOps sops{*src, *src->m_state, *src->m_target};
    CRect d = ops.DevRect(RECT{x, y, x + w, y + h});
    SourceRef sref = SourceOf(*src->m_target);
    if (!sref.surface || d.IsRectEmpty()) {
        return FALSE;
    }
    double sx0 = sops.DevX(xs) + sref.offX, sy0 = sops.DevY(ys) + sref.offY;
    double sx1 = sops.DevX(xs + ws) + sref.offX, sy1 = sops.DevY(ys + hs) + sref.offY;
    cairo_surface_flush(sref.surface);
    // Equal sizes are copied pixel for pixel; any other size is smoothed.
    bool same = d.Width() == sx1 - sx0 && d.Height() == sy1 - sy0;
    cairo_surface_t* scaled =
        ScaledSource(sref.surface, sx0, sy0, sx1, sy1, d.Width(), d.Height(), false, false, !same);
    if (!scaled) {
        return FALSE;
    }
    ops.BeginOp(m_target->cr);
    // cairo_paint_with_alpha covers the whole clip, so the destination rectangle has to be made
    // the clip first.
    cairo_rectangle(m_target->cr, d.left, d.top, d.Width(), d.Height());
    cairo_clip(m_target->cr);
    cairo_set_source_surface(m_target->cr, scaled, d.left, d.top);
    // The constant multiplies each pixel's own alpha, which the copy still carries. With
    // constAlpha 128 the factor is about 0.5, so a half-transparent pixel contributes about a
    // quarter; 255 leaves the source alpha as it is.
    cairo_paint_with_alpha(m_target->cr, constAlpha / 255.0);
    ops.EndOp(m_target->cr);
    cairo_surface_destroy(scaled);
    return TRUE;
}
