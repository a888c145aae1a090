// The SQLite ODBC driver (libsqliteodbc) that database tests run against.
#pragma once

#include "support/ToolCheck.h"
#include <cstdlib>
#include <string>

namespace kvtest {
// A connection string for a SQLite database file; NoCreat=1 makes a missing file a failure.
inline std::string SqliteConnection(const std::string& file, bool create) {
    return "Driver={SQLite3};Database=" + file + ";" + (create ? "" : "NoCreat=1;");
}
} // namespace kvtest

// Skips the test when the driver is not installed (the driver manager cannot find or load it),
// and fails it instead under CI=true.
#define KV_REQUIRE_ODBC_DRIVER(connection)                                                                   \
    do {                                                                                                     \
        if (!(connection).IsOpen() && ((connection).LastError().Find(u"IM002") >= 0 ||                       \
                                       (connection).LastError().Find(u"Can't open lib") >= 0)) {             \
            KV_REQUIRE_OR_SKIP("SQLite ODBC driver: " + (connection).LastError().ToUtf8());                  \
        }                                                                                                    \
    } while (0)
