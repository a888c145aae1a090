// Geometry of the picture window with label boxes: where the picture lies, which scroll bars it
// needs, how a box is kept on the picture, the scroll positions and the fitted picture size.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/core/Types.h"

namespace kv::dialogs {
constexpr int kLabelBoxes = 10;
constexpr int kScrollLine = 6;

// The picture at scroll position (0, 0): centred across at the top when narrower than the client
// area, else at its top-left corner.
CRect PlacePicture(CSize picture, const CRect& client);

struct ScrollBarsNeeded {
    bool horizontal = false;
    bool vertical = false;
};
// width, height: the client size without bars; bar sizes of a vertical and a horizontal bar.
ScrollBarsNeeded NeedScrollBars(CSize picture, int width, int height, int vBarWidth, int hBarHeight);

// A box in window coordinates kept on a picture shown scrolled by (scrollX, scrollY): no larger
// than the picture, and inside it in picture coordinates. Returns true when the box had to move.
bool KeepBoxOnPicture(CRect& box, const CRect& picture, int scrollX, int scrollY);

// The new position of a scroll request (SB_* code) with the bar's limit and page.
int NextScrollPosition(UINT code, int position, int page, int limit, int thumb);

// The picture's width or height reduced to fit `available` (natural size when it fits or when
// reducing is off).
int FittedWidth(CSize picture, CSize available, bool reduceToFit);
int FittedHeight(CSize picture, CSize available, bool reduceToFit);
} // namespace kv::dialogs
