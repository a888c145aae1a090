/*
 * Represents a pixel area as horizontal bands from top to bottom, each with spans from left to
 * right; both are half-open, so the end coordinate is outside. Rectangles are the building block:
 * rounded shapes and polygons are cut into one-pixel rows and joined through Combine. Combine cuts
 * both inputs at all their edges, decides each piece by the mode and ends with Normalize, which
 * restores the compact form that Box and Complexity rely on.
 */
#include "platform/gfx/Region.h"

#include "platform/gfx/GdiTypes.h"

#include <algorithm>
#include <cmath>

namespace kv::gfx {
namespace {
using Span = RegionData::Span;

// Combines two rows of spans. All ends together cut the line into pieces that no edge crosses, so
// testing a piece's left end decides all of it. For a = 0..10 and b = 5..15 the cuts are 0, 5, 10,
// 15: AND gives 5..10, DIFF 0..5, and XOR 0..5 and 10..15.
std::vector<Span> CombineSpans(const std::vector<Span>& a, const std::vector<Span>& b, int mode) {
    std::vector<int> xs;
    for (const Span& s : a) {
        xs.push_back(s.x0);
        xs.push_back(s.x1);
    }
    for (const Span& s : b) {
        xs.push_back(s.x0);
        xs.push_back(s.x1);
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    auto inside = [](const std::vector<Span>& v, int x) {
        for (const Span& s : v) {
            if (x >= s.x0 && x < s.x1) {
                return true;
            }
        }
        return false;
    };
    std::vector<Span> out;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        bool ia = inside(a, xs[i]);
        bool ib = inside(b, xs[i]);
        bool in = false;
        switch (mode) {
        case RGN_AND:
            in = ia && ib;
            break;
        case RGN_OR:
            in = ia || ib;
            break;
        case RGN_XOR:
            in = ia != ib;
            break;
        case RGN_DIFF:
            in = ia && !ib;
            break;
        default:
            in = ia;
            break;
        }
        if (!in) {
            continue;
        }
        // Joins touching pieces, so OR in that example gives one span 0..15 and not three.
        // Normalize needs this, as it compares span lists for equality.
        if (!out.empty() && out.back().x1 == xs[i]) {
            out.back().x1 = xs[i + 1];
        } else {
            out.push_back({xs[i], xs[i + 1]});
        }
    }
    return out;
}

// The pointer refers into the given bands and holds only until they change; null means that no
// band covers the row.
const std::vector<Span>* SpansAt(const std::vector<RegionData::Band>& bands, int y) {
    for (const auto& b : bands) {
        if (y >= b.y0 && y < b.y1) {
            return &b.spans;
        }
    }
    return nullptr;
}

// Builds a region from one span per row, coalescing equal rows.
RegionData FromRows(int top, const std::vector<Span>& rows) {
    RegionData acc;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows whose span has no width add nothing; the region may then have a gap there.
        if (rows[i].x1 > rows[i].x0) {
            RECT rc{rows[i].x0, top + static_cast<int>(i), rows[i].x1, top + static_cast<int>(i) + 1};
            acc = RegionData::Combine(acc, RegionData::FromRect(rc), RGN_OR);
        }
    }
    return acc;
}
} // namespace

RegionData RegionData::FromRect(const RECT& rc) {
    CRect r(rc);
    // Swapped corners are put in order first. A rectangle without area yields no band, which is
    // the form of an empty region.
    r.NormalizeRect();
    RegionData d;
    if (!r.IsRectEmpty()) {
        d.m_bands.push_back({r.top, r.bottom, {{r.left, r.right}}});
    }
    return d;
}

RegionData RegionData::FromEllipse(const RECT& rc) {
    CRect r(rc);
    r.NormalizeRect();
    // An ellipse is a round rectangle whose corner ellipse is as large as the rectangle itself.
    return FromRoundRect(r, r.Width(), r.Height());
}

RegionData RegionData::FromRoundRect(const RECT& rc, int ew, int eh) {
    CRect r(rc);
    r.NormalizeRect();
    if (r.IsRectEmpty()) {
        return {};
    }
    // std::clamp needs a lower limit not above the upper one, which the check for an empty
    // rectangle has ensured.
    ew = std::clamp(ew, 0, r.Width());
    eh = std::clamp(eh, 0, r.Height());
    std::vector<Span> rows(static_cast<size_t>(r.Height()));
    double rx = ew / 2.0, ry = eh / 2.0;
    for (int y = r.top; y < r.bottom; ++y) {
        // Each row is measured at its centre. For a circle in 0..10, row 0 has yc = 0.5 and dy =
        // 4.5, so t = 0.19 and the inset is about 2.82; the row covers 3..7. Rows between the
        // corner arcs keep inset 0 and the full width.
        double yc = y + 0.5;
        double inset = 0;
        if (ry > 0 && rx > 0) {
            double dy = 0;
            if (yc < r.top + ry) {
                dy = r.top + ry - yc;
            } else if (yc > r.bottom - ry) {
                dy = yc - (r.bottom - ry);
            }
            if (dy > 0) {
                double t = 1.0 - (dy / ry) * (dy / ry);
                inset = rx - rx * std::sqrt(std::max(0.0, t));
            }
        }
        int x0 = static_cast<int>(std::lround(r.left + inset));
        int x1 = static_cast<int>(std::lround(r.right - inset));
        rows[static_cast<size_t>(y - r.top)] = {x0, x1};
    }
    return FromRows(r.top, rows);
}

