// Loading a theme's two button sets (with the Classical fallback) and the interface controls.
#pragma once

#include "settings/themes/ButtonsFromXML.h"
#include "settings/themes/SundryControlsFromXML.h"

#include <memory>
#include <vector>

namespace kv {
// Shown with the path of a button-set or interface-control file that does not parse.
inline constexpr const char* kThemeFileDamagedMessage =
    "Unable to read file '%s'.\n\nTheme is incomplete or damaged.";
// Shown before the program ends when the themes folder has no sundry_controls.xml.
inline constexpr const char* kSundryControlsMissingMessage =
    "Kestrova 'Themes' folder is incomplete:\n   - file 'sundry_controls.xml' is missing.\n\nUnable to continue.";

// The course settings that button-set loading reads and writes.
struct ThemeButtonSettings {
    int NavButtonSize = 2; // 0 small, 1 medium, 2 regular
    int SundryButtonSize = 2;
    BOOL MixThemes = FALSE;
    CString ButtonsTheme;
    std::unique_ptr<ButtonsFromXML> NavButtonSet;
    std::unique_ptr<ButtonsFromXML> SundryButtonSet;
};

struct ThemeButtonSetsReport {
    // A set came from Classical: the page sets mix and match and selects "Classical" for buttons.
    BOOL usedFallback = FALSE;
    // Messages to show, in order (kThemeFileDamagedMessage with the path).
    std::vector<CString> messages;
};

// Frees the navigation set, then reads theme's buttons.xml at the navigation size and at the
// sundry size. A size the theme lacks is read from Classical from then on, with MixThemes 1 and
// ButtonsTheme "Classical". A failed navigation read leaves the navigation set empty; a failed
// sundry read keeps the previous sundry set. An empty theme does nothing.
ThemeButtonSetsReport LoadThemeButtonSets(const CString& themesFolder, const CString& theme,
                                          ThemeButtonSettings& settings);

enum class SundryControlsLoad { Loaded, Missing, Damaged };
// Reads themesFolder/sundry_controls.xml into controls. Missing: the file cannot be opened
// (the caller shows kSundryControlsMissingMessage and ends the program). Damaged: it does not
// parse; message is then set and controls keeps its previous value.
SundryControlsLoad LoadSundryControls(const CString& themesFolder,
                                      std::unique_ptr<SundryControlsFromXML>& controls, CString& message);
} // namespace kv
