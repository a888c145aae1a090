// Reads arbitrary bytes as a CSV question file: every entry is a question or a message, and a
// question's fields hold no more than the line gave.
#include "editor/course/CsvQuestions.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CString text =
        kv::editor::DecodeCsvBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto entries = kv::editor::ReadCsvQuestions(text);
    for (const auto& e : entries) {
        if (e.isQuestion == !e.message.IsEmpty()) {
            std::abort();
        }
        if (e.isQuestion && e.question.text.GetLength() > text.GetLength()) {
            std::abort();
        }
    }
    return 0;
}
