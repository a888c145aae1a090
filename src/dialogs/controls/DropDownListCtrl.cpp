/*
 * Turns a report list into an editable grid: the kind of column decides whether a click opens an
 * edit, a combo or a browse button, or flips a tick. A click or key resolves to a row and column,
 * GetCellRect scrolls that cell into view, and an in-place window is shown over it. A finished
 * edit goes through EndCellEdit as a list notification to OnEndLabelEdit, which stores the text
 * and tells the parent. Ticks are kept as cell text, so the list itself holds the data, and
 * m_modified records that something changed.
 */
#include "dialogs/controls/DropDownListCtrl.h"

#include "dialogs/layout/ListCellGeometry.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/SysColors.h"

#include <algorithm>

namespace {
constexpr DWORD kDefaultEditStyle = WS_BORDER | ES_NOHIDESEL | ES_AUTOHSCROLL | ES_AUTOVSCROLL;
constexpr DWORD kDefaultComboStyle = 0x10A008C3;
constexpr COLORREF kEvenRowTint = RGB(237, 243, 254);
constexpr UINT kCellTextFormat =
    DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL | DT_END_ELLIPSIS | DT_NOFULLWIDTHCHARBREAK;
const CString kTrue(u"true");
const CString kFalse(u"false");
} // namespace

BEGIN_MESSAGE_MAP(CDropDownListCtrl, CListCtrl)
ON_WM_LBUTTONDOWN()
ON_WM_KEYDOWN()
ON_WM_GETDLGCODE()
ON_WM_VSCROLL()
ON_WM_DESTROY()
ON_NOTIFY_REFLECT(LVN_ENDLABELEDIT, &CDropDownListCtrl::OnEndLabelEdit)
ON_NOTIFY_REFLECT(LVN_BEGINLABELEDIT, &CDropDownListCtrl::OnBeginLabelEdit)
ON_MESSAGE(UWM_LIST_CHANGED, &CDropDownListCtrl::OnListChanged)
END_MESSAGE_MAP()

CDropDownListCtrl::CDropDownListCtrl()
    : m_editStyle(kDefaultEditStyle), m_comboStyle(kDefaultComboStyle), m_browseFilter(kDefaultBrowseFilter) {
}

CDropDownListCtrl::~CDropDownListCtrl() = default;

// Keeps a vector as a set: a value is added just when missing and removed when found, so repeated
// calls change nothing.
void CDropDownListCtrl::SetMember(std::vector<int>& set, int value, BOOL on) {
    auto it = std::find(set.begin(), set.end(), value);
    if (on && it == set.end()) {
        set.push_back(value);
    } else if (!on && it != set.end()) {
        set.erase(it);
    }
}

BOOL CDropDownListCtrl::IsMember(const std::vector<int>& set, int value) {
    return std::find(set.begin(), set.end(), value) != set.end() ? TRUE : FALSE;
}

// Returns the new state, not the previous one; outside a check column it writes nothing and
// returns 0.
BOOL CDropDownListCtrl::SetCheck(int item, int column, BOOL on) {
    if (!IsCheckColumn(column)) {
        return 0;
    }
    SetItemText(item, column, on ? kTrue : kFalse);
    return on;
}

// Case is ignored, so "TRUE" counts as ticked; empty or other text counts as unticked.
BOOL CDropDownListCtrl::GetCheck(int item, int column) const {
    return IsCheckColumn(column) && GetItemText(item, column).CompareNoCase(kTrue) == 0 ? TRUE : FALSE;
}

std::vector<int> CDropDownListCtrl::ColumnWidths() const {
    auto* self = const_cast<CDropDownListCtrl*>(this);
    int count = self->GetHeaderCtrl()->GetItemCount();
    std::vector<int> widths;
    for (int c = 0; c < count; ++c) {
        widths.push_back(GetColumnWidth(c));
    }
    return widths;
}

LRESULT CDropDownListCtrl::SendToParent(UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* parent = GetParent();
    return parent ? parent->SendMessage(message, wParam, lParam) : 0;
}

BOOL CDropDownListCtrl::HitTestCell(CPoint point, int& row, int& column) const {
    if ((GetStyle() & LVS_TYPEMASK) != LVS_REPORT) {
        return FALSE;
    }
    row = HitTest(point);
    if (row < 0) {
        return FALSE;
    }
    CRect bounds;
    if (!GetItemRect(row, &bounds, LVIR_BOUNDS) || !bounds.PtInRect(point)) {
        return FALSE;
    }
    // bounds.left moves with horizontal scrolling, so the column offsets are counted from it and
    // not from the client edge.
    column = kv::dialogs::HitTestColumn(ColumnWidths(), bounds.left, point.x);
    return column >= 0 ? TRUE : FALSE;
}

