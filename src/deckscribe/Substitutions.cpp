/*
 * Reads a list of character replacements and applies it to text. SubstitutionFields cuts the bytes
 * into fields, and ParseSubstitutions splits each at its first semicolon and joins the two parts
 * into one entry: the first character is searched for, the rest replaces it. Entries apply in file
 * order, each to the result of those before, so reordering them can change the output. The
 * caller's table changes only after the whole file has been accepted.
 */
#include "deckscribe/Substitutions.h"

#include "platform/base/files/FileBytes.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/strings/CodePage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

namespace kv::deckscribe {
namespace {
constexpr int kSubstitutionMaxEntries = 32767;
// The most characters the entries together may make of one character: each entry applies to the
// result of those before, so a few entries that each repeat their character grow a text
// exponentially.
constexpr double kSubstitutionMaxGrowth = 1024;

// Fields in the manner of sequential text input; blank lines give none.
std::vector<std::string> SubstitutionFields(std::string_view bytes) {
    std::vector<std::string> fields;
    size_t i = 0;
    const size_t n = bytes.size();
    while (i < n) {
        while (i < n && (bytes[i] == ' ' || bytes[i] == '\t')) {
            ++i;
        }
        if (i >= n) {
            break;
        }
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            ++i;
            // A line end after a field is consumed here too, so neither it nor a comma at the end
            // of a line yields an empty field. Two commas in a row do.
            continue;
        }
        std::string field;
        if (bytes[i] == '"') {
            ++i;
            // Inside quotes commas, blanks and line ends are kept. There is no escape for a quote:
            // the next one ends the field, and whatever follows it up to the comma or line end is
            // dropped.
            while (i < n && bytes[i] != '"') {
                field += bytes[i++];
            }
            if (i < n) {
                ++i;
            }
            while (i < n && bytes[i] != ',' && bytes[i] != '\r' && bytes[i] != '\n') {
                ++i;
            }
        } else {
            while (i < n && bytes[i] != ',' && bytes[i] != '\r' && bytes[i] != '\n') {
                field += bytes[i++];
            }
            while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) {
                field.pop_back();
            }
        }
        if (i < n && bytes[i] == ',') {
            ++i;
        }
        fields.push_back(std::move(field));
    }
    return fields;
}

// A number as a whole-number code (halves to even); FALSE when the text is no number.
bool SubstitutionNumber(const std::string& text, double& value) {
    size_t b = 0;
    size_t e = text.size();
    while (b < e && text[b] == ' ') {
        ++b;
    }
    while (e > b && text[e - 1] == ' ') {
        --e;
    }
    if (b == e) {
        return false;
    }
    const std::string t = text.substr(b, e - b);
    size_t k = 0;
    if (t[k] == '+' || t[k] == '-') {
        ++k;
    }
    // At least one digit is needed, so a lone "+" or "." is no number. Exponents are refused as
    // well, which leaves "1e2" as plain text.
    bool digits = false;
    bool point = false;
    for (; k < t.size(); ++k) {
        if (t[k] >= '0' && t[k] <= '9') {
            digits = true;
        } else if (t[k] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (!digits) {
        return false;
    }
    value = std::nearbyint(std::strtod(t.c_str(), nullptr));
    return true;
}

// Turns one side of the semicolon into text. Digits are read as a code, so "65" means A and the
// digit 1 itself has to be given as 49; anything that is no number stands for itself.
bool SubstitutionPart(const std::string& text, CString& out, CString& error) {
    double code = 0;
    if (!SubstitutionNumber(text, code)) {
        out = kv::AnsiToString(text);
        return true;
    }
    if (code < 0 || code > 255) {
        error = CString::Formatted(u"%s is not a character code (0 to 255)", kv::AnsiToString(text));
        return false;
    }
    const char c = static_cast<char>(static_cast<unsigned char>(code));
    out = c == 0 ? CString(u'\0') : kv::AnsiToString(std::string_view(&c, 1));
    return true;
}
// How many characters one character becomes at most through the entries in order: worked from the
// last entry back, the length of each searched character's image under the entries after it.
double LongestImage(const SubstitutionTable& entries) {
    std::unordered_map<char16_t, double> image; // characters not in it stay one character
    auto lengthOf = [&image](char16_t c) {
        const auto it = image.find(c);
        return it == image.end() ? 1.0 : it->second;
    };
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const std::u16string& text = entry->str();
        double length = 0;
        // Entry a;aa is stored as "aaa", and the loop starts after the searched character. Given
        // twice, the later entry makes a two long, and the earlier one then counts 2 + 2 = 4. Ten
        // such entries reach 1024 and pass; an eleventh makes 2048 and is refused.
        for (size_t i = 1; i < text.size(); ++i) {
            length += lengthOf(text[i]);
        }
        image[text[0]] = length;
    }
    double longest = 1;
    for (const auto& [unused, length] : image) {
        longest = std::max(longest, length);
    }
    return longest;
}
} // namespace

