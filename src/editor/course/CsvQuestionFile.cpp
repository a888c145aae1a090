/*
 * Streams a question file from disk in two passes over the same open file. The first only settles
 * the encoding; the second decodes each line, has CsvQuestionLines parse it and hands questions to
 * the caller's take, while lines that give a message go into the report. CsvProblemsText turns
 * that report into one text afterwards.
 */
#include "editor/course/CsvQuestionFile.h"

#include "platform/base/files/FileException.h"
#include "platform/base/files/ReadOnlyFile.h"
#include "platform/base/strings/CodePage.h"

#include <string>
#include <string_view>

namespace kv::editor {

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutMark(std::string_view line, int number) {
    if (number == 1 && line.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        line.remove_prefix(kByteOrderMark.size());
    }
    return line;
}

// Whether every line that is read whole is UTF-8 (a cut line is reported, never decoded).
bool AllLinesUtf8(kv::ReadOnlyFile& file) {
    std::string line;
    bool cut = false;
    for (int number = 1; file.ReadLine(line, kCsvLineLimit, cut); ++number) {
        if (!cut && !IsValidUtf8Text(WithoutMark(line, number))) {
            return false;
        }
    }
    return true;
}

void AddProblem(CsvFileReport& report, int number, const CString& message) {
    // The list stops at the limit but the count goes on, so CsvProblemsText can tell how many were
    // left out.
    if (report.problems.size() < kCsvProblemsShown) {
        report.problems.emplace_back(number, message);
    }
    ++report.problemCount;
}
} // namespace

CsvFileReport ReadCsvQuestionFile(const CString& path, const std::function<bool(const CsvQuestion&)>& take) {
    CsvFileReport report;
    kv::ReadOnlyFile file;
    if (!file.OpenToRead(path, kCsvFileLimit)) {
        report.failure = file.OpenFailureText(path, u"CSV question file");
        return report;
    }
    try {
        // The encoding must be known before the first question goes out, as one invalid line near
        // the end switches the whole file to Windows-1252.
        const bool utf8 = AllLinesUtf8(file);
        file.SeekToBegin();
        // One parser serves the whole pass, since it remembers that it has already reported an
        // unknown type.
        CsvQuestionLines lines;
        std::string bytes;
        bool cut = false;
        for (int number = 1; file.ReadLine(bytes, kCsvLineLimit, cut); ++number) {
            if (cut) {
                AddProblem(
                    report, number,
                    CString::Formatted(u"The line is longer than %s.", kv::ByteCountText(kCsvLineLimit)));
                continue;
            }
            const std::string_view line = WithoutMark(bytes, number);
            std::optional<CsvEntry> entry =
                lines.Take(utf8 ? CString::FromUtf8(line) : kv::AnsiToString(line));
            if (!entry) {
                continue;
            }
            if (!entry->isQuestion) {
                AddProblem(report, number, entry->message);
                continue;
            }
            ++report.questionCount;
            // The question is counted before take is asked, so the one at which take stops is
            // included in questionCount.
            if (!take(entry->question)) {
                break;
            }
        }
    } catch (const CFileException& e) {
        // Questions already handed to take are not called back, so failure can stand beside counts
        // above zero.
        report.failure = CString::Formatted(u"Unable to read the file %s (%s).", path, e.GetErrorMessage());
    }
    return report;
}

CString CsvProblemsText(const CsvFileReport& report) {
    if (report.problemCount == 0) {
        return CString();
    }
    CString text = report.problemCount == 1
                       ? CString(u"One line of the file gave no question:")
                       : CString::Formatted(u"%d lines of the file gave no question:", report.problemCount);
    for (const auto& [number, message] : report.problems) {
        text += CString::Formatted(u"\nLine %d: %s", number, message);
    }
    // With 23 problems, 20 are listed and the text ends with "... and 3 more."
    const int more = report.problemCount - static_cast<int>(report.problems.size());
    if (more > 0) {
        text += CString::Formatted(u"\n... and %d more.", more);
    }
    return text;
}

} // namespace kv::editor
