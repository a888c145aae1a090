// The list view window class: items, columns, geometry, selection and the input that drives them.
#include "platform/ui/itemviews/ListViewClass.h"

#include "platform/gfx/Gdi.h"

#include <wx/timer.h>

#include <algorithm>

namespace kv::ui {
namespace {
// Added to the text height to give the header height: text 13 pixels high makes a header of 21.
constexpr int kHeaderPad = 8;
// Offset of the icon grid from the content's left and top edges. Placing icons, sizing the content
// and finding the shown range all count from it.
constexpr int kIconMargin = 2;

// The high bit of GetKeyState means the key is down. The low bit is the toggle state, so testing
// the whole value would also fire on a key that was merely pressed an odd number of times.
bool ShiftDown() {
    return (GetKeyState(VK_SHIFT) & 0x8000) != 0;
}
bool ControlDown() {
    return (GetKeyState(VK_CONTROL) & 0x8000) != 0;
}
} // namespace

// Gives null for a dead handle, a window without a class object or a window of another class.
// IsWindow has to come first, because the next test already reads through the handle.
ListViewClass* ListViewOf(HWND h) {
    return IsWindow(h) && h->cls ? dynamic_cast<ListViewClass*>(h->cls.get()) : nullptr;
}

// A handle that isn't a list view also gives 0, so 0 alone doesn't prove that a live list has not
// painted.
std::uint64_t ListPaintCount(const CListCtrl& list) {
    const ListViewClass* lv = ListViewOf(list.m_hWnd);
    return lv ? lv->paints : 0;
}

ListViewClass::ListViewClass() = default;
ListViewClass::~ListViewClass() = default;

wxWindow* ListViewClass::CreateNative(HWND h, wxWindow* parent, const CREATESTRUCT& cs) {
    self = h;
    // UpdateScrollBars makes the same LVS_NOSCROLL test, so a list created without bars isn't
    // asked to set them.
    long scroll = (cs.style & LVS_NOSCROLL) ? 0 : (wxVSCROLL | wxHSCROLL);
    wxWindow* w = CreatePlainChild(parent, cs, scroll);
    // Runs when the delay after a click on an already selected label has passed. Items may have
    // come and gone in the meantime; Insert and Delete move pressItem along and set it to -1 if
    // its item is gone, hence the range test here.
    MakeEditTimer(h, [this, h] {
        if (pressItem >= 0 && pressItem < static_cast<int>(items.size())) {
            BeginEdit(h, pressItem);
        }
    });
    return w;
}

// Compares the old style with h->style, so the handle must already carry the new style when this
// is called. A change of view resets scrolling, since row views count topRow in rows while the
// icon view scrolls by scrollY in pixels.
void ListViewClass::StyleChanged(HWND h, DWORD oldStyle, DWORD) {
    if ((oldStyle ^ h->style) & LVS_TYPEMASK) {
        topRow = 0;
        scrollX = 0;
        scrollY = 0;
    }
    UpdateScrollBars(h);
    Redraw(h);
}

// Geometry.
void ListViewClass::CheckFont(HWND h) const {
    // Needs a native window; both callers test for one first.
    const wxFont font = h->native->GetFont();
    // A height of 0 means that nothing has been measured yet. Otherwise the cached height holds
    // until the font differs.
    if (measuredTextHeight > 0 && font == measuredFont) {
        return;
    }
    int w = 0;
    int ht = 0;
    h->native->GetTextExtent(wxT("Ag"), &w, &ht);
    measuredFont = font;
    // At least 1, so that 0 keeps its meaning of not yet measured.
    measuredTextHeight = std::max(ht, 1);
    // Makes every cached label width stale at once. LabelWidth sees that an item's stamp no longer
    // matches and measures it again when next asked.
    ++fontGeneration;
}

// Before the native window exists there is no font to measure, so 13 pixels stand in.
int ListViewClass::TextHeight(HWND h) const {
    if (!h->native) {
        return 13;
    }
    CheckFont(h);
    return measuredTextHeight;
}

// Measures on demand and keeps the result in the item, which matters because ItemRect asks for it
// on each hit test of an icon. The cached width is good while its stamp equals fontGeneration;
// SetText sets the stamp to -1 when the label changes.
int ListViewClass::LabelWidth(HWND h, int i) const {
    if (!h->native || i < 0 || i >= static_cast<int>(items.size())) {
        return 0;
    }
    CheckFont(h);
    const ListItem& it = items[static_cast<size_t>(i)];
    if (it.labelWidthFont != fontGeneration) {
        it.labelWidth = TextWidth(h, Text(i, 0));
        it.labelWidthFont = fontGeneration;
    }
    return it.labelWidth;
}

// Zero outside the report view, so the row geometry can add it without asking which view is
// active.
int ListViewClass::HeaderHeight(HWND h) const {
    if (View(h) != LVS_REPORT || (h->style & LVS_NOCOLUMNHEADER)) {
        return 0;
    }
    return TextHeight(h) + kHeaderPad;
}

// An owner-drawn report uses the height the parent answered in Measure. Otherwise the tallest need
// wins: text 13 high asks for 17, a small image 32 high for 33, and a check box for at least 17.
int ListViewClass::RowHeight(HWND h) const {
    if ((h->style & LVS_OWNERDRAWFIXED) && View(h) == LVS_REPORT && measuredRow > 0) {
        return measuredRow;
    }
    int row = TextHeight(h) + 4;
    row = std::max(row, static_cast<int>(SmallImage().cy) + 1);
    row = std::max(row, static_cast<int>(StateImage().cy) + 1);
    if (Checkboxes()) {
        row = std::max(row, 17);
    }
    return row;
}

int ListViewClass::TotalWidth() const {
    int w = 0;
    for (const ListColumn& c : columns) {
        w += c.cx;
    }
    return w;
}

// Left edge in content coordinates, before horizontal scrolling. With widths 100, 50 and 80,
// column 2 starts at 150. Passing the column count gives the right edge of the last column, which
// HitTest relies on.
int ListViewClass::ColumnLeft(int col) const {
    int x = 0;
    for (int c = 0; c < col && c < static_cast<int>(columns.size()); ++c) {
        x += columns[static_cast<size_t>(c)].cx;
    }
    return x;
}

// A spacing component of 0 or less means automatic. For a 32 by 32 image and text 13 high that
// gives max(52, 75) = 75 across and 32 + 26 + 14 = 72 down, leaving room for two label lines.
CSize ListViewClass::Spacing(HWND h) const {
    CSize img = NormalImage();
    int cx = spacing.cx > 0 ? spacing.cx : std::max(static_cast<int>(img.cx) + 20, 75);
    int cy = spacing.cy > 0 ? spacing.cy : static_cast<int>(img.cy) + 2 * TextHeight(h) + 14;
    return CSize(cx, cy);
}

// Content coordinates, before scrolling. The index isn't checked, so the caller has to pass a
// valid one.
CPoint ListViewClass::IconPosition(HWND h, int i) const {
    if (items[static_cast<size_t>(i)].placed) {
        return items[static_cast<size_t>(i)].pos;
    }
    return IconPosition(h, i, Spacing(h), h->native ? h->native->GetClientSize() : wxSize(0, 0));
}

// Takes the spacing and client size from the caller so that a loop over many items computes them
// once.
CPoint ListViewClass::IconPosition(HWND h, int i, CSize sp, wxSize client) const {
    const ListItem& it = items[static_cast<size_t>(i)];
    if (it.placed) {
        return it.pos;
    }
    if (h->style & LVS_ALIGNLEFT) {
        // Left alignment fills columns from top to bottom. With a client height of 300 and cells
        // of 75 by 72 there are 4 rows, so item 5 lands in column 1, row 1, at (77, 74).
        int rows = std::max(1, client.y / std::max<int>(sp.cy, 1));
        return CPoint(kIconMargin + (i / rows) * sp.cx, kIconMargin + (i % rows) * sp.cy);
    }
    // Otherwise rows fill from left to right. With a client width of 320 and the same cells there
    // are 4 columns, so item 9 lands in column 1, row 2, at (77, 146). At least one column is
    // assumed even in a tiny window.
    int cols = std::max(1, client.x / std::max<int>(sp.cx, 1));
    return CPoint(kIconMargin + (i % cols) * sp.cx, kIconMargin + (i / cols) * sp.cy);
}

// Client coordinates, with scrolling already taken off. A bad index gives an all-zero rectangle,
// which SubItemRect uses to recognise it. Items scrolled out of view still get their rectangle,
// outside the visible part.
CRect ListViewClass::ItemRect(HWND h, int i, int code) const {
    if (i < 0 || i >= static_cast<int>(items.size())) {
        return CRect(0, 0, 0, 0);
    }
    const ListItem& it = items[static_cast<size_t>(i)];
    if (!RowView(h)) {
        CSize sp = Spacing(h);
        CSize img = NormalImage();
        CPoint p = IconPosition(h, i);
        p.x -= scrollX;
        p.y -= scrollY;
        CRect icon(p.x + (sp.cx - img.cx) / 2, p.y + 2, p.x + (sp.cx - img.cx) / 2 + img.cx,
                   p.y + 2 + img.cy);
        int th = TextHeight(h);
        const int textWidth = LabelWidth(h, i);
        // The label may take the cell's width less 2 and wraps to two lines at most. In a 75 pixel
        // cell a text 60 wide gives a 66 pixel label on one line; a text 90 wide gives 73 pixels
        // on two lines.
        int tw = std::min(textWidth + 6, static_cast<int>(sp.cx) - 2);
        int lines = textWidth + 6 > sp.cx - 2 ? 2 : 1;
        CRect label(p.x + (sp.cx - tw) / 2, icon.bottom + 2, p.x + (sp.cx - tw) / 2 + tw,
                    icon.bottom + 2 + lines * th + 2);
        switch (code) {
        case LVIR_ICON:
            return icon;
        case LVIR_LABEL:
            return label;
        default: {
            // Bounds span the icon's top to the label's bottom and the wider of the two across;
            // the empty rest of the cell doesn't belong to the item.
            CRect r = icon;
            r.left = std::min(icon.left, label.left);
            r.right = std::max(icon.right, label.right);
            r.bottom = label.bottom;
            return r;
        }
        }
    }
    int rowH = RowHeight(h);
    // With a header of 21, rows of 17 and topRow 3, item 5 starts at 21 + 2 * 17 = 55. Rows before
    // topRow get a top above the header's lower edge.
    int top = HeaderHeight(h) + (i - topRow) * rowH;
    int left = -scrollX;
    int width = View(h) == LVS_REPORT && !columns.empty() ? TotalWidth()
                                                          : (h->native ? h->native->GetClientSize().x : 0);
    if (View(h) != LVS_REPORT) {
        // Outside the report view a row is as wide as the client area, or wider if its label needs
        // more.
        width = std::max(width, LabelWidth(h, i) + static_cast<int>(SmallImage().cx) + 8);
    }
    CRect bounds(left, top, left + width, top + rowH);
    int col0Right = View(h) == LVS_REPORT && !columns.empty() ? left + columns[0].cx : bounds.right;
    // Indentation goes in steps of the small image's width, so it has no effect when that width is
    // 0. Check box, indent and state image all push the icon to the right.
    int x = left + CheckWidth() + it.indent * static_cast<int>(SmallImage().cx);
    if (StateImage().cx > 0) {
        x += StateImage().cx;
    }
    CRect icon(x, top, x + SmallImage().cx, top + rowH);
    // The label ends with the first column. When that column is narrower than the part up to the
    // icon, the right edge stops at the icon's right side.
    CRect label(icon.right + (SmallImage().cx > 0 ? 2 : 0), top, std::max(col0Right, icon.right), top + rowH);
    switch (code) {
    case LVIR_ICON:
        return icon;
    case LVIR_LABEL:
        return label;
    case LVIR_SELECTBOUNDS:
        // The whole row counts as the selection area just in the report view with full-row select;
        // otherwise it runs from the icon to the end of the label.
        if ((exStyle & LVS_EX_FULLROWSELECT) && View(h) == LVS_REPORT) {
            return bounds;
        }
        return CRect(icon.left, top, label.right, top + rowH);
    default:
        return bounds;
    }
}

CRect ListViewClass::SubItemRect(HWND h, int i, int sub, int code) const {
    // Column 0, and any column outside the report view, is the item itself, so ItemRect answers.
    if (sub <= 0 || View(h) != LVS_REPORT) {
        return ItemRect(h, i, code == LVIR_BOUNDS && sub <= 0 ? LVIR_BOUNDS : code);
    }
    CRect row = ItemRect(h, i, LVIR_BOUNDS);
    if (row.IsRectNull() || sub >= static_cast<int>(columns.size())) {
        return CRect(0, 0, 0, 0);
    }
    // The row's left edge already contains the horizontal scroll, so the content offset of the
    // column can simply be added.
    int left = row.left + ColumnLeft(sub);
    CRect cell(left, row.top, left + columns[static_cast<size_t>(sub)].cx, row.bottom);
    if (code == LVIR_ICON) {
        // Without LVS_EX_SUBITEMIMAGES the icon part has no width, but keeps its place at the
        // cell's left edge.
        cell.right = cell.left + ((exStyle & LVS_EX_SUBITEMIMAGES) ? SmallImage().cx : 0);
    }
    return cell;
}

CRect ListViewClass::ColumnHeaderRect(HWND h, int col) const {
    if (col < 0 || col >= static_cast<int>(columns.size())) {
        return CRect(0, 0, 0, 0);
    }
    // The header follows the horizontal scroll together with the rows, but stays at the top when
    // rows scroll vertically.
    int left = ColumnLeft(col) - scrollX;
    return CRect(left, 0, left + columns[static_cast<size_t>(col)].cx, HeaderHeight(h));
}

int ListViewClass::HitTest(HWND h, CPoint pt, UINT* flags, int* subItem) const {
    int hit = -1;
    int sub = 0;
    // Nonzero when the point lies outside the client area; the flags then name the side and no
    // item is looked for.
    UINT f = OutsideClient(h, pt, {LVHT_ABOVE, LVHT_BELOW, LVHT_TOLEFT, LVHT_TORIGHT});
    if (f == 0) {
        f = LVHT_NOWHERE;
        if (RowView(h)) {
            int header = HeaderHeight(h);
            // A point on the header belongs to no item and keeps LVHT_NOWHERE.
            if (pt.y >= header) {
                // The inverse of the row position in ItemRect. With header 21, rows of 17, topRow
                // 3 and y = 60, (60 - 21) / 17 = 2, so row 5 is hit.
                int row = topRow + (pt.y - header) / std::max(RowHeight(h), 1);
                if (row >= 0 && row < static_cast<int>(items.size())) {
                    CRect bounds = ItemRect(h, row, LVIR_BOUNDS);
                    if (pt.x >= bounds.left && pt.x < bounds.right) {
                        hit = row;
                        CRect icon = ItemRect(h, row, LVIR_ICON);
                        // Anything left of the icon counts as the state icon, which takes in the
                        // check box and also the indentation.
                        if (pt.x < icon.left) {
                            f = LVHT_ONITEMSTATEICON;
                        } else if (pt.x < icon.right) {
                            f = LVHT_ONITEMICON;
                        } else {
                            f = LVHT_ONITEMLABEL;
                        }
                        int x = pt.x - bounds.left;
                        for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
                            // ColumnLeft(c + 1) is the right edge of column c. The first column
                            // whose right edge lies beyond the point is the one hit; without
                            // columns the answer stays 0.
                            if (x < ColumnLeft(c + 1)) {
                                sub = c;
                                break;
                            }
                        }
                    }
                }
            }
        } else {
            // Goes from the last item to the first, so where icons overlap the one with the higher
            // index is hit.
            for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
                if (ItemRect(h, i, LVIR_ICON).PtInRect(pt)) {
                    hit = i;
                    f = LVHT_ONITEMICON;
                    break;
                }
                if (ItemRect(h, i, LVIR_LABEL).PtInRect(pt)) {
                    hit = i;
                    f = LVHT_ONITEMLABEL;
                    break;
                }
            }
        }
    }
    if (flags) {
        *flags = f;
    }
    if (subItem) {
        *subItem = sub;
    }
    return hit;
}

