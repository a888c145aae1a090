// The Background category: the course's own background colour and picture, background audio,
// the logo, and the top, navigation and progress bars.
#pragma once

#include "platform/ui/controls/FeatureButtons.h"
#include "settingsview/SettingsPage.h"

namespace kv::settings {
class BackgroundPagePresenter;
}

class CChildDlgBackground : public kv::settings::CSettingsPage {
public:
    explicit CChildDlgBackground(CWnd* view);
    kv::settings::BackgroundPagePresenter* Background() const;
    void LoadFromDocument() override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void Browse(int control, const char16_t* filter);
    void EditBackground();
    void EditProgressBar();
    void ShowColour();

    CMFCColorButton m_colour;
};
