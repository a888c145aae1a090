// Painting of the list view: header, rows (or the owner's DrawItem), icons, and drag pictures.
#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"
#include "platform/ui/itemviews/ListViewClass.h"

#include <wx/renderer.h>

namespace kv::ui {
namespace {
// Draws the list view from its items, columns and scroll position into the wxDC of the current
// paint session. Paint fills the background, then takes one of two paths: row views run PaintRow
// over the visible rows, followed by grid lines and PaintHeader, while the other views run
// PaintIcon over the range that ShownIcons reports. Both item painters take their rectangles from
// ItemRect and their strings from Text, so a change of geometry belongs there. DragImage stands
// apart from painting: it renders one item into a memory bitmap and hands it back as a new image
// list.
wxRect WxRect(const CRect& r) {
    return wxRect(r.left, r.top, r.Width(), r.Height());
}

// The mask drops unrelated format bits, so a column that carries other flags still matches its
// case. Whatever is neither right nor centre falls back to left.
UINT AlignFlags(int fmt) {
    switch (fmt & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT:
        return tf::Right;
    case LVCFMT_CENTER:
        return tf::Center;
    default:
        return tf::Left;
    }
}
} // namespace

// Works only inside a paint session for this window; without one it returns before the paint
// counter moves.
void ListViewClass::Paint(HWND h) {
    PaintSession* paint = CurrentPaint(h);
    if (!paint || !h->native) {
        return;
    }
    ++paints;
    wxDC& dc = *paint->dc;
    wxSize client = h->native->GetClientSize();
    // CLR_DEFAULT stands for the system window colour and CLR_NONE for the parent's background.
    // The disabled state, tested next, overrides all three choices.
    COLORREF back = bkColor == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW)
                    : bkColor == CLR_NONE  ? ParentBackground(h)
                                           : bkColor;
    if (h->style & WS_DISABLED) {
        back = GetSysColor(COLOR_3DFACE);
    }
    dc.SetBackground(wxBrush(ToWxColour(back)));
    dc.Clear();
    dc.SetFont(h->native->GetFont());
    // An open label edit holds the focus itself, so it counts as the list's focus. Otherwise the
    // selection would change to its unfocused colours while a label is being edited.
    bool focused = GetFocusHandle() == h || (edit.IsOpen() && GetFocusHandle() == edit.m_hWnd);
    int count = static_cast<int>(items.size());
    if (RowView(h)) {
        int header = HeaderHeight(h);
        // At least 1, because the row height is a divisor below and the step of the grid line
        // loop.
        int rowH = std::max(RowHeight(h), 1);
        // The extra 1 covers a partly visible row at the bottom. With a client height of 100, a
        // header of 20 and rows of 18, 80 / 18 gives 4, so painting runs to topRow + 5, capped at
        // the last item. An empty list gives -1 and the loop does not run.
        int last = std::min(count - 1, topRow + (client.y - header) / rowH + 1);
        // Keeps the rows out of the header area. The height is held at 0 when the window is
        // shorter than the header.
        dc.SetClippingRegion(0, header, client.x, std::max(client.y - header, 0));
        for (int i = topRow; i <= last; ++i) {
            PaintRow(h, dc, i, focused);
        }
        if ((exStyle & LVS_EX_GRIDLINES) && View(h) == LVS_REPORT) {
            dc.SetPen(wxPen(ToWxColour(GetSysColor(COLOR_3DLIGHT))));
            // Starts at the negative scroll offset so the vertical lines move with the columns.
            // Each line sits on the last pixel of its column.
            int x = -scrollX;
            for (const ListColumn& c : columns) {
                x += c.cx;
                dc.DrawLine(x - 1, header, x - 1, client.y);
            }
            // Horizontal lines go on below the last item to the bottom of the window, but stop at
            // the right edge of the columns.
            for (int y = header + rowH - 1; y < client.y; y += rowH) {
                dc.DrawLine(0, y, std::min(client.x, TotalWidth() - scrollX), y);
            }
        }
        // The clip has to go before the header is drawn, as it excludes exactly that area.
        dc.DestroyClippingRegion();
        if (header > 0) {
            PaintHeader(h, dc);
        }
        return;
    }
    // This starting pair is an empty range, so nothing is drawn unless ShownIcons sets it.
    int first = 0;
    int last = -1;
    ShownIcons(h, first, last);
    for (int i = first; i <= last; ++i) {
        CRect r = ItemRect(h, i, LVIR_BOUNDS);
        if (r.bottom >= 0 && r.top < client.y) {
            PaintIcon(h, dc, i, focused);
        }
    }
}

