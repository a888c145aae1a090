/*
 * Turns lines of comma-separated text into questions or messages. CsvQuestionLines::Take does the
 * work for one line: it splits the fields, maps the type code to a kind, checks that enough fields
 * are filled and places them by the layout of that kind. ReadCsvQuestions runs it over a text held
 * in memory, with a single CsvQuestionLines so that an unknown type is reported once. The UTF-8
 * check and the decoding of bytes keep no state and know nothing of the fields.
 */
#include "editor/course/CsvQuestions.h"

#include "platform/base/strings/CodePage.h"

namespace kv::editor {

namespace {
constexpr int kCsvMaxFields = 15; // after the type

} // namespace

// The lead byte gives the number of continuation bytes and the top bits of the value, and each
// continuation byte adds six bits. C3 A9, for example, gives 3 and then (3 << 6) | 0x29 = 0xE9.
// Empty input is valid.
bool IsValidUtf8Text(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int more = 0;
        unsigned cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            more = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the bytes is invalid; the test also keeps the reads
        // below in range.
        if (i + static_cast<size_t>(more) >= s.size()) {
            return false;
        }
        for (int k = 1; k <= more; ++k) {
            const auto d = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((d & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (d & 0x3F);
        }
        // The smallest value that needs each length, indexed by the number of continuation bytes.
        // C0 80 decodes to 0, which is below 0x80, and is refused as overlong.
        const unsigned least[] = {0, 0x80, 0x800, 0x10000};
        if (cp < least[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += static_cast<size_t>(more) + 1;
    }
    return true;
}

namespace {
CsvEntry MessageEntry(const CString& text) {
    CsvEntry entry;
    entry.message = text;
    return entry;
}

const char16_t* CsvShortMessage(CsvQuestionKind kind) {
    switch (kind) {
    case CsvQuestionKind::CompleteParagraph:
        return u"Insufficient data for Complete Paragraph question.";
    case CsvQuestionKind::Dropdown:
        return u"Insufficient data for Dropdown question.";
    case CsvQuestionKind::FillBlanks:
        return u"Insufficient data for Fill in the Blanks question.";
    case CsvQuestionKind::MultipleChoice:
        return u"Insufficient data for Multiple Choice question.";
    case CsvQuestionKind::TrueFalse:
        return u"Insufficient data for True/False question.";
    }
    return u"";
}

bool CsvKindOf(CString type, CsvQuestionKind& kind) {
    // type is a copy, so codes match in either case without changing the caller's field.
    type.MakeUpper();
    if (type == u"CP") {
        kind = CsvQuestionKind::CompleteParagraph;
    } else if (type == u"DD") {
        kind = CsvQuestionKind::Dropdown;
    } else if (type == u"FB") {
        kind = CsvQuestionKind::FillBlanks;
    } else if (type == u"MC") {
        kind = CsvQuestionKind::MultipleChoice;
    } else if (type == u"TF") {
        kind = CsvQuestionKind::TrueFalse;
    } else {
        return false;
    }
    return true;
}
} // namespace

std::vector<CString> SplitCsvFields(const CString& line, size_t maxFields) {
    std::vector<CString> fields;
    int start = 0;
    while (fields.size() < maxFields) {
        const int comma = line.Find(u',', start);
        CString field = comma < 0 ? line.Mid(start) : line.Mid(start, comma - start);
        // The order matters: cutting comes first so that "&#44;" does not split a field, and
        // trimming comes before the replacements so that a line feed written as "&#10;" at the
        // edge of a field survives.
        field.Trim();
        field.Replace(CString(u"&#44;"), CString(u","));
        field.Replace(CString(u"&#10;"), CString(u"\n"));
        fields.push_back(field);
        if (comma < 0) {
            break;
        }
        start = comma + 1;
    }
    // The size then reaches only to the last filled field, which the length check in Take relies
    // on: "TF,a,b,," leaves three fields, two after the type.
    while (!fields.empty() && fields.back().IsEmpty()) {
        fields.pop_back();
    }
    return fields;
}

CString DecodeCsvBytes(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
    }
    if (IsValidUtf8Text(bytes)) {
        return CString::FromUtf8(bytes);
    }
    return kv::AnsiToString(bytes);
}

std::optional<CsvEntry> CsvQuestionLines::Take(CString line) {
    line.TrimRight(u'\r');
    if (!line.IsEmpty() && line[0] == u'#') {
        return std::nullopt;
    }
    // One more than the limit, because the type itself sits at index 0.
    std::vector<CString> f = SplitCsvFields(line, kCsvMaxFields + 1);
    if (f.empty()) {
        return std::nullopt;
    }
    const int count = static_cast<int>(f.size()) - 1;
    CsvQuestionKind kind{};
    if (!CsvKindOf(f[0], kind)) {
        if (m_toldInvalid) {
            return std::nullopt;
        }
        m_toldInvalid = true;
        return MessageEntry(u"Invalid data in CSV file.");
    }
    const bool choice = kind == CsvQuestionKind::MultipleChoice || kind == CsvQuestionKind::TrueFalse;
    // count is the position of the last filled field, so empty fields before it pass. The choice
    // kinds need one more because their options start at index 6, while the words of the other
    // kinds start at 5.
    if (count < (choice ? 6 : 5)) {
        return MessageEntry(CsvShortMessage(kind));
    }
    // Pads the missing fields with empty strings so that the fixed indexes below exist for a short
    // line too.
    f.resize(kCsvMaxFields + 1);
    CsvEntry entry;
    CsvQuestion& q = entry.question;
    q.kind = kind;
    q.instruction = f[1];
    q.correctFeedback = f[2];
    q.wrongFeedback = f[3];
    q.text = f[4];
    CString answer = f[5];
    answer.MakeUpper();
    if (q.kind == CsvQuestionKind::MultipleChoice) {
        // Multiple choice has its own layout, with the question text in field 1 and the answer
        // mode in field 4, so this replaces the text set above.
        q.text = f[1];
        q.oneAnswer = f[4] == u"1";
        for (int i = 0; i < 5; ++i) {
            // Each letter is looked for on its own, so an answer of "bd", already in upper case
            // here, marks indexes 1 and 3.
            q.correct[static_cast<size_t>(i)] = answer.Find(static_cast<char16_t>(u'A' + i)) >= 0;
            q.options[static_cast<size_t>(i)] = f[static_cast<size_t>(6 + i)];
        }
    } else if (q.kind == CsvQuestionKind::TrueFalse) {
        // A is tested first and ends the choice, so "AB" marks the first option only.
        if (answer.Find(u'A') >= 0) {
            q.correct[0] = TRUE;
        } else if (answer.Find(u'B') >= 0) {
            q.correct[1] = TRUE;
        }
        q.options[0] = f[6];
        q.options[1] = f[7];
    } else {
        for (int i = 0; i < 10; ++i) {
            q.words[static_cast<size_t>(i)] = f[static_cast<size_t>(5 + i)];
        }
    }
    entry.isQuestion = true;
    return entry;
}

std::vector<CsvEntry> ReadCsvQuestions(const CString& text) {
    std::vector<CsvEntry> entries;
    CsvQuestionLines lines;
    int start = 0;
    // The bound includes the length, so a text ending in a line feed gives one last empty line,
    // for which Take returns nothing.
    while (start <= text.GetLength()) {
        int end = text.Find(u'\n', start);
        if (end < 0) {
            end = text.GetLength();
        }
        if (std::optional<CsvEntry> entry = lines.Take(text.Mid(start, end - start))) {
            entries.push_back(std::move(*entry));
        }
        start = end + 1;
    }
    return entries;
}

} // namespace kv::editor
