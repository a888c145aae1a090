// Runs a committed fixture script (python3 script folder). Where the script or a tool it needs is
// missing, a test skips, except with CI=true, where it fails.
#pragma once

#include "platform/base/system/Process.h"
#include "support/ToolCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace kvtest {
inline bool RunFixtureScript(const std::string& script, const std::string& folder) {
    int code = -1;
    const bool started = kv::RunProcessAndWait({u"python3", CString(script), CString(folder)},
                                               kv::ProcessWindow::Hidden, &code) != FALSE;
    return started && code == 0;
}

} // namespace kvtest

// Makes the fixtures or ends the test: a failure in CI, a skip elsewhere.
#define KV_MAKE_FIXTURES(script, folder)                                                                     \
    do {                                                                                                     \
        if (!kvtest::RunFixtureScript(script, folder)) {                                                     \
            KV_REQUIRE_OR_SKIP(std::string("fixture script failed (python3 or GStreamer missing): ") +       \
                               (script));                                                                    \
        }                                                                                                    \
    } while (0)
