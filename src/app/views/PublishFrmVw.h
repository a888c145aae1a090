// The Publish step view: the publish targets and their settings.
#pragma once

#include "platform/gfx/GdiTypes.h"
#include "platform/ui/FormView.h"

class CPublishFrmVw : public CFormView {
    DECLARE_DYNCREATE(CPublishFrmVw)

public:
    CPublishFrmVw();
    // Sets the server and LMS labels from the course.
    void UpdateServerLabels() {}

protected:
    // The form paints in the main window's look colours.
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()
};
