// The tree view window class: the item tree, rows, selection, expansion and input.
#include "platform/ui/itemviews/TreeViewClass.h"

#include "platform/gfx/Gdi.h"

#include <wx/timer.h>

#include <algorithm>

namespace kv::ui {
namespace {
// Keeps the items as a linked tree and turns it into rows, geometry, selection and input handling.
// Items hang on first through parent, child and sibling links, and live holds them for deletion;
// Rows flattens the expanded part into a cached list that Invalidate drops, and rectangles, hit
// tests and scrolling are computed from it. Mouse and keyboard input end in Select, Expand,
// BeginEdit or ScrollTo. Notifications run parent code that may delete items or destroy the
// window, so the window's serial is saved beforehand and IsLive and Valid are asked before going
// on.
bool IsSpecial(HTREEITEM h) {
    return h == TVI_ROOT || h == TVI_FIRST || h == TVI_LAST || h == TVI_SORT;
}
} // namespace

// Gives null for a dead window and, through the dynamic_cast, for a window of another class, so
// callers need just one null test.
TreeViewClass* TreeViewOf(HWND h) {
    return IsWindow(h) && h->cls ? dynamic_cast<TreeViewClass*>(h->cls.get()) : nullptr;
}

TreeViewClass::TreeViewClass() = default;

// Frees the items from the live set without walking the links, and sends no TVN_DELETEITEM.
TreeViewClass::~TreeViewClass() {
    for (const _TREEITEM* item : live) {
        delete item;
    }
}

wxWindow* TreeViewClass::CreateNative(HWND h, wxWindow* parent, const CREATESTRUCT& cs) {
    // TVS_NOSCROLL rules out both bars; TVS_NOHSCROLL alone leaves the vertical one.
    long scroll = (cs.style & TVS_NOSCROLL) ? 0 : (wxVSCROLL | ((cs.style & TVS_NOHSCROLL) ? 0 : wxHSCROLL));
    wxWindow* w = CreatePlainChild(parent, cs, scroll);
    // The timer delays label editing after a click on the selected label. The pressed item may be
    // deleted during the wait, so it is checked when the timer fires.
    MakeEditTimer(h, [this, h] {
        if (Valid(pressItem)) {
            BeginEdit(h, pressItem);
        }
    });
    return w;
}

void TreeViewClass::StyleChanged(HWND h, DWORD, DWORD) {
    Invalidate(h);
    Redraw(h);
}

// Copies an item into a notification. The text pointer stays null; BeginEdit and EndEdit set their
// own after calling this.
void TreeViewClass::Fill(const _TREEITEM* item, TVITEM& out) {
    out.mask = TVIF_HANDLE | TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE;
    out.hItem = const_cast<_TREEITEM*>(item);
    // A null item is normal, for example as the old item of a first selection. The mask of 0 tells
    // the handler that no field is filled.
    if (!item) {
        out.mask = 0;
        return;
    }
    out.state = item->state;
    out.stateMask = 0xFFFF;
    out.iImage = item->image;
    out.iSelectedImage = item->selectedImage;
    out.lParam = item->data;
    out.pszText = nullptr;
}

// Model.
bool TreeViewClass::HasChildren(const _TREEITEM* item) const {
    if (!item) {
        return first != nullptr;
    }
    if (item->forcedChildren >= 0) {
        return item->forcedChildren > 0;
    }
    return item->firstChild != nullptr;
}

// Walks up from item to the top. An item counts as its own ancestor, so Delete also catches the
// case where the selected item itself goes.
bool TreeViewClass::IsAncestor(const _TREEITEM* ancestor, const _TREEITEM* item) const {
    for (const _TREEITEM* p = item; p; p = p->parent) {
        if (p == ancestor) {
            return true;
        }
    }
    return false;
}

// Builds the item first and links it afterwards. A parent that is no longer valid makes the call
// fail, while an unusable hInsertAfter just moves the item to the end.
_TREEITEM* TreeViewClass::Insert(HWND h, const TVINSERTSTRUCT& ins) {
    _TREEITEM* parent = (ins.hParent == nullptr || ins.hParent == TVI_ROOT) ? nullptr : ins.hParent;
    if (parent && !Valid(parent)) {
        return nullptr;
    }
    HTREEITEM after = ins.hInsertAfter ? ins.hInsertAfter : TVI_LAST;
    // An item under another parent cannot be the neighbour: linking behind it would mix two
    // sibling lists.
    if (!IsSpecial(after) && (!Valid(after) || after->parent != parent)) {
        after = TVI_LAST;
    }
    auto* item = new _TREEITEM;
    item->parent = parent;
    const TVITEM& in = ins.item;
    if ((in.mask & TVIF_TEXT) && in.pszText) {
        item->text = CString(in.pszText);
    }
    if (in.mask & TVIF_IMAGE) {
        item->image = in.iImage;
    }
    if (in.mask & TVIF_SELECTEDIMAGE) {
        item->selectedImage = in.iSelectedImage;
    }
    if (in.mask & TVIF_PARAM) {
        item->data = in.lParam;
    }
    if (in.mask & TVIF_STATE) {
        // Selected and drop highlight are dropped because the bits would have no matching selected
        // or dropTarget pointer.
        item->state = in.state & in.stateMask & ~(TVIS_SELECTED | TVIS_DROPHILITED);
    }
    if (in.mask & TVIF_CHILDREN) {
        item->forcedChildren = in.cChildren;
    }
    // With check boxes an item needs a state image to show; without one from the caller it starts
    // as number 1, unchecked.
    if ((h->style & TVS_CHECKBOXES) && !(item->state & TVIS_STATEIMAGEMASK)) {
        item->state |= 1u << 12;
    }
    // A reference to the head pointer of the level, so one assignment below serves both the top
    // items and a parent's children.
    _TREEITEM*& head = parent ? parent->firstChild : first;
    _TREEITEM* prev = nullptr;
    if (after == TVI_FIRST) {
        prev = nullptr;
    } else if (after == TVI_SORT) {
        // Stops at the first sibling with a greater text, which relies on the level being sorted
        // already. "Banana" between "apple" and "cherry" leaves prev at "apple"; an equal text
        // goes behind the existing one.
        for (_TREEITEM* c = head; c && c->text.CompareNoCase(item->text) <= 0; c = c->next) {
            prev = c;
        }
    } else if (after == TVI_LAST || after == TVI_ROOT) {
        for (_TREEITEM* c = head; c; c = c->next) {
            prev = c;
        }
    } else {
        prev = after;
    }
    item->prev = prev;
    // Both neighbours are read before either is changed. A null prev means the item becomes the
    // new head, and a null next means it is the last.
    item->next = prev ? prev->next : head;
    if (item->next) {
        item->next->prev = item;
    }
    if (prev) {
        prev->next = item;
    } else {
        head = item;
    }
    live.insert(item);
    Invalidate(h);
    Redraw(h);
    return item;
}

// Takes the item out of its sibling list but keeps its parent pointer and its children, so the
// branch can still be freed afterwards.
void TreeViewClass::Unlink(_TREEITEM* item) {
    _TREEITEM*& head = item->parent ? item->parent->firstChild : first;
    if (item->prev) {
        item->prev->next = item->next;
    } else {
        head = item->next;
    }
    if (item->next) {
        item->next->prev = item->prev;
    }
    item->prev = item->next = nullptr;
}

// Frees a branch from the bottom up: for A with children A1 and A2, the order is A1, A2, A. The
// handler of TVN_DELETEITEM still finds the item's data in itemOld, because the memory goes after
// the notification.
void TreeViewClass::Free(HWND h, _TREEITEM* item, bool notify) {
    while (item->firstChild) {
        _TREEITEM* c = item->firstChild;
        Unlink(c);
        Free(h, c, notify);
    }
    if (notify) {
        NMTREEVIEW nm;
        Fill(item, nm.itemOld);
        NotifyParent(h, nm.hdr, TVN_DELETEITEM);
    }
    // These four pointers outlive single calls, so one that names the item must be cleared before
    // the memory is released.
    for (_TREEITEM** p : {&selected, &dropTarget, &editItem, &pressItem}) {
        if (*p == item) {
            *p = nullptr;
        }
    }
    live.erase(item);
    delete item;
}

// Moves editing and selection out of the branch, then unlinks and frees it.
void TreeViewClass::Delete(HWND h, _TREEITEM* item) {
    if (!Valid(item)) {
        return;
    }
    // The edit box may belong to a deeper item of the branch. It is discarded rather than closed,
    // so no text is saved to an item about to vanish.
    if (editItem && IsAncestor(item, editItem)) {
        edit.Discard();
        editItem = nullptr;
    }
    std::uint64_t serial = h->serial;
    if (selected && IsAncestor(item, selected)) {
        // The next sibling takes over the selection, then the previous one, then the parent. In A,
        // B, C deleting B selects C and deleting C selects B; for the sole top item this is null
        // and the selection is cleared.
        _TREEITEM* next = item->next ? item->next : item->prev ? item->prev : item->parent;
        if (!Select(h, next, TVC_UNKNOWN) && IsLive(h, serial)) {
            // The parent may refuse the change. The deletion goes on all the same, so the pointer
            // is cleared directly.
            if (selected && IsAncestor(item, selected)) {
                selected = nullptr;
            }
        }
        // A handler may have deleted this very item during Select; going on would free it twice.
        if (!IsLive(h, serial) || !Valid(item)) {
            return;
        }
    }
    Unlink(item);
    Free(h, item, true);
    if (!IsLive(h, serial)) {
        return;
    }
    Invalidate(h);
    UpdateScrollBars(h);
    Redraw(h);
}

// Empties the tree from the first top item on. The selection is cleared beforehand, so no
// selection change is sent for items that are all about to go; TVN_DELETEITEM is still sent per
// item.
void TreeViewClass::DeleteAll(HWND h) {
    if (edit.IsOpen()) {
        edit.Discard();
    }
    editItem = nullptr;
    selected = nullptr;
    dropTarget = nullptr;
    std::uint64_t serial = h->serial;
    while (first && IsLive(h, serial)) {
        _TREEITEM* item = first;
        Unlink(item);
        Free(h, item, true);
    }
    if (!IsLive(h, serial)) {
        return;
    }
    topRow = 0;
    scrollX = 0;
    Invalidate(h);
    UpdateScrollBars(h);
    Redraw(h);
}

// Collects one level into a vector, sorts it and links it again in the new order. The stable sort
// keeps items that compare equal in their old order.
void TreeViewClass::SortChildren(HWND h, _TREEITEM* parent, PFNTVCOMPARE compare, LPARAM data) {
    std::vector<_TREEITEM*> children;
    for (_TREEITEM* c = parent ? parent->firstChild : first; c; c = c->next) {
        children.push_back(c);
    }
    std::stable_sort(children.begin(), children.end(), [&](const _TREEITEM* a, const _TREEITEM* b) {
        return compare ? compare(a->data, b->data, data) < 0 : a->text.CompareNoCase(b->text) < 0;
    });
    _TREEITEM* prev = nullptr;
    for (_TREEITEM* c : children) {
        c->prev = prev;
        c->next = nullptr;
        if (prev) {
            prev->next = c;
        }
        prev = c;
    }
    (parent ? parent->firstChild : first) = children.empty() ? nullptr : children.front();
    Invalidate(h);
    Redraw(h);
}

// Layout.
void TreeViewClass::Invalidate(HWND) {
    m_rowsValid = false;
}

// Lists the items that have a row, parents before children, with their depth. For an expanded A
// with child A1 and a sibling B this gives A at 0, A1 at 1, B at 0. The reference points into the
// cache, so a rebuild changes what it shows.
const std::vector<TreeViewClass::Row>& TreeViewClass::Rows(HWND) {
    if (m_rowsValid) {
        return m_rows;
    }
    m_rows.clear();
    struct Walk {
        static void Add(std::vector<Row>& rows, _TREEITEM* item, int level) {
            for (; item; item = item->next) {
                rows.push_back(Row{item, level});
                // A collapsed item contributes its own row and hides its whole branch.
                if ((item->state & TVIS_EXPANDED) && item->firstChild) {
                    Add(rows, item->firstChild, level + 1);
                }
            }
        }
    };
    Walk::Add(m_rows, first, 0);
    m_rowsValid = true;
    return m_rows;
}

// Searches from the top, so the cost grows with the number of rows. -1 means the item is hidden in
// a collapsed branch or not in the tree.
int TreeViewClass::RowOf(HWND h, const _TREEITEM* item) {
    const auto& rows = Rows(h);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].item == item) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int TreeViewClass::TextHeight(HWND h) const {
    if (!h->native) {
        return 13;
    }
    // Measured once and kept; Measure sets it back to 0 when the font has to be measured again.
    if (textHeight <= 0) {
        int w = 0;
        int ht = 0;
        h->native->GetTextExtent(wxT("Ag"), &w, &ht);
        textHeight = std::max(ht, 1);
    }
    return textHeight;
}

