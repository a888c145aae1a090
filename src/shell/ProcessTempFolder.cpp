#include "shell/ProcessTempFolder.h"

#include "shell/LibraryLocation.h"
#include "platform/base/Process.h"

namespace kv {
CString GetProcessTempFolder() {
    CString folder;
    folder.Format("%s/temp%d", GetUserProgramFolder(), static_cast<int>(GetCurrentProcessId()));
    return folder;
}
} // namespace kv
