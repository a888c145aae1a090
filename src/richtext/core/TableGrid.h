// The layout of a table window without the windows: the tree of splitters that holds the cells,
// where each bar starts, which cells are header cells, and how stored bar positions are matched to
// the splitters of a loaded table.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/core/Types.h"

#include <vector>

namespace kv::richtext {

constexpr UINT kColumnSplitterId = 70001; // side by side
constexpr UINT kRowSplitterId = 70002;    // one above the other
// The margin between the table window's edge and its grid, and the splitters' pane minimum.
constexpr int kTableInset = 5;
constexpr int kTablePaneMinimum = 30;

// A pane of a splitter: a cell (its index in row-major order) or an earlier splitter.
struct TablePane {
    bool isCell = true;
    int index = 0;
    bool operator==(const TablePane&) const = default;
};

struct TableSplitter {
    UINT id = kColumnSplitterId;
    bool sideBySide = true;
    int row = 0;
    int column = 0; // the column of its second cell; 0 for row splitters
    TablePane first;
    TablePane second;
    int barPosition = 0;
    // Clicks go to the parent instead of moving the bar (the column bars of rows after the first).
    bool passClicks = false;
    // The splitter that holds the whole grid: bordered, the root of the tree.
    bool root = false;
};

// The splitters of a rows x columns grid in a client area of that size, in creation order: for
// each row its column splitters, then (from the second row on) its row splitter. Empty for a
// one-cell table or a grid without cells.
std::vector<TableSplitter> PlanTableSplitters(int rows, int columns, CSize client);
// The grid's rectangle inside the window's client area.
CRect TableGridRect(CSize client);

// Header kinds: 0 none, 1 left column, 2 top row, 3 both.
bool IsHeaderCell(int headerKind, int row, int column);

// The stored positions for the splitters: the last position for the last splitter, walking both
// lists backwards while both last; -1 for a splitter that gets none.
std::vector<int> MatchStoredPositions(size_t splitterCount, const std::vector<int>& positions);

// The first row's column bar positions given to the column splitters of every later row, in the
// order of the splitter list; row splitters keep their own (-1 in `out` means "unchanged").
std::vector<int> AlignedBarPositions(const std::vector<TableSplitter>& plan, const std::vector<int>& current);

} // namespace kv::richtext
