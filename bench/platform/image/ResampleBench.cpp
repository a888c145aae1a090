// Resampling speed against ImageMagick's library, like for like: the same pixels in memory on both
// sides, only the resampling timed, rounds interleaved, one thread each. For each filter, a reduction
// (4000 x 3000 to 1008 x 680) and an enlargement (800 x 600 to 2000 x 1500); prints the median
// milliseconds of each side, the ratio (ours / ImageMagick's) and how far the two outputs differ.
//
// Our reductions average the area each new pixel covers whatever the filter (ImageMagick's Box
// filter is that algorithm, and so is its -scale, ScaleImage, timed beside it); without averaging, our
// kernels keep their support while ImageMagick's widen with the reduction, so those rows compare different
// work and are marked.
#include "platform/image/CxImage.h"

#include <magick/MagickCore.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {
double Ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

CxImage Photo(long w, long h) {
    CxImage img(static_cast<DWORD>(w), static_cast<DWORD>(h), 24);
    for (long y = 0; y < h; ++y) {
        for (long x = 0; x < w; ++x) {
            int r = static_cast<int>(128 + 100 * std::sin(x * 0.01) * std::cos(y * 0.013));
            int g = static_cast<int>((x * 7 + y * 3) % 256);
            int b = static_cast<int>(((x / 40 + y / 40) % 2) * 200 + 20);
            img.SetPixelColor(x, y, RGB(r, g, b));
        }
    }
    return img;
}

Image* ToMagick(const CxImage& img) {
    ExceptionInfo* e = AcquireExceptionInfo();
    Image* im =
        ConstituteImage(img.GetWidth(), img.GetHeight(), "BGR", CharPixel, img.Raw().pixels.data(), e);
    DestroyExceptionInfo(e);
    return im;
}

struct Filter {
    const char* ours;
    int method;
    bool disableAveraging;
    const char* theirs;
    FilterTypes filter;
    const char* lobes; // ImageMagick's filter:lobes, or null
    bool sameAlgorithm;
    bool scale = false; // ImageMagick's ScaleImage (-scale, its own area average) for ResizeImage
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Run(const char* what, CxImage& src, long w, long h, const Filter* filters, size_t count) {
    Image* im = ToMagick(src);
    std::printf("\n%s: %u x %u to %ld x %ld\n", what, src.GetWidth(), src.GetHeight(), w, h);
    std::printf("%-26s %-22s %10s %10s %7s %9s\n", "ours", "ImageMagick", "ours ms", "IM ms", "ratio",
                "max diff");
    for (size_t f = 0; f < count; ++f) {
        const Filter& flt = filters[f];
        if (flt.lobes) {
            SetImageArtifact(im, "filter:lobes", flt.lobes);
        } else {
            RemoveImageArtifact(im, "filter:lobes");
        }
        std::vector<double> ours, theirs;
        CxImage out;
        std::vector<unsigned char> theirPixels(static_cast<size_t>(w) * h * 3);
        for (int round = 0; round < 5; ++round) {
            auto t0 = std::chrono::steady_clock::now();
            src.Resample2(w, h, flt.method, OM_REPEAT, &out, flt.disableAveraging);
            ours.push_back(Ms(std::chrono::steady_clock::now() - t0));
            ExceptionInfo* e = AcquireExceptionInfo();
            auto t1 = std::chrono::steady_clock::now();
            Image* r = flt.scale ? ScaleImage(im, static_cast<size_t>(w), static_cast<size_t>(h), e)
                                 : ResizeImage(im, static_cast<size_t>(w), static_cast<size_t>(h), flt.filter,
                                               1.0, e);
            theirs.push_back(Ms(std::chrono::steady_clock::now() - t1));
            if (r) {
                ExportImagePixels(r, 0, 0, static_cast<size_t>(w), static_cast<size_t>(h), "BGR", CharPixel,
                                  theirPixels.data(), e);
                DestroyImage(r);
            }
            DestroyExceptionInfo(e);
        }
        int diff = 0;
        const auto& mine = out.Raw().pixels;
        for (size_t i = 0; i < mine.size() && i < theirPixels.size(); ++i) {
            diff = std::max(diff, std::abs(mine[i] - theirPixels[i]));
        }
        double a = Median(ours), b = Median(theirs);
        std::printf("%-26s %-22s %10.1f %10.1f %7.2f %9d%s\n", flt.ours, flt.theirs, a, b,
                    b > 0 ? a / b : 0.0, diff, flt.sameAlgorithm ? "" : "  (different algorithms)");
    }
    DestroyImage(im);
}
} // namespace

int main() {
    MagickCoreGenesis(nullptr, MagickFalse);
    SetMagickResourceLimit(ThreadResource, 1);
    const Filter reduce[] = {
        {"area average", IM_BILINEAR, false, "Box", BoxFilter, nullptr, true},
        {"area average", IM_BILINEAR, false, "-scale (ScaleImage)", BoxFilter, nullptr, true, true},
        {"nearest", IM_NEAREST_NEIGHBOUR, false, "Point", PointFilter, nullptr, true},
        {"bilinear, no averaging", IM_BILINEAR, true, "Triangle", TriangleFilter, nullptr, false},
        {"bicubic, no averaging", IM_BICUBIC, true, "Catrom", CatromFilter, nullptr, false},
        {"lanczos 6, no averaging", IM_LANCZOS, true, "Lanczos, 6 lobes", LanczosFilter, "6", false},
    };
    const Filter enlarge[] = {
        {"nearest", IM_NEAREST_NEIGHBOUR, false, "Point", PointFilter, nullptr, true},
        {"bilinear", IM_BILINEAR, false, "Triangle", TriangleFilter, nullptr, true},
        {"bicubic (Catmull-Rom)", IM_BICUBIC, false, "Catrom", CatromFilter, nullptr, true},
        {"lanczos 6", IM_LANCZOS, false, "Lanczos, 6 lobes", LanczosFilter, "6", true},
    };
    CxImage big = Photo(4000, 3000), small = Photo(800, 600);
    std::printf("one thread each; median of 5 interleaved rounds; ratio below 1 means ours is faster\n");
    Run("reduction", big, 1008, 680, reduce, sizeof(reduce) / sizeof(reduce[0]));
    Run("enlargement", small, 2000, 1500, enlarge, sizeof(enlarge) / sizeof(enlarge[0]));
    MagickCoreTerminus();
    return 0;
}
