// Median time of one graphics-library search over a generated catalogue of 10,000 records.
//   graphics_library_bench [records, default 10000] [searches, default 200]
#include "dialogs/library/GraphicsLibrary.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

// Writes a random XML catalogue to a temporary file, loads it into the library and times each
// search on its own. Catalogue and search texts draw on one generator with a fixed seed, so runs
// of the same build with equal arguments do the same work. Load time is reported apart from the
// searches.
int main(int argc, char** argv) {
    const int records = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int searches = argc > 2 ? std::atoi(argv[2]) : 200;
    // The draws below use % 16 here and % 4 for the types, so a changed array size needs its
    // divisor changed too.
    static const char* words[] = {"tree",   "river", "school", "teacher", "computer", "ocean",
                                  "bridge", "city",  "money",  "health",  "sport",    "travel",
                                  "animal", "music", "food",   "house"};
    // Already escaped, because the strings go into the XML as they stand; a parser reads b&w.
    static const char* types[] = {"Stock Photo - color", "Stock Photo - b&amp;w", "Vector", "Photo Object"};
    std::mt19937 rng(5);
    std::string xml = "<?xml version=\"1.0\"?>\n<images>\n";
    for (int i = 0; i < records; ++i) {
        xml += "<image><file>p" + std::to_string(i) + ".jpg</file><name>" + words[rng() % 16] +
               "</name><keywords>[" + words[rng() % 16] + "][" + words[rng() % 16] + "][" +
               words[rng() % 16] + "]</keywords><category>C" + std::to_string(rng() % 20) +
               "</category><type>" + types[rng() % 4] + "</type></image>\n";
    }
    xml += "</images>\n";
    const std::string path = (std::filesystem::temp_directory_path() / "kv-graphics-bench.xml").string();
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // Load reads it.
    std::ofstream(path, std::ios::binary) << xml;

    kv::GraphicsLibrary lib;
    CStringList exclusions, used;
    auto t0 = std::chrono::steady_clock::now();
    if (!lib.Load(CString::FromUtf8(path), exclusions, &used)) {
        return 1;
    }
    const double load = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    lib.SetUseColourPhotos(TRUE);
    lib.SetUseVectors(TRUE);
    lib.SetRandomChoice(TRUE);
    std::vector<double> times;
    for (int i = 0; i < searches; ++i) {
        const std::string text = std::string("The ") + words[rng() % 16] + " and the " + words[rng() % 16];
        CString file, match;
        // The text is built before the clock starts, but its conversion to CString counts towards
        // the search.
        auto s = std::chrono::steady_clock::now();
        lib.FindImage(CString::FromUtf8(text), file, match);
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - s).count());
    }
    // Sorting puts the minimum first and the maximum last; with 200 searches the median is element
    // 100, the upper of the two middle ones.
    std::sort(times.begin(), times.end());
    std::printf("%d records: load %.1f ms, median search %.2f ms (min %.2f, max %.2f) over %d searches\n",
                records, load * 1e3, times[times.size() / 2] * 1e3, times.front() * 1e3, times.back() * 1e3,
                searches);
    std::filesystem::remove(path);
    return 0;
}
