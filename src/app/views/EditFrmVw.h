// The Edit step view: the screen editor. The main frame forwards editing commands to the one
// instance, whichever step view is shown.
#pragma once

#include "platform/gfx/GdiTypes.h"
#include "platform/ui/FormView.h"

class CMetaMPage;

class CEditFrmVw : public CFormView {
    DECLARE_DYNCREATE(CEditFrmVw)

public:
    CEditFrmVw();
    ~CEditFrmVw() override;
    // The Edit view of the program, null while none exists.
    static CEditFrmVw* Instance();

    // The screen shown on the canvas; null while none is.
    CMetaMPage* GetCurrentScreen() const { return m_pCurrentScreen; }
    // Whether the selected page object takes the numbering styles of the Numbering button.
    bool SelectionTakesNumbering() const { return false; }
    // The canvas's selected page object is set to none.
    void ClearCanvasSelection() {}
    // Brings the main menu screen up to date (topics and thumbnail) and shows the current screen.
    void RebuildMainMenu() { ++m_nMainMenuRefreshes; }
    // Builds the background screen from the theme.
    void BuildBackgroundScreen() { ++m_nBackgroundBuilds; }

    int m_nMainMenuRefreshes = 0;
    int m_nBackgroundBuilds = 0;

private:
    CMetaMPage* m_pCurrentScreen = nullptr;

protected:
    // The form paints in the main window's look colours.
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()
};