int TreeViewClass::RowHeight(HWND h) const {
    if (itemHeight > 0) {
        return itemHeight;
    }
    // The taller of text and image decides: text of 13 gives 17, an image of 16 gives 18, so rows
    // are 18 high. The result is at least 16, unless a fixed itemHeight is set.
    int row = std::max(TextHeight(h) + 4, static_cast<int>(ImageListSize(images[TVSIL_NORMAL]).cy) + 2);
    return std::max(row, 16);
}

int TreeViewClass::RowsPerPage(HWND h) const {
    if (!h->native) {
        return 0;
    }
    // Whole rows alone count: a client height of 100 with rows of 16 gives 6.
    return std::max(h->native->GetClientSize().y / std::max(RowHeight(h), 1), 0);
}

// Left edge of an item's content. RootLines adds one column in front of the top items for their
// lines and buttons. With it, an indent of 20, level 1 and no scrolling, this is 2 * 20 + 2 = 42.
int TreeViewClass::ItemLeft(HWND h, int level) const {
    int levels = level + ((RootLines(h)) ? 1 : 0);
    return levels * indent + 2 - scrollX;
}

// A 9 by 9 square centred half an indent left of the content. With an indent of 20 and content at
// 22, x is 12 and the button spans 7 to 16. The row index must be valid.
CRect TreeViewClass::ButtonRect(HWND h, int row) {
    const Row& r = Rows(h)[static_cast<size_t>(row)];
    int rowH = RowHeight(h);
    int top = (row - topRow) * rowH;
    int x = ItemLeft(h, r.level) - indent / 2;
    return CRect(x - 5, top + rowH / 2 - 5, x + 4, top + rowH / 2 + 4);
}

