// The default values a theme's style sheet declares in its directive lines: a line that begins
// with ":::" and the key, and somewhere later "default:" followed by the value.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// The default value of the key in the installed theme's style sheet (kv::InstalledThemeStyleSheet,
// found in any case): for the first line whose text after ":::" begins with the key
// (case-sensitive, so a longer key that starts with it matches too), the rest of the line after
// "default:", trimmed; empty when that line has no "default:", when no line matches, when the
// style sheet cannot be read, or when the theme name is not a plain folder name.
void GetThemeCssDefault(const CString& theme, const CString& key, CString& value);
// TRUE when the line is the key's directive line as above; value gets its default ("" without).
BOOL IsThemeCssDirective(const CString& line, const CString& key, CString& value);
} // namespace kv
