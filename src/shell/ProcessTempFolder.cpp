/*
 * Builds a path that differs between running processes by process id; the folder is not created
 * here.
 */
#include "shell/ProcessTempFolder.h"

#include "platform/base/system/Process.h"
#include "shell/LibraryLocation.h"

namespace kv {
CString GetProcessTempFolder() {
    CString folder;
    folder.Format("%s/temp%d", GetUserProgramFolder(), static_cast<int>(GetCurrentProcessId()));
    return folder;
}
} // namespace kv
