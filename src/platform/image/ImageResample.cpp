// Resampling: separable filters with edge pixels repeated beyond the picture. Enlarging interpolates;
// reducing averages the source area that each new pixel covers (unless averaging is disabled). With an
// alpha channel the colours are weighted by alpha.
#include "platform/image/CxImage.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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
            int i0 = static_cast<int>(std::floor(centre - support)),
                i1 = static_cast<int>(std::ceil(centre + support));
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

// The taps of every new pixel in one run: those of pixel x are first[x] ... first[x + 1] - 1.
struct FlatTaps {
    explicit FlatTaps(const Taps& taps) {
        first.reserve(taps.size() + 1);
        first.push_back(0);
        for (const auto& t : taps) {
            for (const Tap& tap : t) {
                index.push_back(tap.index);
                weight.push_back(tap.weight);
            }
            first.push_back(static_cast<int>(index.size()));
        }
    }
    std::vector<int> first;
    std::vector<int> index;
    std::vector<double> weight;
};

#if defined(__x86_64__)
// One row of a 24-bit picture filtered horizontally with AVX2: the three channels of a pixel in one
// register, each multiplied and added in the order and with the rounding of the plain loop (no fused
// multiply-add), so the floats are the same.
__attribute__((target("avx2"))) void FilterRowAvx2(const std::uint8_t* row, const FlatTaps& taps,
                                                   size_t width, float* out) {
    const int* first = taps.first.data();
    const int* index = taps.index.data();
    const double* weight = taps.weight.data();
    for (size_t x = 0; x < width; ++x) {
        __m256d acc = _mm256_setzero_pd();
        for (int k = first[x]; k < first[x + 1]; ++k) {
            const std::uint8_t* p = row + static_cast<size_t>(index[k]) * 3;
            const __m128i bytes = _mm_setr_epi32(p[0], p[1], p[2], 0);
            acc = _mm256_add_pd(acc, _mm256_mul_pd(_mm256_cvtepi32_pd(bytes), _mm256_set1_pd(weight[k])));
        }
        alignas(16) float f[4];
        _mm_store_ps(f, _mm256_cvtpd_ps(acc));
        out[x * 3] = f[0];
        out[x * 3 + 1] = f[1];
        out[x * 3 + 2] = f[2];
    }
}

// acc[i] += row[i] * w for n values, four at a time, with the plain loop's rounding.
__attribute__((target("avx2"))) void AddWeightedRowAvx2(double* acc, const float* row, double w, size_t n) {
    const __m256d weight = _mm256_set1_pd(w);
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m256d values = _mm256_cvtps_pd(_mm_loadu_ps(row + i));
        _mm256_storeu_pd(acc + i, _mm256_add_pd(_mm256_loadu_pd(acc + i), _mm256_mul_pd(values, weight)));
    }
    for (; i < n; ++i) {
        acc[i] += row[i] * w;
    }
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#else
void FilterRowAvx2(const std::uint8_t*, const FlatTaps&, size_t, float*) {}
void AddWeightedRowAvx2(double*, const float*, double, size_t) {}
bool HasAvx2() {
    return false;
}
#endif

// Rounds half away from zero (as lround) into 0 ... 255, without the library call.
inline std::uint8_t Clamp8(double v) {
    if (!(v > 0)) {
        return 0;
    }
    if (v >= 255) {
        return 255;
    }
    int r = static_cast<int>(v);
    return static_cast<std::uint8_t>(v - r >= 0.5 ? r + 1 : r);
}

