// The Assessment category: whether the last topic (or the linear course) is an assessment and
// how its questions behave.
#pragma once

#include "settingsview/SettingsPage.h"

namespace kv::settings {
class AssessmentPresenter;
}

class CChildDlgAssessment : public kv::settings::CSettingsPage {
public:
    explicit CChildDlgAssessment(CWnd* view);
    kv::settings::AssessmentPresenter* Assessment() const;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnEditFeedback();
    afx_msg void OnEvaluateHelp();
    DECLARE_MESSAGE_MAP()
};
