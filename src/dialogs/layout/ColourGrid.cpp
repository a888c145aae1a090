/*
 * Maps popup rows and columns to cell indexes and steps a selection through them by key. Cells and
 * the optional boxes form one ring: moving right past the last cell visits the custom box, then
 * the default box, then cell 0, and moving left runs the other way.
 */
#include "dialogs/layout/ColourGrid.h"

namespace kv::dialogs {
int ColourGrid::GetIndex(int row, int column) const {
    // Box codes are negative, so they must be matched before the range check below rejects them.
    if ((row == kCustomBox || column == kCustomBox) && hasCustomBox) {
        return kCustomBox;
    }
    if ((row == kDefaultBox || column == kDefaultBox) && hasDefaultBox) {
        return kDefaultBox;
    }
    if (row < 0 || column < 0 || column >= columns || row >= Rows()) {
        return kNoCell;
    }
    // The last row may be short: with 10 cells in 8 columns, row 1 column 5 gives 13 and so no
    // cell.
    int index = row * columns + column;
    return index < count ? index : kNoCell;
}

int ColourGrid::Move(int index, GridKey key) const {
    const int first = 0;
    const int last = count - 1;
    // Past the end of the grid: custom box, else default box, else the first cell.
    auto afterGrid = [&] { return hasCustomBox ? kCustomBox : hasDefaultBox ? kDefaultBox : first; };
    // Before its start: default box, else custom box, else the last cell.
    auto beforeGrid = [&] { return hasDefaultBox ? kDefaultBox : hasCustomBox ? kCustomBox : last; };
    switch (key) {
    case GridKey::Down:
    case GridKey::Right:
        if (index == kDefaultBox) {
            return first;
        }
        if (index == kCustomBox) {
            return hasDefaultBox ? kDefaultBox : first;
        }
        // Tested after the boxes, which are negative too; what remains is no selection, which
        // enters at the first cell.
        if (index < 0) {
            return first;
        }
        {
            // With 40 cells in 8 columns, Down from 35 gives 43, past 39, and leaves the grid.
            int next = key == GridKey::Down ? index + columns : index + 1;
            return next > last ? afterGrid() : next;
        }
    case GridKey::Up:
    case GridKey::Left:
        if (index == kDefaultBox) {
            return hasCustomBox ? kCustomBox : last;
        }
        if (index == kCustomBox) {
            return last;
        }
        if (index < 0) {
            return last;
        }
        {
            int prev = key == GridKey::Up ? index - columns : index - 1;
            return prev < 0 ? beforeGrid() : prev;
        }
    }
    return index;
}
} // namespace kv::dialogs
