// The Management category: recording learner data, resuming, sign-in and its fields,
// self-registration and notification e-mails, above the publishing-target sheet with its LAN,
// web, LMS and app tabs.
#pragma once

#include "settingsview/FormControls.h"
#include "settingsview/ManagementTabs.h"
#include "settingsview/SettingsPage.h"

#include <memory>

namespace kv::settings {
class ManagementPresenter;
}

class CChildDlgManagement : public kv::settings::CSettingsPage {
public:
    explicit CChildDlgManagement(CWnd* view);
    ~CChildDlgManagement() override;
    kv::settings::ManagementPresenter* Management() const;
    // The page's controls and rules, then the four tabs (LAN, web, LMS, app).
    void LoadFromDocument() override;
    // The page's defaults, then a load.
    void SetDefaults();
    CPropertySheetManagement* Sheet() const { return m_sheet.get(); }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnPaint();
    void CreateSheet(CKestrovaDoc* course);

    kv::settings::FormControls m_form;
    std::unique_ptr<CPropertySheetManagement> m_sheet;
    DECLARE_MESSAGE_MAP()
};
