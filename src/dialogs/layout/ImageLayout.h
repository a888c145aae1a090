// Where the image static draws a picture, and how the aspect-keeping tracker adjusts a rectangle.
#pragma once

#include "platform/base/core/Geometry.h"

namespace kv::dialogs {
// A w x h picture in a client area cw x ch with its aspect kept: full height centred across when
// w <= h, else full width centred down (integer arithmetic).
CRect AspectFitRect(int w, int h, int cw, int ch);

// The pictures a tiled w x h picture needs to cover cw x ch, from the top-left corner.
int TileCount(int w, int h, int cw, int ch);

struct AspectRule {
    bool keepAspect = true;
    double ratio = 0.0; // width / height; 0 or less keeps no ratio
    CRect start;        // the rectangle the tracker began with
};
// Adjusts a rectangle being dragged by a handle (0..3 corners, then sides). Returns false when
// the rule leaves the rectangle to the tracker's own adjustment.
bool AdjustAspectRect(const AspectRule& rule, int handle, CRect& rect);
} // namespace kv::dialogs
