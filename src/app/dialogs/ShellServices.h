// The GUI services the headless code asks for: the folder picker (CFolderDialog over the
// platform's folder dialog). (The message box is installed by the framework's main.)
#pragma once

namespace kv::app {
void InstallShellServices();
void RemoveShellServices();
} // namespace kv::app
