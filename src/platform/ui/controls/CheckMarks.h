// The check box and radio marks of button controls. The toolkit draws each mark through a style
// context of its own, which reads the theme's pictures (SVG) again every time: each mark is drawn
// once for its state, size and background and then copied.
#pragma once

#include "platform/base/core/Geometry.h"

class wxDC;
class wxWindow;
class wxRect;

namespace kv::ui {
// Draws the mark (radio or check box, toolkit control flags) at the rectangle over a solid
// background of the colour.
void DrawCheckMark(wxWindow* window, wxDC& dc, const wxRect& at, bool radio, int flags, COLORREF background);
// How many marks the toolkit has drawn in this process (tests see what work a paint did).
long CheckMarksDrawn();
} // namespace kv::ui
