// The main window's tables: menu 128 with its accelerators, the numbering menu 475 and the
// toolbars 128, 193, 227, 247 and 479. Registered once before the frame is created.
#pragma once

#include "platform/base/core/Types.h"

#include <vector>

namespace kv::app {
void RegisterShellResources();
// The command ids of a toolbar table in button order (0 for a separator).
const std::vector<UINT>& ShellToolBarCommands(UINT toolbarId);
// The tooltip of a toolbar button ("" when it has none).
const char* ShellToolTip(UINT commandId);
} // namespace kv::app
