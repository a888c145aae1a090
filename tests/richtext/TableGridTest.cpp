// The table window's layout without windows: the splitter tree, header cells, the stored bar
// positions and the alignment of the rows' column bars to the first row.
#include "richtext/core/TableGrid.h"

#include <gtest/gtest.h>

using namespace kv::richtext;

TEST(TableGrid, ATableOfOneCellOrNoCellsHasNoSplitter) {
    EXPECT_TRUE(PlanTableSplitters(1, 1, CSize(300, 200)).empty());
    EXPECT_TRUE(PlanTableSplitters(0, 3, CSize(300, 200)).empty());
    // The grid leaves a margin of 5 on each side: 300 - 5 = 295 and 200 - 5 = 195.
    EXPECT_EQ(TableGridRect(CSize(300, 200)), CRect(5, 5, 295, 195));
}

TEST(TableGrid, ThreeByFourHasColumnSplittersPerRowThenRowSplitters) {
    // Grid 400 x 300: cells 100 x 100.
    const auto plan = PlanTableSplitters(3, 4, CSize(410, 310));
    // Three rows of three column splitters make 9, and two row splitters join the rows: 11.
    ASSERT_EQ(plan.size(), 11u);
    struct Expected {
        UINT id;
        int row, column, bar;
        bool pass;
        // True names a cell, numbered row by row from 0; false names an earlier splitter by its
        // index in the plan.
        TablePane first, second;
    };
    // A splitter comes after the ones it contains. In row 0 the second splitter joins the first
    // one to cell 2, and the third joins that to cell 3. The row splitter at index 6 joins
    // splitters 2 and 5, the last of rows 0 and 1. Bars stand at multiples of 95.
    const Expected expected[] = {
        {kColumnSplitterId, 0, 1, 95, false, {true, 0}, {true, 1}},
        {kColumnSplitterId, 0, 2, 190, false, {false, 0}, {true, 2}},
        {kColumnSplitterId, 0, 3, 285, false, {false, 1}, {true, 3}},
        {kColumnSplitterId, 1, 1, 95, true, {true, 4}, {true, 5}},
        {kColumnSplitterId, 1, 2, 190, true, {false, 3}, {true, 6}},
        {kColumnSplitterId, 1, 3, 285, true, {false, 4}, {true, 7}},
        {kRowSplitterId, 1, 0, 95, false, {false, 2}, {false, 5}},
        {kColumnSplitterId, 2, 1, 95, true, {true, 8}, {true, 9}},
        {kColumnSplitterId, 2, 2, 190, true, {false, 7}, {true, 10}},
        {kColumnSplitterId, 2, 3, 285, true, {false, 8}, {true, 11}},
        {kRowSplitterId, 2, 0, 190, false, {false, 6}, {false, 9}},
    };
    for (size_t i = 0; i < plan.size(); ++i) {
        const Expected& e = expected[i];
        EXPECT_EQ(plan[i].id, e.id) << i;
        EXPECT_EQ(plan[i].sideBySide, e.id == kColumnSplitterId) << i;
        EXPECT_EQ(plan[i].row, e.row) << i;
        EXPECT_EQ(plan[i].column, e.column) << i;
        EXPECT_EQ(plan[i].barPosition, e.bar) << i;
        EXPECT_EQ(plan[i].passClicks, e.pass) << i;
        EXPECT_EQ(plan[i].first, e.first) << i;
        EXPECT_EQ(plan[i].second, e.second) << i;
        // The last splitter holds the whole tree, so it is the root.
        EXPECT_EQ(plan[i].root, i == plan.size() - 1) << i;
    }
}

TEST(TableGrid, OneRowOrOneColumn) {
    const auto row = PlanTableSplitters(1, 3, CSize(310, 110));
    ASSERT_EQ(row.size(), 2u);
    // With one row there is no row splitter, so the last column splitter is the root.
    EXPECT_TRUE(row[1].root);
    EXPECT_FALSE(row[1].passClicks);
    const auto column = PlanTableSplitters(3, 1, CSize(110, 310));
    ASSERT_EQ(column.size(), 2u);
    EXPECT_EQ(column[0].id, kRowSplitterId);
    // A row of one cell needs no column splitter, so the row splitters hold cells directly.
    EXPECT_EQ(column[0].first, (TablePane{true, 0}));
    EXPECT_EQ(column[0].second, (TablePane{true, 1}));
    EXPECT_EQ(column[1].first, (TablePane{false, 0}));
    EXPECT_EQ(column[1].second, (TablePane{true, 2}));
    EXPECT_TRUE(column[1].root);
}

TEST(TableGrid, HeaderKindsColourTheirRowAndColumn) {
    // Kind, then whether (0,0), (0,2), (2,0), (2,2) are header cells.
    const struct {
        // Kind 1 marks the first column, 2 the first row and 3 both. 7 marks nothing, so the kind
        // is a whole value and not a set of bits.
        int kind;
        bool cells[4];
    } cases[] = {
        {0, {false, false, false, false}}, {1, {true, false, true, false}},   {2, {true, true, false, false}},
        {3, {true, true, true, false}},    {7, {false, false, false, false}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsHeaderCell(c.kind, 0, 0), c.cells[0]) << c.kind;
        EXPECT_EQ(IsHeaderCell(c.kind, 0, 2), c.cells[1]) << c.kind;
        EXPECT_EQ(IsHeaderCell(c.kind, 2, 0), c.cells[2]) << c.kind;
        EXPECT_EQ(IsHeaderCell(c.kind, 2, 2), c.cells[3]) << c.kind;
    }
}

TEST(TableGrid, StoredPositionsPairFromTheEnd) {
    EXPECT_EQ(MatchStoredPositions(3, {10, 20, 30}), (std::vector<int>{10, 20, 30}));
    // With too few stored values the first bars get -1; with too many the first values are
    // dropped.
    EXPECT_EQ(MatchStoredPositions(3, {20, 30}), (std::vector<int>{-1, 20, 30}));
    EXPECT_EQ(MatchStoredPositions(2, {10, 20, 30}), (std::vector<int>{20, 30}));
    EXPECT_EQ(MatchStoredPositions(0, {10}), (std::vector<int>{}));
}

TEST(TableGrid, LaterRowsTakeTheFirstRowsColumnBars) {
    const auto plan = PlanTableSplitters(3, 4, CSize(410, 310));
    // The first row's second bar was dragged to 150; rows 2 and 3 still have 190.
    const std::vector<int> current = {95, 150, 285, 95, 190, 285, 95, 95, 190, 285, 190};
    // The result has one entry per splitter. -1 stands for the first row's bars and the row
    // splitters, which get no new position; index 4, the second bar of the second row, goes from
    // 190 to 150.
    const std::vector<int> aligned = AlignedBarPositions(plan, current);
    EXPECT_EQ(aligned, (std::vector<int>{-1, -1, -1, 95, 150, 285, -1, 95, 150, 285, -1}));
}