// Source rows filtered horizontally (into floats), each computed once: a ring of the rows that the
// output rows in progress need. Output rows use source rows in increasing order, so a row that
// leaves the ring is not needed again.
template <int CH> class FilteredRows {
public:
    FilteredRows(const kv::image::Raster& s, const Taps& tx, const Taps& ty, bool premultiply)
        : m_s(s), m_tx(tx), m_premultiply(premultiply), m_width(tx.size()) {
        size_t window = 1;
        for (const auto& t : ty) {
            auto [lo, hi] = std::minmax_element(t.begin(), t.end(),
                                                [](const Tap& a, const Tap& b) { return a.index < b.index; });
            window = std::max(window, static_cast<size_t>(hi->index - lo->index + 1));
        }
        m_rows.assign(window * m_width * CH, 0.0f);
        m_tags.assign(window, -1);
    }

    const float* Row(int y) {
        size_t slot = static_cast<size_t>(y) % m_tags.size();
        float* out = &m_rows[slot * m_width * CH];
        if (m_tags[slot] != y) {
            m_tags[slot] = y;
            Filter(y, out);
        }
        return out;
    }

private:
    void Filter(int y, float* out) const {
        const std::uint8_t* row = &m_s.pixels[static_cast<size_t>(y) * m_s.width * 3];
        const std::uint8_t* arow = CH == 4 ? &m_s.alpha[static_cast<size_t>(y) * m_s.width] : nullptr;
        if (CH == 3 && HasAvx2()) {
            // The same floats, three channels at a time.
            FilterRowAvx2(row, m_tx, m_width, out);
            return;
        }
        const int* first = m_tx.first.data();
        const int* index = m_tx.index.data();
        const double* weight = m_tx.weight.data();
        for (size_t x = 0; x < m_width; ++x) {
            double acc[CH] = {};
            for (int k = first[x]; k < first[x + 1]; ++k) {
                const std::uint8_t* p = row + static_cast<size_t>(index[k]) * 3;
                const double w = weight[k];
                if constexpr (CH == 4) {
                    double a = arow[index[k]] * w;
                    double cw = m_premultiply ? a : w;
                    acc[0] += p[0] * cw;
                    acc[1] += p[1] * cw;
                    acc[2] += p[2] * cw;
                    acc[3] += a;
                } else {
                    acc[0] += p[0] * w;
                    acc[1] += p[1] * w;
                    acc[2] += p[2] * w;
                }
            }
            for (int c = 0; c < CH; ++c) {
                out[x * CH + c] = static_cast<float>(acc[c]);
            }
        }
    }

    const kv::image::Raster& m_s;
    const FlatTaps m_tx;
    bool m_premultiply;
    size_t m_width;
    std::vector<float> m_rows;
    std::vector<int> m_tags;
};

// Separable resampling, horizontal pass first (each source row once), then each output row sums its
// filtered source rows; colours weighted by alpha when premultiplying (and divided back at the end).
template <int CH>
void ResampleChannels(const kv::image::Raster& s, const Taps& tx, const Taps& ty, bool premultiply,
                      kv::image::Raster& r) {
    int dw = r.width, dh = r.height;
    FilteredRows<CH> rows(s, tx, ty, premultiply);
    std::vector<double> acc(static_cast<size_t>(dw) * CH);
    const size_t n = acc.size();
    for (int y = 0; y < dh; ++y) {
        std::fill(acc.begin(), acc.end(), 0.0);
        for (const Tap& t : ty[static_cast<size_t>(y)]) {
            const float* m = rows.Row(t.index);
            const double w = t.weight;
            if (HasAvx2()) {
                AddWeightedRowAvx2(acc.data(), m, w, n);
                continue;
            }
            for (size_t i = 0; i < n; ++i) {
                acc[i] += m[i] * w;
            }
        }
        std::uint8_t* out = &r.pixels[static_cast<size_t>(y) * dw * 3];
        for (int x = 0; x < dw; ++x) {
            const double* p = &acc[static_cast<size_t>(x) * CH];
            if constexpr (CH == 4) {
                double a = p[3];
                r.alpha[static_cast<size_t>(y) * dw + x] = Clamp8(a);
                // Back from premultiplied colours; a pixel with no weight left has no colour.
                double k = !premultiply ? 1.0 : a > 1e-3 ? 1.0 / a : 0.0;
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
        ResampleChannels<4>(s, tx, ty, true, r);
    } else {
        ResampleChannels<3>(s, tx, ty, false, r);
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
