/*
 * Draws text boxes, tables and HTML texts onto a device context. The Draw methods at the end hand
 * their object's fields to the painting functions. For boxes, the frame is painted first and
 * yields the rectangle left for the text; for tables, the grid is worked out first and each cell
 * is then painted within it. Boxes and cells both end in PaintRichText, while HTML is reduced to
 * plain text. Later painting covers earlier painting, so the order of the calls matters.
 */
#include "objects/text/TextPainting.h"

#include "objects/text/ComponentHTMLEditor.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "objects/textframe/SpeechBubbleGeometry.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/rtf/RichEditModel.h"
#include "platform/rtf/RichTextDC.h"
#include "platform/xml/HtmlPlainText.h"

#include <algorithm>

namespace kv {
namespace {
// The comparison ignores case, and a style other than dotted or dashed is drawn solid.
int PenStyleOf(const CString& borderStyle) {
    if (borderStyle.CompareNoCase(u"dotted") == 0) {
        return PS_DOT;
    }
    if (borderStyle.CompareNoCase(u"dashed") == 0) {
        return PS_DASH;
    }
    return PS_SOLID;
}

// One band of a border, width pixels thick along one side of the box.
void PaintBorderBand(CDC& dc, const CRect& band, int penStyle, COLORREF colour) {
    if (band.IsRectEmpty()) {
        return;
    }
    if (penStyle == PS_SOLID) {
        dc.FillSolidRect(&band, colour);
        return;
    }
    // Dotted and dashed GDI pens keep their pattern only at a width of 1, so a thicker band is
    // built from parallel lines: a band 200 wide and 3 high takes three horizontal ones.
    CPen pen(penStyle, 1, colour);
    CPen* old = dc.SelectObject(&pen);
    const bool across = band.Width() >= band.Height();
    for (int i = 0; i < (across ? band.Height() : band.Width()); ++i) {
        if (across) {
            dc.MoveTo(band.left, band.top + i);
            // LineTo leaves out its end point, so the line stops at right - 1, just as a filled
            // rectangle does.
            dc.LineTo(band.right, band.top + i);
        } else {
            dc.MoveTo(band.left + i, band.top);
            dc.LineTo(band.left + i, band.bottom);
        }
    }
    // The pen must be out of the device context before it is destroyed at the end of this
    // function.
    dc.SelectObject(old);
}

// The four strips lie inside r, so the frame takes its room from the content and not from the
// neighbours.
void FrameRectWidth(CDC& dc, const CRect& r, int width, COLORREF colour) {
    if (width <= 0 || r.IsRectEmpty()) {
        return;
    }
    dc.FillSolidRect(r.left, r.top, r.Width(), width, colour);
    dc.FillSolidRect(r.left, r.bottom - width, r.Width(), width, colour);
    dc.FillSolidRect(r.left, r.top, width, r.Height(), colour);
    dc.FillSolidRect(r.right - width, r.top, width, r.Height(), colour);
}

// Gives the parts + 1 edges of one axis. The stored positions are offsets from `from`, starting at
// index `first`, and must rise strictly and stay below `to`. If one fails, the whole axis is
// divided evenly: from 10 to 110 in 4 parts gives 10, 35, 60, 85, 110.
std::vector<int> Edges(int from, int to, int parts, const std::vector<int>& stored, size_t first) {
    std::vector<int> edges;
    edges.push_back(from);
    bool usable = stored.size() >= first + static_cast<size_t>(parts - 1);
    for (int i = 1; usable && i < parts; ++i) {
        const int at = from + stored[first + static_cast<size_t>(i - 1)];
        usable = at > edges.back() && at < to;
        edges.push_back(at);
    }
    if (!usable) {
        // Edges taken before the bad position was met are thrown away too, so stored and even
        // spacing never mix on one axis.
        edges.assign(1, from);
        for (int i = 1; i < parts; ++i) {
            // The product is formed in 64 bits to avoid overflow. Rounding falls to the last part:
            // 100 in 3 parts gives 33, 33 and 34.
            edges.push_back(from + static_cast<int>(static_cast<long long>(to - from) * i / parts));
        }
    }
    edges.push_back(to);
    return edges;
}
} // namespace

CRect PaintTextboxFrame(CDC& dc, const RECT& box, const TextboxFrame& frame) {
    CRect r(box);
    if (frame.backgroundOn) {
        dc.FillSolidRect(&r, frame.backColour);
    }
    // Borders and margins are both indexed left, right, top, bottom. Negative values count as 0.
    const int left = std::max(0, frame.border[0]);
    const int right = std::max(0, frame.border[1]);
    const int top = std::max(0, frame.border[2]);
    const int bottom = std::max(0, frame.border[3]);
    if (frame.borderStyle.CompareNoCase(u"none") != 0 && !frame.borderStyle.IsEmpty()) {
        const int style = PenStyleOf(frame.borderStyle);
        PaintBorderBand(dc, CRect(r.left, r.top, r.right, r.top + top), style, frame.borderColour);
        PaintBorderBand(dc, CRect(r.left, r.bottom - bottom, r.right, r.bottom), style, frame.borderColour);
        PaintBorderBand(dc, CRect(r.left, r.top, r.left + left, r.bottom), style, frame.borderColour);
        PaintBorderBand(dc, CRect(r.right - right, r.top, r.right, r.bottom), style, frame.borderColour);
    }
    // Border widths come off the text area even when the style draws no border. A box from 0 to
    // 200 with borders of 2 and margins of 5 leaves 7 to 193.
    CRect text(r.left + left + std::max(0, frame.margin[0]), r.top + top + std::max(0, frame.margin[2]),
               r.right - right - std::max(0, frame.margin[1]),
               r.bottom - bottom - std::max(0, frame.margin[3]));
    // Borders and margins wider than the box would turn the rectangle inside out; it is collapsed
    // to zero size, which PaintRichText skips.
    if (text.right < text.left) {
        text.right = text.left;
    }
    if (text.bottom < text.top) {
        text.bottom = text.top;
    }
    return text;
}

void PaintRichText(CDC& dc, const rtf::RichEditModel& text, const RECT& area) {
    const CRect r(area);
    if (r.Width() <= 0 || r.Height() <= 0) {
        return;
    }
    rtf::FormatRichEditRange(dc, text, r, 0, -1, true);
}

TableGrid LayOutTableGrid(const RECT& box, int rows, int columns, const std::vector<int>& splitters) {
    TableGrid grid;
    if (rows <= 0 || columns <= 0) {
        return grid;
    }
    const std::vector<int> none;
    // The column bars come first, then the row bars: 3 columns and 2 rows need exactly 3
    // positions, two for x and one for y. With another number of positions both axes are divided
    // evenly.
    const bool stored = splitters.size() == static_cast<size_t>(columns - 1 + rows - 1);
    grid.x = Edges(box.left, box.right, columns, stored ? splitters : none, 0);
    grid.y = Edges(box.top, box.bottom, rows, stored ? splitters : none, static_cast<size_t>(columns - 1));
    return grid;
}

void PaintTable(CDC& dc, const CComponentTable& table) {
    const CRect box = table.GetRect();
    const int rows = table.GetRows();
    const int columns = table.GetColumns();
    dc.FillSolidRect(&box, table.GetTableBackground());
    const TableGrid grid = LayOutTableGrid(box, rows, columns, table.GetSplitterPositions());
    // The grid is empty when there are no rows or columns; only the table background is painted
    // then.
    if (grid.x.empty() || grid.y.empty()) {
        return;
    }
    const int header = table.GetHeaderCells();
    const int cellBorder = std::max(0, table.GetCellBorder());
    const int padding = std::max(0, table.GetCellPadding());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const CRect cell(grid.x[static_cast<size_t>(column)], grid.y[static_cast<size_t>(row)],
                             grid.x[static_cast<size_t>(column + 1)], grid.y[static_cast<size_t>(row + 1)]);
            // Bit 1 of the setting makes the first column a header, bit 2 the first row, and 3
            // both.
            const bool isHeader = (row == 0 && (header & 2) != 0) || (column == 0 && (header & 1) != 0);
            if (isHeader) {
                dc.FillSolidRect(&cell, table.GetHeaderBackground());
            }
            // Each cell draws its border inside its own rectangle, so a border of 1 shows as a 2
            // pixel line between neighbours.
            FrameRectWidth(dc, cell, cellBorder, table.GetCellBorderColour());
            if (const CTableCell* c = table.GetCell(row, column)) {
                CRect text = cell;
                // A border of 1 and padding of 4 take 5 pixels from each side. A cell too small
                // for that ends up without width or height and gets no text.
                text.DeflateRect(cellBorder + padding, cellBorder + padding);
                PaintRichText(dc, c->Edit(), text);
            }
        }
    }
    // The table border comes last because it lies over the outer edges of the cells.
    FrameRectWidth(dc, box, std::max(0, table.GetTableBorder()), table.GetTableBorderColour());
}

