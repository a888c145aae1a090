// How the text kinds look without their edit windows, through platform/gfx and the rich-text
// layout: the frame of a text box, rich text laid out at a box's width, a table's grid with its
// cell texts and HTML text. Their edit windows, the thumbnails and printing draw with these.
#pragma once

#include "objects/textframe/TextboxFormat.h"
#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"

#include <vector>

class CDC;
class CComponentTable;

namespace kv {
namespace rtf {
class RichEditModel;
}

// The box's background (when on) and its borders (unless the style is "none"); answers the area
// left for the text inside the borders and margins.
CRect PaintTextboxFrame(CDC& dc, const RECT& box, const TextboxFrame& frame);

// The text from its start, laid out at the area's width and clipped to the area.
void PaintRichText(CDC& dc, const rtf::RichEditModel& text, const RECT& area);

// Column edges (columns + 1 x values) and row edges (rows + 1 y values) of a table in the box: the
// stored splitter positions when there is one per inner edge, columns first, each inside the box
// and beyond the one before (relative to the box), else equal parts.
struct TableGrid {
    std::vector<int> x;
    std::vector<int> y;
};
TableGrid LayOutTableGrid(const RECT& box, int rows, int columns, const std::vector<int>& splitters);

// The table's background, header cells, cell borders, outer border and every cell's text.
void PaintTable(CDC& dc, const CComponentTable& table);

// HTML text (its plain text, HtmlPlainText.h) in the default GUI font, wrapped at the box's width.
void PaintHtmlText(CDC& dc, const RECT& box, const CString& html);
} // namespace kv
