// The Themes category: the course theme with its preview and description, and the themes of
// the top bar, navigation bar, background and buttons when they are mixed.
#pragma once

#include "platform/gfx/CGdiObject.h"
#include "settingsview/SettingsPage.h"

namespace kv::settings {
class ThemesPresenter;
}

class CChildDlgThemes : public kv::settings::CSettingsPage {
public:
    explicit CChildDlgThemes(CWnd* view);
    kv::settings::ThemesPresenter* Themes() const;
    void LoadFromDocument() override { LoadFromDocument(FALSE); }
    // applyThemeDefaults: the theme's fonts and colours are written again (after a course-size
    // change).
    void LoadFromDocument(BOOL applyThemeDefaults);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void SetButtonSizes();
    void ShowPage();
    void ShowPreview();

    CFont m_nameFont;
    CBitmap m_preview;
    CString m_previewShown;
};
