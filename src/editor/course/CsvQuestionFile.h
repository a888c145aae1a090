// The question file of "Import questions from CSV file..." read from disk as a stream: only a
// regular file of at most kCsvFileLimit, one line held at a time, and the lines that give no
// question gathered for one message.
#pragma once

#include "editor/course/CsvQuestions.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace kv::editor {

constexpr std::uint64_t kCsvFileLimit = std::uint64_t{16} << 20;
// A longer line gives no question: it is reported and read past.
constexpr size_t kCsvLineLimit = size_t{256} << 10;
// How many of the lines that gave no question the message names.
constexpr size_t kCsvProblemsShown = 20;

struct CsvFileReport {
    // Why the file was not read at all; empty when it was.
    CString failure;
    // The first kCsvProblemsShown lines that gave a message instead of a question: line number
    // (from 1) and message.
    std::vector<std::pair<int, CString>> problems;
    int problemCount = 0;
    int questionCount = 0;
};

// Reads the file at path line by line and hands each question to take in file order; take
// returns false to stop. The text is UTF-8 (a byte-order mark skipped) when every line is, else
// Windows-1252, as DecodeCsvBytes decides for the whole.
CsvFileReport ReadCsvQuestionFile(const CString& path, const std::function<bool(const CsvQuestion&)>& take);

// The one message for the lines that gave no question ("" when there are none): each shown line
// with its number, then how many more there are.
CString CsvProblemsText(const CsvFileReport& report);

} // namespace kv::editor
