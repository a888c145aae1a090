// Runs generated scripts in node: a syntax check, and values read back after the script ran.
#pragma once

#include "platform/base/strings/CString.h"
#include "support/ToolCheck.h"

#include <string>
#include <utility>
#include <vector>

namespace kvtest {
// True when node is on PATH; with CI=true a missing node fails the calling test.
bool HaveNode();
// node --check on the text; the error output when it fails, else empty.
std::string NodeCheckError(const CString& script);
// Runs the script after a `var document;` line, then reads each expression; their UTF-8 values
// (empty with an error text when the run failed).
std::vector<std::string> NodeValues(const CString& script, const std::vector<std::string>& expressions);
// Runs a shell command line: its exit status (-1 when it did not exit) and its standard output.
std::pair<int, std::string> RunCommand(const std::string& command);
} // namespace kvtest

#define KV_REQUIRE_NODE()                                                                                    \
    do {                                                                                                     \
        if (!kvtest::HaveNode()) {                                                                           \
            KV_REQUIRE_OR_SKIP("node is not installed");                                                     \
        }                                                                                                    \
    } while (0)
