// Theme folders: a sub-folder N of the themes folder is the theme N exactly when N/N.css can be
// opened for reading. The paths of a theme and the installed themes folder: shell/ThemePaths.h.
#pragma once

#include "platform/base/strings/CString.h"
#include "shell/ThemePaths.h"

#include <vector>

namespace kv {
// The theme that supplies a button set a theme lacks.
inline constexpr const char* kFallbackTheme = "Classical";
// Button size folders by index: 0 "small", 1 "medium", 2 "regular".
inline constexpr const char* kButtonSizeNames[3] = {"small", "medium", "regular"};

// themesFolder/N/buttons/<size>/buttons.xml; a size outside 0 to 2 counts as regular.
CString GetThemeButtonsPath(const CString& themesFolder, const CString& theme, int size);
// themesFolder/sundry_controls.xml
CString GetSundryControlsPath(const CString& themesFolder);

// The themes in the order of the folder listing (what the per-element lists show).
std::vector<CString> EnumerateThemes(const CString& themesFolder);
// The same names sorted as the theme list sorts them: without regard to case.
std::vector<CString> SortThemeNames(std::vector<CString> names);
} // namespace kv
