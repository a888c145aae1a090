// ksv.ini, the author's defaults for new courses: the switch "UseCustomised" and 164 keys of the
// section "Settings" written from and read into the course settings. Values go through the
// ini functions, so texts of any length, several lines or backslashes read back exactly.
#pragma once

#include "document/CourseSettings.h"
#include "platform/base/strings/CString.h"

namespace kv {
// The section that holds the defaults.
inline constexpr const char16_t* kDefaultsSection = u"Settings";

// "UseCustomised" equals "TRUE" without regard to case; a missing file or key is FALSE.
bool ReadUseCustomised(const CString& iniPath);
BOOL WriteUseCustomised(const CString& iniPath, bool on);

// Reads keys 1 to 164 into their members. A missing key empties, clears or zeroes its member
// unless the key has a value of its own for that case; "Theme" also sets ButtonTheme;
// "InternationalProfileFilename" changes the member only when not empty; Encoded ends FALSE.
void ReadDefaultsIni(CourseSettings& settings, const CString& iniPath);
// Writes keys 1 to 164 in their order. FALSE at the first key that cannot be written.
BOOL WriteDefaultsIni(const CourseSettings& settings, const CString& iniPath);
} // namespace kv
