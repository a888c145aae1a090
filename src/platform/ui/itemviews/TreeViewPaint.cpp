// Painting of the tree view: lines, buttons, images and labels; drag pictures.
#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"
#include "platform/ui/itemviews/TreeViewClass.h"

#include <wx/renderer.h>

namespace kv::ui {
namespace {
wxRect WxRect(const CRect& r) {
    return wxRect(r.left, r.top, r.Width(), r.Height());
}

// Draws every second pixel from the smaller coordinate to the larger, both ends included, so the
// order of the end points doesn't matter. Only straight lines work: when x1 and x2 differ, y2 is
// ignored and the line is horizontal at y1.
void DottedLine(wxDC& dc, int x1, int y1, int x2, int y2) {
    if (x1 == x2) {
        for (int y = std::min(y1, y2); y <= std::max(y1, y2); y += 2) {
            dc.DrawPoint(x1, y);
        }
    } else {
        for (int x = std::min(x1, x2); x <= std::max(x1, x2); x += 2) {
            dc.DrawPoint(x, y1);
        }
    }
}
} // namespace

// Works only within a paint session, whose DC it shares with PaintRow for each visible row. The
// whole client area is cleared first, so rows paint only what lies on top of the background.
void TreeViewClass::Paint(HWND h) {
    PaintSession* paint = CurrentPaint(h);
    if (!paint || !h->native) {
        return;
    }
    wxDC& dc = *paint->dc;
    wxSize client = h->native->GetClientSize();
    COLORREF back = bkColor == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW) : bkColor;
    if (h->style & WS_DISABLED) {
        back = GetSysColor(COLOR_3DFACE);
    }
    dc.SetBackground(wxBrush(ToWxColour(back)));
    dc.Clear();
    dc.SetFont(h->native->GetFont());
    // While a label is being edited the focus is in the edit control; counting that as the tree's
    // own focus keeps the selection in its active colours.
    bool focused = GetFocusHandle() == h || (edit.IsOpen() && GetFocusHandle() == edit.m_hWnd);
    const auto& rows = Rows(h);
    // The minimum of 1 protects the division below from a zero row height.
    int rowH = std::max(RowHeight(h), 1);
    // The extra row covers one cut off at the bottom: with topRow 3, a client height of 110 and
    // rows of 20, the bound is 3 + 5 + 1 = 9. An empty tree gives -1.
    int last = std::min(static_cast<int>(rows.size()) - 1, topRow + client.y / rowH + 1);
    for (int row = topRow; row <= last; ++row) {
        PaintRow(h, dc, row, focused);
    }
}