// Has a side effect: it scrolls the list sideways to show the column, then shifts the rectangle by
// the same amount. If the label starts at 0, the column at 300 with width 100, and the scroll is
// 50, the result spans 250 to 350.
BOOL CDropDownListCtrl::GetCellRect(int row, int column, CRect& rect) {
    CRect label;
    if (!GetItemRect(row, &label, LVIR_LABEL)) {
        return FALSE;
    }
    CRect client;
    GetClientRect(&client);
    label.bottom = std::min(label.bottom, client.bottom);
    std::vector<int> widths = ColumnWidths();
    if (column < 0 || column >= static_cast<int>(widths.size())) {
        return FALSE;
    }
    int offset = kv::dialogs::ColumnOffset(widths, column);
    int width = widths[static_cast<size_t>(column)];
    int scroll = kv::dialogs::ScrollToShowColumn(label.left + offset, width, client.left, client.right);
    Scroll(CSize(scroll, 0));
    rect = CRect(label.left + offset - scroll, label.top, label.left + offset - scroll + width, label.bottom);
    return TRUE;
}

// Clicks outside the cells are dropped before the base class sees them. For the others the base
// runs first because it moves the focus to the row, and the focus is tested before an editor
// opens; Shift and Ctrl clicks stop after the base call.
void CDropDownListCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
    int row = -1;
    int column = -1;
    if (!HitTestCell(point, row, column)) {
        return;
    }
    CListCtrl::OnLButtonDown(nFlags, point);
    // The base call sends notifications, and their handlers may have destroyed the window by now.
    if (!m_hWnd || (nFlags & (MK_SHIFT | MK_CONTROL))) {
        return;
    }
    CString text = GetItemText(row, column);
    if (!(GetItemState(row, LVIS_FOCUSED) & LVIS_FOCUSED)) {
        return;
    }
    if (IsBrowseColumn(column) && !IsReadOnlyColumn(column)) {
        ShowInPlaceBrowseButton(row, column);
        ShowInPlaceEdit(row, column);
    } else if (IsComboColumn(column)) {
        CStringList choices;
        // SendMessage returns after the parent has handled the request, so a local list is enough.
        SendToParent(UWM_GET_COMBO_CHOICES, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&choices));
        ShowInPlaceCombo(row, column, choices);
        if (m_combo && m_combo->IsEditing()) {
            m_combo->SelectString(-1, text);
        }
        SendToParent(UWM_LIST_CHANGED, 0, 0);
    } else if (IsCheckColumn(column)) {
        SetCheck(row, column, !GetCheck(row, column));
        // Set here because SendToParent bypasses this list's own OnListChanged, which would have
        // set it.
        m_modified = TRUE;
        SendToParent(UWM_LIST_CHANGED, 0, 0);
    } else if (!IsReadOnlyColumn(column)) {
        ShowInPlaceEdit(row, column);
    } else {
        SendToParent(UWM_LIST_CHANGED, 0, 0);
    }
}

BOOL CDropDownListCtrl::GetEditRect(int row, int column, CRect& rect) {
    if (row < 0 || row >= GetItemCount() || !EnsureVisible(row, FALSE) || !GetCellRect(row, column, rect)) {
        return FALSE;
    }
    if (IsBrowseColumn(column)) {
        // Leaves 12 pixels free at the right, as the browse button shares this cell.
        rect.right -= 12;
    }
    if (IsMultiLineRow(row)) {
        // A cell 20 pixels high at top 100 gives an edit down to 160, three times the height.
        rect.bottom = rect.top + 3 * rect.Height();
    }
    return TRUE;
}

// Cells are numbered row by row, so one step can cross into the next row: with 4 columns, row 2
// column 3 is cell 11, and step 1 goes to cell 12, row 3 column 0. A column of -1 starts just
// before the row. At either end the search stops without wrapping and leaves row and column as
// they were. The step must not be zero.
BOOL CDropDownListCtrl::NextTextCell(int& row, int& column, int step) const {
    auto* self = const_cast<CDropDownListCtrl*>(this);
    const int columns = self->GetHeaderCtrl()->GetItemCount();
    const int rows = GetItemCount();
    for (int cell = row * columns + column + step; cell >= 0 && cell < rows * columns; cell += step) {
        if (IsTextColumn(cell % columns)) {
            row = cell / columns;
            column = cell % columns;
            return TRUE;
        }
    }
    return FALSE;
}