CRect TreeViewClass::IconRect(HWND h, int row) {
    const Row& r = Rows(h)[static_cast<size_t>(row)];
    int rowH = RowHeight(h);
    int top = (row - topRow) * rowH;
    int x = ItemLeft(h, r.level);
    // The state image or check box sits before the icon; check boxes reserve 16 pixels whatever
    // the state image list holds.
    if (images[TVSIL_STATE] || (h->style & TVS_CHECKBOXES)) {
        x += (h->style & TVS_CHECKBOXES) ? 16 : ImageListSize(images[TVSIL_STATE]).cx;
    }
    CSize img = ImageListSize(images[TVSIL_NORMAL]);
    return CRect(x, top, x + img.cx, top + rowH);
}

CRect TreeViewClass::LabelRect(HWND h, int row) {
    const Row& r = Rows(h)[static_cast<size_t>(row)];
    CRect icon = IconRect(h, row);
    // The gap of 3 is added just when there is an icon. An icon from 22 to 38 puts the label at
    // 41; a text width of 50 plus 4 of padding ends it at 95.
    int x = icon.right + (icon.Width() > 0 ? 3 : 0);
    return CRect(x, icon.top, x + LabelWidth(h, r.item) + 4, icon.bottom);
}

// Measuring text is costly and UpdateScrollBars asks for the label of each row, so the width is
// stored in the item. It holds as long as text, boldness and font generation are the same as when
// it was measured.
int TreeViewClass::LabelWidth(HWND h, _TREEITEM* item) {
    const bool bold = (item->state & TVIS_BOLD) != 0;
    if (item->measuredFont == fontGeneration && item->measuredBold == bold &&
        item->measuredText == item->text) {
        return item->measuredWidth;
    }
    if (!h->native) {
        // Without a native window nothing can be measured; the 0 is not stored, so a later call
        // measures properly.
        return 0;
    }
    int w = 0;
    if (bold) {
        wxFont font = h->native->GetFont();
        font.SetWeight(wxFONTWEIGHT_BOLD);
        int ht = 0;
        h->native->GetTextExtent(ToWx(item->text), &w, &ht, nullptr, nullptr, &font);
    } else {
        w = TextWidth(h, item->text);
    }
    ++labelMeasurements;
    item->measuredText = item->text;
    item->measuredBold = bold;
    item->measuredFont = fontGeneration;
    item->measuredWidth = w;
    return w;
}

