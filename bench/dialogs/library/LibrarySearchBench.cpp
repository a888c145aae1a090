// The library dialogs' search over a catalogue of 20,000 generated records: a keyword search in
// its all-keyword form, the any-keyword fallback and the random sample without keywords, each
// taking the first 500 results (the thumbnails are the dialog's; here a listed name costs
// nothing). Prints the times.
#include "dialogs/library/LibrarySearch.h"

#include <chrono>
#include <cstdio>
#include <string>

using Clock = std::chrono::steady_clock;

namespace {
double LibraryBenchMs(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

std::string LibraryBenchCatalogue(int records) {
    const char* words[] = {"red", "car", "rose", "tree", "house", "river", "office", "team", "colour", "sky"};
    const char* types[] = {"Stock Photo - color", "Stock Photo - b&amp;w", "Photo Object", "Vector"};
    std::string xml = "<images>";
    unsigned seed = 7;
    for (int i = 0; i < records; ++i) {
        seed = seed * 1103515245u + 12345u;
        const char* a = words[(seed >> 16) % 10];
        const char* b = words[(seed >> 20) % 10];
        xml += "<image><name>" + std::string(a) + " " + b + "</name><keywords>[" + a + "][" + b +
               "]</keywords><category>Nature</category><type>" + types[(seed >> 24) % 4] + "</type><file>p" +
               std::to_string(i) + ".jpg</file></image>";
    }
    return xml + "</images>";
}

void LibraryBenchRun(const kv::XmlDocument& doc, const char* label, const std::vector<CString>& keywords) {
    const kv::LibraryTypes all{TRUE, TRUE, TRUE, TRUE};
    int listed = 0;
    const auto a = Clock::now();
    kv::SearchLibraryCatalogue(doc, keywords, u"All", all, 1, [&listed](const CString&) {
        ++listed;
        return true;
    });
    const auto b = Clock::now();
    std::printf("%-28s %4d results  %8.2f ms\n", label, listed, LibraryBenchMs(a, b));
}
} // namespace

int main() {
    kv::XmlDocument doc;
    const auto a = Clock::now();
    if (!doc.LoadXml(LibraryBenchCatalogue(20000))) {
        std::printf("catalogue not loaded\n");
        return 1;
    }
    std::printf("%-28s              %8.2f ms\n", "load 20,000 records", LibraryBenchMs(a, Clock::now()));
    LibraryBenchRun(doc, "keywords red, car", {u"red", u"car"});
    LibraryBenchRun(doc, "any keyword (no match all)", {u"sky", u"missing"});
    LibraryBenchRun(doc, "random sample", {});
    return 0;
}
