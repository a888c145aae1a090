// Median cut over a histogram of 5-bit-per-channel cells, and mapping through a cache of the nearest
// entry for each 6-bit-per-channel cell.
#include "platform/image/Quantise.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace kv::image {
namespace {
// A cell index packs the top 5 bits of red, green and blue, red highest, so there are 32768 cells.
constexpr int kCellBits = 5;
constexpr int kCells = 1 << (3 * kCellBits);

// The sums keep the full 8-bit values, so a palette entry becomes the mean of the real colours and
// not the centre of a cell.
struct Cell {
    std::uint32_t count = 0;
    std::uint64_t sum[3] = {0, 0, 0}; // red, green, blue
};

// The bounds are in 5-bit units. They start inverted (lo 31, hi 0) so that the first cell measured
// sets both.
struct Box {
    std::vector<int> cells; // indexes of occupied cells
    std::uint64_t count = 0;
    int lo[3] = {31, 31, 31};
    int hi[3] = {0, 0, 0};
};

// Channel 0 is red, 1 green and 2 blue: cell 31745 (31 << 10 | 1) gives 31, 0 and 1.
int Channel(int cell, int c) {
    return (cell >> (kCellBits * (2 - c))) & ((1 << kCellBits) - 1);
}

// Recomputes everything from the cell list, so it must run again whenever that list changes: the
// count picks the next box to split and divides the sums at the end.
void Measure(Box& b, const std::vector<Cell>& cells) {
    b.count = 0;
    for (int c = 0; c < 3; ++c) {
        b.lo[c] = 31;
        b.hi[c] = 0;
    }
    for (int i : b.cells) {
        b.count += cells[static_cast<size_t>(i)].count;
        for (int c = 0; c < 3; ++c) {
            b.lo[c] = std::min(b.lo[c], Channel(i, c));
            b.hi[c] = std::max(b.hi[c], Channel(i, c));
        }
    }
}

// On a tie the earlier channel wins, in the order red, green, blue.
int LongestAxis(const Box& b) {
    int best = 0;
    for (int c = 1; c < 3; ++c) {
        if (b.hi[c] - b.lo[c] > b.hi[best] - b.lo[best]) {
            best = c;
        }
    }
    return best;
}

int Distance(const RGBQUAD& p, int r, int g, int b) {
    int dr = p.rgbRed - r, dg = p.rgbGreen - g, db = p.rgbBlue - b;
    return dr * dr + dg * dg + db * db;
}
} // namespace

// Returns fewer entries than asked for when the picture has fewer occupied cells, and none when
// every pixel is skipped or colours is 0.
std::vector<RGBQUAD> MedianCutPalette(const Raster& s, size_t colours, const std::vector<bool>& skip) {
    std::vector<Cell> cells(kCells);
    size_t n = static_cast<size_t>(s.width) * s.height;
    for (size_t i = 0; i < n; ++i) {
        if (!skip.empty() && skip[i]) {
            continue;
        }
        const std::uint8_t* p = &s.pixels[i * 3];
        // Pixels are stored blue, green, red, so p[2] is the red that goes into the high bits.
        int cell = ((p[2] >> 3) << 10) | ((p[1] >> 3) << 5) | (p[0] >> 3);
        Cell& c = cells[static_cast<size_t>(cell)];
        ++c.count;
        c.sum[0] += p[2];
        c.sum[1] += p[1];
        c.sum[2] += p[0];
    }
    std::vector<Box> boxes(1);
    for (int i = 0; i < kCells; ++i) {
        if (cells[static_cast<size_t>(i)].count) {
            boxes[0].cells.push_back(i);
        }
    }
    if (boxes[0].cells.empty() || colours == 0) {
        return {};
    }
    Measure(boxes[0], cells);
    while (boxes.size() < colours) {
        // Split the box with the most pixels among those that still hold more than one cell.
        int pick = -1;
        for (size_t k = 0; k < boxes.size(); ++k) {
            if (boxes[k].cells.size() > 1 &&
                (pick < 0 || boxes[k].count > boxes[static_cast<size_t>(pick)].count)) {
                pick = static_cast<int>(k);
            }
        }
        if (pick < 0) {
            break;
        }
        // This reference points into boxes, so it must not be used after the push_back below,
        // which may move the elements.
        Box& b = boxes[static_cast<size_t>(pick)];
        int axis = LongestAxis(b);
        std::sort(b.cells.begin(), b.cells.end(),
                  [&](int x, int y) { return Channel(x, axis) < Channel(y, axis); });
        // The median pixel, with at least one cell on each side.
        std::uint64_t half = b.count / 2, seen = 0;
        size_t cut = 1;
        // Stopping before the last cell keeps the second half non-empty. With counts 1, 1, 8, half
        // is 5 and is never reached, so cut ends at 2 and the last cell stands alone.
        for (size_t k = 0; k + 1 < b.cells.size(); ++k) {
            seen += cells[static_cast<size_t>(b.cells[k])].count;
            cut = k + 1;
            if (seen >= half) {
                break;
            }
        }
        Box other;
        other.cells.assign(b.cells.begin() + static_cast<long>(cut), b.cells.end());
        b.cells.resize(cut);
        Measure(b, cells);
        Measure(other, cells);
        boxes.push_back(std::move(other));
    }
    std::vector<RGBQUAD> palette;
    for (const Box& b : boxes) {
        std::uint64_t sum[3] = {0, 0, 0};
        for (int i : b.cells) {
            for (int c = 0; c < 3; ++c) {
                sum[c] += cells[static_cast<size_t>(i)].sum[c];
            }
        }
        // Rounds to nearest: a sum of 5 over 2 pixels gives (5 + 1) / 2 = 3. The count is never 0,
        // since each box keeps at least one occupied cell.
        auto mean = [&](int c) { return static_cast<BYTE>((sum[c] + b.count / 2) / b.count); };
        palette.push_back({mean(2), mean(1), mean(0), 0});
    }
    return palette;
}

