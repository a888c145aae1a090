// The Interactivity category: how ordinary questions answer an attempt (attempts, correct answer,
// feedback, the Evaluate and Next buttons, automatic progress, the toggle style).
#pragma once

#include "platform/gfx/CGdiObject.h"
#include "settingsview/SettingsPage.h"

#include <array>

namespace kv::settings {
class InteractivityPresenter;
}

class CChildDlgInteractivity : public kv::settings::CSettingsPage {
public:
    explicit CChildDlgInteractivity(CWnd* view);
    kv::settings::InteractivityPresenter* Interactivity() const;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnEditFeedback();
    afx_msg void OnEvaluateHelp();

    std::array<CBitmap, 10> m_toggles;
    DECLARE_MESSAGE_MAP()
};
