/*
 * Answers questions about character ranges of a loaded document and turns a range into RTF. Range
 * lookups find the first paragraph ending after a position by binary search, then walk forward, so
 * paragraphs must lie in order. RangeAsRtf gathers the overlapping paragraphs, writes a wholly
 * covered table as a table and the rest as paragraphs, and assembles the header last, because the
 * font and colour tables fill up while the body is written. Paragraph and ExtendByParagraphs count
 * from 1, stored indexes from 0.
 */
#include "platform/office/WordDocument.h"
#include "platform/office/TransferBuffer.h"

#include <algorithm>
#include <cmath>

namespace kv::office {
namespace {
bool WordDocIsWordChar(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c >= 0xC0;
}
} // namespace

int WordTable::ColumnCount() const {
    std::size_t n = 0;
    for (const auto& row : rows) {
        n = std::max(n, row.size());
    }
    return static_cast<int>(n);
}

// The column is checked against its own row, so with rows of 3 and 2 cells ColumnCount gives 3 but
// Cell(2, 3) is null.
const WordCell* WordTable::Cell(int row, int column) const {
    if (row < 1 || row > static_cast<int>(rows.size())) {
        return nullptr;
    }
    const auto& cells = rows[static_cast<std::size_t>(row - 1)];
    if (column < 1 || column > static_cast<int>(cells.size())) {
        return nullptr;
    }
    return &cells[static_cast<std::size_t>(column - 1)];
}

TransferBuffer& TheTransferBuffer() {
    static TransferBuffer buffer;
    return buffer;
}

const WordParagraph* WordDocument::Paragraph(int index) const {
    if (index < 1 || index > ParagraphCount()) {
        return nullptr;
    }
    return &paragraphs[static_cast<std::size_t>(index - 1)];
}

// The index of the first paragraph that ends after the position (paragraphs are in order).
static std::size_t WordDocFirstEndingAfter(const std::vector<WordParagraph>& paragraphs, int position) {
    // The binary search needs the ends in ascending order. An end is exclusive, so a position on a
    // boundary belongs to the next paragraph: with ends 10, 20 and 30, position 20 gives index 2.
    return static_cast<std::size_t>(
        std::partition_point(paragraphs.begin(), paragraphs.end(),
                             [&](const WordParagraph& p) { return p.end <= position; }) -
        paragraphs.begin());
}

CString WordDocument::Text(int start, int end) const {
    CString out;
    for (std::size_t i = WordDocFirstEndingAfter(paragraphs, start); i < paragraphs.size(); ++i) {
        const WordParagraph& p = paragraphs[i];
        if (p.start >= end) {
            break;
        }
        // Document positions become offsets into the paragraph's text. For the range [13, 25) over
        // paragraphs [10, 20) and [20, 30), the first gives offsets 3 to 10 and the second 0 to 5.
        const int from = std::max(start, p.start) - p.start;
        const int to = std::min(end, p.end) - p.start;
        out += p.text.Mid(from, to - from);
    }
    return out;
}

int WordDocument::WordCount(int start, int end) const {
    const CString text = Text(start, end);
    int words = 0;
    bool inWord = false;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text[i];
        // A hyphen or straight apostrophe stays in a word only between two word characters:
        // "well-known" counts once, "a--b" twice, and a hyphen between spaces not at all.
        const bool joiner = (c == u'\'' || c == u'-' || c == 0x2019) && inWord && i + 1 < text.GetLength() &&
                            WordDocIsWordChar(text[i + 1]);
        if (WordDocIsWordChar(c) || joiner) {
            if (!inWord) {
                ++words;
            }
            inWord = true;
        } else {
            inWord = false;
        }
    }
    return words;
}

std::vector<int> WordDocument::ParagraphsOfRange(int start, int end) const {
    std::vector<int> out;
    for (std::size_t i = WordDocFirstEndingAfter(paragraphs, start); i < paragraphs.size(); ++i) {
        const WordParagraph& p = paragraphs[i];
        // The second test lets an empty range at a paragraph's start find that paragraph: [10, 10)
        // returns the one starting at 10, although 10 < 10 fails.
        if (!(p.start < end || (start == end && p.start == start))) {
            break;
        }
        out.push_back(static_cast<int>(i));
    }
    return out;
}

