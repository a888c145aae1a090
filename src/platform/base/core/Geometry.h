// POINT, SIZE, RECT and the CPoint, CSize, CRect classes with the framework's semantics.
#pragma once

#include "platform/base/core/Types.h"

#include <algorithm>

// Value types for integer points, sizes and rectangles: plain structs hold the fields, and the
// derived classes add arithmetic but no data. Conversions from the plain structs are implicit, so
// either form can be passed to the operators. A rectangle stores its four edges, with right and
// bottom outside it, and nothing forces them into order. One whose right <= left or bottom <= top
// counts as empty, and the intersection and union treat it so; call NormalizeRect first where
// edges may be swapped.
struct POINT {
    LONG x = 0;
    LONG y = 0;
};
struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
};
struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};

class CSize : public SIZE {
public:
    constexpr CSize() = default;
    constexpr CSize(int w, int h) : SIZE{w, h} {}
    constexpr CSize(const SIZE& s) : SIZE(s) {}
    constexpr bool operator==(const CSize& o) const { return cx == o.cx && cy == o.cy; }
    constexpr CSize operator+(const CSize& o) const { return {cx + o.cx, cy + o.cy}; }
    constexpr CSize operator-(const CSize& o) const { return {cx - o.cx, cy - o.cy}; }
};

class CPoint : public POINT {
public:
    constexpr CPoint() = default;
    constexpr CPoint(int px, int py) : POINT{px, py} {}
    constexpr CPoint(const POINT& p) : POINT(p) {}
    constexpr void Offset(int dx, int dy) {
        x += dx;
        y += dy;
    }
    constexpr void Offset(const CSize& s) { Offset(s.cx, s.cy); }
    constexpr bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
    constexpr CPoint operator+(const CSize& s) const { return {x + s.cx, y + s.cy}; }
    constexpr CPoint operator-(const CSize& s) const { return {x - s.cx, y - s.cy}; }
    // The difference of two points is a displacement, hence a CSize: (5, 7) - (2, 3) gives (3, 4).
    constexpr CSize operator-(const CPoint& p) const { return {x - p.x, y - p.y}; }
    constexpr CPoint& operator+=(const CSize& s) {
        Offset(s);
        return *this;
    }
};

class CRect : public RECT {
public:
    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    constexpr CRect(const RECT& r) : RECT(r) {}
    // The size is turned into edges: point (10, 20) with size (30, 40) gives the edges 10, 20, 40,
    // 60.
    constexpr CRect(const POINT& tl, const SIZE& s) : RECT{tl.x, tl.y, tl.x + s.cx, tl.y + s.cy} {}
    constexpr CRect(const POINT& tl, const POINT& br) : RECT{tl.x, tl.y, br.x, br.y} {}

    // Negative when the edges are swapped; the same holds for Height.
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CPoint BottomRight() const { return {right, bottom}; }
    // The division truncates toward zero: edges 0 and 5 give 2, edges -5 and 0 give -2.
    constexpr CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // Weaker than IsRectNull, which needs all four edges to be 0: (3, 3, 3, 9) is empty but not
    // null.
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // Inside means left <= x < right and top <= y < bottom.
    constexpr bool PtInRect(const POINT& p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    constexpr void SetRect(int l, int t, int r, int b) {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    constexpr void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    constexpr void NormalizeRect() {
        if (left > right) {
            std::swap(left, right);
        }
        if (top > bottom) {
            std::swap(top, bottom);
        }
    }
    constexpr void OffsetRect(int dx, int dy) {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    constexpr void OffsetRect(const POINT& p) { OffsetRect(p.x, p.y); }
    constexpr void OffsetRect(const SIZE& s) { OffsetRect(s.cx, s.cy); }
    // Moves the top-left corner and keeps the size, since opposite edges shift by the same amount:
    // x edges 2 and 5 moved to x = 7 become 7 and 10.
    constexpr void MoveToXY(int x, int y) { OffsetRect(x - left, y - top); }
    constexpr void MoveToX(int x) { OffsetRect(x - left, 0); }
    constexpr void MoveToY(int y) { OffsetRect(0, y - top); }
    // Each side moves outward, so the width grows by twice dx: x edges 10 and 20 with dx 3 become
    // 7 and 23, and the width goes from 10 to 16.
    constexpr void InflateRect(int dx, int dy) {
        left -= dx;
        right += dx;
        top -= dy;
        bottom += dy;
    }
    // Positive values push each edge outward, so l and t are subtracted while r and b are added.
    constexpr void InflateRect(int l, int t, int r, int b) {
        left -= l;
        top -= t;
        right += r;
        bottom += b;
    }
    // Deflating by more than half the width crosses the edges: 0 and 4 with dx 3 become 3 and 1,
    // an empty rectangle.
    constexpr void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    constexpr void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    // The overlap of a and b; an empty overlap gives the null rectangle and FALSE.
    constexpr BOOL IntersectRect(const RECT& a, const RECT& b) {
        // Built in a local because a or b may be *this, as in operator&=. x ranges 0 to 10 and 6
        // to 15 give 6 to 10; the disjoint 0 to 4 and 6 to 9 give left 6 and right 4, which the
        // test below finds empty. Rectangles that only touch are empty too.
        CRect r(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom));
        if (r.IsRectEmpty() || CRect(a).IsRectEmpty() || CRect(b).IsRectEmpty()) {
            SetRectEmpty();
            return FALSE;
        }
        *this = r;
        return TRUE;
    }
    // The bounding rectangle; an empty operand is ignored.
    constexpr BOOL UnionRect(const RECT& a, const RECT& b) {
        const CRect ra(a), rb(b);
        if (ra.IsRectEmpty() && rb.IsRectEmpty()) {
            SetRectEmpty();
            return FALSE;
        }
        // Without these two cases an empty operand would still stretch the result: (0, 0, 0, 0)
        // joined with (10, 10, 20, 20) must stay (10, 10, 20, 20) and not reach back to the
        // origin.
        if (ra.IsRectEmpty()) {
            *this = rb;
        } else if (rb.IsRectEmpty()) {
            *this = ra;
        } else {
            // Covers gaps as well: x ranges 0 to 2 and 8 to 9 give 0 to 9. SetRect takes its
            // arguments by value, so all edges are read before any is written, even when a is
            // *this.
            SetRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                    std::max(a.bottom, b.bottom));
        }
        return TRUE;
    }
    constexpr bool EqualRect(const RECT& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    constexpr bool operator==(const CRect& o) const { return EqualRect(o); }
    // The BOOL result is dropped here; with no overlap the rectangle becomes null, which
    // IsRectEmpty can tell.
    constexpr CRect& operator&=(const RECT& o) {
        IntersectRect(*this, o);
        return *this;
    }
    constexpr CRect& operator|=(const RECT& o) {
        UnionRect(*this, o);
        return *this;
    }
    constexpr CRect operator&(const RECT& o) const {
        CRect r;
        r.IntersectRect(*this, o);
        return r;
    }
    constexpr CRect operator|(const RECT& o) const {
        CRect r;
        r.UnionRect(*this, o);
        return r;
    }
};
