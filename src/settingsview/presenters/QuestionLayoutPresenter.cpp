/*
 * Loads and stores the backgrounds of the Q bar and of the top and bottom panels, and the panels'
 * borders. Each page hands its course fields to the shared code as pointers from Settings(), so
 * one set of handlers serves them all. Loading fills the views first and runs ApplyEnablingRule
 * last, because that rule reads the checks just set.
 */
#include "settingsview/presenters/QuestionLayoutPresenter.h"

#include "document/KestrovaDoc.h"
#include "document/builders/PanelPlaceholders.h"
#include "settings/themes/ThemeFolders.h"

namespace kv::settings {
namespace {
const char16_t* const kDefaultTheme = u"Default";
} // namespace

std::vector<CString> QuestionThemeList(const CString& themesFolder) {
    // The default entry has to stay at row 0, since ChooseTheme treats that row as the course's
    // theme.
    std::vector<CString> themes{CString(kDefaultTheme)};
    for (const CString& theme : kv::EnumerateThemes(themesFolder)) {
        themes.push_back(theme);
    }
    return themes;
}

int ThemeRow(const std::vector<CString>& themes, const CString& stored) {
    const CString name = stored.IsEmpty() ? CString(kDefaultTheme) : stored;
    for (size_t i = 0; i < themes.size(); ++i) {
        if (themes[i].CompareNoCase(name) == 0) {
            return static_cast<int>(i);
        }
    }
    // Unlike the first pass, this one compares with case. With the rows Default and Blue Sky,
    // "blue sky" gives 1 in the first pass and "Blue" gives 1 here, but "blue" gives -1.
    for (size_t i = 0; i < themes.size(); ++i) {
        if (themes[i].GetLength() >= name.GetLength() && themes[i].Left(name.GetLength()) == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void BackgroundPresenter::SelectTheme(int list, const CString& stored) {
    const int row = ThemeRow(m_themes, stored);
    // A name without a row leaves the list's earlier selection standing.
    if (row >= 0) {
        Edit(list).selection = row;
    }
}

void BackgroundPresenter::LoadBackground() {
    const Fields f = Settings();
    Check(kTheme, *f.useTheme != 0);
    // The theme flag wins when both flags are set, so exactly one of the three choices is checked:
    // useTheme 1 with useImage 1 checks kTheme alone.
    Check(kImage, *f.useImage != 0 && *f.useTheme == 0);
    Check(kColour, *f.useTheme == 0 && *f.useImage == 0);
    SelectTheme(kThemeList, *f.theme);
    m_colour = *f.colour;
    Check(kTransparent, *f.transparent != 0);
    Edit(kPath).text = *f.image;
}

void BackgroundPresenter::Click(int control, bool checked) {
    const Fields f = Settings();
    switch (control) {
    case kTheme:
    case kColour:
    case kImage:
        // The clicked control decides all three, whatever `checked` says. Colour has no flag of
        // its own: it is stored as useTheme 0 and useImage 0.
        Check(kTheme, control == kTheme);
        Check(kColour, control == kColour);
        Check(kImage, control == kImage);
        Store(*f.useTheme, control == kTheme ? 1 : 0);
        Store(*f.useImage, control == kImage ? 1 : 0);
        break;
    case kTransparent:
        Check(control, checked);
        Store(*f.transparent, checked ? 1 : 0);
        break;
    // This case and the border cases below need a page whose Settings() fills the matching
    // pointers, as the panels do.
    case kTiled:
        Check(control, checked);
        Store(*f.tiled, checked ? 1 : 0);
        break;
    case kBorder:
        Check(control, checked);
        Store(*f.border, checked ? 1 : 0);
        // Without a border neither choice is checked, but themeBorder stays stored, so checking
        // kBorder again brings the earlier choice back.
        Check(kBorderTheme, checked && *f.themeBorder != 0);
        Check(kBorderColour, checked && *f.themeBorder == 0);
        break;
    case kBorderTheme:
    case kBorderColour:
        Check(kBorderTheme, control == kBorderTheme);
        Check(kBorderColour, control == kBorderColour);
        Store(*f.themeBorder, control == kBorderTheme ? 1 : 0);
        break;
    default:
        return;
    }
    ApplyEnablingRule();
}

void BackgroundPresenter::ChooseTheme(int list, int row) {
    if (row < 0 || row >= static_cast<int>(m_themes.size())) {
        return;
    }
    const Fields f = Settings();
    CString* setting = list == kBorderThemeList ? f.borderTheme : f.theme;
    // Null for a page without a border theme, which then ignores the choice.
    if (!setting) {
        return;
    }
    Edit(list).selection = row;
    // Row 0 stores the name of the course's theme and not "Default". With the theme Blue it stores
    // Blue, so the next load selects the Blue row if the list has one.
    Store(*setting, row == 0 ? Doc().Theme : m_themes[static_cast<size_t>(row)]);
}

void BackgroundPresenter::ChooseColour(int button, COLORREF colour) {
    const Fields f = Settings();
    if (button == kBorderColourButton && f.borderColour) {
        m_borderColour = colour;
        // The course keeps the border colour as an int, unlike the background colour, hence this
        // cast and the one back in PanelLayoutPresenter::LoadFromDocument.
        Store(*f.borderColour, static_cast<int>(colour));
    } else if (button == kColourButton) {
        m_colour = colour;
        Store(*f.colour, colour);
    }
}

void BackgroundPresenter::TypePath(const CString& text) {
    Edit(kPath).text = text;
    Store(*Settings().image, text);
}

void BackgroundPresenter::Browsed(const CString& path) {
    TypePath(path);
}

BackgroundPresenter::Fields QBarPresenter::Settings() {
    CKestrovaDoc& d = Doc();
    // The order must match Fields. QBarUseBgColor fills useTheme, so a nonzero value there means a
    // theme background. The tiling and border pointers keep their null defaults.
    return {&d.QBarUseBgColor, &d.QBarUseBgImage, &d.QBarBgColor,
            &d.QBarOption,     &d.QBarBgImage,    &d.QBarStyle};
}

void QBarPresenter::LoadFromDocument() {
    Check(kDisplay, Doc().ShowQBar != 0);
    LoadBackground();
    ApplyEnablingRule();
}

void QBarPresenter::Click(int control, bool checked) {
    if (control != kDisplay) {
        BackgroundPresenter::Click(control, checked);
        return;
    }
    Check(kDisplay, checked);
    Store(Doc().ShowQBar, checked ? 1 : 0);
    // The refresh is given only the course, so ShowQBar has to be stored before it.
    kv::RefreshQuestionPlaceholders(Doc());
    ApplyEnablingRule();
}

void QBarPresenter::ApplyEnablingRule() {
    const bool shown = View(kDisplay).checked;
    const bool image = Doc().QBarUseBgImage != 0;
    Enable(kThemeList, shown && View(kTheme).checked);
    Enable(kTransparent, shown && View(kColour).checked);
    Enable(kColourButton, shown && View(kColour).checked);
    Enable(kColour, shown);
    Enable(kImage, shown);
    Enable(kPath, image);
    Enable(kBrowse, shown && image);
}

BackgroundPresenter::Fields PanelLayoutPresenter::Settings() {
    CKestrovaDoc& d = Doc();
    if (m_bottom) {
        return {&d.BottomPanelUseBgColor, &d.BottomPanelUseBgImage, &d.BottomPanelBgColor,
                &d.BottomPanelOption,     &d.BottomPanelBgImage,    &d.BottomPanelText1,
                &d.BottomPanelBgRepeat,   &d.BottomPanelBorder,     &d.BottomPanelValue3,
                &d.BottomPanelValue4,     &d.BottomPanelText2};
    }
    return {&d.TopPanelUseBgColor, &d.TopPanelUseBgImage, &d.TopPanelBgColor,  &d.TopPanelOption,
            &d.TopPanelBgImage,    &d.TopPanelText1,      &d.TopPanelBgRepeat, &d.TopPanelBorder,
            &d.TopPanelValue3,     &d.TopPanelValue4,     &d.TopPanelText2};
}

void PanelLayoutPresenter::LoadFromDocument() {
    const Fields f = Settings();
    LoadBackground();
    SelectTheme(kBorderThemeList, *f.borderTheme);
    Check(kTiled, *f.tiled != 0);
    Check(kBorder, *f.border != 0);
    Check(kBorderTheme, *f.border != 0 && *f.themeBorder != 0);
    Check(kBorderColour, *f.border != 0 && *f.themeBorder == 0);
    m_borderColour = static_cast<COLORREF>(*f.borderColour);
    ApplyEnablingRule();
}

void PanelLayoutPresenter::ApplyEnablingRule() {
    const bool border = View(kBorder).checked;
    // The border's theme list and colour button are never enabled together, and both go off with
    // the border. The flag comes from the course because the unchecked choices do not show it
    // while there is no border.
    const bool themeBorder = border && *Settings().themeBorder != 0;
    Enable(kThemeList, View(kTheme).checked);
    Enable(kTransparent, View(kColour).checked);
    Enable(kColourButton, View(kColour).checked);
    Enable(kPath, View(kImage).checked);
    Enable(kBrowse, View(kImage).checked);
    Enable(kTiled, View(kImage).checked);
    Enable(kBorderTheme, border);
    Enable(kBorderColour, border);
    Enable(kBorderThemeList, themeBorder);
    Enable(kBorderColourButton, border && !themeBorder);
}
} // namespace kv::settings
