/*
 * Decides whether a theme name can serve as a single path component, refusing special names first,
 * then scanning each character.
 */
#include "shell/ThemeNames.h"

namespace kv {
bool IsPlainThemeName(const CString& theme) {
    if (theme.IsEmpty() || theme == u"." || theme == u"..") {
        return false;
    }
    for (int i = 0; i < theme.GetLength(); ++i) {
        const char16_t c = theme[i];
        if (c < 0x20 || c == 0x7F || c == u'/' || c == u'\\') {
            return false;
        }
    }
    return true;
}
} // namespace kv
