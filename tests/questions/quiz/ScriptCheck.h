// Checks that generated script text parses as JavaScript, through node --check.
#pragma once

#include <string>

namespace kvtest {
// "" when node accepts the script; otherwise node's complaint. Without node the result says so,
// and the test fails: node is one of the project's test tools.
std::string JavaScriptSyntaxError(const std::string& script);
} // namespace kvtest