// Finds the row from the y position and then the part of the row from x. A point outside the
// client area gives null and the direction flags; a point beside the label still gives the item,
// and the flags tell where it was.
_TREEITEM* TreeViewClass::HitTest(HWND h, CPoint pt, UINT* flags) {
    _TREEITEM* hit = nullptr;
    UINT f = OutsideClient(h, pt, {TVHT_ABOVE, TVHT_BELOW, TVHT_TOLEFT, TVHT_TORIGHT});
    if (f == 0) {
        f = TVHT_NOWHERE;
        int row = topRow + pt.y / std::max(RowHeight(h), 1);
        const auto& rows = Rows(h);
        if (row >= 0 && row < static_cast<int>(rows.size())) {
            hit = rows[static_cast<size_t>(row)].item;
            CRect icon = IconRect(h, row);
            CRect label = LabelRect(h, row);
            CRect button = ButtonRect(h, row);
            int stateLeft = ItemLeft(h, rows[static_cast<size_t>(row)].level);
            if (pt.x >= label.left && pt.x < label.right) {
                f = TVHT_ONITEMLABEL;
            } else if (pt.x >= icon.left && pt.x < icon.right) {
                f = TVHT_ONITEMICON;
            } else if (pt.x >= stateLeft && pt.x < icon.left) {
                f = TVHT_ONITEMSTATEICON;
            } else if ((h->style & TVS_HASBUTTONS) && HasChildren(hit) && pt.x >= button.left - 2 &&
                       pt.x < button.right + 2 &&
                       (rows[static_cast<size_t>(row)].level > 0 || RootLines(h))) {
                f = TVHT_ONITEMBUTTON;
            } else if (pt.x < icon.left) {
                f = TVHT_ONITEMINDENT;
            } else {
                f = TVHT_ONITEMRIGHT;
            }
        }
    }
    if (flags) {
        *flags = f;
    }
    return hit;
}

