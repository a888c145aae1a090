/*
 * Applies a theme to the whole course, or separate themes to the top bar, navigation bar,
 * background and buttons, and carries their fonts, colours and button sets into the course.
 * SetDefaults has to run first, since it fills the two name lists that the rows index: m_themes
 * for the course's theme and m_elementThemes for the four element lists. Choosing a course theme
 * updates the element lists, then the preview, the fonts and colours, and the button sets. Windows
 * hear of changes through callbacks, each tested before it is called, so a presenter without a
 * window works too.
 */
#include "settingsview/presenters/ThemesPresenter.h"

#include "document/KestrovaDoc.h"
#include "document/builders/PanelPlaceholders.h"
#include "settings/themes/ThemeButtonSets.h"
#include "settings/themes/ThemeFolders.h"
#include "settings/themes/ThemeStyleSheet.h"
#include "settings/themes/ThemeTextFile.h"
#include "settingsview/presenters/ListSearch.h"
#include "shell/Scaling.h"

#include <utility>

namespace kv::settings {
namespace {
// The lists whose rows index m_elementThemes; kThemeList is left out because its rows index
// m_themes.
constexpr int kThemeElementLists[] = {ThemesPresenter::kTopBar, ThemesPresenter::kNavBar,
                                      ThemesPresenter::kBackground, ThemesPresenter::kButtons};

// The settings the style-sheet scans read and write, taken from the course.
kv::ThemeFontSettings ThemeFontsOf(const CKestrovaDoc& doc) {
    // A working copy: the style-sheet scans change it, and each caller writes back just the fields
    // it is responsible for.
    kv::ThemeFontSettings s;
    for (int k = 0; k < kv::kTextKinds; ++k) {
        s.FontName[k] = doc.FontName[k];
        s.FontFamily[k] = doc.FontFamily[k];
        s.FontWeight[k] = doc.FontWeight[k];
        s.FontSizePoints[k] = doc.FontSizePoints[k];
        s.FontColor[k] = doc.FontColor[k];
    }
    s.BgColor = doc.BgColor;
    // Packs the three stored channels into one COLORREF, which the callers split again with
    // GetRValue, GetGValue and GetBValue.
    s.ThemeBgColor = RGB(doc.ThemeBackgroundRGB[0], doc.ThemeBackgroundRGB[1], doc.ThemeBackgroundRGB[2]);
    return s;
}
} // namespace

ThemesPresenter::ThemesPresenter(CKestrovaDoc& doc, CString themesFolder)
    : PagePresenter(doc, kControlCount), m_folder(std::move(themesFolder)) {
    // The lambda keeps `this`, which stays right because PagePresenter cannot be copied.
    rebuildQBar = [this] { kv::RefreshQuestionPlaceholders(Doc()); };
    Enable(kLock, false);
}

void ThemesPresenter::SetDefaults() {
    m_elementThemes = kv::EnumerateThemes(m_folder);
    // Sorted from the list above, so one theme may have different rows in the two lists; a row
    // must never be carried from one to the other.
    m_themes = kv::SortThemeNames(m_elementThemes);
    ResetThemeSettings();
    m_setUp = true;
}

void ThemesPresenter::ResetThemeSettings() {
    CKestrovaDoc& doc = Doc();
    // Stays set through the nested LoadFromDocument, which restores the value it found.
    m_quiet = true;
    LoadSundryControls();
    if (!m_themes.empty()) {
        Edit(kThemeList).selection = 0;
        doc.Theme = m_themes[0];
        ShowThemePreview(m_themes[0]);
        ApplyThemeDefaults(m_themes[0]);
        LoadButtonSets(m_themes[0]);
    }
    doc.NavButtonScale = 100;
    doc.AutoNavButtonSize = 1;
    doc.SundryButtonScale = 100;
    doc.AutoSundryButtonSize = 1;
    Check(kSame, true);
    Check(kMix, false);
    EnableLists(false);
    doc.UseElementThemes = 0;
    for (int c : kThemeElementLists) {
        // An empty element setting stands for the course's theme: the load below shows doc.Theme
        // in its place.
        ElementSetting(c).Empty();
        Edit(c).selection = m_elementThemes.empty() ? -1 : 0;
    }
    LoadFromDocument(true);
    m_quiet = false;
}

void ThemesPresenter::LoadFromDocument(bool applyThemeDefaults) {
    CKestrovaDoc& doc = Doc();
    // Remembered and put back at the end, so a call from ResetThemeSettings does not end that
    // method's quiet state early.
    const bool wasQuiet = m_quiet;
    m_quiet = true;
    if (doc.Theme.IsEmpty() && !m_themes.empty()) {
        doc.Theme = m_themes[0];
    }
    const int row = FindListText(m_themes, doc.Theme);
    Edit(kThemeList).selection = row;
    if (row >= 0) {
        ShowThemePreview(m_themes[static_cast<size_t>(row)]);
        if (applyThemeDefaults) {
            ApplyThemeDefaults(m_themes[static_cast<size_t>(row)]);
        }
    } else {
        // The stored theme is not in the list, so the preview of an earlier theme must not stay on
        // show.
        m_previewName.Empty();
        m_description.Empty();
        m_previewPicture.Empty();
    }
    const bool mix = doc.UseElementThemes != 0;
    Check(kSame, !mix);
    Check(kMix, mix);
    Enable(kSame, true);
    Enable(kMix, true);
    EnableLists(mix);
    for (int c : kThemeElementLists) {
        Edit(c).text = ElementSetting(c).IsEmpty() ? doc.Theme : ElementSetting(c);
    }
    // The row has to be selected first, because SelectedElement on the next line reads the row and
    // not the text.
    SelectElement(kButtons);
    LoadButtonSets(SelectedElement(kButtons));
    for (int c : kThemeElementLists) {
        // Asks the course again and does not use `mix`, since LoadButtonSets may have written
        // UseElementThemes in the meantime.
        if (!(doc.UseElementThemes != 0)) {
            Edit(c).text = doc.Theme;
        }
        SelectElement(c);
    }
    m_quiet = wasQuiet;
}

CString& ThemesPresenter::ElementSetting(int control) {
    CKestrovaDoc& doc = Doc();
    switch (control) {
    case kTopBar:
        return doc.TopBarTheme;
    case kNavBar:
        return doc.NavigationBarTheme;
    case kBackground:
        return doc.BackgroundTheme;
    default:
        return doc.ButtonTheme;
    }
}

// Selects the row that matches the control's text. Without a match it shows row 0 but empties both
// the text and the course's setting. A stored theme that is no longer listed thus turns into an
// empty setting, which the next load shows as the course's theme.
void ThemesPresenter::SelectElement(int control) {
    const int row = FindListText(m_elementThemes, View(control).text);
    if (row >= 0) {
        Edit(control).selection = row;
        return;
    }
    Edit(control).selection = m_elementThemes.empty() ? -1 : 0;
    Edit(control).text.Empty();
    Put(ElementSetting(control), CString());
}

// Returns an empty name when no valid row is selected; LoadButtonSets ignores such a name.
CString ThemesPresenter::SelectedElement(int control) const {
    const int row = View(control).selection;
    return row >= 0 && row < static_cast<int>(m_elementThemes.size())
               ? m_elementThemes[static_cast<size_t>(row)]
               : CString();
}

void ThemesPresenter::EnableLists(bool mix) {
    for (int c : kThemeElementLists) {
        Enable(c, mix);
    }
}

void ThemesPresenter::Click(int control, bool checked) {
    CKestrovaDoc& doc = Doc();
    if (control == kSame) {
        Put(doc.UseElementThemes, checked ? 0 : 1);
        Check(kSame, checked);
        Check(kMix, !checked);
        EnableLists(doc.UseElementThemes != 0);
        if (doc.UseElementThemes == 0) {
            for (int c : {kTopBar, kNavBar, kBackground}) {
                Edit(c).text = doc.Theme;
            }
            // Compared before the text is overwritten below; button sets are read again only if
            // the buttons showed another theme.
            if (View(kButtons).text != doc.Theme) {
                const int row = View(kThemeList).selection;
                if (row >= 0) {
                    LoadButtonSets(m_themes[static_cast<size_t>(row)]);
                }
            }
            Edit(kButtons).text = doc.Theme;
            for (int c : kThemeElementLists) {
                // Writes the course's theme into each element setting, so mixing switched on later
                // starts from that theme.
                Put(ElementSetting(c), View(c).text);
                SelectElement(c);
            }
        }
    } else if (control == kMix) {
        Put(doc.UseElementThemes, checked ? 1 : 0);
        Check(kMix, checked);
        Check(kSame, !checked);
        EnableLists(checked);
        for (int c : kThemeElementLists) {
            // Elements without a theme of their own start from the course's theme; the others keep
            // their stored choice.
            if (ElementSetting(c).IsEmpty()) {
                Put(ElementSetting(c), doc.Theme);
            }
            Edit(c).text = ElementSetting(c);
            SelectElement(c);
        }
    }
}

void ThemesPresenter::ChooseTheme(int row) {
    if (row < 0 || row >= static_cast<int>(m_themes.size())) {
        return;
    }
    CKestrovaDoc& doc = Doc();
    // Kept because Put overwrites doc.Theme, and the loop needs the old name to find the elements
    // that followed it. With mixing on and the theme Blue, a top bar set to Blue and a navigation
    // bar set to Green, choosing Red turns the top bar Red and leaves the navigation bar Green.
    const CString old = doc.Theme;
    const CString chosen = m_themes[static_cast<size_t>(row)];
    Edit(kThemeList).selection = row;
    Put(doc.Theme, chosen);
    // Marks the course even when the same theme is chosen again.
    MarkModified();
    for (int c : kThemeElementLists) {
        if (doc.UseElementThemes != 0) {
            if (ElementSetting(c) == old) {
                Put(ElementSetting(c), chosen);
                Edit(c).text = chosen;
            }
        } else {
            Edit(c).text = chosen;
        }
        SelectElement(c);
    }
    doc.UpdateMenuTextImage();
    ShowThemePreview(chosen);
    ApplyThemeDefaults(chosen);
    LoadButtonSets(chosen);
    // Comes last, when the course already holds the new theme, fonts and button sets.
    if (rebuildQBar) {
        rebuildQBar();
    }
}

void ThemesPresenter::ChooseElement(int control, int row) {
    if (row < 0 || row >= static_cast<int>(m_elementThemes.size())) {
        return;
    }
    CKestrovaDoc& doc = Doc();
    const CString text = m_elementThemes[static_cast<size_t>(row)];
    // "Regular" means the course's theme. With the theme Blue, picking Regular for the navigation
    // bar stores Blue while the list still shows Regular.
    const CString value = text == u"Regular" ? doc.Theme : text;
    Edit(control).selection = row;
    Edit(control).text = text;
    if (control == kTopBar) {
        Put(doc.TopBarTheme, value);
        ApplyTopBarTheme(doc.TopBarTheme);
    } else if (control == kNavBar) {
        Put(doc.NavigationBarTheme, value);
    } else if (control == kBackground) {
        Put(doc.BackgroundTheme, value);
        ApplyBackgroundTheme(text);
    } else if (control == kButtons) {
        if (text == u"Regular") {
            Put(doc.ButtonTheme, doc.Theme);
            return;
        }
        // Has to be tested before Put stores the new name, or the two would always be equal and
        // the sets would not be loaded.
        if (text != doc.ButtonTheme) {
            LoadButtonSets(text);
        }
        Put(doc.ButtonTheme, text);
        if (rebuildQBar) {
            rebuildQBar();
        }
    }
}

// Expects the new sizes in the course already, as LoadButtonSets reads them from there. Passing
// false skips ApplyThemeDefaults, so a change of size does not replace the course's fonts and
// colours with the theme's.
void ThemesPresenter::ButtonSizesChanged() {
    MarkModified();
    LoadFromDocument(false);
    if (rebuildQBar) {
        rebuildQBar();
    }
}

void ThemesPresenter::ShowThemePreview(const CString& theme) {
    if (theme.IsEmpty()) {
        return;
    }
    const CString picture = kv::GetThemeFilePath(m_folder, theme, u"screendump.jpg");
    m_previewPicture = kv::CanOpenForReading(picture) ? picture : CString();
    std::vector<CString> lines;
    // Cleared first, so a theme without a readable description does not show the previous one's;
    // only the file's first line is used.
    m_description.Empty();
    if (kv::ReadThemeTextLines(kv::GetThemeFilePath(m_folder, theme, u"description.txt"), lines) &&
        !lines.empty()) {
        m_description = lines[0];
    }
    m_previewName = theme;
}

void ThemesPresenter::ApplyThemeDefaults(const CString& theme) {
    if (theme.IsEmpty()) {
        return;
    }
    CKestrovaDoc& doc = Doc();
    // Starts from the course's values, so whatever the style sheet does not set goes back
    // unchanged.
    kv::ThemeFontSettings s = ThemeFontsOf(doc);
    kv::ApplyThemeDefaults(kv::GetThemeStyleSheetPath(m_folder, theme),
                           kv::ThemeDefaultsScale(doc.CourseWidth, doc.CourseHeight), s);
    for (int k = 0; k < kv::kTextKinds; ++k) {
        Put(doc.FontName[k], s.FontName[k]);
        Put(doc.FontFamily[k], s.FontFamily[k]);
        Put(doc.FontWeight[k], s.FontWeight[k]);
        Put(doc.FontSizePoints[k], s.FontSizePoints[k]);
        Put(doc.FontColor[k], s.FontColor[k]);
    }
    Put(doc.BgColor, s.BgColor);
    Put(doc.ThemeBackgroundRGB[0], GetRValue(s.ThemeBgColor));
    Put(doc.ThemeBackgroundRGB[1], GetGValue(s.ThemeBgColor));
    Put(doc.ThemeBackgroundRGB[2], GetBValue(s.ThemeBgColor));
    if (refreshFonts) {
        refreshFonts();
    }
}

void ThemesPresenter::ApplyBackgroundTheme(const CString& theme) {
    if (theme.IsEmpty()) {
        return;
    }
    CKestrovaDoc& doc = Doc();
    // The scan gets the full settings, but only the two background colours return to the course;
    // the fonts stay as they are.
    kv::ThemeFontSettings s = ThemeFontsOf(doc);
    kv::ApplyBackgroundTheme(kv::GetThemeStyleSheetPath(m_folder, theme), s);
    Put(doc.BgColor, s.BgColor);
    Put(doc.ThemeBackgroundRGB[0], GetRValue(s.ThemeBgColor));
    Put(doc.ThemeBackgroundRGB[1], GetGValue(s.ThemeBgColor));
    Put(doc.ThemeBackgroundRGB[2], GetBValue(s.ThemeBgColor));
}

void ThemesPresenter::ApplyTopBarTheme(const CString& theme) {
    if (theme.IsEmpty()) {
        return;
    }
    CKestrovaDoc& doc = Doc();
    kv::ThemeFontSettings s = ThemeFontsOf(doc);
    kv::ApplyTopBarTheme(kv::GetThemeStyleSheetPath(m_folder, theme), kv::GetMaxScale(), s);
    // Only the text kind at index 1 is written back, so the fonts of the other kinds and the
    // background stay untouched.
    Put(doc.FontName[1], s.FontName[1]);
    Put(doc.FontFamily[1], s.FontFamily[1]);
    Put(doc.FontWeight[1], s.FontWeight[1]);
    Put(doc.FontSizePoints[1], s.FontSizePoints[1]);
    Put(doc.FontColor[1], s.FontColor[1]);
    if (refreshFonts) {
        refreshFonts();
    }
}

void ThemesPresenter::LoadButtonSets(const CString& theme) {
    if (theme.IsEmpty()) {
        return;
    }
    CKestrovaDoc& doc = Doc();
    doc.FreeThemeButtons();
    kv::ThemeButtonSettings s;
    s.NavButtonSize = doc.NavButtonSize;
    s.SundryButtonSize = doc.SundryButtonSize;
    // The mix flag and the buttons' theme go in and come back, because the load may change both;
    // they are stored again below.
    s.MixThemes = doc.UseElementThemes;
    s.ButtonsTheme = doc.ButtonTheme;
    const kv::ThemeButtonSetsReport report = kv::LoadThemeButtonSets(m_folder, theme, s);
    for (const CString& message : report.messages) {
        if (showMessage) {
            showMessage(message);
        }
    }
    doc.NavButtonSet = std::move(s.NavButtonSet);
    // The sundry set is replaced only when the load produced one, whereas the navigation set takes
    // whatever came back.
    if (s.SundryButtonSet) {
        doc.SundryButtonSet = std::move(s.SundryButtonSet);
    }
    Put(doc.UseElementThemes, s.MixThemes);
    Put(doc.ButtonTheme, s.ButtonsTheme);
    // With the fallback in use, the buttons no longer match the course's theme, so the page
    // switches to mixing and shows the fallback's name. SelectElement then needs that text in
    // place to find its row.
    if (report.usedFallback) {
        Check(kMix, true);
        Check(kSame, false);
        EnableLists(true);
        Edit(kButtons).text = kv::kFallbackTheme;
        SelectElement(kButtons);
    }
    if (refreshButtons) {
        refreshButtons();
    }
}

// Only a successful load replaces the course's sundry controls; otherwise the earlier ones stay.
// Missing controls are reported through themesIncomplete, damaged ones through showMessage.
void ThemesPresenter::LoadSundryControls() {
    std::unique_ptr<SundryControlsFromXML> controls;
    CString message;
    switch (kv::LoadSundryControls(m_folder, controls, message)) {
    case kv::SundryControlsLoad::Loaded:
        Doc().SundryControls = std::move(controls);
        break;
    case kv::SundryControlsLoad::Missing:
        if (themesIncomplete) {
            themesIncomplete(message);
        }
        break;
    case kv::SundryControlsLoad::Damaged:
        if (showMessage) {
            showMessage(message);
        }
        break;
    }
}
} // namespace kv::settings
