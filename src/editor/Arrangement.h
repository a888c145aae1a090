// Pure geometry of the canvas's arrangement commands: centring an object or a line in the page.
// Alignment itself is the group tracker's; its results go back into the page through KeepInPage.
#pragma once

#include "platform/base/core/Geometry.h"

namespace kv::editor {
// The rectangle moved so that its middle sits on the page's middle along one axis (integer halves
// of the page side and of the rectangle's side), its size kept.
CRect CentreVertically(const CRect& rect, int pageHeight);
CRect CentreHorizontally(const CRect& rect, int pageWidth);

// A line's end points centred along one axis: the distance d between them is kept and the point
// that was further down (or right) stays so; the nearer one lands on page / 2 - d / 2.
void CentreLineVertically(POINT& a, POINT& b, int pageHeight);
void CentreLineHorizontally(POINT& a, POINT& b, int pageWidth);
} // namespace kv::editor
