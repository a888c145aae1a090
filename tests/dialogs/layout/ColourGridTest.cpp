/*
 * Checks how a palette turns a row and column into a cell index and how the arrow keys walk from
 * one index to the next. A grid is given as its cell count, its column count and two flags, for
 * the default box and the custom box. The boxes have index values of their own, so one walk can
 * pass from cells to boxes and back.
 */
#include "dialogs/layout/ColourGrid.h"

#include <gtest/gtest.h>

using namespace kv::dialogs;

// Cells count along the rows, so row 4, column 7 is 4 * 8 + 7 = 39. A -2 as the row asks for the
// custom box and a -3, here passed as the column, for the default box; a grid without the box
// answers -1.
TEST(ColourGrid, IndexOfRowAndColumn) {
    ColourGrid both{40, 8, true, true};
    ColourGrid none{40, 8, false, false};
    struct Case {
        const ColourGrid* grid;
        int row, column, index;
    } cases[] = {
        {&both, 0, 0, 0},   {&both, 4, 7, 39},          {&both, 2, 3, 19},           {&both, 5, 0, -1},
        {&both, 0, 8, -1},  {&both, -2, 3, kCustomBox}, {&both, 1, -3, kDefaultBox}, {&none, -2, -2, -1},
        {&none, -3, 0, -1}, {&none, -1, 0, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.grid->GetIndex(c.row, c.column), c.index) << c.row << "," << c.column;
    }
    // With 37 cells row 4 ends at column 4: 4 * 8 + 4 = 36 is the last index, and 37 is refused
    // although the rows above do have a column 5.
    ColourGrid partial{37, 8, false, false}; // last row not full
    EXPECT_EQ(partial.GetIndex(4, 4), 36);
    EXPECT_EQ(partial.GetIndex(4, 5), -1);
}

TEST(ColourGrid, KeyboardWalkWithoutBoxesWraps) {
    ColourGrid g{40, 8, false, false};
    struct Case {
        int from;
        GridKey key;
        int to;
    } cases[] = {
        {3, GridKey::Up, 39},   // row 0 upward wraps to the last cell
        {35, GridKey::Down, 0}, // past the last row to the first cell
        {9, GridKey::Up, 1},     {9, GridKey::Down, 17}, {7, GridKey::Right, 8}, // next row
        {39, GridKey::Right, 0}, {8, GridKey::Left, 7},                          // column 7 of the row above
        {0, GridKey::Left, 39},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(g.Move(c.from, c.key), c.to) << c.from << " key " << static_cast<int>(c.key);
    }
}

// The boxes close a ring with the cells: default box, cells 0 to 39, custom box, then the default
// box again. A box the grid lacks is skipped, and a start of -1 enters the cells, not a box.
TEST(ColourGrid, KeyboardWalkVisitsTheBoxes) {
    ColourGrid both{40, 8, true, true};
    ColourGrid customOnly{40, 8, false, true};
    ColourGrid defaultOnly{40, 8, true, false};
    struct Case {
        const ColourGrid* grid;
        int from;
        GridKey key;
        int to;
    } cases[] = {
        {&both, 2, GridKey::Up, kDefaultBox},
        {&both, kDefaultBox, GridKey::Up, kCustomBox},
        {&both, kCustomBox, GridKey::Up, 39},
        {&both, 36, GridKey::Down, kCustomBox},
        {&both, kCustomBox, GridKey::Down, kDefaultBox},
        {&both, kDefaultBox, GridKey::Down, 0},
        {&both, 39, GridKey::Right, kCustomBox},
        {&both, kCustomBox, GridKey::Right, kDefaultBox},
        {&both, 0, GridKey::Left, kDefaultBox},
        {&both, kDefaultBox, GridKey::Left, kCustomBox},
        {&customOnly, 2, GridKey::Up, kCustomBox},
        {&customOnly, kCustomBox, GridKey::Down, 0},
        {&customOnly, 0, GridKey::Left, kCustomBox},
        {&defaultOnly, 36, GridKey::Down, kDefaultBox},
        {&defaultOnly, kDefaultBox, GridKey::Up, 39},
        {&defaultOnly, kDefaultBox, GridKey::Right, 0},
        {&both, -1, GridKey::Down, 0}, // nothing highlighted yet
        {&both, -1, GridKey::Up, 39},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.grid->Move(c.from, c.key), c.to) << c.from << " key " << static_cast<int>(c.key);
    }
}
