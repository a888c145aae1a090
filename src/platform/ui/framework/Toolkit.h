// Starting the window system and running its events, for the application object and for tests.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/core/Types.h"

class CWnd;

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
// Deletes now the closed windows the toolkit deletes at its next idle pass: for a command that
// closes many windows before it returns to the event loop, each of them costing more to delete
// the more wait.
void DeleteClosedWindows();
// Runs the idle pass of the application: toolbars and status bars update their buttons.
void RunIdle();
// Runs the event loop until the predicate holds or the time (milliseconds) runs out;
// TRUE when the predicate held.
bool PumpUntil(bool (*predicate)(void*), void* context, int timeoutMs);
// The part of the screen (holding the window, or the first screen without one) that windows may
// cover: the screen less the desktop's panels.
CRect WorkAreaOf(const CWnd* window);
} // namespace kv::ui