// Walks the columns from the same scrolled origin as the grid lines, so both stay aligned. A
// column of zero width draws nothing.
void ListViewClass::PaintHeader(HWND h, wxDC& dc) {
    wxSize client = h->native->GetClientSize();
    int header = HeaderHeight(h);
    wxRendererNative& renderer = wxRendererNative::Get();
    int x = -scrollX;
    dc.SetTextForeground(ToWxColour(GetSysColor(COLOR_BTNTEXT)));
    for (const ListColumn& c : columns) {
        wxRect r(x, 0, c.cx, header);
        if (c.cx > 0) {
            renderer.DrawHeaderButton(h->native, dc, r, 0);
            DrawControlText(dc, c.text, CRect(x + 6, 0, x + c.cx - 6, header),
                            AlignFlags(c.fmt) | tf::VCenter | tf::SingleLine | tf::NoPrefix |
                                tf::EndEllipsis);
        }
        x += c.cx;
    }
    // Fills the space right of the last column with a blank button so the header spans the window.
    if (x < client.x) {
        renderer.DrawHeaderButton(h->native, dc, wxRect(x, 0, client.x - x, header), 0);
    }
}

// Paints in layers, each over the one before: text background, selection, check box, state image,
// icon, text, focus rectangle. The index is not checked here, so the caller must pass a valid one.
void ListViewClass::PaintRow(HWND h, wxDC& dc, int i, bool focused) {
    const ListItem& it = items[static_cast<size_t>(i)];
    // A selection shows only with focus or LVS_SHOWSELALWAYS, while a drop highlight shows
    // regardless of focus.
    bool selected = (it.state & (LVIS_SELECTED | LVIS_DROPHILITED)) != 0 &&
                    (focused || (h->style & LVS_SHOWSELALWAYS) || (it.state & LVIS_DROPHILITED));
    CRect bounds = ItemRect(h, i, LVIR_BOUNDS);
    // In report view an owner-drawn row is left entirely to the DrawItem receiver; none of the
    // layers below are painted for it.
    if ((h->style & LVS_OWNERDRAWFIXED) && View(h) == LVS_REPORT) {
        DRAWITEMSTRUCT dis;
        dis.CtlType = ODT_LISTVIEW;
        dis.CtlID = static_cast<UINT>(h->id);
        dis.itemID = static_cast<UINT>(i);
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = (selected ? ODS_SELECTED : 0) |
                        ((focused && (it.state & LVIS_FOCUSED)) ? ODS_FOCUS : 0) |
                        ((h->style & WS_DISABLED) ? ODS_DISABLED : 0);
        dis.hwndItem = h;
        dis.rcItem = bounds;
        dis.itemData = static_cast<ULONG_PTR>(it.data);
        SendDrawItem(h, dc, dis);
        return;
    }
    COLORREF text = textColor == CLR_DEFAULT ? GetSysColor(COLOR_WINDOWTEXT) : textColor;
    if (h->style & WS_DISABLED) {
        text = GetSysColor(COLOR_GRAYTEXT);
    }
    CRect sel = ItemRect(h, i, LVIR_SELECTBOUNDS);
    CRect label = ItemRect(h, i, LVIR_LABEL);
    // Without full-row select, or outside report view, the highlight hugs the text. A label
    // starting at 20 with text 50 wide ends at 78, unless the label's right edge comes first.
    if (!(exStyle & LVS_EX_FULLROWSELECT) || View(h) != LVS_REPORT) {
        sel.left = label.left;
        sel.right = std::min<int>(label.left + LabelWidth(h, i) + 8, label.right);
    }
    if (textBkColor != CLR_DEFAULT && textBkColor != CLR_NONE) {
        dc.SetBrush(wxBrush(ToWxColour(textBkColor)));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(WxRect(bounds));
    }
    if (selected) {
        dc.SetBrush(wxBrush(ToWxColour(GetSysColor(focused ? COLOR_HIGHLIGHT : COLOR_3DFACE))));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(WxRect(sel));
    }
    if (Checkboxes()) {
        int ch = 13;
        // Centres a 13 pixel box vertically: in a row 19 high it starts 3 pixels down.
        wxRect box(bounds.left + 3, bounds.top + (bounds.Height() - ch) / 2, ch, ch);
        // The check mark is kept in the state image bits, where index 2 means checked.
        bool checked = (it.state & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2);
        wxRendererNative::Get().DrawCheckBox(h->native, dc, box,
                                             checked ? static_cast<int>(wxCONTROL_CHECKED) : 0);
    }
    if (images[LVSIL_STATE] && (it.state & LVIS_STATEIMAGEMASK)) {
        // State image indexes count from 1, with 0 meaning none, so 1 is taken off to get the
        // position in the list. CheckWidth moves the image past the check box.
        int s = static_cast<int>((it.state & LVIS_STATEIMAGEMASK) >> 12) - 1;
        CSize st = StateImage();
        DrawListImage(images[LVSIL_STATE], s, CairoOf(dc), bounds.left + CheckWidth(),
                      bounds.top + (bounds.Height() - st.cy) / 2, 0);
    }
    if (images[LVSIL_SMALL]) {
        CRect icon = ItemRect(h, i, LVIR_ICON);
        CSize sz = SmallImage();
        DrawListImage(images[LVSIL_SMALL], it.image, CairoOf(dc), icon.left,
                      icon.top + (icon.Height() - sz.cy) / 2,
                      selected && focused && !(exStyle & LVS_EX_FULLROWSELECT) ? ILD_SELECTED : 0);
    }
    bool hotUnderline = i == hot && (exStyle & LVS_EX_UNDERLINEHOT);
    wxFont font = h->native->GetFont();
    if (hotUnderline) {
        wxFont u = font;
        u.SetUnderlined(true);
        dc.SetFont(u);
    }
    // Has to pair with the selection fill above: highlight text on the highlight colour, window
    // text on the grey face.
    COLORREF selText = GetSysColor(focused ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    UINT flags = tf::VCenter | tf::SingleLine | tf::NoPrefix | tf::EndEllipsis;
    // With no columns there are no cells to walk, so the item's main text is drawn as in the other
    // row views.
    if (View(h) != LVS_REPORT || columns.empty()) {
        dc.SetTextForeground(ToWxColour(selected ? selText : text));
        DrawControlText(dc, Text(i, 0), CRect(label.left + 2, label.top, label.right - 2, label.bottom),
                        flags);
    } else {
        for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
            const ListColumn& col = columns[static_cast<size_t>(c)];
            CRect cell = c == 0 ? label : SubItemRect(h, i, c, LVIR_LABEL);
            bool inSel = selected && (c == 0 || (exStyle & LVS_EX_FULLROWSELECT));
            dc.SetTextForeground(ToWxColour(inSel ? selText : text));
            // The string is looked up by the column's subItem, not its position, so the two may
            // differ.
            DrawControlText(dc, Text(i, col.subItem),
                            CRect(cell.left + 4, cell.top, cell.right - 4, cell.bottom),
                            flags | AlignFlags(col.fmt));
        }
    }
    // The DC is shared with the rows that follow, so the underlined font must not stay selected.
    if (hotUnderline) {
        dc.SetFont(font);
    }
    if (focused && (it.state & LVIS_FOCUSED)) {
        wxRendererNative::Get().DrawFocusRect(h->native, dc, WxRect(sel), 0);
    }
}

