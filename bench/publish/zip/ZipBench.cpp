// Deflates each file of a generated course with our engine and with zlib at level 8 in the same
// run and prints the size ratio and the throughput ratio (ours / zlib) per file and in total;
// then compares our archive of the folder with `zip -8 -r`.
//   zip_bench [seconds per measurement, default 0.3] [more files to measure ...]
#include "publish/zip/Deflate.h"
#include "publish/zip/ZipArchive.h"

#include "ZipCorpus.h"

#include "platform/base/CString.h"

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
using Clock = std::chrono::steady_clock;

std::size_t ZlibLevel8(const std::string& in) {
    std::vector<Bytef> out(compressBound(static_cast<uLong>(in.size())));
    z_stream z{};
    deflateInit2(&z, 8, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    std::size_t n = z.total_out;
    deflateEnd(&z);
    return n;
}

std::size_t Ours(const std::string& in) {
    return kv::DeflateBuffer(reinterpret_cast<const BYTE*>(in.data()), in.size(), 8).data.size();
}

// Best time of one run, over rounds that together take about `budget` seconds; the two coders
// alternate so that both see the same machine load.
void Measure(const std::string& in, double budget, double& ours, double& zlib, std::size_t& oursSize, std::size_t& zlibSize) {
    ours = zlib = 1e30;
    auto start = Clock::now();
    int rounds = 0;
    do {
        auto t0 = Clock::now();
        oursSize = Ours(in);
        auto t1 = Clock::now();
        zlibSize = ZlibLevel8(in);
        auto t2 = Clock::now();
        ours = std::min(ours, std::chrono::duration<double>(t1 - t0).count());
        zlib = std::min(zlib, std::chrono::duration<double>(t2 - t1).count());
        ++rounds;
    } while (rounds < 3 || std::chrono::duration<double>(Clock::now() - start).count() < budget);
}

struct Totals {
    double bytes = 0, ours = 0, zlib = 0, oursTime = 0, zlibTime = 0;
    void Add(std::size_t n, std::size_t o, std::size_t z, double to, double tz) {
        bytes += static_cast<double>(n);
        ours += static_cast<double>(o);
        zlib += static_cast<double>(z);
        oursTime += to;
        zlibTime += tz;
    }
    void Print(const char* what) const {
        std::printf("%-28s %10.0f %10.0f %10.0f %7.4f %8.1f %8.1f %7.3f\n", what, bytes, ours, zlib, ours / zlib,
                    bytes / oursTime / 1e6, bytes / zlibTime / 1e6, zlibTime / oursTime);
    }
};

std::size_t Bound(std::size_t n) { return n + 5 * ((n + 32767) / 32768) + 2; }
} // namespace

