// Outlines shown over a window's own painting while a tracker drags (instead of drawing them
// with XOR into the window). Setting them repaints the areas they leave and enter; a window that
// paints overlays draws them last in its paint pass.
#pragma once

#include "platform/ui/tracker/TrackSession.h"
#include "platform/ui/window/Handles.h"

namespace kv::ui {

// Replaces the outlines of the window (its client coordinates) and repaints at once.
void SetWindowOverlay(HWND h, std::vector<OverlayShape> shapes);
const std::vector<OverlayShape>& GetWindowOverlay(HWND h);
// Draws the window's outlines into dc (at the end of the window's paint pass).
void DrawWindowOverlay(HWND h, CDC& dc);

} // namespace kv::ui
