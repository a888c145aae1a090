// The Graphics category: picture sizes, source pictures, borders, library pictures and random
// Ken Burns effects for the document import.
#pragma once

#include "settingsview/SettingsPage.h"

namespace kv::settings {
class GraphicsPresenter;
}

class CChildDlgGraphics : public kv::settings::CSettingsPage {
public:
    explicit CChildDlgGraphics(CWnd* view);
    kv::settings::GraphicsPresenter* Graphics() const;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnIntervalChosen();
    afx_msg void OnIntervalTyped();
    afx_msg void OnSetPriorities();
    DECLARE_MESSAGE_MAP()
};
