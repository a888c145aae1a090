// The two-tab sheet of the left pane; it passes the editor's keys on to the Edit view as its
// pages do.
#pragma once

#include "platform/ui/PropertySheet.h"

class CLeftPaneSheet : public CPropertySheet {
public:
    CLeftPaneSheet() = default;

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    // The tabs and the pages fill the sheet, whatever size the Edit view gives the pane.
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()
};

namespace kv::editor {
// Registers the pane's shortcut menu, its drop cursors and the drag picture (once).
void RegisterPaneResources();
} // namespace kv::editor
