// "Rebuild Main Menu": the two course options the rebuild of the menu screen follows.
#pragma once

#include "platform/ui/dialogs/Dialog.h"

class CDlgRebuildMainMenu : public CDialog {
public:
    explicit CDlgRebuildMainMenu(CWnd* pParent = nullptr);
    // The menu items in a list; no main menu pictures.
    int m_bAsList = FALSE;
    int m_bNoPictures = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
