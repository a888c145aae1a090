// The Themes page: the course theme with its preview, the per-element themes of mix and match,
// and what choosing a theme fills in (fonts, background colour, both button sets).
#pragma once

#include "settingsview/presenters/PagePresenter.h"

#include <functional>
#include <vector>

namespace kv::settings {
class ThemesPresenter : public PagePresenter {
public:
    enum Control {
        kThemeList,
        kSame,
        kMix,
        kTopBar,
        kNavBar,
        kBackground,
        kButtons,
        kSetSizes,
        kLock,
        kControlCount
    };

    ThemesPresenter(CKestrovaDoc& doc, CString themesFolder);

    // Reloads of the other pages and upkeep of the screens after a theme change.
    std::function<void()> refreshFonts;
    std::function<void()> refreshButtons;
    // The question-bar placeholders of the question screens (default: kv::RefreshQuestionPlaceholders).
    std::function<void()> rebuildQBar;
    // A message to show (a damaged button-set or interface-control file).
    std::function<void(const CString&)> showMessage;
    // The themes folder has no sundry_controls.xml: the program cannot go on.
    std::function<void(const CString&)> themesIncomplete;

    // Page creation: fills the lists from the themes folder, then the reset at first use.
    void SetDefaults() override;
    void LoadFromDocument() override { LoadFromDocument(false); }
    void LoadFromDocument(bool applyThemeDefaults);
    void Click(int control, bool checked) override;
    void ChooseTheme(int row);
    // A row of the Top bar, Navigation bar, Background or Buttons list.
    void ChooseElement(int control, int row);
    // After OK in the set-button-sizes dialog (which stored the sizes): the sets at the new sizes.
    void ButtonSizesChanged();

    const std::vector<CString>& Themes() const { return m_themes; }
    const std::vector<CString>& ElementThemes() const { return m_elementThemes; }
    const CString& PreviewName() const { return m_previewName; }
    const CString& Description() const { return m_description; }
    // The preview picture's file; empty when nothing is shown.
    const CString& PreviewPicture() const { return m_previewPicture; }
    const CString& ThemesFolder() const { return m_folder; }

    void ShowThemePreview(const CString& theme);
    void ApplyThemeDefaults(const CString& theme);
    void ApplyBackgroundTheme(const CString& theme);
    void ApplyTopBarTheme(const CString& theme);
    void LoadButtonSets(const CString& theme);
    void LoadSundryControls();
    void ResetThemeSettings();

private:
    template <typename T, typename V> void Put(T& setting, V value) {
        const T stored = static_cast<T>(value);
        if (!(setting == stored)) {
            setting = stored;
            if (!m_quiet) {
                MarkModified();
            }
        }
    }
    CString& ElementSetting(int control);
    // Selects text in an element list; no match selects the first row and empties the setting
    // and the text.
    void SelectElement(int control);
    CString SelectedElement(int control) const;
    void EnableLists(bool mix);

    CString m_folder;
    std::vector<CString> m_themes;        // sorted
    std::vector<CString> m_elementThemes; // in the folder's order
    CString m_previewName;
    CString m_description;
    CString m_previewPicture;
    bool m_quiet = false; // loading and the reset: settings change without marking the course
};
} // namespace kv::settings
