/*
 * Walks the column widths from left to right to turn an x position into a column or a column into
 * an offset, and works out a scroll distance; no state is kept.
 */
#include "dialogs/layout/ListCellGeometry.h"

#include <cstddef>

namespace kv::dialogs {
int HitTestColumn(const std::vector<int>& widths, int left, int x) {
    int start = left;
    for (int c = 0; c < static_cast<int>(widths.size()); ++c) {
        int end = start + widths[static_cast<size_t>(c)];
        // Neighbours share an edge and the left one wins: widths 50 and 30 from 0 give column 0 at
        // x = 50.
        if (x >= start && x <= end) {
            return c;
        }
        start = end;
    }
    return -1;
}

int ColumnOffset(const std::vector<int>& widths, int column) {
    int offset = 0;
    for (int c = 0; c < column && c < static_cast<int>(widths.size()); ++c) {
        offset += widths[static_cast<size_t>(c)];
    }
    return offset;
}

int ScrollToShowColumn(int x, int width, int clientLeft, int clientRight) {
    if (x < clientLeft || x > clientRight) {
        return x;
    }
    if (x + width > clientRight) {
        // x = 80, width 50 and right edge 100 give 30.
        return x + width - clientRight;
    }
    return 0;
}
} // namespace kv::dialogs
