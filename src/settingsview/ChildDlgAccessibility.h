// The Accessibility category: assistive elements, language and title of the published pages,
// the grow and shrink buttons and the keyboard focus highlight.
#pragma once

#include "platform/gfx/CGdiObject.h"
#include "platform/ui/controls/FeatureButtons.h"
#include "settingsview/SettingsPage.h"

namespace kv::settings {
class AccessibilityPresenter;
}

class CChildDlgAccessibility : public kv::settings::CSettingsPage {
public:
    explicit CChildDlgAccessibility(CWnd* view);
    kv::settings::AccessibilityPresenter* Accessibility() const;
    void LoadFromDocument() override;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnLanguageChanged();
    afx_msg void OnTitleChanged();
    afx_msg void OnThicknessChanged();
    afx_msg void OnColour();
    afx_msg void OnHelp();
    void ShowColour();

    CMFCColorButton m_colour;
    CFont m_codeFont;
    DECLARE_MESSAGE_MAP()
};