void CDropDownListCtrl::ShowInPlaceEdit(int row, int column) {
    CRect rect;
    if (!GetEditRect(row, column, rect)) {
        return;
    }
    DWORD style = m_editStyle;
    if (IsMultiLineRow(row)) {
        style |= ES_MULTILINE | ES_WANTRETURN;
    }
    if (!m_edit) {
        m_edit = std::make_unique<CInPlaceEdit>();
    }
    m_edit->Show(this, row, column, rect, GetItemText(row, column), m_validChars, style, m_rightToLeft);
}

void CDropDownListCtrl::ShowInPlaceCombo(int row, int column, const CStringList& choices) {
    if (!EnsureVisible(row, FALSE)) {
        return;
    }
    std::vector<int> widths = ColumnWidths();
    if (column < 0 || column >= static_cast<int>(widths.size()) || widths[static_cast<size_t>(column)] < 10) {
        return;
    }
    CRect rect;
    if (!GetCellRect(row, column, rect)) {
        return;
    }
    int n = choices.GetCount();
    rect.bottom += rect.Height() * (n < 10 ? n + 10 : 11);
    if (!m_combo) {
        m_combo = std::make_unique<CInPlaceCombo>();
    }
    m_combo->Show(this, row, column, rect, GetItemText(row, column), choices, m_comboStyle);
}

void CDropDownListCtrl::ShowInPlaceBrowseButton(int row, int column) {
    CRect rect;
    if (!GetCellRect(row, column, rect)) {
        return;
    }
    if (!m_browse) {
        m_browse = std::make_unique<CInPlaceBrowserButton>();
    }
    m_browse->Show(this, row, column, rect, GetItemText(row, column), m_browseFilter);
}

// Packs the text as a label-edit notification sent to the list itself, so in-place edits and the
// list's built-in ones end in the same handler. The copy must live until SendMessage returns
// because pszText points into its buffer.
void CDropDownListCtrl::EndCellEdit(int row, int column, const CString& text) {
    NMLVDISPINFO info;
    info.hdr.hwndFrom = m_hWnd;
    info.hdr.idFrom = 0;
    info.hdr.code = static_cast<UINT>(LVN_ENDLABELEDIT);
    CString copy = text;
    info.item.mask = LVIF_TEXT;
    info.item.iItem = row;
    info.item.iSubItem = column;
    info.item.pszText = copy.GetBuffer();
    info.item.cchTextMax = copy.GetLength();
    SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    copy.ReleaseBuffer();
}

void CDropDownListCtrl::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) {
    auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    // A null text, as a cancelled label edit sends, leaves the cell alone; the parent is told
    // either way.
    if (info->item.pszText) {
        SetItemText(info->item.iItem, info->item.iSubItem, info->item.pszText);
    }
    m_modified = TRUE;
    SendToParent(UWM_CELL_EDITED, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(info));
    *pResult = 0;
}

void CDropDownListCtrl::OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) {
    auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    *pResult = IsReadOnlyColumn(info->item.iSubItem) ? TRUE : FALSE;
}

LRESULT CDropDownListCtrl::OnListChanged(WPARAM, LPARAM) {
    m_modified = TRUE;
    SendToParent(UWM_LIST_CHANGED, 0, 0);
    return 0;
}

// Closes an open edit first, as its window would stay put while the rows move beneath it.
void CDropDownListCtrl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    if (m_edit && m_edit->IsEditing()) {
        m_edit->EndEdit();
    }
    CListCtrl::OnVScroll(nSBCode, nPos, pScrollBar);
}

// The list keeps Return: it opens the focused row's first text cell, as F2 does, instead of
// pressing the dialog's default button.
UINT CDropDownListCtrl::OnGetDlgCode() {
    UINT code = CListCtrl::OnGetDlgCode();
    const MSG* msg = GetCurrentMessage();
    // For WM_GETDLGCODE, lParam points to the key message in question or is null for a general
    // query.
    const auto* key = msg ? reinterpret_cast<const MSG*>(msg->lParam) : nullptr;
    if (key && key->message == WM_KEYDOWN && key->wParam == VK_RETURN) {
        code |= DLGC_WANTMESSAGE;
    }
    return code;
}

void CDropDownListCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_DELETE && m_deleteAndRenumber) {
        DeleteAndRenumber();
        return;
    }
    if (nChar == VK_RETURN || nChar == VK_F2) {
        int row = GetNextItem(-1, LVNI_FOCUSED);
        int column = -1;
        if (row >= 0 && NextTextCell(row, column, 1)) {
            ShowInPlaceEdit(row, column);
        }
        return;
    }
    CListCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}