void MapToPalette(const Raster& s, const std::vector<RGBQUAD>& palette, size_t first, bool errorDiffusion,
                  const std::vector<bool>& skip, std::vector<std::uint8_t>& indexes) {
    int w = s.width, h = s.height;
    // Resizing keeps the values already there, which is how skipped pixels retain their index;
    // added elements are 0.
    indexes.resize(static_cast<size_t>(w) * h);
    if (palette.size() <= first) {
        return;
    }
    // Nearest entry of each 6-bit cell, found on first use.
    std::vector<std::int16_t> cache(1 << 18, -1);
    auto nearest = [&](int r, int g, int b) {
        int cell = ((r >> 2) << 12) | ((g >> 2) << 6) | (b >> 2);
        std::int16_t& hit = cache[static_cast<size_t>(cell)];
        if (hit < 0) {
            // Measures from the middle of the cell (201 becomes 202), so the cached answer doesn't
            // depend on which pixel reached the cell first.
            int cr = (r & ~3) | 2, cg = (g & ~3) | 2, cb = (b & ~3) | 2;
            size_t best = first;
            int bestD = Distance(palette[first], cr, cg, cb);
            for (size_t k = first + 1; k < palette.size(); ++k) {
                int d = Distance(palette[k], cr, cg, cb);
                // Among equally near entries the lowest index wins.
                if (d < bestD) {
                    bestD = d;
                    best = k;
                }
            }
            hit = static_cast<std::int16_t>(best);
        }
        return static_cast<size_t>(hit);
    };
    // Error rows of the current and the next line, in red, green, blue, with a pixel of margin each side.
    std::vector<int> err0(errorDiffusion ? static_cast<size_t>(w + 2) * 3 : 0), err1(err0.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            size_t i = static_cast<size_t>(y) * w + x;
            if (!skip.empty() && skip[i]) {
                continue;
            }
            const std::uint8_t* p = &s.pixels[i * 3];
            int want[3] = {p[2], p[1], p[0]};
            if (errorDiffusion) {
                for (int c = 0; c < 3; ++c) {
                    // Errors are held in sixteenths and divided only here. The clamp also keeps
                    // the cache index in range, as nearest expects 0 to 255.
                    want[c] = std::clamp(want[c] + err0[static_cast<size_t>(x + 1) * 3 + c] / 16, 0, 255);
                }
            }
            size_t k = nearest(want[0], want[1], want[2]);
            // Indexes are one byte wide, so the palette must not exceed 256 entries.
            indexes[i] = static_cast<std::uint8_t>(k);
            if (errorDiffusion) {
                const RGBQUAD& q = palette[k];
                int got[3] = {q.rgbRed, q.rgbGreen, q.rgbBlue};
                for (int c = 0; c < 3; ++c) {
                    // The weights 7, 3, 5 and 1 add up to 16, so the whole error is handed on: an
                    // error of 32 adds 224 to the right-hand slot, which is 14 once divided.
                    int e = want[c] - got[c];
                    err0[static_cast<size_t>(x + 2) * 3 + c] += e * 7;
                    err1[static_cast<size_t>(x) * 3 + c] += e * 3;
                    err1[static_cast<size_t>(x + 1) * 3 + c] += e * 5;
                    err1[static_cast<size_t>(x + 2) * 3 + c] += e;
                }
            }
        }
        if (errorDiffusion) {
            // The next line's errors become current, and the used row is cleared because the loop
            // only adds to it.
            std::swap(err0, err1);
            std::fill(err1.begin(), err1.end(), 0);
        }
    }
}

} // namespace kv::image
