// Resampling: separable filters with edge pixels repeated beyond the picture. Enlarging interpolates;
// reducing averages the source area that each new pixel covers (unless averaging is disabled). With an
// alpha channel the colours are weighted by alpha.
#include "platform/image/CxImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
struct Tap {
    int index;
    double weight;
};
using Taps = std::vector<std::vector<Tap>>;

double Sinc(double x) {
    if (std::fabs(x) < 1e-12) {
        return 1.0;
    }
    double px = std::numbers::pi * x;
    return std::sin(px) / px;
}

double Kernel(int method, double t, double& support) {
    t = std::fabs(t);
    switch (method) {
    case IM_BILINEAR:
        support = 1;
        return t < 1 ? 1 - t : 0;
    case IM_LANCZOS:
        support = 6; // window radius
        return t < 6 ? Sinc(t) * Sinc(t / 6) : 0;
    default: // bicubic (Catmull-Rom)
        support = 2;
        if (t < 1) {
            return 1.5 * t * t * t - 2.5 * t * t + 1;
        }
        if (t < 2) {
            return -0.5 * t * t * t + 2.5 * t * t - 4 * t + 2;
        }
        return 0;
    }
}

Taps MakeTaps(int n, int m, int method, bool averaging) {
    Taps taps(static_cast<size_t>(m));
    double scale = static_cast<double>(m) / n;
    for (int x = 0; x < m; ++x) {
        auto& t = taps[static_cast<size_t>(x)];
        if (method == IM_NEAREST_NEIGHBOUR) {
            int i = std::clamp(static_cast<int>(std::floor((x + 0.5) / scale)), 0, n - 1);
            t.push_back({i, 1.0});
            continue;
        }
        if (m < n && averaging) {
            double a = static_cast<double>(x) * n / m, b = static_cast<double>(x + 1) * n / m;
            for (int i = static_cast<int>(std::floor(a)); i < static_cast<int>(std::ceil(b)); ++i) {
                double w = std::min<double>(b, i + 1) - std::max<double>(a, i);
                if (w > 1e-12) {
                    t.push_back({std::clamp(i, 0, n - 1), w});
                }
            }
        } else {
            double centre = (x + 0.5) / scale - 0.5;
            double support = 0;
            Kernel(method, 0, support);
            int i0 = static_cast<int>(std::floor(centre - support)), i1 = static_cast<int>(std::ceil(centre + support));
            for (int i = i0; i <= i1; ++i) {
                double w = Kernel(method, centre - i, support);
                if (std::fabs(w) > 1e-12) {
                    t.push_back({std::clamp(i, 0, n - 1), w});
                }
            }
        }
        double sum = 0;
        for (const Tap& tap : t) {
            sum += tap.weight;
        }
        for (Tap& tap : t) {
            tap.weight /= sum;
        }
    }
    return taps;
}

// The taps of one output position as a run of consecutive source positions (edge positions repeated
// beyond the picture are merged into the edge's weight).
struct Span {
    int first = 0;
    int count = 0;
    size_t offset = 0; // into Spans::weights
};
struct Spans {
    std::vector<Span> spans;
    std::vector<float> weights;
};

Spans ToSpans(const Taps& taps) {
    Spans out;
    out.spans.resize(taps.size());
    for (size_t x = 0; x < taps.size(); ++x) {
        const auto& t = taps[x];
        int lo = t.front().index, hi = t.front().index;
        for (const Tap& tap : t) {
            lo = std::min(lo, tap.index);
            hi = std::max(hi, tap.index);
        }
        std::vector<double> w(static_cast<size_t>(hi - lo + 1), 0.0);
        for (const Tap& tap : t) {
            w[static_cast<size_t>(tap.index - lo)] += tap.weight;
        }
        out.spans[x] = {lo, hi - lo + 1, out.weights.size()};
        for (double v : w) {
            out.weights.push_back(static_cast<float>(v));
        }
    }
    return out;
}

std::uint8_t Clamp8(float v) { return static_cast<std::uint8_t>(v <= 0 ? 0 : v >= 255 ? 255 : static_cast<int>(v + 0.5f)); }

// Horizontal pass of one row of CH interleaved float channels.
template <int CH>
void FilterRow(const float* src, const Spans& sx, float* out) {
    for (size_t x = 0; x < sx.spans.size(); ++x) {
        const Span& s = sx.spans[x];
        const float* w = &sx.weights[s.offset];
        const float* p = src + static_cast<size_t>(s.first) * CH;
        float acc[CH] = {};
        for (int k = 0; k < s.count; ++k, p += CH) {
            for (int c = 0; c < CH; ++c) {
                acc[c] += p[c] * w[k];
            }
        }
        for (int c = 0; c < CH; ++c) {
            out[x * CH + c] = acc[c];
        }
    }
}