// Counts only rows that fit completely: a client height of 200 with a 21 pixel header and rows of
// 17 gives 10. It can be 0 in a very low window, so code that steps by pages raises it to at least
// 1.
int ListViewClass::RowsPerPage(HWND h) const {
    if (!h->native) {
        return 0;
    }
    int avail = h->native->GetClientSize().y - HeaderHeight(h);
    return std::max(avail / std::max(RowHeight(h), 1), 0);
}

bool ListViewClass::AnyPlaced() const {
    return std::any_of(items.begin(), items.end(), [](const ListItem& it) { return it.placed; });
}

CSize ListViewClass::ContentSize(HWND h) const {
    const int count = static_cast<int>(items.size());
    // For rows the width matters in the report view alone; the others report 0 and so don't scroll
    // sideways.
    if (RowView(h)) {
        int width = View(h) == LVS_REPORT ? TotalWidth() : 0;
        return CSize(width, count * RowHeight(h));
    }
    CSize sp = Spacing(h);
    wxSize client = h->native ? h->native->GetClientSize() : wxSize(0, 0);
    if (count == 0) {
        return CSize(0, 0);
    }
    if (!AnyPlaced()) {
        // The grid's extent follows from the count alone.
        const CPoint last = IconPosition(h, count - 1, sp, client);
        if (h->style & LVS_ALIGNLEFT) {
            const int rows = std::min(count, std::max(1, client.y / std::max<int>(sp.cy, 1)));
            return CSize(last.x + sp.cx, kIconMargin + rows * sp.cy);
        }
        // With 10 items, 4 columns and cells of 75 by 72, the last icon is at (77, 146), so the
        // content is 2 + 4 * 75 = 302 wide and 146 + 72 = 218 high.
        const int cols = std::min(count, std::max(1, client.x / std::max<int>(sp.cx, 1)));
        return CSize(kIconMargin + cols * sp.cx, last.y + sp.cy);
    }
    CSize size(0, 0);
    // One hand-placed icon can lie anywhere, so each item has to be visited to find the extent.
    // Items without a place of their own still count with their grid cell.
    for (int i = 0; i < count; ++i) {
        CPoint p = IconPosition(h, i, sp, client);
        size.cx = std::max<int>(size.cx, p.x + sp.cx);
        size.cy = std::max<int>(size.cy, p.y + sp.cy);
    }
    return size;
}