int WordDocument::ExtendByParagraphs(int paragraph, int count) const {
    // The target is clamped to the document: with 4 paragraphs, paragraph 3 extended by 2 ends
    // with paragraph 4. With none, the clamp gives 0, Paragraph returns null and the result is 0.
    const WordParagraph* p = Paragraph(std::min(std::max(paragraph + count, 1), ParagraphCount()));
    return p != nullptr ? p->end : 0;
}

std::vector<CString> SplitSentences(const CString& text) {
    std::vector<CString> out;
    CString current;
    auto flush = [&] {
        current.Trim();
        if (!current.IsEmpty()) {
            out.push_back(current);
        }
        current.Empty();
    };
    for (int i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text[i];
        // Line breaks, page breaks and cell ends close a sentence too, so a heading without a full
        // stop does not run into the text after it.
        if (c == 13 || c == 10 || c == 11 || c == 12 || c == 7) {
            flush();
            continue;
        }
        current += CString(c);
        const bool mark = c == u'.' || c == u'!' || c == u'?';
        // The mark must stand before white space or the end, so "3.5" stays whole and in "What?!"
        // only the last mark closes the sentence.
        const bool atBreak = i + 1 >= text.GetLength() || text[i + 1] == u' ' || text[i + 1] == u'\t' ||
                             text[i + 1] == 13 || text[i + 1] == 10;
        if (mark && atBreak) {
            flush();
        }
    }
    flush();
    return out;
}

CString StyleDisplayName(const CString& storedName) {
    static const char16_t* const kBuiltIn[] = {
        u"normal",         u"heading", u"title",         u"subtitle",      u"caption",
        u"list paragraph", u"quote",   u"intense quote", u"footnote text", u"header",
        u"footer",         u"toc",     u"no spacing",    u"table grid"};
    CString lower = storedName;
    lower.MakeLowerAscii();
    for (const char16_t* name : kBuiltIn) {
        const CString n(name);
        // A built-in name matches alone or before a space, so "heading 1" is recognised and
        // "headings" is not. Only a first letter from a to z is then changed.
        if (lower == n || (lower.Left(n.GetLength() + 1) == n + u" ")) {
            if (storedName.IsEmpty() || storedName[0] < u'a' || storedName[0] > u'z') {
                return storedName;
            }
            CString shown = storedName;
            shown.SetAt(0, static_cast<char16_t>(storedName[0] - u'a' + u'A'));
            return shown;
        }
    }
    return storedName;
}

namespace {
void WordDocRtfText(CString& out, const CString& text) {
    for (int i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text[i];
        switch (c) {
        case u'\\':
            out += u"\\\\";
            break;
        case u'{':
            out += u"\\{";
            break;
        case u'}':
            out += u"\\}";
            break;
        case 9:
            out += u"\\tab ";
            break;
        case 11:
            out += u"\\line ";
            break;
        case 13:
        case 12:
        case 7:
        case 1:
        case 21:
            break;
        default:
            if (c >= 0x80) {
                out += CString::Formatted(u"\\u%d?", static_cast<int>(static_cast<short>(c)));
            } else if (c >= 0x20) {
                out += CString(c);
            }
        }
    }
}

// Returns the value's place, appending it when new. Entries keep their places, so numbers already
// written into the body stay right.
int WordDocRtfIndex(std::vector<CString>& list, const CString& value) {
    const auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) {
        return static_cast<int>(it - list.begin());
    }
    list.push_back(value);
    return static_cast<int>(list.size()) - 1;
}
} // namespace

namespace {
// The rich text of one document range: its font and colour tables filled as runs and cells ask.
class WordDocRtf {
public:
    // Slot 0 of each table is filled at once: the default face, which \deff0 points to, and black.
    explicit WordDocRtf(const WordDocument& doc) : m_doc(doc), m_faces{doc.defaultFace}, m_colours{0} {}

