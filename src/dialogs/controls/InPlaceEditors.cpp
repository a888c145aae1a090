/*
 * Edits one list cell at a time through a child window placed over it. For the edit box and the
 * combo, losing the focus is what ends an edit: the text, or the initial text after Escape, goes
 * to the list's EndCellEdit, m_ended is set and a WM_CLOSE is posted. Most keys that finish an
 * edit therefore just hand the focus to the list. The browse button instead writes its cell when
 * the file dialog is accepted, and a shared registry lets all open buttons be closed together.
 */
#include "dialogs/controls/InPlaceEditors.h"

#include "dialogs/controls/DropDownListCtrl.h"
#include "platform/base/system/MessageBox.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/dialogs/CommonDialogs.h"

#include <algorithm>
#include <vector>

const char16_t* const kDefaultBrowseFilter =
    u"All Available (*.doc,*.docx,*.ppt,*.pptx,*.rtf,*.txt)|*.doc;*.docx;*.ppt;*.pptx;*.rtf;*.txt||";

namespace {
// WM_CHAR reports Ctrl plus a letter as the letter's place in the alphabet: C is 3, V is 22, X is
// 24.
constexpr UINT kCtrlC = 3;
constexpr UINT kCtrlV = 22;
constexpr UINT kCtrlX = 24;

std::vector<CInPlaceBrowserButton*>& BrowseButtons() {
    // A function-local static is built on first use, so it exists before the first button
    // registers, even one constructed during static initialisation.
    static std::vector<CInPlaceBrowserButton*> buttons;
    return buttons;
}

// A window whose edit has ended but whose posted WM_CLOSE has not arrived yet is closed now, so
// that the next cell gets a window of its own.
template <class W> void CloseEnded(W& w, BOOL ended) {
    if (w.m_hWnd && ended) {
        w.DestroyWindow();
    }
}
} // namespace

// ---- CInPlaceEdit ----

BEGIN_MESSAGE_MAP(CInPlaceEdit, CEdit)
ON_WM_CHAR()
ON_WM_KILLFOCUS()
ON_WM_CLOSE()
END_MESSAGE_MAP()

void CInPlaceEdit::Show(CDropDownListCtrl* list, int row, int column, const CRect& rect, const CString& text,
                        const CString& validChars, DWORD style, BOOL rightToLeft) {
    CloseEnded(*this, m_ended);
    m_list = list;
    m_row = row;
    m_column = column;
    m_validChars = validChars;
    m_initialText = text;
    m_cancelled = FALSE;
    if (m_hWnd) {
        return;
    }
    m_ended = FALSE;
    DWORD exStyle = rightToLeft ? WS_EX_LAYOUTRTL : 0;
    if (!CreateEx(exStyle, u"EDIT", u"", style | WS_CHILD, rect, list, 0)) {
        return;
    }
    SetFont(list->GetFont());
    ShowWindow(SW_SHOW);
    SetWindowText(text);
    // Selects the whole text, so typing replaces it; this has to follow SetWindowText.
    SetSel(0, -1);
    SetFocus();
}

BOOL CInPlaceEdit::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN) {
        if (pMsg->wParam == VK_ESCAPE) {
            // Set before the focus moves: SetFocus sends WM_KILLFOCUS at once, and EndEdit reads
            // this flag inside that call.
            m_cancelled = TRUE;
            m_list->SetFocus();
            return TRUE;
        }
        // As in a grid, Return goes down to the next row and Tab on to the next cell (Shift+Tab
        // back); the focus stays in the list.
        if (pMsg->wParam == VK_RETURN && !(GetStyle() & ES_MULTILINE)) {
            if (!MoveTo(m_row + 1, m_column)) {
                m_list->SetFocus();
            }
            return TRUE;
        }
        // GetKeyState is negative while a key is down, so Ctrl+Tab is left to the base class, as
        // is Tab when there is no further text cell.
        if (pMsg->wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0) {
            int row = m_row;
            int column = m_column;
            if (m_list->NextTextCell(row, column, GetKeyState(VK_SHIFT) < 0 ? -1 : 1) &&
                MoveTo(row, column)) {
                return TRUE;
            }
        }
    }
    return CEdit::PreTranslateMessage(pMsg);
}