// Starts with the full range and narrows it only for an unplaced grid filled row by row. In the
// other cases the index says too little about where an icon is, and the full range stands.
void ListViewClass::ShownIcons(HWND h, int& first, int& last) const {
    const int count = static_cast<int>(items.size());
    first = 0;
    last = count - 1;
    if (count == 0 || !h->native || AnyPlaced() || (h->style & LVS_ALIGNLEFT)) {
        return;
    }
    const CSize sp = Spacing(h);
    const wxSize client = h->native->GetClientSize();
    // Has to be the same column count that IconPosition uses, or the range would miss icons that
    // are in view.
    const int cols = std::max(1, client.x / std::max<int>(sp.cx, 1));
    const int rowH = std::max<int>(sp.cy, 1);
    // A label may reach below its cell: one row more above.
    const int top = std::max((scrollY - kIconMargin) / rowH - 1, 0);
    // One row is added below as well. With scrollY 360, client height 300, cells 72 high, 4
    // columns and 100 items, top is 3 and bottom is 10, so the range is items 12 to 43.
    const int bottom = (scrollY + client.y - kIconMargin) / rowH + 1;
    first = std::min(top * cols, count - 1);
    last = std::min((bottom + 1) * cols - 1, count - 1);
}

// Also brings the scroll positions back into range, so call it after anything that changes the
// number of items, the sizes or the view.
void ListViewClass::UpdateScrollBars(HWND h) {
    if (!h->native || !h->wnd || (h->style & LVS_NOSCROLL)) {
        return;
    }
    // Setting a bar can change the client size and lead back here before the first pass is done;
    // the flag ends that recursion. It is a single flag shared by all list views.
    static bool busy = false;
    if (busy) {
        return;
    }
    busy = true;
    wxSize client = h->native->GetClientSize();
    CSize content = ContentSize(h);
    if (RowView(h)) {
        int perPage = std::max(RowsPerPage(h), 1);
        // Keeps the last page full: 50 rows with 10 to a page allow topRow to reach 40. When
        // everything fits, it goes back to 0.
        topRow = std::clamp(topRow, 0, std::max(static_cast<int>(items.size()) - perPage, 0));
        SetScrollBar(h, SB_VERT, static_cast<int>(items.size()), perPage, topRow);
    } else {
        scrollY = std::clamp(scrollY, 0, std::max<int>(content.cy - client.y, 0));
        SetScrollBar(h, SB_VERT, content.cy, client.y, scrollY);
    }
    // The icon view passes a width of 0, which forces scrollX to 0 here.
    int width = RowView(h) ? content.cx : 0;
    scrollX = std::clamp(scrollX, 0, std::max(width - client.x, 0));
    SetScrollBar(h, SB_HORZ, width, client.x, scrollX);
    busy = false;
}

// The scrolling code goes through here. The wanted position is stored first, UpdateScrollBars
// limits it, and comparing with the old values then shows whether anything really moved, so
// scrolling against an end causes no repaint.
void ListViewClass::ScrollTo(HWND h, int row, int x, int y) {
    int oldRow = topRow;
    int oldX = scrollX;
    int oldY = scrollY;
    topRow = std::max(row, 0);
    scrollX = std::max(x, 0);
    scrollY = std::max(y, 0);
    UpdateScrollBars(h);
    if (topRow != oldRow || scrollX != oldX || scrollY != oldY) {
        // The editor sits at a fixed spot over its label. Once the content moves it would cover
        // another item, so it is closed and its text is offered to the parent.
        if (edit.IsOpen()) {
            edit.Close(true);
        }
        Redraw(h);
    }
}

