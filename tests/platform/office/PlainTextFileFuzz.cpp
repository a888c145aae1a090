// Any bytes read from disk as a Word .txt source: the paragraphs cover the text in order, and a
// text is read whole or refused with a reason.
#include "platform/office/WordReaders.h"

#include "support/FuzzInputFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const kvtest::FuzzInputFile input(u".txt");
    const CString& path = input.Write(data, size);
    kv::office::WordDocument doc;
    CString error;
    kv::office::WordLimits limits;
    limits.maxParagraphs = 5000;
    if (kv::office::ReadPlainText(path, doc, error, limits)) {
        int position = 0;
        for (const auto& p : doc.paragraphs) {
            if (p.start != position || p.end < p.start) {
                __builtin_trap();
            }
            position = p.end;
        }
        if (static_cast<int>(doc.paragraphs.size()) > limits.maxParagraphs) {
            __builtin_trap();
        }
    } else if (error.IsEmpty()) {
        __builtin_trap();
    }
    return 0;
}