bool ParseSubstitutions(std::string_view bytes, SubstitutionTable& table, CString& error) {
    const std::vector<std::string> fields = SubstitutionFields(bytes);
    if (fields.size() > static_cast<size_t>(kSubstitutionMaxEntries)) {
        error = CString::Formatted(u"substitutions.txt holds more than %d fields", kSubstitutionMaxEntries);
        return false;
    }
    SubstitutionTable read;
    for (size_t i = 0; i < fields.size(); ++i) {
        // The first semicolon separates, so a replacement may hold more of them, while a semicolon
        // to search for has to be written as code 59.
        const size_t semi = fields[i].find(';');
        if (semi == std::string::npos) {
            error = CString::Formatted(
                u"substitutions.txt, field %d (\"%s\"): no ';' between the character and its "
                u"replacement",
                static_cast<int>(i + 1), kv::AnsiToString(fields[i]));
            return false;
        }
        CString a;
        CString b;
        if (!SubstitutionPart(fields[i].substr(0, semi), a, error) ||
            !SubstitutionPart(fields[i].substr(semi + 1), b, error)) {
            error = CString::Formatted(u"substitutions.txt, field %d: %s", static_cast<int>(i + 1), error);
            return false;
        }
        if (a.IsEmpty()) {
            continue; // nothing to search for
        }
        // With nothing after the semicolon the entry is one character long, and that character is
        // deleted from the text.
        read.push_back(a + b);
    }
    if (LongestImage(read) > kSubstitutionMaxGrowth) {
        error =
            CString::Formatted(u"substitutions.txt: its entries together make one character into more than "
                               u"%d characters",
                               static_cast<int>(kSubstitutionMaxGrowth));
        return false;
    }
    table.insert(table.end(), read.begin(), read.end());
    return true;
}

bool LoadSubstitutions(const CString& path, SubstitutionTable& table, CString& error) {
    if (GetFileAttributes(path) == INVALID_FILE_ATTRIBUTES) {
        // A missing file is no error, and the table stays as it was.
        return true;
    }
    std::string bytes;
    if (!kv::ReadFileBytes(path, bytes, 1 << 20)) {
        error = CString::Formatted(u"%s cannot be read", path);
        return false;
    }
    SubstitutionTable read;
    if (!ParseSubstitutions(bytes, read, error)) {
        return false;
    }
    // A file without usable entries also keeps the earlier table; otherwise the new entries
    // replace it whole and are not added to it.
    if (!read.empty()) {
        table = std::move(read);
    }
    return true;
}

CString ApplySubstitutions(const SubstitutionTable& table, const CString& text) {
    CString out = text;
    for (const CString& entry : table) {
        const char16_t from = entry.GetAt(0);
        const std::u16string to = entry.Mid(1).str();
        // Each entry builds a new string, so its replacement is not searched again by the same
        // entry: a;aa doubles each a once and ends. Later entries do see it, so a;b followed by
        // b;c turns a into c.
        std::u16string next;
        next.reserve(out.str().size());
        for (char16_t c : out.str()) {
            if (c == from) {
                next += to;
            } else {
                next += c;
            }
        }
        out = CString(std::move(next));
    }
    return out;
}
} // namespace kv::deckscribe
