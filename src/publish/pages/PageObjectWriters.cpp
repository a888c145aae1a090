/*
 * Keeps one process-wide table of page-object writers, looked up by type code.
 */
#include "publish/pages/PageObjectWriters.h"

#include <map>

namespace kv {
namespace {
std::map<int, PageObjectWriter>& Writers() {
    static std::map<int, PageObjectWriter> writers;
    return writers;
}
} // namespace

void SetPageObjectWriter(int typeCode, PageObjectWriter writer) {
    if (!writer.contents && !writer.scripts) {
        Writers().erase(typeCode);
    } else {
        Writers()[typeCode] = std::move(writer);
    }
}

const PageObjectWriter* FindPageObjectWriter(int typeCode) {
    const auto it = Writers().find(typeCode);
    // The pointer leads into the map: it holds until that type code is removed, and setting the
    // code again changes the writer behind it.
    return it != Writers().end() ? &it->second : nullptr;
}
} // namespace kv
