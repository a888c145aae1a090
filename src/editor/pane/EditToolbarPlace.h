// The Edit toolbar the drop-down menus open under. The main frame that owns the toolbar registers
// it; without one (tests of the view alone, a frame being closed) the menus open at the pointer.
#pragma once

#include "platform/base/core/Geometry.h"

#include <optional>

class CMFCToolBar;

namespace kv::editor {
// Registers the Edit toolbar (nullptr removes it); returns the one it replaces.
CMFCToolBar* SetEditToolbar(CMFCToolBar* bar);
CMFCToolBar* GetEditToolbar();

// The top-left corner, in screen coordinates, of the drop-down menu `menuId` of `menuItems` items
// at the registered toolbar: under it, or above it when it is docked at the bottom of the frame.
// None for another menu id, or when no toolbar is registered or it is not shown.
std::optional<CPoint> EditMenuOrigin(UINT menuId, int menuItems);
} // namespace kv::editor
