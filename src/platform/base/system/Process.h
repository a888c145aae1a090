// Starting other programs. A program is given as an argument vector (its name first, looked up
// in PATH when it holds no '/'); it is started with posix_spawn, never through a shell, so
// blanks, quotes, '$', ';' and the like reach it unchanged. The child gets the caller's
// environment and current folder and none of the caller's open files beyond the standard three.
#pragma once

#include "platform/base/strings/CString.h"

#include <vector>

namespace kv {
// Normal: the child shares the caller's standard input and output. Hidden: the child runs
// unseen, its standard input, output and error on /dev/null.
enum class ProcessWindow { Normal, Hidden };

// Starts the program and waits for it to end. FALSE when it cannot be started. exitCode gets
// the program's exit status, or 128 plus the signal number when a signal ended it.
BOOL RunProcessAndWait(const std::vector<CString>& args, ProcessWindow window = ProcessWindow::Hidden,
                       int* exitCode = nullptr);
// Starts the program in a session of its own and returns at once; it lives on after the caller.
BOOL StartProcess(const std::vector<CString>& args, ProcessWindow window = ProcessWindow::Normal,
                  int* processId = nullptr);
// Opens a file or an address with the desktop's default application (xdg-open).
BOOL OpenWithDefaultApplication(const CString& fileOrAddress);
// The id of the running process.
DWORD GetCurrentProcessId();
} // namespace kv
