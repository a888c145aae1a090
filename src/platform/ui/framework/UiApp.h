// Internal to platform/ui: the wx application object behind CWinApp.
#pragma once

class wxApp;

namespace kv::ui {
wxApp* CreateToolkitApp();
// One idle pass: the application's OnIdle, then the update of every frame's bars.
void IdleUpdate();
// Runs the main event loop until PostQuitMessage; returns its exit code.
int RunMainLoop();
void QuitMainLoop(int exitCode);
} // namespace kv::ui
