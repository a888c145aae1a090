/*
 * Turns a Story into HTML with inline styles, as a whole page or the body alone. Run first lays
 * the story out to learn the list numbers, then lets Blocks walk the text. Blocks opens and closes
 * lists, hands paragraphs to Paragraph and Runs, and hands rows to Table, which calls Blocks again
 * for the content of each cell. They share one position, moved forward by whoever consumes the
 * text, and one output string, which is swapped aside where a part must be held back or dropped.
 */
#include "platform/rtf/HtmlWriter.h"

#include "platform/rtf/Layout.h"
#include "platform/rtf/PangoMeasurer.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace kv::rtf {

namespace {

// A point is 20 twips, and %g drops trailing zeros: 240 gives "12" and 210 gives "10.5".
std::string Pt(int twips) {
    char buf[32];
    std::snprintf(buf, sizeof(buf), "%g", twips / 20.0);
    return buf;
}

// The channels are taken one by one because a COLORREF keeps red in its lowest byte, the reverse
// of the HTML order.
std::string Hex(COLORREF c) {
    char buf[16];
    std::snprintf(buf, sizeof(buf), "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    return buf;
}

// Text for HTML: markup characters as entities, everything beyond ASCII as a numeric reference.
void Escape(std::string& out, std::u16string_view t, bool attribute, bool& lastSpace) {
    for (size_t i = 0; i < t.size(); ++i) {
        char32_t c = t[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < t.size() && t[i + 1] >= 0xDC00 && t[i + 1] <= 0xDFFF) {
            // Joins a surrogate pair into one code point, as a numeric reference to half a pair is
            // not valid HTML. D83D DE00 becomes 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (t[i + 1] - 0xDC00);
            ++i;
        }
        bool space = false;
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case ' ':
            // Browsers fold a row of blanks into one, so plain and non-breaking blanks alternate:
            // three blanks come out as a blank, &nbsp; and a blank. The caller keeps lastSpace
            // between calls, so this also works where the format changes between two blanks.
            if (!attribute && lastSpace) {
                out += "&nbsp;";
            } else {
                out += ' ';
                space = true;
            }
            break;
        case '\t':
            out += attribute ? " " : "&nbsp;&nbsp;&nbsp;&nbsp;";
            break;
        case kLineBreak:
            out += attribute ? " " : "<br>";
            break;
        default:
            // The remaining control characters have no place in HTML and are dropped, so the
            // result can be empty for a text that was not.
            if (c < 0x20) {
                break;
            }
            if (c < 0x7F) {
                out += static_cast<char>(c);
            } else {
                out += "&#" + std::to_string(static_cast<unsigned long>(c)) + ";";
            }
        }
        // A blank right after a line break would vanish in the browser, so the break counts as a
        // blank before it.
        lastSpace = space || (!attribute && c == kLineBreak);
    }
}

// What an attribute keeps of a text: tab and line break as blanks, other control characters
// dropped.
std::u16string AttributeText(std::u16string_view t) {
    std::u16string out;
    for (char16_t c : t) {
        if (c == u'\t' || c == kLineBreak) {
            out += u' ';
        } else if (c >= 0x20) {
            out += c;
        }
    }
    return out;
}

// Holds the state of one conversion. The story is kept by reference and must outlive the object;
// the options are copied.
class Html {
public:
    Html(const Story& s, const HtmlOptions& o) : m_s(s), m_o(o) {}
    std::string Run();

private:
    // Writes paragraphs and tables from pos up to (not including) a cell or row end at depth 0.
    void Blocks(int& pos);
    void Table(int& pos);
    void Paragraph(int a, int b, const ParaFormat& pf, bool inList);
    void Runs(int a, int b);
    std::string SpanStyle(const CharFormat& f) const;
    std::string ParaStyle(const ParaFormat& pf, bool item) const;
    void CloseList();
    std::string Padding() const { return m_o.listsInTextColour ? "" : "padding:0pt;"; }

