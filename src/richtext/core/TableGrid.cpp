/*
 * Plans a table's bars as a list of two-pane splitters, where a pane is a cell or the index of an
 * earlier entry, so the list is a tree with its root last. Matching stored positions and aligning
 * columns both rely on that list order, so changing the order of planning changes which bar gets
 * which position.
 */
#include "richtext/core/TableGrid.h"

namespace kv::richtext {

CRect TableGridRect(CSize client) {
    return CRect(kTableInset, kTableInset, client.cx - kTableInset, client.cy - kTableInset);
}

std::vector<TableSplitter> PlanTableSplitters(int rows, int columns, CSize client) {
    std::vector<TableSplitter> plan;
    // Past this test the divisions have no zero divisor and the plan gets at least one entry,
    // which plan.back() below needs.
    if (rows <= 0 || columns <= 0 || (rows == 1 && columns == 1)) {
        return plan;
    }
    const CRect grid = TableGridRect(client);
    const int cellWidth = grid.Width() / columns;
    const int cellHeight = grid.Height() / rows;
    TablePane above; // the pane of every row so far
    for (int r = 0; r < rows; ++r) {
        TablePane row{true, r * columns};
        // Each splitter takes the row so far as its first pane: with three columns, entry 0 holds
        // cells 0 and 1, entry 1 holds entry 0 and cell 2.
        for (int c = 1; c < columns; ++c) {
            TableSplitter s;
            s.id = kColumnSplitterId;
            s.sideBySide = true;
            s.row = r;
            s.column = c;
            s.first = row;
            s.second = TablePane{true, r * columns + c};
            s.barPosition = c * (cellWidth - kTableInset);
            s.passClicks = r >= 1;
            plan.push_back(s);
            row = TablePane{false, static_cast<int>(plan.size()) - 1};
        }
        // The first row has nothing above it. In a 2 x 2 table entries 0 and 1 are the rows'
        // column splitters and entry 2 joins them.
        if (r == 0) {
            above = row;
            continue;
        }
        TableSplitter s;
        s.id = kRowSplitterId;
        s.sideBySide = false;
        s.row = r;
        s.first = above;
        s.second = row;
        s.barPosition = r * (cellHeight - kTableInset);
        plan.push_back(s);
        above = TablePane{false, static_cast<int>(plan.size()) - 1};
    }
    plan.back().root = true;
    return plan;
}

bool IsHeaderCell(int headerKind, int row, int column) {
    switch (headerKind) {
    case 1:
        return column == 0;
    case 2:
        return row == 0;
    case 3:
        return row == 0 || column == 0;
    default:
        return false;
    }
}

// Three splitters with positions 10, 20 give -1, 10, 20; two splitters with 10, 20, 30 give 20,
// 30.
std::vector<int> MatchStoredPositions(size_t splitterCount, const std::vector<int>& positions) {
    std::vector<int> out(splitterCount, -1);
    size_t s = splitterCount;
    size_t p = positions.size();
    while (s > 0 && p > 0) {
        out[--s] = positions[--p];
    }
    return out;
}

std::vector<int> AlignedBarPositions(const std::vector<TableSplitter>& plan,
                                     const std::vector<int>& current) {
    std::vector<int> out(plan.size(), -1);
    std::vector<int> firstRow;
    size_t next = 0;
    for (size_t i = 0; i < plan.size() && i < current.size(); ++i) {
        const TableSplitter& s = plan[i];
        if (!s.sideBySide) {
            // A row splitter closes its row in the plan, so the next column splitter starts again
            // at the first stored position.
            next = 0;
            continue;
        }
        if (s.row == 0) {
            firstRow.push_back(current[i]);
        } else if (next < firstRow.size()) {
            out[i] = firstRow[next++];
        }
    }
    return out;
}

} // namespace kv::richtext
