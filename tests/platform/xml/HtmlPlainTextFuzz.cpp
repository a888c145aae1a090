// Any bytes read as an author's HTML for its plain text.
#include "platform/xml/HtmlPlainText.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const CString html = CString::FromUtf8(std::string(reinterpret_cast<const char*>(data), size));
    volatile int units = kv::HtmlPlainText(html).GetLength();
    (void)units;
    return 0;
}
