// Resampling: separable filters with edge pixels repeated beyond the picture. Enlarging interpolates;
// reducing averages the source area that each new pixel covers (unless averaging is disabled).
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

std::uint8_t Clamp8(double v) { return static_cast<std::uint8_t>(std::clamp<long>(std::lround(v), 0, 255)); }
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
    int ch = alpha ? 4 : 3;
    int sw = s.width, sh = s.height, dw = static_cast<int>(newx), dh = static_cast<int>(newy);
    Taps tx = MakeTaps(sw, dw, inMethod, !disableAveraging);
    Taps ty = MakeTaps(sh, dh, inMethod, !disableAveraging);
    // Horizontal pass into floats (dw x sh), then vertical pass into the new picture.
    std::vector<float> mid(static_cast<size_t>(dw) * sh * ch);
    for (int y = 0; y < sh; ++y) {
        const std::uint8_t* row = &s.pixels[static_cast<size_t>(y) * sw * 3];
        const std::uint8_t* arow = alpha ? &s.alpha[static_cast<size_t>(y) * sw] : nullptr;
        float* out = &mid[static_cast<size_t>(y) * dw * ch];
        for (int x = 0; x < dw; ++x) {
            double acc[4] = {0, 0, 0, 0};
            for (const Tap& t : tx[static_cast<size_t>(x)]) {
                const std::uint8_t* p = row + static_cast<size_t>(t.index) * 3;
                acc[0] += p[0] * t.weight;
                acc[1] += p[1] * t.weight;
                acc[2] += p[2] * t.weight;
                if (alpha) {
                    acc[3] += arow[t.index] * t.weight;
                }
            }
            for (int c = 0; c < ch; ++c) {
                out[x * ch + c] = static_cast<float>(acc[c]);
            }
        }
    }
    kv::image::Raster r;
    r.Allocate(dw, dh, 24);
    r.transIndex = s.transIndex;
    r.transColor = s.transColor;
    if (alpha) {
        r.alpha.assign(static_cast<size_t>(dw) * dh, 255);
    }
    for (int y = 0; y < dh; ++y) {
        std::uint8_t* row = &r.pixels[static_cast<size_t>(y) * dw * 3];
        for (int x = 0; x < dw; ++x) {
            double acc[4] = {0, 0, 0, 0};
            for (const Tap& t : ty[static_cast<size_t>(y)]) {
                const float* p = &mid[(static_cast<size_t>(t.index) * dw + x) * ch];
                for (int c = 0; c < ch; ++c) {
                    acc[c] += p[c] * t.weight;
                }
            }
            row[x * 3] = Clamp8(acc[0]);
            row[x * 3 + 1] = Clamp8(acc[1]);
            row[x * 3 + 2] = Clamp8(acc[2]);
            if (alpha) {
                r.alpha[static_cast<size_t>(y) * dw + x] = Clamp8(acc[3]);
            }
        }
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
