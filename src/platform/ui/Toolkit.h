// Starting the window system and running its events, for the application object and for tests.
#pragma once

#include "platform/base/Types.h"

namespace kv::ui {
// Starts the toolkit once per process; FALSE when no display is available.
bool StartFramework();
bool FrameworkStarted();
// Processes every event that is waiting (queued messages, timers that are due, redraws),
// without blocking. Returns after the queue is empty.
void PumpEvents();
// Paints what waits to be painted (windows just shown included) and takes nothing else: input
// and queued messages wait for the next pass of the event loop. For windows that are updated
// while the caller works without running a loop (progress windows).
void PaintPendingWindows();
// Runs the idle pass of the application: toolbars and status bars update their buttons.
void RunIdle();
// Runs the event loop until the predicate holds or the time (milliseconds) runs out;
// TRUE when the predicate held.
bool PumpUntil(bool (*predicate)(void*), void* context, int timeoutMs);
} // namespace kv::ui
