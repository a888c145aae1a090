// How background parts and composed pictures are painted, shared by their edit windows on the
// canvas and by the objects themselves in thumbnails, printed screens and screen pictures: the
// course name in the course's course-name font, and a bitmap by its display modes.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/core/Types.h"
#include "platform/base/strings/CString.h"
#include "platform/gfx/GdiTypes.h"

class CDC;

namespace kv {
// The course name and its font as the course sets them.
struct CourseNameLook {
    CString Name; // "" shows "Course Name"
    CString Face = u"Arial";
    int Points = 36;
    CString Weight = u"bold"; // "lighter", "normal", "bold" or "bolder"
    COLORREF Colour = 0;
};

// The weight of the course-name font's weight text, compared without regard to case:
// "lighter" 100, "normal" 400, "bold" 700, "bolder" 900, anything else 400.
int CourseNameWeight(const CString& weight);
// The course name a background's course-name part shows: "Course Name" for an empty name.
CString ShownCourseName(const CString& name);
// The shown name followed by suffix, its top-left corner at the point: transparent background,
// the look's colour, font height -MulDiv(points, the DC's vertical pixels per inch, 72).
void PaintCourseName(CDC& dc, CPoint at, const CourseNameLook& look, const CString& suffix = CString());

// How a part's or a composed picture's bitmap fills its rectangle (0 = off; the first one on
// counts, in this order).
struct PictureDisplayModes {
    int Stretch = 0;
    int Centre = 0;
    int Tile = 0;
};

// The bitmap (nothing without one) painted for its rectangle: stretched onto it; at its own size
// centred on its centre; tiled at its own size from the DC's origin while a copy's corner lies
// inside tileArea; or at its own size at the rectangle's top-left corner, with white left out
// when transparentWhite.
void PaintPictureByModes(CDC& dc, HBITMAP bitmap, const CRect& rect, const PictureDisplayModes& modes,
                         const CSize& tileArea, bool transparentWhite);
} // namespace kv