// Separable resampling, vertical pass first: each output row sums its source rows into one float row
// (colours weighted by alpha when premultiplying), which the horizontal pass then narrows or widens.
// Only two rows of floats are held, whatever the picture's size.
template <int CH>
void ResampleChannels(const kv::image::Raster& s, const Spans& sx, const Spans& sy, bool premultiply,
                      kv::image::Raster& r) {
    int sw = s.width, dw = r.width, dh = r.height;
    std::vector<float> column(static_cast<size_t>(sw) * CH), row(static_cast<size_t>(dw) * CH);
    for (int y = 0; y < dh; ++y) {
        const Span& sp = sy.spans[static_cast<size_t>(y)];
        const float* w = &sy.weights[sp.offset];
        std::fill(column.begin(), column.end(), 0.0f);
        float* col = column.data();
        for (int k = 0; k < sp.count; ++k) {
            const std::uint8_t* px = &s.pixels[static_cast<size_t>(sp.first + k) * sw * 3];
            const float wk = w[k];
            if constexpr (CH == 3) {
                for (size_t i = 0, n = static_cast<size_t>(sw) * 3; i < n; ++i) {
                    col[i] += px[i] * wk;
                }
            } else {
                const std::uint8_t* al = &s.alpha[static_cast<size_t>(sp.first + k) * sw];
                for (int x = 0; x < sw; ++x) {
                    float aw = al[x] * wk, cw = premultiply ? aw : wk;
                    col[x * 4] += px[x * 3] * cw;
                    col[x * 4 + 1] += px[x * 3 + 1] * cw;
                    col[x * 4 + 2] += px[x * 3 + 2] * cw;
                    col[x * 4 + 3] += aw;
                }
            }
        }
        FilterRow<CH>(col, sx, row.data());
        std::uint8_t* out = &r.pixels[static_cast<size_t>(y) * dw * 3];
        for (int x = 0; x < dw; ++x) {
            const float* p = &row[static_cast<size_t>(x) * CH];
            if constexpr (CH == 4) {
                float a = p[3];
                r.alpha[static_cast<size_t>(y) * dw + x] = Clamp8(a);
                // Back from premultiplied colours; a pixel with no weight left has no colour.
                float k = !premultiply ? 1.0f : a > 1e-3f ? 1.0f / a : 0.0f;
                for (int c = 0; c < 3; ++c) {
                    out[x * 3 + c] = Clamp8(p[c] * k);
                }
            } else {
                for (int c = 0; c < 3; ++c) {
                    out[x * 3 + c] = Clamp8(p[c]);
                }
            }
        }
    }
}

// Nearest neighbour: each new pixel is a copy of one source pixel.
void ResampleNearest(const kv::image::Raster& s, const Taps& tx, const Taps& ty, kv::image::Raster& r) {
    int sw = s.width, dw = r.width;
    bool alpha = !s.alpha.empty();
    for (int y = 0; y < r.height; ++y) {
        int sy = ty[static_cast<size_t>(y)].front().index;
        const std::uint8_t* src = &s.pixels[static_cast<size_t>(sy) * sw * 3];
        std::uint8_t* out = &r.pixels[static_cast<size_t>(y) * dw * 3];
        for (int x = 0; x < dw; ++x) {
            int sx = tx[static_cast<size_t>(x)].front().index;
            out[x * 3] = src[sx * 3];
            out[x * 3 + 1] = src[sx * 3 + 1];
            out[x * 3 + 2] = src[sx * 3 + 2];
            if (alpha) {
                r.alpha[static_cast<size_t>(y) * dw + x] = s.alpha[static_cast<size_t>(sy) * sw + sx];
            }
        }
    }
}
} // namespace

bool CxImage::Resample2(long newx, long newy, int inMethod, int, CxImage* dst, bool disableAveraging) {
    if (!IsValid() || !kv::image::SizeAllowed(newx, newy)) {
        return false;
    }
    if (newx == m_r.width && newy == m_r.height) {
        if (dst) {
            *dst = *this;
        }
        return true;
    }
    // Indexed pictures are expanded first; 24-bit ones are read in place.
    kv::image::Raster expanded;
    if (m_r.Indexed()) {
        expanded = m_r;
        kv::image::To24(expanded);
    }
    const kv::image::Raster& s = m_r.Indexed() ? expanded : m_r;
    bool alpha = !s.alpha.empty();
    int dw = static_cast<int>(newx), dh = static_cast<int>(newy);
    Taps tx = MakeTaps(s.width, dw, inMethod, !disableAveraging);
    Taps ty = MakeTaps(s.height, dh, inMethod, !disableAveraging);
    kv::image::Raster r;
    r.Allocate(dw, dh, 24);
    r.transIndex = s.transIndex;
    r.transColor = s.transColor;
    if (alpha) {
        r.alpha.assign(static_cast<size_t>(dw) * dh, 255);
    }
    if (inMethod == IM_NEAREST_NEIGHBOUR) {
        ResampleNearest(s, tx, ty, r);
    } else if (alpha) {
        // Colours are weighted by their alpha, so that transparent pixels lend no colour to their
        // neighbours.
        ResampleChannels<4>(s, ToSpans(tx), ToSpans(ty), true, r);
    } else {
        ResampleChannels<3>(s, ToSpans(tx), ToSpans(ty), false, r);
    }
    if (dst && dst != this) {
        dst->m_type = m_type;
        dst->m_jpegQuality = m_jpegQuality;
        dst->m_error = m_error;
    }
    (dst ? *dst : *this).m_r = std::move(r);
    return true;
}

bool CxImage::Resample(long newx, long newy, int mode, CxImage* dst) {
    return Resample2(newx, newy, mode, OM_REPEAT, dst, false);
}
