/*
 * Forces typed-in position and size into the page, position first, because the final size cut
 * depends on it.
 */
#include "dialogs/layout/ElementRect.h"

#include <algorithm>

namespace kv {
ElementRect KeepElementInPage(ElementRect r, const SIZE& page) {
    const int w = static_cast<int>(page.cx);
    const int h = static_cast<int>(page.cy);
    r.top = std::max(0, std::min(r.top, h - 1));
    r.left = std::max(0, std::min(r.left, w - 1));
    r.width = std::max(1, std::min(r.width, w));
    r.height = std::max(1, std::min(r.height, h));
    // On a page 600 high, top 500 with height 200 leaves height 100.
    if (r.top + r.height > h) {
        r.height = h - r.top;
    }
    if (r.left + r.width > w) {
        r.width = w - r.left;
    }
    return r;
}
} // namespace kv
