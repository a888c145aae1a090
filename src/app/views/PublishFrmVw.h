// The Publish step view: the publish targets and their settings.
#pragma once

#include "platform/ui/FormView.h"

class CPublishFrmVw : public CFormView {
    DECLARE_DYNCREATE(CPublishFrmVw)

public:
    CPublishFrmVw();
    // Sets the server and LMS labels from the course.
    void UpdateServerLabels() {}
};
