// A program run beside the caller, watched and ended at will: started with an argument vector
// (never through a shell) in a process group of its own, with its input and output on /dev/null
// and its error output into a file when asked. The destructor ends a child still running.
#pragma once

#include "platform/base/strings/CString.h"

#include <spawn.h>

#include <vector>

namespace kv {
// Starts argv[0] (looked up in PATH when it has no '/') with the file actions given, in a process
// group of its own, with no signal blocked and SIGPIPE, SIGINT and SIGTERM at their defaults; the
// child's pid, or -1.
int SpawnInOwnGroup(char* const argv[], const posix_spawn_file_actions_t* actions);

// Kills every process of the group and waits up to the milliseconds until none of them runs any
// more (so none still writes into files the caller is about to remove); FALSE when one still runs.
bool EndProcessGroup(int group, int milliseconds);

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // FALSE when the program cannot be started (a name without '/' is looked up in PATH).
    bool Start(const std::vector<CString>& args, const CString& errorFile = CString());
    // Waits up to the milliseconds; TRUE once the child has ended, with its exit code (128 plus
    // the signal number when a signal ended it).
    bool WaitFor(int milliseconds, int* exitCode = nullptr);
    // Ends the child and everything it started in its group, and reaps it.
    void Kill();
    bool IsRunning() const { return m_pid > 0 && !m_ended; }

private:
    int m_pid = -1;
    bool m_ended = false;
    int m_exitCode = 0;
};
} // namespace kv
