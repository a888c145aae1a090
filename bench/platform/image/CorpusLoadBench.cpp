// Loads every picture of the image tests' fixtures (damaged ones included) with its format code and
// with detection, and prints each load's time; ends with status 1 when a load took over 2 seconds.
// Run it under a memory limit (`ulimit -v 2000000`) to see that no header asks for gigabytes.
#include "platform/gfx/GfxFile.h"
#include "platform/image/CxImage.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::string dir = argc > 1 ? argv[1] : KV_FIXTURES_DIR;
    const std::map<std::string, DWORD> types = {
        {".bmp", CXIMAGE_FORMAT_BMP}, {".gif", CXIMAGE_FORMAT_GIF}, {".jpg", CXIMAGE_FORMAT_JPG},
        {".png", CXIMAGE_FORMAT_PNG}, {".ico", CXIMAGE_FORMAT_ICO}, {".tif", CXIMAGE_FORMAT_TIF},
        {".tga", CXIMAGE_FORMAT_TGA}, {".pcx", CXIMAGE_FORMAT_PCX}, {".wmf", CXIMAGE_FORMAT_WMF},
        {".emf", CXIMAGE_FORMAT_WMF}, {".jp2", CXIMAGE_FORMAT_JP2}, {".mng", CXIMAGE_FORMAT_MNG}};
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        if (types.count(e.path().extension().string())) {
            files.push_back(e.path());
        }
    }
    std::sort(files.begin(), files.end());
    double slowest = 0;
    for (const auto& f : files) {
        std::vector<unsigned char> bytes;
        kv::gfx::ReadWholeFile(CString(f.string()), bytes);
        for (DWORD asked : {types.at(f.extension().string()), CXIMAGE_FORMAT_UNKNOWN}) {
            CxImage img;
            auto t0 = std::chrono::steady_clock::now();
            bool ok = img.Decode(bytes.data(), bytes.size(), asked);
            double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            slowest = std::max(slowest, ms);
            std::printf("%-32s code %2u %8.1f ms  %s\n", f.filename().c_str(), asked, ms,
                        ok ? "loaded" : img.GetLastError());
        }
    }
    std::printf("%zu files, slowest load %.1f ms\n", files.size(), slowest);
    return slowest > 2000 ? 1 : 0;
}
