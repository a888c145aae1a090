/*
 * Collects a shell command's output through a pipe, then takes its exit code from pclose; a
 * command ended by a signal gives -1, not a code.
 */
#include "support/ShellCommand.h"

#include <sys/wait.h>

#include <cstdio>

namespace kvtest {
CommandRun RunShellCommand(const std::string& command) {
    CommandRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buf[4096];
    size_t n = 0;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) {
        run.output.append(buf, n);
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
} // namespace kvtest