bool ListViewClass::EnsureVisible(HWND h, int i) {
    if (i < 0 || i >= static_cast<int>(items.size()) || !h->native) {
        return false;
    }
    if (RowView(h)) {
        int perPage = std::max(RowsPerPage(h), 1);
        int row = topRow;
        if (i < row) {
            row = i;
        } else if (i >= row + perPage) {
            // Scrolls by the least amount that shows the row at the bottom: with topRow 5 and 10
            // rows to a page, item 20 makes topRow 11. A row already in view leaves the position
            // alone.
            row = i - perPage + 1;
        }
        ScrollTo(h, row, scrollX, scrollY);
        return true;
    }
    // These are client coordinates, so a negative top is exactly the distance by which the icon is
    // scrolled off.
    CRect r = ItemRect(h, i, LVIR_BOUNDS);
    int y = scrollY;
    wxSize client = h->native->GetClientSize();
    if (r.top < 0) {
        y += r.top;
    } else if (r.bottom > client.y) {
        // Moves by what sticks out below, but not beyond the item's own top, so an item taller
        // than the window shows its beginning. In a window 300 high an item from 280 to 350
        // scrolls by 50.
        y += std::min<int>(r.bottom - client.y, r.top);
    }
    ScrollTo(h, topRow, scrollX, y);
    return true;
}

// Items.
CString ListViewClass::Text(int i, int sub) const {
    if (i < 0 || i >= static_cast<int>(items.size()) || sub < 0) {
        return CString();
    }
    const auto& texts = items[static_cast<size_t>(i)].texts;
    // An item stores texts only up to the highest column that was set; a later column reads as
    // empty.
    return sub < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(sub)] : CString();
}

void ListViewClass::SetText(int i, int sub, const CString& text) {
    if (i < 0 || i >= static_cast<int>(items.size()) || sub < 0) {
        return;
    }
    auto& texts = items[static_cast<size_t>(i)].texts;
    if (sub >= static_cast<int>(texts.size())) {
        // Grows the list just far enough; columns skipped on the way get empty texts.
        texts.resize(static_cast<size_t>(sub) + 1);
    }
    texts[static_cast<size_t>(sub)] = text;
    if (sub == 0) {
        // Column 0 is the label whose width is cached, so a new text has to make that width stale.
        items[static_cast<size_t>(i)].labelWidthFont = -1;
    }
}

// Returns the index the item really got, which can differ from the one asked for, so callers
// should go on with the returned value.
int ListViewClass::Insert(HWND h, const LVITEM& in) {
    ListItem item;
    item.texts.resize(1);
    if ((in.mask & LVIF_TEXT) && in.pszText) {
        item.texts[0] = CString(in.pszText);
    }
    if (in.mask & LVIF_IMAGE) {
        item.image = in.iImage;
    }
    if (in.mask & LVIF_PARAM) {
        item.data = in.lParam;
    }
    if (in.mask & LVIF_STATE) {
        // The initial state is stored directly, without LVN_ITEMCHANGING or LVN_ITEMCHANGED.
        item.state = in.state & in.stateMask;
    }
    if (in.mask & LVIF_INDENT) {
        item.indent = in.iIndent;
    }
    // With check boxes on, an item that brings no state image of its own starts with image 1, the
    // unchecked one.
    if (Checkboxes() && !(item.state & LVIS_STATEIMAGEMASK)) {
        item.state |= INDEXTOSTATEIMAGEMASK(1);
    }
    // An index beyond the end appends: asking for 100 in a list of 3 gives 3. A negative index
    // inserts at the front.
    int index = std::clamp(in.iItem, 0, static_cast<int>(items.size()));
    // A sort style overrides the requested index. The scan stops at the first item that must come
    // after the new one, so equal texts keep their order of insertion. It counts on the existing
    // items being in order.
    if (h->style & (LVS_SORTASCENDING | LVS_SORTDESCENDING)) {
        bool descending = (h->style & LVS_SORTDESCENDING) != 0;
        index = 0;
        while (index < static_cast<int>(items.size())) {
            int c = item.texts[0].CompareNoCase(items[static_cast<size_t>(index)].texts[0]);
            if (descending ? c > 0 : c < 0) {
                break;
            }
            ++index;
        }
    }
    items.insert(items.begin() + index, std::move(item));
    // These members hold item indexes, so those at or behind the insertion point move up by one.
    // The value -1 for none is below any index and stays as it is. A new member that stores an
    // index belongs in this list and in the one in Delete.
    for (int* p : {&hot, &mark, &editItem, &pressItem}) {
        if (*p >= index) {
            ++*p;
        }
    }
    // Sent when the item is already in the list, so the handler can query it by index.
    NMLISTVIEW nm;
    nm.iItem = index;
    nm.lParam = items[static_cast<size_t>(index)].data;
    NotifyParent(h, nm.hdr, LVN_INSERTITEM);
    UpdateScrollBars(h);
    Redraw(h);
    return index;
}

bool ListViewClass::Delete(HWND h, int i) {
    if (i < 0 || i >= static_cast<int>(items.size())) {
        return false;
    }
    // Ends the edit while the item still exists, so that the LVN_ENDLABELEDIT this causes still
    // refers to the right row.
    if (editItem == i) {
        CancelEdit();
    }
    NMLISTVIEW nm;
    nm.iItem = i;
    nm.lParam = items[static_cast<size_t>(i)].data;
    std::uint64_t serial = h->serial;
    // Sent before the removal, so the parent can still read the item and release what its data
    // refers to.
    NotifyParent(h, nm.hdr, LVN_DELETEITEM);
    // The handler may have destroyed the window or deleted items itself. The serial taken before
    // the call tells whether this is still the same live window.
    if (!IsLive(h, serial) || i >= static_cast<int>(items.size())) {
        return false;
    }
    items.erase(items.begin() + i);
    // The reverse of the step in Insert: an index of the removed item becomes -1, and later ones
    // move down by one.
    for (int* p : {&hot, &mark, &editItem, &pressItem}) {
        if (*p == i) {
            *p = -1;
        } else if (*p > i) {
            --*p;
        }
    }
    UpdateScrollBars(h);
    Redraw(h);
    return true;
}

void ListViewClass::DeleteAll(HWND h) {
    CancelEdit();
    NMLISTVIEW nm;
    nm.iItem = -1;
    std::uint64_t serial = h->serial;
    LRESULT suppress = NotifyParent(h, nm.hdr, LVN_DELETEALLITEMS);
    if (!IsLive(h, serial)) {
        return;
    }
    // A nonzero answer to LVN_DELETEALLITEMS means that the parent doesn't want an LVN_DELETEITEM
    // for each item. Otherwise they go out with the items still in place, so each index is valid
    // when it is reported.
    if (!suppress) {
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            NMLISTVIEW one;
            one.iItem = i;
            one.lParam = items[static_cast<size_t>(i)].data;
            NotifyParent(h, one.hdr, LVN_DELETEITEM);
            if (!IsLive(h, serial)) {
                return;
            }
        }
    }
    items.clear();
    hot = mark = editItem = pressItem = -1;
    topRow = scrollX = scrollY = 0;
    UpdateScrollBars(h);
    Redraw(h);
}

