// CCmdUI: the state of one menu item, toolbar button or dialog control as its update handler
// sets it.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/ui/commands/CmdTarget.h"

class CMenu;
class CWnd;

class CCmdUI {
public:
    UINT m_nID = 0;
    UINT m_nIndex = 0;           // position in the menu or toolbar, or running index of controls
    CMenu* m_pMenu = nullptr;    // the menu that holds the item, when updating a menu item
    CMenu* m_pSubMenu = nullptr; // the popup the item opens, when it opens one
    CMenu* m_pParentMenu = nullptr;
    CWnd* m_pOther = nullptr; // the control or bar, when not a menu item
    UINT m_nIndexMax = 0;
    BOOL m_bEnableChanged = FALSE; // set by Enable
    BOOL m_bContinueRouting = FALSE;

    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1); // 0 clear, 1 checked, 2 indeterminate
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(const CString& text);
    // Lets the next target on the route see the update request too.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks the target's route for the state. When no handler sets the enabled state and
    // bDisableIfNoHandler is TRUE, the item is enabled exactly when some target on the route
    // has a command handler for the id. Returns TRUE when an update handler ran.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);
};

namespace kv::ui {
// Records what update handlers set, without touching any window: the framework uses it to
// decide whether a command may run.
class StateCmdUI : public CCmdUI {
public:
    BOOL m_bEnabled = TRUE;
    int m_nCheck = -1; // -1 when not set
    BOOL m_bRadio = FALSE;
    BOOL m_bTextSet = FALSE;
    CString m_strText;
    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetRadio(BOOL bOn = TRUE) override;
    void SetText(const CString& text) override;
};

// TRUE when the route of pTarget lets the command run: no update handler disables it.
BOOL IsCommandEnabled(CCmdTarget* pTarget, UINT nID);
} // namespace kv::ui
