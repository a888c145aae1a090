// The toolbar class of the steps bar: a toolbar with a run-time class of its own.
#pragma once

#include "platform/ui/bars/ToolBar.h"

class CMFCToolBarEx : public CMFCToolBar {
    DECLARE_DYNAMIC(CMFCToolBarEx)

public:
    CMFCToolBarEx() = default;
    ~CMFCToolBarEx() override = default;
};
