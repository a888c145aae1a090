// The PDF viewer on a small document: fitting into the page area that the bar and the scroll
// bars leave, paging and zoom kept in range, and a file that is no PDF.
#include "platform/media/PdfView.h"

#include <gtest/gtest.h>

namespace {
const CString kSquare = CString::FromUtf8(KV_PDF_SEED);

TEST(PdfViewTest, TheBarsTakeTheirPlaceAndTheRestFitsThePage) {
    kv::media::PdfView view;
    view.SetViewRect(5, 5, 380, 380);
    ASSERT_TRUE(view.Load(kSquare));
    EXPECT_EQ(view.PageCount(), 1);
    EXPECT_EQ(view.PageArea(),
              CRect(5, 5 + kv::media::PdfView::kToolbarHeight, 385 - kv::media::PdfView::kScrollbarWidth,
                    385 - kv::media::PdfView::kScrollbarWidth));
    view.ShowToolbar(false);
    view.ShowScrollbars(false);
    view.Fit();
    EXPECT_EQ(view.PageArea(), CRect(5, 5, 385, 385));
    EXPECT_DOUBLE_EQ(view.Zoom(), 380.0 / 200.0) << "a 200 x 100 page fits by its width";
    CxImage page;
    ASSERT_TRUE(view.RenderPage(page));
    EXPECT_EQ(page.GetWidth(), 380u);
    // The square (20..80 of 200 points) sits in the page's left half, the page centred vertically.
    const RGBQUAD inside = page.GetPixelColor(95, 190);
    EXPECT_GT(inside.rgbBlue, 200);
    EXPECT_LT(inside.rgbRed, 60);
    const RGBQUAD outside = page.GetPixelColor(300, 190);
    EXPECT_GT(outside.rgbRed, 240);
    EXPECT_EQ(view.ToolbarText(), CString(u"Page 1 / 1  190 %"));
}

TEST(PdfViewTest, PagesAndZoomStayInRange) {
    kv::media::PdfView view;
    view.SetViewRect(0, 0, 100, 100);
    ASSERT_TRUE(view.Load(kSquare));
    view.SetPage(5);
    EXPECT_EQ(view.CurrentPage(), 0);
    view.SetPage(-1);
    EXPECT_EQ(view.CurrentPage(), 0);
    view.SetZoom(100.0);
    EXPECT_DOUBLE_EQ(view.Zoom(), 8.0);
    view.SetZoom(0.0);
    EXPECT_DOUBLE_EQ(view.Zoom(), 0.1);
}

TEST(PdfViewTest, AFileThatIsNoPdfLeavesTheViewerEmpty) {
    kv::media::PdfView view;
    view.SetViewRect(0, 0, 100, 100);
    EXPECT_FALSE(view.Load(CString::FromUtf8(KV_PDF_SEED ".missing")));
    EXPECT_FALSE(view.HasDocument());
    CxImage page;
    EXPECT_FALSE(view.RenderPage(page));
    EXPECT_EQ(view.PageCount(), 0);
}

TEST(PdfViewTest, APageLargerThanTheAreaScrollsWithinItsOverflow) {
    kv::media::PdfView view;
    view.SetViewRect(5, 5, 380, 380);
    ASSERT_TRUE(view.Load(kSquare));
    view.SetZoom(4.0);
    const CRect area = view.PageArea();
    EXPECT_EQ(view.PageExtent(), CSize(800, 400));
    CxImage page;
    ASSERT_TRUE(view.RenderPage(page));
    EXPECT_LT(page.GetPixelColor(100, page.GetHeight() - 1 - 100).rgbRed, 60) << "the square from the corner";

    view.ScrollTo(CPoint(5000, 5000));
    EXPECT_EQ(view.ScrollPosition(), CPoint(800 - area.Width(), 400 - area.Height()));
    view.ScrollTo(CPoint(-4, 432));
    EXPECT_EQ(view.ScrollPosition().x, 0);
    view.ScrollTo(CPoint(432, 0));
    ASSERT_TRUE(view.RenderPage(page));
    EXPECT_GT(page.GetPixelColor(100, page.GetHeight() - 1 - 100).rgbRed, 240) << "scrolled past the square";

    // The thumbs stand for the shown part: at the far end of their tracks when scrolled to the end.
    const CRect track = view.HorizontalTrack();
    EXPECT_EQ(track, CRect(5, area.bottom, area.right, 385));
    view.ScrollTo(CPoint(5000, 0));
    EXPECT_EQ(view.HorizontalThumb().right, track.right);
    EXPECT_EQ(view.HorizontalThumb().Width(), track.Width() * area.Width() / 800);
    EXPECT_EQ(view.VerticalThumb().top, view.VerticalTrack().top);
    // Another page, or a zoom at which the page fits, starts over or keeps within the page.
    view.Fit();
    EXPECT_EQ(view.ScrollPosition(), CPoint(0, 0));
    EXPECT_EQ(view.VerticalThumb(), view.VerticalTrack());
    view.ShowScrollbars(false);
    EXPECT_TRUE(view.VerticalThumb().IsRectEmpty());
}
} // namespace
