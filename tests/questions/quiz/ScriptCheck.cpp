/*
 * Writes the script to a temporary directory, runs node's syntax check on it and turns the exit
 * status and captured output into an empty string or an error text.
 */
#include "ScriptCheck.h"

#include "support/TempDir.h"

#include <array>
#include <cstdio>
#include <fstream>

namespace kvtest {
std::string JavaScriptSyntaxError(const std::string& script) {
    const TempDir dir;
    const std::string path = dir / "script.js";
    // The unnamed stream closes at the end of this statement, so the file is complete before node
    // reads it.
    std::ofstream(path, std::ios::binary) << script;
    const std::string command = "node --check '" + path + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return "node could not be run";
    }
    std::string output;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
        output += buffer.data();
    }
    const int status = ::pclose(pipe);
    if (status == 0) {
        return "";
    }
    return output.empty() ? "node --check failed (is nodejs installed?)" : output;
}
} // namespace kvtest
