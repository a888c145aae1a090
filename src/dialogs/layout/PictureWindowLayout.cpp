/*
 * Works out rectangles, sizes and scroll positions for a picture in a client area from the
 * arguments alone, keeping no state. The fitted size comes from one scale shared by width and
 * height, so the picture keeps its proportions. Boxes are checked in picture coordinates, which
 * are window coordinates plus the scroll positions, and are then shifted back.
 */
#include "dialogs/layout/PictureWindowLayout.h"

#include <algorithm>

namespace kv::dialogs {
namespace {
// Scroll request codes of the window layer.
constexpr UINT kLineUp = 0, kLineDown = 1, kPageUp = 2, kPageDown = 3, kThumbPosition = 4, kThumbTrack = 5,
               kTop = 6, kBottom = 7;

// The smaller ratio makes both sides fit: 400 x 200 in 200 x 150 gives min(0.5, 0.75) = 0.5. It
// divides by the picture's sides, so NeedsReducing has to rule out zero first.
float FitScale(CSize picture, CSize available) {
    return std::min(static_cast<float>(available.cx) / static_cast<float>(picture.cx),
                    static_cast<float>(available.cy) / static_cast<float>(picture.cy));
}

bool NeedsReducing(CSize picture, CSize available, bool reduceToFit) {
    return reduceToFit && picture.cx > 0 && picture.cy > 0 &&
           (picture.cx > available.cx || picture.cy > available.cy);
}
} // namespace

CRect PlacePicture(CSize picture, const CRect& client) {
    const int w = picture.cx;
    const int h = picture.cy;
    if (w < client.Width()) {
        int centre = (client.left + client.right) / 2;
        return CRect(centre - w / 2, client.top, centre + w / 2, client.top + h);
    }
    return CRect(client.left, client.top, client.left + w, client.top + h);
}

ScrollBarsNeeded NeedScrollBars(CSize picture, int width, int height, int vBarWidth, int hBarHeight) {
    ScrollBarsNeeded need;
    // An overhang of up to 2 pixels gets no bar.
    need.horizontal = picture.cx > width + 2;
    need.vertical = picture.cy > height + 2;
    // A bar takes room from the other direction, so that one is tested again. With height 300 and
    // a bar of 17, a picture 290 high fits at first (290 <= 302) but not beside the bar (290 >
    // 285).
    if (need.horizontal && !need.vertical) {
        need.vertical = picture.cy > height - hBarHeight + 2;
    } else if (need.vertical && !need.horizontal) {
        need.horizontal = picture.cx > width - vBarWidth + 2;
    }
    return need;
}

bool KeepBoxOnPicture(CRect& box, const CRect& picture, int scrollX, int scrollY) {
    // In picture coordinates the box is shifted by the scroll positions.
    CRect onPicture = box;
    onPicture.OffsetRect(scrollX, scrollY);
    if (onPicture.left >= picture.left && onPicture.top >= picture.top && onPicture.right <= picture.right &&
        onPicture.bottom <= picture.bottom) {
        return false;
    }
    // Size is cut before position: once the box is no larger than the picture, one shift per axis
    // is enough to bring both edges inside.
    if (onPicture.Width() > picture.Width()) {
        onPicture.right = onPicture.left + picture.Width();
    }
    if (onPicture.Height() > picture.Height()) {
        onPicture.bottom = onPicture.top + picture.Height();
    }
    if (onPicture.top < picture.top) {
        onPicture.OffsetRect(0, picture.top - onPicture.top);
    } else if (onPicture.bottom > picture.bottom) {
        onPicture.OffsetRect(0, picture.bottom - onPicture.bottom);
    }
    if (onPicture.left < picture.left) {
        onPicture.OffsetRect(picture.left - onPicture.left, 0);
    } else if (onPicture.right > picture.right) {
        onPicture.OffsetRect(picture.right - onPicture.right, 0);
    }
    onPicture.OffsetRect(-scrollX, -scrollY);
    box = onPicture;
    return true;
}

int NextScrollPosition(UINT code, int position, int page, int limit, int thumb) {
    switch (code) {
    case kLineUp:
        return std::max(position - kScrollLine, 0);
    case kLineDown:
        // The last position is limit - 1: from 95 with limit 100, a line down gives 99, not 101.
        return position + kScrollLine < limit - 1 ? position + kScrollLine : limit - 1;
    case kPageUp:
        return position - page > 0 ? position - page : 0;
    case kPageDown:
        return position + page < limit - 1 ? position + page : limit - 1;
    case kThumbPosition:
    case kThumbTrack:
        return thumb;
    case kTop:
        return 0;
    case kBottom:
        return limit - 1;
    default:
        return position;
    }
}

int FittedWidth(CSize picture, CSize available, bool reduceToFit) {
    if (picture.cx <= 0 || picture.cy <= 0) {
        // A picture without a size takes the available one, which then needs no reducing and is
        // returned as it is.
        picture = available;
    }
    if (!NeedsReducing(picture, available, reduceToFit)) {
        return picture.cx;
    }
    // 400 x 200 in 200 x 150 gives 400 * 0.5 = 200 here and 100 in FittedHeight; fractions are cut
    // off.
    return static_cast<int>(static_cast<float>(picture.cx) * FitScale(picture, available));
}

int FittedHeight(CSize picture, CSize available, bool reduceToFit) {
    if (picture.cx <= 0 || picture.cy <= 0) {
        picture = available;
    }
    if (!NeedsReducing(picture, available, reduceToFit)) {
        return picture.cy;
    }
    return static_cast<int>(static_cast<float>(picture.cy) * FitScale(picture, available));
}
} // namespace kv::dialogs
