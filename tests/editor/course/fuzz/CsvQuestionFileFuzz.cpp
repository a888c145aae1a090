// Reads arbitrary bytes as a CSV question file on disk, through the streamed reader: every
// question and reported line lies within the file, and the report never names more lines than
// it counts.
#include "editor/course/CsvQuestionFile.h"

#include "support/FuzzInputFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const kvtest::FuzzInputFile input(u".csv");
    const CString& path = input.Write(data, size);
    int lines = 1;
    for (std::size_t i = 0; i < size; ++i) {
        lines += data[i] == '\n' ? 1 : 0;
    }
    int questions = 0;
    const kv::editor::CsvFileReport report = kv::editor::ReadCsvQuestionFile(path, [&](const auto& q) {
        if (static_cast<std::size_t>(q.text.GetLength()) > size) {
            std::abort();
        }
        ++questions;
        return true;
    });
    if (!report.failure.IsEmpty() || questions != report.questionCount ||
        report.problems.size() > static_cast<std::size_t>(report.problemCount) ||
        report.questionCount + report.problemCount > lines) {
        std::abort();
    }
    for (const auto& [number, message] : report.problems) {
        if (number < 1 || number > lines || message.IsEmpty()) {
            std::abort();
        }
    }
    return 0;
}
