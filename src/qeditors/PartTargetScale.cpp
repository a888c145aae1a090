/*
 * Converts one target box from the editor's picture control to the published picture. The smaller
 * of the two fitting ratios moves the centre, while the size shrinks to a quarter at most.
 */
#include "qeditors/PartTargetScale.h"

#include <algorithm>

namespace kv::qeditors {
RECT PublishedTargetRect(const RECT& box, const PublishedPicture& picture) {
    if (!picture.reduceToFit || !picture.hasArea || picture.width <= 0 || picture.height <= 0) {
        return box;
    }
    const float sx = static_cast<float>(picture.fittedWidth) / static_cast<float>(picture.width);
    const float sy = static_cast<float>(picture.fittedHeight) / static_cast<float>(picture.height);
    const float s = sx < sy ? sx : sy;
    const float s2 = std::max(s, 0.25F);
    const int cx = (box.left + box.right) / 2;
    const int cy = (box.top + box.bottom) / 2;
    const int hw = (box.right - box.left) / 2;
    const int hh = (box.bottom - box.top) / 2;
    RECT r;
    // A picture 1000 wide fitted to 200 gives s = 0.2 and s2 = 0.25. A box from 100 to 300 has
    // centre 200 and half width 100, so left = 40 - 25 = 15 and right = 15 + 50 = 65.
    r.left = static_cast<int>(static_cast<float>(cx) * s - static_cast<float>(hw) * s2);
    r.top = static_cast<int>(static_cast<float>(cy) * s - static_cast<float>(hh) * s2);
    r.right = static_cast<int>(static_cast<float>(r.left) + static_cast<float>(box.right - box.left) * s2);
    r.bottom = static_cast<int>(static_cast<float>(r.top) + static_cast<float>(box.bottom - box.top) * s2);
    if (picture.offset != 0) {
        const int shift = static_cast<int>(static_cast<float>(picture.offset) * s);
        r.left -= shift;
        r.right -= shift;
    }
    return r;
}
} // namespace kv::qeditors
