// The outside screen recorder: found through its registration, started without waiting.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv::app {
// The recorder program named by its registration (machine, then current user), or empty.
CString FindScreenRecorder();
// Whether the recorder is registered and names an existing executable.
bool ScreenRecorderInstalled();
// Starts the recorder as a program of its own; false when it is not installed or cannot start.
bool StartScreenRecorder();
inline constexpr const char* kRecorderNotInstalled = "The screen recorder is not installed.";
} // namespace kv::app
