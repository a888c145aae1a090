// Filters that see every input message of the window layer before it is pre-translated: the
// drag loops of the trackers take their mouse and key input here, and canvases hand the input
// of their light windows on. A filter may retarget a message (its window and point) or consume
// it (TRUE). Filters run in order of their priority, the lowest first.
#pragma once

#include "platform/ui/window/WinStructs.h"

#include <functional>

namespace kv::ui {

using InputFilter = std::function<bool(MSG& msg)>;
constexpr int kDragLoopFilterPriority = 0;
constexpr int kLightWindowFilterPriority = 100;

// Returns an id for RemoveInputFilter.
int AddInputFilter(int priority, InputFilter filter);
void RemoveInputFilter(int id);

// True for the mouse messages that carry a client point (moves and buttons).
bool IsClientMouseMessage(UINT message);

} // namespace kv::ui