// Fills each pixel row between the points where its centre line crosses the polygon's edges; the
// last point is joined to the first.
RegionData RegionData::FromPolygon(const POINT* pts, int count, bool winding) {
    if (!pts || count < 3) {
        return {};
    }
    int ymin = pts[0].y, ymax = pts[0].y;
    for (int i = 1; i < count; ++i) {
        ymin = std::min<int>(ymin, pts[i].y);
        ymax = std::max<int>(ymax, pts[i].y);
    }
    RegionData acc;
    for (int y = ymin; y < ymax; ++y) {
        // Vertices have whole coordinates, so a row centre never meets one and no crossing is
        // counted twice.
        double yc = y + 0.5;
        std::vector<std::pair<double, int>> xs;
        for (int i = 0; i < count; ++i) {
            const POINT& a = pts[i];
            const POINT& b = pts[(i + 1) % count];
            // A horizontal edge crosses no row centre and would divide by zero below.
            if (a.y == b.y) {
                continue;
            }
            bool up = b.y > a.y;
            double lo = up ? a.y : b.y, hi = up ? b.y : a.y;
            if (yc < lo || yc >= hi) {
                continue;
            }
            // For the triangle (0,0), (10,0), (0,10) the slanted edge meets row 0 at 10 + 0.5 *
            // -10 / 10 = 9.5, which rounds to 10, so that row covers 0..10.
            double x = a.x + (yc - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y);
            xs.push_back({x, up ? 1 : -1});
        }
        std::sort(xs.begin(), xs.end());
        int wind = 0;
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            wind += xs[i].second;
            // Crossings with directions 1, 1, -1, -1 give the sums 1, 2, 1: winding fills all
            // three gaps, the alternating rule only the first and third.
            bool in = winding ? wind != 0 : (i % 2 == 0);
            if (in) {
                int x0 = static_cast<int>(std::lround(xs[i].first));
                int x1 = static_cast<int>(std::lround(xs[i + 1].first));
                if (x1 > x0) {
                    acc = Combine(acc, FromRect(RECT{x0, y, x1, y + 1}), RGN_OR);
                }
            }
        }
    }
    return acc;
}

// The result is a new region, so callers may assign it to one of the inputs.
RegionData RegionData::Combine(const RegionData& a, const RegionData& b, int mode) {
    if (mode == RGN_COPY) {
        return a;
    }
    std::vector<int> ys;
    for (const Band& band : a.m_bands) {
        ys.push_back(band.y0);
        ys.push_back(band.y1);
    }
    for (const Band& band : b.m_bands) {
        ys.push_back(band.y0);
        ys.push_back(band.y1);
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    static const std::vector<Span> none;
    RegionData out;
    // No band starts or ends inside a strip between two neighbouring cuts, so its top row stands
    // for the whole strip. Bands 0..10 and 5..15 give the strips 0..5, 5..10 and 10..15.
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        const auto* sa = SpansAt(a.m_bands, ys[i]);
        const auto* sb = SpansAt(b.m_bands, ys[i]);
        auto spans = CombineSpans(sa ? *sa : none, sb ? *sb : none, mode);
        if (!spans.empty()) {
            out.m_bands.push_back({ys[i], ys[i + 1], std::move(spans)});
        }
    }
    out.Normalize();
    return out;
}

void RegionData::Normalize() {
    std::vector<Band> merged;
    for (Band& b : m_bands) {
        if (b.spans.empty() || b.y1 <= b.y0) {
            continue;
        }
        // Rejoins strips that were cut only because the other input had an edge there.
        if (!merged.empty() && merged.back().y1 == b.y0 && merged.back().spans == b.spans) {
            merged.back().y1 = b.y1;
        } else {
            merged.push_back(std::move(b));
        }
    }
    m_bands = std::move(merged);
}

bool RegionData::Contains(int x, int y) const {
    const auto* spans = SpansAt(m_bands, y);
    if (!spans) {
        return false;
    }
    for (const Span& s : *spans) {
        if (x >= s.x0 && x < s.x1) {
            return true;
        }
    }
    return false;
}

bool RegionData::Intersects(const RECT& r) const {
    // Rectangles that merely share an edge do not intersect, because ends are exclusive.
    return !Combine(*this, FromRect(r), RGN_AND).IsEmpty();
}

CRect RegionData::Box() const {
    if (m_bands.empty()) {
        return {};
    }
    // The bands' order gives top and bottom at once; left and right can come from any band, so the
    // loop looks at each. Taking front and back relies on no band being without spans.
    CRect box(m_bands.front().spans.front().x0, m_bands.front().y0, m_bands.front().spans.back().x1,
              m_bands.back().y1);
    for (const Band& b : m_bands) {
        box.left = std::min<LONG>(box.left, b.spans.front().x0);
        box.right = std::max<LONG>(box.right, b.spans.back().x1);
    }
    return box;
}

// Everything moves by the same amount, so order and merging stay intact and Normalize is not
// needed.
void RegionData::Offset(int dx, int dy) {
    for (Band& b : m_bands) {
        b.y0 += dy;
        b.y1 += dy;
        for (Span& s : b.spans) {
            s.x0 += dx;
            s.x1 += dx;
        }
    }
}

int RegionData::Complexity() const {
    if (m_bands.empty()) {
        return NULLREGION;
    }
    // Thanks to the merging, a plain rectangle has one band with one span, however it was put
    // together.
    if (m_bands.size() == 1 && m_bands[0].spans.size() == 1) {
        return SIMPLEREGION;
    }
    return COMPLEXREGION;
}

// The rectangles do not overlap and come row by row, left to right; an empty region gives an empty
// list.
std::vector<CRect> RegionData::Rects() const {
    std::vector<CRect> out;
    for (const Band& b : m_bands) {
        for (const Span& s : b.spans) {
            out.emplace_back(s.x0, b.y0, s.x1, b.y1);
        }
    }
    return out;
}

} // namespace kv::gfx
