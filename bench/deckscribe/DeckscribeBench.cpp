// Exports a generated 30-slide deck (title, four points of two runs each, a picture and notes on
// each slide) to slide XML five times and prints the time per slide.
#include "deckscribe/DeckscribeExport.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// Has a Python script write the deck into a temporary folder, then exports it repeatedly through
// one exporter into one output folder. Only the export loop is timed; the first failed export ends
// it and sets the exit code.
int main() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kv-deckscribe-bench";
    // The single quotes keep a path with spaces as one shell argument.
    const std::string command = std::string("/usr/bin/python3 '") + KV_SALES_SCRIPT + "' '" +
                                folder.string() + "' --bench 30 >/dev/null";
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "make-sales.py failed\n");
        return 1;
    }
    const std::filesystem::path out = folder / "out";
    std::filesystem::create_directories(out);
    kv::deckscribe::DeckscribeExport exporter(CString(folder.string() + "/"));
    constexpr int kRounds = 5;
    const auto start = std::chrono::steady_clock::now();
    bool ok = true;
    for (int i = 0; i < kRounds && ok; ++i) {
        CString error;
        ok = exporter.Export(CString((folder / "Bench.pptx").string()), CString(out.string()), error);
        if (!ok) {
            std::fprintf(stderr, "%s\n", error.ToUtf8().c_str());
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Read after the clock has stopped, so the file lookup adds nothing to the time.
    const auto bytes = std::filesystem::file_size(out / "slides.export.xml");
    // The 30 must match the script's --bench argument: 0.3 s over 30 * 5 = 150 slides prints 2.00
    // ms.
    std::printf("30 slides, %d exports: %.3f s, %.2f ms per slide (%llu bytes of slide XML)\n", kRounds,
                seconds, seconds * 1000 / (30.0 * kRounds), static_cast<unsigned long long>(bytes));
    std::filesystem::remove_all(folder);
    return ok ? 0 : 1;
}
