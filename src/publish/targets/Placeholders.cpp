/*
 * Fills placeholders by walking the text once from left to right and building a new string, trying
 * the list in order at each position.
 */
#include "publish/targets/Placeholders.h"

namespace kv::targets {
CString FillPlaceholders(const CString& text, const Replacements& values) {
    const std::u16string& t = text.str();
    std::u16string out;
    out.reserve(t.size());
    size_t i = 0;
    while (i < t.size()) {
        bool replaced = false;
        for (const auto& [placeholder, value] : values) {
            const std::u16string& p = placeholder.str();
            // An empty placeholder would match everywhere without moving i forward, and the loop
            // would never end.
            if (!p.empty() && t.compare(i, p.size(), p) == 0) {
                out += value.str();
                i += p.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            out += t[i++];
        }
    }
    return CString(std::move(out));
}
} // namespace kv::targets