void TreeViewClass::PaintRow(HWND h, wxDC& dc, int row, bool focused) {
    const Row& r = Rows(h)[static_cast<size_t>(row)];
    _TREEITEM* item = r.item;
    int rowH = RowHeight(h);
    int top = (row - topRow) * rowH;
    int mid = top + rowH / 2;
    // Top-level items get lines and a button only with TVS_LINESATROOT; deeper items don't depend
    // on it.
    bool showLevel = r.level > 0 || RootLines(h);
    if ((h->style & TVS_HASLINES) && showLevel) {
        dc.SetPen(wxPen(wxColour(160, 160, 160)));
        int x = ItemLeft(h, r.level) - indent / 2;
        DottedLine(dc, x, mid, ItemLeft(h, r.level) - 2, mid);
        // With a sibling below, the line runs through to the next row; the last child's stops at
        // the middle, forming a corner.
        DottedLine(dc, x, top, x, item->next ? top + rowH : mid);
        // The lines of the ancestors that have siblings below.
        int level = r.level - 1;
        // Level and parent move up together, so each line lands in its ancestor's own column. For
        // an item at level 2 the parent is tested at level 1, then the grandparent at level 0,
        // which also needs root lines. An ancestor without a next sibling leaves its column blank.
        for (_TREEITEM* p = item->parent; p; p = p->parent, --level) {
            if (p->next && (level > 0 || RootLines(h))) {
                int px = ItemLeft(h, level) - indent / 2;
                DottedLine(dc, px, top, px, top + rowH);
            }
        }
    }
    if ((h->style & TVS_HASBUTTONS) && showLevel && HasChildren(item)) {
        CRect b = ButtonRect(h, row);
        wxRendererNative::Get().DrawTreeItemButton(h->native, dc, WxRect(b),
                                                   Expanded(item) ? static_cast<int>(wxCONTROL_EXPANDED) : 0);
    }
    if (h->style & TVS_CHECKBOXES) {
        int x = ItemLeft(h, r.level);
        // The state image index sits in bits 12 to 15, and index 2 means checked; any other value
        // draws an empty box.
        bool checked = (item->state & TVIS_STATEIMAGEMASK) == (2u << 12);
        wxRendererNative::Get().DrawCheckBox(h->native, dc, wxRect(x + 1, mid - 6, 13, 13),
                                             checked ? static_cast<int>(wxCONTROL_CHECKED) : 0);
    } else if (images[TVSIL_STATE] && (item->state & TVIS_STATEIMAGEMASK)) {
        // A state of 0x3000 gives index 3. Index 0 means no state image and is excluded by the
        // condition above.
        int s = static_cast<int>((item->state & TVIS_STATEIMAGEMASK) >> 12);
        CSize st = ImageListSize(images[TVSIL_STATE]);
        DrawListImage(images[TVSIL_STATE], s, CairoOf(dc), ItemLeft(h, r.level), mid - st.cy / 2, 0);
    }
    bool isSelected = item == selected && (focused || (h->style & TVS_SHOWSELALWAYS));
    // A drop target takes the highlight over from the selection, so only one row is highlighted
    // during a drag.
    bool highlighted = (item == dropTarget) || (isSelected && (!dropTarget || dropTarget == item));
    if (images[TVSIL_NORMAL]) {
        CRect icon = IconRect(h, row);
        CSize sz = ImageListSize(images[TVSIL_NORMAL]);
        int index = item == selected ? item->selectedImage : item->image;
        DrawListImage(images[TVSIL_NORMAL], index, CairoOf(dc), icon.left, mid - sz.cy / 2,
                      (item->state & TVIS_CUT) ? ILD_BLEND50 : 0);
    }
    CRect label = LabelRect(h, row);
    // Only the right edge is extended; the highlight still starts at the label, not at the lines
    // or icon.
    if ((h->style & TVS_FULLROWSELECT) && highlighted) {
        label.right = h->native->GetClientSize().x;
    }
    COLORREF text = textColor == CLR_DEFAULT ? GetSysColor(COLOR_WINDOWTEXT) : textColor;
    if (h->style & WS_DISABLED) {
        text = GetSysColor(COLOR_GRAYTEXT);
    }
    if (highlighted) {
        bool active = focused || item == dropTarget;
        dc.SetBrush(wxBrush(ToWxColour(GetSysColor(active ? COLOR_HIGHLIGHT : COLOR_3DFACE))));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(WxRect(label));
        // Set after the disabled colour, so a highlighted row's text stays readable against its
        // fill.
        text = GetSysColor(active ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    }
    dc.SetTextForeground(ToWxColour(text));
    wxFont font = h->native->GetFont();
    if (item->state & TVIS_BOLD) {
        wxFont bold = font;
        bold.SetWeight(wxFONTWEIGHT_BOLD);
        dc.SetFont(bold);
    }
    DrawControlText(dc, item->text, CRect(label.left + 2, label.top, label.right, label.bottom),
                    tf::VCenter | tf::SingleLine | tf::NoPrefix);
    if (item->state & TVIS_BOLD) {
        // Later rows share this DC and count on finding the normal font in it.
        dc.SetFont(font);
    }
    if (item == selected && focused && !dropTarget) {
        wxRendererNative::Get().DrawFocusRect(h->native, dc, WxRect(label), 0);
    }
}

// Returns a new image list that the caller must delete, or nullptr when the item isn't live or no
// memory DC can be created.
CImageList* TreeViewClass::DragImage(HWND h, _TREEITEM* item) {
    if (!Valid(item)) {
        return nullptr;
    }
    CSize img = ImageListSize(images[TVSIL_NORMAL]);
    int textW = TextWidth(h, item->text) + 6;
    // With an image 16 wide and a label of 40, textW is 46 and the width 16 + 3 + 46 = 65. The
    // text rectangle below then starts at 21, leaving 44 for the label.
    int width = img.cx + (img.cx ? 3 : 0) + textW;
    int height = std::max<int>(RowHeight(h), img.cy);
    CDC mem;
    if (!mem.CreateCompatibleDC(nullptr)) {
        return nullptr;
    }
    CBitmap picture;
    picture.CreateBitmap(width, height, 1, 32, nullptr);
    CBitmap* oldBitmap = mem.SelectObject(&picture);
    mem.FillSolidRect(0, 0, width, height, GetSysColor(COLOR_WINDOW));
    if (images[TVSIL_NORMAL] && mem.GetCairo()) {
        DrawListImage(images[TVSIL_NORMAL], item->image, mem.GetCairo(), 0, (height - img.cy) / 2, 0);
    }
    if (void* font = HandleForFont(h)) {
        mem.SelectObject(reinterpret_cast<HGDIOBJ>(font));
    }
    mem.SetBkMode(TRANSPARENT);
    mem.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    CRect text(img.cx + (img.cx ? 3 : 0) + 2, 0, width, height);
    CString s = item->text;
    mem.DrawText(s, &text, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    // The bitmap must be out of the DC before the image list reads it, and before both are
    // destroyed on return.
    mem.SelectObject(oldBitmap);
    auto* result = new CImageList;
    result->Create(width, height, ILC_COLOR32, 1, 0);
    result->Add(&picture, CLR_NONE);
    return result;
}
} // namespace kv::ui
