/*
 * Works out the numbers of a speech bubble and draws nothing. BubbleTailSize gives the tail's
 * length and base, which ApplyBubbleBorder keeps in the settings together with the frame and
 * corner changes. HandedTailValues derives the inner triangle from that size and the borders, and
 * BubbleTailGeometry takes both results to place the tail, the shrunken body and the gap line. The
 * shape number selects the side in each step, so the switches and the above-or-below test must
 * stay in agreement.
 */
#include "objects/textframe/SpeechBubbleGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kv::textframe {
namespace {
bool BubbleTailBelowOrAbove(int shape) {
    return shape == 0 || shape == 1 || shape == 6 || shape == 7;
}
// The two halves add up to the whole for odd widths too: 3 splits into 1 here and 2 in
// BubbleCeilHalf.
int BubbleFloorHalf(int v) {
    return v / 2;
}
int BubbleCeilHalf(int v) {
    return v - v / 2;
}
} // namespace

TailSize BubbleTailSize(int shape, int w, int h) {
    TailSize t;
    if (shape < 0 || shape >= kNoBubbleShape) {
        return t;
    }
    if (BubbleTailBelowOrAbove(shape)) {
        t.length = h / 4;
        t.base = static_cast<int>(w / 3.5);
    } else {
        t.length = w / 4;
        t.base = static_cast<int>(h / 3.5);
    }
    // For shape 0 at 350 by 160 the length is 40 and the base 100, cut to 26. A length of 1 or
    // less leaves a base of 0, which HandedTailValues has to catch.
    t.base = std::min(t.base, static_cast<int>(t.length * 0.66));
    return t;
}

SideInsets BubbleTailReserves(int shape, int w, int h) {
    SideInsets r;
    switch (shape) {
    case 0:
    case 1:
        // The same quarter as the length in BubbleTailSize; if one changes alone, the text runs
        // into the tail or leaves a strip unused.
        r.bottom = h / 4;
        break;
    case 2:
    case 3:
        r.right = w / 4;
        break;
    case 4:
    case 5:
        r.left = w / 4;
        break;
    case 6:
    case 7:
        r.top = h / 4;
        break;
    default:
        break;
    }
    return r;
}

void ApplyBubbleBorder(BubbleSettings& s, BOOL bubble, int shape, const CRect& rect) {
    s.bubble = bubble;
    // This tests the shape from before the call, so it must come before s.shape is replaced. Going
    // from 8 to 0 leaves corners and background alone; going from 0 to 3, or to 8, sets them. A
    // box of 200 by 100 gets a radius of 20.
    if (s.shape != kNoBubbleShape) {
        const int radius = std::min(rect.Width() / 5, rect.Height() / 5);
        s.corners.rounded = TRUE;
        std::fill(std::begin(s.corners.radii), std::end(s.corners.radii), radius);
        s.frame.backgroundOn = TRUE;
    }
    s.shape = shape;
    s.tail = BubbleTailSize(shape, rect.Width(), rect.Height());
    if (shape == kNoBubbleShape) {
        s.bubble = FALSE;
    }
    if (s.bubble) {
        s.frame.borderStyle = u"solid";
        // Starting at 1 gives a bubble at least a one-pixel border: widths 0, 2, 0, 3 become 3 on
        // all sides, and four zeros become 1.
        int widest = 1;
        for (int w : s.frame.border) {
            widest = std::max(widest, w);
        }
        std::fill(std::begin(s.frame.border), std::end(s.frame.border), widest);
    }
}

HandedTail HandedTailValues(const TailSize& tail, const int border[4]) {
    HandedTail h;
    h.outerBase = tail.base;
    h.outerDepth = tail.length;
    // Returning here also avoids the division by the base below.
    if (tail.base == 0) {
        return h; // a tail without a base has no inner triangle
    }
    const int m = std::max({border[0], border[1], border[2], border[3]});
    const float w = static_cast<float>(tail.base);
    const float d = static_cast<float>(tail.length);
    // The border's slanted side takes m * sqrt(d * d + w * w) / w off the base. With base 30,
    // length 40 and border 3 that is 3 * 50 / 30 = 5, leaving 25 and, in the same proportion, a
    // depth of about 33.3. The absolute value keeps the base from going negative under a wide
    // border.
    h.innerBase = std::fabs(w - m * std::sqrt(d * d + w * w) / w);
    h.innerDepth = h.innerBase * d / w;
    return h;
}

