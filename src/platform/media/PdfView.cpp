/*
 * Keeps one open PDF together with its page, zoom and scroll state, and works out the layout from
 * these each time it is asked. The view rectangle less the bars gives the page area. Page size
 * times zoom gives the extent, and the two together bound the scroll position and shape the scroll
 * bar thumbs. RenderPage uses the same values to paint the current page, so picture and bars
 * agree. Load comes first; until it succeeds the page count and extent are zero and nothing is
 * rendered.
 */
#include "platform/media/PdfView.h"

#include "platform/media/PopplerLibrary.h"

#include <cairo.h>

#include <algorithm>

namespace kv::media {
// Owns one reference to the document and drops it when destroyed; the function table is only
// pointed to, not freed here.
struct PdfView::Document {
    const PopplerFunctions* poppler = nullptr;
    PopplerDocument* document = nullptr;
    ~Document() {
        if (document != nullptr) {
            g_object_unref(document);
        }
    }
    // The page's size in points; false for a page that cannot be read.
    bool PageSize(int index, double& w, double& h) const {
        // Each call hands out a new reference to the page, so it must be dropped on the way out.
        PopplerPage* page = poppler->document_get_page(document, index);
        if (page == nullptr) {
            return false;
        }
        poppler->page_get_size(page, &w, &h);
        g_object_unref(page);
        return w > 0 && h > 0;
    }
};

PdfView::PdfView() = default;
PdfView::~PdfView() = default;

bool PdfView::Load(const CString& path) {
    // The old document goes before the new one is tried, so a failed load leaves the view empty at
    // page 0.
    m_document.reset();
    m_page = 0;
    m_scroll = CPoint(0, 0);
    const PopplerFunctions* poppler = nullptr;
    PopplerDocument* document = OpenPopplerDocument(path, poppler);
    if (document == nullptr) {
        return false;
    }
    // Wrapped before the page count is checked, so that the early return below also releases the
    // document.
    auto loaded = std::make_unique<Document>();
    loaded->poppler = poppler;
    loaded->document = document;
    if (poppler->document_get_n_pages(document) <= 0) {
        return false;
    }
    m_document = std::move(loaded);
    if (m_fit) {
        Fit();
    }
    return true;
}

bool PdfView::HasDocument() const {
    return m_document != nullptr;
}

int PdfView::PageCount() const {
    return m_document ? m_document->poppler->document_get_n_pages(m_document->document) : 0;
}

void PdfView::SetPage(int page) {
    // The inner max keeps the upper bound at 0 without a document, since clamp needs low <= high.
    // With 5 pages, a request for 9 gives index 4.
    const int next = std::clamp(page, 0, std::max(0, PageCount() - 1));
    // Setting the page already shown keeps its scroll position.
    if (next != m_page) {
        m_scroll = CPoint(0, 0);
    }
    m_page = next;
}

void PdfView::SetZoom(double zoom) {
    m_zoom = std::clamp(zoom, 0.1, 8.0);
    // A zoom chosen by hand ends automatic fitting until Fit is called again.
    m_fit = false;
}

void PdfView::SetViewRect(float left, float top, float width, float height) {
    // The far edges are truncated from the sum, not from the size: left 10.6 and width 20.6 give
    // 10 to 31, so rectangles that touch still share an edge.
    m_view = CRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(left + width),
                   static_cast<int>(top + height));
    if (m_fit) {
        Fit();
    }
}

// A view of 400 x 300 at the origin with both bars shown leaves 0, 24, 388, 288. The min and max
// stop a view smaller than the bars from turning inside out; its area becomes empty instead.
CRect PdfView::PageArea() const {
    CRect area = m_view;
    if (m_toolbar) {
        area.top = std::min(area.bottom, area.top + kToolbarHeight);
    }
    if (m_scrollbars) {
        area.right = std::max(area.left, area.right - kScrollbarWidth);
        area.bottom = std::max(area.top, area.bottom - kScrollbarWidth);
    }
    return area;
}

void PdfView::Fit() {
    // Set even when no zoom can be computed yet, so a later Load or SetViewRect does the fitting.
    m_fit = true;
    double w = 0;
    double h = 0;
    const CRect area = PageArea();
    if (!m_document || !m_document->PageSize(m_page, w, h) || area.Width() <= 0 || area.Height() <= 0) {
        return;
    }
    // The tighter axis decides. A 595 x 842 page in a 388 x 264 area gives min(0.652, 0.314), so
    // the height fills the area and the width has room left.
    m_zoom = std::min(area.Width() / w, area.Height() / h);
}

CSize PdfView::PageExtent() const {
    double w = 0;
    double h = 0;
    if (!m_document || !m_document->PageSize(m_page, w, h)) {
        return CSize(0, 0);
    }
    // Truncating keeps a fitted page from coming out a pixel larger than the area through
    // rounding.
    return CSize(static_cast<int>(w * m_zoom), static_cast<int>(h * m_zoom));
}

// The stored position is clamped on each read, because zoom, view or bars may have changed since
// it was set. An extent of 1000 in an area of 400 allows 0 to 600; a page that fits allows only 0.
CPoint PdfView::ScrollPosition() const {
    const CSize extent = PageExtent();
    const CRect area = PageArea();
    return CPoint(std::clamp(m_scroll.x, 0, std::max(0, static_cast<int>(extent.cx - area.Width()))),
                  std::clamp(m_scroll.y, 0, std::max(0, static_cast<int>(extent.cy - area.Height()))));
}

void PdfView::ScrollTo(CPoint position) {
    m_scroll = position;
    // Reading it back through the clamp stores the limited value, so an overshoot does not have to
    // be scrolled back first.
    m_scroll = ScrollPosition();
}

