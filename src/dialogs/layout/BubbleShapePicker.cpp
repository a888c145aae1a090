/*
 * One fixed table, indexed by shape code, answers hit tests, rectangle lookups and highlight
 * choices, so reordering its entries changes what every shape code means in all three functions.
 */
#include "dialogs/layout/BubbleShapePicker.h"

namespace kv {
namespace {
struct BubbleShapeEntry {
    int left, top, right, bottom;
    UINT bitmap;
};
constexpr BubbleShapeEntry kBubbleShapes[8] = {
    {118, 8, 150, 30, 563},    {58, 8, 90, 30, 562},    {14, 102, 46, 124, 567},   {14, 56, 46, 78, 566},
    {165, 102, 197, 124, 565}, {165, 56, 197, 78, 564}, {118, 144, 150, 166, 568}, {58, 144, 90, 166, 570},
};
} // namespace

int BubbleShapeAt(CPoint p) {
    for (int shape = 0; shape < 8; ++shape) {
        const BubbleShapeEntry& e = kBubbleShapes[shape];
        // All four edges count as inside, unlike CRect::PtInRect: (150, 30) still hits shape 0.
        if (p.x >= e.left && p.x <= e.right && p.y >= e.top && p.y <= e.bottom) {
            return shape;
        }
    }
    return -1;
}

CRect BubbleShapeRect(int shape) {
    if (shape < 0 || shape >= 8) {
        return CRect();
    }
    const BubbleShapeEntry& e = kBubbleShapes[shape];
    return CRect(e.left, e.top, e.right, e.bottom);
}

UINT BubbleShapeHighlight(int shape) {
    return kBubbleShapes[shape >= 0 && shape < 8 ? shape : 0].bitmap;
}
} // namespace kv
