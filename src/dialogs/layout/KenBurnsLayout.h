// Geometry of the Ken Burns preview: the picture fitted to the view, the default frame, markers
// kept where the frame centred on them stays on the picture, new marker rows, and the timing of
// an automated pan.
#pragma once

#include "platform/base/core/Geometry.h"

#include <vector>

namespace kv::dialogs {
constexpr int kMaxPanMarkers = 12;
constexpr int kMarkerWidth = 29;
constexpr int kMarkerHeight = 47;

struct KenBurnsPicture {
    CRect area;      // where the picture is drawn (client coordinates)
    CSize displayed; // its size there
    bool scaled = false;
};
// bitmap w x h in a client cw x ch; view: the window's size at creation; fit: large pictures are
// scaled down to the view; the scroll offsets move an unfitted picture.
KenBurnsPicture PlaceKenBurnsPicture(CSize bitmap, CSize client, CSize view, bool fit, int scrollX,
                                     int scrollY);

// The frame a first picture gets: 10, 10 from the picture's corner, 1 / 2.5 of its size.
CRect DefaultKenBurnsFrame(const KenBurnsPicture& picture);

// The marker moved so that the frame, centred on it, fits inside the picture area.
CRect ClampMarkerRect(CRect marker, const CRect& frame, const CRect& area);

// Rectangles for markers first..count-1 laid out in rows from the frame's vertical centre.
std::vector<CRect> LayoutNewMarkers(int first, int count, const CRect& frame, const CRect& area);

// The default rectangle of marker k: 29 x 47 at (39 k, 10).
CRect DefaultMarkerRect(int k);

// Seconds of an automated pan: a move to each marker and a wait between them.
float PanDuration(int markers, float waitAtMarker, float moveToMarker);

// Preview pixels per object pixel for a picture fitted to `fitted`: by height when the object is
// not wider than high, else by width; 1 for an empty object rectangle.
float PreviewScale(const CRect& object, CSize fitted);
} // namespace kv::dialogs