    // The paragraph's part in [start, end); in a table, marked as in it (the cell's end is written
    // by the table).
    void Paragraph(const WordParagraph& p, int start, int end, bool inTable);
    void Table(const WordTable& table);
    CString Document() const;

private:
    int Colour(COLORREF c) {
        const auto it = std::find(m_colours.begin(), m_colours.end(), c);
        if (it != m_colours.end()) {
            return static_cast<int>(it - m_colours.begin());
        }
        m_colours.push_back(c);
        return static_cast<int>(m_colours.size()) - 1;
    }

    const WordDocument& m_doc;
    std::vector<CString> m_faces;
    std::vector<COLORREF> m_colours;
    CString m_body;
};

void WordDocRtf::Paragraph(const WordParagraph& p, int start, int end, bool inTable) {
    m_body += inTable ? u"\\pard\\intbl" : u"\\pard";
    m_body += p.alignment == kAlignCentre    ? u"\\qc"
              : p.alignment == kAlignRight   ? u"\\qr"
              : p.alignment == kAlignJustify ? u"\\qj"
                                             : u"\\ql";
    // RTF measures in twips, 20 to a point, so 36 points become 720. A list paragraph without an
    // indent gets 720, which leaves room for the first line's hanging -360.
    int indent = static_cast<int>(std::lround(p.leftIndent * 20));
    if (p.listType != kListNone && indent == 0) {
        indent = 720;
    }
    if (indent != 0) {
        m_body += CString::Formatted(u"\\li%d", indent);
    }
    if (p.listType == kListBullet) {
        m_body += u"\\fi-360{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf0\\pnindent360{\\pntxtb\\'b7}}";
    } else if (p.listType != kListNone) {
        m_body += u"\\fi-360{\\*\\pn\\pnlvlbody\\pndec\\pnstart1\\pnindent360{\\pntxta.}}";
    }
    m_body += u" ";
    int offset = p.start;
    for (const WordRun& run : p.runs) {
        const int runStart = offset;
        // A run's position is summed from the paragraph's start, so the runs must cover its text
        // in order. With runs at [100, 106) and [106, 111), the range [103, 108) takes 3 units of
        // the first and 2 of the second.
        const int runEnd = offset + run.text.GetLength();
        offset = runEnd;
        const int from = std::max(start, runStart);
        const int to = std::min(end, runEnd);
        if (from >= to) {
            continue;
        }
        const int face = WordDocRtfIndex(m_faces, run.face.IsEmpty() ? m_doc.defaultFace : run.face);
        const float size = run.pointSize > 0 ? run.pointSize : m_doc.defaultPointSize;
        // \fs counts half points, so 10.5 points gives \fs21. The braces around each run keep its
        // bold or italic out of the next.
        m_body += CString::Formatted(u"{\\f%d\\fs%d\\cf%d", face, static_cast<int>(std::lround(size * 2)),
                                     Colour(run.colour));
        if (run.bold) {
            m_body += u"\\b";
        }
        if (run.italic) {
            m_body += u"\\i";
        }
        if (run.underline) {
            m_body += u"\\ul";
        }
        m_body += u" ";
        WordDocRtfText(m_body, run.text.Mid(from - runStart, to - from));
        m_body += u"}";
    }
    // A range that stops before the paragraph's end writes no \par. In a table, the caller closes
    // the paragraph instead.
    if (!inTable && p.end <= end) {
        m_body += u"\\par\n";
    }
}

void WordDocRtf::Table(const WordTable& table) {
    static const char16_t* const sides[4] = {u"t", u"l", u"b", u"r"};
    const std::size_t rows = table.rows.size();
    for (std::size_t r = 0; r < rows; ++r) {
        const std::vector<WordCell>& row = table.rows[r];
        // RTF wants a row's cell definitions before its contents, hence the two passes over the
        // row.
        m_body += u"\\trowd\\trgaph108";
        int right = 0;
        for (std::size_t c = 0; c < row.size(); ++c) {
            const WordCell& cell = row[c];
            if (cell.verticalMerge == kMergeFirst) {
                m_body += u"\\clvmgf";
            } else if (cell.verticalMerge == kMergeContinued) {
                m_body += u"\\clvmrg";
            }
            // A side the cell does not give takes the table's outer or inside border.
            const int fromTable[4] = {
                table.borders[r == 0 ? kBorderTop : kBorderInsideH],
                table.borders[c == 0 ? kBorderLeft : kBorderInsideV],
                table.borders[r + 1 == rows ? kBorderBottom : kBorderInsideH],
                table.borders[c + 1 == row.size() ? kBorderRight : kBorderInsideV],
            };
            for (int side = 0; side < 4; ++side) {
                // A width of 0 counts as given and suppresses the table's border, while -1 falls
                // back to it. If both are -1, nothing is written.
                const int width = cell.borders[side] >= 0 ? cell.borders[side] : fromTable[side];
                if (width > 0) {
                    m_body += CString::Formatted(u"\\clbrdr%s\\brdrs\\brdrw%d", sides[side], width);
                }
            }
            if (cell.hasShading) {
                m_body += CString::Formatted(u"\\clcbpat%d", Colour(cell.shading));
            }
            // \cellx is the cell's right edge, not its width: cells of 100 and 50 points give 2000
            // and 3000. The minimum of 1 twip keeps the edges rising for a cell without width.
            right += std::max(1, static_cast<int>(std::lround(cell.width * 20)));
            m_body += CString::Formatted(u"\\cellx%d", right);
        }
        m_body += u"\n";
        for (const WordCell& cell : row) {
            for (int i = cell.firstParagraph; i <= cell.lastParagraph; ++i) {
                const WordParagraph& p = m_doc.paragraphs[static_cast<std::size_t>(i)];
                Paragraph(p, p.start, p.end, true);
                // \cell is written with the cell's last paragraph, so each cell, even a continued
                // merge, must span at least one paragraph.
                m_body += i < cell.lastParagraph ? u"\\par " : u"\\cell ";
            }
        }
        m_body += u"\\row\n";
    }
    m_body += u"\\pard\n";
}

CString WordDocRtf::Document() const {
    CString out = u"{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    for (std::size_t i = 0; i < m_faces.size(); ++i) {
        out += CString::Formatted(u"{\\f%d\\fnil ", static_cast<int>(i));
        WordDocRtfText(out, m_faces[i]);
        out += u";}";
    }
    out += u"}{\\colortbl";
    for (COLORREF c : m_colours) {
        // COLORREF keeps red in its low byte: 0xFF8040 gives red 64, green 128, blue 255.
        out += CString::Formatted(u"\\red%d\\green%d\\blue%d;", static_cast<int>(c & 0xff),
                                  static_cast<int>((c >> 8) & 0xff), static_cast<int>((c >> 16) & 0xff));
    }
    out += u"}\n";
    out += m_body;
    out += u"}";
    return out;
}
} // namespace

CString RangeAsRtf(const WordDocument& doc, int start, int end) {
    WordDocRtf rtf(doc);
    const std::vector<int> indexes = doc.ParagraphsOfRange(start, end);
    for (std::size_t k = 0; k < indexes.size(); ++k) {
        const WordParagraph& p = doc.paragraphs[static_cast<std::size_t>(indexes[k])];
        const WordTable* table = p.table >= 0 && p.table < static_cast<int>(doc.tables.size())
                                     ? &doc.tables[static_cast<std::size_t>(p.table)]
                                     : nullptr;
        // A table the range holds whole is written as a table, its paragraphs within it.
        if (table != nullptr && indexes[k] == table->firstParagraph && table->start >= start &&
            table->end <= end) {
            rtf.Table(*table);
            // Table has already written these paragraphs. For a table over paragraphs 3 to 8 and
            // indexes 2 to 9, k stops at the entry for 8 and the outer loop goes on with 9.
            while (k + 1 < indexes.size() && indexes[k + 1] <= table->lastParagraph) {
                ++k;
            }
            continue;
        }
        // Paragraphs of a table that the range holds only in part are written as ordinary ones.
        rtf.Paragraph(p, start, end, false);
    }
    return rtf.Document();
}
} // namespace kv::office
