// Tests that need a tool of the build environment (scripts/install-deps.sh installs them all): a
// missing one skips the test on a developer's machine and fails it under CI=true, where a skip
// would check nothing.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace kvtest {
inline bool InCi() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::strcmp(ci, "true") == 0;
}
} // namespace kvtest

// Ends the test when reason is not empty: a failure under CI=true, a skip elsewhere.
#define KV_REQUIRE_OR_SKIP(reason)                                                                           \
    do {                                                                                                     \
        const std::string kvSkipReason_ = (reason);                                                          \
        if (!kvSkipReason_.empty()) {                                                                        \
            if (kvtest::InCi()) {                                                                            \
                FAIL() << kvSkipReason_ << " (scripts/install-deps.sh installs what the tests need)";        \
            }                                                                                                \
            GTEST_SKIP() << kvSkipReason_;                                                                   \
        }                                                                                                    \
    } while (0)

// A browser check's exit status 77 means a tool is missing: handled as above.
#define KV_REQUIRE_NOT_77(status, report)                                                                    \
    KV_REQUIRE_OR_SKIP((status) == 77 ? std::string(report) : std::string())
