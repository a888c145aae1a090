/*
 * Keeps one process-wide list of spans over arrays that callers own, and answers an id by scanning
 * those spans from the newest to the oldest. One mutex covers both adding and searching. The
 * entries are not copied, so an added array must stay alive and unchanged for as long as lookups
 * may run.
 */
#include "platform/base/strings/StringTable.h"

#include <algorithm>
#include <mutex>
#include <span>
#include <vector>

namespace kv {
namespace {
std::mutex& TablesLock() {
    static std::mutex lock;
    return lock;
}

std::vector<std::span<const StringResource>>& Tables() {
    static std::vector<std::span<const StringResource>> tables;
    return tables;
}
} // namespace

void AddStringTable(const StringResource* table, std::size_t count) {
    const std::lock_guard<std::mutex> hold(TablesLock());
    auto& tables = Tables();
    // A table is recognised by its address alone, so the same array with another count is ignored
    // too.
    if (std::none_of(tables.begin(), tables.end(), [&](const auto& t) { return t.data() == table; })) {
        tables.emplace_back(table, count);
    }
}

const char16_t* FindStringResource(UINT id) {
    const std::lock_guard<std::mutex> hold(TablesLock());
    const auto& tables = Tables();
    for (auto t = tables.rbegin(); t != tables.rend(); ++t) {
        const auto it =
            std::find_if(t->begin(), t->end(), [id](const StringResource& e) { return e.id == id; });
        if (it != t->end()) {
            return it->text;
        }
    }
    return nullptr;
}
} // namespace kv
