/*
 * Brings the course's theme records up to date from the installed themes folder before the course
 * is shown or published. Each call takes the page colour again, while the button sets and the
 * interface controls are loaded when the document lacks them, so repeated calls cost little once
 * these are in place. Loaded sets are moved into the document, which then owns them.
 */
#include "document/ThemeSets.h"

#include "document/KestrovaDoc.h"
#include "settings/themes/ThemeButtonSets.h"
#include "settings/themes/ThemeFolders.h"
#include "settings/themes/ThemeStyleSheet.h"
#include "shell/ThemePaths.h"

namespace kv {
namespace {
// The background theme's page colour (its style sheet's body background), which popups show.
void TakeThemeBackgroundColour(CKestrovaDoc& doc, const CString& themes) {
    const CString theme =
        doc.UseElementThemes && !doc.BackgroundTheme.IsEmpty() ? doc.BackgroundTheme : doc.Theme;
    if (theme.IsEmpty()) {
        return;
    }
    ThemeFontSettings s;
    s.ThemeBgColor = RGB(doc.ThemeBackgroundRGB[0], doc.ThemeBackgroundRGB[1], doc.ThemeBackgroundRGB[2]);
    // The settings start from the present colour, and the document is written to after a
    // successful read, so a style sheet that cannot be applied leaves the page colour as it was.
    if (ApplyBackgroundTheme(GetThemeStyleSheetPath(themes, theme), s)) {
        doc.ThemeBackgroundRGB[0] = GetRValue(s.ThemeBgColor);
        doc.ThemeBackgroundRGB[1] = GetGValue(s.ThemeBgColor);
        doc.ThemeBackgroundRGB[2] = GetBValue(s.ThemeBgColor);
    }
}
} // namespace

void EnsureThemeSets(CKestrovaDoc& doc) {
    const CString themes = InstalledThemesFolder();
    TakeThemeBackgroundColour(doc, themes);
    // One missing set is enough to load both, and the set already held is then replaced too.
    if (!doc.NavButtonSet || !doc.SundryButtonSet) {
        ThemeButtonSettings s;
        s.NavButtonSize = doc.NavButtonSize;
        s.SundryButtonSize = doc.SundryButtonSize;
        s.MixThemes = doc.UseElementThemes;
        s.ButtonsTheme = doc.ButtonTheme;
        const CString theme =
            doc.UseElementThemes && !doc.ButtonTheme.IsEmpty() ? doc.ButtonTheme : doc.Theme;
        // After a fallback the theme choice is copied back, so the course names the theme its
        // buttons really came from.
        if (LoadThemeButtonSets(themes, theme, s).usedFallback) {
            doc.UseElementThemes = s.MixThemes;
            doc.ButtonTheme = s.ButtonsTheme;
        }
        if (s.NavButtonSet) {
            doc.NavButtonSet = std::move(s.NavButtonSet);
        }
        if (s.SundryButtonSet) {
            doc.SundryButtonSet = std::move(s.SundryButtonSet);
        }
    }
    if (!doc.SundryControls) {
        std::unique_ptr<SundryControlsFromXML> controls;
        CString message;
        // On any other result the message is dropped and the member stays empty, so the next call
        // tries again.
        if (LoadSundryControls(themes, controls, message) == SundryControlsLoad::Loaded) {
            doc.SundryControls = std::move(controls);
        }
    }
}
} // namespace kv
