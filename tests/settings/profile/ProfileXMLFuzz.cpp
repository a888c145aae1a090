// Reads arbitrary bytes as a profile file and writes what was read. Nothing may crash, leak or
// read out of bounds, and a profile that was read must read again, equal, from its own output.
#include "settings/profile/InternationalProfileXMLHandler.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {
std::unique_ptr<InternationalProfileFromXML> Read(std::string_view bytes) {
    InternationalProfileXMLHandler handler;
    kv::SaxReader reader;
    reader.putContentHandler(&handler);
    if (!reader.parseBytes(bytes)) {
        return nullptr;
    }
    return handler.TakeResult();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::unique_ptr<InternationalProfileFromXML> profile =
        Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!profile) {
        return 0;
    }
    profile->RemoveDuplicateItems();
    while (InternationalProfileItemFromXML* item = profile->GetNextItem(FALSE)) {
        (void)item->GetTextForScript();
    }
    const std::string written = profile->ToXmlBytes();
    std::unique_ptr<InternationalProfileFromXML> again = Read(written);
    if (!again || again->ToXmlBytes() != written) {
        std::abort();
    }
    return 0;
}
