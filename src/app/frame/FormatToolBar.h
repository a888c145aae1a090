// The main frame's Formatting and drawing toolbar: its font-name and font-size placeholders become
// combo boxes whenever the bar loads or resets its buttons.
#pragma once

#include "platform/ui/bars/ToolBar.h"

class CFormatToolBar : public CMFCToolBar {
    DECLARE_DYNAMIC(CFormatToolBar)

public:
    void OnReset() override;
};
