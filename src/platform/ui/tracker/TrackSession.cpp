/*
 * Describes and paints the outlines shown during a drag, and chooses who supplies the drag
 * session. Shapes are plain values: they can be compared, measured with OverlayBounds and painted
 * with DrawOverlayShapes, which leaves the DC's state as it found it. BeginTrackSession asks the
 * installed factory, or falls back to the nested event loop when there is none.
 */
#include "platform/ui/tracker/TrackSession.h"

#include "platform/gfx/CDC.h"
#include "platform/ui/tracker/TrackLoop.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace kv::ui {

OverlayShape OverlayShape::Frame(const CRect& r, CSize b) {
    OverlayShape s;
    s.kind = Kind::Frame;
    s.rect = r;
    s.border = b;
    return s;
}

OverlayShape OverlayShape::Line(CPoint a, CPoint b) {
    OverlayShape s;
    s.kind = Kind::Line;
    s.from = a;
    s.to = b;
    return s;
}

bool OverlayShape::operator==(const OverlayShape& o) const {
    if (kind != o.kind) {
        return false;
    }
    // Only the fields its kind uses count; the others are ignored.
    if (kind == Kind::Frame) {
        return rect == o.rect && border == o.border;
    }
    return from == o.from && to == o.to;
}

CRect OverlayBounds(const OverlayShape& shape) {
    if (shape.kind == OverlayShape::Kind::Frame) {
        CRect r = shape.rect;
        r.NormalizeRect();
        return r;
    }
    CRect r(shape.from.x, shape.from.y, shape.to.x, shape.to.y);
    r.NormalizeRect();
    // Keeps a horizontal or vertical line from having empty bounds, with one pixel more at the
    // right and bottom because those edges are exclusive. A line from 0,0 to 10,0 gives
    // -1,-1,12,2.
    r.InflateRect(1, 1, 2, 2);
    return r;
}

namespace {
// Two passes make a dash pattern that shows on light and dark content alike.
void StrokeTwice(CDC& dc, const std::function<void()>& stroke) {
    CPen white(PS_SOLID, 1, RGB(255, 255, 255));
    CPen black(PS_DOT, 1, RGB(0, 0, 0));
    CPen* old = dc.SelectObject(&white);
    // Transparent, so the white of the first pass shows through the gaps of the dotted black pen.
    int oldBk = dc.SetBkMode(TRANSPARENT);
    stroke();
    dc.SelectObject(&black);
    stroke();
    dc.SetBkMode(oldBk);
    dc.SelectObject(old);
}

void DrawFrame(CDC& dc, const OverlayShape& s) {
    CRect r = s.rect;
    r.NormalizeRect();
    if (r.IsRectEmpty()) {
        return;
    }
    const int bx = std::max<int>(1, s.border.cx);
    const int by = std::max<int>(1, s.border.cy);
    // Without the null brush, Rectangle would fill the inside and hide the window's content.
    CBrush* oldBrush = static_cast<CBrush*>(dc.SelectStockObject(NULL_BRUSH));
    StrokeTwice(dc, [&] {
        // Nested one-pixel rectangles fill the border's thickness.
        for (int i = 0; i < std::max(bx, by); ++i) {
            CRect ring = r;
            // Each inset stops at its own thickness. A border of 3 by 1 gives the insets 0,0, then
            // 1,0, then 2,0: the vertical sides become three pixels thick, the horizontal ones
            // stay at one.
            ring.DeflateRect(std::min(i, bx - 1), std::min(i, by - 1));
            if (ring.IsRectEmpty()) {
                break;
            }
            dc.Rectangle(&ring);
        }
    });
    dc.SelectObject(oldBrush);
}

void DrawLine(CDC& dc, const OverlayShape& s) {
    StrokeTwice(dc, [&] {
        dc.MoveTo(s.from);
        dc.LineTo(s.to);
    });
}
} // namespace

void DrawOverlayShapes(CDC& dc, const std::vector<OverlayShape>& shapes) {
    const int saved = dc.SaveDC();
    dc.SetROP2(R2_COPYPEN);
    for (const OverlayShape& s : shapes) {
        if (s.kind == OverlayShape::Kind::Frame) {
            DrawFrame(dc, s);
        } else {
            DrawLine(dc, s);
        }
    }
    dc.RestoreDC(saved);
}

namespace {
TrackSessionFactory& Factory() {
    // Created on first use, so a factory can be installed even during static initialisation.
    static TrackSessionFactory factory;
    return factory;
}
} // namespace

// Passing an empty factory brings back the built-in loop; passing the returned one later undoes
// the replacement.
TrackSessionFactory SetTrackSessionFactory(TrackSessionFactory factory) {
    return std::exchange(Factory(), std::move(factory));
}

std::unique_ptr<TrackSession> BeginTrackSession(CWnd* wnd, CWnd* clipTo) {
    if (!Factory()) {
        return MakeLoopTrackSession(wnd, clipTo); // the window layer's own drag loop
    }
    return Factory()(wnd, clipTo);
}

} // namespace kv::ui
