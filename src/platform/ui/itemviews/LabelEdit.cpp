// The in-place label edit: Enter and a lost focus accept, Escape cancels.
#include "platform/ui/itemviews/LabelEdit.h"

#include "platform/ui/window/NativePeer.h"

namespace kv::ui {
// Runs one in-place edit at a time: Open creates the window over the label and stores the
// callback, and the edit's own key and focus messages lead to Close, which hands back the text or
// nullptr. m_open guards the whole cycle, as focus changes and window destruction re-enter Close.
// Discard ends the cycle with no callback.
BOOL LabelEdit::Open(CWnd* owner, const CRect& rc, const CString& text, Done done) {
    if (m_open || !owner || !owner->m_hWnd) {
        return FALSE;
    }
    if (m_hWnd) {
        DestroyWindow();
    }
    if (!Create(WS_CHILD | WS_BORDER | ES_AUTOHSCROLL | ES_LEFT, rc, owner, 0)) {
        return FALSE;
    }
    m_owner = owner;
    m_done = std::move(done);
    m_open = true;
    if (CFont* font = owner->GetFont()) {
        SetFont(font, FALSE);
    }
    SetWindowText(text);
    ShowWindow(SW_SHOW);
    SetFocus();
    SetSel(0, -1);
    return TRUE;
}

void LabelEdit::Close(bool accept) {
    if (!m_open) {
        return;
    }
    // Cleared before anything else: moving the focus below sends WM_KILLFOCUS, which calls
    // Close(true) again, and that call must return at once so the callback runs once.
    m_open = false;
    CString text;
    GetWindowText(text);
    Done done = std::move(m_done);
    m_done = nullptr;
    CWnd* owner = m_owner;
    if (owner && owner->m_hWnd && GetFocus() == this) {
        owner->SetFocus();
    }
    if (done) {
        done(accept ? &text : nullptr);
    }
    if (m_hWnd) {
        DestroyWindow();
    }
}

void LabelEdit::Discard() {
    // With the flag and callback cleared first, the focus loss caused below cannot accept the
    // text.
    m_open = false;
    m_done = nullptr;
    if (m_owner && m_owner->m_hWnd && GetFocus() == this) {
        m_owner->SetFocus();
    }
    if (m_hWnd) {
        DestroyWindow();
    }
}

LRESULT LabelEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTALLKEYS | CEdit::WindowProc(message, wParam, lParam);
    case WM_KEYDOWN:
        if (wParam == VK_RETURN) {
            Close(true);
            return 0;
        }
        if (wParam == VK_ESCAPE) {
            Close(false);
            return 0;
        }
        break;
    case WM_CHAR:
        // The characters belonging to Enter and Escape are dropped, as WM_KEYDOWN has already
        // acted on them.
        if (wParam == u'\r' || wParam == 0x1B) {
            return 0;
        }
        break;
    case WM_KILLFOCUS: {
        LRESULT r = CEdit::WindowProc(message, wParam, lParam);
        Close(true);
        return r;
    }
    default:
        break;
    }
    return CEdit::WindowProc(message, wParam, lParam);
}
} // namespace kv::ui
