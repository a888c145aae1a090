/*
 * Reduces typed text to an identifier by copying the permitted characters in order, so "My
 * Page-2!" becomes "mypage-2" and a text without any becomes empty.
 */
#include "qeditors/Identifiers.h"

#include <string>

namespace kv::qeditors {
void SanitiseIdentifier(CString& text) {
    std::u16string kept;
    const std::u16string source = text.GetString();
    kept.reserve(source.size());
    for (char16_t c : source) {
        if (c >= u'A' && c <= u'Z') {
            kept.push_back(static_cast<char16_t>(c - u'A' + u'a'));
        } else if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_') {
            kept.push_back(c);
        }
    }
    text = CString(kept.c_str());
}
} // namespace kv::qeditors