void PaintHtmlText(CDC& dc, const RECT& box, const CString& html) {
    CRect r(box);
    r.DeflateRect(2, 2);
    CFont* oldFont = static_cast<CFont*>(dc.SelectStockObject(DEFAULT_GUI_FONT));
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF oldColour = dc.SetTextColor(RGB(0, 0, 0));
    // DT_NOPREFIX keeps an ampersand in the text as a character; otherwise DrawText would
    // underline the letter after it.
    dc.DrawText(HtmlPlainText(html), &r, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
    // Colour, mode and font are put back so that later drawing on the same device context is not
    // affected.
    dc.SetTextColor(oldColour);
    dc.SetBkMode(oldMode);
    dc.SelectObject(oldFont);
}
} // namespace kv

// The kinds' own drawing, with or without an edit window.

void CComponentTextbox::Draw(CDC* dc) {
    if (dc != nullptr) {
        // The frame is painted while the arguments are evaluated, so it is in place before the
        // text is drawn over it.
        kv::PaintRichText(*dc, m_edit, kv::PaintTextboxFrame(*dc, m_rect, m_frame));
    }
}

void CComponentTextbox2::Draw(CDC* dc) {
    if (dc != nullptr) {
        const CRect text =
            kv::textframe::PaintBoxPicture(*dc, m_rect, m_frame, m_corners, m_speechBubble, m_bubbleShape);
        kv::PaintRichText(*dc, m_control, text);
    }
}

void CComponentTable::Draw(CDC* dc) {
    if (dc != nullptr) {
        kv::PaintTable(*dc, *this);
    }
}

void CComponentHTMLEditor::Draw(CDC* dc) {
    if (dc != nullptr) {
        // An object without HTML shows kNewText instead of an empty box; m_html itself stays
        // empty.
        kv::PaintHtmlText(*dc, m_rect, m_html.IsEmpty() ? CString(kNewText) : m_html);
    }
}
