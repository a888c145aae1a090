// The faces of push buttons and the marks of check boxes and radio buttons. The toolkit draws
// each through a style context of its own, a style lookup, a rendered background and the theme's
// pictures (SVG) read again at every paint: each is drawn once for its kind, state, size and
// background and then copied.
#pragma once

#include "platform/base/core/Geometry.h"

class wxDC;
class wxWindow;
class wxRect;

namespace kv::ui {
enum class ToolkitFace { PushButton, CheckBox, Radio };

// Draws the face (toolkit control flags) at the rectangle over a solid background of the colour.
void DrawToolkitFace(ToolkitFace kind, wxWindow* window, wxDC& dc, const wxRect& at, int flags,
                     COLORREF background);
// How many faces of the kind the toolkit has drawn in this process (tests see what work a paint did).
long ToolkitFacesDrawn(ToolkitFace kind);
} // namespace kv::ui
