// The course prefix: the course file's name made safe to name the published scripts and page
// files and to stand unescaped in script addresses.
#pragma once

#include "platform/base/strings/CString.h"

// In place: every "_" goes; a reserved device name ("CON", "PRN", "AUX", "NUL", "COM1".."COM9",
// "LPT1".."LPT9", any case) gets one "_" appended; then " ", "\", ",", "." and "&" go, and with
// them every other character but ASCII letters, digits, "-" and "_". An empty result becomes
// "course".
void SanitizeCoursePrefix(CString& prefix);

namespace kv {
// The prefix of a course file: its name with the extension cut at the last dot, cleaned.
CString CoursePrefixFromPath(const CString& coursePath);
} // namespace kv