// The counterpart of PaintRow for icon views. A selected label gets the highlight colour even
// without focus, unlike a row, which turns grey.
void ListViewClass::PaintIcon(HWND h, wxDC& dc, int i, bool focused) {
    const ListItem& it = items[static_cast<size_t>(i)];
    bool selected = (it.state & (LVIS_SELECTED | LVIS_DROPHILITED)) != 0 &&
                    (focused || (h->style & LVS_SHOWSELALWAYS) || (it.state & LVIS_DROPHILITED));
    CRect icon = ItemRect(h, i, LVIR_ICON);
    CRect label = ItemRect(h, i, LVIR_LABEL);
    if (images[LVSIL_NORMAL]) {
        DrawListImage(images[LVSIL_NORMAL], it.image, CairoOf(dc), icon.left, icon.top,
                      selected ? ILD_SELECTED : 0);
    }
    if (selected) {
        dc.SetBrush(wxBrush(ToWxColour(GetSysColor(COLOR_HIGHLIGHT))));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(WxRect(label));
    }
    COLORREF text = textColor == CLR_DEFAULT ? GetSysColor(COLOR_WINDOWTEXT) : textColor;
    dc.SetTextForeground(ToWxColour(selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text));
    DrawControlText(dc, Text(i, 0), CRect(label.left + 2, label.top + 1, label.right - 2, label.bottom),
                    tf::Center | tf::WordBreak | tf::NoPrefix | tf::EndEllipsis);
    if (focused && (it.state & LVIS_FOCUSED)) {
        wxRendererNative::Get().DrawFocusRect(h->native, dc, WxRect(label), 0);
    }
    // The transparent brush leaves the icon and label visible inside the hot-tracking frame.
    if (i == hot && (exStyle & LVS_EX_TRACKSELECT)) {
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(ToWxColour(GetSysColor(COLOR_HOTLIGHT))));
        dc.DrawRectangle(WxRect(ItemRect(h, i, LVIR_BOUNDS)));
    }
}

