// The left pane's resources.
#pragma once

namespace kv::editor {
// Registers the pane's shortcut menu, its drop cursors and the drag picture (once).
void RegisterPaneResources();
} // namespace kv::editor