// Changes only the bits in the mask: old state 0x1001 with state 0x2 and mask 0x3 becomes 0x1002.
// Nothing is sent when the result equals the old state. False means a bad index, a veto or a list
// that changed under the call.
bool ListViewClass::SetState(HWND h, int i, UINT state, UINT mask) {
    if (i < 0 || i >= static_cast<int>(items.size())) {
        return false;
    }
    UINT old = items[static_cast<size_t>(i)].state;
    UINT next = (old & ~mask) | (state & mask);
    if (next == old) {
        return true;
    }
    // In a single-selection list the others are cleared before the new item is selected. The inner
    // calls only clear the bit and so don't come back into this branch.
    if ((h->style & LVS_SINGLESEL) && (next & LVIS_SELECTED) && !(old & LVIS_SELECTED)) {
        for (int j = 0; j < static_cast<int>(items.size()); ++j) {
            if (j != i && (items[static_cast<size_t>(j)].state & LVIS_SELECTED)) {
                SetState(h, j, 0, LVIS_SELECTED);
            }
        }
    }
    // Focus belongs to one item whatever the selection style, so it is taken away from the others
    // in the same manner.
    if ((next & LVIS_FOCUSED) && !(old & LVIS_FOCUSED)) {
        for (int j = 0; j < static_cast<int>(items.size()); ++j) {
            if (j != i && (items[static_cast<size_t>(j)].state & LVIS_FOCUSED)) {
                SetState(h, j, 0, LVIS_FOCUSED);
            }
        }
    }
    // The inner calls sent notifications, and a handler may have removed items, so the index is
    // checked again before it is used.
    if (i >= static_cast<int>(items.size())) {
        return false;
    }
    NMLISTVIEW nm;
    nm.iItem = i;
    nm.uNewState = next;
    nm.uOldState = old;
    nm.uChanged = LVIF_STATE;
    nm.lParam = items[static_cast<size_t>(i)].data;
    std::uint64_t serial = h->serial;
    // A nonzero answer to LVN_ITEMCHANGING vetoes the change, and the item keeps its old state.
    if (NotifyParent(h, nm.hdr, LVN_ITEMCHANGING) != 0 || !IsLive(h, serial) ||
        i >= static_cast<int>(items.size())) {
        return false;
    }
    items[static_cast<size_t>(i)].state = next;
    NMLISTVIEW done;
    done.iItem = i;
    done.uNewState = next;
    done.uOldState = old;
    done.uChanged = LVIF_STATE;
    done.lParam = items[static_cast<size_t>(i)].data;
    NotifyParent(h, done.hdr, LVN_ITEMCHANGED);
    // The handler of LVN_ITEMCHANGED may destroy the window. The result is still true in that
    // case, so a caller that goes on working with the list has to test IsLive itself.
    if (IsLive(h, serial)) {
        Redraw(h);
    }
    return true;
}

void ListViewClass::SelectOnly(HWND h, int i) {
    std::uint64_t serial = h->serial;
    for (int j = 0; j < static_cast<int>(items.size()) && IsLive(h, serial); ++j) {
        // Deselects the others first, each with its own notifications, and checks after each that
        // the window is still there.
        if (j != i && (items[static_cast<size_t>(j)].state & LVIS_SELECTED)) {
            SetState(h, j, 0, LVIS_SELECTED);
        }
    }
    if (IsLive(h, serial) && i >= 0) {
        SetState(h, i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        // The mark is the fixed end from which a later Shift click or Shift key extends the
        // selection.
        mark = i;
    }
}

void ListViewClass::Focus(HWND h, int i) {
    SetState(h, i, LVIS_FOCUSED, LVIS_FOCUSED);
}

// The ends may come in either order: 5 and 2 select items 2 to 5 and deselect the rest. The focus
// goes to the second end while the mark stays, so the next Shift step extends from the same
// anchor.
void ListViewClass::SelectRange(HWND h, int from, int to) {
    int lo = std::min(from, to);
    int hi = std::max(from, to);
    std::uint64_t serial = h->serial;
    for (int j = 0; j < static_cast<int>(items.size()) && IsLive(h, serial); ++j) {
        bool in = j >= lo && j <= hi;
        SetState(h, j, in ? LVIS_SELECTED : 0, LVIS_SELECTED);
    }
    if (IsLive(h, serial)) {
        Focus(h, to);
    }
}

int ListViewClass::FocusedItem() const {
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        if (items[static_cast<size_t>(i)].state & LVIS_FOCUSED) {
            return i;
        }
    }
    return -1;
}

// Marks the whole client area for repainting without erasing the background. Painting follows
// later, so several calls in a row cost little.
void ListViewClass::Redraw(HWND h) {
    if (h->native) {
        h->native->Refresh(false);
    }
}

// Label editing.
CEdit* ListViewClass::BeginEdit(HWND h, int i) {
    // Cancels a delayed edit that is still pending, so the same click can't open a second editor.
    editTimer->Stop();
    // Closing the old editor notifies the parent, whose handler may delete items or the window.
    // That is why the index and the handle are checked only after this.
    if (edit.IsOpen()) {
        edit.Close(true);
    }
    if (i < 0 || i >= static_cast<int>(items.size()) || !IsWindow(h)) {
        return nullptr;
    }
    // Has to come before the rectangle is computed, because scrolling moves the label.
    EnsureVisible(h, i);
    CRect rc = ItemRect(h, i, LVIR_LABEL);
    // In the icon view the editor takes the cell's width less 2 instead of the label's, so a short
    // name has room to grow.
    if (!RowView(h)) {
        CSize sp = Spacing(h);
        CPoint p = IconPosition(h, i);
        rc.left = p.x - scrollX + 1;
        rc.right = rc.left + sp.cx - 2;
        rc.bottom = rc.top + TextHeight(h) + 6;
    } else {
        rc.bottom = rc.top + std::max(RowHeight(h), TextHeight(h) + 6);
    }
    std::uint64_t serial = h->serial;
    // The callback reads editItem when the editor closes and doesn't capture i: rows inserted or
    // deleted meanwhile have moved editItem along with its item. The serial keeps a late callback
    // off a window that is gone.
    editItem = i;
    if (!edit.Open(h->wnd, rc, Text(i, 0), [this, h, serial](const CString* text) {
            if (IsLive(h, serial)) {
                EndEdit(h, editItem, text);
            }
        })) {
        editItem = -1;
        return nullptr;
    }
    // The parent is asked once the editor is open, so its handler can already reach the editor. A
    // nonzero answer discards it again.
    NMLVDISPINFO nm;
    nm.item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE;
    nm.item.iItem = i;
    // The local copy owns the buffer behind pszText and has to live until NotifyParent returns.
    CString current = Text(i, 0);
    nm.item.pszText = current.GetBuffer();
    nm.item.cchTextMax = current.GetLength();
    nm.item.lParam = items[static_cast<size_t>(i)].data;
    nm.item.state = items[static_cast<size_t>(i)].state;
    LRESULT refuse = NotifyParent(h, nm.hdr, LVN_BEGINLABELEDIT);
    current.ReleaseBuffer();
    if (!IsLive(h, serial)) {
        return nullptr;
    }
    if (refuse) {
        edit.Discard();
        editItem = -1;
        return nullptr;
    }
    // The handler may have closed the editor itself, in which case null is returned. The editor is
    // a member of this object, so callers must not delete it.
    return edit.IsOpen() ? &edit : nullptr;
}

