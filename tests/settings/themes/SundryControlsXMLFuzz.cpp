// Any bytes read as sundry_controls.xml.
#include "settings/themes/SundryControlsXMLHandler.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Whether the parse succeeded makes no difference here: any list the handler gives out is read
// through, including one from input that broke off.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SundryControlsXMLHandler handler;
    kv::SaxReader reader;
    reader.putContentHandler(&handler);
    reader.parseBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    if (std::unique_ptr<SundryControlsFromXML> controls = handler.TakeResult()) {
        long long sum = 0;
        for (const auto& c : controls->m_controls) {
            // Adding up every stored number forces a read of the whole geometry array of each
            // control.
            for (int v : c->m_nGeometry) {
                sum += v;
            }
        }
        (void)sum;
        (void)controls->FindControl(kControlTimer);
    }
    return 0;
}
