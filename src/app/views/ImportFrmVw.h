// The Import step view: a new course from a Word or PowerPoint document.
#pragma once

#include "platform/gfx/GdiTypes.h"
#include "platform/ui/FormView.h"

class CImportFrmVw : public CFormView {
    DECLARE_DYNCREATE(CImportFrmVw)

public:
    CImportFrmVw();
    // Refreshes the controls and lists from the course.
    void UpdateFromDocument() {}

protected:
    // The form paints in the main window's look colours.
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()
};
