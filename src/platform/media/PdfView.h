// A PDF document shown in a view rectangle, as the PDF edit window's viewer: the pages rendered by
// poppler at a zoom, with a page and zoom bar and scroll bars of its own. Loading, the bar, fitting,
// the view rectangle and the scroll bars are the operations its window drives; the rest (page and
// zoom steps, scrolling a page larger than the page area) is the viewer's own.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"
#include "platform/image/CxImage.h"

#include <memory>

namespace kv::media {
class PdfView {
public:
    static constexpr int kToolbarHeight = 24;
    static constexpr int kScrollbarWidth = 12;

    PdfView();
    ~PdfView();
    PdfView(const PdfView&) = delete;
    PdfView& operator=(const PdfView&) = delete;

    // Opens the document at its first page; false leaves the view without one (not a readable
    // PDF, or no renderer).
    bool Load(const CString& path);
    bool HasDocument() const;
    void ShowToolbar(bool on) { m_toolbar = on; }
    bool ToolbarShown() const { return m_toolbar; }
    void ShowScrollbars(bool on) { m_scrollbars = on; }
    bool ScrollbarsShown() const { return m_scrollbars; }
    // The zoom at which the whole page fits the page area.
    void Fit();
    void SetViewRect(float left, float top, float width, float height);
    CRect GetViewRect() const { return m_view; }

    int PageCount() const;
    int CurrentPage() const { return m_page; }
    // Clamped to the document's pages.
    void SetPage(int page);
    double Zoom() const { return m_zoom; }
    // Clamped to 10 % .. 800 %.
    void SetZoom(double zoom);

    // The view rectangle less the bar and the scroll bars that are shown.
    CRect PageArea() const;
    // The bar's text: "Page k / n  z %".
    CString ToolbarText() const;
    // The current page's size at the zoom (0 x 0 without a document).
    CSize PageExtent() const;
    // How far the page area is scrolled into a page larger than it, on each axis: 0 up to the
    // page's overflow. Changing the page starts at its top left corner again.
    CPoint ScrollPosition() const;
    void ScrollTo(CPoint position);
    // The scroll bars' tracks and their thumbs in view coordinates, empty while they are hidden;
    // a page that fits on an axis has a thumb as long as its track.
    CRect VerticalTrack() const;
    CRect HorizontalTrack() const;
    CRect VerticalThumb() const;
    CRect HorizontalThumb() const;
    // The scroll change that moving a thumb by pixels makes on its axis.
    int ScrollForThumbMove(bool vertical, int pixels) const;

    // The current page at the zoom, placed in a white picture of the page area's size (centred
    // when smaller, from the scroll position when larger); false without a document.
    bool RenderPage(CxImage& out) const;

private:
    struct Document;
    std::unique_ptr<Document> m_document;
    bool m_toolbar = true;
    bool m_scrollbars = true;
    bool m_fit = true;
    CRect m_view;
    int m_page = 0;
    double m_zoom = 1.0;
    CPoint m_scroll;
};
} // namespace kv::media
