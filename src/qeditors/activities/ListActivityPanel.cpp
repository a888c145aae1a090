/*
 * Keeps the list control of a game panel and the panel's records in step. A load turns records
 * into rows and shows them; an edit in the list goes the other way, from ReadRows through the
 * derived class's Rebuild. Because records can hold less than the author typed, a memo carries the
 * shown rows from one panel to the next. RenderList paints the header and first rows into a bitmap
 * and copies that to the preview.
 */
#include "qeditors/activities/ListActivityPanel.h"

#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/window/WinStructs.h"
#include "platform/ui/window/WindowStyles.h"

#include <algorithm>

using kv::qeditors::ListRow;
using kv::qeditors::ListRows;

namespace {
// The rows a list showed, and those its records gave then.
struct ListMemo : kv::PanelMemo {
    ListRows shown;
    ListRows records;
};
} // namespace

IMPLEMENT_DYNAMIC(CListActivityPanel, CActivityPanel)

BEGIN_MESSAGE_MAP(CListActivityPanel, CActivityPanel)
ON_MESSAGE(UWM_LIST_CHANGED, &CListActivityPanel::OnListChanged)
END_MESSAGE_MAP()

CListActivityPanel::CListActivityPanel(UINT templateId, CWnd* parent, const char16_t* title,
                                       UINT descriptionId, int listId, int previewRows)
    : CActivityPanel(templateId, parent, title, descriptionId), m_nListId(listId),
      m_nPreviewRows(previewRows) {}

void CListActivityPanel::DoDataExchange(CDataExchange* pDX) {
    CActivityPanel::DoDataExchange(pDX);
    // The list has no window until the first exchange attaches it here, which is why the other
    // methods test m_list.m_hWnd.
    DDX_Control(pDX, m_nListId, m_list);
}

void CListActivityPanel::InitList(std::initializer_list<Column> columns) {
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    int index = 0;
    for (const Column& column : columns) {
        m_list.InsertColumn(index, column.caption, LVCFMT_LEFT, column.width, index);
        ++index;
    }
    // Column 0 holds the row number, which the author must not edit.
    m_list.SetReadOnlyColumn(0);
    m_list.EnableWindow(TRUE);
    m_list.m_deleteAndRenumber = TRUE;
}