// Removes the focused row, or the first selected one when none has the focus, and appends a blank
// row so that the row count stays the same.
void CDropDownListCtrl::DeleteAndRenumber() {
    int row = GetNextItem(-1, LVNI_FOCUSED);
    if (row < 0) {
        row = GetNextItem(-1, LVNI_SELECTED);
    }
    if (row < 0) {
        return;
    }
    // Multi-line marks follow their rows up; the deleted row's mark goes with it.
    int count = GetItemCount();
    SetMultiLineRow(row, FALSE);
    // Ascending order matters: with marks on rows 3 and 4 and row 1 deleted, 3 moves to 2 before 4
    // moves to 3. The other order would clear the mark just set on 3.
    for (int r = row + 1; r < count; ++r) {
        if (IsMultiLineRow(r)) {
            SetMultiLineRow(r, FALSE);
            SetMultiLineRow(r - 1, TRUE);
        }
    }
    DeleteItem(row);
    InsertItem(GetItemCount(), u"");
    for (int r = 0; r < GetItemCount(); ++r) {
        CString number;
        number.Format(u"%d", r + 1);
        SetItemText(r, 0, number);
    }
    m_modified = TRUE;
    SendToParent(UWM_LIST_CHANGED, 0, 0);
}

void CDropDownListCtrl::OnDestroy() {
    // Editor windows go with the list; their objects stay until the list object ends.
    if (m_edit && m_edit->m_hWnd) {
        m_edit->DestroyWindow();
    }
    if (m_combo && m_combo->m_hWnd) {
        m_combo->DestroyWindow();
    }
    if (m_browse && m_browse->m_hWnd) {
        m_browse->DestroyWindow();
    }
    CListCtrl::OnDestroy();
}

// The column's own alignment (a right-to-left text column is right-aligned).
UINT CDropDownListCtrl::CellAlignment(int column) const {
    LVCOLUMN format{};
    format.mask = LVCF_FMT;
    if (!GetColumn(column, &format)) {
        return DT_LEFT;
    }
    switch (format.fmt & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT:
        return DT_RIGHT;
    case LVCFMT_CENTER:
        return DT_CENTER;
    default:
        return DT_LEFT;
    }
}

// Paints one whole row by hand, and puts the text colour, background and mode back at the end
// because the same device context may serve other rows.
void CDropDownListCtrl::DrawItem(LPDRAWITEMSTRUCT dis) {
    CDC* dc = dis->pDC;
    const int row = static_cast<int>(dis->itemID);
    CRect client;
    GetClientRect(&client);
    // Spans the full client width, so tint and highlight run on past the last column.
    CRect rowRect(client.left, dis->rcItem.top, client.right, dis->rcItem.bottom);
    COLORREF oldText = dc->GetTextColor();
    COLORREF oldBack = dc->GetBkColor();
    int oldMode = dc->GetBkMode();
    if (!IsWindowEnabled()) {
        dc->FillSolidRect(&rowRect, GetSysColor(COLOR_INACTIVEBORDER));
    } else {
        dc->FillSolidRect(&rowRect, GetSysColor(COLOR_WINDOW));
        if (row % 2 == 0) {
            dc->FillSolidRect(&rowRect, kEvenRowTint);
        }
        dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        dc->SetBkMode(TRANSPARENT);
    }
    // Comes after the tint and the disabled fill so that the highlight overrides both.
    if (dis->itemState & (ODS_FOCUS | ODS_SELECTED)) {
        dc->SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
        dc->SetBkColor(GetSysColor(COLOR_HIGHLIGHT));
        dc->FillSolidRect(&rowRect, GetSysColor(COLOR_HIGHLIGHT));
    }
    const int columns = GetHeaderCtrl()->GetItemCount();
    for (int c = 0; c < columns; ++c) {
        CRect cell;
        // For column 0 the bounds would be those of the entire row, so its label rectangle is used
        // and then cut to the column width.
        if (!GetSubItemRect(row, c, c == 0 ? LVIR_LABEL : LVIR_BOUNDS, cell)) {
            continue;
        }
        if (c == 0 && columns > 1) {
            cell.right = cell.left + GetColumnWidth(0);
        }
        CString text = GetItemText(row, c);
        if (IsCheckColumn(c)) {
            UINT state = DFCS_BUTTONCHECK | (text.CompareNoCase(kTrue) == 0 ? DFCS_CHECKED : 0);
            dc->DrawFrameControl(&cell, DFC_BUTTON, state);
        } else {
            CRect textRect = cell;
            textRect.left += 2;
            textRect.right -= 2;
            dc->DrawText(text, &textRect, kCellTextFormat | CellAlignment(c));
        }
    }
    dc->SetTextColor(oldText);
    dc->SetBkColor(oldBack);
    dc->SetBkMode(oldMode);
}
