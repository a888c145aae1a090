/*
 * Integer and ratio arithmetic for fitting a picture, counting tiles and correcting a dragged
 * rectangle. The functions share no state; the tracker rule works in place on the caller's
 * rectangle.
 */
#include "dialogs/layout/ImageLayout.h"

#include <cmath>

namespace kv::dialogs {
CRect AspectFitRect(int w, int h, int cw, int ch) {
    if (w <= 0 || h <= 0) {
        return CRect();
    }
    if (w <= h) {
        // Multiplying before dividing keeps the precision: 100 x 200 in 300 x 200 gives width 100
        // and left 100.
        int width = ch * w / h;
        int left = (cw - width) / 2;
        return CRect(left, 0, left + width, ch);
    }
    int height = cw * h / w;
    int top = (ch - height) / 2;
    return CRect(0, top, cw, top + height);
}

int TileCount(int w, int h, int cw, int ch) {
    if (w <= 0 || h <= 0 || cw <= 0 || ch <= 0) {
        return 0;
    }
    // Rounds up in each direction so partly visible tiles count: width 100 across 250 needs 3.
    return ((cw + w - 1) / w) * ((ch + h - 1) / h);
}

bool AdjustAspectRect(const AspectRule& rule, int handle, CRect& rect) {
    if (!rule.keepAspect) {
        rect = CRect(rect.left, rect.top, rect.left + rule.start.Width(), rect.top + rule.start.Height());
        return true;
    }
    if (rule.ratio <= 0.0 || handle < 0 || handle > 3) {
        return false;
    }
    const int w = rect.Width();
    const int h = rect.Height();
    if (h == 0 || w == 0) {
        return false;
    }
    double current = w > h ? static_cast<double>(w) / h : static_cast<double>(h) / w;
    if (std::fabs(current - rule.ratio) <= 1e-5) {
        return true;
    }
    // Width leads and height follows, rounded up: width 200 at ratio 1.5 gives 134.
    const int newHeight = static_cast<int>(std::ceil(w / rule.ratio));
    // Each case moves the dragged corner and keeps the opposite one fixed; handle 0 holds right
    // and bottom.
    switch (handle) {
    case 0:
        rect.left = rect.right - w;
        rect.top = rect.bottom - newHeight;
        break;
    case 1:
        rect.right = rect.left + w;
        rect.top = rect.bottom - newHeight;
        break;
    case 2:
        rect.right = rect.left + w;
        rect.bottom = rect.top + newHeight;
        break;
    default:
        rect.left = rect.right - w;
        rect.bottom = rect.top + newHeight;
        break;
    }
    return true;
}
} // namespace kv::dialogs
