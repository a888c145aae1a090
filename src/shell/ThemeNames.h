// Theme names stored in courses, settings and defaults become folder names below the themes
// folder only when they are plain.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// One folder name: not empty, no '/' or '\', no control character, not "." or "..".
bool IsPlainThemeName(const CString& theme);
} // namespace kv