// Brings both positions into range and sets the bars from the row list. It writes topRow and
// scrollX itself, so callers read them afterwards.
void TreeViewClass::UpdateScrollBars(HWND h) {
    if (!h->native || !h->wnd || (h->style & TVS_NOSCROLL)) {
        return;
    }
    // Setting a bar can change the client size and lead back here; the flag makes such a nested
    // call return at once.
    static bool busy = false;
    if (busy) {
        return;
    }
    busy = true;
    const auto& rows = Rows(h);
    int perPage = std::max(RowsPerPage(h), 1);
    // The last page stays full: 30 rows with 10 per page allow a topRow of 20 at most, and fewer
    // rows than a page force 0.
    topRow = std::clamp(topRow, 0, std::max(static_cast<int>(rows.size()) - perPage, 0));
    SetScrollBar(h, SB_VERT, static_cast<int>(rows.size()), perPage, topRow);
    if (!(h->style & TVS_NOHSCROLL)) {
        int width = 0;
        int saved = scrollX;
        // LabelRect subtracts scrollX, so the widest label is measured with it at 0; otherwise the
        // range would shrink as the user scrolls right.
        scrollX = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            int oldTop = topRow;
            topRow = 0;
            width = std::max<int>(width, LabelRect(h, static_cast<int>(i)).right + 2);
            topRow = oldTop;
        }
        int client = h->native->GetClientSize().x;
        scrollX = std::clamp(saved, 0, std::max(width - client, 0));
        SetScrollBar(h, SB_HORZ, width, client, scrollX);
    }
    busy = false;
}

// Sets the wanted position with a lower limit of 0 and lets UpdateScrollBars apply the upper one.
// What follows compares the final values, so a request that ends at the old position does nothing.
void TreeViewClass::ScrollTo(HWND h, int row, int x) {
    int oldRow = topRow;
    int oldX = scrollX;
    topRow = std::max(row, 0);
    scrollX = std::max(x, 0);
    UpdateScrollBars(h);
    if (oldRow != topRow || oldX != scrollX) {
        // The edit box does not move with the rows, so scrolling ends the editing and keeps the
        // text.
        if (edit.IsOpen()) {
            edit.Close(true);
        }
        Redraw(h);
    }
}

// Opens the collapsed parents, without expansion notifications, and scrolls as little as possible.
bool TreeViewClass::EnsureVisible(HWND h, _TREEITEM* item) {
    if (!Valid(item)) {
        return false;
    }
    bool changed = false;
    for (_TREEITEM* p = item->parent; p; p = p->parent) {
        if (!Expanded(p)) {
            p->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
            changed = true;
        }
    }
    // The row list must be rebuilt before RowOf, or the item in the newly opened branch would not
    // be found.
    if (changed) {
        Invalidate(h);
    }
    int row = RowOf(h, item);
    int perPage = std::max(RowsPerPage(h), 1);
    int top = topRow;
    // With topRow 5 and 10 rows per page, row 3 gives a top of 3, row 17 gives 17 - 10 + 1 = 8,
    // and row 9 leaves it at 5.
    if (row < top) {
        top = row;
    } else if (row >= top + perPage) {
        top = row - perPage + 1;
    }
    ScrollTo(h, top, scrollX);
    UpdateScrollBars(h);
    Redraw(h);
    return true;
}

void TreeViewClass::Redraw(HWND h) {
    if (h->native) {
        h->native->Refresh(false);
    }
}

// Moves the selection after asking the parent; null clears it. False means that the parent
// refused, or that the item or the window went away during the question. Choosing the selected
// item again succeeds without notifications.
bool TreeViewClass::Select(HWND h, _TREEITEM* item, UINT action) {
    if (item == selected) {
        return true;
    }
    NMTREEVIEW nm;
    nm.action = action;
    Fill(selected, nm.itemOld);
    Fill(item, nm.itemNew);
    std::uint64_t serial = h->serial;
    if (NotifyParent(h, nm.hdr, TVN_SELCHANGING) != 0 || !IsLive(h, serial)) {
        return false;
    }
    if (item && !Valid(item)) {
        return false;
    }
    // Read after the question and not before, because a handler may have deleted or changed the
    // old selection.
    _TREEITEM* old = Valid(selected) ? selected : nullptr;
    if (old) {
        old->state &= ~TVIS_SELECTED;
    }
    selected = item;
    if (item) {
        item->state |= TVIS_SELECTED;
        EnsureVisible(h, item);
    }
    // A fresh struct, since the states of both items have changed and the old item may be gone.
    NMTREEVIEW done;
    done.action = action;
    Fill(old, done.itemOld);
    Fill(item, done.itemNew);
    NotifyParent(h, done.hdr, TVN_SELCHANGED);
    if (IsLive(h, serial)) {
        Redraw(h);
    }
    return true;
}

