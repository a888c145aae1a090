// The arithmetic of the splitter window: where the panes and the bar go for a bar position,
// how far the bar may move, and where the positions are kept in the profile.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"

namespace kv {

struct SplitterPanes {
    CRect first;  // left or top pane
    CRect second; // right or bottom pane
    CRect bar;    // the bar's hit area
};

// A vertical split (side by side) with the bar centred at x.
SplitterPanes LayoutVerticalSplit(const CRect& client, int x, int barWidth);
// A horizontal split (one above the other) with the bar at y.
SplitterPanes LayoutHorizontalSplit(const CRect& client, int y, int barWidth);

// Keeps a bar position between low and high; when the two cross, low wins.
int ClampSplitPosition(int pos, int low, int high);

// Profile places of the positions of the splitter with the control id.
CString VerticalSplitSection(int id);               // "splt\init_v<id>"
CString HorizontalSplitSection(int id);             // "splt\init_h<id>"
extern const char16_t* const kVerticalSplitEntry;   // "VertSplitPos": the left pane's right edge
extern const char16_t* const kHorizontalSplitEntry; // "HorizSplitPos": the bottom pane's height

// The stored value, or defaultValue when there is none; a stored value that is not a usable
// size (negative, or beyond any screen) counts as missing.
int ReadSplitPosition(const CString& section, const char16_t* entry, int defaultValue);
void WriteSplitPosition(const CString& section, const char16_t* entry, int value);

} // namespace kv
