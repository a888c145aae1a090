/*
 * Lays out a pop-up of colour cells, with an optional box above and another below the grid, and
 * the rows of a line-width pop-up. LayoutColourPopup fills the record that CellRect and HitTest
 * later read, so both work from the same grid. KeepPopupOnScreen then needs just the finished
 * rectangle.
 */
#include "dialogs/layout/PopupLayout.h"

#include "dialogs/layout/ColourGrid.h"

#include <algorithm>

namespace kv::dialogs {
int ColourCellSize(int box, int margin) {
    // With box 18, margin 2 leaves 12 and keeps 18; margin 6 leaves 4, so the cell becomes 19.
    return box - 2 * margin - 2 < 5 ? 2 * margin + 7 : box;
}

ColourPopupLayout LayoutColourPopup(int count, int box, int margin, CSize text, bool hasDefault,
                                    bool hasCustom) {
    ColourPopupLayout l;
    l.count = count;
    l.box = box;
    l.margin = margin;
    // Rounded up so that a part-filled row counts: 41 cells in 8 columns take 48 / 8 = 6 rows.
    const int rows = (count + l.columns - 1) / l.columns;
    int width = l.columns * box + 2 * margin;
    int height = rows * box + 2 * margin;
    l.gridTop = margin;
    const int boxHeight = 5 * margin + static_cast<int>(text.cy) + 2;
    if (hasDefault) {
        width = std::max(width, static_cast<int>(text.cx) + 2 * margin);
        l.defaultBox = CRect(margin, margin, width - margin, margin + boxHeight);
        height += boxHeight + 2 * margin;
        l.gridTop += boxHeight + margin;
    }
    if (hasCustom) {
        width = std::max(width, static_cast<int>(text.cx) + 2 * margin);
        l.customBox = CRect(margin, height, width - margin, height + boxHeight);
        height += boxHeight + 2 * margin;
    }
    l.window = CSize(width, height);
    return l;
}

CRect ColourPopupLayout::CellRect(int index) const {
    int row = index / columns;
    int column = index % columns;
    int x = column * box + margin;
    int y = row * box + gridTop;
    return CRect(x, y, x + box, y + box);
}

int ColourPopupLayout::HitTest(CPoint p) const {
    if (!customBox.IsRectEmpty() && customBox.PtInRect(p)) {
        return kCustomBox;
    }
    if (!defaultBox.IsRectEmpty() && defaultBox.PtInRect(p)) {
        return kDefaultBox;
    }
    // Tested before dividing, because integer division rounds towards zero and would put a point
    // just left of the grid in column 0.
    if (p.x < margin || p.y < gridTop) {
        return kNoCell;
    }
    int column = (p.x - margin) / box;
    int row = (p.y - gridTop) / box;
    if (column >= columns) {
        return kNoCell;
    }
    int index = row * columns + column;
    // The last row may be part-filled, so a point there can lie past the final cell.
    return index < count ? index : kNoCell;
}

CRect KeepPopupOnScreen(CRect window, CSize screen, int parentHeight) {
    if (window.right > screen.cx) {
        window.OffsetRect(-(window.right - screen.cx), 0);
    }
    // Done after the right edge, so a pop-up wider than the screen ends with its left side at 0.
    if (window.left < 0) {
        window.OffsetRect(-window.left, 0);
    }
    if (window.bottom > screen.cy) {
        window.OffsetRect(0, -(window.Height() + parentHeight));
    }
    return window;
}

CRect LineRowRect(int row, int clientWidth) {
    return CRect(3, 22 * row + 3, clientWidth - 3, 22 * row + 24);
}

int LineRowAt(int y) {
    if (y < 3) {
        return -1;
    }
    // Rows are 21 high and 22 apart; the pixel between them counts to the row above: y = 24 gives
    // 0, y = 25 gives 1.
    int row = (y - 3) / 22;
    return row < kLineRows ? row : -1;
}
} // namespace kv::dialogs
