/*
 * Centres rectangles and line ends by placing the start at half the page minus half the size, then
 * adding the full size, so rounding cannot change it.
 */
#include "editor/Arrangement.h"

#include <cstdlib>

namespace kv::editor {
namespace {
// The two coordinates of one axis: the larger stays the larger.
void CentreSpan(LONG& first, LONG& second, int page) {
    const LONG d = std::labs(first - second);
    const LONG start = page / 2 - d / 2;
    // On a page of 100, the points 40 and 10 become 65 and 35. Equal points both land on 50.
    if (first >= second) {
        second = start;
        first = start + d;
    } else {
        first = start;
        second = start + d;
    }
}
} // namespace

CRect CentreVertically(const CRect& rect, int pageHeight) {
    const int h = rect.Height();
    // A height of 120 on a page of 100 gives a top of -10.
    const int top = pageHeight / 2 - h / 2;
    return CRect(rect.left, top, rect.right, top + h);
}

CRect CentreHorizontally(const CRect& rect, int pageWidth) {
    const int w = rect.Width();
    const int left = pageWidth / 2 - w / 2;
    return CRect(left, rect.top, left + w, rect.bottom);
}

void CentreLineVertically(POINT& a, POINT& b, int pageHeight) {
    CentreSpan(a.y, b.y, pageHeight);
}

void CentreLineHorizontally(POINT& a, POINT& b, int pageWidth) {
    CentreSpan(a.x, b.x, pageWidth);
}
} // namespace kv::editor
