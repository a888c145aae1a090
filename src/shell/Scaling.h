// Page-size scaling: positions and sizes designed for the base page of 1008 by 680 pixels,
// scaled to the course page size (CoursePage.h). Each scale is the page side divided by the base
// side, kept as a 32-bit float; each scaled number is that float times the designed number,
// truncated toward zero; a sum of two designed numbers is scaled term by term.
#pragma once

#include "platform/base/core/Geometry.h"

namespace kv {
// Course page width / 1008 and height / 680.
float GetWidthScale();
float GetHeightScale();
// The larger of the two (the width scale when they are equal).
float GetMaxScale();

// trunc(width scale x 36): left edge of a new page object and left margin of the screen layouts.
int ScaleX36();
// trunc(width scale x 40): horizontal gap between the columns of a screen layout.
int ScaleX40();
// trunc(height scale x 60): height of the top bar area.
int ScaleY60();
// trunc(height scale x 32): vertical gap between the rows of a screen layout.
int ScaleY32();
// ScaleY60() + trunc(height scale x 32): top edge of a new page object.
int ScaleY60Plus32();
// ScaleY60() + trunc(height scale x 40): space kept free below the content of a screen layout.
int ScaleY60Plus40();

// What the top panel height depends on in the course shown in the Edit view.
struct CourseBarSpace {
    BOOL SwapTopAndNavigationBars = FALSE;
    BOOL RemoveNavigationBarSpace = FALSE;
    BOOL RemoveTopBarSpace = FALSE;
};
// ScaleY60(), or 0 when the course gives up the space of the bar at the top of the page: the
// navigation bar when the bars are swapped, else the top bar.
int GetTopPanelHeight();

// Size classes of new picture-like objects: 0 small (300 x 200), 2 large (500 x 333), any other
// value medium (400 x 266), scaled.
int GetScaledDefaultWidth(int sizeClass);
int GetScaledDefaultHeight(int sizeClass);

// Fits an image size into a box. When the image fits and force is not 1, the size stays and the
// scale is 1.0; otherwise the scale is the smaller of box width / image width and box height /
// image height (the height ratio when they are equal) and the size is the image size times it,
// truncated. FALSE with size (0, 0) and scale 1.0 when any dimension is 0 or less.
BOOL ScaleSizeToFit(const CSize& box, const CSize& image, CSize& size, float& scale, BOOL force);
} // namespace kv
