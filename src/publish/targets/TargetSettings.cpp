/*
 * Loads the publish settings from the user's profile into one plain struct and stores the server
 * password back. The password is the one value that passes through text protection in both
 * directions; the others are read as they stand.
 */
#include "publish/targets/TargetSettings.h"

#include "platform/base/settings/DataProtection.h"
#include "platform/base/settings/Profile.h"

namespace kv::targets {
CString DefaultTrackingConnection() {
    // "{base}" stays in the returned text literally; nothing here replaces it.
    return u"Driver={SQLite3};Database={base}/ksv.mdb;NoCreat=1;";
}

TargetSettings ReadTargetSettings() {
    TargetSettings s;
    s.appServer = GetProfileString(kSettingsSection, u"AppServer");
    s.appServerUser = GetProfileString(kSettingsSection, u"AppServerUser");
    // A stored value that cannot be opened yields an empty password, and the remaining settings
    // are still read.
    if (!UnprotectText(GetProfileString(kSettingsSection, u"AppServerPassword"), s.appServerPassword)) {
        s.appServerPassword.Empty();
    }
    s.appServerCaFile = GetProfileString(kSettingsSection, u"AppServerCaFile");
    s.customerId = GetProfileString(kSettingsSection, u"CustomerId");
    s.sumTotalNamespace = GetProfileString(kSettingsSection, u"SumTotalNamespace");
    s.trackingConnection =
        GetProfileString(kSettingsSection, u"TrackingConnection", DefaultTrackingConnection());
    return s;
}

BOOL WriteAppServerPassword(const CString& clear) {
    CString stored;
    // An empty password skips protection and is stored as an empty value. When protection fails,
    // the function returns before the write, so the value stored earlier stays. A failed profile
    // write also returns FALSE.
    if (!clear.IsEmpty() && !ProtectText(clear, stored)) {
        return FALSE;
    }
    return WriteProfileString(kSettingsSection, CString(u"AppServerPassword"), stored);
}
} // namespace kv::targets
