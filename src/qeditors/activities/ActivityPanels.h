// The activity editor panels the program registers with the activity objects.
#pragma once

class CScrollViewEx;
class CWnd;

namespace kv::qeditors {
// The window of the canvas an object names as its parent view (nullptr: the Edit view's).
using ActivityCanvasOf = CWnd* (*)(CScrollViewEx* canvas);

// Registers the panels of the seven activity kinds.
void RegisterActivityPanels(ActivityCanvasOf canvasWindow);
// Takes the makers back (tests).
void UnregisterActivityPanels();
} // namespace kv::qeditors
