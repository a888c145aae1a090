// The Import step view: a new course from a Word or PowerPoint document.
#pragma once

#include "platform/ui/FormView.h"

class CImportFrmVw : public CFormView {
    DECLARE_DYNCREATE(CImportFrmVw)

public:
    CImportFrmVw();
    // Refreshes the controls and lists from the course.
    void UpdateFromDocument() {}
};
