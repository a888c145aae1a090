/*
 * Shows a small pop-up list of line widths and reports the chosen one to its parent. The
 * constructor creates and places the window and takes the mouse capture, after which the mouse
 * handlers drive everything. Moving sets m_hotRow, pressing makes that row the selected one, and
 * releasing ends in EndSelection, which sends the message and destroys the window. Rows count from
 * 0 and widths from 1, so row 2 stands for width 3.
 */
#include "dialogs/controls/LineStylePopup.h"

#include "dialogs/layout/PopupLayout.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/window/Paint.h"

using namespace kv::dialogs;

BEGIN_MESSAGE_MAP(CLineStylePopup, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CLineStylePopup::CLineStylePopup(CPoint pt, int width, CWnd* pParentWnd)
    : m_selectedRow(width - 1), m_initialWidth(width), m_currentWidth(width), m_parent(pParentWnd) {
    LOGFONT lf{};
    // The stock GUI font serves as a pattern for a font of the window's own.
    CFont::FromHandle(reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)))->GetLogFont(&lf);
    m_font.CreateFontIndirect(&lf);
    if (!CreateEx(0, nullptr, u"", WS_POPUP | WS_VISIBLE, pt.x, pt.y, 100, 225,
                  pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr, 0)) {
        return;
    }
    CRect window(pt.x, pt.y, pt.x + 100, pt.y + 225);
    int parentHeight = 0;
    if (pParentWnd && pParentWnd->m_hWnd) {
        CRect parentRect;
        pParentWnd->GetWindowRect(&parentRect);
        parentHeight = parentRect.Height();
    }
    // The window is created at the requested point and then moved to where it fits on the screen;
    // the parent's height is passed along for that, or 0 without a parent window.
    window = KeepPopupOnScreen(window, CSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)),
                               parentHeight);
    MoveWindow(&window, FALSE);
    SetCapture();
}

// Runs after the window is gone and frees the object, so it must have been allocated with new.
void CLineStylePopup::PostNcDestroy() {
    delete this;
}

BOOL CLineStylePopup::OnEraseBkgnd(CDC* pDC) {
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

void CLineStylePopup::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    for (int row = 0; row < m_rows; ++row) {
        DrawCell(dc, row, row == m_hotRow && row != m_selectedRow ? Look::Raised : Look::Plain);
    }
    // The selected row is drawn after the others and the border last of all, so the border is not
    // painted over by the rows.
    if (m_selectedRow >= 0 && m_selectedRow < m_rows) {
        DrawCell(dc, m_selectedRow, Look::Sunken);
    }
    dc.DrawEdge(&client, EDGE_RAISED, BF_RECT);
}

// Fills the row first, which wipes the edge of an earlier look, then draws the label and a sample
// line row + 1 thick.
void CLineStylePopup::DrawCell(CDC& dc, int row, Look look) {
    CRect client;
    GetClientRect(&client);
    CRect rect = LineRowRect(row, client.Width());
    dc.FillSolidRect(&rect, GetSysColor(COLOR_BTNFACE));
    if (look == Look::Raised) {
        dc.DrawEdge(&rect, EDGE_RAISED, BF_RECT);
    } else if (look == Look::Sunken) {
        dc.DrawEdge(&rect, EDGE_SUNKEN, BF_RECT);
    }
    CString label;
    label.Format(u"%d pt", row + 1);
    CFont* oldFont = dc.SelectObject(&m_font);
    int oldMode = dc.SetBkMode(TRANSPARENT);
    COLORREF oldColour = dc.SetTextColor(RGB(0, 0, 0));
    CRect textRect = rect;
    textRect.OffsetRect(5, 0);
    dc.DrawText(label, &textRect, DT_SINGLELINE | DT_VCENTER);
    // The label is measured while m_font is still selected; after the old font is back the width
    // would be that of another font.
    CSize extent = dc.GetTextExtent(label);
    dc.SetTextColor(oldColour);
    dc.SetBkMode(oldMode);
    dc.SelectObject(oldFont);

    LOGBRUSH brush{BS_SOLID, RGB(0, 0, 0), 0};
    // Flat caps stop a thick line exactly at its end points.
    CPen pen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_SOLID, row + 1, &brush);
    CPen* oldPen = dc.SelectObject(&pen);
    int y = (rect.top + rect.bottom) / 2;
    // The text begins 5 to the right of the row's edge, so starting at its width plus 10 leaves a
    // gap of 5.
    dc.MoveTo(rect.left + extent.cx + 10, y);
    dc.LineTo(rect.right - 5, y);
    dc.SelectObject(oldPen);
}

void CLineStylePopup::RedrawRow(int row, Look look) {
    // Skips rows outside the list, such as the -1 that m_hotRow holds until the mouse first
    // reaches a row.
    if (row < 0 || row >= m_rows) {
        return;
    }
    CClientDC dc(this);
    DrawCell(dc, row, look);
}

void CLineStylePopup::OnMouseMove(UINT nFlags, CPoint point) {
    CRect client;
    GetClientRect(&client);
    // Because of the capture, moves outside the window arrive too. They are ignored, so the last
    // hot row stays hot.
    if (!client.PtInRect(point)) {
        return;
    }
    int row = LineRowAt(point.y);
    if (row >= 0 && row != m_hotRow) {
        ChangeSelection(row, nFlags);
    }
}

// Restores the look of the row being left, then marks the new one. Only with the left button as
// the sole flag does the selection follow the mouse; otherwise the row is just raised.
void CLineStylePopup::ChangeSelection(int row, UINT flags) {
    RedrawRow(m_hotRow, m_hotRow == m_selectedRow ? Look::Sunken : Look::Plain);
    m_hotRow = row;
    if (flags == MK_LBUTTON) {
        RedrawRow(m_selectedRow, Look::Plain);
        m_selectedRow = row;
        RedrawRow(row, Look::Sunken);
    } else {
        RedrawRow(row, Look::Raised);
    }
    Invalidate(FALSE);
}

void CLineStylePopup::OnLButtonDown(UINT, CPoint point) {
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(point) || m_hotRow < 0) {
        return;
    }
    RedrawRow(m_selectedRow, Look::Plain);
    m_selectedRow = m_hotRow;
    RedrawRow(m_selectedRow, Look::Sunken);
}

// Accepts the hot row if the release is inside the window and cancels otherwise. Row 4 gives width
// 5; on a cancel EndSelection replaces that with the initial width.
void CLineStylePopup::OnLButtonUp(UINT, CPoint point) {
    CRect window;
    GetWindowRect(&window);
    bool inside = point.x >= 0 && point.y >= 0 && point.x < window.Width() && point.y < window.Height();
    // A release before any row was hot chooses nothing: it cancels with the initial width.
    if (m_hotRow < 0) {
        EndSelection(UWM_LINE_WIDTH_CANCELLED);
        return;
    }
    m_selectedRow = m_hotRow;
    m_currentWidth = m_hotRow + 1;
    EndSelection(inside ? UWM_LINE_WIDTH_ACCEPTED : UWM_LINE_WIDTH_CANCELLED);
}

// The order matters: SendMessage returns after the parent has handled the width, and DestroyWindow
// comes last because it leads to PostNcDestroy, which deletes this object. No member may be used
// after it.
void CLineStylePopup::EndSelection(UINT message) {
    if (!m_hWnd) {
        return;
    }
    ReleaseCapture();
    if (message == UWM_LINE_WIDTH_CANCELLED) {
        m_currentWidth = m_initialWidth;
    }
    if (m_parent) {
        m_parent->SendMessage(message, static_cast<WPARAM>(m_currentWidth), 0);
    }
    DestroyWindow();
}