CRect PdfView::VerticalTrack() const {
    if (!m_scrollbars) {
        return CRect();
    }
    const CRect area = PageArea();
    // Both tracks stop at the page area's edge, which leaves the corner where they would meet to
    // neither.
    return CRect(area.right, area.top, m_view.right, area.bottom);
}

CRect PdfView::HorizontalTrack() const {
    if (!m_scrollbars) {
        return CRect();
    }
    const CRect area = PageArea();
    return CRect(m_view.left, area.bottom, area.right, m_view.bottom);
}

namespace {
constexpr int kShortestThumb = 8;

// The thumb's start and length along a track of the length for a page of the extent in an area.
void ThumbSpan(int track, int extent, int area, int scroll, int& start, int& length) {
    if (extent <= area || track <= 0) {
        start = 0;
        length = std::max(0, track);
        return;
    }
    // The thumb takes the share of the track that the area takes of the page: track 264, area 264
    // and extent 1000 give 69. The lower limit shrinks with a very short track to keep the clamp's
    // bounds in order. The products are formed in 64 bits so they cannot overflow.
    length = std::clamp(static_cast<int>(static_cast<long long>(track) * area / extent),
                        std::min(kShortestThumb, track), track);
    // Only track - length is free to travel. In the same example the largest scroll, 736, gives
    // 195, and 195 + 69 ends exactly at the track's end.
    start = static_cast<int>(static_cast<long long>(track - length) * scroll / (extent - area));
}
} // namespace

CRect PdfView::VerticalThumb() const {
    CRect track = VerticalTrack();
    if (track.IsRectEmpty()) {
        return track;
    }
    int start = 0;
    int length = 0;
    ThumbSpan(track.Height(), PageExtent().cy, PageArea().Height(), ScrollPosition().y, start, length);
    return CRect(track.left, track.top + start, track.right, track.top + start + length);
}

CRect PdfView::HorizontalThumb() const {
    CRect track = HorizontalTrack();
    if (track.IsRectEmpty()) {
        return track;
    }
    int start = 0;
    int length = 0;
    ThumbSpan(track.Width(), PageExtent().cx, PageArea().Width(), ScrollPosition().x, start, length);
    return CRect(track.left + start, track.top, track.left + start + length, track.bottom);
}

// The inverse of the thumb placement in ThumbSpan: 97 pixels with 195 free and an overflow of 736
// give 366. The result is a signed change, not a position, and is not limited here; ScrollTo does
// that.
int PdfView::ScrollForThumbMove(bool vertical, int pixels) const {
    const int track = vertical ? VerticalTrack().Height() : HorizontalTrack().Width();
    const int thumb = vertical ? VerticalThumb().Height() : HorizontalThumb().Width();
    const int overflow =
        vertical ? PageExtent().cy - PageArea().Height() : PageExtent().cx - PageArea().Width();
    // A thumb that fills its track has nowhere to move, and dividing by its free travel would
    // divide by zero.
    if (track - thumb <= 0 || overflow <= 0) {
        return 0;
    }
    return static_cast<int>(static_cast<long long>(pixels) * overflow / (track - thumb));
}

CString PdfView::ToolbarText() const {
    CString text;
    // Pages are counted from 0 inside and from 1 in the text. Adding 0.5 rounds the percentage, so
    // a zoom of 0.667 shows 67.
    text.Format(u"Page %d / %d  %d %%", PageCount() > 0 ? m_page + 1 : 0, PageCount(),
                static_cast<int>(m_zoom * 100.0 + 0.5));
    return text;
}

bool PdfView::RenderPage(CxImage& out) const {
    out.Destroy();
    const CRect area = PageArea();
    double w = 0;
    double h = 0;
    if (!m_document || area.Width() <= 0 || area.Height() <= 0 || !m_document->PageSize(m_page, w, h)) {
        return false;
    }
    PopplerPage* page = m_document->poppler->document_get_page(m_document->document, m_page);
    if (page == nullptr) {
        return false;
    }
    const int aw = area.Width();
    const int ah = area.Height();
    const double pw = w * m_zoom;
    const double ph = h * m_zoom;
    // On failure cairo returns an object in an error state rather than null, and drawing on it
    // does nothing, so one status check after the drawing is enough.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, aw, ah);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const CPoint scroll = ScrollPosition();
    // Each axis is decided alone: a page 188 wide in an area of 388 starts at 100, one 1000 wide
    // starts at minus the scroll. The translation precedes the scale so that these offsets stay in
    // pixels.
    cairo_translate(cr, pw < aw ? (aw - pw) / 2 : -scroll.x, ph < ah ? (ah - ph) / 2 : -scroll.y);
    cairo_scale(cr, m_zoom, m_zoom);
    m_document->poppler->page_render(page, cr);
    cairo_destroy(cr);
    // Pending drawing must reach the memory before the pixels are read directly.
    cairo_surface_flush(surface);
    g_object_unref(page);
    bool ok = false;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS &&
        out.Create(static_cast<DWORD>(aw), static_cast<DWORD>(ah), 24)) {
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < ah; ++y) {
            // The stride is in bytes and may exceed 4 * aw, so rows are found through it. A pixel
            // is one 32-bit word with red in bits 16 to 23: 0x00FF8000 is red 255, green 128, blue
            // 0.
            const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
            for (int x = 0; x < aw; ++x) {
                const uint32_t p = row[x];
                out.SetPixelColor(x, y, RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
            }
        }
        ok = true;
    }
    cairo_surface_destroy(surface);
    return ok;
}
} // namespace kv::media
