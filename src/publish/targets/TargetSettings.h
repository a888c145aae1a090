// Program settings of the target steps (the user's profile, section "Publish"), never compiled
// in: the app-processing server and its credentials, the customer identifier that names app
// packages, the namespace of the SumTotal manifest extension and the tracking database's
// connection string. The server password is stored protected (DataProtection).
#pragma once

#include "platform/base/strings/CString.h"

namespace kv::targets {
inline constexpr const char16_t* kSettingsSection = u"Publish";

struct TargetSettings {
    CString appServer;         // "AppServer": host or host:port of the FTP endpoint
    CString appServerUser;     // "AppServerUser"
    CString appServerPassword; // "AppServerPassword", opened from its protected form
    CString appServerCaFile;   // "AppServerCaFile": certificates to trust; empty: the system's
    CString customerId;        // "CustomerId"
    CString sumTotalNamespace; // "SumTotalNamespace"
    // "TrackingConnection": "{base}" stands for the base folder.
    CString trackingConnection;
};

// The default of "TrackingConnection": the SQLite ODBC driver on <base>/ksv.mdb, which must exist.
CString DefaultTrackingConnection();
TargetSettings ReadTargetSettings();
// Stores the server password in its protected form; FALSE when it cannot be protected.
BOOL WriteAppServerPassword(const CString& clear);
} // namespace kv::targets
