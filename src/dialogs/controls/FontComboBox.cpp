/*
 * Keeps font names sorted as they are added, paints each item with a picture and its text, and
 * draws a double border over the combo box. The standard control paints first, then DrawBorder
 * works on the window DC; mouse moves and focus changes redraw the border alone. The border and
 * face colours are read once, at construction, while item colours are looked up at each draw.
 */
#include "dialogs/controls/FontComboBox.h"

#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/window/Paint.h"

BEGIN_MESSAGE_MAP(CFontComboBox, CComboBox)
ON_WM_PAINT()
ON_WM_MOUSEMOVE()
ON_CONTROL_REFLECT(CBN_SETFOCUS, &CFontComboBox::OnSetFocusReflect)
ON_CONTROL_REFLECT(CBN_KILLFOCUS, &CFontComboBox::OnKillFocusReflect)
END_MESSAGE_MAP()

CFontComboBox::CFontComboBox()
    : m_hilight(GetSysColor(COLOR_3DHILIGHT)), m_light(GetSysColor(COLOR_3DLIGHT)),
      m_darkShadow(GetSysColor(COLOR_3DDKSHADOW)), m_shadow(GetSysColor(COLOR_3DSHADOW)),
      m_face(GetSysColor(COLOR_BTNFACE)) {
    m_picture.LoadBitmap(IDB_FONT_PICTURE);
}

// Case-sensitive, so "Zapf" sorts before "arial". Being virtual, it lets a derived class change
// the order AddFontName keeps.
int CFontComboBox::CompareItem(const CString& text1, const CString& text2) const {
    return text1.Compare(text2);
}

int CFontComboBox::AddFontName(const CString& name) {
    int index = 0;
    const int count = GetCount();
    while (index < count) {
        CString existing;
        GetLBText(index, existing);
        // Stops at the first item that sorts after the new name, so a duplicate lands behind its
        // equal. Adding "Courier" to "Arial", "Verdana" stops at index 1.
        if (CompareItem(name, existing) < 0) {
            break;
        }
        ++index;
    }
    // A deque does not move its elements on push_back, so the pointers already stored as item data
    // stay valid; a vector could reallocate and break them.
    m_names.push_back(name);
    int at = InsertString(index, name);
    if (at >= 0) {
        SetItemDataPtr(at, &m_names.back());
    }
    return at;
}

void CFontComboBox::DrawItem(LPDRAWITEMSTRUCT dis) {
    // An empty combo is drawn with itemID -1, which the signed cast turns into a negative index.
    if (static_cast<int>(dis->itemID) < 0 || static_cast<int>(dis->itemID) >= GetCount()) {
        return;
    }
    CDC* dc = dis->pDC;
    const bool selected = (dis->itemState & ODS_SELECTED) != 0;
    COLORREF fill = GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    CBrush brush(fill);
    // The pen has the fill colour, so Rectangle leaves no visible outline.
    CPen pen(PS_SOLID, 1, fill);
    CBrush* oldBrush = dc->SelectObject(&brush);
    CPen* oldPen = dc->SelectObject(&pen);
    dc->Rectangle(&dis->rcItem);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
    if (m_picture.GetSafeHandle()) {
        CDC source;
        source.CreateCompatibleDC(dc);
        CBitmap* old = source.SelectObject(&m_picture);
        dc->BitBlt(dis->rcItem.left + 1, dis->rcItem.top + 1, 16, 16, &source, 0, 0, SRCCOPY);
        source.SelectObject(old);
    }
    CString text;
    GetLBText(static_cast<int>(dis->itemID), text);
    COLORREF oldText = dc->SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    int oldMode = dc->SetBkMode(TRANSPARENT);
    CRect textRect(dis->rcItem.left + 20, dis->rcItem.top + 2, dis->rcItem.right, dis->rcItem.bottom);
    dc->DrawText(text, &textRect, DT_SINGLELINE | DT_NOPREFIX);
    dc->SetBkMode(oldMode);
    dc->SetTextColor(oldText);
}

void CFontComboBox::DrawBorder() {
    if (!m_hWnd) {
        return;
    }
    CRect rect;
    GetWindowRect(&rect);
    ScreenToClient(&rect);
    const DWORD ex = GetExStyle();
    int inset = 1;
    if (ex & WS_EX_STATICEDGE) {
        ++inset;
    }
    if (ex & WS_EX_DLGMODALFRAME) {
        ++inset;
    }
    if (inset == 1) {
        rect.DeflateRect(1, 1);
    } else {
        // The rectangle is in client coordinates but is used on a window DC. With a one-pixel
        // static edge, a window 100 wide spans -1 to 99; the inset of 2 makes that 1 to 99, one
        // pixel inside the window.
        rect.left += inset;
        rect.top += inset;
    }
    CWindowDC dc(this);
    dc.Draw3dRect(&rect, m_darkShadow, m_light);
    rect.InflateRect(1, 1);
    dc.Draw3dRect(&rect, m_shadow, m_hilight);
}

void CFontComboBox::OnPaint() {
    // The control must paint first, or its own drawing would cover the border.
    Default();
    DrawBorder();
}

void CFontComboBox::OnMouseMove(UINT nFlags, CPoint point) {
    m_hover = 1;
    DrawBorder();
    CComboBox::OnMouseMove(nFlags, point);
}

void CFontComboBox::OnSetFocusReflect() {
    m_hasFocus = 1;
    DrawBorder();
}

void CFontComboBox::OnKillFocusReflect() {
    m_hasFocus = 0;
    DrawBorder();
}