// Reached from the editor's closing callback. A null text means cancelled; the parent is told, but
// the label stays. A finished text is stored only if the parent answers nonzero.
void ListViewClass::EndEdit(HWND h, int i, const CString* text) {
    // Cleared before the parent is notified, so that a handler which deletes this item doesn't try
    // to cancel the same edit again.
    editItem = -1;
    if (i < 0 || i >= static_cast<int>(items.size())) {
        return;
    }
    // A private copy gives the handler a writable buffer. What the buffer holds after the call is
    // what gets stored.
    CString value = text ? *text : CString();
    NMLVDISPINFO nm;
    nm.item.mask = LVIF_TEXT;
    nm.item.iItem = i;
    nm.item.pszText = text ? value.GetBuffer() : nullptr;
    nm.item.cchTextMax = text ? value.GetLength() : 0;
    nm.item.lParam = items[static_cast<size_t>(i)].data;
    std::uint64_t serial = h->serial;
    LRESULT accept = NotifyParent(h, nm.hdr, LVN_ENDLABELEDIT);
    if (text) {
        value.ReleaseBuffer();
    }
    if (IsLive(h, serial) && text && accept && i < static_cast<int>(items.size())) {
        SetText(i, 0, value);
        Redraw(h);
    }
}

// Stops a pending delayed edit too; otherwise a click just before a deletion could still open an
// editor afterwards.
void ListViewClass::CancelEdit() {
    if (editTimer) {
        editTimer->Stop();
    }
    if (edit.IsOpen()) {
        edit.Close(false);
    }
}

// Asks the parent once for the height of an owner-drawn row; RowHeight then uses the answer in the
// report view.
void ListViewClass::Measure(HWND h) {
    if (!(h->style & LVS_OWNERDRAWFIXED)) {
        return;
    }
    HWND target = ParentOrOwner(h);
    if (!IsWindow(target)) {
        return;
    }
    MEASUREITEMSTRUCT mis;
    mis.CtlType = ODT_LISTVIEW;
    mis.CtlID = static_cast<UINT>(h->id);
    // Offers the current height, so a parent that doesn't handle the message leaves it as it is.
    mis.itemHeight = static_cast<UINT>(RowHeight(h));
    Send(target, WM_MEASUREITEM, static_cast<WPARAM>(h->id), reinterpret_cast<LPARAM>(&mis));
    measuredRow = static_cast<int>(mis.itemHeight);
}

// Input.
void ListViewClass::OnScroll(HWND h, bool vertical, UINT code) {
    wxSize client = h->native ? h->native->GetClientSize() : wxSize(0, 0);
    if (vertical) {
        if (edit.IsOpen()) {
            edit.Close(true);
        }
        // A line is one row, or half a cell in the icon view: 36 pixels for cells 72 high.
        int line = RowView(h) ? 1 : Spacing(h).cy / 2;
        int page = RowView(h) ? std::max(RowsPerPage(h), 1) : std::max(client.y, 1);
        std::optional<int> pos =
            ScrolledPosition(code, RowView(h) ? topRow : scrollY, line, page, h->vscroll.nTrackPos);
        // No value means that this scroll code moves nothing.
        if (!pos) {
            return;
        }
        if (RowView(h)) {
            ScrollTo(h, *pos, scrollX, scrollY);
        } else {
            ScrollTo(h, topRow, scrollX, *pos);
        }
        return;
    }
    if (std::optional<int> pos =
            ScrolledPosition(code, scrollX, 16, std::max(client.x, 1), h->hscroll.nTrackPos)) {
        ScrollTo(h, topRow, *pos, scrollY);
    }
}

void ListViewClass::OnWheel(HWND h, int notches) {
    if (RowView(h)) {
        // A notch moves three rows and a positive one goes up: from topRow 10 to 7. ScrollTo takes
        // care of the ends.
        ScrollTo(h, topRow - notches * 3, scrollX, scrollY);
    } else {
        ScrollTo(h, topRow, scrollX, scrollY - notches * Spacing(h).cy / 2);
    }
}

bool ListViewClass::OnChar(HWND h, char16_t c) {
    // Control characters are swallowed. The test for an empty list also keeps the modulo below
    // from dividing by zero.
    if (c < 0x20 || items.empty()) {
        return true;
    }
    // Typing a letter moves to the next item that starts with it.
    int start = FocusedItem();
    int count = static_cast<int>(items.size());
    CString prefix(c);
    for (int n = 1; n <= count; ++n) {
        // Begins behind the focused item, wraps round and tries the focused item last: with 5
        // items and focus on 3 the order is 4, 0, 1, 2, 3. Without focus the start is -1, so the
        // search begins at 0.
        int i = (start + n) % count;
        if (Text(i, 0).Left(1).CompareNoCase(prefix) == 0) {
            SelectOnly(h, i);
            EnsureVisible(h, i);
            break;
        }
    }
    return true;
}

// True means the key has been dealt with; keys not listed in the switch return false. The moving
// keys just compute a target, which is limited, selected and scrolled into view at the end.
bool ListViewClass::OnKey(HWND h, UINT vk) {
    NMLVKEYDOWN nm;
    nm.wVKey = static_cast<WORD>(vk);
    std::uint64_t serial = h->serial;
    NotifyParent(h, nm.hdr, LVN_KEYDOWN);
    if (!IsLive(h, serial) || items.empty()) {
        return true;
    }
    int count = static_cast<int>(items.size());
    int focus = FocusedItem();
    int target = focus;
    int perPage = std::max(RowsPerPage(h), 1);
    int perRow = 1;
    if (!RowView(h) && h->native) {
        // In the icon view, Up and Down step by the number of icons in a row, computed as
        // IconPosition does for rows filled left to right.
        perRow = std::max(1, h->native->GetClientSize().x / std::max<int>(Spacing(h).cx, 1));
    }
    switch (vk) {
    case VK_UP:
        // With no focused item, Up and Down both go to the first one.
        target = focus < 0 ? 0 : focus - perRow;
        break;
    case VK_DOWN:
        target = focus < 0 ? 0 : focus + perRow;
        break;
    case VK_LEFT:
        if (RowView(h)) {
            ScrollTo(h, topRow, scrollX - 16, scrollY);
            return true;
        }
        target = focus - 1;
        break;
    case VK_RIGHT:
        if (RowView(h)) {
            ScrollTo(h, topRow, scrollX + 16, scrollY);
            return true;
        }
        target = focus + 1;
        break;
    case VK_HOME:
        target = 0;
        break;
    case VK_END:
        target = count - 1;
        break;
    case VK_PRIOR:
        target = focus - perPage;
        break;
    case VK_NEXT:
        target = focus + perPage;
        break;
    case VK_F2:
        if ((h->style & LVS_EDITLABELS) && focus >= 0) {
            BeginEdit(h, focus);
        }
        return true;
    case VK_RETURN: {
        NMHDR hdr;
        NotifyParent(h, hdr, NM_RETURN);
        return true;
    }
    case VK_SPACE:
        if (Checkboxes() && focus >= 0) {
            UINT st = items[static_cast<size_t>(focus)].state & LVIS_STATEIMAGEMASK;
            // Image 2 goes to 1, and anything else goes to 2, so an item without a state image
            // becomes checked.
            SetState(h, focus, INDEXTOSTATEIMAGEMASK(st == INDEXTOSTATEIMAGEMASK(2) ? 1 : 2),
                     LVIS_STATEIMAGEMASK);
        } else if (focus >= 0) {
            SetState(h, focus, LVIS_SELECTED, LVIS_SELECTED);
        }
        return true;
    case 'A':
        // Each change notifies the parent, so the loop stops once the window is gone.
        // Single-selection lists ignore the key.
        if (ControlDown() && !(h->style & LVS_SINGLESEL)) {
            for (int j = 0; j < count && IsLive(h, serial); ++j) {
                SetState(h, j, LVIS_SELECTED, LVIS_SELECTED);
            }
        }
        return true;
    default:
        return false;
    }
    // Steps past either end stop at the first or last item: with 4 icons in a row, Up from item 2
    // gives -2 and ends at 0.
    target = std::clamp(target, 0, count - 1);
    // Shift selects from the mark to the target, Ctrl moves just the focus and leaves the
    // selection alone, and a plain key selects the target alone and makes it the new mark.
    if (ShiftDown() && !(h->style & LVS_SINGLESEL)) {
        SelectRange(h, mark >= 0 ? mark : target, target);
    } else if (ControlDown() && !(h->style & LVS_SINGLESEL)) {
        Focus(h, target);
    } else {
        SelectOnly(h, target);
    }
    if (IsLive(h, serial)) {
        EnsureVisible(h, target);
    }
    return true;
}

