/*
 * Builds theme paths by joining strings, without looking at the disk. The functions stack: the
 * style sheet path uses the file path, which uses the theme folder, and the installed variants
 * pass the application's themes folder to the general ones.
 */
#include "shell/ThemePaths.h"

#include "platform/base/files/Path.h"
#include "shell/ProgramInfo.h"
#include "shell/ThemeNames.h"

namespace kv {
CString GetThemesFolder(const CString& programFolder) {
    CString folder = programFolder;
    // Drops repeated slashes too: "/opt/kv//" leads to "/opt/kv/Themes".
    while (folder.GetLength() > 1 && folder[folder.GetLength() - 1] == u'/') {
        folder = folder.Left(folder.GetLength() - 1);
    }
    return folder + "/Themes";
}

CString GetThemeFolder(const CString& themesFolder, const CString& theme) {
    return IsPlainThemeName(theme) ? PathJoin(themesFolder, theme) : CString();
}

CString GetThemeFilePath(const CString& themesFolder, const CString& theme, const CString& relative) {
    // The name is tested here as well, so the result does not depend on what PathJoin makes of an
    // empty folder.
    return IsPlainThemeName(theme) ? PathJoin(GetThemeFolder(themesFolder, theme), relative) : CString();
}

CString GetThemeStyleSheetPath(const CString& themesFolder, const CString& theme) {
    return GetThemeFilePath(themesFolder, theme, theme + ".css");
}

CString InstalledThemesFolder() {
    return GetThemesFolder(GetAppFolder());
}

CString InstalledThemeFolder(const CString& theme) {
    return GetThemeFolder(InstalledThemesFolder(), theme);
}

CString InstalledThemeFile(const CString& theme, const CString& relative) {
    return GetThemeFilePath(InstalledThemesFolder(), theme, relative);
}

CString InstalledThemeStyleSheet(const CString& theme) {
    return GetThemeStyleSheetPath(InstalledThemesFolder(), theme);
}
} // namespace kv
