// A report-view list whose cells are edited in place. Each column has a kind (text, read-only,
// combo, browse, check) and single rows can be multi-line; the parent hears about edits through
// UWM_LIST_CHANGED, UWM_GET_COMBO_CHOICES and UWM_CELL_EDITED (ControlMessages.h).
#pragma once

#include "dialogs/controls/ControlMessages.h"
#include "dialogs/controls/InPlaceEditors.h"
#include "platform/ui/itemviews/ListCtrl.h"

#include <memory>
#include <vector>

class CDropDownListCtrl : public CListCtrl {
public:
    CDropDownListCtrl();
    ~CDropDownListCtrl() override;

    void SetReadOnlyColumn(int column, BOOL on = TRUE) { SetMember(m_readOnlyColumns, column, on); }
    BOOL IsReadOnlyColumn(int column) const { return IsMember(m_readOnlyColumns, column); }
    void SetComboColumn(int column, BOOL on = TRUE) { SetMember(m_comboColumns, column, on); }
    BOOL IsComboColumn(int column) const { return IsMember(m_comboColumns, column); }
    void SetBrowseColumn(int column, BOOL on = TRUE) { SetMember(m_browseColumns, column, on); }
    BOOL IsBrowseColumn(int column) const { return IsMember(m_browseColumns, column); }
    void SetCheckColumn(int column, BOOL on = TRUE) { SetMember(m_checkColumns, column, on); }
    BOOL IsCheckColumn(int column) const { return IsMember(m_checkColumns, column); }
    void SetMultiLineRow(int item, BOOL on = TRUE) { SetMember(m_multiLineRows, item, on); }
    BOOL IsMultiLineRow(int item) const { return IsMember(m_multiLineRows, item); }
    void ClearMultiLineRows() { m_multiLineRows.clear(); }

    // Check cells hold "true" or "false".
    using CListCtrl::GetCheck;
    using CListCtrl::SetCheck;
    BOOL SetCheck(int item, int column, BOOL on);
    BOOL GetCheck(int item, int column) const;
    void SetBrowseFilter(const CString& filter) { m_browseFilter = filter; }

    // The cell under a client point; FALSE when there is none (or the list is not a report view).
    BOOL HitTestCell(CPoint point, int& row, int& column) const;
    // The cell's rectangle, scrolling the list so that its column is in view.
    BOOL GetCellRect(int row, int column, CRect& rect);

    void ShowInPlaceEdit(int row, int column);
    // Where the edit of a cell goes, the list scrolled to show it; FALSE when the cell is not there.
    BOOL GetEditRect(int row, int column, CRect& rect);
    // Cells typed into: neither read-only, a combo nor a check.
    BOOL IsTextColumn(int column) const {
        return !IsReadOnlyColumn(column) && !IsComboColumn(column) && !IsCheckColumn(column);
    }
    // The text cell after (step 1) or before (-1) the cell in reading order; FALSE at either end.
    BOOL NextTextCell(int& row, int& column, int step) const;
    void ShowInPlaceCombo(int row, int column, const CStringList& choices);
    void ShowInPlaceBrowseButton(int row, int column);

    // Used by the editors.
    void EndCellEdit(int row, int column, const CString& text);
    void NotifyListChanged() { SendMessage(UWM_LIST_CHANGED, 0, 0); }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // DT_LEFT, DT_RIGHT or DT_CENTER: how the column's cells draw their text.
    UINT CellAlignment(int column) const;

    // Owner settings.
    CString m_validChars;
    DWORD m_editStyle;
    BOOL m_rightToLeft = FALSE;
    DWORD m_comboStyle;
    BOOL m_deleteAndRenumber = FALSE;
    BOOL m_modified = FALSE;

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnListChanged(WPARAM, LPARAM);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    static void SetMember(std::vector<int>& set, int value, BOOL on);
    static BOOL IsMember(const std::vector<int>& set, int value);
    std::vector<int> ColumnWidths() const;
    LRESULT SendToParent(UINT message, WPARAM wParam, LPARAM lParam);
    void DeleteAndRenumber();

    std::vector<int> m_readOnlyColumns;
    std::vector<int> m_comboColumns;
    std::vector<int> m_browseColumns;
    std::vector<int> m_checkColumns;
    std::vector<int> m_multiLineRows;
    CString m_browseFilter;
    // The editors belong to this list, so destroying one list never closes another's editor.
    std::unique_ptr<CInPlaceEdit> m_edit;
    std::unique_ptr<CInPlaceCombo> m_combo;
    std::unique_ptr<CInPlaceBrowserButton> m_browse;
};