int main(int argc, char** argv) {
    double budget = argc > 1 ? std::atof(argv[1]) : 0.3;
    std::vector<kvtest::CorpusFile> files = kvtest::MakeCourseCorpus();
    // A text corpus large enough to time steadily: the course's text files, repeated with changes.
    std::printf("%-28s %10s %10s %10s %7s %8s %8s %7s\n", "file", "bytes", "ours", "zlib -8", "size", "ours", "zlib",
                "speed");
    std::printf("%-28s %10s %10s %10s %7s %8s %8s %7s\n", "", "", "", "", "ratio", "MB/s", "MB/s", "ratio");
    Totals text, binary, all;
    bool boundOk = true;
    for (const auto& f : files) {
        double to = 0, tz = 0;
        std::size_t o = 0, z = 0;
        Measure(f.bytes, budget, to, tz, o, z);
        std::printf("%-28.28s %10zu %10zu %10zu %7.4f %8.1f %8.1f %7.3f\n", f.path.c_str(), f.bytes.size(), o, z,
                    z ? static_cast<double>(o) / static_cast<double>(z) : 0.0, f.bytes.size() / to / 1e6,
                    f.bytes.size() / tz / 1e6, tz / to);
        (f.text ? text : binary).Add(f.bytes.size(), o, z, to, tz);
        all.Add(f.bytes.size(), o, z, to, tz);
        if (!f.text && o > Bound(f.bytes.size())) {
            std::printf("  above n + 5*ceil(n/32 KiB) + 2 = %zu\n", Bound(f.bytes.size()));
            boundOk = false;
        }
    }
    Totals extra;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string bytes = ss.str();
        double to = 0, tz = 0;
        std::size_t o = 0, z = 0;
        Measure(bytes, budget, to, tz, o, z);
        std::printf("%-28.28s %10zu %10zu %10zu %7.4f %8.1f %8.1f %7.3f\n", fs::path(argv[i]).filename().c_str(), bytes.size(),
                    o, z, z ? static_cast<double>(o) / static_cast<double>(z) : 0.0, bytes.size() / to / 1e6,
                    bytes.size() / tz / 1e6, tz / to);
        extra.Add(bytes.size(), o, z, to, tz);
    }
    std::printf("\n");
    if (argc > 2) {
        extra.Print("total, files named");
    }
    text.Print("total, text files");
    binary.Print("total, binary files");
    all.Print("total, all files");

    // Incompressible inputs of several sizes against the stored-block bound.
    std::mt19937 rng(7);
    for (std::size_t n : {std::size_t{100}, std::size_t{32768}, std::size_t{1} << 20, std::size_t{1000000}, std::size_t{8} << 20}) {
        std::string r(n, '\0');
        for (auto& c : r) {
            c = static_cast<char>(rng());
        }
        std::size_t o = Ours(r);
        std::printf("random %8zu bytes -> %8zu (+%zu, bound +%zu)%s\n", n, o, o - n, Bound(n) - n, o <= Bound(n) ? "" : "  ABOVE");
        boundOk = boundOk && o <= Bound(n);
    }

    // Whole archive: ours against zip -8 -r of the same folder.
    fs::path root = fs::temp_directory_path() / ("kv-zip-bench-" + std::to_string(std::random_device{}()));
    fs::path course = root / "course";
    kvtest::WriteCorpus(course, files);
    std::string oursZip = (root / "ours.zip").string();
    std::string infoZip = (root / "zip8.zip").string();
    auto t0 = Clock::now();
    ZipHandle* zip = CreateZipArchive(CString::FromUtf8(oursZip).c_str(), 0, ZIP_KIND_FILENAME);
    for (const auto& f : files) {
        ZipAddFile(zip, CString::FromUtf8(f.path).c_str(), CString::FromUtf8((course / f.path).string()).c_str(), 0, ZIP_KIND_FILENAME);
    }
    CloseZipArchive(zip);
    double oursSeconds = std::chrono::duration<double>(Clock::now() - t0).count();
    auto t1 = Clock::now();
    std::string cmd = "cd '" + course.string() + "' && zip -8 -r -q '" + infoZip + "' .";
    int rc = std::system(cmd.c_str());
    double zipSeconds = std::chrono::duration<double>(Clock::now() - t1).count();
    if (rc == 0) {
        double a = static_cast<double>(fs::file_size(oursZip));
        double b = static_cast<double>(fs::file_size(infoZip));
        std::printf("\narchive of the folder: ours %.0f bytes in %.3f s, zip -8 -r %.0f bytes in %.3f s, size ratio %.4f\n", a,
                    oursSeconds, b, zipSeconds, a / b);
    } else {
        std::printf("\nzip -8 -r failed (%d)\n", rc);
    }
    fs::remove_all(root);

    std::printf("\ntargets: text size within 1%% of zlib -8: %s; throughput >= 0.9x zlib -8: %s; incompressible bound: %s\n",
                text.ours <= 1.01 * text.zlib ? "met" : "NOT met", all.zlibTime / all.oursTime >= 0.9 ? "met" : "NOT met",
                boundOk ? "met" : "NOT met");
    return 0;
}