    const Story& m_s;
    HtmlOptions m_o;
    std::string m_out;
    int m_listKind = 0;                 // 0 none, 1 bullets, else the numbering of the open list
    std::pair<int, int> m_listOf{0, 0}; // list id and level of the open list
    // Built for its paragraph numbers; the lines it lays out are not used.
    Layout m_numbers;
    // List number by paragraph index, filled in Run before the first call of Blocks.
    std::vector<int> m_numberOf;
    std::string m_firstColour; // "color:#RRGGBB;" of the first text run written since cleared
    bool m_plainLink = false;  // in a plain link whose underline is still to drop
};

std::string Html::SpanStyle(const CharFormat& f) const {
    std::string s = "font-family:'";
    std::u16string face;
    for (char16_t c : f.face.str()) {
        // The name stands in single quotes inside a double-quoted style attribute, so characters
        // that could end the name, the declaration or the attribute are left out.
        if (c != u'\'' && c != u'"' && c != u'<' && c != u'>' && c != u'&' && c != u';')
            face += c;
    }
    bool dummy = false;
    Escape(s, face, true, dummy);
    s += "';font-size:" + Pt(DrawnSize(f)) + "pt;";
    s += "color:" + Hex(f.autoColor ? m_o.autoColor : f.color) + ";";
    if (!f.autoBackColor)
        s += "background-color:" + Hex(f.backColor) + ";";
    if (f.bold)
        s += "font-weight:bold;";
    if (f.italic)
        s += "font-style:italic;";
    // Both effects go into one declaration, since a second text-decoration would replace the
    // first.
    if (f.underline && f.strike) {
        s += "text-decoration:underline line-through ;";
    } else if (f.underline) {
        // Runs looks for this exact text, blank included, to take the underline off a plain link,
        // so the two strings must stay alike.
        s += "text-decoration:underline ;";
    } else if (f.strike) {
        s += "text-decoration:line-through ;";
    }
    // There is one vertical-align to give, so superscript and subscript win over a baseline
    // offset.
    if (f.script == Script::Super) {
        s += "vertical-align:super;";
    } else if (f.script == Script::Sub) {
        s += "vertical-align:sub;";
    } else if (f.offset != 0) {
        s += "vertical-align:" + Pt(f.offset) + "pt;";
    }
    return s;
}

std::string Html::ParaStyle(const ParaFormat& pf, bool item) const {
    // Indexed by the PFA_ values, which start at 1 for left; the entry at 0 covers an unset
    // alignment.
    static const char* align[] = {"left", "left", "right", "center", "justify"};
    WORD a = pf.align <= PFA_JUSTIFY ? pf.align : PFA_LEFT;
    // Left is also the default, so in a right-to-left paragraph it is taken as the side where the
    // text starts.
    if (pf.rtl && a == PFA_LEFT)
        a = PFA_RIGHT;
    std::string s;
    if (item) {
        s = "margin-left:" + Pt(std::max(0, pf.startIndent)) + "pt;";
    } else {
        s = "margin-top:" + Pt(pf.spaceBefore) + "pt;margin-bottom:" + Pt(pf.spaceAfter) + "pt;";
        // CSS measures the first line from the margin, the model the later lines from the first. A
        // startIndent of 0 with an offset of 360 gives an 18pt margin and a text-indent of -18pt,
        // so the first line starts at 0.
        s += "margin-left:" + Pt(std::max(0, pf.startIndent + pf.offset)) + "pt;";
        if (pf.rightIndent)
            s += "margin-right:" + Pt(pf.rightIndent) + "pt;";
        if (pf.offset)
            s += "text-indent:" + Pt(-pf.offset) + "pt;";
    }
    s += std::string("text-align:") + align[a] + ";";
    if (pf.rtl)
        s += "direction:rtl;";
    return s;
}

void Html::Runs(int a, int b) {
    // Starts as if a blank had gone before, because a browser drops a blank at the start of a
    // block; the first one becomes &nbsp;.
    bool lastSpace = true;
    int pos = a;
    const Field* open = nullptr;
    while (pos < b) {
        // fields open where they start and close where they end
        if (!open) {
            for (const Field& f : m_s.Fields()) {
                // A link that ends beyond this paragraph is not opened, so that the tags nest
                // properly within the paragraph's element.
                if (f.start == pos && f.end <= b && (f.kind == 1 || f.kind == 2)) {
                    open = &f;
                    const CString target = f.kind == 2 ? "#" + f.data[0] : f.data[0];
                    const std::u16string_view t(target.str());
                    std::string attributes;
                    m_plainLink = false;
                    // The callback is asked about targets within the document and gets the name
                    // without its '#'. What it returns goes into the tag unchanged. An empty
                    // answer falls back to a plain href, and the flag it may have set is cleared
                    // again.
                    if (m_o.linkAttributes && !t.empty() && t[0] == u'#') {
                        attributes = m_o.linkAttributes(AttributeText(t.substr(1)), m_plainLink);
                    }
                    if (attributes.empty()) {
                        m_plainLink = false;
                        bool dummy = false;
                        attributes = "href=\"";
                        Escape(attributes, t, true, dummy);
                        attributes += "\"";
                    }
                    m_out += "<a " + attributes + ">";
                    break;
                }
            }
        }
        // A piece ends at the nearest of these: a change of format, the end of the paragraph, the
        // end of the open link, the start of the next link, or an object character.
        int end = std::min(b, m_s.RunEnd(pos));
        if (open) {
            end = std::min(end, open->end);
        } else {
            for (const Field& f : m_s.Fields()) {
                if (f.start > pos && f.start < end && (f.kind == 1 || f.kind == 2))
                    end = f.start;
            }
        }
        for (int k = pos; k < end; ++k) {
            if (m_s.CharAt(k) == kObjectChar) {
                // An object makes a piece of its own. In "ab", object, "c" the pieces are 0 to 2,
                // 2 to 3 and 3 to 4.
                end = k == pos ? k + 1 : k;
                break;
            }
        }
        const CharFormat& f = m_s.CharFormatAt(pos);
        if (m_s.CharAt(pos) == kObjectChar) {
            if (const Anchor* an = m_s.AnchorAt(pos)) {
                if (const Picture* p = std::get_if<Picture>(&an->data)) {
                    CString src = p->fileName;
                    src.Replace(CString("\\"), CString("/"));
                    if (m_o.relativePictures) {
                        int slash = src.ReverseFind('/');
                        // Keeps the last folder and the file name: "C:/docs/pic/a.png" becomes
                        // "pic/a.png". With a single folder the search gives -1, so Mid starts at
                        // 0 and the path stays whole.
                        int before = slash > 0 ? CString(src.Left(slash)).ReverseFind('/') : -1;
                        src = src.Mid(before + 1);
                    }
                    std::string esc;
                    bool dummy = false;
                    Escape(esc, std::u16string_view(src.str()), true, dummy);
                    m_out += "<img src=\"" + esc + "\" width=\"" + std::to_string(p->ShownWidth() / 15) +
                             "\" height=\"" + std::to_string(p->ShownHeight() / 15) + "\" alt=\"\">";
                }
            }
        } else if (!f.hidden) {
            std::string text;
            Escape(text, m_s.Slice(pos, end), false, lastSpace);
            // Text of nothing but dropped control characters leaves no empty span, and does not
            // count for the first colour.
            if (!text.empty()) {
                std::string style = SpanStyle(f);
                if (m_firstColour.empty()) {
                    // SpanStyle puts the text colour ahead of the background colour, whose name
                    // also contains "color:", so the order there matters. The 14 characters are
                    // "color:", "#RRGGBB" and the semicolon.
                    const size_t at = style.find("color:");
                    m_firstColour = style.substr(at, 14);
                }
                if (m_plainLink && open) {
                    static const std::string underline = "text-decoration:underline ;";
                    const size_t at = style.find(underline);
                    if (at != std::string::npos) {
                        style.erase(at, underline.size());
                        // Cleared after the first underline is dropped, so later underlined pieces
                        // of the same link keep theirs.
                        m_plainLink = false;
                    }
                }
                m_out += "<span style=\"" + style + "\">" + text + "</span>";
            }
        }
        pos = end;
        if (open && pos >= open->end) {
            m_out += "</a>";
            open = nullptr;
        }
    }
    if (open) {
        m_out += "</a>";
    }
}

void Html::CloseList() {
    if (m_listKind == 1) {
        m_out += "</ul>\r\n";
    } else if (m_listKind != 0) {
        m_out += "</ol>\r\n";
    }
    // The id and level in m_listOf may stay behind, as kind 0 differs from that of a list and
    // makes Blocks open a new one.
    m_listKind = 0;
}

void Html::Paragraph(int a, int b, const ParaFormat& pf, bool inList) {
    // Empty means that nothing would show: no characters, or hidden ones alone. An object counts
    // as content even when hidden. Such a paragraph gets a &nbsp;, without which a browser would
    // give it no height.
    bool empty = true;
    for (int k = a; k < b && empty; ++k) {
        empty = m_s.CharFormatAt(k).hidden && m_s.CharAt(k) != kObjectChar;
    }
    if (inList) {
        std::string style = ParaStyle(pf, true);
        if ((pf.numberingStyle & 0x0F00) == PFNS_NONUMBER)
            style += "list-style-type:none;";
        // The runs are written apart for the colour they start with; the text so far is moved
        // aside and back, not copied (a copy for each item made long lists quadratic).
        std::string kept = std::exchange(m_out, std::string());
        // Cleared for each item, so that the marker does not take the colour of the item before
        // it.
        m_firstColour.clear();
        Runs(a, b);
        const std::string runs = std::exchange(m_out, std::move(kept));
        if (m_o.listsInTextColour) {
            // Set on the item itself, because a browser draws the bullet or number in the colour
            // of the li element and not of the span inside. It stays empty when the item has no
            // visible text.
            style.insert(0, m_firstColour);
        }
        m_out += "<li style=\"" + style + "\">" + runs;
        if (empty)
            m_out += "&nbsp;";
        m_out += "</li>\r\n";
        return;
    }
    m_out += "<p style=\"" + ParaStyle(pf, false) + "\">";
    Runs(a, b);
    if (empty)
        m_out += "&nbsp;";
    m_out += "</p>\r\n";
}

TableRow RowAt(const Story& s, int pos) {
    if (const Anchor* an = s.AnchorAt(pos)) {
        if (const TableRow* r = std::get_if<TableRow>(&an->data))
            return *r;
    }
    // A row mark without row data still yields a row, and its cells are written with default
    // settings.
    return TableRow{};
}

// The position of the end of the row that starts at start (nested rows skipped).
int RowEndOf(const Story& s, int start) {
    // With row starts at 0 and 2 and row ends at 5 and 7, the row from 0 passes the nested end at
    // 5 and gives 7. A row without an end gives the text's length.
    int depth = 0;
    for (int k = start + 1; k < s.Length(); ++k) {
        const char16_t c = s.CharAt(k);
        if (c == kRowStart) {
            ++depth;
        } else if (c == kRowEnd) {
            if (depth == 0)
                return k;
            --depth;
        }
    }
    return s.Length();
}

void Html::Table(int& pos) {
    // A list still open would otherwise enclose the table.
    CloseList();
    m_out += "<table style=\"border-collapse:collapse;\" cellspacing=\"0\" cellpadding=\"0\">\r\n";
    const int len = m_s.Length();
    // the rows of this table, for the cells that merge downwards
    std::vector<TableRow> rows;
    // Looks ahead without moving pos, since a rowspan must be known before the rows below are
    // written. It stops at a change of table like the main loop below, so rowIndex fits this
    // vector.
    for (int p = pos; p < len && m_s.CharAt(p) == kRowStart;) {
        TableRow r = RowAt(m_s, p);
        if (!rows.empty() && r.tableId != rows.front().tableId)
            break;
        rows.push_back(std::move(r));
        p = RowEndOf(m_s, p) + 1;
    }
    using Merge = TableCell::Merge;
    // Cells of different rows are matched by their right edge and not by their index, because rows
    // may be divided into different numbers of cells.
    auto continues = [&](size_t r, int right) {
        for (const TableCell& c : rows[r].cells) {
            if (c.right == right)
                return c.vMerge == Merge::Continue;
        }
        return false;
    };
    int tableId = -1;
    size_t rowIndex = 0;
    while (pos < len && m_s.CharAt(pos) == kRowStart) {
        TableRow row = RowAt(m_s, pos);
        if (tableId >= 0 && row.tableId != tableId) {
            break;
        }
        tableId = row.tableId;
        ++pos;
        m_out += "<tr>\r\n";
        int cell = 0, prevRight = 0;
        while (pos < len && m_s.CharAt(pos) != kRowEnd) {
            TableCell c;
            if (cell < static_cast<int>(row.cells.size()))
                c = row.cells[static_cast<size_t>(cell)];
            // Blocks still has to run to move pos across the cell's content; its output goes into
            // a string that is thrown away. CloseList comes before the swap back, so that a list
            // opened in there also ends there.
            if (c.hMerge == Merge::Continue || c.vMerge == Merge::Continue) {
                // covered by a merged cell: its content (normally none) is not shown
                std::string kept;
                kept.swap(m_out);
                Blocks(pos);
                CloseList();
                m_out.swap(kept);
                if (pos < len && m_s.CharAt(pos) == kCellMark)
                    ++pos;
                // The right edge still counts, so that the next visible cell does not get this
                // cell's width as well.
                prevRight = c.right;
                ++cell;
                continue;
            }
            int colspan = 1;
            if (c.hMerge == Merge::Start) {
                while (cell + colspan < static_cast<int>(row.cells.size()) &&
                       row.cells[static_cast<size_t>(cell + colspan)].hMerge == Merge::Continue) {
                    // The merged cell takes the right edge of the last cell it covers. With edges
                    // at 2000 and 4000 twips the first cell gets a colspan of 2 and a width of
                    // 200pt.
                    c.right = row.cells[static_cast<size_t>(cell + colspan)].right;
                    ++colspan;
                }
            }
            int rowspan = 1;
            if (c.vMerge == Merge::Start) {
                // Uses the edge already widened above, so a cell merged both ways is compared by
                // its full width. The count ends at the first row that does not continue the
                // merge.
                while (rowIndex + rowspan < rows.size() && continues(rowIndex + rowspan, c.right)) {
                    ++rowspan;
                }
            }
            // Edges that do not ascend would give a negative width, which CSS does not accept.
            int width = std::max(0, c.right - prevRight);
            prevRight = c.right;
            std::string style = "width:" + Pt(width) + "pt;vertical-align:" +
                                (c.vAlign == 1   ? "middle"
                                 : c.vAlign == 2 ? "bottom"
                                                 : "top") +
                                ";";
            static const char* side[] = {"left", "top", "right", "bottom"};
            for (int k = 0; k < 4; ++k) {
                if (c.border[k] > 0) {
                    style += std::string("border-") + side[k] + ":" + Pt(c.border[k]) + "pt solid " +
                             Hex(c.borderColor) + ";";
                }
            }
            if (!c.autoBack)
                style += "background-color:" + Hex(c.back) + ";";
            style += "padding:0pt " + Pt(row.gap) + "pt;";
            std::string spans;
            if (colspan > 1)
                spans += " colspan=\"" + std::to_string(colspan) + "\"";
            if (rowspan > 1)
                spans += " rowspan=\"" + std::to_string(rowspan) + "\"";
            m_out += "<td" + spans + " style=\"" + style + "\">";
            // Blocks stops on the cell mark without passing it; the list is then closed inside the
            // td, and the mark is stepped over below.
            Blocks(pos);
            CloseList();
            m_out += "</td>\r\n";
            if (pos < len && m_s.CharAt(pos) == kCellMark)
                ++pos;
            ++cell;
        }
        if (pos < len && m_s.CharAt(pos) == kRowEnd)
            ++pos;
        m_out += "</tr>\r\n";
        ++rowIndex;
    }
    m_out += "</table>\r\n";
}

void Html::Blocks(int& pos) {
    const int len = m_s.Length();
    // The text's length itself is a valid position here, as the last paragraph may be empty and
    // start there.
    while (pos <= len) {
        if (pos < len) {
            char16_t c = m_s.CharAt(pos);
            if (c == kRowStart) {
                Table(pos);
                if (pos >= len) {
                    // the empty paragraph after a table at the end holds nothing to show
                    break;
                }
                continue;
            }
            if (c == kCellMark || c == kRowEnd) {
                // the end of a cell with its last paragraph written
                return;
            }
        }
        int para = m_s.ParagraphOf(pos);
        int end = m_s.ParagraphEnd(para);
        const ParaFormat& pf = m_s.ParaFormatOf(para);
        char16_t mark = end < len ? m_s.CharAt(end) : 0;
        const int kind = pf.numbering == 0 ? 0 : pf.numbering == PFN_BULLET ? 1 : pf.numbering;
        const std::pair<int, int> listOf{pf.listId, pf.listLevel};
        // A new list starts when the kind, id or level changes, or when a numbered paragraph with
        // the restart flag is back at its start number. Paragraphs numbered 1, 2, 1 of one id thus
        // make two lists if the third has the flag. A plain paragraph has kind 0 and closes the
        // list.
        if (kind != m_listKind || (kind != 0 && listOf != m_listOf) ||
            (kind > 1 && m_numberOf[static_cast<size_t>(para)] == pf.numberingStart && pf.numberingRestart)) {
            CloseList();
            if (kind == 1) {
                m_out += "<ul style=\"margin-top:0pt;margin-bottom:0pt;" + Padding() +
                         "list-style-type:disc;\">\r\n";
            } else if (kind > 1) {
                static const char* types[] = {"decimal",     "decimal",     "decimal",    "lower-alpha",
                                              "upper-alpha", "lower-roman", "upper-roman"};
                // The start attribute carries the number from the layout, so a list interrupted by
                // a plain paragraph goes on where it stopped: if its next item is number 3, the
                // new ol starts at 3. Kinds above 6 use the last entry of the table.
                m_out += "<ol style=\"margin-top:0pt;margin-bottom:0pt;" + Padding() +
                         "list-style-type:" + std::string(types[std::min<int>(kind, 6)]) + ";\" start=\"" +
                         std::to_string(std::max(1, m_numberOf[static_cast<size_t>(para)])) + "\">\r\n";
            }
            m_listKind = kind;
            m_listOf = listOf;
        }
        // The empty paragraph behind a table mark at the very end is left out, as it would show as
        // an extra blank line.
        if (!(pos == len && mark == 0 && pos > 0 && IsTableMark(m_s.CharAt(pos - 1)))) {
            Paragraph(pos, end, pf, kind != 0);
        }
        if (mark == kCellMark || mark == kRowEnd || mark == kRowStart) {
            // The mark is left for others to pass: Table for the end of a cell or row, the next
            // turn of this loop for the start of a row.
            pos = end;
            if (mark == kRowStart)
                continue;
            return;
        }
        pos = end + 1;
        if (end >= len)
            break;
    }
}

std::string Html::Run() {
    FixedMeasurer fixed(1);
    // The width is far beyond ordinary text widths and the measurer is a simple one, as the
    // numbers are all that is wanted here.
    m_numbers.Build(m_s, fixed, 1 << 20);
    m_numberOf.resize(static_cast<size_t>(m_s.ParagraphCount()));
    for (int i = 0; i < m_s.ParagraphCount(); ++i)
        m_numberOf[static_cast<size_t>(i)] = m_numbers.NumberOf(i);
    m_out.clear();
    int pos = 0;
    while (pos <= m_s.Length()) {
        int before = pos;
        Blocks(pos);
        // Blocks returns at a cell or row end and leaves it to its caller. At the top level no
        // Table is there to take it, and without this step the writing would end at that mark.
        if (pos < m_s.Length() && IsTableMark(m_s.CharAt(pos)) && m_s.CharAt(pos) != kRowStart) {
            ++pos; // a stray cell or row end outside a table
        }
        // The first test ends the loop when neither Blocks nor the step above has moved pos.
        if (pos == before || pos >= m_s.Length()) {
            break;
        }
    }
    CloseList();
    return m_out;
}

} // namespace

std::string WriteHtml(const Story& story, const HtmlOptions& options) {
    // The declared charset fits because Escape writes characters beyond ASCII as numeric
    // references.
    return "<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\r\n"
           "<title></title>\r\n</head>\r\n<body>\r\n" +
           WriteHtmlBody(story, options) + "</body>\r\n</html>\r\n";
}

std::string WriteHtmlBody(const Story& story, const HtmlOptions& options) {
    Html h(story, options);
    return h.Run();
}

} // namespace kv::rtf
