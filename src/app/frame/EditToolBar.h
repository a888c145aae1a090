// The Formatting and drawing toolbar: its font-name and font-size placeholders become combo boxes
// whenever the bar loads or resets its buttons.
#pragma once

#include "platform/ui/ToolBar.h"

class CEditToolBar : public CMFCToolBar {
    DECLARE_DYNAMIC(CEditToolBar)

public:
    void OnReset() override;
};
