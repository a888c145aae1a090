/*
 * Draws the two rich text models into a device context through its cairo context. Begin maps the
 * target rectangle to device units, works out the scale, saves the cairo state and sets the clip.
 * After a successful Begin the caller draws and has to call cairo_restore itself; after a failed
 * one nothing was saved. The scale goes to the model or onto the cairo context, so that text
 * follows the context's mapping.
 */
#include "platform/rtf/RichTextDC.h"

#include "platform/gfx/CDC.h"
#include "platform/gfx/GdiTypes.h"
#include "platform/rtf/RichEditModel.h"
#include "platform/rtf/RichTextControl.h"

#include <cairo.h>

#include <cmath>

namespace kv::rtf {

namespace {

// Prepares the context's cairo for drawing in device units clipped to the rectangle; answers
// the device rectangle and the device units per twip, or false without a target.
bool Begin(CDC& dc, const CRect& rect, cairo_t*& cr, CRect& device, double& perTwip) {
    cr = dc.GetCairo();
    if (!cr) {
        return false;
    }
    device = rect;
    dc.LPtoDP(&device);
    device.NormalizeRect();
    // A rectangle 100 units wide that maps to 200 device units gives 2; a width of zero counts as
    // 1 to avoid a division by zero.
    const double perLogical =
        rect.Width() != 0 ? static_cast<double>(device.Width()) / std::abs(rect.Width()) : 1.0;
    perTwip = perLogical / kTwipsPerPixel;
    cairo_save(cr);
    if (dc.IsPrinting()) {
        // At 600 dots per inch the factor is 0.12, which turns device units into points of 1/72
        // inch.
        double s = 72.0 / dc.GetDeviceCaps(LOGPIXELSX);
        cairo_scale(cr, s, s);
    }
    cairo_rectangle(cr, device.left, device.top, device.Width(), device.Height());
    cairo_clip(cr);
    CRect box;
    if (dc.GetClipBox(&box) != NULLREGION) {
        dc.LPtoDP(&box);
        box.NormalizeRect();
        cairo_rectangle(cr, box.left, box.top, box.Width(), box.Height());
        cairo_clip(cr);
    }
    return true;
}

} // namespace

void DrawRichEdit(CDC& dc, const RichEditModel& model, const CRect& rect) {
    cairo_t* cr;
    CRect d;
    double k;
    if (!Begin(dc, rect, cr, d, k)) {
        return;
    }
    // Draw takes no scale, so any scale other than 1 has to be set on the cairo context.
    if (std::abs(k * kTwipsPerPixel - 1.0) < 1e-9) {
        model.Draw(cr, d.left, d.top);
    } else {
        cairo_translate(cr, d.left, d.top);
        cairo_scale(cr, k * kTwipsPerPixel, k * kTwipsPerPixel);
        model.Draw(cr, 0, 0);
    }
    cairo_restore(cr);
}

long FormatRichEditRange(CDC& dc, const RichEditModel& model, const CRect& rect, long cpMin, long cpMax,
                         bool render) {
    const CRect page(0, 0, rect.Width() * kTwipsPerPixel, rect.Height() * kTwipsPerPixel);
    cairo_t* cr = nullptr;
    CRect d;
    double k = 1.0 / kTwipsPerPixel;
    // Without a target the call still measures, with k at its starting value, and answers the next
    // position.
    if (render && !Begin(dc, rect, cr, d, k)) {
        render = false;
    }
    if (!render) {
        return model.FormatRange(nullptr, page, k, cpMin, cpMax, false);
    }
    cairo_translate(cr, d.left, d.top);
    long next = model.FormatRange(cr, page, k, cpMin, cpMax, true);
    cairo_restore(cr);
    return next;
}

void DrawRichText(CDC& dc, const RichTextControl& control, const CRect& rect) {
    cairo_t* cr;
    CRect d;
    double k;
    if (!Begin(dc, rect, cr, d, k)) {
        return;
    }
    control.Render(cr, d.left, d.top, k);
    cairo_restore(cr);
}

} // namespace kv::rtf
