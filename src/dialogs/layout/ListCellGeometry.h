// Geometry of the drop-down list's cells: which column a point falls in and how far the list
// scrolls to bring a column into view.
#pragma once

#include <vector>

namespace kv::dialogs {
// The column whose span holds x, the columns laid out from `left` with the given widths (both
// edges of a column count as inside it); -1 when x lies in none.
int HitTestColumn(const std::vector<int>& widths, int left, int x);

// The sum of the widths of the columns left of `column`.
int ColumnOffset(const std::vector<int>& widths, int column);

// The horizontal scroll that brings a column starting at x with this width into the client span
// [clientLeft, clientRight]: x itself when x lies outside, the overhang past the right edge when
// only the end does, else 0.
int ScrollToShowColumn(int x, int width, int clientLeft, int clientRight);
} // namespace kv::dialogs
