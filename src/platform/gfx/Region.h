// Pixel regions as horizontal bands of spans, the shape of clip regions and CRgn.
#pragma once

#include "platform/base/core/Geometry.h"

#include <vector>

namespace kv::gfx {

class RegionData {
public:
    struct Span {
        int x0, x1; // [x0, x1)
        bool operator==(const Span&) const = default;
    };
    struct Band {
        int y0, y1; // [y0, y1)
        std::vector<Span> spans;
        bool operator==(const Band&) const = default;
    };

    RegionData() = default;
    static RegionData FromRect(const RECT& r);
    static RegionData FromEllipse(const RECT& r);
    static RegionData FromRoundRect(const RECT& r, int ellipseWidth, int ellipseHeight);
    static RegionData FromPolygon(const POINT* pts, int count, bool winding);

    // mode is RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF or RGN_COPY.
    static RegionData Combine(const RegionData& a, const RegionData& b, int mode);

    bool IsEmpty() const { return m_bands.empty(); }
    bool Contains(int x, int y) const;
    bool Intersects(const RECT& r) const;
    CRect Box() const;
    void Offset(int dx, int dy);
    // NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int Complexity() const;
    std::vector<CRect> Rects() const;
    const std::vector<Band>& Bands() const { return m_bands; }
    bool operator==(const RegionData& o) const { return m_bands == o.m_bands; }

private:
    void Normalize();
    std::vector<Band> m_bands;
};

} // namespace kv::gfx
