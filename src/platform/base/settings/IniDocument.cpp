/*
 * Holds an INI text as a list of lines, each with its own line end, so that an edit leaves the
 * other lines as they were read. Parse settles the encoding and splits the lines, and Serialize
 * joins them again. Lookups go through an index, built on first need, from case-folded section and
 * key names to line numbers. Inserting or erasing lines shifts those numbers, so the editing
 * methods finish with Changed(). Values pass through EscapeIniValue on the way in and
 * UnescapeIniValue on the way out.
 */
#include "platform/base/settings/IniDocument.h"

#include "platform/base/strings/CodePage.h"

namespace kv {
namespace {
constexpr char16_t kEscapedMarker[] = u"\\:";

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

std::u16string_view Trim(std::u16string_view s) {
    while (!s.empty() && IsBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// A missing "]" is accepted and text after it ignored: "[Main" and "[Main] x" both name Main. The
// name is a view into the line, valid only while that text is unchanged.
bool SectionName(const CString& line, std::u16string_view& name) {
    std::u16string_view t = Trim(line.str());
    if (t.empty() || t[0] != u'[') {
        return false;
    }
    t.remove_prefix(1);
    const size_t close = t.find(u']');
    name = Trim(close == std::u16string_view::npos ? t : t.substr(0, close));
    return true;
}

// Splits at the first "=", so "a=b=c" has key "a" and value "b=c". Key and value are views into
// the line, as in SectionName.
bool Entry(const CString& line, std::u16string_view& key, std::u16string_view& value) {
    const std::u16string_view t = Trim(line.str());
    if (t.empty() || t[0] == u';' || t[0] == u'[') {
        return false;
    }
    const size_t eq = t.find(u'=');
    if (eq == std::u16string_view::npos) {
        return false;
    }
    key = Trim(t.substr(0, eq));
    value = Trim(t.substr(eq + 1));
    return !key.empty();
}

// The name case-folded as CString::CompareNoCase compares.
std::u16string FoldedName(std::u16string_view name) {
    return CString(name).MakeFolded().str();
}

// Bytes that do not come back the same from a round trip through UTF-16 are taken as not being
// UTF-8.
bool ValidUtf8(std::string_view bytes) {
    return Utf16ToUtf8(Utf8ToUtf16(bytes)) == bytes;
}
} // namespace

// Escapes only what would not survive being read back: line breaks would split the entry, outer
// blanks are trimmed and a matching pair of outer quotes is stripped. A backslash also forces
// escaping, so a plain value cannot be mistaken for a marked one. For example C:\a is stored as
// \:C:\\a.
CString EscapeIniValue(const CString& value) {
    const std::u16string& v = value.str();
    const bool quoted = v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front();
    const bool padded = !v.empty() && (IsBlank(v.front()) || IsBlank(v.back()));
    if (value.FindOneOf(u"\r\n\\") < 0 && !quoted && !padded) {
        return value;
    }
    std::u16string out = kEscapedMarker;
    for (size_t i = 0; i < v.size(); ++i) {
        switch (v[i]) {
        case u'\\':
            out += u"\\\\";
            break;
        case u'\r':
            out += u"\\r";
            break;
        case u'\n':
            out += u"\\n";
            break;
        case u'\t':
            out += u"\\t";
            break;
        case u' ':
            // Only a final space needs a code; a leading one is shielded from trimming by the
            // marker before it.
            out += i + 1 == v.size() ? u"\\s" : u" ";
            break;
        default:
            out += v[i];
        }
    }
    return CString(out);
}

CString UnescapeIniValue(const CString& stored) {
    const std::u16string& s = stored.str();
    if (s.compare(0, 2, kEscapedMarker) != 0) {
        return stored;
    }
    std::u16string out;
    for (size_t i = 2; i < s.size(); ++i) {
        // An unknown escape or a lone backslash at the end is kept as it stands.
        if (s[i] == u'\\' && i + 1 < s.size()) {
            const char16_t next = s[i + 1];
            const char16_t* decoded = next == u'\\'  ? u"\\"
                                      : next == u'r' ? u"\r"
                                      : next == u'n' ? u"\n"
                                      : next == u't' ? u"\t"
                                      : next == u's' ? u" "
                                                     : nullptr;
            if (decoded) {
                out += decoded;
                ++i;
                continue;
            }
        }
        out += s[i];
    }
    return CString(out);
}

// The order matters: byte order marks are tested first, then valid UTF-8, and the ANSI code page
// takes what is left. Plain ASCII therefore counts as UTF-8.
IniDocument IniDocument::Parse(std::string_view bytes) {
    IniDocument doc;
    std::u16string text;
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE) {
        doc.m_encoding = Encoding::Utf16Le;
        // Low byte first; an odd byte at the end is dropped.
        for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
            text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                          (static_cast<unsigned char>(bytes[i + 1]) << 8));
        }
    } else if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        doc.m_encoding = Encoding::Utf8Bom;
        text = Utf8ToUtf16(bytes.substr(3));
    } else if (ValidUtf8(bytes)) {
        text = Utf8ToUtf16(bytes);
    } else {
        doc.m_encoding = Encoding::Ansi;
        text = AnsiToString(bytes).str();
    }
    if (text.empty()) {
        return doc;
    }
    // The first line feed decides which line end inserted lines get; lines already there keep
    // their own, even in a mixed file.
    const size_t lf = text.find(u'\n');
    if (lf != std::u16string::npos && lf > 0 && text[lf - 1] == u'\r') {
        doc.m_newline = u"\r\n";
    }
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(u'\n', start);
        Line line;
        if (end == std::u16string::npos) {
            line.text = CString(std::u16string_view(text).substr(start));
            end = text.size();
        } else {
            const bool crlf = end > start && text[end - 1] == u'\r';
            line.text = CString(std::u16string_view(text).substr(start, end - start - (crlf ? 1 : 0)));
            line.end = crlf ? u"\r\n" : u"\n";
        }
        doc.m_lines.push_back(std::move(line));
        // Steps over the line feed. A text that ends with one therefore gets no extra empty line,
        // and after an unended last line the loop stops.
        start = end + 1;
    }
    return doc;
}

