#include "shell/CoursePage.h"

#include <algorithm>

namespace kv {
namespace {
int g_pageWidth = kBasePageWidth;
int g_pageHeight = kBasePageHeight;
} // namespace

int GetCoursePageWidth() { return g_pageWidth; }

int GetCoursePageHeight() { return g_pageHeight; }

void SetCoursePageSize(int width, int height) {
    g_pageWidth = width;
    g_pageHeight = height;
}

namespace {
// The span [low, high) moved into [first, last), then cut to it.
void IntoSpan(LONG& low, LONG& high, LONG first, LONG last) {
    if (high > last) {
        low -= high - last;
        high = last;
    }
    if (low < first) {
        high = std::min(last, high + (first - low));
        low = first;
    }
    high = std::max(high, low);
}
} // namespace

CRect InsidePageFrame(CRect r) {
    r.NormalizeRect();
    IntoSpan(r.left, r.right, kFrameInsetLeft, std::max(kFrameInsetLeft, g_pageWidth - kFrameInsetRight));
    IntoSpan(r.top, r.bottom, 0, g_pageHeight);
    return r;
}
} // namespace kv
