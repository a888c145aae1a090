// The Templates category: the layout of new content screens, with its picture and description.
#pragma once

#include "platform/gfx/CGdiObject.h"
#include "settingsview/SettingsPage.h"

namespace kv::settings {
class TemplatesPresenter;
}

class CChildDlgTemplates : public kv::settings::CSettingsPage {
public:
    explicit CChildDlgTemplates(CWnd* view);
    kv::settings::TemplatesPresenter* Templates() const;
    void LoadFromDocument() override;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnSelChangeList();
    void ShowLayout();

    CBitmap m_picture;
    CFont m_nameFont;
    DECLARE_MESSAGE_MAP()
};
