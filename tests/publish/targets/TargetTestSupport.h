// Helpers of the target tests: outside tools (xmllint, unzip, php) run as argument vectors, the
// program settings in a private profile, and the SCORM schemas of the npm test packages.
#pragma once

#include "support/TempDir.h"
#include "support/ToolCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace kvtest {
struct ToolRun {
    int status = -1;    // exit status; -1 when it could not be started
    std::string output; // standard output and error
};
ToolRun RunTool(const std::vector<std::string>& argv);
// An empty text when the tool is installed, else why not.
std::string MissingTool(const std::string& path);

// The folder of a SCORM edition's schemas ("scorm12edition", "scorm20044thedition"); empty when
// the npm packages of tests/runtime are not installed.
std::string ScormSchemaFolder(const std::string& edition);

// A private profile (HOME and XDG folders) with the program's publish settings, for the life of
// the object.
class TargetSettingsScope {
public:
    explicit TargetSettingsScope(const std::map<std::string, std::string>& settings = {});
    ~TargetSettingsScope();
    void Set(const std::string& entry, const std::string& value);
    void SetPassword(const std::string& clear);

private:
    ScopedHome m_home;
};
} // namespace kvtest

#define KV_REQUIRE_TOOL(path) KV_REQUIRE_OR_SKIP(kvtest::MissingTool(path))
#define KV_REQUIRE_SCHEMAS(folder)                                                                           \
    KV_REQUIRE_OR_SKIP((folder).empty() ? "SCORM schemas missing: run npm ci --prefix tests/runtime" : "")
