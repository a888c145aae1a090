// Resampling a 4000 x 3000 photo-like picture to 1008 x 680 with each filter, against ImageMagick's
// `convert -resize` of the same picture in the same run. Prints milliseconds and the ratio to
// ImageMagick for each filter, and the picture memory.
#include "platform/image/CxImage.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

CxImage Photo() {
    CxImage img(4000, 3000, 24);
    for (long y = 0; y < 3000; ++y) {
        for (long x = 0; x < 4000; ++x) {
            int r = static_cast<int>(128 + 100 * std::sin(x * 0.01) * std::cos(y * 0.013));
            int g = static_cast<int>((x * 7 + y * 3) % 256);
            int b = static_cast<int>(((x / 40 + y / 40) % 2) * 200 + 20);
            img.SetPixelColor(x, y, RGB(r, g, b));
        }
    }
    return img;
}
} // namespace

int main() {
    CxImage photo = Photo();
    std::string dir = std::filesystem::temp_directory_path() / "kv-bench-resample";
    std::filesystem::create_directories(dir);
    std::string src = dir + "/photo.png";
    photo.Save(CString(src), CXIMAGE_FORMAT_PNG);
    std::printf("picture 4000 x 3000, %zu MB of pixels\n", photo.Raw().pixels.size() >> 20);
    struct Filter {
        const char* name;
        int method;
        const char* im;
    };
    const Filter filters[] = {{"nearest", IM_NEAREST_NEIGHBOUR, "Point"},
                              {"bilinear", IM_BILINEAR, "Triangle"},
                              {"bicubic", IM_BICUBIC, "Catrom"},
                              {"lanczos", IM_LANCZOS, "Lanczos"}};
    for (const Filter& f : filters) {
        CxImage out;
        auto t0 = std::chrono::steady_clock::now();
        photo.Resample2(1008, 680, f.method, OM_REPEAT, &out);
        double ours = Ms(std::chrono::steady_clock::now() - t0);
        std::string cmd = "/usr/bin/convert-im6.q16 '" + src + "' -filter " + f.im + " -resize 1008x680! '" + dir +
                          "/im.png' 2>/dev/null";
        // ImageMagick's time includes reading the PNG; read it alone first to subtract it.
        std::string readOnly = "/usr/bin/convert-im6.q16 '" + src + "' -format '%w' info: >/dev/null 2>&1";
        auto r0 = std::chrono::steady_clock::now();
        int rc1 = std::system(readOnly.c_str());
        double readMs = Ms(std::chrono::steady_clock::now() - r0);
        auto t1 = std::chrono::steady_clock::now();
        int rc2 = std::system(cmd.c_str());
        double theirs = Ms(std::chrono::steady_clock::now() - t1) - readMs;
        if (rc1 != 0 || rc2 != 0) {
            std::printf("%-9s ours %8.1f ms   ImageMagick not available\n", f.name, ours);
            continue;
        }
        std::printf("%-9s ours %8.1f ms   ImageMagick %8.1f ms   ratio %.2f\n", f.name, ours, theirs,
                    theirs > 0 ? ours / theirs : 0.0);
    }
    std::filesystem::remove_all(dir);
    return 0;
}
