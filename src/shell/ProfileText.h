// Texts of the course's international profile, as the publisher writes them into scripts.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// The text with every CR LF pair written as the two characters backslash and n.
CString TextForScript(const CString& text);
// The text, prepared for a script, of the first item of the Edit view's course profile whose
// base variable and variable equal the arguments without regard to case; empty when no item
// matches or there is no course.
CString GetProfileText(const CString& baseVariable, const CString& variable);
} // namespace kv
