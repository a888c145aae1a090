/*
 * Turns a theme name into two parsed button sets, one for each button size setting, and reads the
 * interface controls that lie directly in the themes folder. Errors go back to the caller as
 * message text or a result code; nothing is shown here. LoadThemeButtonSets resolves the
 * navigation set first, and a fallback there changes the theme name from which the sundry lookup
 * then starts, so the two halves cannot be swapped.
 */
#include "settings/themes/ThemeButtonSets.h"

#include "settings/themes/ButtonsXMLHandler.h"
#include "settings/themes/SundryControlsXMLHandler.h"
#include "settings/themes/ThemeFolders.h"
#include "settings/themes/ThemeTextFile.h"

namespace kv {
namespace {
CString DamagedMessage(const CString& path) {
    return CString::Formatted(kThemeFileDamagedMessage, path);
}

// The path of the set at that size; switches theme to Classical when the file is missing.
CString ResolveButtonsPath(const CString& themesFolder, CString& theme, int size, ThemeButtonSettings& s,
                           ThemeButtonSetsReport& report) {
    // The fallback path is returned without a second check, so a problem with it shows only when
    // the caller reads the file.
    CString path = GetThemeButtonsPath(themesFolder, theme, size);
    if (!CanOpenForReading(path)) {
        theme = kFallbackTheme;
        path = GetThemeButtonsPath(themesFolder, theme, size);
        s.MixThemes = 1;
        s.ButtonsTheme = kFallbackTheme;
        report.usedFallback = TRUE;
    }
    return path;
}
} // namespace

ThemeButtonSetsReport LoadThemeButtonSets(const CString& themesFolder, const CString& theme,
                                          ThemeButtonSettings& s) {
    ThemeButtonSetsReport report;
    if (theme.IsEmpty()) {
        return report;
    }
    s.NavButtonSet.reset();
    // Set before the paths are resolved, because ResolveButtonsPath may replace it with the
    // fallback name.
    s.ButtonsTheme = theme;
    CString current = theme;

    CString navPath = ResolveButtonsPath(themesFolder, current, s.NavButtonSize, s, report);
    std::unique_ptr<ButtonsFromXML> set;
    if (ReadButtonsXML(navPath, set)) {
        s.NavButtonSet = std::move(set);
    } else {
        report.messages.push_back(DamagedMessage(navPath));
    }

    CString sundryPath = ResolveButtonsPath(themesFolder, current, s.SundryButtonSize, s, report);
    if (ReadButtonsXML(sundryPath, set)) {
        s.SundryButtonSet = std::move(set);
    } else {
        report.messages.push_back(DamagedMessage(sundryPath));
    }
    return report;
}

SundryControlsLoad LoadSundryControls(const CString& themesFolder,
                                      std::unique_ptr<SundryControlsFromXML>& controls, CString& message) {
    message.Empty();
    CString path = GetSundryControlsPath(themesFolder);
    // Tested apart from the parse because ReadSundryControlsXML returns FALSE for a missing and
    // for a malformed file alike.
    if (!CanOpenForReading(path)) {
        message = kSundryControlsMissingMessage;
        return SundryControlsLoad::Missing;
    }
    if (!ReadSundryControlsXML(path, controls)) {
        message = DamagedMessage(path);
        return SundryControlsLoad::Damaged;
    }
    return SundryControlsLoad::Loaded;
}
} // namespace kv
