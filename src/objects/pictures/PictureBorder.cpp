/*
 * Changes a picture's edge pixels in place, either to solid black or by shading what is there.
 * DrawPictureBorder raises the colour depth, takes the band width from the picture's size and then
 * paints the black band or makes four Shade passes, one per side. An invalid picture is left
 * alone.
 */
#include "objects/pictures/PictureBorder.h"

#include "platform/image/CxImage.h"

#include <algorithm>

namespace kv {
namespace {
BYTE Lighten(BYTE c, int percent) {
    // The sum is an int, so it can be capped before narrowing: 200 at 40 percent gives 280, stored
    // as 255. A channel of 0 stays 0.
    return static_cast<BYTE>(std::min(255, c + c * percent / 100));
}

BYTE Darken(BYTE c, int percent) {
    return static_cast<BYTE>(c - c * percent / 100);
}

// Recolours one pixel: a positive percentage lightens, a negative one darkens.
void Shade(CxImage& p, long x, long y, int percent) {
    RGBQUAD q = p.GetPixelColor(x, y, false);
    if (percent >= 0) {
        q = RGBQUAD{Lighten(q.rgbBlue, percent), Lighten(q.rgbGreen, percent), Lighten(q.rgbRed, percent), 0};
    } else {
        q = RGBQUAD{Darken(q.rgbBlue, -percent), Darken(q.rgbGreen, -percent), Darken(q.rgbRed, -percent), 0};
    }
    p.SetPixelColor(x, y, q, false);
}
} // namespace

int BorderBandWidth(int width, int height) {
    // Integer division: 640 x 480 gives 12, and a picture whose larger side is under 50 gets 0, so
    // no border.
    return 2 * std::max(width, height) / 100;
}

void DrawPictureBorder(CxImage& picture, int style) {
    if (!picture.IsValid()) {
        return;
    }
    if (picture.GetBpp() < 24) {
        picture.IncreaseBpp(24);
    }
    const long w = static_cast<long>(picture.GetWidth());
    const long h = static_cast<long>(picture.GetHeight());
    const long b = BorderBandWidth(static_cast<int>(w), static_cast<int>(h));
    if (style != kBorderBevel) {
        const RGBQUAD black{0, 0, 0, 0};
        for (long y = 0; y < h; ++y) {
            for (long x = 0; x < w; ++x) {
                if (x < b || y < b || x >= w - b || y >= h - b) {
                    picture.SetPixelColor(x, y, black, false);
                }
            }
        }
        return;
    }
    // Bottom, top, left, right; band k runs from k to the far side minus k, so bands meet on the
    // diagonals.
    for (long k = 0; k < b && k < h; ++k) {
        for (long x = k; x <= w - 1 - k; ++x) {
            Shade(picture, x, h - 1 - k, -30);
        }
    }
    for (long k = 0; k < b && k < h; ++k) {
        for (long x = k; x <= w - 1 - k; ++x) {
            Shade(picture, x, k, 30);
        }
    }
    for (long k = 0; k < b && k < w; ++k) {
        for (long y = k; y <= h - 1 - k; ++y) {
            Shade(picture, k, y, 40);
        }
    }
    for (long k = 0; k < b && k < w; ++k) {
        for (long y = k; y <= h - 1 - k; ++y) {
            Shade(picture, w - 1 - k, y, -40);
        }
    }
}
} // namespace kv