ListRows CListActivityPanel::ReadRows() const {
    ListRows rows;
    if (!IsWindow(m_list.m_hWnd)) {
        return rows;
    }
    // The cast only lets this const method call the control's getters; nothing in the list is
    // changed.
    auto& list = const_cast<CDropDownListCtrl&>(m_list);
    const int columns = list.GetHeaderCtrl()->GetItemCount();
    for (int r = 0; r < list.GetItemCount(); ++r) {
        ListRow row;
        for (int c = 0; c < columns; ++c) {
            row.push_back(list.GetItemText(r, c));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void CListActivityPanel::ShowRows(const ListRows& rows) {
    if (!IsWindow(m_list.m_hWnd)) {
        return;
    }
    m_list.DeleteAllItems();
    // Marks from the previous rows would otherwise stay behind; MarkRow sets them afresh for each
    // new row.
    m_list.ClearMultiLineRows();
    for (const ListRow& row : rows) {
        // The first cell creates the item and the rest fill its columns: {"1", "CAT", "A pet"}
        // inserts "1", then sets columns 1 and 2.
        const int item = m_list.InsertItem(m_list.GetItemCount(), kv::qeditors::CellOf(row, 0));
        for (int c = 1; c < static_cast<int>(row.size()); ++c) {
            m_list.SetItemText(item, c, row[static_cast<size_t>(c)]);
        }
        MarkRow(item);
    }
}

void CListActivityPanel::LoadFromComponent() {
    ListRows rows = RecordRows();
    // The remembered rows are used only while the records still equal those stored with them;
    // after any other change to the records they would be stale. With no memo the cast yields null
    // and the records' own rows are shown.
    if (const auto* memo = dynamic_cast<const ListMemo*>(m_memo.get()); memo && memo->records == rows) {
        rows = memo->shown;
    }
    ShowRows(rows);
    Report(FALSE);
}

std::unique_ptr<kv::PanelMemo> CListActivityPanel::TakeMemo() {
    auto memo = std::make_unique<ListMemo>();
    memo->shown = ReadRows();
    memo->records = RecordRows();
    // No memo is needed when there is nothing shown or when the records alone would give back the
    // same rows.
    if (memo->shown.empty() || memo->shown == memo->records) {
        return nullptr;
    }
    return memo;
}

LRESULT CListActivityPanel::OnListChanged(WPARAM, LPARAM) {
    // The author's edit outdates the memo, and a later load with equal records would bring the old
    // rows back. The controls are read before Rebuild because validation may use option members.
    m_memo.reset();
    UpdateData(TRUE);
    Rebuild(ReadRows());
    UpdateData(FALSE);
    return 0;
}

// ---- preview ----

void CListActivityPanel::RenderList(CDC& dc) {
    if (!IsWindow(m_list.m_hWnd)) {
        return;
    }
    CRect place;
    m_list.GetWindowRect(&place);
    ScreenToClient(&place);
    CRect outline = place;
    outline.InflateRect(2, 3);
    // Together the two steps put the frame 3 pixels left, 4 above, 1 right and 2 below the list's
    // rectangle.
    outline.OffsetRect(-1, -1);
    dc.Rectangle(&outline);
    CBrush white(RGB(255, 255, 255));
    dc.FillRect(&place, &white);

    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, place.Width(), place.Height());
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);
    CRect area(0, 0, place.Width(), place.Height());
    memory.FillRect(&area, &white);
    CFont body;
    // A negative height asks for the character height in pixels: 8 points at 96 dpi gives -11.
    body.CreateFont(-MulDiv(8, memory.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0,
                    0, u"MS Sans Serif");
    CFont* oldFont = memory.SelectObject(&body);

    CRect first;
    const int rowHeight =
        m_list.GetItemCount() > 0 && m_list.GetItemRect(0, &first, LVIR_BOUNDS) ? first.Height() : 16;
    const int headerHeight = rowHeight + 3;
    CBrush grey(RGB(200, 200, 200));
    const int columns = m_list.GetHeaderCtrl()->GetItemCount();
    int right = 0;
    for (int c = 0; c < columns; ++c) {
        // Neighbouring header cells share one pixel column so their frames do not double: widths
        // 30, 100 and 390 give 0-30, 29-129 and 128-518.
        const int left = c == 0 ? 0 : right - 1;
        CRect cell(left, 0, left + m_list.GetColumnWidth(c), headerHeight);
        memory.FillRect(&cell, &grey);
        memory.FrameRect(&cell, &white);
        if (c > 0) {
            LVCOLUMN column{};
            char16_t caption[128] = {};
            column.mask = LVCF_TEXT;
            column.pszText = caption;
            // One less than the buffer, so the zeroed last element still ends the text.
            column.cchTextMax = 127;
            m_list.GetColumn(c, &column);
            CRect text = cell;
            text.DeflateRect(2, 2);
            const COLORREF oldText = memory.SetTextColor(RGB(0, 0, 0));
            const COLORREF oldBack = memory.SetBkColor(RGB(200, 200, 200));
            memory.DrawText(CString(caption), &text, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
            memory.SetTextColor(oldText);
            memory.SetBkColor(oldBack);
        }
        right = cell.right;
    }

    const int rows = std::min(m_nPreviewRows, m_list.GetItemCount());
    for (int r = 0; r < rows; ++r) {
        DRAWITEMSTRUCT dis;
        dis.CtlType = ODT_LISTVIEW;
        dis.CtlID = static_cast<UINT>(m_nListId);
        dis.itemID = static_cast<UINT>(r);
        dis.itemAction = ODA_DRAWENTIRE;
        dis.hwndItem = m_list.m_hWnd;
        dis.pDC = &memory;
        CRect label;
        m_list.GetItemRect(r, &label, LVIR_LABEL);
        // Item rectangles are relative to the list's client area, so the rows keep the positions
        // they have in the control.
        dis.rcItem = label;
        m_list.DrawItem(&dis);
    }
    dc.BitBlt(place.left + 1, place.top + 1, place.Width(), place.Height(), &memory, 0, 0, SRCCOPY);
    // GDI objects must not be deleted while selected, and the font and bitmap are destroyed before
    // the memory DC, so the old ones go back first.
    memory.SelectObject(oldFont);
    memory.SelectObject(oldBitmap);
}
