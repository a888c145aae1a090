/*
 * Applies the state chosen by an update handler to a menu item or a control, or merely records it
 * in StateCmdUI. DoUpdate sends the object along the target's route, where handlers call the
 * virtual setters, and then falls back on whether a command handler exists. In the setters m_pMenu
 * takes precedence over m_pOther, and an item that opens a popup is left alone.
 */
#include "platform/ui/commands/CmdUI.h"

#include "platform/ui/menus/Menu.h"
#include "platform/ui/window/Wnd.h"

void CCmdUI::Enable(BOOL bOn) {
    if (m_pMenu) {
        if (m_pSubMenu) {
            return;
        }
        m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
    } else if (m_pOther) {
        // The focus moves on before the control is disabled, since a disabled window takes no
        // keyboard input.
        if (!bOn && CWnd::GetFocus() == m_pOther) {
            if (CWnd* parent = m_pOther->GetParent()) {
                if (CWnd* next = parent->GetNextDlgTabItem(m_pOther)) {
                    if (next != m_pOther) {
                        next->SetFocus();
                    }
                }
            }
        }
        m_pOther->EnableWindow(bOn);
    }
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck) {
    if (m_pMenu) {
        if (m_pSubMenu) {
            return;
        }
        m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
    } else if (m_pOther) {
        // Only controls that call themselves buttons get BM_SETCHECK; others ignore the check
        // state.
        if (m_pOther->SendMessage(WM_GETDLGCODE) & DLGC_BUTTON) {
            m_pOther->SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck), 0);
        }
    }
}

void CCmdUI::SetRadio(BOOL bOn) {
    SetCheck(bOn ? 1 : 0);
    if (m_pMenu && !m_pSubMenu && bOn) {
        UINT id = m_pMenu->GetMenuItemID(static_cast<int>(m_nIndex));
        // First, last and checked are the same position, so the item gets the radio mark without
        // clearing its neighbours.
        m_pMenu->CheckMenuRadioItem(m_nIndex, m_nIndex, m_nIndex, MF_BYPOSITION);
        (void)id;
    }
}

void CCmdUI::SetText(const CString& text) {
    if (m_pMenu) {
        if (m_pSubMenu) {
            return;
        }
        UINT state = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION);
        // These type bits would contradict MF_STRING; what remains, such as the checked and greyed
        // bits, survives the change of text.
        state &= ~(MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR | MF_POPUP);
        m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | state, m_nID, text);
    } else if (m_pOther) {
        CString current;
        m_pOther->GetWindowText(current);
        // Updates repeat often, and setting an equal text would repaint the control for nothing.
        if (current != text) {
            m_pOther->SetWindowText(text);
        }
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler) {
    if (!pTarget) {
        return FALSE;
    }
    // Must be cleared before routing, as the object may be reused and an old TRUE would suppress
    // the fallback.
    m_bEnableChanged = FALSE;
    BOOL handled = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    if (bDisableIfNoHandler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info;
        // Passing info makes this a lookup only; the command itself does not run.
        BOOL hasHandler = pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info);
        Enable(hasHandler);
    }
    return handled;
}

namespace kv::ui {
void StateCmdUI::Enable(BOOL bOn) {
    m_bEnabled = bOn;
    m_bEnableChanged = TRUE;
}
void StateCmdUI::SetCheck(int nCheck) {
    m_nCheck = nCheck;
}
void StateCmdUI::SetRadio(BOOL bOn) {
    m_bRadio = TRUE;
    m_nCheck = bOn ? 1 : 0;
}
void StateCmdUI::SetText(const CString& text) {
    m_bTextSet = TRUE;
    m_strText = text;
}

BOOL IsCommandEnabled(CCmdTarget* pTarget, UINT nID) {
    // Starts enabled, so a command without an update handler counts as enabled, even if no command
    // handler exists.
    StateCmdUI state;
    state.m_nID = nID;
    pTarget->OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
    return state.m_bEnabled;
}
} // namespace kv::ui
