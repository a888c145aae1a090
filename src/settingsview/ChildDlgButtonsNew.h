// The Buttons category: the sheet of the fourteen navigation buttons and the course-wide
// "always on top" option.
#pragma once

#include "settingsview/SettingsPage.h"

#include <memory>

class CPropertySheetButtons;

class CChildDlgButtonsNew : public kv::settings::CSettingsPage {
public:
    explicit CChildDlgButtonsNew(CWnd* view);
    ~CChildDlgButtonsNew() override;
    void LoadFromDocument() override;
    CPropertySheetButtons* Sheet() const { return m_sheet.get(); }

protected:
    BOOL OnInitDialog() override;
    std::unique_ptr<CPropertySheetButtons> m_sheet;
};
