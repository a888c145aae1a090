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

// Horizontal pass of one row of CH interleaved channels (colours premultiplied by alpha when there is
// alpha) into floats.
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

// Separable resampling: each source row is widened to floats (premultiplied when weighted), filtered
// horizontally once, and each output row sums its source rows.
template <int CH>
void ResampleChannels(const kv::image::Raster& s, const Spans& sx, const Spans& sy, bool premultiply,
                      kv::image::Raster& r) {
    int sw = s.width, sh = s.height, dw = r.width, dh = r.height;
    std::vector<float> mid(static_cast<size_t>(dw) * sh * CH);
    std::vector<float> row(static_cast<size_t>(sw) * CH);
    for (int y = 0; y < sh; ++y) {
        const std::uint8_t* px = &s.pixels[static_cast<size_t>(y) * sw * 3];
        for (int x = 0; x < sw; ++x) {
            float a = 1.0f;
            if constexpr (CH == 4) {
                a = s.alpha[static_cast<size_t>(y) * sw + x];
                row[static_cast<size_t>(x) * 4 + 3] = a;
                if (!premultiply) {
                    a = 1.0f;
                }
            }
            for (int c = 0; c < 3; ++c) {
                row[static_cast<size_t>(x) * CH + c] = px[x * 3 + c] * a;
            }
        }
        FilterRow<CH>(row.data(), sx, &mid[static_cast<size_t>(y) * dw * CH]);
    }
    std::vector<float> acc(static_cast<size_t>(dw) * CH);
    size_t n = acc.size();
    for (int y = 0; y < dh; ++y) {
        const Span& sp = sy.spans[static_cast<size_t>(y)];
        const float* w = &sy.weights[sp.offset];
        std::fill(acc.begin(), acc.end(), 0.0f);
        for (int k = 0; k < sp.count; ++k) {
            const float* m = &mid[static_cast<size_t>(sp.first + k) * dw * CH];
            float wk = w[k];
            for (size_t i = 0; i < n; ++i) {
                acc[i] += m[i] * wk;
            }
        }
        std::uint8_t* out = &r.pixels[static_cast<size_t>(y) * dw * 3];
        for (int x = 0; x < dw; ++x) {
            const float* p = &acc[static_cast<size_t>(x) * CH];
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
    CxImage src(*this);
    kv::image::To24(src.m_r);
    const kv::image::Raster& s = src.m_r;
    bool alpha = !s.alpha.empty();
    int dw = static_cast<int>(newx), dh = static_cast<int>(newy);
    Spans sx = ToSpans(MakeTaps(s.width, dw, inMethod, !disableAveraging));
    Spans sy = ToSpans(MakeTaps(s.height, dh, inMethod, !disableAveraging));
    kv::image::Raster r;
    r.Allocate(dw, dh, 24);
    r.transIndex = s.transIndex;
    r.transColor = s.transColor;
    if (alpha) {
        r.alpha.assign(static_cast<size_t>(dw) * dh, 255);
        // Colours are weighted by their alpha, so that transparent pixels lend no colour to their
        // neighbours; nearest neighbour mixes nothing and keeps the colours as they are.
        ResampleChannels<4>(s, sx, sy, inMethod != IM_NEAREST_NEIGHBOUR, r);
    } else {
        ResampleChannels<3>(s, sx, sy, false, r);
    }
    CxImage& target = dst ? *dst : *this;
    if (dst) {
        *dst = *this;
    }
    target.m_r = std::move(r);
    return true;
}

bool CxImage::Resample(long newx, long newy, int mode, CxImage* dst) {
    return Resample2(newx, newy, mode, OM_REPEAT, dst, false);
}
