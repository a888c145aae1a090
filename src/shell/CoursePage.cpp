#include "shell/CoursePage.h"

#include <algorithm>

namespace kv {
namespace {
int g_pageWidth = kBasePageWidth;
int g_pageHeight = kBasePageHeight;
} // namespace

int GetCoursePageWidth() {
    return g_pageWidth;
}

int GetCoursePageHeight() {
    return g_pageHeight;
}

void SetCoursePageSize(int width, int height) {
    g_pageWidth = width;
    g_pageHeight = height;
}

namespace {
// The span [low, high) moved into [first, last), then cut to it; in 64 bits, as a course file
// may hold any values.
void IntoSpan(LONG& low, LONG& high, long long first, long long last) {
    long long lo = low;
    long long hi = high;
    if (hi > last) {
        lo -= hi - last;
        hi = last;
    }
    if (lo < first) {
        hi = std::min(last, hi + (first - lo));
        lo = first;
    }
    low = static_cast<LONG>(lo);
    high = static_cast<LONG>(std::max(hi, lo));
}
} // namespace

CRect InsidePageFrame(CRect r) {
    r.NormalizeRect();
    IntoSpan(r.left, r.right, kFrameInsetLeft, std::max(kFrameInsetLeft, g_pageWidth - kFrameInsetRight));
    IntoSpan(r.top, r.bottom, 0, g_pageHeight);
    return r;
}
} // namespace kv
