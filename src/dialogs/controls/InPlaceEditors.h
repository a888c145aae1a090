// The three editors a drop-down list opens over a cell: an edit box, a drop-down list box and a
// small browse button. Each remembers the cell it edits and reports the end of the edit to the
// list with WM_NOTIFY (LVN_ENDLABELEDIT); they close themselves by posting WM_CLOSE.
#pragma once

#include "platform/base/collections/PtrList.h"
#include "platform/ui/controls/Controls.h"

class CDropDownListCtrl;

// The default filter of the browse button.
extern const char16_t* const kDefaultBrowseFilter;

class CInPlaceEdit : public CEdit {
public:
    // Opens (or, while a window is still open, retargets) the edit over a cell of the list.
    void Show(CDropDownListCtrl* list, int row, int column, const CRect& rect, const CString& text,
              const CString& validChars, DWORD style, BOOL rightToLeft);
    // Ends an open edit as losing the focus would.
    void EndEdit();
    BOOL IsEditing() const { return m_hWnd && !m_ended; }
    int GetRow() const { return m_row; }
    int GetColumn() const { return m_column; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // Return and Tab: the text goes to its cell and the edit, keeping the focus, moves over the
    // cell the key leads to; FALSE when there is no such cell.
    BOOL MoveTo(int row, int column);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    CDropDownListCtrl* m_list = nullptr;
    BOOL m_cancelled = FALSE;
    BOOL m_ended = FALSE;
    CString m_validChars;
    CString m_initialText;
    int m_row = -1;
    int m_column = -1;
};

class CInPlaceCombo : public CComboBox {
public:
    // Opens (or retargets) the combo over a cell with the choices; selects the first one.
    void Show(CDropDownListCtrl* list, int row, int column, const CRect& rect, const CString& text,
              const CStringList& choices, DWORD style);
    BOOL IsEditing() const { return m_hWnd && !m_ended; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnCloseUp();
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    CDropDownListCtrl* m_list = nullptr;
    int m_row = -1;
    int m_column = -1;
    BOOL m_cancelled = FALSE;
    BOOL m_ended = FALSE;
    CString m_initialText;
    CStringList m_choices;
};

class CInPlaceBrowserButton : public CButton {
public:
    CInPlaceBrowserButton();
    ~CInPlaceBrowserButton() override;
    void Show(CDropDownListCtrl* list, int row, int column, const CRect& cellRect, const CString& path,
              const CString& filter);
    BOOL IsDialogOpen() const { return m_dialogOpen; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg void OnClicked();
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    CDropDownListCtrl* m_list = nullptr;
    BOOL m_cancelled = FALSE;
    int m_row = -1;
    int m_column = -1;
    CString m_path;
    BOOL m_dialogOpen = FALSE;
    CString m_filter = kDefaultBrowseFilter;
};

// Closes every open browse button (a list about to be refilled).
void CloseInPlaceBrowserButton();
