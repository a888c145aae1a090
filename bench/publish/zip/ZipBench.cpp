// Our deflate coder and ZIP writer against zlib level 8 and `zip -8 -r`, like for like and
// interleaved in one run, on two cores:
//   taskset -c 0,1 zip_bench [CORPUS] [seconds per file, default 0.02]
// CORPUS is a folder made by make-corpus.py (classes text, binary, compressed, random, small);
// without it only the generated course is measured. Per class it prints the median over files of
// the time ratio zlib/ours (above 1: ours is faster), the throughput of both, the size ratio
// ours/zlib and, for files under 4 KB, the cost per file; then, over all files, the total time of
// zlib over ours. Ours reuses one coder for every file, as the ZIP writer does for every entry of
// an archive; zlib is timed both with a fresh stream per file and with one stream reset per file; each
// file's time is the median of at least five rounds in turns. Then the whole folder is archived by both
// writers, five times in turns (medians), and every entry both deflated is compared byte for byte.
#include "publish/zip/Deflate.h"
#include "publish/zip/ZipArchive.h"

#include "ZipCorpus.h"
#include "ZipTestSupport.h"

#include "platform/base/strings/CString.h"

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
using Clock = std::chrono::steady_clock;

struct Input {
    std::string cls;
    std::string path; // relative to the archived folder
    std::string bytes;
};

