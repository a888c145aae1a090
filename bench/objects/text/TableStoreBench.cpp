// Storing and reading back a 20 x 20 table whose every cell holds five links. Prints the times.
#include "objects/text/ComponentTable.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/File.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {
// Takes the earlier time first; fractions of a millisecond are kept.
double Ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}
} // namespace

int main() {
    CComponentTable table(nullptr, 20, 20, 1, 1, 5, RGB(255, 255, 255), u"Prices", 2, TRUE,
                          RGB(200, 220, 240), FALSE, 0, 0);
    // The table is filled once, before the rounds, so building cells and links is not timed.
    table.SetDefaultFont(u"Arial", 10, 0);
    CURLLink link;
    link.Kind = 0;
    link.Address = u"https://example.org/page";
    for (int r = 0; r < 20; ++r) {
        for (int c = 0; c < 20; ++c) {
            table.SetCellText(u"one two three four five and some more words", r, c);
            // Back to front, so that each link's position still names its word.
            const int starts[5] = {30, 19, 14, 8, 4};
            const char16_t* words[5] = {u"some", u"five", u"four", u"three", u"two"};
            for (int k = 0; k < 5; ++k) {
                table.InsertLink(r, c, words[k], starts[k], link);
            }
        }
    }
    std::vector<double> store, load;
    size_t bytes = 0;
    // Each round stores into a new memory file and reads back those same bytes, which gives ten
    // samples for each direction.
    for (int i = 0; i < 10; ++i) {
        CMemFile file;
        auto a = Clock::now();
        {
            // The inner block destroys the archive before the clock is read, so its final flush is
            // counted as storing.
            CArchive ar(&file, CArchive::store);
            table.SerializeComponent(ar);
        }
        store.push_back(Ms(a, Clock::now()));
        bytes = file.Bytes().size();
        // The input file is built before the clock restarts and stays out of the load time.
        CMemFile in(file.Bytes());
        a = Clock::now();
        {
            CArchive ar(&in, CArchive::load);
            unsigned int code = 0;
            ar >> code; // the type code, which the screen reads before the object
            CComponentTable loaded(nullptr);
            // The version is set before reading, so that the new table reads the data under the
            // same version as the one that stored it.
            loaded.SetVersionRead(table.GetVersionRead());
            loaded.SerializeComponent(ar);
        }
        // The loaded table is already destroyed here, so its construction and destruction are part
        // of the load time.
        load.push_back(Ms(a, Clock::now()));
    }
    std::sort(store.begin(), store.end());
    std::sort(load.begin(), load.end());
    // The median needs the sorted samples; with ten of them, index 5 is the sixth smallest, the
    // upper of the two middle values.
    std::printf("20 x 20 table, 5 links a cell, %zu bytes: store median %.2f ms, load median %.2f ms\n",
                bytes, store[store.size() / 2], load[load.size() / 2]);
    return 0;
}
