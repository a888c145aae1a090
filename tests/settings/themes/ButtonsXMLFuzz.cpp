// Any bytes read as a theme's buttons.xml.
#include "settings/themes/ButtonsXMLHandler.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// The parse result is ignored on purpose: whenever the handler yields a set, even after broken
// input, its lookups have to hold up.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ButtonsXMLHandler handler;
    kv::SaxReader reader;
    reader.putContentHandler(&handler);
    reader.parseBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    if (std::unique_ptr<ButtonsFromXML> set = handler.TakeResult()) {
        // Starts one below the first kind and ends one past unknown, to reach lookups that can't
        // match a named kind.
        for (int kind = -1; kind <= kButtonUnknown + 1; ++kind) {
            if (ButtonFromXML* b = set->FindButton(kind)) {
                (void)b->m_strLabel.GetLength();
            }
        }
        // -1 and 2 lie just outside the two font records.
        for (int i = -1; i <= 2; ++i) {
            (void)(set->GetFontFamily(i) + set->GetFontSize(i) + set->GetTextAlign(i));
        }
    }
    return 0;
}
