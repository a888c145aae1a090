// The text of an ini file with the system's profile rules, as lines kept in their order so that
// changes leave the rest of the file as it was.
//
// Rules: "[name]" starts a section; "key=value" lines belong to the section above them; lines
// starting with ';' and lines without '=' are not entries. Names compare without regard to
// case, and the first section and the first key of a name win. Keys and values are trimmed
// of blanks and tabs; a value enclosed in matching quotes loses them.
//
// Stored values: a value that holds CR, LF or '\', starts or ends with a blank or a tab, or is
// enclosed in matching quotes is written as "\:" followed by the value with '\' as "\\", CR as
// "\r", LF as "\n", a tab as "\t" and a final blank as "\s"; reading a value that starts with
// "\:" undoes that (any other '\' pair stays as it is). So every value reads back exactly as it
// was written, and a line never breaks. Every other value is written and read as it is, so
// values of earlier writers, such as "C:\new\Temp" or "\\server\share", read unchanged.
//
// Encodings: UTF-16LE with its byte-order mark, UTF-8 (with or without one), or else the ANSI
// code page; a file is written back in UTF-8 (keeping a mark it had) or UTF-16LE. Every line
// keeps its own line end; added lines take the file's first one ("\n" for a new file).
#pragma once

#include "platform/base/strings/CString.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kv {
// The stored form of a value, and the value of a stored form.
CString EscapeIniValue(const CString& value);
CString UnescapeIniValue(const CString& stored);

class IniDocument {
public:
    static IniDocument Parse(std::string_view bytes);
    std::string Serialize() const;

    // The value of the first key of that name in the first section of that name. Served from an
    // index of the names, made on the first lookup after a parse or a change (so a document is
    // not to be read from two threads at once).
    bool Get(const CString& section, const CString& key, CString& value) const;
    // Replaces the key's line in place, or adds the key at the end of its section, or adds the
    // section at the end of the file. FALSE (nothing changed) for names that cannot be written:
    // a section holding ']', a key holding '=' or starting with '[' or ';', CR or LF in either,
    // or an empty key.
    bool Set(const CString& section, const CString& key, const CString& value);
    bool RemoveKey(const CString& section, const CString& key);
    // Removes the first section of that name with all its lines.
    bool RemoveSection(const CString& section);

private:
    enum class Encoding { Utf8, Utf8Bom, Utf16Le, Ansi };
    struct Range {
        size_t header;
        size_t end; // one past the section's last line
    };
    struct Line {
        CString text;
        CString end; // "\r\n", "\n", or "" for a last line without one
    };
    // The first section of each name (names case-folded) and the first key of each name in it.
    struct SectionIndex {
        Range range;
        std::unordered_map<std::u16string, size_t> keys;
    };
    const SectionIndex* IndexedSection(const CString& section) const;
    bool FindSection(const CString& section, Range& range) const;
    bool FindKey(const CString& section, const CString& key, size_t& line) const;
    void InsertLine(size_t at, const CString& text);
    void Changed() { m_indexed = false; }

    std::vector<Line> m_lines;
    mutable std::unordered_map<std::u16string, SectionIndex> m_index;
    mutable bool m_indexed = false;
    Encoding m_encoding = Encoding::Utf8;
    CString m_newline = u"\n";
};
} // namespace kv
