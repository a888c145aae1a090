/*
 * Paints a range of a laid-out story onto a cairo context, turning twips into device units.
 * RenderLayout works in layers: cell backgrounds first, then for each line the character
 * backgrounds, the selection and the content, and cell borders last. Text goes through the same
 * pango context and font descriptions as measuring. Pictures go to the caller's hook if there is
 * one, else to cairo's PNG reader and then the image toolkit, with a grey frame when nothing could
 * be drawn.
 */
#include "platform/rtf/Renderer.h"

#include "platform/base/files/FileBytes.h"
#include "platform/image/CxImage.h"
#include "platform/rtf/PangoMeasurer.h"
#include "platform/rtf/PictureFile.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>

namespace kv::rtf {

namespace {

void SetColor(cairo_t* cr, COLORREF c) {
    cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

// The read position of a PNG held in memory; cairo passes it back to ReadPng on each call. It
// borrows the bytes, which must outlive the read.
struct PngReader {
    const std::string* data;
    size_t pos = 0;
};

cairo_status_t ReadPng(void* closure, unsigned char* out, unsigned int length) {
    PngReader* r = static_cast<PngReader*>(closure);
    // Cairo wants exactly length bytes or an error, so a short rest counts as a failure.
    if (r->pos + length > r->data->size()) {
        return CAIRO_STATUS_READ_ERROR;
    }
    std::memcpy(out, r->data->data() + r->pos, length);
    r->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

// Text of a segment drawn with pango in points, its baseline at (x, baseline) device units.
void DrawText(cairo_t* cr, const RenderOptions& o, std::u16string_view text, const CharFormat& f,
              COLORREF color, double x, double baseline) {
    if (text.empty()) {
        return;
    }
    std::string utf8 = kv::Utf16ToUtf8(text);
    PangoLayout* layout = pango_layout_new(MeasuringContext());
    PangoFontDescription* d = NewFontDescription(f);
    pango_layout_set_font_description(layout, d);
    pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
    PangoAttrList* attrs = pango_attr_list_new();
    if (f.underline)
        pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (f.strike)
        pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
    // At 96 device units per inch a twip is 1/15 of a unit, which makes a point 1.33 units.
    const double scale = o.devicePerTwip * 20; // device units per point
    cairo_save(cr);
    cairo_translate(cr, x, baseline);
    cairo_scale(cr, scale, scale);
    // Pango draws a layout from its top left, so the start is moved up by the layout's baseline,
    // which puts that baseline on the translated origin.
    cairo_move_to(cr, 0, -pango_layout_get_baseline(layout) / static_cast<double>(PANGO_SCALE));
    SetColor(cr, color);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
    pango_font_description_free(d);
    g_object_unref(layout);
}

void DrawFrame(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
    cairo_set_line_width(cr, 1);
    // The half-unit inset centres the one-unit line inside the filled area when the coordinates
    // are whole; max keeps tiny frames from getting a negative size.
    cairo_rectangle(cr, x + 0.5, y + 0.5, std::max(0.0, w - 1), std::max(0.0, h - 1));
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace

// Tries the PNG path first and decodes with CxImage only when that fails. False means nothing was
// drawn, which RenderLayout answers with a frame.
bool DrawAnyPicture(cairo_t* cr, const Picture& p, double x, double y, double w, double h) {
    if (DrawPngPicture(cr, p, x, y, w, h)) {
        return true;
    }
    // other formats through the image toolkit
    CxImage img;
    // Embedded bytes win over the file name; the file is tried only when there are none.
    bool ok = !p.data.empty() ? img.Decode(reinterpret_cast<const BYTE*>(p.data.data()), p.data.size())
                              : (!p.fileName.IsEmpty() && img.Load(p.fileName));
    if (!ok || !img.IsValid() || w <= 0 || h <= 0) {
        return false;
    }
    const int iw = static_cast<int>(img.GetWidth()), ih = static_cast<int>(img.GetHeight());
    // The product is taken in 64 bits so that it cannot overflow. The limit is 64 Mi pixels, or
    // 256 MiB at four bytes each: 8192 by 8192 just passes.
    if (iw <= 0 || ih <= 0 || static_cast<long long>(iw) * ih > 64LL * 1024 * 1024) {
        return false;
    }
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, iw, ih);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return false;
    }
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const bool alpha = img.AlphaIsValid();
    const long trans = img.GetTransIndex();
    for (int yy = 0; yy < ih; ++yy) {
        // The stride is in bytes and chosen by cairo, so rows are found through it rather than
        // through the width.
        auto* row = reinterpret_cast<uint32_t*>(data + yy * stride);
        for (int xx = 0; xx < iw; ++xx) {
            RGBQUAD q = img.GetPixelColor(xx, yy, false);
            unsigned a = alpha ? img.AlphaGet(xx, yy) : 255;
            // Without an alpha channel, a palette image can still name one index as transparent;
            // its pixels get alpha 0.
            if (!alpha && trans >= 0 && img.GetNumColors() > 0 && img.GetPixelIndex(xx, yy) == trans) {
                a = 0;
            }
            // premultiplied ARGB
            row[xx] = (a << 24) | ((q.rgbRed * a / 255) << 16) | ((q.rgbGreen * a / 255) << 8) |
                      (q.rgbBlue * a / 255);
        }
    }
    // The pixels were written directly to memory, so cairo must be told before it uses the surface
    // as a source.
    cairo_surface_mark_dirty(s);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Scales image pixels to the wanted box; width and height scale separately, so the box decides
    // the proportions.
    cairo_scale(cr, w / iw, h / ih);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
    return true;
}

bool DrawPngPicture(cairo_t* cr, const Picture& p, double x, double y, double w, double h) {
    cairo_surface_t* img = nullptr;
    std::string fileBytes;
    const std::string* bytes = &p.data;
    // fileBytes is declared outside this block because bytes may point to it until decoding is
    // done.
    if (p.data.empty() && !p.fileName.IsEmpty() && kv::ReadFileBytes(p.fileName, fileBytes)) {
        bytes = &fileBytes;
    }
    if (PictureKind(*bytes) == "png") {
        PngReader r{bytes};
        img = cairo_image_surface_create_from_png_stream(ReadPng, &r);
    }
    // Cairo reports a failed decode through an error surface rather than null, and that surface
    // has to be destroyed too.
    if (!img || cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
        if (img)
            cairo_surface_destroy(img);
        return false;
    }
    int iw = cairo_image_surface_get_width(img), ih = cairo_image_surface_get_height(img);
    if (iw <= 0 || ih <= 0 || w <= 0 || h <= 0) {
        cairo_surface_destroy(img);
        return false;
    }
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / iw, h / ih);
    cairo_set_source_surface(cr, img, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(img);
    return true;
}

void RenderLayout(cairo_t* cr, const Story& s, const Layout& layout, const RenderOptions& o) {
    const double k = o.devicePerTwip;
    auto X = [&](double tw) { return o.originX + tw * k; };
    // Subtracting fromY puts the top of the wanted range at originY, wherever it lies in the
    // layout.
    auto Y = [&](double tw) { return o.originY + (tw - o.fromY) * k; };
    cairo_save(cr);

    // Cells: backgrounds first, borders after the text
    for (const CellBox& c : layout.Cells()) {
        // A cell is painted as soon as it overlaps the range, even if it runs past either end.
        if (c.rect.bottom <= o.fromY || c.rect.top >= o.toY || c.cell.autoBack || c.rect.IsRectEmpty())
            continue;
        SetColor(cr, c.cell.back);
        cairo_rectangle(cr, X(c.rect.left), Y(c.rect.top), c.rect.Width() * k, c.rect.Height() * k);
        cairo_fill(cr);
    }

    // The selection may be given in either direction; from here on selA is the lower end.
    const int selA = std::min(o.selStart, o.selEnd), selB = std::max(o.selStart, o.selEnd);
    for (const LayoutLine& line : layout.Lines()) {
        // Unlike cells, a line is drawn only when it lies wholly within the range, so no line is
        // cut at its edge.
        if (line.top < o.fromY || line.top + line.height > o.toY)
            continue;
        const double baseline = Y(line.top + line.ascent);
        // selection and character backgrounds
        for (const LineSegment& seg : line.segments) {
            // A bullet covers no characters, so looking up a format at its start would give that
            // of the text after it.
            if (seg.kind == LineSegment::Kind::Bullet)
                continue;
            const CharFormat& f = s.CharFormatAt(seg.start);
            if (!f.autoBackColor) {
                SetColor(cr, f.backColor);
                cairo_rectangle(cr, X(seg.x), Y(line.top), seg.width * k, line.height * k);
                cairo_fill(cr);
            }
        }
        // Filled after the character backgrounds and before the text, so it hides the former and
        // stays under the latter.
        if (o.showSelection && selB > selA && selA < line.end && selB > line.start) {
            int a = std::max(selA, line.start), b = std::min(selB, line.end);
            double x0 = X(line.CaretX(a)), x1 = X(line.CaretX(b));
            // The line's end passes start + length only when it holds the paragraph mark. The mark
            // has no width of its own to show, so the bar grows by 4 device units.
            if (selB > line.start + line.length && line.end > line.start + line.length) {
                x1 += 4; // the paragraph mark is selected too
            }
            SetColor(cr, o.selectionBack);
            cairo_rectangle(cr, x0, Y(line.top), std::max(0.0, x1 - x0), line.height * k);
            cairo_fill(cr);
        }
        for (const LineSegment& seg : line.segments) {
            switch (seg.kind) {
            case LineSegment::Kind::Bullet: {
                COLORREF c = seg.format.autoColor ? o.autoColor : seg.format.color;
                DrawText(cr, o, std::u16string_view(seg.bullet.str()), seg.format, c, X(seg.x), baseline);
                break;
            }
            case LineSegment::Kind::Text: {
                const CharFormat& f = s.CharFormatAt(seg.start);
                COLORREF c = f.autoColor ? o.autoColor : f.color;
                double rise = seg.rise * k;
                // Splits the segment into up to three pieces: for characters 10 to 20 with 13 to
                // 16 selected, it draws [10, 13), [13, 16) and [16, 20). The later pieces start at
                // the line's caret positions, which keeps them in step with the layout.
                if (o.showSelection && selB > seg.start && selA < seg.end) {
                    // draw the selected part in the selection's text colour
                    int a = std::max(selA, seg.start), b = std::min(selB, seg.end);
                    if (a > seg.start) {
                        DrawText(cr, o, s.Slice(seg.start, a), f, c, X(seg.x), baseline - rise);
                    }
                    DrawText(cr, o, s.Slice(a, b), f, o.selectionText, X(line.CaretX(a)), baseline - rise);
                    if (b < seg.end) {
                        DrawText(cr, o, s.Slice(b, seg.end), f, c, X(line.CaretX(b)), baseline - rise);
                    }
                } else {
                    DrawText(cr, o, s.Slice(seg.start, seg.end), f, c, X(seg.x), baseline - rise);
                }
                break;
            }
            case LineSegment::Kind::Object: {
                const Anchor* an = s.AnchorAt(seg.start);
                const Picture* p = an ? std::get_if<Picture>(&an->data) : nullptr;
                // Anchors that hold something other than a picture draw nothing here.
                if (!p)
                    break;
                double w = p->ShownWidth() * k, h = p->ShownHeight() * k;
                double x = X(seg.x + p->distance[0]);
                // The picture stands on the baseline with its bottom edge.
                double y = baseline - h;
                // A hook replaces the built-in drawing altogether; if it returns false, the frame
                // is drawn without trying DrawAnyPicture.
                bool drawn = o.pictures ? o.pictures(cr, *p, x, y, w, h) : DrawAnyPicture(cr, *p, x, y, w, h);
                if (!drawn)
                    DrawFrame(cr, x, y, w, h);
                break;
            }
            // A tab has no glyphs; its background and selection were already filled above.
            case LineSegment::Kind::Tab:
                break;
            }
        }
    }

    for (const CellBox& c : layout.Cells()) {
        if (c.rect.bottom <= o.fromY || c.rect.top >= o.toY || c.rect.IsRectEmpty())
            continue;
        SetColor(cr, c.cell.borderColor);
        const double l = X(c.rect.left), t = Y(c.rect.top), r = X(c.rect.right), b = Y(c.rect.bottom);
        const double w[4] = {c.cell.border[0] * k, c.cell.border[1] * k, c.cell.border[2] * k,
                             c.cell.border[3] * k};
        // Borders lie inside the cell's rectangle, in the order left, top, right, bottom. A border
        // above zero is at least one device unit thick, so 10 twips at 1/15 unit each, or 0.67, is
        // drawn as 1. Zero leaves that side out.
        if (w[0] > 0)
            cairo_rectangle(cr, l, t, std::max(w[0], 1.0), b - t);
        if (w[1] > 0)
            cairo_rectangle(cr, l, t, r - l, std::max(w[1], 1.0));
        if (w[2] > 0)
            cairo_rectangle(cr, r - std::max(w[2], 1.0), t, std::max(w[2], 1.0), b - t);
        if (w[3] > 0)
            cairo_rectangle(cr, l, b - std::max(w[3], 1.0), r - l, std::max(w[3], 1.0));
        // The sides gathered in the path are filled together in one colour.
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

} // namespace kv::rtf