class ZlibCoder {
public:
    ZlibCoder() { deflateInit2(&m_reused, 8, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY); }
    ~ZlibCoder() { deflateEnd(&m_reused); }
    // A new stream for the buffer, as a writer without reuse does.
    std::size_t Fresh(const std::string& in) {
        z_stream z{};
        deflateInit2(&z, 8, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
        std::size_t n = Run(z, in);
        deflateEnd(&z);
        return n;
    }
    // One stream, reset for each buffer.
    std::size_t Reused(const std::string& in) {
        deflateReset(&m_reused);
        return Run(m_reused, in);
    }

private:
    std::size_t Run(z_stream& z, const std::string& in) {
        m_out.resize(compressBound(static_cast<uLong>(in.size())));
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        z.avail_in = static_cast<uInt>(in.size());
        z.next_out = m_out.data();
        z.avail_out = static_cast<uInt>(m_out.size());
        deflate(&z, Z_FINISH);
        return z.total_out;
    }
    z_stream m_reused{};
    std::vector<Bytef> m_out;
};

struct FileResult {
    double ours = 0, zlibFresh = 0, zlibReused = 0; // median seconds of one run
    std::size_t oursSize = 0, zlibSize = 0;
};

// Rounds each coder is timed at least, in turns; the median of them counts.
constexpr int kRounds = 5;

double Median(std::vector<double> v) {
    if (v.empty()) {
        return 0;
    }
    std::sort(v.begin(), v.end());
    std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

template <class F> double Seconds(F&& f) {
    auto t0 = Clock::now();
    f();
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// The three coders take turns, so that all see the same machine load.
FileResult Measure(kv::Deflater& ours, ZlibCoder& zlib, const std::string& in, double budget) {
    FileResult r;
    // Tiny inputs are timed in batches so that the clock's resolution does not count.
    const int batch = in.size() < 4096 ? 200 : in.size() < 65536 ? 20 : 1;
    const BYTE* data = reinterpret_cast<const BYTE*>(in.data());
    kv::DeflateOutput out; // reused, as zlib's output buffer is
    auto start = Clock::now();
    std::vector<double> oursTimes, freshTimes, reusedTimes;
    do {
        oursTimes.push_back(Seconds([&] {
                                for (int i = 0; i < batch; ++i) {
                                    ours.Deflate(data, in.size(), 8, out);
                                    r.oursSize = out.data.size();
                                }
                            }) /
                            batch);
        freshTimes.push_back(Seconds([&] {
                                 for (int i = 0; i < batch; ++i) {
                                     r.zlibSize = zlib.Fresh(in);
                                 }
                             }) /
                             batch);
        reusedTimes.push_back(Seconds([&] {
                                  for (int i = 0; i < batch; ++i) {
                                      zlib.Reused(in);
                                  }
                              }) /
                              batch);
    } while (oursTimes.size() < kRounds ||
             std::chrono::duration<double>(Clock::now() - start).count() < budget);
    r.ours = Median(oursTimes);
    r.zlibFresh = Median(freshTimes);
    r.zlibReused = Median(reusedTimes);
    return r;
}

struct ClassTotals {
    std::vector<double> ratioFresh, ratioReused;
    double bytes = 0, ours = 0, zlibFresh = 0, zlibReused = 0, oursSize = 0, zlibSize = 0;
    int files = 0;
};

std::vector<Input> ReadCorpus(const fs::path& root) {
    std::vector<Input> inputs;
    for (const char* cls : {"text", "binary", "compressed", "random", "small"}) {
        std::vector<fs::path> paths;
        if (fs::is_directory(root / cls)) {
            for (const auto& e : fs::directory_iterator(root / cls)) {
                paths.push_back(e.path());
            }
        }
        std::sort(paths.begin(), paths.end());
        for (const auto& p : paths) {
            std::ifstream in(p, std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            inputs.push_back({cls, std::string(cls) + "/" + p.filename().string(), ss.str()});
        }
    }
    return inputs;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Our deflated entries against zip's of the same name, byte for byte; false when any differs.
bool CompareEntries(const std::string& oursZip, const std::string& infoZip) {
    const std::string a = ReadAll(oursZip);
    const std::string b = ReadAll(infoZip);
    kvtest::ParsedZip pa = kvtest::ParseZip(a);
    kvtest::ParsedZip pb = kvtest::ParseZip(b);
    if (!pa.ok || !pb.ok) {
        std::printf("\nentries not compared: %s\n", (pa.ok ? pb.error : pa.error).c_str());
        return false;
    }
    std::map<std::string, const kvtest::ZipCentralHeader*> theirs;
    for (const auto& e : pb.central) {
        theirs[e.name] = &e;
    }
    int same = 0, different = 0, otherMethod = 0, missing = 0;
    for (const auto& e : pa.central) {
        auto it = theirs.find(e.name);
        if (it == theirs.end()) {
            ++missing;
        } else if (e.method != 8 || it->second->method != 8) {
            otherMethod += e.method != it->second->method ? 1 : 0;
        } else if (a.compare(e.local.dataOffset, e.compressedSize, b, it->second->local.dataOffset,
                             it->second->compressedSize) == 0) {
            ++same;
        } else {
            ++different;
            if (different <= 5) {
                std::printf("deflated data differs from zip's: %s\n", e.name.c_str());
            }
        }
    }
    std::printf(
        "\ndeflated entries against zip -8: %d identical, %d different; %d with another method, %d missing\n",
        same, different, otherMethod, missing);
    return different == 0;
}

std::size_t Bound(std::size_t n) {
    return n + 5 * ((n + 32767) / 32768) + 2;
}
} // namespace

int main(int argc, char** argv) {
    const fs::path corpus = argc > 1 ? fs::path(argv[1]) : fs::path();
    const double budget = argc > 2 ? std::atof(argv[2]) : 0.02;
    std::vector<Input> inputs;
    if (!corpus.empty()) {
        if (!fs::is_directory(corpus)) {
            std::fprintf(stderr, "no corpus folder %s (make it with make-corpus.py)\n", corpus.c_str());
            return 2;
        }
        inputs = ReadCorpus(corpus);
    }
    for (auto& f : kvtest::MakeCourseCorpus()) {
        if (!f.bytes.empty()) {
            inputs.push_back({"course", "course/" + f.path, std::move(f.bytes)});
        }
    }

    kv::Deflater ours;
    ZlibCoder zlib;
    std::map<std::string, ClassTotals> classes;
    ClassTotals smallFiles;
    for (const auto& in : inputs) {
        FileResult r = Measure(ours, zlib, in.bytes, budget);
        for (ClassTotals* t : {&classes[in.cls], in.bytes.size() < 4096 ? &smallFiles : nullptr}) {
            if (t == nullptr) {
                continue;
            }
            t->ratioFresh.push_back(r.zlibFresh / r.ours);
            t->ratioReused.push_back(r.zlibReused / r.ours);
            t->bytes += static_cast<double>(in.bytes.size());
            t->ours += r.ours;
            t->zlibFresh += r.zlibFresh;
            t->zlibReused += r.zlibReused;
            t->oursSize += static_cast<double>(r.oursSize);
            t->zlibSize += static_cast<double>(r.zlibSize);
            ++t->files;
        }
    }

    std::printf(
        "Deflate, level 8: time ratio zlib/ours per file (median over the class; above 1 = ours faster)\n\n");
    std::printf("%-12s %6s %11s %9s %9s %8s %8s %8s %9s\n", "class", "files", "bytes", "vs fresh", "vs reset",
                "ours", "zlib", "zlib", "size");
    std::printf("%-12s %6s %11s %9s %9s %8s %8s %8s %9s\n", "", "", "", "median", "median", "MB/s", "MB/s",
                "reset", "ours/zlib");
    auto row = [](const char* name, const ClassTotals& t) {
        std::printf("%-12s %6d %11.0f %9.3f %9.3f %8.1f %8.1f %8.1f %9.4f\n", name, t.files, t.bytes,
                    Median(t.ratioFresh), Median(t.ratioReused), t.bytes / t.ours / 1e6,
                    t.bytes / t.zlibFresh / 1e6, t.bytes / t.zlibReused / 1e6,
                    t.zlibSize > 0 ? t.oursSize / t.zlibSize : 0.0);
    };
    ClassTotals all;
    for (const auto& [name, t] : classes) {
        row(name.c_str(), t);
        all.ratioFresh.insert(all.ratioFresh.end(), t.ratioFresh.begin(), t.ratioFresh.end());
        all.ratioReused.insert(all.ratioReused.end(), t.ratioReused.begin(), t.ratioReused.end());
        all.bytes += t.bytes;
        all.ours += t.ours;
        all.zlibFresh += t.zlibFresh;
        all.zlibReused += t.zlibReused;
        all.oursSize += t.oursSize;
        all.zlibSize += t.zlibSize;
        all.files += t.files;
    }
    row("all", all);
    if (all.ours > 0) {
        std::printf("\nwhole corpus (%d files): total time zlib/ours %.3f vs fresh, %.3f vs reset\n",
                    all.files, all.zlibFresh / all.ours, all.zlibReused / all.ours);
    }
    if (smallFiles.files > 0) {
        std::printf(
            "\nfiles under 4 KB: %d, mean cost per file: ours %.2f us, zlib fresh %.2f us, zlib reset %.2f us\n",
            smallFiles.files, smallFiles.ours / smallFiles.files * 1e6,
            smallFiles.zlibFresh / smallFiles.files * 1e6, smallFiles.zlibReused / smallFiles.files * 1e6);
    }

    // Incompressible inputs against the stored-block bound.
    std::mt19937 rng(7);
    bool boundOk = true;
    std::printf("\n");
    for (std::size_t n : {std::size_t{100}, std::size_t{32768}, std::size_t{1} << 20, std::size_t{8} << 20}) {
        std::string r(n, '\0');
        for (auto& c : r) {
            c = static_cast<char>(rng());
        }
        std::size_t o = ours.Deflate(reinterpret_cast<const BYTE*>(r.data()), r.size(), 8).data.size();
        std::printf("random %8zu bytes -> %8zu (+%zu, bound +%zu)%s\n", n, o, o - n, Bound(n) - n,
                    o <= Bound(n) ? "" : "  ABOVE");
        boundOk = boundOk && o <= Bound(n);
    }

    // The whole folder: our ZIP writer against zip -8 -r.
    fs::path root = fs::temp_directory_path() / ("kv-zip-bench-" + std::to_string(std::random_device{}()));
    fs::path folder = root / "folder";
    for (const auto& in : inputs) {
        fs::create_directories((folder / in.path).parent_path());
        std::ofstream(folder / in.path, std::ios::binary) << in.bytes;
    }
    std::string oursZip = (root / "ours.zip").string();
    std::string infoZip = (root / "zip8.zip").string();
    // In turns, kRounds times each; the medians count.
    std::vector<double> oursTimes, zipTimes;
    int rc = 0;
    for (int round = 0; round < kRounds && rc == 0; ++round) {
        fs::remove(oursZip);
        fs::remove(infoZip);
        oursTimes.push_back(Seconds([&] {
            ZipHandle* zip = CreateZipArchive(CString::FromUtf8(oursZip).c_str(), 0, ZIP_KIND_FILENAME);
            for (const auto& in : inputs) {
                ZipAddFile(zip, CString::FromUtf8(in.path).c_str(),
                           CString::FromUtf8((folder / in.path).string()).c_str(), 0, ZIP_KIND_FILENAME);
            }
            CloseZipArchive(zip);
        }));
        zipTimes.push_back(Seconds([&] {
            std::string cmd = "cd '" + folder.string() + "' && zip -8 -r -q '" + infoZip + "' .";
            rc = std::system(cmd.c_str());
        }));
    }
    const double oursSeconds = Median(oursTimes);
    const double zipSeconds = Median(zipTimes);
    bool entriesOk = false;
    if (rc == 0) {
        entriesOk = CompareEntries(oursZip, infoZip);
        double a = static_cast<double>(fs::file_size(oursZip));
        double b = static_cast<double>(fs::file_size(infoZip));
        std::printf(
            "\nwhole folder (%zu files): ours %.0f bytes in %.3f s, zip -8 -r %.0f bytes in %.3f s (medians of %d, "
            "in turns); time ratio zip/ours %.3f, size ratio %.4f\n",
            inputs.size(), a, oursSeconds, b, zipSeconds, kRounds, zipSeconds / oursSeconds, a / b);
    } else {
        std::printf("\nzip -8 -r failed (%d)\n", rc);
    }
    fs::remove_all(root);
    std::printf("incompressible bound: %s\n", boundOk ? "met" : "NOT met");
    return entriesOk ? 0 : 1; // the timings are for reading; a deflated entry unlike zip's fails the run
}