// Returns a new image list that the caller must delete, or null for a bad index, an empty
// rectangle or a failed DC. topLeft is optional and is written only on success, with the picture's
// corner in ItemRect's coordinates.
CImageList* ListViewClass::DragImage(HWND h, int i, LPPOINT topLeft) {
    if (i < 0 || i >= static_cast<int>(items.size())) {
        return nullptr;
    }
    CRect bounds = RowView(h) ? ItemRect(h, i, LVIR_SELECTBOUNDS) : ItemRect(h, i, LVIR_BOUNDS);
    CRect icon = ItemRect(h, i, LVIR_ICON);
    CRect label = ItemRect(h, i, LVIR_LABEL);
    // Narrows the picture to the icon and text, so a wide first column does not give a wide drag
    // picture.
    if (RowView(h)) {
        bounds.left = icon.left;
        bounds.right = std::min<int>(label.left + LabelWidth(h, i) + 8, std::max(label.right, icon.right));
    }
    if (bounds.Width() <= 0 || bounds.Height() <= 0) {
        return nullptr;
    }
    CDC mem;
    if (!mem.CreateCompatibleDC(nullptr)) {
        return nullptr;
    }
    CBitmap picture;
    picture.CreateBitmap(bounds.Width(), bounds.Height(), 1, 32, nullptr);
    CBitmap* oldBitmap = mem.SelectObject(&picture);
    mem.FillSolidRect(0, 0, bounds.Width(), bounds.Height(), GetSysColor(COLOR_WINDOW));
    HIMAGELIST list = images[RowView(h) ? LVSIL_SMALL : LVSIL_NORMAL];
    if (list && mem.GetCairo()) {
        // The bitmap starts at 0,0, so positions are taken relative to bounds: an icon at 24 in
        // bounds starting at 20 is drawn at 4.
        DrawListImage(list, items[static_cast<size_t>(i)].image, mem.GetCairo(), icon.left - bounds.left,
                      icon.top - bounds.top + (RowView(h) ? (icon.Height() - ImageListSize(list).cy) / 2 : 0),
                      0);
    }
    if (void* font = HandleForFont(h)) {
        mem.SelectObject(reinterpret_cast<HGDIOBJ>(font));
    }
    mem.SetBkMode(TRANSPARENT);
    mem.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    CRect text(label.left - bounds.left + 2, label.top - bounds.top, label.right - bounds.left - 2,
               label.bottom - bounds.top);
    CString s = Text(i, 0);
    mem.DrawText(s, &text,
                 (RowView(h) ? DT_LEFT | DT_SINGLELINE | DT_VCENTER : DT_CENTER | DT_WORDBREAK) |
                     DT_NOPREFIX);
    // The bitmap must leave the DC before the image list reads it and before both locals are
    // destroyed.
    mem.SelectObject(oldBitmap);
    auto* result = new CImageList;
    result->Create(bounds.Width(), bounds.Height(), ILC_COLOR32, 1, 0);
    result->Add(&picture, CLR_NONE);
    if (topLeft) {
        topLeft->x = bounds.left;
        topLeft->y = bounds.top;
    }
    return result;
}
} // namespace kv::ui
