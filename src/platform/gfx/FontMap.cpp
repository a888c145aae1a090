/*
 * Replaces common Windows face names with Liberation and DejaVu families through a fixed table, so
 * that texts get a font of a similar kind.
 */
#include "platform/gfx/FontMap.h"

#include <algorithm>
#include <cctype>

namespace kv::gfx {

// Case and trailing spaces are ignored: "Arial " is looked up as "arial". An empty name gives the
// default sans family.
std::string MapFaceName(std::string_view face) {
    std::string key(face);
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    while (!key.empty() && key.back() == ' ') {
        key.pop_back();
    }
    struct Entry {
        const char* face;
        const char* family;
    };
    static const Entry table[] = {
        {"", "Liberation Sans"},
        {"arial", "Liberation Sans"},
        {"helvetica", "Liberation Sans"},
        {"arial narrow", "Liberation Sans Narrow"},
        {"times new roman", "Liberation Serif"},
        {"times", "Liberation Serif"},
        {"courier new", "Liberation Mono"},
        {"courier", "Liberation Mono"},
        {"consolas", "Liberation Mono"},
        {"lucida console", "Liberation Mono"},
        {"ms sans serif", "Liberation Sans"},
        {"microsoft sans serif", "Liberation Sans"},
        {"ms shell dlg", "Liberation Sans"},
        {"ms shell dlg 2", "Liberation Sans"},
        {"system", "Liberation Sans"},
        {"tahoma", "Liberation Sans"},
        {"segoe ui", "Liberation Sans"},
        {"verdana", "DejaVu Sans"},
        {"georgia", "DejaVu Serif"},
    };
    // Entries are compared in full, so table keys must be lower case without trailing spaces.
    for (const Entry& e : table) {
        if (key == e.face) {
            return e.family;
        }
    }
    // A name without an entry is returned as given, with its case and spaces.
    return std::string(face);
}

} // namespace kv::gfx