// Expands, collapses or toggles an item. With notify the parent may refuse beforehand and is told
// afterwards; without it neither notification is sent.
bool TreeViewClass::Expand(HWND h, _TREEITEM* item, UINT code, bool notify) {
    if (!Valid(item)) {
        return false;
    }
    // The low two bits are the action; TVE_COLLAPSERESET lies above them.
    UINT what = code & 0x3;
    bool expand = what == TVE_EXPAND || (what == TVE_TOGGLE && !Expanded(item));
    // Nothing to do if the state is already right, but a reset still has to clear
    // TVIS_EXPANDEDONCE on a collapsed item.
    if (expand == Expanded(item) && !(code & TVE_COLLAPSERESET)) {
        return true;
    }
    std::uint64_t serial = h->serial;
    if (notify) {
        NMTREEVIEW nm;
        nm.action = expand ? TVE_EXPAND : TVE_COLLAPSE;
        Fill(item, nm.itemNew);
        if (NotifyParent(h, nm.hdr, TVN_ITEMEXPANDING) != 0 || !IsLive(h, serial) || !Valid(item)) {
            return false;
        }
    }
    if (expand) {
        item->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
    } else {
        item->state &= ~TVIS_EXPANDED;
        if (code & TVE_COLLAPSERESET) {
            item->state &= ~TVIS_EXPANDEDONCE;
        }
        // The selection does not stay hidden in a collapsed branch.
        if (selected && selected != item && IsAncestor(item, selected)) {
            Select(h, item, TVC_UNKNOWN);
            if (!IsLive(h, serial)) {
                return false;
            }
        }
    }
    Invalidate(h);
    UpdateScrollBars(h);
    Redraw(h);
    if (notify) {
        NMTREEVIEW nm;
        nm.action = expand ? TVE_EXPAND : TVE_COLLAPSE;
        Fill(item, nm.itemNew);
        NotifyParent(h, nm.hdr, TVN_ITEMEXPANDED);
    }
    return true;
}

// Keeps the highlight bit on one item at a time: the old target loses it before the new one gets
// it. An invalid handle counts as null and clears the target.
void TreeViewClass::SetDropTarget(HWND h, _TREEITEM* item) {
    if (dropTarget == item) {
        return;
    }
    if (Valid(dropTarget)) {
        dropTarget->state &= ~TVIS_DROPHILITED;
    }
    dropTarget = Valid(item) ? item : nullptr;
    if (dropTarget) {
        dropTarget->state |= TVIS_DROPHILITED;
    }
    Redraw(h);
}

// Label editing.
CEdit* TreeViewClass::BeginEdit(HWND h, _TREEITEM* item) {
    // A pending click timer would otherwise fire later and start the editing again.
    editTimer->Stop();
    if (edit.IsOpen()) {
        edit.Close(true);
    }
    if (!Valid(item) || !IsWindow(h)) {
        return nullptr;
    }
    EnsureVisible(h, item);
    int row = RowOf(h, item);
    if (row < 0) {
        return nullptr;
    }
    CRect rc = LabelRect(h, row);
    // Leaves room to type: a label from 41 to 95 gets a box up to 135, which is then cut at the
    // client edge but stays at least 40 wide.
    rc.right = std::max<int>(rc.right + 40, rc.left + 80);
    if (h->native) {
        rc.right = std::min(rc.right, std::max<int>(h->native->GetClientSize().x, rc.left + 40));
    }
    rc.InflateRect(0, 1);
    std::uint64_t serial = h->serial;
    editItem = item;
    // The callback gets the text, or null on cancel, when the box closes. It runs later, so it
    // checks that the window still lives before it touches the tree.
    if (!edit.Open(h->wnd, rc, item->text, [this, h, serial](const CString* text) {
            if (IsLive(h, serial)) {
                EndEdit(h, editItem, text);
            }
        })) {
        editItem = nullptr;
        return nullptr;
    }
    NMTVDISPINFO nm;
    Fill(item, nm.item);
    // The handler gets a buffer of this copy, so writing into it leaves the label itself alone.
    CString current = item->text;
    nm.item.pszText = current.GetBuffer();
    nm.item.cchTextMax = current.GetLength();
    LRESULT refuse = NotifyParent(h, nm.hdr, TVN_BEGINLABELEDIT);
    current.ReleaseBuffer();
    if (!IsLive(h, serial)) {
        return nullptr;
    }
    if (refuse || !Valid(item)) {
        edit.Discard();
        editItem = nullptr;
        return nullptr;
    }
    // The handler may have closed the box itself while it was asked.
    return edit.IsOpen() ? &edit : nullptr;
}

// Offers the finished text to the parent and stores it just when the answer is non-zero. A
// cancelled edit is reported too, with a null text, and changes nothing.
void TreeViewClass::EndEdit(HWND h, _TREEITEM* item, const CString* text) {
    editItem = nullptr;
    if (!Valid(item)) {
        return;
    }
    CString value = text ? *text : CString();
    NMTVDISPINFO nm;
    Fill(item, nm.item);
    nm.item.mask = TVIF_HANDLE | TVIF_TEXT | TVIF_PARAM;
    nm.item.pszText = text ? value.GetBuffer() : nullptr;
    nm.item.cchTextMax = text ? value.GetLength() : 0;
    std::uint64_t serial = h->serial;
    LRESULT accept = NotifyParent(h, nm.hdr, TVN_ENDLABELEDIT);
    if (text) {
        value.ReleaseBuffer();
    }
    if (IsLive(h, serial) && text && accept && Valid(item)) {
        item->text = value;
        UpdateScrollBars(h);
        Redraw(h);
    }
}

