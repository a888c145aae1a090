// The Construction category: how a course is built from an imported document, published list
// indents, the start screen and an expiry date.
#pragma once

#include "settingsview/SettingsPage.h"

namespace kv::settings {
class ConstructionPresenter;
}

class CChildDlgConstruction : public kv::settings::CSettingsPage {
public:
    explicit CChildDlgConstruction(CWnd* view);
    kv::settings::ConstructionPresenter* Construction() const;
    void LoadFromDocument() override;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnCountChanged();
    afx_msg void OnCountLeft();
    afx_msg void OnCountStep(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDateChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnMessageLeft();
    void ShowDate();
    DECLARE_MESSAGE_MAP()
};
