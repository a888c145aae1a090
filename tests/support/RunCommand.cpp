/*
 * Runs a command line through popen and reads its output to the end before pclose collects the
 * status, so the command is never stopped by a full pipe.
 */
#include "support/RunCommand.h"

#include <sys/wait.h>

#include <cstdio>

namespace kvtest {
CommandRun RunCommand(const std::string& commandLine) {
    CommandRun run;
    FILE* pipe = popen(commandLine.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        run.output.append(buffer, n);
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
} // namespace kvtest
