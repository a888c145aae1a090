// Runs a shell command line and gives its exit code (-1 when it did not run or end normally) with
// what it wrote to standard output (redirect standard error in the line to take it too).
#pragma once

#include <string>

namespace kvtest {
struct CommandRun {
    int exitCode = -1;
    std::string output;
};
CommandRun RunShellCommand(const std::string& command);
} // namespace kvtest
