// Any bytes read as a .docx package.
#include "platform/office/WordReaders.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kv::office::WordDocument doc;
    CString error;
    kv::office::WordLimits limits;
    // 64u << 20 is 67,108,864 bytes, set before the read because the limits go in with the call.
    limits.zip.maxTotalSize = 64u << 20;
    if (kv::office::ReadDocxBytes(std::string(reinterpret_cast<const char*>(data), size), doc, error,
                                  limits)) {
        int position = 0;
        for (const auto& p : doc.paragraphs) {
            // An empty paragraph passes; a gap or overlap does not. After a paragraph 0 to 5, the
            // next must start at 5.
            if (p.start != position || p.end < p.start) {
                __builtin_trap();
            }
            position = p.end;
        }
        (void)kv::office::RangeAsRtf(doc, 0, position);
    }
    return 0;
}