// Input.
void TreeViewClass::OnScroll(HWND h, bool vertical, UINT code) {
    wxSize client = h->native ? h->native->GetClientSize() : wxSize(0, 0);
    int page = vertical ? std::max(RowsPerPage(h), 1) : std::max(client.x, 1);
    // A line step is one row vertically and 16 pixels horizontally.
    int line = vertical ? 1 : 16;
    std::optional<int> pos = ScrolledPosition(code, vertical ? topRow : scrollX, line, page,
                                              vertical ? h->vscroll.nTrackPos : h->hscroll.nTrackPos);
    if (!pos) {
        return;
    }
    if (vertical) {
        ScrollTo(h, *pos, scrollX);
    } else {
        ScrollTo(h, topRow, *pos);
    }
}

void TreeViewClass::OnWheel(HWND h, int notches) {
    // Three rows per notch, with positive notches going up: from row 10, two notches lead to row
    // 4.
    ScrollTo(h, topRow - notches * 3, scrollX);
}

// Tells the parent about the key first, then acts on it. Moving keys compute a target row and
// share the selection step at the end; the others act and return. False is returned for a key
// without a case here.
bool TreeViewClass::OnKey(HWND h, UINT vk) {
    NMTVKEYDOWN nm;
    nm.wVKey = static_cast<WORD>(vk);
    std::uint64_t serial = h->serial;
    NotifyParent(h, nm.hdr, TVN_KEYDOWN);
    if (!IsLive(h, serial)) {
        return true;
    }
    const auto& rows = Rows(h);
    if (rows.empty()) {
        return true;
    }
    // -1 stands for no selection; up and down then go to the first row.
    int row = selected ? RowOf(h, selected) : -1;
    int count = static_cast<int>(rows.size());
    int perPage = std::max(RowsPerPage(h), 1);
    int target = row;
    switch (vk) {
    case VK_UP:
        target = row < 0 ? 0 : row - 1;
        break;
    case VK_DOWN:
        target = row < 0 ? 0 : row + 1;
        break;
    case VK_HOME:
        target = 0;
        break;
    case VK_END:
        target = count - 1;
        break;
    case VK_PRIOR:
        target = row - perPage;
        break;
    case VK_NEXT:
        target = row + perPage;
        break;
    case VK_LEFT:
        // Left first closes an open branch and, on the next press, moves to the parent; right
        // mirrors this by opening first and then entering the first child.
        if (selected && Expanded(selected) && HasChildren(selected)) {
            Expand(h, selected, TVE_COLLAPSE, true);
            return true;
        }
        if (selected && selected->parent) {
            Select(h, selected->parent, TVC_BYKEYBOARD);
        }
        return true;
    case VK_RIGHT:
        if (selected && HasChildren(selected)) {
            if (!Expanded(selected)) {
                Expand(h, selected, TVE_EXPAND, true);
            } else if (selected->firstChild) {
                Select(h, selected->firstChild, TVC_BYKEYBOARD);
            }
        }
        return true;
    case VK_ADD:
        if (selected) {
            Expand(h, selected, TVE_EXPAND, true);
        }
        return true;
    case VK_SUBTRACT:
        if (selected) {
            Expand(h, selected, TVE_COLLAPSE, true);
        }
        return true;
    case VK_F2:
        if ((h->style & TVS_EDITLABELS) && selected) {
            BeginEdit(h, selected);
        }
        return true;
    case VK_RETURN: {
        NMHDR hdr;
        NotifyParent(h, hdr, NM_RETURN);
        return true;
    }
    case VK_SPACE:
        if ((h->style & TVS_CHECKBOXES) && selected) {
            UINT st = selected->state & TVIS_STATEIMAGEMASK;
            // Swaps state images 1 and 2 (0x1000 and 0x2000) and leaves the other bits alone; an
            // item without a state image becomes checked.
            selected->state =
                (selected->state & ~TVIS_STATEIMAGEMASK) | ((st == (2u << 12)) ? (1u << 12) : (2u << 12));
            Redraw(h);
        }
        return true;
    default:
        return false;
    }
    // Paging past an end stops at the last or first row: row 9 of 12 plus a page of 5 is 14 and
    // becomes 11.
    target = std::clamp(target, 0, count - 1);
    Select(h, rows[static_cast<size_t>(target)].item, TVC_BYKEYBOARD);
    return true;
}

