/*
 * Renders the first page of a PDF through poppler into a cairo image surface, then copies it pixel
 * by pixel into the caller's picture. The picture is emptied first, so early failures leave it
 * empty. The document, page and surface are each released here on the paths that obtained them.
 */
#include "platform/media/MediaFrames.h"

#include "platform/media/PopplerLibrary.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace kv::media {
bool RenderFirstPdfPage(const CString& path, int maxWidth, int maxHeight, CxImage& page) {
    page.Destroy();
    if (maxWidth <= 0 || maxHeight <= 0) {
        return false;
    }
    const PopplerFunctions* poppler = nullptr;
    PopplerDocument* document = OpenPopplerDocument(path, poppler);
    if (document == nullptr) {
        return false;
    }
    bool ok = false;
    PopplerPage* first =
        poppler->document_get_n_pages(document) > 0 ? poppler->document_get_page(document, 0) : nullptr;
    if (first != nullptr) {
        double w = 0;
        double h = 0;
        poppler->page_get_size(first, &w, &h);
        if (w > 0 && h > 0) {
            // The smaller ratio makes both sides fit: a 600 x 800 page in 300 x 200 gets min(0.5,
            // 0.25) and becomes 150 x 200.
            const double scale = std::min(maxWidth / w, maxHeight / h);
            // A very flat or narrow page could truncate to 0 pixels, so each side is at least 1.
            const int pw = std::max(1, static_cast<int>(w * scale));
            const int ph = std::max(1, static_cast<int>(h * scale));
            cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pw, ph);
            cairo_t* cr = cairo_create(surface);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_paint(cr);
            cairo_scale(cr, scale, scale);
            poppler->page_render(first, cr);
            cairo_destroy(cr);
            cairo_surface_flush(surface);
            // Cairo keeps errors in the surface, so a failed creation is caught here, before the
            // pixel data is read.
            if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS &&
                page.Create(static_cast<DWORD>(pw), static_cast<DWORD>(ph), 24)) {
                const unsigned char* data = cairo_image_surface_get_data(surface);
                const int stride = cairo_image_surface_get_stride(surface);
                for (int y = 0; y < ph; ++y) {
                    const auto* row =
                        reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
                    for (int x = 0; x < pw; ++x) {
                        // RGB24 pixels are native-endian 32-bit words with red in bits 16 to 23,
                        // so shifts work whatever the byte order.
                        const uint32_t p = row[x];
                        page.SetPixelColor(x, y, RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
                    }
                }
                ok = true;
            }
            cairo_surface_destroy(surface);
        }
        g_object_unref(first);
    }
    g_object_unref(document);
    return ok;
}
} // namespace kv::media
