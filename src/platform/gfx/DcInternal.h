// Internal state of a CDC: its target (where pixels go) and its drawing state (what SaveDC saves).
#pragma once

#include "platform/gfx/CDC.h"
#include "platform/gfx/GdiObjects.h"

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kv::gfx {

struct DcTarget {
    enum class Type { Memory, Cairo, Pdf };
    explicit DcTarget(Type t) : type(t) { cairo_matrix_init_identity(&base); }
    virtual ~DcTarget() {
        if (cr) {
            cairo_destroy(cr);
        }
    }
    Type type;
    cairo_t* cr = nullptr; // owned reference
    cairo_matrix_t base;   // device units to the target surface
    int width = 0;         // device size
    int height = 0;
    int dpi = 96;
    // Pixels for exact raster operations: an image surface and the offset of device (0, 0) in it.
    cairo_surface_t* pixels = nullptr;
    int offX = 0;
    int offY = 0;
    std::shared_ptr<kv::gdi::Bitmap> bitmap; // memory DCs: the selected bitmap
    std::vector<unsigned char> pdfBytes;     // PDF DCs: the document written so far

    bool Readable() const { return pixels != nullptr; }
    std::uint32_t* Row(int deviceY) const {
        auto* data = cairo_image_surface_get_data(pixels);
        int stride = cairo_image_surface_get_stride(pixels);
        return reinterpret_cast<std::uint32_t*>(data + static_cast<ptrdiff_t>(deviceY + offY) * stride) +
               offX;
    }
    bool HasAlpha() const { return pixels && cairo_image_surface_get_format(pixels) == CAIRO_FORMAT_ARGB32; }
};

struct DcState {
    HGDIOBJ hPen = nullptr, hBrush = nullptr, hFont = nullptr, hBitmap = nullptr;
    std::shared_ptr<kv::gdi::Pen> pen;
    std::shared_ptr<kv::gdi::Brush> brush;
    std::shared_ptr<kv::gdi::Font> font;
    COLORREF textColor = 0;
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    int stretchMode = BLACKONWHITE;
    int polyFill = ALTERNATE;
    int arcDir = AD_COUNTERCLOCKWISE;
    UINT textAlign = TA_LEFT | TA_TOP;
    POINT brushOrg{0, 0};
    int mapMode = MM_TEXT;
    POINT winOrg{0, 0};
    SIZE winExt{1, 1};
    POINT vpOrg{0, 0};
    SIZE vpExt{1, 1};
    POINT cp{0, 0};                 // current position, logical
    std::optional<RegionData> clip; // device units; none means the whole target
};

// Helpers shared by the drawing files; dc is the CDC whose state and target they use.
struct DcOps {
    CDC& dc;
    DcState& st;
    DcTarget& tg;

    double ScaleX() const;
    double ScaleY() const;
    double DevX(double x) const;
    double DevY(double y) const;
    CRect DevRect(const RECT& r) const; // normalised
    double DevLen(int logical) const;   // a length along x, at least 1 device pixel for 0

    // cairo_save, base matrix, clip, no antialiasing; EndOp restores.
    void BeginOp(cairo_t* cr) const;
    void EndOp(cairo_t* cr) const { cairo_restore(cr); }

    // Sets a brush as the source; false for a null brush.
    bool SetBrushSource(cairo_t* cr, const kv::gdi::Brush& b) const;
    // Sets line width, caps, joins, dashes and source from the pen; false for a null pen.
    bool SetPenSource(cairo_t* cr, const kv::gdi::Pen& p, bool forceSolid = false) const;
    double PenDeviceWidth() const;

    // Runs draw(cr) with the current binary raster operation: straight onto the target for R2_COPYPEN,
    // through a scratch surface combined pixel by pixel otherwise.
    void WithRop2(const std::function<void(cairo_t*)>& draw) const;
    // Fills the path built by path(cr) with the current brush, then strokes it with the current pen.
    void FillAndStroke(const std::function<void(cairo_t*)>& fillPath,
                       const std::function<void(cairo_t*)>& strokePath, bool fill = true) const;
    void StrokeOnly(const std::function<void(cairo_t*)>& strokePath) const;
};

// Combines colours bit by bit by a binary (ROP2) or ternary raster operation.
std::uint32_t Rop2(int mode, std::uint32_t pen, std::uint32_t dst);
std::uint32_t Rop3(DWORD rop, std::uint32_t pat, std::uint32_t src, std::uint32_t dst);
inline std::uint32_t ToPixel(COLORREF c) {
    return 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
}
inline COLORREF FromPixel(std::uint32_t p) {
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}
inline void SetSourceColor(cairo_t* cr, COLORREF c) {
    cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}
// A pattern surface for a hatched brush (8 x 8); background pixels are transparent unless opaque.
cairo_pattern_t* HatchPattern(int hatch, COLORREF color, bool opaque, COLORREF bk, POINT org);

} // namespace kv::gfx
