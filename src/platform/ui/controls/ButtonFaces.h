// The faces of push buttons. The toolkit draws a face through the button's style context, a
// style lookup and a rendered background at every paint of every button: each face is drawn once
// for its state, size and background and then copied.
#pragma once

#include "platform/base/core/Geometry.h"

class wxDC;
class wxWindow;
class wxRect;

namespace kv::ui {
// Draws the face (toolkit control flags) at the rectangle over a solid background of the colour.
void DrawPushButtonFace(wxWindow* window, wxDC& dc, const wxRect& at, int flags, COLORREF background);
// How many faces the toolkit has drawn in this process (tests see what work a paint did).
long PushButtonFacesDrawn();
} // namespace kv::ui
