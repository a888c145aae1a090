/*
 * Paints a box in two layers, the filled background and then the border strokes over it, both from
 * the same radii, which PaintTextboxFrame first fits to the box. The border is one clockwise walk:
 * top, right, bottom, left. Each side draws from the current position the side before it left in
 * the device context, so the order matters, and a top, right or bottom side of no thickness still
 * has to move that position on.
 */
#include "objects/textframe/TextboxPainting.h"

#include "objects/textframe/TextboxCorners.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"

#include <cmath>
#include <memory>

namespace kv::textframe {
namespace {
constexpr double kHalfPi = 1.5707963267948966;

// A pen of the side: solid cosmetic (geometric with flat ends for the bottom), dotted or dashed.
std::unique_ptr<CPen> SidePen(const TextboxFrame& frame, int thickness, bool bottom) {
    LOGBRUSH brush{BS_SOLID, frame.borderColour, 0};
    const CString& style = frame.borderStyle;
    // Case is ignored, and a style that is neither dotted nor dashed gets a solid pen.
    if (style.CompareNoCase(u"dotted") == 0) {
        return std::make_unique<CPen>(PS_GEOMETRIC | PS_DOT, thickness, &brush);
    }
    if (style.CompareNoCase(u"dashed") == 0) {
        return std::make_unique<CPen>(PS_GEOMETRIC | PS_DASH, thickness, &brush);
    }
    if (bottom) {
        // A flat cap stops the stroke at its end point; the default round cap would reach half the
        // thickness further.
        return std::make_unique<CPen>(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT, thickness, &brush);
    }
    return std::make_unique<CPen>(PS_SOLID, thickness, frame.borderColour);
}

// Appends the quarter arc around centre (cx, cy) from angle a0 to a1 (radians, y down).
void AppendArc(std::vector<POINT>& out, double cx, double cy, int r, double a0, double a1) {
    // Radius 20 gives 10 chords and 11 points, both ends included; radius 3 still gets 2 chords.
    const int steps = std::max(2, r / 2);
    for (int i = 0; i <= steps; ++i) {
        const double a = a0 + (a1 - a0) * i / steps;
        out.push_back(POINT{static_cast<LONG>(std::lround(cx + r * std::cos(a))),
                            static_cast<LONG>(std::lround(cy + r * std::sin(a)))});
    }
}
} // namespace

void TextboxOutline(const CRect& rc, const TextCorners& drawn, std::vector<POINT>& out) {
    out.clear();
    const int tl = drawn.radii[1];
    const int tr = drawn.radii[2];
    const int bl = drawn.radii[3];
    const int br = drawn.radii[4];
    const int l = rc.left;
    const int t = rc.top;
    // The right and bottom of a CRect are exclusive: for a rect from 0 to 100 the last pixel is
    // 99.
    const int r = rc.right - 1;
    const int b = rc.bottom - 1;
    if (tl > 0) {
        // With y pointing down, growing angles run clockwise on screen, here from (l, t + tl) to
        // (l + tl, t). The corners follow in the same direction, so the polygon does not cross
        // itself.
        AppendArc(out, l + tl, t + tl, tl, 2 * kHalfPi, 3 * kHalfPi);
    } else {
        out.push_back(POINT{l, t});
    }
    if (tr > 0) {
        AppendArc(out, r - tr, t + tr, tr, 3 * kHalfPi, 4 * kHalfPi);
    } else {
        out.push_back(POINT{r, t});
    }
    if (br > 0) {
        AppendArc(out, r - br, b - br, br, 0, kHalfPi);
    } else {
        out.push_back(POINT{r, b});
    }
    if (bl > 0) {
        AppendArc(out, l + bl, b - bl, bl, kHalfPi, 2 * kHalfPi);
    } else {
        out.push_back(POINT{l, b});
    }
}

void PaintTextboxBorder(CDC& dc, const CRect& rc, const TextboxFrame& frame, const TextCorners& drawn) {
    const int L = frame.border[0];
    const int R = frame.border[1];
    const int T = frame.border[2];
    const int B = frame.border[3];
    const int tl = drawn.radii[1];
    const int tr = drawn.radii[2];
    const int bl = drawn.radii[3];
    const int br = drawn.radii[4];
    // A pen is centred on its path, so the path lies half a thickness inside the rect. Left and
    // top round down, right and bottom up, because those edges are exclusive: at thickness 3 in a
    // rect from 0 to 100, the left path at 1 covers 0 to 2 and the right path at 98 covers 97 to
    // 99.
    const int hL = L / 2;
    const int hT = T / 2;
    const int hR = (R + 1) / 2;
    const int hB = (B + 1) / 2;
    const int l = rc.left;
    const int t = rc.top;
    const int r = rc.right;
    const int b = rc.bottom;
    // ArcTo follows this setting; counter-clockwise, each corner would be drawn as the other three
    // quarters of its circle.
    const int oldDirection = dc.SetArcDirection(AD_CLOCKWISE);
    auto withPen = [&](int thickness, bool bottom, auto draw) {
        std::unique_ptr<CPen> pen = SidePen(frame, thickness, bottom);
        CPen* old = dc.SelectObject(pen.get());
        draw();
        // The old pen goes back before the new one is destroyed at the end of the lambda, since a
        // selected GDI object must not be deleted.
        dc.SelectObject(old);
    };
    if (T > 0) {
        withPen(T, false, [&] {
            dc.MoveTo(l + hL, t + tl + hT);
            if (tl > 0) {
                const CRect box(l + hL, t + hT, l + hL + 2 * tl, t + hT + 2 * tl);
                dc.ArcTo(&box, CPoint(l + hL, t + tl + hT), CPoint(l + hL + tl, t + hT));
            }
            dc.LineTo(r - tr - hR, t + hT);
            if (tr > 0) {
                const CRect box(r - hR - 2 * tr, t + hT, r - hR, t + hT + 2 * tr);
                dc.ArcTo(&box, CPoint(r - tr - hR, t + hT), CPoint(r - hR, t + tr + hT));
            }
        });
    } else {
        // Without a top side the upper arcs are not drawn; the walk resumes where the right side
        // starts.
        dc.MoveTo(r - hR, t + tr);
    }
    if (R > 0) {
        withPen(R, false, [&] { dc.LineTo(r - hR, b - br - hB); });
    } else {
        dc.MoveTo(r - hR, b - br - hB);
    }
    if (B > 0) {
        // Runs from right to left and draws both lower arcs with the bottom pen.
        withPen(B, true, [&] {
            if (br > 0) {
                const CRect box(r - hR - 2 * br, b - hB - 2 * br, r - hR, b - hB);
                dc.ArcTo(&box, CPoint(r - hR, b - br - hB), CPoint(r - br - hR, b - hB));
            }
            dc.LineTo(l + bl + hL, b - hB);
            if (bl > 0) {
                const CRect box(l + hL, b - hB - 2 * bl, l + hL + 2 * bl, b - hB);
                dc.ArcTo(&box, CPoint(l + bl + hL, b - hB), CPoint(l + hL, b - bl - hB));
            }
        });
    } else {
        dc.MoveTo(l + hL, b - bl);
    }
    // The left side ends the walk where the top began, so it needs no move when its thickness is
    // 0.
    if (L > 0) {
        withPen(L, false, [&] { dc.LineTo(l + hL, t + tl + hT); });
    }
    dc.SetArcDirection(oldDirection);
}

void PaintTextboxFrame(CDC& dc, const CRect& rect, const TextboxFrame& frame, const TextCorners& corners) {
    const TextCorners drawn = CornersForBox(corners, rect.Width(), rect.Height());
    if (frame.backgroundOn) {
        // Filled along the outline, edged by a one-pixel line of the background colour.
        std::vector<POINT> outline;
        TextboxOutline(rect, drawn, outline);
        CBrush brush(frame.backColour);
        CPen pen(PS_SOLID, 1, frame.backColour);
        CBrush* oldBrush = dc.SelectObject(&brush);
        CPen* oldPen = dc.SelectObject(&pen);
        dc.Polygon(outline.data(), static_cast<int>(outline.size()));
        // Both old objects are selected back before pen and brush go out of scope.
        dc.SelectObject(oldPen);
        dc.SelectObject(oldBrush);
    }
    if (frame.borderStyle.CompareNoCase(u"none") != 0) {
        PaintTextboxBorder(dc, rect, frame, drawn);
    }
}
} // namespace kv::textframe
