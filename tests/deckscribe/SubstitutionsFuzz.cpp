// Any bytes as substitutions.txt: parsed, and the table applied to a text holding every kind of
// character the CDATA writer must make safe.
#include "deckscribe/SlideXmlText.h"
#include "deckscribe/Substitutions.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::deckscribe::SubstitutionTable table;
    CString error;
    if (kv::deckscribe::ParseSubstitutions(std::string_view(reinterpret_cast<const char*>(data), size), table,
                                           error) &&
        table.size() < 64) {
        std::u16string text = u"a]]>b\x0b\r\n\x01\u201c &<>";
        text += static_cast<char16_t>(0xd800); // an unpaired surrogate
        const std::string xml = kv::deckscribe::EscapeCData(table, CString(text));
        if (xml.rfind("<![CDATA[", 0) != 0) {
            __builtin_trap();
        }
    }
    return 0;
}
