// Layout of the colour and line-width pop-ups: sizes, boxes, cells, and the move that keeps a
// pop-up on the screen.
#pragma once

#include "platform/base/core/Geometry.h"

namespace kv::dialogs {
struct ColourPopupLayout {
    CSize window;
    CRect defaultBox; // empty without a default box
    CRect customBox;  // empty without a custom box
    int gridTop = 0;  // y of the first row of cells
    int box = 18;
    int margin = 2;
    int columns = 8;
    int count = 40;

    CRect CellRect(int index) const;
    // The cell or box under a client point: 0..count-1, -2 custom box, -3 default box, -1 none.
    int HitTest(CPoint p) const;
};

// text: the larger width and height of the two box texts (0 x 0 when neither is shown).
ColourPopupLayout LayoutColourPopup(int count, int box, int margin, CSize text, bool hasDefault,
                                    bool hasCustom);

// The side of a cell: 18, or 2 x margin + 7 when the margins would leave less than 5 pixels.
int ColourCellSize(int box, int margin);

// Moves a pop-up (screen rectangle) left past the screen's right edge, right when left of 0, and
// above its parent's button (by its own height plus the parent's) past the screen's bottom.
CRect KeepPopupOnScreen(CRect window, CSize screen, int parentHeight);

// The line-width pop-up's rows: row i (width i + 1) in a client area `clientWidth` wide.
constexpr int kLineRows = 10;
CRect LineRowRect(int row, int clientWidth);
// The row under a client point's y, -1 outside the rows.
int LineRowAt(int y);
} // namespace kv::dialogs
