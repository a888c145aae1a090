/*
 * Builds two short display strings, one from a list of effects and one from a copy of a text.
 */
#include "richtext/core/TextboxTexts.h"

namespace kv::richtext {
CString FadeTooltipText(const TextEffects& effects) {
    CString text;
    for (const TextEffect& e : effects.records) {
        const char16_t* name = e.kind == 6 ? u"Fade in" : e.kind == 7 ? u"Fade out" : nullptr;
        if (name != nullptr) {
            // The separator waits for a second name, so kinds 6, 3, 7 give "Fade in/Fade out".
            if (!text.IsEmpty()) {
                text += u"/";
            }
            text += name;
        }
    }
    return text;
}

CString SketchOfText(const CString& text) {
    CString sketch = text;
    // The length stays the same: "Hello" becomes "H l o".
    for (int i = 1; i < sketch.GetLength(); i += 2) {
        sketch.SetAt(i, u' ');
    }
    return sketch;
}
} // namespace kv::richtext
