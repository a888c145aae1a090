// Where themes lie: the themes folder of a program folder, a theme's folder and the files in it,
// and the same for the installed themes. The paths of a theme N are "" when N is not a plain name
// (kv::IsPlainThemeName): a stored name never leads out of its own folder. The paths are spelled as
// built; kv::ResolveExistingPath gives their spelling on disk.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// programFolder + "/Themes" (a trailing slash of the program folder is dropped).
CString GetThemesFolder(const CString& programFolder);
// themesFolder/N
CString GetThemeFolder(const CString& themesFolder, const CString& theme);
// themesFolder/N/relative
CString GetThemeFilePath(const CString& themesFolder, const CString& theme, const CString& relative);
// themesFolder/N/N.css
CString GetThemeStyleSheetPath(const CString& themesFolder, const CString& theme);

// The installed themes, below kv::GetAppFolder (the program's folder unless a test or a tool
// points it elsewhere).
CString InstalledThemesFolder();
CString InstalledThemeFolder(const CString& theme);
CString InstalledThemeFile(const CString& theme, const CString& relative);
CString InstalledThemeStyleSheet(const CString& theme);
} // namespace kv