bool ListViewClass::OnMouse(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    CPoint pt = PointFromLParam(lParam);
    std::uint64_t serial = h->serial;
    UINT flags = 0;
    int sub = 0;
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: {
        bool hadFocus = false;
        if (!BeginPress(h, hadFocus)) {
            return true;
        }
        if (message == WM_LBUTTONDOWN && HeaderHeight(h) > 0 && pt.y < HeaderHeight(h)) {
            for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
                CRect r = ColumnHeaderRect(h, c);
                // Up to 3 pixels either side of a column's right edge start a resize. This is
                // tested for all columns before the click test, because the edge also lies inside
                // a header cell.
                if (std::abs(pt.x - r.right) <= 3) {
                    resizeColumn = c;
                    resizeStartX = pt.x;
                    resizeStartWidth = columns[static_cast<size_t>(c)].cx;
                    // Capture keeps the mouse messages coming when the pointer leaves the window
                    // during the resize.
                    h->wnd->SetCapture();
                    return true;
                }
            }
            for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
                if (ColumnHeaderRect(h, c).PtInRect(pt)) {
                    NMLISTVIEW nm;
                    nm.iItem = -1;
                    nm.iSubItem = c;
                    NotifyParent(h, nm.hdr, LVN_COLUMNCLICK);
                    return true;
                }
            }
            return true;
        }
        int hit = HitTest(h, pt, &flags, &sub);
        bool multi = !(h->style & LVS_SINGLESEL);
        // Toggling the check box doesn't end the press; the item is selected below like any other.
        // Testing hit first matters because the flag's value also stands for a point above the
        // window.
        if (hit >= 0 && Checkboxes() && (flags & LVHT_ONITEMSTATEICON) && message == WM_LBUTTONDOWN) {
            UINT st = items[static_cast<size_t>(hit)].state & LVIS_STATEIMAGEMASK;
            SetState(h, hit, INDEXTOSTATEIMAGEMASK(st == INDEXTOSTATEIMAGEMASK(2) ? 1 : 2),
                     LVIS_STATEIMAGEMASK);
        }
        if (!IsLive(h, serial)) {
            return true;
        }
        if (hit >= 0) {
            const ListItem& it = items[static_cast<size_t>(hit)];
            // Must be worked out before the selection changes below. It holds only if the list
            // already had the focus and this was the one selected item, so a first click selects
            // and a later one may start an edit.
            bool wasCurrent = hadFocus && (it.state & LVIS_SELECTED) && (it.state & LVIS_FOCUSED) &&
                              GetSelectedCountOf() == 1;
            if (message == WM_RBUTTONDOWN) {
                // A right click on a selected item keeps the whole selection, so a context menu
                // can act on all of it.
                if (!(it.state & LVIS_SELECTED)) {
                    SelectOnly(h, hit);
                } else {
                    Focus(h, hit);
                }
            } else if (multi && ControlDown()) {
                // Ctrl toggles the selection of this item, gives it the focus either way and makes
                // it the new mark.
                SetState(h, hit, (it.state & LVIS_SELECTED) ? LVIS_FOCUSED : (LVIS_SELECTED | LVIS_FOCUSED),
                         LVIS_SELECTED | LVIS_FOCUSED);
                mark = hit;
            } else if (multi && ShiftDown()) {
                SelectRange(h, mark >= 0 ? mark : hit, hit);
            } else {
                SelectOnly(h, hit);
            }
            if (!IsLive(h, serial)) {
                return true;
            }
            // Remembers that releasing the button may start an edit. A drag or a double click
            // takes this back.
            editOnRelease = message == WM_LBUTTONDOWN && wasCurrent && (h->style & LVS_EDITLABELS) &&
                            (flags & LVHT_ONITEMLABEL) && !ControlDown() && !ShiftDown();
        } else if (!ControlDown() && !ShiftDown()) {
            // A plain click on empty space clears the selection but leaves the focus where it is.
            // With Ctrl or Shift held nothing changes.
            for (int j = 0; j < static_cast<int>(items.size()) && IsLive(h, serial); ++j) {
                if (items[static_cast<size_t>(j)].state & LVIS_SELECTED) {
                    SetState(h, j, 0, LVIS_SELECTED);
                }
            }
            editOnRelease = false;
        }
        if (!IsLive(h, serial)) {
            return true;
        }
        pressItem = hit;
        pressPoint = pt;
        dragging = false;
        if (message == WM_LBUTTONDOWN) {
            pressed = true;
        } else {
            rightPressed = true;
        }
        h->wnd->SetCapture();
        return true;
    }
    case WM_MOUSEMOVE: {
        if (resizeColumn >= 0) {
            // The width follows the distance from the press, so the column doesn't jump when it is
            // grabbed beside the edge. It stops at 0: grabbed at x = 100 with width 100, moving to
            // 60 gives 60.
            columns[static_cast<size_t>(resizeColumn)].cx =
                std::max(resizeStartWidth + pt.x - resizeStartX, 0);
            UpdateScrollBars(h);
            Redraw(h);
            return true;
        }
        if ((pressed || rightPressed) && !dragging && pressItem >= 0) {
            if (PastDragThreshold(pt)) {
                dragging = true;
                editOnRelease = false;
                bool right = rightPressed;
                // Press state and capture are given up before the parent is told, because it
                // usually takes the capture for its own dragging. The later button-up then finds
                // no press and is ignored.
                pressed = rightPressed = false;
                ReleaseOwnCapture(h);
                NMLISTVIEW nm;
                nm.iItem = pressItem;
                nm.ptAction = pressPoint;
                nm.lParam = pressItem < static_cast<int>(items.size())
                                ? items[static_cast<size_t>(pressItem)].data
                                : 0;
                NotifyParent(h, nm.hdr, right ? LVN_BEGINRDRAG : LVN_BEGINDRAG);
                return true;
            }
        }
        if (exStyle &
            (LVS_EX_TRACKSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_TWOCLICKACTIVATE | LVS_EX_UNDERLINEHOT)) {
            // Hot tracking costs a hit test on each move, so it runs only for the styles that show
            // it, and repaints only when the hot item changes.
            int hit = HitTest(h, pt, nullptr, nullptr);
            if (hit != hot) {
                hot = hit;
                Redraw(h);
            }
        }
        return true;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
        if (resizeColumn >= 0) {
            // Reset before the capture is released, since losing the capture sends
            // WM_CAPTURECHANGED, which resets it as well.
            resizeColumn = -1;
            ReleaseCapture();
            return true;
        }
        bool right = message == WM_RBUTTONUP;
        // A release without a matching press here, such as after a header click or the start of a
        // drag, is not reported as a click.
        if (right ? !rightPressed : !pressed) {
            return true;
        }
        // Cleared before the notification, because a handler may run a menu or dialog with its own
        // message loop.
        pressed = rightPressed = false;
        ReleaseOwnCapture(h);
        if (dragging) {
            return true;
        }
        int hit = HitTest(h, pt, &flags, &sub);
        NMITEMACTIVATE nm;
        nm.iItem = hit;
        nm.iSubItem = sub;
        nm.ptAction = pt;
        nm.uKeyFlags = static_cast<UINT>(wParam);
        LRESULT handled = NotifyParent(h, nm.hdr, right ? NM_RCLICK : NM_CLICK);
        if (!IsLive(h, serial)) {
            return true;
        }
        // A nonzero answer to NM_RCLICK means that the parent has dealt with the click, so no
        // context menu message follows.
        if (right && !handled && h->native) {
            SendContextMenu(h, pt);
        } else if (!right && editOnRelease && hit == pressItem && hit >= 0) {
            // Waits for the double-click time, so that a second click can still turn this into a
            // double click, which stops the timer.
            editTimer->StartOnce(GetDoubleClickTime());
        }
        editOnRelease = false;
        return true;
    }
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK: {
        editTimer->Stop();
        editOnRelease = false;
        int hit = HitTest(h, pt, &flags, &sub);
        NMITEMACTIVATE nm;
        nm.iItem = hit;
        nm.iSubItem = sub;
        nm.ptAction = pt;
        NotifyParent(h, nm.hdr, message == WM_LBUTTONDBLCLK ? NM_DBLCLK : NM_RDBLCLK);
        if (IsLive(h, serial) && hit >= 0 && message == WM_LBUTTONDBLCLK) {
            // A left double click on an item is reported twice: as NM_DBLCLK and then, if the
            // window survived that, as LVN_ITEMACTIVATE with the same item and point.
            NMITEMACTIVATE act = nm;
            NotifyParent(h, act.hdr, LVN_ITEMACTIVATE);
        }
        return true;
    }
    default:
        return false;
    }
}

