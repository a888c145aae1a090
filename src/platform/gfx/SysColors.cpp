/*
 * Answers colour, brush and metric queries from one process-wide set of tables that the override
 * functions can change. The tables are filled with defaults on first use, and a single mutex
 * guards them all. A solid brush is created when an index is first asked for, kept for later
 * calls, and deleted when that colour is overridden, so the next request builds one from the new
 * colour. Indexes outside the tables read as zero or null and are ignored on writes.
 */
#include "platform/gfx/SysColors.h"

#include "platform/gfx/Gdi.h"

#include <array>
#include <mutex>

namespace {
struct Tables {
    std::mutex mutex;
    std::array<COLORREF, KV_SYSCOLOR_COUNT> colors{};
    std::array<HBRUSH, KV_SYSCOLOR_COUNT> brushes{};
    std::array<int, 100> metrics{};
    Tables() {
        // The position in this list is the colour index, so the order must follow the COLOR_
        // constants: entry 13, RGB(51, 153, 255), is what COLOR_HIGHLIGHT reads.
        const COLORREF c[KV_SYSCOLOR_COUNT] = {
            RGB(200, 200, 200), RGB(0, 0, 0),       RGB(153, 180, 209), RGB(191, 205, 219),
            RGB(240, 240, 240), RGB(255, 255, 255), RGB(100, 100, 100), RGB(0, 0, 0),
            RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(180, 180, 180), RGB(244, 247, 252),
            RGB(171, 171, 171), RGB(51, 153, 255),  RGB(255, 255, 255), RGB(240, 240, 240),
            RGB(160, 160, 160), RGB(109, 109, 109), RGB(0, 0, 0),       RGB(67, 78, 84),
            RGB(255, 255, 255), RGB(105, 105, 105), RGB(227, 227, 227), RGB(0, 0, 0),
            RGB(255, 255, 225), RGB(181, 181, 181), RGB(0, 102, 204),   RGB(185, 209, 234),
            RGB(215, 228, 242), RGB(51, 153, 255),  RGB(240, 240, 240)};
        for (int i = 0; i < KV_SYSCOLOR_COUNT; ++i) {
            colors[static_cast<size_t>(i)] = c[i];
        }
        // Slots not set below stay 0 from the member initialiser, so GetSystemMetrics gives 0 for
        // them just as it does for a bad index.
        auto set = [&](int i, int v) { metrics[static_cast<size_t>(i)] = v; };
        set(SM_CXSCREEN, 1920);
        set(SM_CYSCREEN, 1080);
        set(SM_CXVSCROLL, 17);
        set(SM_CYHSCROLL, 17);
        set(SM_CYVSCROLL, 17);
        set(SM_CXHSCROLL, 17);
        set(SM_CYVTHUMB, 17);
        set(SM_CXHTHUMB, 17);
        set(SM_CYCAPTION, 22);
        set(SM_CXBORDER, 1);
        set(SM_CYBORDER, 1);
        set(SM_CXDLGFRAME, 3);
        set(SM_CYDLGFRAME, 3);
        set(SM_CXFRAME, 8);
        set(SM_CYFRAME, 8);
        set(SM_CXICON, 32);
        set(SM_CYICON, 32);
        set(SM_CXCURSOR, 32);
        set(SM_CYCURSOR, 32);
        set(SM_CYMENU, 20);
        set(SM_CXFULLSCREEN, 1920);
        set(SM_CYFULLSCREEN, 1017);
        set(SM_CXMIN, 136);
        set(SM_CYMIN, 39);
        set(SM_CXSIZE, 36);
        set(SM_CYSIZE, 22);
        set(SM_CXDOUBLECLK, 4);
        set(SM_CYDOUBLECLK, 4);
        set(SM_CXEDGE, 2);
        set(SM_CYEDGE, 2);
        set(SM_CXSMICON, 16);
        set(SM_CYSMICON, 16);
        set(SM_CXMENUCHECK, 13);
        set(SM_CYMENUCHECK, 13);
        set(SM_CXDRAG, 4);
        set(SM_CYDRAG, 4);
        set(SM_CXVIRTUALSCREEN, 1920);
        set(SM_CYVIRTUALSCREEN, 1080);
        set(SM_CMONITORS, 1);
        set(SM_CXFOCUSBORDER, 1);
        set(SM_CYFOCUSBORDER, 1);
    }
};
Tables& T() {
    // Allocated once and not deleted, so code running during static destruction can still reach
    // the mutex and the tables.
    static Tables* t = new Tables();
    return *t;
}
} // namespace

DWORD GetSysColor(int index) {
    if (index < 0 || index >= KV_SYSCOLOR_COUNT) {
        return 0;
    }
    std::lock_guard lock(T().mutex);
    return T().colors[static_cast<size_t>(index)];
}

HBRUSH GetSysColorBrush(int index) {
    if (index < 0 || index >= KV_SYSCOLOR_COUNT) {
        return nullptr;
    }
    // The colour is fetched before the lock is taken because GetSysColor locks the same
    // non-recursive mutex.
    COLORREF c = GetSysColor(index);
    std::lock_guard lock(T().mutex);
    auto& b = T().brushes[static_cast<size_t>(index)];
    if (!b) {
        b = CreateSolidBrush(c);
    }
    return b;
}

int GetSystemMetrics(int index) {
    if (index < 0 || index >= 100) {
        return 0;
    }
    std::lock_guard lock(T().mutex);
    return T().metrics[static_cast<size_t>(index)];
}

namespace kv::gfx {
void SetSysColorOverride(int index, COLORREF color) {
    if (index < 0 || index >= KV_SYSCOLOR_COUNT) {
        return;
    }
    std::lock_guard lock(T().mutex);
    // The mask drops the top byte, so 0x02123456 is stored as 0x123456.
    T().colors[static_cast<size_t>(index)] = color & 0xFFFFFF;
    auto& b = T().brushes[static_cast<size_t>(index)];
    if (b) {
        // A handle returned earlier for this index refers to the deleted brush, so callers must
        // fetch it again after an override.
        DeleteObject(b);
        b = nullptr;
    }
}

void SetSystemMetricOverride(int index, int value) {
    if (index < 0 || index >= 100) {
        return;
    }
    std::lock_guard lock(T().mutex);
    T().metrics[static_cast<size_t>(index)] = value;
}
} // namespace kv::gfx
