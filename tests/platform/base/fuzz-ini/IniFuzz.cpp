// Reads arbitrary bytes as an ini file, looks keys up, changes it and checks that a value
// written is the value read back and that writing the text again changes nothing.
#include "platform/base/settings/IniDocument.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    kv::IniDocument doc = kv::IniDocument::Parse(bytes);
    CString value;
    doc.Get("Settings", "UseCustomised", value);
    doc.Get("", "", value);

    const std::string once = doc.Serialize();
    if (kv::IniDocument::Parse(once).Serialize() != once) {
        std::abort();
    }

    // The input's first line, as a value: what is written must read back exactly.
    const CString written = CString::FromUtf8(bytes.substr(0, bytes.find('\n')));
    if (doc.Set("Fuzz", "Value", written)) {
        kv::IniDocument again = kv::IniDocument::Parse(doc.Serialize());
        CString read;
        if (!again.Get("Fuzz", "Value", read) || read != written) {
            std::abort();
        }
    }
    doc.RemoveKey("Settings", "UseCustomised");
    doc.RemoveSection("Library");
    return 0;
}