BOOL CInPlaceEdit::MoveTo(int row, int column) {
    CRect rect;
    // The target row is checked before anything is stored. With five rows, Return in row 4 asks
    // for row 5 and gets FALSE; the caller then focuses the list, and EndEdit saves the text.
    if (!m_hWnd || m_ended || row < 0 || row >= m_list->GetItemCount()) {
        return FALSE;
    }
    CString text;
    GetWindowText(text);
    m_list->EndCellEdit(m_row, m_column, text);
    m_list->NotifyListChanged();
    // Checked again because the two calls above run list and parent code, which may have ended
    // this edit or closed its window.
    if (!m_hWnd || m_ended || !m_list->GetEditRect(row, column, rect)) {
        return FALSE;
    }
    m_row = row;
    m_column = column;
    // Escape now restores the new cell only; the cell just left has already been written.
    m_initialText = m_list->GetItemText(row, column);
    m_cancelled = FALSE;
    MoveWindow(&rect);
    SetWindowText(m_initialText);
    SetSel(0, -1);
    return TRUE;
}

void CInPlaceEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    bool always = nChar == VK_BACK || nChar == kCtrlC || nChar == kCtrlV || nChar == kCtrlX;
    // An empty m_validChars admits every character. With "0123456789", a typed 7 passes while an a
    // beeps and is dropped; backspace and the clipboard keys skip the test.
    if (!always && !m_validChars.IsEmpty() && m_validChars.Find(static_cast<char16_t>(nChar)) < 0) {
        MessageBeep(MB_ICONEXCLAMATION);
        return;
    }
    CEdit::OnChar(nChar, nRepCnt, nFlags);
}

void CInPlaceEdit::EndEdit() {
    if (!m_hWnd || m_ended) {
        return;
    }
    // Set before the list is told, since its handlers can move the focus and come back here
    // through OnKillFocus; the second call then returns at once.
    m_ended = TRUE;
    CString text;
    if (m_cancelled) {
        // A cancelled edit is still reported, with the text the cell had at the start.
        text = m_initialText;
    } else {
        GetWindowText(text);
    }
    m_list->EndCellEdit(m_row, m_column, text);
    m_list->NotifyListChanged();
    // Posted rather than destroyed here, because this can run inside the window's own WM_KILLFOCUS
    // handling. Until the message arrives, m_ended marks the window as finished.
    PostMessage(WM_CLOSE);
}

void CInPlaceEdit::OnKillFocus(CWnd* pNewWnd) {
    CEdit::OnKillFocus(pNewWnd);
    EndEdit();
}

void CInPlaceEdit::OnClose() {
    DestroyWindow();
}

// ---- CInPlaceCombo ----

BEGIN_MESSAGE_MAP(CInPlaceCombo, CComboBox)
ON_WM_KILLFOCUS()
ON_WM_CLOSE()
ON_CONTROL_REFLECT(CBN_CLOSEUP, &CInPlaceCombo::OnCloseUp)
END_MESSAGE_MAP()

void CInPlaceCombo::Show(CDropDownListCtrl* list, int row, int column, const CRect& rect, const CString& text,
                         const CStringList& choices, DWORD style) {
    CloseEnded(*this, m_ended);
    m_list = list;
    m_row = row;
    m_column = column;
    m_cancelled = FALSE;
    m_choices.RemoveAll();
    m_choices.AddTail(&choices);
    m_initialText = text;
    if (!m_hWnd) {
        m_ended = FALSE;
        if (!Create(style | WS_CHILD, rect, list, 0)) {
            return;
        }
        SetFont(list->GetFont());
        SetFocus();
        for (POSITION p = m_choices.GetHeadPosition(); p;) {
            AddString(m_choices.GetNext(p));
        }
        // With the extended interface, the Down key opens the list.
        SetExtendedUI(TRUE);
        ShowWindow(SW_SHOW);
    }
    // The first choice is selected whatever text the cell holds; that text is kept only for
    // Escape.
    SetCurSel(0);
}

BOOL CInPlaceCombo::PreTranslateMessage(MSG* pMsg) {
    // Both keys finish the edit by moving the focus; only Escape sets m_cancelled, so Return keeps
    // the selected choice.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_RETURN)) {
        if (pMsg->wParam == VK_ESCAPE) {
            m_cancelled = TRUE;
        }
        m_list->SetFocus();
        return TRUE;
    }
    return CComboBox::PreTranslateMessage(pMsg);
}

