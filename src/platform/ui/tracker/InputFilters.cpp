/*
 * Keeps one shared list of input filters, sorted by ascending priority, and passes a message
 * through it until a filter consumes it. The window layer's input hook points at RunFilters as
 * long as the list holds an entry: adding installs it, removing the last entry clears it.
 */
#include "platform/ui/tracker/InputFilters.h"

#include "platform/ui/window/NativePeer.h"

#include <algorithm>
#include <vector>

namespace kv::ui {

namespace {
struct Entry {
    int id;
    int priority;
    InputFilter filter;
};

std::vector<Entry>& Filters() {
    static std::vector<Entry> filters;
    return filters;
}

int g_nextId = 1;

bool RunFilters(MSG& msg) {
    // A copy: filters may add or remove filters while they run.
    const std::vector<Entry> filters = Filters();
    // A filter removed by an earlier one during this message still runs once from the copy. All of
    // them share the same MSG, so later filters see what earlier ones changed.
    for (const Entry& e : filters) {
        if (e.filter(msg)) {
            return true;
        }
    }
    return false;
}
} // namespace

int AddInputFilter(int priority, InputFilter filter) {
    std::vector<Entry>& f = Filters();
    const int id = g_nextId++;
    f.push_back({id, priority, std::move(filter)});
    // Stable, so filters of equal priority run in the order they were added.
    std::stable_sort(f.begin(), f.end(),
                     [](const Entry& a, const Entry& b) { return a.priority < b.priority; });
    SetInputHook(RunFilters);
    return id;
}

void RemoveInputFilter(int id) {
    std::vector<Entry>& f = Filters();
    f.erase(std::remove_if(f.begin(), f.end(), [id](const Entry& e) { return e.id == id; }), f.end());
    if (f.empty()) {
        SetInputHook(nullptr);
    }
}

bool IsClientMouseMessage(UINT m) {
    switch (m) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
        return true;
    default:
        return false;
    }
}

} // namespace kv::ui