// Adding "b=2" after an unended last line "a=1" gives "a=1", a line end, then "b=2" without one.
void IniDocument::InsertLine(size_t at, const CString& text) {
    Line line{text, m_newline};
    if (at == m_lines.size() && !m_lines.empty() && m_lines.back().end.IsEmpty()) {
        // The file ended without a line end: the new last line does too.
        m_lines.back().end = m_newline;
        line.end.Empty();
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

std::string IniDocument::Serialize() const {
    std::u16string text;
    for (const Line& line : m_lines) {
        text += line.text.str();
        text += line.end.str();
    }
    switch (m_encoding) {
    case Encoding::Utf16Le: {
        std::string out = "\xFF\xFE";
        for (char16_t c : text) {
            out += static_cast<char>(c & 0xFF);
            out += static_cast<char>(c >> 8);
        }
        return out;
    }
    case Encoding::Utf8Bom:
        return "\xEF\xBB\xBF" + Utf16ToUtf8(text);
    // Text read in the ANSI code page is written as UTF-8 too.
    default:
        return Utf16ToUtf8(text);
    }
}

// The first section of a name wins, and within it the first line of a key. Entries before any
// header, or under a repeated header, are not indexed and so cannot be found. The result points
// into the index and must not be kept across an edit.
const IniDocument::SectionIndex* IniDocument::IndexedSection(const CString& section) const {
    if (!m_indexed) {
        m_index.clear();
        SectionIndex* current = nullptr;
        for (size_t i = 0; i < m_lines.size(); ++i) {
            std::u16string_view name, key, value;
            if (SectionName(m_lines[i].text, name)) {
                if (current != nullptr) {
                    current->range.end = i;
                }
                // A later section of a name already seen is no section of its own.
                auto [it, added] = m_index.try_emplace(FoldedName(name));
                current = added ? &it->second : nullptr;
                if (current != nullptr) {
                    // The end is exclusive and starts as the end of the document; the next header,
                    // even a repeated one, pulls it in.
                    current->range = Range{i, m_lines.size()};
                }
            } else if (current != nullptr && Entry(m_lines[i].text, key, value)) {
                current->keys.try_emplace(FoldedName(key), i);
            }
        }
        m_indexed = true;
    }
    const auto it = m_index.find(FoldedName(section.str()));
    return it == m_index.end() ? nullptr : &it->second;
}

bool IniDocument::FindSection(const CString& section, Range& range) const {
    const SectionIndex* found = IndexedSection(section);
    if (found == nullptr) {
        return false;
    }
    range = found->range;
    return true;
}

bool IniDocument::FindKey(const CString& section, const CString& key, size_t& line) const {
    const SectionIndex* found = IndexedSection(section);
    if (found == nullptr) {
        return false;
    }
    const auto it = found->keys.find(FoldedName(key.str()));
    if (it == found->keys.end()) {
        return false;
    }
    line = it->second;
    return true;
}

bool IniDocument::Get(const CString& section, const CString& key, CString& value) const {
    size_t line = 0;
    if (!FindKey(section, key, line)) {
        return false;
    }
    std::u16string_view k, v;
    Entry(m_lines[line].text, k, v);
    // Quotes come off before unescaping. An escaped value starts with a backslash, so quotes that
    // belong to it are not taken for outer ones.
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front()) {
        v = v.substr(1, v.size() - 2);
    }
    value = UnescapeIniValue(CString(v));
    return true;
}

// Refuses names that would read back differently: "]" would end the section name early, "=" would
// split the key, and a leading "[" or ";" would make the line a header or a comment. Nothing is
// changed in that case.
bool IniDocument::Set(const CString& section, const CString& key, const CString& value) {
    const CString trimmedKey(Trim(key.str()));
    if (section.FindOneOf(u"]\r\n") >= 0 || trimmedKey.IsEmpty() || trimmedKey.FindOneOf(u"=\r\n") >= 0 ||
        trimmedKey[0] == u'[' || trimmedKey[0] == u';') {
        return false;
    }
    const CString stored = EscapeIniValue(value);
    Range range{};
    size_t line = 0;
    if (!FindSection(section, range)) {
        InsertLine(m_lines.size(), u"[" + section + u"]");
        InsertLine(m_lines.size(), trimmedKey + u"=" + stored);
    } else if (FindKey(section, trimmedKey, line)) {
        std::u16string_view k, v;
        Entry(m_lines[line].text, k, v);
        // Keeps the key's spelling in the file, whatever case the caller used, but drops blanks
        // around "=". The new text is complete before it replaces the line that k points into.
        m_lines[line].text = CString(k) + u"=" + stored;
    } else {
        // Steps back over blank lines so the entry joins the section's others: with the header at
        // 0, an entry at 1, a blank at 2 and the next header at 3, it goes in at 2. It stops right
        // below the header.
        size_t at = range.end;
        while (at > range.header + 1 && Trim(m_lines[at - 1].text.str()).empty()) {
            --at;
        }
        InsertLine(at, trimmedKey + u"=" + stored);
    }
    Changed();
    return true;
}

bool IniDocument::RemoveKey(const CString& section, const CString& key) {
    size_t line = 0;
    if (!FindKey(section, key, line)) {
        return false;
    }
    // Only the first line with the key goes; repeats further down the section stay.
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(line));
    Changed();
    return true;
}

bool IniDocument::RemoveSection(const CString& section) {
    Range range{};
    if (!FindSection(section, range)) {
        return false;
    }
    // Takes the header and everything up to the next one, comments and blank lines included; a
    // later section of the same name stays.
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(range.header),
                  m_lines.begin() + static_cast<std::ptrdiff_t>(range.end));
    Changed();
    return true;
}
} // namespace kv
