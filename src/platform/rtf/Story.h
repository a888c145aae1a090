// The rich text model: a flat sequence of UTF-16 code units in which each paragraph ends with a
// paragraph mark, with character formats in runs, one paragraph format per paragraph, objects
// (pictures, table rows) anchored at characters, and fields over ranges. Hidden characters are
// ordinary characters here; only layout and rendering skip them.
#pragma once

#include "platform/rtf/Formats.h"

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kv::rtf {

constexpr char16_t kParaMark = u'\r';
constexpr char16_t kLineBreak = 0x000B; // a line break inside a paragraph
constexpr char16_t kTab = u'\t';
constexpr char16_t kCellMark = 0x0007;   // ends a table cell (and its last paragraph)
constexpr char16_t kRowStart = 0xFFF9;   // begins a table row; carries the row's TableRow
constexpr char16_t kRowEnd = 0xFFFB;     // ends a table row
constexpr char16_t kObjectChar = 0xFFFC; // stands for a picture

inline bool IsParagraphEnd(char16_t c) {
    return c == kParaMark || c == kCellMark || c == kRowStart || c == kRowEnd;
}
inline bool IsTableMark(char16_t c) {
    return c == kCellMark || c == kRowStart || c == kRowEnd;
}

struct Picture {
    int id = 0;
    CString fileName;
    int width = 0; // natural size, twips
    int height = 0;
    int scaleX = 100; // percent
    int scaleY = 100;
    int distance[4] = {};  // to the text: left, top, right, bottom (twips)
    int placement[4] = {}; // kept as given
    std::string data;      // picture bytes when the picture came embedded
    CString dataType;      // "png", "jpeg", "emf", "wmf", "dib" ...

    int ShownWidth() const { return static_cast<int>(static_cast<long long>(width) * scaleX / 100); }
    int ShownHeight() const { return static_cast<int>(static_cast<long long>(height) * scaleY / 100); }
    bool operator==(const Picture&) const = default;
};

struct TableCell {
    int right = 0; // right edge, twips from the row's left edge
    bool autoBack = true;
    COLORREF back = RGB(255, 255, 255);
    int border[4] = {}; // widths in twips: left, top, right, bottom
    COLORREF borderColor = 0;
    int vAlign = 0; // 0 top, 1 centre, 2 bottom
    // Merges: Start opens a merged cell, Continue is covered by the cell before it (horizontal)
    // or by the one above it (vertical).
    enum class Merge : BYTE { None, Start, Continue };
    Merge hMerge = Merge::None;
    Merge vMerge = Merge::None;
    bool operator==(const TableCell&) const = default;
};

struct TableRow {
    int tableId = 0;
    int left = 0;   // \trleft
    int gap = 108;  // half the space between cells (\trgaph)
    int height = 0; // \trrh: > 0 at least, < 0 exactly
    bool header = false;
    int flags = 0; // kept for the rich-text control
    std::vector<TableCell> cells;
    bool operator==(const TableRow&) const = default;
};

using ObjectData = std::variant<Picture, TableRow>;

struct Anchor {
    int pos = 0;
    ObjectData data;
    bool operator==(const Anchor&) const = default;
};

struct Field {
    int id = 0;
    int kind = 0;
    int start = 0; // visible range [start, end)
    int end = 0;
    CString data[2];
    CString instruction; // the field instruction it was read with, when not a link
    bool operator==(const Field&) const = default;
};

struct Run {
    int start = 0;
    CharFormat format;
    bool operator==(const Run&) const = default;
};

class Story {
public:
    Story();

    const std::u16string& Text() const { return m_text; }
    int Length() const { return static_cast<int>(m_text.size()); }
    char16_t CharAt(int pos) const { return m_text[static_cast<size_t>(pos)]; }
    std::u16string_view Slice(int a, int b) const;

    // Default format: of an empty story and of text typed where no neighbour gives one.
    const CharFormat& DefaultCharFormat() const { return m_default; }
    void SetDefaultCharFormat(const CharFormat& f) { m_default = f; }

    // Character formats
    const std::vector<Run>& Runs() const { return m_runs; }
    const CharFormat& CharFormatAt(int pos) const; // of character pos (the default when empty)
    int RunEnd(int pos) const;                     // end of the run holding pos
    void ForEachRun(int a, int b, const std::function<void(int, int, const CharFormat&)>& fn) const;
    void ChangeCharFormat(int a, int b, const std::function<void(CharFormat&)>& change);
    void SetCharFormat(int a, int b, const CharFormat& f);

    // Paragraphs: paragraph i ends at its mark (or at the end of the text for the last one).
    int ParagraphCount() const { return static_cast<int>(m_paras.size()); }
    int ParagraphOf(int pos) const;
    int ParagraphStart(int i) const;
    int ParagraphEnd(int i) const; // position of the mark, or Length() for the last paragraph
    const ParaFormat& ParaFormatOf(int i) const { return m_paras[static_cast<size_t>(i)]; }
    const std::vector<ParaFormat>& ParaFormats() const { return m_paras; }
    const std::vector<int>& Marks() const { return m_marks; }
    void SetParaFormat(int i, const ParaFormat& f) { m_paras[static_cast<size_t>(i)] = f; }
    void ChangeParaFormats(int firstPara, int lastPara, const std::function<void(ParaFormat&)>& change);

    // Objects and fields
    const std::vector<Anchor>& Anchors() const { return m_anchors; }
    const Anchor* AnchorAt(int pos) const;
    Anchor* AnchorAt(int pos);
    void SetAnchor(int pos, ObjectData data); // the character at pos must be an object or row start
    const std::vector<Field>& Fields() const { return m_fields; }
    std::vector<Field>& Fields() { return m_fields; }

    // Replaces [a, b) by a copy of the fragment: its text, formats, paragraph formats of its marks,
    // objects and fields.
    void Replace(int a, int b, const Story& fragment);
    // Inserts text in one format; CR LF and LF are taken as they are (callers normalise).
    void Insert(int pos, std::u16string_view text, const CharFormat& f);
    void Erase(int a, int b);
    // A copy of [a, b); its last paragraph format is that of the paragraph holding b.
    Story Extract(int a, int b) const;
    void Clear();

    // Same content (text, formats, objects, fields); the default format is not compared.
    bool operator==(const Story& o) const;

    // Checks the internal invariants (for tests and the fuzzer); empty when sound.
    std::string CheckInvariants() const;

private:
    friend class StoryBuilder;
    void Normalize();

    std::u16string m_text;
    std::vector<Run> m_runs;         // cover [0, Length()); empty when the text is empty
    std::vector<int> m_marks;        // positions of the paragraph ends, ascending
    std::vector<ParaFormat> m_paras; // m_marks.size() + 1 formats
    std::vector<Anchor> m_anchors;   // ascending by position
    std::vector<Field> m_fields;     // ascending by start
    CharFormat m_default;
};

// Builds a story by appending, for readers.
class StoryBuilder {
public:
    explicit StoryBuilder(Story& target) : m_s(target) {
        m_s.Clear();
        m_s.m_paras.clear();
    }
    int Length() const { return m_s.Length(); }
    // Makes room for about this many characters of text.
    void Reserve(size_t units) {
        m_s.m_text.reserve(units);
        m_s.m_runs.reserve(units / 32);
    }
    char16_t Last() const { return m_s.m_text.empty() ? 0 : m_s.m_text.back(); }
    // Appends text (no paragraph ends) in one format.
    void Append(std::u16string_view text, const CharFormat& f);
    // Appends a paragraph end (CR or a table mark) that closes a paragraph of format pf.
    void EndParagraph(char16_t mark, const CharFormat& f, const ParaFormat& pf);
    // Removes a paragraph mark at the very end; its format becomes the last paragraph's.
    bool DropFinalMark();
    void AddAnchor(int pos, ObjectData data) {
        Anchor& anchor = m_s.m_anchors.emplace_back();
        anchor.pos = pos;
        anchor.data = std::move(data);
    }
    Anchor* FindAnchor(int pos) { return m_s.AnchorAt(pos); }
    void AddField(Field f) { m_s.m_fields.push_back(std::move(f)); }
    // The field that f continues: one added before with its kind, id and data that ends where f
    // starts but for table marks (row starts and ends, cell ends) between; null when there is none.
    Field* FieldContinuedBy(const Field& f);
    // Finishes with the format of the last (unterminated) paragraph.
    void Finish(const ParaFormat& last);

private:
    Story& m_s;
    ParaFormat m_droppedFormat;
    bool m_dropped = false;
};

// UTF-16 text with CR LF and lone LF turned into paragraph marks.
std::u16string NormalizeParagraphs(std::u16string_view text);

} // namespace kv::rtf
