/*
 * Stateless geometry for the preview. The picture placement comes first: its area and displayed
 * size feed the default frame, and the frame and area then limit where markers may go. The timing
 * and scale helpers stand apart from that chain.
 */
#include "dialogs/layout/KenBurnsLayout.h"

#include <algorithm>

namespace kv::dialogs {
KenBurnsPicture PlaceKenBurnsPicture(CSize bitmap, CSize client, CSize view, bool fit, int scrollX,
                                     int scrollY) {
    KenBurnsPicture p;
    const int w = bitmap.cx;
    const int h = bitmap.cy;
    const int cw = client.cx;
    const int ch = client.cy;
    p.displayed = CSize(w, h);
    if (w <= 0 || h <= 0) {
        return p;
    }
    // A fitted picture that fills or exceeds the client in some direction is placed here and
    // ignores the scroll offsets; a smaller one falls through to the unfitted placement.
    if (fit && (w >= cw || h >= ch)) {
        if (w > cw || h > ch) {
            // The smaller ratio wins so both sides fit the view: 800 x 400 in a 400 x 300 view
            // takes 0.5 and becomes 400 x 200.
            float s = std::min(static_cast<float>(view.cx) / static_cast<float>(w),
                               static_cast<float>(view.cy) / static_cast<float>(h));
            p.displayed = CSize(static_cast<int>(static_cast<float>(w) * s),
                                static_cast<int>(static_cast<float>(h) * s));
            p.scaled = true;
        }
        const int width = p.displayed.cx;
        // Halving drops the odd pixel, so a displayed width of 101 gets an area 100 wide.
        p.area = CRect(cw / 2 - width / 2, 0, cw / 2 + width / 2, p.displayed.cy);
        return p;
    }
    if (w > cw || h > ch) {
        p.area = CRect(0, 0, w, h);
    } else {
        p.area = CRect(cw / 2 - w / 2, 0, cw / 2 + w / 2, h);
    }
    // Scrolling right or down moves the picture left or up, hence the negated offsets.
    p.area.OffsetRect(-scrollX, -scrollY);
    return p;
}

CRect DefaultKenBurnsFrame(const KenBurnsPicture& picture) {
    // A picture shown at 400 x 200 gets a 160 x 80 frame, which is then shifted to the picture's
    // corner.
    CRect frame(10, 10, 10 + static_cast<int>(picture.displayed.cx / 2.5),
                10 + static_cast<int>(picture.displayed.cy / 2.5));
    frame.OffsetRect(picture.area.left, picture.area.top);
    return frame;
}

CRect ClampMarkerRect(CRect marker, const CRect& frame, const CRect& area) {
    const int hw = frame.Width() / 2;
    const int hh = frame.Height() / 2;
    const int cx = (marker.left + marker.right) / 2;
    const int cy = (marker.top + marker.bottom) / 2;
    // The centre is tested but an edge is placed: with a 160-wide frame and an area from 0 to 400,
    // a centre at 50 puts the marker's left at 80 and its centre at 94.
    if (cx < area.left + hw) {
        marker.left = area.left + hw;
        marker.right = marker.left + kMarkerWidth;
    } else if (cx > area.right - hw) {
        marker.right = area.right - hw;
        marker.left = marker.right - kMarkerWidth;
    }
    if (cy < area.top + hh) {
        marker.top = area.top + hh;
        marker.bottom = marker.top + kMarkerHeight;
    } else if (cy > area.bottom - hh) {
        marker.bottom = area.bottom - hh;
        marker.top = marker.bottom - kMarkerHeight;
    }
    return marker;
}

std::vector<CRect> LayoutNewMarkers(int first, int count, const CRect& frame, const CRect& area) {
    std::vector<CRect> rects;
    const int hw = frame.Width() / 2;
    int y = frame.top + frame.Height() / 2;
    int left = area.left + hw + kMarkerWidth * first;
    int rowOffset = 0;
    for (int k = first; k < count; ++k) {
        if (k > first) {
            left += 44;
        }
        // Checked for the first marker too, since its starting offset may already be past the
        // right limit.
        if (left + kMarkerWidth > area.right - hw) {
            left = area.left + hw;
            rowOffset += 40;
            y += rowOffset;
        }
        rects.emplace_back(left, y, left + kMarkerWidth, y + kMarkerHeight);
    }
    return rects;
}

CRect DefaultMarkerRect(int k) {
    return CRect(39 * k, 10, 39 * k + kMarkerWidth, 10 + kMarkerHeight);
}

float PanDuration(int markers, float waitAtMarker, float moveToMarker) {
    // Counts outside 1 to 12 are timed as the nearest limit. Three markers with wait 1 and move 2
    // take 2 * 1 + 3 * 2 = 8 seconds.
    markers = std::clamp(markers, 1, kMaxPanMarkers);
    return static_cast<float>(markers - 1) * waitAtMarker + static_cast<float>(markers) * moveToMarker;
}

float PreviewScale(const CRect& object, CSize fitted) {
    const int w = object.Width();
    const int h = object.Height();
    if (w <= 0 || h <= 0) {
        return 1.0f;
    }
    return w <= h ? static_cast<float>(fitted.cy) / static_cast<float>(h)
                  : static_cast<float>(fitted.cx) / static_cast<float>(w);
}
} // namespace kv::dialogs
