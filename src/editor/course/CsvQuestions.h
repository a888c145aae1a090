// The question file of "Import questions from CSV file...": one question per line, its fields cut
// at commas. Reads the file's text and gives, line by line, a question to build or a message.
#pragma once

#include "platform/base/strings/CString.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kv::editor {

enum class CsvQuestionKind { CompleteParagraph, Dropdown, FillBlanks, MultipleChoice, TrueFalse };

struct CsvQuestion {
    CsvQuestionKind kind = CsvQuestionKind::CompleteParagraph;
    CString instruction;
    CString correctFeedback;
    CString wrongFeedback;
    // The paragraph (CP, DD, FB), the question text (MC) or the statement (TF).
    CString text;
    std::array<CString, 10> words;  // CP, DD, FB
    std::array<CString, 5> options; // MC, TF
    std::array<BOOL, 5> correct{};  // MC, TF
    BOOL oneAnswer = FALSE;         // MC: answer mode "1"
};

// One line of the file: a question, or the message it gives (then nothing is built for it).
struct CsvEntry {
    bool isQuestion = false;
    CsvQuestion question;
    CString message;
};

// The fields of one line: cut at every comma, each trimmed, "&#44;" a comma and "&#10;" a line
// feed; empty fields keep their places, empty fields at the end are dropped. No more than
// maxFields are taken (the rest of the line is not looked at).
std::vector<CString> SplitCsvFields(const CString& line, size_t maxFields = SIZE_MAX);

// Whether the bytes are valid UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsValidUtf8Text(std::string_view bytes);

// The file's bytes as text: UTF-8 (a byte-order mark skipped) when they are valid UTF-8, else
// Windows-1252.
CString DecodeCsvBytes(std::string_view bytes);

// Every line that is not a comment ("#" first) and has a field, in file order: the question it
// describes, "Insufficient data for ... question." when it is too short, or, for the first line of
// an unknown type only, "Invalid data in CSV file." (later unknown lines give nothing).
std::vector<CsvEntry> ReadCsvQuestions(const CString& text);

// ReadCsvQuestions a line at a time, for a file read as a stream.
class CsvQuestionLines {
public:
    // The entry of one line (its "\n" taken off, a "\r" before it may stay), or nothing for a line
    // that gives none.
    std::optional<CsvEntry> Take(CString line);

private:
    bool m_toldInvalid = false;
};

} // namespace kv::editor