int ListViewClass::GetSelectedCountOf() const {
    int n = 0;
    for (const ListItem& it : items) {
        if (it.state & LVIS_SELECTED) {
            ++n;
        }
    }
    return n;
}

// True means the message is answered and result is valid. Messages not listed go on to the base
// class.
bool ListViewClass::DefProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (message) {
    case WM_CAPTURECHANGED:
        // A resize can't go on without the capture. The base class still gets the message for its
        // own state.
        resizeColumn = -1;
        return ItemViewClass::DefProc(h, message, wParam, lParam, result);
    case LVM_GETITEMCOUNT:
        result = static_cast<LRESULT>(items.size());
        return true;
    case LVM_DELETEITEM:
        result = Delete(h, static_cast<int>(wParam)) ? TRUE : FALSE;
        return true;
    case LVM_DELETEALLITEMS:
        DeleteAll(h);
        result = TRUE;
        return true;
    case LVM_GETCOLUMNWIDTH:
        result = static_cast<int>(wParam) >= 0 && static_cast<int>(wParam) < static_cast<int>(columns.size())
                     ? columns[wParam].cx
                     : 0;
        return true;
    case LVM_SETCOLUMNWIDTH:
        if (h->wnd) {
            // The low word is widened as a signed short so that the negative automatic widths
            // arrive intact: 0xFFFE becomes -2.
            result = static_cast<CListCtrl*>(h->wnd)->SetColumnWidth(
                static_cast<int>(wParam), static_cast<short>(LOWORD(static_cast<DWORD>(lParam))));
        }
        return true;
    case LVM_SCROLL: {
        int dx = static_cast<int>(wParam);
        int dy = static_cast<int>(lParam);
        if (RowView(h)) {
            int rowH = std::max(RowHeight(h), 1);
            // Pixels are rounded away from zero to whole rows, so a small distance still scrolls.
            // With rows of 17, 20 pixels give 2 rows and -5 give -1.
            int rows = dy >= 0 ? (dy + rowH - 1) / rowH : -((-dy + rowH - 1) / rowH);
            ScrollTo(h, topRow + rows, scrollX + dx, scrollY);
        } else {
            ScrollTo(h, topRow, scrollX + dx, scrollY + dy);
        }
        result = TRUE;
        return true;
    }
    case LVM_ENSUREVISIBLE:
        result = EnsureVisible(h, static_cast<int>(wParam)) ? TRUE : FALSE;
        return true;
    case LVM_GETSELECTEDCOLUMN:
        result = selectedColumn;
        return true;
    case LVM_SETSELECTEDCOLUMN:
        selectedColumn = static_cast<int>(wParam);
        Redraw(h);
        return true;
    case LVM_GETTOPINDEX:
        result = RowView(h) ? topRow : 0;
        return true;
    case LVM_GETCOUNTPERPAGE:
        // The icon view has no page of rows and answers with the number of items.
        result = RowView(h) ? RowsPerPage(h) : static_cast<LRESULT>(items.size());
        return true;
    case LVM_GETSELECTEDCOUNT:
        result = GetSelectedCountOf();
        return true;
    case LVM_GETHOTITEM:
        result = hot;
        return true;
    case LVM_SETHOTITEM:
        result = hot;
        hot = static_cast<int>(wParam);
        Redraw(h);
        return true;
    case LVM_GETSELECTIONMARK:
        result = mark;
        return true;
    case LVM_SETSELECTIONMARK:
        result = mark;
        mark = static_cast<int>(lParam);
        return true;
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
        result = static_cast<LRESULT>(exStyle);
        return true;
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        result = static_cast<LRESULT>(exStyle);
        // A zero mask means that all bits are replaced. Otherwise only masked bits change: style
        // 0x21 with mask 0x20 and value 0 leaves 0x01. The answer is the style before the change.
        DWORD mask = wParam ? static_cast<DWORD>(wParam) : 0xFFFFFFFF;
        exStyle = (exStyle & ~mask) | (static_cast<DWORD>(lParam) & mask);
        UpdateScrollBars(h);
        Redraw(h);
        return true;
    }
    case LVM_CANCELEDITLABEL:
        CancelEdit();
        return true;
    case LVM_REDRAWITEMS:
        // The requested range is not used; the whole list is repainted.
        Redraw(h);
        result = TRUE;
        return true;
    default:
        return ItemViewClass::DefProc(h, message, wParam, lParam, result);
    }
}

// Has to run before the first list is created. The factory makes a new object for each window, so
// items, scroll position and selection belong to one list alone.
void RegisterListViewClass() {
    RegisterWindowClass(u"SysListView32", [](const CREATESTRUCT&) -> std::unique_ptr<WindowClass> {
        return std::make_unique<ListViewClass>();
    });
}
} // namespace kv::ui
