#include "shell/ButtonStates.h"

namespace kv {
CRect OneStateBox(const CRect& part, const CSize& picture) {
    const long w = part.Width(), h = part.Height();
    // Nearer the whole picture's proportions than one state's.
    if (picture.cx <= 0 || picture.cy < 3 || w <= 0 || 3 * h * picture.cx <= 2 * picture.cy * w) {
        return part;
    }
    return CRect(part.left, part.top, part.right, part.top + (h + 1) / 3);
}
} // namespace kv
