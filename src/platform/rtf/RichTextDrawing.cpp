// Drawing of the two facades through the renderer.
#include "platform/rtf/Renderer.h"
#include "platform/rtf/RichEditModel.h"
#include "platform/rtf/RichTextControl.h"

#include <cairo.h>

namespace kv::rtf {

void RichEditModel::Draw(cairo_t* cr, double x, double y) const {
    const Layout& l = GetLayout();
    RenderOptions o;
    o.originX = x;
    o.originY = y;
    const int first = GetFirstVisibleLine();
    // A first visible line past the end of the layout falls back to the top of the text.
    o.fromY = l.LineCount() > first ? l.Lines()[static_cast<size_t>(first)].top : 0;
    o.toY = m_viewHeight > 0 ? o.fromY + m_viewHeight * kTwipsPerPixel : (1 << 30);
    o.showSelection = !m_hideSelection;
    o.selStart = m_sel.cpMin;
    o.selEnd = m_sel.cpMax;
    RenderLayout(cr, Doc(), l, o);
}

long RichEditModel::FormatRange(cairo_t* cr, const CRect& page, double devicePerTwip, long cpMin, long cpMax,
                                bool render) const {
    // A layout of its own at the page's width; a page without width still gets 1 twip.
    Layout l(Doc(), *m_measurer, std::max(1, page.Width()));
    const long end = cpMax < 0 ? GetTextLength() : std::min(cpMax, GetTextLength());
    if (l.LineCount() == 0 || cpMin >= end) {
        return end;
    }
    const int first = l.LineOf(static_cast<int>(std::max(0L, cpMin)));
    const int top = l.Lines()[static_cast<size_t>(first)].top;
    long next = end;
    for (int i = first; i < l.LineCount(); ++i) {
        const LayoutLine& line = l.Lines()[static_cast<size_t>(i)];
        if (line.start >= end) {
            break;
        }
        // Heights count from the top of the first line: on a page 1000 high with lines of 400, the
        // third would reach 1200 and starts the next page. The first line is taken even when it is
        // higher than the page, as a caller going on from the answer would otherwise stay at the
        // same line.
        if (line.top + line.height - top > page.Height() && i > first) {
            next = line.start;
            break;
        }
    }
    if (render && cr) {
        RenderOptions o;
        o.devicePerTwip = devicePerTwip;
        o.originX = page.left * devicePerTwip;
        o.originY = page.top * devicePerTwip;
        o.fromY = top;
        // The lower bound is the top of the first line left out, or no real limit when all the
        // text fits.
        o.toY = next < end ? l.Lines()[static_cast<size_t>(l.LineOf(static_cast<int>(next)))].top : (1 << 30);
        RenderLayout(cr, Doc(), l, o);
    }
    return next;
}

void RichTextControl::Render(cairo_t* cr, double x, double y, double devicePerTwip) const {
    // Without a view width the text is laid out 1 << 20 twips wide, so that in practice it breaks
    // at paragraph ends.
    const int width =
        GetViewSize().cx > 0 ? GetViewSize().cx * kTwipsPerPixel - m_margins[0] - m_margins[2] : (1 << 20);
    RenderOptions o;
    o.devicePerTwip = devicePerTwip;
    o.originX = x + m_margins[0] * devicePerTwip;
    o.originY = y + m_margins[1] * devicePerTwip;
    // The notice is laid out from a temporary story, so the control's own content stays as it is.
    if (m_foreign) {
        Story notice;
        CharFormat f;
        f.italic = true;
        f.autoColor = false;
        f.color = RGB(128, 128, 128);
        notice.Insert(0, CString(kForeignNotice).str(), f);
        Layout l(notice, GetMeasurer(), std::max(1, width));
        RenderLayout(cr, notice, l, o);
        return;
    }
    Layout l(Doc(), GetMeasurer(), std::max(1, width));
    RenderLayout(cr, Doc(), l, o);
}

} // namespace kv::rtf
