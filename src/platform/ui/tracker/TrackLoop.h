// The drag session of the window layer: the window captures the mouse, and a nested event loop
// runs until the tracker has its next mouse or key event.
#pragma once

#include "platform/ui/tracker/TrackSession.h"

namespace kv::ui {
// Null when the window cannot take the capture (another window holds it, or it is no window).
std::unique_ptr<TrackSession> MakeLoopTrackSession(CWnd* wnd, CWnd* clipTo);
} // namespace kv::ui
