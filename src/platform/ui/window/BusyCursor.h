// The watch over the program's windows while a command works.
#pragma once

namespace kv::ui {
// Sets the watch on every top-level window, or gives each its own cursor back. Set on the
// top-level windows alone: their children without a cursor of their own show it too.
void ShowBusyCursor(bool busy);
// Whether the top-level window shows the watch (for tests).
bool ShowsBusyCursor(void* topLevel);
} // namespace kv::ui
