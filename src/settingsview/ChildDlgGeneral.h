// The General category: the course's name, code, author, date and description with their start
// page flags, the course name on the top bar, the course size and its change, and the metadata
// panels.
#pragma once

#include "platform/ui/controls/ToolTip.h"
#include "settingsview/MetadataPanels.h"
#include "settingsview/SettingsPage.h"

namespace kv::settings {
class GeneralPresenter;
}

class CChildDlgGeneral : public kv::settings::CSettingsPage {
public:
    explicit CChildDlgGeneral(CWnd* view);
    kv::settings::GeneralPresenter* General() const;
    void LoadFromDocument() override;
    void SetDefaults();
    // Reloads the metadata editor from the course (the view does it when General is chosen).
    void RefreshMetadata();
    void ExpandMetadata();
    void CollapseMetadata();
    bool MetadataExpanded() const { return m_expanded; }
    CChdMetadataOpen& OpenPanel() { return m_open; }
    // Enter makes a new line in the description box and is swallowed elsewhere.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnChangeCourseSize();
    void PlacePanel(CDialog& panel);
    CToolTipCtrl m_tips;
    CChdMetadataClosed m_closed;
    CChdMetadataOpen m_open;
    bool m_expanded = false;
    DECLARE_MESSAGE_MAP()
};
