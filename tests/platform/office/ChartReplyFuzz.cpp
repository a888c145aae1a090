// Any bytes as the lines the spreadsheet program sends back while it opens and draws a chart
// workbook (the workbook itself is read by that program, never by ours): each line is a value
// or a fault, and a text value holds no more characters than its line has bytes.
#include "platform/office/SpreadsheetService.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start <= bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) {
            end = bytes.size();
        }
        const std::string line = bytes.substr(start, end - start);
        kv::office::CalcValue value;
        kv::office::CalcFault fault;
        if (kv::office::SpreadsheetService::ParseReply(line, value, fault)) {
            if (static_cast<std::size_t>(value.text.GetLength()) > line.size()) {
                __builtin_trap();
            }
        }
        start = end + 1;
    }
    return 0;
}
