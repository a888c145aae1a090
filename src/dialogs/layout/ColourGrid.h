// The colour popup's cells: 0..count-1 colour cells in rows of `columns`, the custom box (-2) and
// the default box (-3); -1 is no cell. Keyboard moves between them.
#pragma once

namespace kv::dialogs {
constexpr int kCustomBox = -2;
constexpr int kDefaultBox = -3;
constexpr int kNoCell = -1;

enum class GridKey { Up, Down, Left, Right };

struct ColourGrid {
    int count = 40;
    int columns = 8;
    bool hasDefaultBox = false;
    bool hasCustomBox = false;

    int Rows() const { return (count + columns - 1) / columns; }
    // The index of a row and column: the box when either is that box's code (and it exists), the
    // cell when both are in range, else kNoCell.
    int GetIndex(int row, int column) const;
    // The index a key moves to from `index`.
    int Move(int index, GridKey key) const;
};
} // namespace kv::dialogs
