// The running program's own temporary folder, below the per-user folder; the program deletes
// it when it ends.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// "<per-user folder>/temp<process id>", no final separator.
CString GetProcessTempFolder();
} // namespace kv