// Follows a press from button down to release. The press records the item and point, a move may
// turn it into a drag, and the release sends the click and may start the edit timer.
bool TreeViewClass::OnMouse(HWND h, UINT message, WPARAM, LPARAM lParam) {
    CPoint pt = PointFromLParam(lParam);
    std::uint64_t serial = h->serial;
    UINT flags = 0;
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: {
        bool hadFocus = false;
        if (!BeginPress(h, hadFocus)) {
            return true;
        }
        _TREEITEM* hit = HitTest(h, pt, &flags);
        pressItem = hit;
        pressPoint = pt;
        dragging = false;
        editOnRelease = false;
        // A click on the button just toggles the branch: no selection, no capture and no pressed
        // state, so the release is ignored.
        if (message == WM_LBUTTONDOWN && hit && (flags & TVHT_ONITEMBUTTON)) {
            Expand(h, hit, TVE_TOGGLE, true);
            pressItem = nullptr;
            return true;
        }
        if (message == WM_LBUTTONDOWN && hit && (flags & TVHT_ONITEMSTATEICON) &&
            (h->style & TVS_CHECKBOXES)) {
            UINT st = hit->state & TVIS_STATEIMAGEMASK;
            hit->state = (hit->state & ~TVIS_STATEIMAGEMASK) | ((st == (2u << 12)) ? (1u << 12) : (2u << 12));
            Redraw(h);
        }
        // With full row selection the space beside the label counts as the item as well.
        bool onItem = hit && ((flags & TVHT_ONITEM) || ((h->style & TVS_FULLROWSELECT) &&
                                                        (flags & (TVHT_ONITEMRIGHT | TVHT_ONITEMINDENT))));
        if (message == WM_LBUTTONDOWN && onItem) {
            // Worked out before Select changes the selection: just a click on an item that was
            // already selected in a focused tree may start editing.
            bool wasCurrent = hadFocus && hit == selected;
            Select(h, hit, TVC_BYMOUSE);
            if (!IsLive(h, serial)) {
                return true;
            }
            editOnRelease = wasCurrent && (h->style & TVS_EDITLABELS) && (flags & TVHT_ONITEMLABEL);
        }
        if (!onItem) {
            pressItem = nullptr;
        }
        if (message == WM_LBUTTONDOWN) {
            pressed = true;
        } else {
            rightPressed = true;
            // A right press does not select; the highlight marks the item under the pointer until
            // the release or a drag.
            SetDropTarget(h, hit);
        }
        h->wnd->SetCapture();
        return true;
    }
    case WM_MOUSEMOVE:
        if ((pressed || rightPressed) && !dragging && pressItem && !(h->style & TVS_DISABLEDRAGDROP)) {
            if (PastDragThreshold(pt)) {
                dragging = true;
                editOnRelease = false;
                bool right = rightPressed;
                // Clearing both flags makes the coming button release return early, so a drag
                // sends no click.
                pressed = rightPressed = false;
                if (right) {
                    SetDropTarget(h, nullptr);
                }
                ReleaseOwnCapture(h);
                NMTREEVIEW nm;
                nm.action = 0;
                Fill(pressItem, nm.itemNew);
                nm.ptDrag = pressPoint;
                NotifyParent(h, nm.hdr, right ? TVN_BEGINRDRAG : TVN_BEGINDRAG);
            }
        }
        return true;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
        bool right = message == WM_RBUTTONUP;
        if (right ? !rightPressed : !pressed) {
            return true;
        }
        pressed = rightPressed = false;
        ReleaseOwnCapture(h);
        if (right) {
            SetDropTarget(h, nullptr);
        }
        if (dragging) {
            return true;
        }
        NMHDR hdr;
        LRESULT handled = NotifyParent(h, hdr, right ? NM_RCLICK : NM_CLICK);
        if (!IsLive(h, serial)) {
            return true;
        }
        // The context menu opens just when the parent did not handle the right click.
        if (right && !handled && h->native) {
            SendContextMenu(h, pt);
        } else if (!right && editOnRelease && pressItem && HitTest(h, pt, nullptr) == pressItem) {
            // Editing waits for the double click time, so that a second click can still make it a
            // double click, which stops the timer.
            editTimer->StartOnce(static_cast<int>(GetDoubleClickTime()));
        }
        editOnRelease = false;
        return true;
    }
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK: {
        editTimer->Stop();
        editOnRelease = false;
        NMHDR hdr;
        LRESULT handled = NotifyParent(h, hdr, message == WM_LBUTTONDBLCLK ? NM_DBLCLK : NM_RDBLCLK);
        if (!IsLive(h, serial) || handled || message != WM_LBUTTONDBLCLK) {
            return true;
        }
        _TREEITEM* hit = HitTest(h, pt, &flags);
        // An unhandled left double click toggles the branch, also in the space to the right of the
        // label; the button and the indent are left out.
        if (hit && (flags & (TVHT_ONITEM | TVHT_ONITEMRIGHT)) && HasChildren(hit)) {
            Expand(h, hit, TVE_TOGGLE, true);
        }
        return true;
    }
    default:
        return false;
    }
}

void TreeViewClass::Measure(HWND) {
    // A new generation makes the stored label widths stale at once, without visiting the items;
    // they are measured again when next needed.
    ++fontGeneration;
    textHeight = 0;
}

// The factory makes a separate object per window, so trees do not share items, selection or scroll
// position.
void RegisterTreeViewClass() {
    RegisterWindowClass(u"SysTreeView32", [](const CREATESTRUCT&) -> std::unique_ptr<WindowClass> {
        return std::make_unique<TreeViewClass>();
    });
}
} // namespace kv::ui
