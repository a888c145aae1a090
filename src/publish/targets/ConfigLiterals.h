// The forms of values in the server configuration files besides their string literals (those are
// platform/base/strings/ServerScriptLiterals.h).
#pragma once

#include "platform/base/strings/CString.h"

namespace kv::targets {
// "true" or "false".
CString YesNoWord(BOOL on);
// CourseName with every backslash, double quote and single quote removed.
CString CleanCourseName(const CString& name);
// ';' appended to a value that is not empty and does not end with one.
CString Terminated(const CString& value);
// Every pair of backslashes made one, then every backslash doubled.
CString BackslashesDoubled(const CString& value);
} // namespace kv::targets
