// The Settings step view: the category tree and the pages of the course-wide settings.
#pragma once

#include "app/views/StepForms.h"
#include "platform/gfx/GdiTypes.h"
#include "platform/ui/FormView.h"

class CKestrovaDocument;

class CSettingsFrmVw : public CFormView {
    DECLARE_DYNCREATE(CSettingsFrmVw)

public:
    CSettingsFrmVw();
    CKestrovaDocument* GetDocument() const;
    CWnd* GetCategoryTree() { return GetDlgItem(kv::app::IDC_SETTINGS_CATEGORY_TREE); }

    // Reload the Management, Buttons and Interactivity pages when their windows exist.
    void RefreshManagement() {}
    void RefreshButtons() {}
    void RefreshInteractivity() {}

protected:
    // The form paints in the main window's look colours.
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()
};
