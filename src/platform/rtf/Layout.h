// Lays a story out at a given width: paragraphs broken into visual lines (word wrap, alignment
// with justify, indents, bullets and numbers in the hanging indent, tabs, baseline offsets,
// right-to-left paragraphs right-aligned), tables as rows of cells, pictures inline. Hidden
// characters take no room. All lengths are twips; the origin is the top left of the text.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/rtf/Measurer.h"
#include "platform/rtf/Story.h"

#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kv::rtf {

struct LineSegment {
    enum class Kind { Text, Tab, Bullet, Object };
    Kind kind = Kind::Text;
    int start = 0; // characters [start, end) of the story (empty for a bullet)
    int end = 0;
    int x = 0; // left edge, relative to the layout's origin
    int width = 0;
    int rise = 0;      // baseline raised by this much
    int extra = 0;     // extra width given to each space when justified
    CString bullet;    // the bullet or number text
    CharFormat format; // for bullets
};

struct LayoutLine {
    int start = 0;  // first character
    int end = 0;    // one past the last character, the paragraph mark included
    int length = 0; // characters without the paragraph mark
    int paragraph = 0;
    int top = 0;
    int height = 0;
    int ascent = 0;   // baseline = top + ascent
    int areaLeft = 0; // the column the line lies in (the text area or a table cell)
    int areaWidth = 0;
    int depth = 0; // table nesting
    std::vector<LineSegment> segments;
    std::vector<int> caretX; // x of the caret before each character start..end
    int CaretX(int pos) const;
};

struct CellBox {
    CRect rect; // twips
    TableCell cell;
    int depth = 1;
    int firstLine = 0;
    int lineCount = 0;
};

class Layout {
public:
    Layout() = default;
    Layout(const Story& story, Measurer& measurer, int width) { Build(story, measurer, width); }
    void Build(const Story& story, Measurer& measurer, int width);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::vector<LayoutLine>& Lines() const { return m_lines; }
    int LineCount() const { return static_cast<int>(m_lines.size()); }
    const std::vector<CellBox>& Cells() const { return m_cells; }

    // The line that holds a character position (a position between lines belongs to the next).
    int LineOf(int pos) const;
    // Where the caret stands before pos: x, and the line's top and height.
    CPoint CaretPoint(int pos) const;
    // The character position nearest to a point.
    int HitTest(CPoint pt) const;
    // The number of a numbered paragraph (as it would be shown), or 0.
    int NumberOf(int paragraph) const;

    // The paragraphs the last Build laid out; the others it took from the build before, where
    // a paragraph of the same characters, formats, number and column was laid out.
    int ParagraphsLaidOut() const { return m_paragraphsLaidOut; }

private:
    struct Ctx;
    // A paragraph as laid out: its key, its lines with positions from the paragraph's start and
    // tops from where it began, and the height it took.
    struct LaidOutParagraph {
        std::u16string text; // the paragraph mark included
        std::vector<std::pair<int, CharFormat>> runs;
        ParaFormat format;
        int number = 0;
        int left = 0;
        int width = 0;
        std::vector<LayoutLine> lines;
        int height = 0;
        bool SameAs(const LaidOutParagraph& o) const {
            return number == o.number && left == o.left && width == o.width && text == o.text &&
                   runs == o.runs && format == o.format;
        }
    };
    using ParagraphMemo = std::unordered_multimap<std::size_t, LaidOutParagraph>;
    static const LaidOutParagraph* FindIn(const ParagraphMemo& memo, std::size_t hash,
                                          const LaidOutParagraph& key);

    int Flow(Ctx& c, int& pos, int left, int width, int y, int depth);
    // A paragraph from the memo of the last build when it holds it, else laid out.
    int Paragraph(Ctx& c, int para, int left, int width, int y, int depth);
    int LayParagraph(Ctx& c, int para, int left, int width, int y, int depth);
    int Row(Ctx& c, int& pos, int left, int width, int y, int depth);

    int m_width = 0;
    int m_height = 0;
    std::vector<LayoutLine> m_lines;
    std::vector<CellBox> m_cells;
    std::vector<int> m_numbers;
    std::map<std::tuple<int, int, int>, size_t> m_openMerges; // (depth, table, right edge) -> cell
    ParagraphMemo m_memo;                                     // this build's paragraphs
    ParagraphMemo m_previousMemo;                             // the last build's, while building
    const Measurer* m_memoMeasurer = nullptr;
    int m_paragraphsLaidOut = 0;
};

// The text of a paragraph's bullet or number: "1.", "b)", "(iv)" ... (empty without one).
CString NumberText(const ParaFormat& pf, int number);

} // namespace kv::rtf
