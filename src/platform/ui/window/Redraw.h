// Whether a window paints its changes: off from WM_SETREDRAW FALSE until the matching TRUE.
#pragma once

#include "platform/ui/window/Handles.h"

namespace kv::ui {
bool IsRedrawOn(HWND window);
} // namespace kv::ui
