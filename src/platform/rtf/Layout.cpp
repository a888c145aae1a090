/*
 * Turns a story into positioned lines and table cell boxes for a given width, and maps between
 * text positions and points. Build numbers the lists and then runs Flow, which walks the story by
 * position, handing text to Paragraph and table rows to Row; Row calls Flow again for the content
 * of its cells, so nested tables recurse. Paragraph copies the lines of an equal paragraph from
 * the memo or has LayParagraph measure, break and align the text. Lines are appended to m_lines in
 * story order, and LineOf's binary search depends on that order. CaretPoint and HitTest answer
 * from the result of the last Build.
 */
#include "platform/rtf/Layout.h"

#include "platform/rtf/ListNumbering.h"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <string_view>

namespace kv::rtf {

namespace {

// Spacing of the implied tab stops that follow the last stop a paragraph sets itself.
constexpr int kDefaultTab = 720;
// Heights and widths are held below this, so that a document of many huge lines cannot overflow.
constexpr long long kMaxExtent = 1'000'000'000;

// Callers widen to long long before they add, so the sum cannot overflow before it is clamped
// here. Two clamped values add up to 2,000,000,000 at most, which still fits an int.
int Saturate(long long v) {
    return static_cast<int>(std::clamp(v, -kMaxExtent, kMaxExtent));
}

// These characters may hang past the right edge, are left out of the width used for alignment and
// are the ones widened by justification. A no-break space is not among them and is treated like a
// letter.
bool IsSpaceChar(char16_t c) {
    return c == u' ' || c == 0x3000;
}

// Takes the largest table value that still fits until nothing is left; the subtractive pairs such
// as "cm" are entries of their own, so 1994 gives m, cm, xc, iv. Numbers outside 1 to 3999 are
// clamped: 0 gives "i" and 4000 gives "mmmcmxcix".
CString Roman(int n, bool upper) {
    static const struct {
        int v;
        const char* s;
    } table[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
                 {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
    std::string out;
    n = std::clamp(n, 1, 3999);
    for (const auto& t : table) {
        while (n >= t.v) {
            out += t.s;
            n -= t.v;
        }
    }
    if (upper) {
        for (char& ch : out) {
            ch = static_cast<char>(ch - 'a' + 'A');
        }
    }
    return CString(out);
}

// Counts a to z, then aa, ab and so on, building the text from its last letter. Numbers below 1
// count as 1.
CString Letters(int n, bool upper) {
    std::string out;
    n = std::max(1, n);
    while (n > 0) {
        // There is no zero digit, so each place runs from 1 to 26 and is shifted down first. 27
        // becomes 26, giving 'a' and a rest of 1; that becomes 0, giving another 'a': "aa".
        --n;
        out.insert(out.begin(), static_cast<char>((upper ? 'A' : 'a') + n % 26));
        n /= 26;
    }
    return CString(out);
}

} // namespace

// The text in front of a list paragraph, empty when there is none to show. Only the bits under
// 0x0F00 of the style choose the punctuation; number 4 with lower case roman and PFNS_PAREN gives
// "iv)". Bullets are returned without punctuation, and a numbering kind not named in the switch
// counts in decimal.
CString NumberText(const ParaFormat& pf, int number) {
    if (pf.numbering == 0 || (pf.numberingStyle & 0x0F00) == PFNS_NONUMBER) {
        return CString();
    }
    if (pf.numbering == PFN_BULLET) {
        return pf.bulletText;
    }
    CString n;
    switch (pf.numbering) {
    case PFN_LCLETTER:
        n = Letters(number, false);
        break;
    case PFN_UCLETTER:
        n = Letters(number, true);
        break;
    case PFN_LCROMAN:
        n = Roman(number, false);
        break;
    case PFN_UCROMAN:
        n = Roman(number, true);
        break;
    default:
        n.Format("%d", number);
        break;
    }
    switch (pf.numberingStyle & 0x0F00) {
    case PFNS_PAREN:
        return n + ")";
    case PFNS_PARENS:
        return "(" + n + ")";
    case PFNS_PERIOD:
        return n + ".";
    default:
        return n;
    }
}

namespace {

// Puts the segments of a line in visual order: text is split where its bidirectional level
// changes, the pieces are ordered by ICU and laid out from the line's left edge; right-to-left
// pieces place their carets from the right. Bullets keep their place.
template <class WidthOf>
void Reorder(LayoutLine& line, const std::vector<UBiDiLevel>& levels, int ps, const WidthOf& widthOf) {
    // Levels are indexed from the paragraph start ps, not from the line start. The vector must not
    // be empty, since the upper bound of the clamp would then be -1; LayParagraph calls Reorder
    // only when it has levels.
    auto levelAt = [&](int pos) {
        return levels[static_cast<size_t>(std::clamp(pos - ps, 0, static_cast<int>(levels.size()) - 1))];
    };
    std::vector<LineSegment> fixed, pieces;
    for (const LineSegment& seg : line.segments) {
        if (seg.kind == LineSegment::Kind::Bullet) {
            fixed.push_back(seg);
            continue;
        }
        if (seg.kind != LineSegment::Kind::Text) {
            pieces.push_back(seg);
            continue;
        }
        LineSegment piece = seg;
        // The width is summed again from widthOf, as the segment's total is of no use once it is
        // cut up. Levels 0 0 1 1 at positions 10 to 13 give the pieces [10,12) and [12,14).
        piece.width = 0;
        for (int k = seg.start; k < seg.end; ++k) {
            if (k > piece.start && levelAt(k) != levelAt(k - 1)) {
                piece.end = k;
                pieces.push_back(piece);
                piece.start = k;
                piece.width = 0;
            }
            piece.width += widthOf(k);
        }
        piece.end = seg.end;
        pieces.push_back(piece);
    }
    // A line with nothing but a bullet keeps its segments and carets as they were.
    if (pieces.empty()) {
        return;
    }
    // The reordered pieces are laid side by side from the leftmost old edge, so alignment and
    // indent found earlier stay valid.
    int x = pieces.front().x;
    for (const LineSegment& p : pieces) {
        x = std::min(x, p.x);
    }
    std::vector<UBiDiLevel> pieceLevels;
    for (const LineSegment& p : pieces) {
        // The level at a piece's start stands for the whole piece: text was split at level
        // changes, and tabs and objects are one character long.
        pieceLevels.push_back(levelAt(p.start));
    }
    std::vector<int32_t> order(pieces.size());
    // order maps visual places to logical indexes: levels 0 1 1 0 give 0 2 1 3, so the third piece
    // is placed second.
    ubidi_reorderVisual(pieceLevels.data(), static_cast<int32_t>(pieces.size()), order.data());
    std::vector<LineSegment> out = fixed;
    for (int32_t logical : order) {
        LineSegment p = pieces[static_cast<size_t>(logical)];
        p.x = x;
        const bool rtl = pieceLevels[static_cast<size_t>(logical)] & 1;
        int cum = 0;
        for (int k = p.start; k < p.end; ++k) {
            const size_t c = static_cast<size_t>(k - line.start);
            if (c < line.caretX.size()) {
                // In a right-to-left piece the caret before the first character stands at the
                // right edge. With x 100, width 30 and three characters of 10 the carets are 130,
                // 120 and 110.
                line.caretX[c] = rtl ? p.x + p.width - cum : p.x + cum;
            }
            cum += widthOf(k);
        }
        x += p.width;
        out.push_back(p);
    }
    line.segments = std::move(out);
}

} // namespace

// The vector has an entry for each position from start to end inclusive, so positions outside the
// line are clamped to its first or last caret.
int LayoutLine::CaretX(int pos) const {
    if (caretX.empty()) {
        return areaLeft;
    }
    int i = std::clamp(pos - start, 0, static_cast<int>(caretX.size()) - 1);
    return caretX[static_cast<size_t>(i)];
}

// State of a single Build call. The metrics are keyed by story positions, so they must not outlive
// the story's present text.
struct Layout::Ctx {
    const Story& s;
    Measurer& m;
    std::map<int, FontMetrics> metricsByRun; // run start -> metrics
};

void Layout::Build(const Story& story, Measurer& measurer, int width) {
    m_width = std::max(width, 1);
    m_lines.clear();
    m_cells.clear();
    m_openMerges.clear();
    // Must come before Flow: the numbers go into the bullet texts and into the memo keys.
    m_numbers = NumberLists(story).number;
    m_previousMemo.clear();
    // Memoized lines hold measured widths, so they are carried over only when the same measurer
    // object is used again. The old entries wait in m_previousMemo, and those found useful are
    // copied into the fresh m_memo.
    if (m_memoMeasurer == &measurer) {
        m_previousMemo.swap(m_memo);
    }
    m_memo.clear();
    m_memoMeasurer = &measurer;
    m_paragraphsLaidOut = 0;
    Ctx c{story, measurer, {}};
    int pos = 0;
    m_height = Flow(c, pos, 0, m_width, 0, 0);
    // What was not reused is dropped here, so the memo does not grow with paragraphs that have
    // left the story.
    m_previousMemo.clear();
}

// The hash only narrows the search; different paragraphs may share it, so SameAs decides. The
// returned pointer refers into the memo and must not be used after that memo is cleared.
const Layout::LaidOutParagraph* Layout::FindIn(const ParagraphMemo& memo, std::size_t hash,
                                               const LaidOutParagraph& key) {
    auto [from, to] = memo.equal_range(hash);
    for (auto it = from; it != to; ++it) {
        if (it->second.SameAs(key)) {
            return &it->second;
        }
    }
    return nullptr;
}

// Appends the lines of one paragraph to m_lines and returns the y below it, from the memo where
// possible. m_paragraphsLaidOut counts just the paragraphs that had to be laid out.
int Layout::Paragraph(Ctx& c, int para, int left, int width, int y, int depth) {
    const Story& s = c.s;
    const int ps = s.ParagraphStart(para);
    const int pe = s.ParagraphEnd(para);
    // Kept: paragraphs outside tables, before the last, without pictures (their lines depend on
    // what follows or on the anchors).
    const std::u16string_view text = pe < s.Length() ? s.Slice(ps, pe + 1) : std::u16string_view();
    if (depth != 0 || text.empty() || text.find(kObjectChar) != std::u16string_view::npos) {
        ++m_paragraphsLaidOut;
        return LayParagraph(c, para, left, width, y, depth);
    }
    LaidOutParagraph key;
    key.text = text;
    // Runs are stored as lengths, not positions, so a paragraph still matches after text before it
    // has grown or shrunk.
    s.ForEachRun(ps, pe + 1, [&](int a, int b, const CharFormat& f) { key.runs.emplace_back(b - a, f); });
    key.format = s.ParaFormatOf(para);
    // The number belongs to the key because inserting an item further up changes the bullet text,
    // and perhaps the indent, of an otherwise equal paragraph.
    key.number = NumberOf(para);
    key.left = left;
    key.width = width;
    const std::size_t hash = std::hash<std::u16string_view>{}(text) ^ (static_cast<std::size_t>(width) << 1);

    // This layout's memo is tried first, since equal paragraphs, such as blank lines, can occur
    // several times in one story.
    const LaidOutParagraph* kept = FindIn(m_memo, hash, key);
    if (kept == nullptr) {
        kept = FindIn(m_previousMemo, hash, key);
    }
    if (kept != nullptr) {
        // Kept lines are relative to the paragraph start and its y, so both are added back. The x
        // values and carets are stored as they are, which works because left and width are part of
        // the key.
        for (const LayoutLine& from : kept->lines) {
            LayoutLine& line = m_lines.emplace_back(from);
            line.start += ps;
            line.end += ps;
            line.paragraph = para;
            line.top = Saturate(static_cast<long long>(line.top) + y);
            for (LineSegment& seg : line.segments) {
                seg.start += ps;
                seg.end += ps;
            }
        }
        // The kept height includes the space before and after the paragraph, as it was taken from
        // LayParagraph's return value.
        const int after = Saturate(static_cast<long long>(y) + kept->height);
        // An entry that came from the previous memo is copied into the current one, or it would be
        // lost at the end of Build. One found in m_memo itself is not added twice.
        if (FindIn(m_memo, hash, key) == nullptr) {
            m_memo.emplace(hash, *kept);
        }
        return after;
    }

    ++m_paragraphsLaidOut;
    const std::size_t firstLine = m_lines.size();
    const int after = LayParagraph(c, para, left, width, y, depth);
    key.height = after - y;
    // The lines already in m_lines stay absolute; the copies for the memo are made relative by
    // undoing exactly what the reuse path above adds.
    for (std::size_t i = firstLine; i < m_lines.size(); ++i) {
        LayoutLine& line = key.lines.emplace_back(m_lines[i]);
        line.start -= ps;
        line.end -= ps;
        line.top -= y;
        for (LineSegment& seg : line.segments) {
            seg.start -= ps;
            seg.end -= ps;
        }
    }
    m_memo.emplace(hash, std::move(key));
    return after;
}

int Layout::NumberOf(int paragraph) const {
    return paragraph >= 0 && paragraph < static_cast<int>(m_numbers.size())
               ? m_numbers[static_cast<size_t>(paragraph)]
               : 0;
}

// Lays out content from pos and returns the y below it. At depth 0 it runs to the end of the
// story; inside a row it handles one cell and stops either just after the cell mark or on the row
// end, which it leaves for Row to consume. pos is shared with the caller and tells it where to go
// on.
int Layout::Flow(Ctx& c, int& pos, int left, int width, int y, int depth) {
    const Story& s = c.s;
    const int len = s.Length();
    // pos may equal len: the last paragraph has no mark and can be empty, yet it needs a line. In
    // an empty story this gives one pass with pos 0.
    while (pos <= len) {
        char16_t ch = pos < len ? s.CharAt(pos) : 0;
        if (ch == kRowStart) {
            y = Row(c, pos, left, width, y, depth + 1);
            if (pos >= len) {
                // a table at the very end: the empty last paragraph follows it
                int para = s.ParagraphCount() - 1;
                y = Paragraph(c, para, left, width, y, depth);
                pos = len + 1;
            }
            continue;
        }
        // A row end inside a row also closes a cell that has no mark of its own; outside a row it
        // is just skipped.
        if (ch == kRowEnd) {
            if (depth > 0) {
                return y;
            }
            ++pos;
            continue;
        }
        int para = s.ParagraphOf(pos);
        int pe = s.ParagraphEnd(para);
        char16_t mark = pe < len ? s.CharAt(pe) : 0;
        // The text is cut off by a row mark instead of a mark of its own. pos is put on that mark,
        // so the next pass starts the row or ends it.
        if (mark == kRowStart || mark == kRowEnd) {
            if (pos < pe) {
                y = Paragraph(c, para, left, width, y, depth);
            }
            pos = pe;
            continue;
        }
        y = Paragraph(c, para, left, width, y, depth);
        pos = pe + 1;
        // Outside a table a cell mark only ends its paragraph, and the loop goes on.
        if (mark == kCellMark && depth > 0) {
            return y;
        }
        if (pe >= len) {
            break;
        }
    }
    return y;
}

// Lays out one row: pos enters on kRowStart and leaves after kRowEnd. Cells are first flowed at
// the row's top, and only when the tallest is known are heights, vertical alignment and vertical
// merges settled. Without a row anchor the default TableRow is used and the cells share the width.
int Layout::Row(Ctx& c, int& pos, int left, int width, int y, int depth) {
    const Story& s = c.s;
    const int len = s.Length();
    TableRow row;
    if (const Anchor* a = s.AnchorAt(pos)) {
        if (const TableRow* r = std::get_if<TableRow>(&a->data)) {
            row = *r;
        }
    }
    // the number of cells of this row
    int cellCount = 0;
    // d tracks nested rows, so that their cell marks are not counted. The count serves only to
    // share out width among cells without a definition.
    for (int k = pos + 1, d = 0; k < len; ++k) {
        char16_t ch = s.CharAt(k);
        if (ch == kRowStart) {
            ++d;
        } else if (ch == kRowEnd) {
            if (d == 0) {
                break;
            }
            --d;
        } else if (ch == kCellMark && d == 0) {
            ++cellCount;
        }
    }
    cellCount = std::max(cellCount, 1);
    ++pos;
    const int top = y;
    std::vector<size_t> boxes;
    int bottom = top;
    int cell = 0;
    int prevRight = row.left;
    using Merge = TableCell::Merge;
    auto cellAt = [&](int k) -> const TableCell* {
        return k < static_cast<int>(row.cells.size()) ? &row.cells[static_cast<size_t>(k)] : nullptr;
    };
    // x0 and x1 are relative to left; each cell begins where the one before it ended.
    while (pos < len && s.CharAt(pos) != kRowEnd) {
        int x0 = prevRight, x1;
        const TableCell* def = cellAt(cell);
        if (def && def->hMerge == Merge::Continue && cell > 0) {
            x1 = x0; // covered by the merged cell before it
        } else if (def) {
            int last = cell;
            // A merged cell takes the right edge of the last cell that continues it. With rights
            // 1000, 2000 and 3000 and the first two merged, the cells span 0 to 2000, nothing at
            // 2000, and 2000 to 3000.
            if (def->hMerge == Merge::Start) {
                while (cellAt(last + 1) && cellAt(last + 1)->hMerge == Merge::Continue) {
                    ++last;
                }
            }
            x1 = row.left + row.cells[static_cast<size_t>(last)].right;
        } else {
            // Shares what is left equally: a width of 900 and three cells give 300, then (900 -
            // 300) / 2 = 300, then 300.
            int remaining = cellCount - cell;
            x1 = x0 + std::max(1, (width - x0) / std::max(1, remaining));
        }
        const bool covered = def && def->hMerge == Merge::Continue && cell > 0;
        // Right edges that do not increase would give an empty or negative box, so a cell that is
        // not covered is at least 1 wide.
        if (x1 <= x0 && !covered) {
            x1 = x0 + 1;
        }
        prevRight = x1;
        const int gap = std::max(0, row.gap);
        CellBox box;
        box.rect = CRect(left + x0, top, left + x1, top);
        if (cell < static_cast<int>(row.cells.size())) {
            box.cell = row.cells[static_cast<size_t>(cell)];
        }
        box.depth = depth;
        box.firstLine = static_cast<int>(m_lines.size());
        const int innerLeft = left + x0 + gap;
        const int innerWidth = std::max(1, x1 - x0 - 2 * gap);
        int cellTop = top + box.cell.border[1];
        // h is a y coordinate, not a height: the bottom of the cell's content plus its lower
        // border. A covered cell is flowed too, so its text has lines and pos moves past its mark.
        int h = Flow(c, pos, innerLeft, innerWidth, cellTop, depth) + box.cell.border[3];
        box.lineCount = static_cast<int>(m_lines.size()) - box.firstLine;
        if (covered) {
            box.rect.right = box.rect.left; // nothing of its own to draw
        }
        bottom = std::max(bottom, h);
        // Indexes are kept because m_cells may reallocate as it grows, and because rows nested in
        // a cell put their boxes between those of this row.
        boxes.push_back(m_cells.size());
        m_cells.push_back(box);
        ++cell;
        if (cell > 4096) {
            break;
        }
    }
    if (pos < len && s.CharAt(pos) == kRowEnd) {
        ++pos;
    }
    int height = bottom - top;
    // A positive height is a minimum, a negative one is exact: -300 makes the row 300 high even
    // when its content is taller.
    if (row.height > 0) {
        height = std::max(height, row.height);
    } else if (row.height < 0) {
        height = -row.height;
    }
    for (size_t b : boxes) {
        CellBox& box = m_cells[b];
        int used = 0;
        if (box.lineCount > 0) {
            const LayoutLine& last = m_lines[static_cast<size_t>(box.firstLine + box.lineCount - 1)];
            used = last.top + last.height - top;
        }
        // With height 600 and 200 used, centring moves the lines down 200 and bottom alignment
        // 400. In a row of exact height the content can be taller than the row; the shift is then
        // negative and the lines stay at the top.
        int shift = box.cell.vAlign == 1 ? (height - used) / 2 : box.cell.vAlign == 2 ? height - used : 0;
        if (shift > 0) {
            for (int i = 0; i < box.lineCount; ++i) {
                m_lines[static_cast<size_t>(box.firstLine + i)].top += shift;
            }
        }
        box.rect.bottom = top + height;
        // vertical merges: the first cell reaches down over the cells that continue it
        const auto key = std::make_tuple(depth, row.tableId, box.rect.right);
        // Cells of successive rows belong together when depth, table and right edge agree. A start
        // is remembered, a continuing cell stretches the remembered box to this row's bottom and
        // collapses its own, and an unmerged cell ends the merge at that edge.
        if (box.cell.vMerge == Merge::Start) {
            m_openMerges[key] = b;
        } else if (box.cell.vMerge == Merge::Continue) {
            auto it = m_openMerges.find(key);
            if (it != m_openMerges.end()) {
                m_cells[it->second].rect.bottom = top + height;
                box.rect.bottom = box.rect.top;
            }
        } else {
            m_openMerges.erase(key);
        }
    }
    return Saturate(static_cast<long long>(top) + height);
}

// Appends the lines of one paragraph and returns the y below its trailing space. It first gives
// each character a kind and a width, then finds where lines may break, and then builds one line
// per pass of the loop at the end.
int Layout::LayParagraph(Ctx& c, int para, int left, int width, int y, int depth) {
    const Story& s = c.s;
    const int len = s.Length();
    const int ps = s.ParagraphStart(para);
    const int pe = s.ParagraphEnd(para);
    // Row marks are not owned: a paragraph cut off by one must not include it in its last line.
    const bool ownsMark = pe < len && (s.CharAt(pe) == kParaMark || s.CharAt(pe) == kCellMark);
    const ParaFormat& pf = s.ParaFormatOf(para);
    y = Saturate(static_cast<long long>(y) + std::max(0, pf.spaceBefore));

    // Bullet or number
    CString bulletText = NumberText(pf, NumberOf(para));
    // The bullet takes the format of the paragraph's first character, or of the story's last one
    // when an empty paragraph ends the story. Hidden is cleared so that the bullet shows even when
    // the text after it is hidden.
    CharFormat bulletFormat = s.Length() == 0 ? s.DefaultCharFormat() : s.CharFormatAt(std::min(ps, len - 1));
    bulletFormat.hidden = false;
    bulletFormat.underline = bulletFormat.strike = false;
    int bulletWidth =
        bulletText.IsEmpty() ? 0 : c.m.Width(bulletFormat, std::u16string_view(bulletText.str()));
    int firstIndent = pf.startIndent;
    int restIndent = pf.startIndent + pf.offset;
    // In lists the first and later lines share one indent, wide enough for the bullet and a gap of
    // a quarter of its size. Start 360, offset 360, no numbering tab, bullet width 400 and size
    // 240 give 360 + max(360, 0, 460) = 820.
    if (pf.numbering != 0) {
        int textStart = pf.startIndent + std::max({pf.offset, static_cast<int>(pf.numberingTab),
                                                   bulletWidth + bulletFormat.size / 4});
        firstIndent = restIndent = textStart;
    }
    firstIndent = std::max(0, firstIndent);
    restIndent = std::max(0, restIndent);

    // Items: one per character of [ps, pe)
    const int n = pe - ps;
    std::vector<int> w(static_cast<size_t>(n), 0);
    std::vector<char> kind(static_cast<size_t>(n), 0); // 0 text, 1 hidden, 2 tab, 3 break, 4 object
    std::vector<int> runOf(static_cast<size_t>(n), 0);
    std::vector<const CharFormat*> fmt(static_cast<size_t>(n), nullptr);
    std::vector<int> adv;
    s.ForEachRun(ps, pe, [&](int a, int b, const CharFormat& f) {
        int k = a;
        while (k < b) {
            char16_t ch = s.CharAt(k);
            size_t i = static_cast<size_t>(k - ps);
            // The address is used long after this callback returns, so f has to refer to a format
            // that outlives it.
            fmt[i] = &f;
            runOf[i] = a;
            // Tested first, so a hidden tab, break or picture takes no room and has no effect on
            // the line.
            if (f.hidden) {
                kind[i] = 1;
                ++k;
                continue;
            }
            if (ch == kTab) {
                kind[i] = 2;
                ++k;
                continue;
            }
            if (ch == kLineBreak) {
                kind[i] = 3;
                ++k;
                continue;
            }
            if (ch == kObjectChar) {
                kind[i] = 4;
                if (const Anchor* an = s.AnchorAt(k)) {
                    if (const Picture* p = std::get_if<Picture>(&an->data)) {
                        // The side distances count as part of the width. An object without a
                        // picture anchor keeps width 0.
                        w[i] = p->ShownWidth() + p->distance[0] + p->distance[2];
                    }
                }
                ++k;
                continue;
            }
            int e = k;
            while (e < b) {
                char16_t d = s.CharAt(e);
                if (d == kTab || d == kLineBreak || d == kObjectChar) {
                    break;
                }
                ++e;
            }
            // The longest stretch without a tab, break or object is measured in one call, which
            // must fill adv with one advance for each character.
            c.m.Advances(f, s.Slice(k, e), adv);
            for (int j = k; j < e; ++j) {
                w[static_cast<size_t>(j - ps)] = adv[static_cast<size_t>(j - k)];
                fmt[static_cast<size_t>(j - ps)] = &f;
                runOf[static_cast<size_t>(j - ps)] = a;
            }
            k = e;
        }
    });

    // Bidirectional levels of the characters, when the paragraph holds right-to-left text
    std::vector<UBiDiLevel> levels;
    {
        // Without right-to-left characters, or when ICU fails, levels stays empty and the lines
        // keep their logical order.
        bool rtlText = false;
        for (int k = ps; k < pe && !rtlText; ++k) {
            const UCharDirection d = u_charDirection(s.CharAt(k));
            rtlText = d == U_RIGHT_TO_LEFT || d == U_RIGHT_TO_LEFT_ARABIC || d == U_RIGHT_TO_LEFT_EMBEDDING ||
                      d == U_RIGHT_TO_LEFT_OVERRIDE || d == U_RIGHT_TO_LEFT_ISOLATE;
        }
        UErrorCode err = U_ZERO_ERROR;
        UBiDi* bidi = rtlText ? ubidi_openSized(n, 0, &err) : nullptr;
        if (bidi && U_SUCCESS(err)) {
            const std::u16string_view text = s.Slice(ps, pe);
            // A right-to-left paragraph has base level 1; otherwise the first strong character
            // decides, with left-to-right when there is none.
            ubidi_setPara(bidi, reinterpret_cast<const UChar*>(text.data()), n,
                          pf.rtl ? UBiDiLevel{1} : UBiDiLevel{UBIDI_DEFAULT_LTR}, nullptr, &err);
            if (U_SUCCESS(err)) {
                levels.resize(static_cast<size_t>(n));
                for (int k = 0; k < n; ++k) {
                    levels[static_cast<size_t>(k)] = ubidi_getLevelAt(bidi, k);
                }
            }
        }
        if (bidi) {
            ubidi_close(bidi);
        }
    }

    // Break opportunities: after item i when the next visible character may start a line
    std::vector<char> breakAfter(static_cast<size_t>(n), 0);
    {
        std::u16string visible;
        std::vector<int> visIdx;
        for (int i = 0; i < n; ++i) {
            // Hidden characters are left out of the text given to ICU, so they cannot create or
            // prevent a break; visIdx leads back to the item indexes.
            if (kind[static_cast<size_t>(i)] != 1) {
                char16_t ch = s.CharAt(ps + i);
                visible += kind[static_cast<size_t>(i)] == 4 ? u'\uFFFC' : ch;
                visIdx.push_back(i);
            }
        }
        if (!visible.empty()) {
            UErrorCode err = U_ZERO_ERROR;
            UBreakIterator* bi = ubrk_open(UBRK_LINE, "en", reinterpret_cast<const UChar*>(visible.data()),
                                           static_cast<int32_t>(visible.size()), &err);
            if (U_SUCCESS(err) && bi) {
                for (int32_t b = ubrk_first(bi); b != UBRK_DONE; b = ubrk_next(bi)) {
                    if (b > 0 && b < static_cast<int32_t>(visible.size())) {
                        // A boundary b lies before visible character b, so the break belongs to
                        // the one ahead of it: in "ab cd" boundary 3 marks item 2, the space. The
                        // boundaries at 0 and at the end say nothing and are skipped.
                        breakAfter[static_cast<size_t>(visIdx[static_cast<size_t>(b - 1)])] = 1;
                    }
                }
                ubrk_close(bi);
            } else {
                // Without a break iterator, lines may break after spaces only.
                for (size_t v = 0; v + 1 < visible.size(); ++v) {
                    if (IsSpaceChar(visible[v])) {
                        breakAfter[static_cast<size_t>(visIdx[v])] = 1;
                    }
                }
            }
        }
    }

    // Cached by run start in the context, so the measurer is asked once for a run however many
    // characters and lines it has.
    auto metricsOf = [&](int i) -> FontMetrics {
        int run = runOf[static_cast<size_t>(i)];
        auto it = c.metricsByRun.find(run);
        if (it != c.metricsByRun.end()) {
            return it->second;
        }
        FontMetrics m = c.m.Metrics(*fmt[static_cast<size_t>(i)]);
        c.metricsByRun[run] = m;
        return m;
    };
    // Positive raises the text: at size 240 a superscript rises by 80 and a subscript drops by 48,
    // on top of the format's own offset.
    auto riseOf = [](const CharFormat& f) {
        int r = f.offset;
        if (f.script == Script::Super)
            r += f.size / 3;
        if (f.script == Script::Sub)
            r -= f.size / 5;
        return r;
    };
    // The width of the tab at item i that starts at x: left stops take the text after them; right,
    // centre and decimal stops end, centre or put the decimal point of the text after them there.
    auto tabWidth = [&](int item, int x) {
        for (size_t t = 0; t < pf.tabs.size(); ++t) {
            const int stop = pf.tabs[t];
            // The first stop beyond x wins, which relies on pf.tabs being in ascending order.
            if (stop <= x) {
                continue;
            }
            const TabAlign align = pf.TabAlignOf(t);
            if (align == TabAlign::Left) {
                return stop - x;
            }
            // Sums the text up to the next tab or break. A right stop at 3000 with x 1000 and 500
            // of text after the tab makes it 3000 - 1000 - 500 = 1500 wide. For a decimal stop the
            // sum ends at the first point; text too wide for the stop gives a tab of width 0.
            long long after = 0;
            for (int j = item + 1; j < n; ++j) {
                const char k = kind[static_cast<size_t>(j)];
                if (k == 2 || k == 3) {
                    break;
                }
                if (k == 1) {
                    continue;
                }
                if (align == TabAlign::Decimal && k == 0 && s.CharAt(ps + j) == u'.') {
                    break;
                }
                after += w[static_cast<size_t>(j)];
            }
            const long long shift = align == TabAlign::Center ? after / 2 : after;
            return static_cast<int>(std::max(0LL, stop - x - shift));
        }
        int last = pf.tabs.empty() ? 0 : pf.tabs.back();
        int base = std::max(last, 0);
        if (x < base) {
            return base - x;
        }
        // Implied stops are counted from the last set stop. Without set stops, x 800 leads to the
        // stop at 1440, a width of 640; exactly on a stop the tab goes on to the next one.
        return base + ((x - base) / kDefaultTab + 1) * kDefaultTab - x;
    };

    bool first = true;
    int a = 0;
    // The body runs once even when n is 0, which gives an empty paragraph its line.
    do {
        const int indent = first ? firstIndent : restIndent;
        const int avail = std::max(1, width - indent - std::max(0, pf.rightIndent));
        // find the end of this line
        int x = 0;
        int lastBreak = -1;
        int b = a;
        bool forced = false;
        bool hasContent = false;
        while (b < n) {
            size_t i = static_cast<size_t>(b);
            // The line break stays with the line it ends, so the next line starts after it.
            if (kind[i] == 3) {
                ++b;
                forced = true;
                break;
            }
            int wi = kind[i] == 2 ? tabWidth(b, indent + x) : w[i];
            char16_t ch = s.CharAt(ps + b);
            bool space = kind[i] == 0 && IsSpaceChar(ch);
            // Spaces never cause a wrap, and a line takes at least one visible item, so an item
            // wider than avail cannot stall the loop. With avail 500 and "aaa bbbb" at 100 per
            // character, item 5 overflows and the line goes back to end after the space, at b = 4.
            // A word without a break point is cut where it overflows.
            if (hasContent && !space && kind[i] != 1 && x + wi > avail) {
                if (lastBreak >= a) {
                    b = lastBreak + 1;
                } else if (b == a) {
                    ++b;
                }
                break;
            }
            x += wi;
            if (kind[i] != 1 && !space) {
                hasContent = true;
            }
            if (breakAfter[i]) {
                lastBreak = b;
            }
            ++b;
        }
        if (b > n) {
            b = n;
        }
        // hidden characters right after the break point stay with the next line, except at the end
        const bool lastLine = b >= n;

        LayoutLine line;
        line.start = ps + a;
        // end includes an owned mark, while length leaves it out; LineOf and HitTest rely on the
        // difference.
        line.end = lastLine ? pe + (ownsMark ? 1 : 0) : ps + b;
        line.length = (lastLine ? pe : ps + b) - line.start;
        line.paragraph = para;
        line.areaLeft = left;
        line.areaWidth = width;
        line.depth = depth;

        // content width without trailing spaces, and the spaces to justify
        int contentEnd = b;
        while (contentEnd > a) {
            size_t i = static_cast<size_t>(contentEnd - 1);
            char16_t ch = s.CharAt(ps + contentEnd - 1);
            if (kind[i] == 1 || kind[i] == 3 || (kind[i] == 0 && IsSpaceChar(ch))) {
                --contentEnd;
            } else {
                break;
            }
        }
        std::vector<int> widths(static_cast<size_t>(b - a), 0);
        int contentWidth = 0;
        int spaces = 0;
        {
            int xx = 0;
            for (int k = a; k < b; ++k) {
                size_t i = static_cast<size_t>(k);
                // Tabs get the same widths as while breaking, since they start from the same x.
                // The stored widths then serve the segments, the carets and Reorder alike.
                int wi = kind[i] == 1 || kind[i] == 3 ? 0 : kind[i] == 2 ? tabWidth(k, indent + xx) : w[i];
                widths[static_cast<size_t>(k - a)] = wi;
                xx += wi;
                if (k < contentEnd) {
                    contentWidth = xx;
                    if (kind[i] == 0 && IsSpaceChar(s.CharAt(ps + k))) {
                        ++spaces;
                    }
                }
            }
        }
        WORD align = pf.align;
        // In a right-to-left paragraph PFA_LEFT is laid out as right; other alignments are kept.
        if (pf.rtl && align == PFA_LEFT) {
            align = PFA_RIGHT;
        }
        int extra = 0;
        // The last line and lines ended by a line break are not stretched. Division rounds down:
        // 60 spare over 7 spaces adds 8 to each and leaves 4 at the right edge.
        if (align == PFA_JUSTIFY && !lastLine && !forced && spaces > 0 && contentWidth < avail) {
            extra = (avail - contentWidth) / spaces;
        }
        int x0 = left + indent;
        if (align == PFA_RIGHT) {
            // contentWidth has no trailing spaces, so the last visible character meets the edge
            // and the spaces hang beyond it.
            x0 = left + width - std::max(0, pf.rightIndent) - contentWidth;
        } else if (align == PFA_CENTER) {
            x0 = left + indent + (avail - contentWidth) / 2;
        }
        // Content wider than the area overflows to the right instead of starting left of it.
        x0 = std::max(x0, left);

        // metrics
        int ascent = 0, descent = 0;
        bool any = false;
        auto take = [&](int asc, int desc) {
            ascent = std::max(ascent, asc);
            descent = std::max(descent, desc);
            any = true;
        };
        if (first && !bulletText.IsEmpty()) {
            FontMetrics m = c.m.Metrics(bulletFormat);
            take(m.ascent, m.descent);
            LineSegment seg;
            seg.kind = LineSegment::Kind::Bullet;
            // Start and end are equal: the bullet covers no story text, so no position leads to
            // it.
            seg.start = seg.end = ps;
            seg.x = left + std::max(0, pf.startIndent);
            // Where the text does not start at the indent, the bullet stands just before it with
            // the same quarter-size gap, but not left of the area.
            if (align == PFA_RIGHT || align == PFA_CENTER) {
                seg.x = std::max(left, x0 - bulletWidth - bulletFormat.size / 4);
            }
            seg.width = bulletWidth;
            seg.bullet = bulletText;
            seg.format = bulletFormat;
            line.segments.push_back(seg);
        }
        for (int k = a; k < b; ++k) {
            size_t i = static_cast<size_t>(k);
            if (kind[i] == 1) {
                continue;
            }
            if (kind[i] == 4) {
                int h = 0, below = 0;
                if (const Anchor* an = s.AnchorAt(ps + k)) {
                    if (const Picture* p = std::get_if<Picture>(&an->data)) {
                        h = p->ShownHeight() + p->distance[1];
                        below = p->distance[3];
                    }
                }
                // Objects stand on the baseline: height and upper distance count as ascent, the
                // lower distance as descent.
                take(h, below);
                continue;
            }
            FontMetrics m = metricsOf(k);
            int r = riseOf(*fmt[i]);
            // Raised text needs more room above and less below: ascent 200, descent 50 and rise 80
            // ask for 280 and -30, and the maximum keeps descent at 0 or more.
            take(m.ascent + r, m.descent - r);
        }
        // Reached when the line has no bullet and no visible character. A nearby character's
        // format gives it a height, so the caret has a size there.
        if (!any) {
            CharFormat f =
                s.Length() == 0 ? s.DefaultCharFormat() : s.CharFormatAt(std::min(line.start, len - 1));
            if (line.start > 0 && line.start >= len) {
                f = s.CharFormatAt(len - 1);
            }
            FontMetrics m = c.m.Metrics(f);
            take(m.ascent, m.descent);
        }
        int height = ascent + descent;
        if (pf.lineSpacing != 0) {
            // Multiples are in 240ths: 360 turns a height of 300 into 450. Otherwise a positive
            // spacing is a minimum and a negative one exact.
            if (pf.lineSpacingMultiple) {
                height = Saturate(static_cast<long long>(height) * std::abs(pf.lineSpacing) / 240);
            } else if (pf.lineSpacing > 0) {
                height = std::max(height, pf.lineSpacing);
            } else {
                height = -pf.lineSpacing;
            }
        }
        line.top = y;
        // Added or missing height is split evenly above and below. Ascent 200, descent 50 and
        // height 350 put the baseline 250 below the top.
        line.ascent = ascent + (height - (ascent + descent)) / 2;
        line.height = height;

        // segments and caret positions
        int cx = x0;
        line.caretX.reserve(static_cast<size_t>(line.end - line.start + 1));
        LineSegment cur;
        const CharFormat* curFormat = nullptr;
        bool open = false;
        auto flush = [&]() {
            if (open && cur.end > cur.start) {
                line.segments.push_back(cur);
            }
            open = false;
        };
        for (int k = a; k < b; ++k) {
            size_t i = static_cast<size_t>(k);
            // Pushed for hidden characters too, so that the index in caretX is always the position
            // minus the line start.
            line.caretX.push_back(cx);
            int wi = widths[static_cast<size_t>(k - a)];
            const bool space = kind[i] == 0 && IsSpaceChar(s.CharAt(ps + k));
            if (space && k < contentEnd) {
                wi += extra;
            }
            if (kind[i] == 1 || kind[i] == 3) {
                cx += wi;
                continue;
            }
            if (kind[i] == 2 || kind[i] == 4) {
                flush();
                LineSegment seg;
                seg.kind = kind[i] == 2 ? LineSegment::Kind::Tab : LineSegment::Kind::Object;
                seg.start = ps + k;
                seg.end = ps + k + 1;
                seg.x = cx;
                seg.width = wi;
                line.segments.push_back(seg);
                cx += wi;
                continue;
            }
            // Formats are compared by address, so a segment ends where the text goes over to
            // another format object.
            if (!open || fmt[i] != curFormat) {
                flush();
                cur = LineSegment{};
                cur.kind = LineSegment::Kind::Text;
                cur.start = ps + k;
                cur.end = ps + k;
                cur.x = cx;
                cur.rise = riseOf(*fmt[i]);
                curFormat = fmt[i];
                open = true;
            }
            cur.end = ps + k + 1;
            cur.width += wi;
            cx += wi;
            if (space && extra > 0) {
                flush(); // justified text is drawn word by word
            }
        }
        flush();
        if (!levels.empty()) {
            // Gives the widths used above, justification included, so the reordered pieces fill
            // the same room. Characters that take no room and positions outside this line count as
            // 0.
            Reorder(line, levels, ps, [&](int pos) {
                const int k = pos - ps;
                const size_t i = static_cast<size_t>(k);
                if (k < a || k >= b || kind[i] == 1 || kind[i] == 3) {
                    return 0;
                }
                const bool space = kind[i] == 0 && IsSpaceChar(s.CharAt(pos));
                return widths[static_cast<size_t>(k - a)] + (space && k < contentEnd ? extra : 0);
            });
        }
        // positions after the last character of the line (the mark included)
        while (static_cast<int>(line.caretX.size()) < line.end - line.start + 1) {
            line.caretX.push_back(cx);
        }
        m_lines.push_back(std::move(line));
        y = Saturate(static_cast<long long>(y) + height);
        // b is past a whenever the paragraph has characters, so the loop comes to an end.
        a = b;
        first = false;
    } while (a < n);

    if (n == 0) {
        // an empty paragraph still has a line; nothing else was added above
    }
    return Saturate(static_cast<long long>(y) + std::max(0, pf.spaceAfter));
}

// Finds the last line that starts at or before pos; lines are sorted by start because they were
// appended in story order.
int Layout::LineOf(int pos) const {
    if (m_lines.empty()) {
        return 0;
    }
    auto it = std::upper_bound(m_lines.begin(), m_lines.end(), pos,
                               [](int p, const LayoutLine& l) { return p < l.start; });
    if (it == m_lines.begin()) {
        return 0;
    }
    int i = static_cast<int>(it - m_lines.begin()) - 1;
    const LayoutLine& l = m_lines[static_cast<size_t>(i)];
    // Positions between lines, such as row marks, go to the next line. When a line spans 10 to 15
    // without an owned mark and the next starts at 18, position 15 stays on the first and 16 goes
    // to the second.
    if (pos >= l.end && pos > l.start + l.length && i + 1 < LineCount()) {
        return i + 1;
    }
    return i;
}

// Gives the top of the line, not its baseline. Where a line wraps, the position counts as the
// start of the next line.
CPoint Layout::CaretPoint(int pos) const {
    if (m_lines.empty()) {
        return CPoint(0, 0);
    }
    const LayoutLine& l = m_lines[static_cast<size_t>(LineOf(pos))];
    return CPoint(l.CaretX(pos), l.top);
}

// Picks the nearest line, then the nearest caret in it. An empty layout gives position 0.
int Layout::HitTest(CPoint pt) const {
    if (m_lines.empty()) {
        return 0;
    }
    const LayoutLine* best = nullptr;
    long long bestScore = LLONG_MAX;
    for (const LayoutLine& l : m_lines) {
        bool inArea = pt.x >= l.areaLeft && pt.x < l.areaLeft + l.areaWidth;
        long long dy =
            pt.y < l.top ? l.top - pt.y : (pt.y >= l.top + l.height ? pt.y - (l.top + l.height - 1) : 0);
        // A line whose area holds pt.x has no penalty, so in a table the cell under the point
        // beats a nearer line in the next column. On equal scores the earlier line is kept.
        long long score =
            dy * 4 + (inArea ? 0
                             : 1000000000LL + std::min(std::abs(pt.x - l.areaLeft),
                                                       std::abs(pt.x - (l.areaLeft + l.areaWidth))));
        if (score < bestScore) {
            bestScore = score;
            best = &l;
        }
    }
    const LayoutLine& l = *best;
    int bestPos = l.start;
    int bestDx = INT_MAX;
    // Tries each caret in turn, since after reordering they need not increase from left to right.
    // The mark is left out, so a point past the end gives the position before it.
    for (int p = l.start; p <= l.start + l.length; ++p) {
        int dx = std::abs(l.CaretX(p) - pt.x);
        if (dx < bestDx) {
            bestDx = dx;
            bestPos = p;
        }
    }
    return bestPos;
}

} // namespace kv::rtf
