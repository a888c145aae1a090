// A command line run through the shell, its standard output (and whatever the command line sends
// there) collected.
#pragma once

#include <string>

namespace kvtest {
struct CommandRun {
    int exitCode = -1; // -1 when it did not run or did not exit
    std::string output;
};
CommandRun RunCommand(const std::string& commandLine);
} // namespace kvtest