BubbleTail BubbleTailGeometry(int shape, const CRect& c, const int border[4], const TextCorners& drawn,
                              const TailSize& tail, const HandedTail& handed, bool preview) {
    const int l = c.left, t = c.top, r = c.right, b = c.bottom;
    const int W = r - l, H = b - t;
    // Borders come as left, right, top, bottom. Radii are read from index 1 to 4 as top left, top
    // right, bottom left, bottom right; index 0 is not used here.
    const int L = border[0], R = border[1], T = border[2], B = border[3];
    const int tl = drawn.radii[1], tr = drawn.radii[2], bl = drawn.radii[3], br = drawn.radii[4];
    const int d = tail.length, w = tail.base;
    const int D = static_cast<int>(handed.innerDepth);
    BubbleTail g;
    g.body = c;
    // Each case leaves the start of the tail's base in x0, y0. The apex lies straight out from
    // that point, so the tail is a right-angled triangle with the base running away from the
    // nearer corner.
    int x0 = 0, y0 = 0;
    auto gap = [&g](int x1, int y1, int x2, int y2) {
        g.gapFrom = CPoint(x1, y1);
        g.gapTo = CPoint(x2, y2);
    };
    switch (shape) {
    case 0:
        // A tenth of the side, or the corner's radius if larger, keeps the base off the rounded
        // corner. On 0, 0, 200, 100 with borders of 2, radius 12, length 25 and base 16: x0 is 20,
        // y0 is 74, the apex is (20, 99), the body ends at 75 and the window's gap runs from 21 to
        // 34 at y 73.
        x0 = l + std::max(W / 10, bl);
        y0 = b - d - BubbleFloorHalf(B);
        g.baseEnd = CPoint(x0 + w, y0);
        g.apex = CPoint(x0, y0 + d);
        g.body.bottom -= d;
        preview ? gap(x0 + B, y0 - 1, x0 + w - B, y0 - 1)
                : gap(x0 + BubbleCeilHalf(L), y0 - 1, x0 + w - L, y0 - 1);
        g.outerCorner = CPoint(x0, y0);
        g.innerCorner = CPoint(x0 + L, y0);
        break;
    case 1:
        x0 = r - std::max(W / 10, br);
        y0 = b - d - BubbleFloorHalf(B);
        g.baseEnd = CPoint(x0 - w, y0);
        g.apex = CPoint(x0, y0 + d - BubbleFloorHalf(B));
        g.body.bottom -= d;
        preview ? gap(x0 - B, y0 - 1, x0 - w + B, y0 - 1)
                : gap(x0 - BubbleCeilHalf(R), y0 - 1, x0 - w + R, y0 - 1);
        g.outerCorner = CPoint(x0 - w, y0);
        g.innerCorner = CPoint(x0 - w + R, y0 + B);
        break;
    case 2:
        y0 = t + std::max(H / 10, tr);
        // The preview moves the base in by the whole right border, the window by its larger half:
        // 3 against 2 pixels for a border of 3.
        if (preview) {
            x0 = r - d - R;
            g.apex = CPoint(r - R - BubbleFloorHalf(R), y0);
            gap(x0, y0 + w + T, x0, y0 - T);
        } else {
            x0 = r - d - BubbleCeilHalf(R);
            g.apex = CPoint(x0 + d - BubbleCeilHalf(R), y0);
            gap(x0, y0 + BubbleCeilHalf(T), x0, y0 + w - BubbleCeilHalf(T));
        }
        g.baseEnd = CPoint(x0, y0 + w);
        g.body.right -= d;
        g.outerCorner = CPoint(r - d, y0);
        g.innerCorner = CPoint(x0 + D, y0 + T);
        break;
    case 3:
        x0 = r - d - BubbleFloorHalf(R);
        y0 = b - std::max(H / 10, br);
        g.baseEnd = CPoint(x0, y0 - w);
        g.apex = CPoint(x0 + d - BubbleFloorHalf(R), y0);
        g.body.right -= d;
        preview ? gap(x0, y0 - B, x0, y0 - w + B)
                : gap(x0, y0 - BubbleCeilHalf(B), x0, y0 - w + BubbleCeilHalf(B));
        g.outerCorner = CPoint(r - d, y0 - w);
        g.innerCorner = CPoint(x0 + D, y0 - w + T);
        break;
    case 4:
    case 5: {
        // One value serves both shapes: the preview takes the bottom border even for this left
        // side, the window the left border.
        const int half = BubbleFloorHalf(preview ? B : L);
        x0 = l + d + half;
        const bool upper = shape == 4;
        y0 = upper ? t + std::max(H / 10, tl) : b - std::max(H / 10, bl);
        // Shape 5 mirrors shape 4: its base runs up from near the bottom corner instead of down
        // from near the top one.
        const int dir = upper ? 1 : -1;
        g.baseEnd = CPoint(x0, y0 + dir * w);
        g.apex = CPoint(x0 - d + half, y0);
        g.body.left += d;
        if (preview) {
            gap(x0, y0 + dir * B, x0, y0 + dir * (w - B));
        } else {
            const int side = upper ? T : B;
            gap(x0, y0 + dir * BubbleCeilHalf(side), x0, y0 + dir * (w - BubbleCeilHalf(side)));
        }
        // With shape 5 the base runs upwards, so the tail's top is y0 - w.
        g.outerCorner = upper ? CPoint(x0 - d, y0) : CPoint(x0 - d, y0 - w);
        g.innerCorner = upper ? CPoint(x0 + d - D, y0 + T) : CPoint(x0 + d - D, y0 - w + B);
        break;
    }
    case 6:
    case 7: {
        const int half = BubbleFloorHalf(preview ? B : T);
        const bool left = shape == 6;
        x0 = left ? l + std::max(W / 10, tl) : r - std::max(W / 10, tr);
        y0 = t + d + half;
        g.baseEnd = CPoint(left ? x0 + w : x0 - w, y0);
        g.apex = CPoint(x0, y0 - d + half);
        g.body.top += d;
        if (preview) {
            left ? gap(x0 + B, y0 + 1, x0 + w - B, y0 + 1) : gap(x0 - B, y0 + 1, x0 - w + B, y0 + 1);
        } else {
            left ? gap(x0 + BubbleCeilHalf(L), y0 + 1, x0 + w - L, y0 + 1)
                 : gap(x0 - BubbleCeilHalf(R), y0 + 1, x0 - w + R, y0 + 1);
        }
        g.outerCorner = left ? CPoint(x0, t) : CPoint(x0 - w, t);
        g.innerCorner = left ? CPoint(x0 + L, t + d - D) : CPoint(x0 - w + R, t + d - D);
        break;
    }
    default:
        // No tail: the body stays the whole rectangle and the points keep their defaults.
        return g;
    }
    g.baseStart = CPoint(x0, y0);
    return g;
}
} // namespace kv::textframe
