// The Fonts category: the sheet of the five kinds of course text in a frame.
#pragma once

#include "settingsview/SettingsPage.h"

#include <memory>

class CPropertySheetFonts;

class CChildDlgFontsNew : public kv::settings::CSettingsPage {
public:
    explicit CChildDlgFontsNew(CWnd* view);
    ~CChildDlgFontsNew() override;
    void LoadFromDocument() override;
    CPropertySheetFonts* Sheet() const { return m_sheet.get(); }

protected:
    BOOL OnInitDialog() override;
    std::unique_ptr<CPropertySheetFonts> m_sheet;
};
