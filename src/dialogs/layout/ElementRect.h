// The element-properties dialog's numbers kept inside the course page.
#pragma once

#include "platform/base/core/Geometry.h"

namespace kv {
struct ElementRect {
    int top = 0;
    int left = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ElementRect&) const = default;
};

// Top in 0..H-1, left in 0..W-1, width in 1..W, height in 1..H, then width and height cut so that
// the rectangle ends inside the page.
ElementRect KeepElementInPage(ElementRect r, const SIZE& page);
} // namespace kv