void CInPlaceCombo::OnCloseUp() {
    if (m_list) {
        // Closing the drop-down finishes the edit: the focus change runs OnKillFocus, which stores
        // the choice.
        m_list->SetFocus();
    }
}

void CInPlaceCombo::OnKillFocus(CWnd* pNewWnd) {
    CComboBox::OnKillFocus(pNewWnd);
    if (!m_hWnd || m_ended) {
        return;
    }
    // As in the edit box, set before EndCellEdit so that a further focus loss cannot report the
    // cell twice.
    m_ended = TRUE;
    CString text;
    if (m_cancelled) {
        text = m_initialText;
    } else {
        GetWindowText(text);
    }
    m_list->EndCellEdit(m_row, m_column, text);
    PostMessage(WM_CLOSE);
}

void CInPlaceCombo::OnClose() {
    DestroyWindow();
}

// ---- CInPlaceBrowserButton ----

BEGIN_MESSAGE_MAP(CInPlaceBrowserButton, CButton)
ON_CONTROL_REFLECT(BN_CLICKED, &CInPlaceBrowserButton::OnClicked)
ON_WM_CLOSE()
END_MESSAGE_MAP()

CInPlaceBrowserButton::CInPlaceBrowserButton() {
    BrowseButtons().push_back(this);
}

CInPlaceBrowserButton::~CInPlaceBrowserButton() {
    auto& all = BrowseButtons();
    // The registry holds raw pointers, so a button must leave it before it dies, or
    // CloseInPlaceBrowserButton would use a dangling one.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void CInPlaceBrowserButton::Show(CDropDownListCtrl* list, int row, int column, const CRect& cellRect,
                                 const CString& path, const CString& filter) {
    m_filter = filter;
    if (m_hWnd) {
        // Sent, not posted: the old window must be gone before Create runs below on the same
        // object.
        SendMessage(WM_CLOSE);
    }
    m_list = list;
    m_row = row;
    m_column = column;
    m_path = path;
    m_cancelled = FALSE;
    CRect rect = cellRect;
    int bar = GetSystemMetrics(SM_CXVSCROLL);
    if (rect.Width() > bar) {
        // The button takes the right end of the cell, as wide as a scroll bar. A cell from 100 to
        // 200 with a 17-pixel bar gives 183 to 200, then 184 to 199 after the deflate. A narrower
        // cell is used whole.
        rect.left = rect.right - bar;
    }
    rect.DeflateRect(1, 1);
    if (!Create(u"", WS_CHILD | WS_VISIBLE, rect, list, 0)) {
        return;
    }
    SetFont(list->GetFont());
    SetFocus();
}

BOOL CInPlaceBrowserButton::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_RETURN)) {
        if (pMsg->wParam == VK_ESCAPE) {
            m_cancelled = TRUE;
        }
        m_list->SetFocus();
        return TRUE;
    }
    return CButton::PreTranslateMessage(pMsg);
}

void CInPlaceBrowserButton::OnClicked() {
    // Stays TRUE through the modal loop, during which other windows still get messages and can ask
    // IsDialogOpen.
    m_dialogOpen = TRUE;
    CFileDialog dialog(TRUE, nullptr, m_path, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, m_filter, m_list);
    if (dialog.DoModal() == IDOK && m_list) {
        // The chosen path is kept, so another click starts the dialog from it. Cancelling leaves
        // both the path and the cell alone.
        m_path = dialog.GetPathName();
        m_list->EndCellEdit(m_row, m_column, m_path);
        m_list->NotifyListChanged();
    }
    m_dialogOpen = FALSE;
}

void CInPlaceBrowserButton::OnClose() {
    DestroyWindow();
}

void CloseInPlaceBrowserButton() {
    // Closing destroys the window but not the C++ object, so the registry does not change under
    // this loop. The close is sent, so the windows are gone on return.
    for (CInPlaceBrowserButton* button : BrowseButtons()) {
        if (button->m_hWnd) {
            button->SendMessage(WM_CLOSE);
        }
    }
}
