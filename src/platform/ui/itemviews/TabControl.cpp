// The tab control window class, drawn by the layer, and CTabCtrl / CMFCTabCtrl on it.
#include "platform/gfx/Gdi.h"
#include "platform/ui/itemviews/TabCtrl.h"
#include "platform/ui/window/NativePeer.h"

#include <algorithm>

// Implements a tab strip drawn with wxWidgets and the MFC-style wrappers that drive it. A TabClass
// object holds the state of one window and answers its messages in DefProc, while the CTabCtrl and
// CMFCTabCtrl methods reach that object through TabOf, change it directly and ask for a repaint.
// Painting, hit testing and item rectangles all call Layout, which measures the tabs afresh, so
// there are no stored rectangles to keep current. Clicks and arrow keys go through Choose, which
// notifies the parent; SetCurSel changes the selection without a notification.
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)
IMPLEMENT_DYNAMIC(CMFCTabCtrl, CTabCtrl)

namespace kv::ui {
namespace {
// An image of -1 means no icon, and CLR_DEFAULT means the tab has no colour of its own and takes
// the control's.
struct Tab {
    CString text;
    int image = -1;
    LPARAM data = 0;
    DWORD state = 0;
    COLORREF colour = CLR_DEFAULT;
};

// The state rule to keep is that current is either -1 or a valid index into tabs. Paint indexes
// tabs with it after testing only for a negative value, so code that removes or inserts tabs must
// adjust it in the same step.
class TabClass : public WindowClass {
public:
    std::vector<Tab> tabs;
    int current = -1;
    // Only the handle is held; nothing in this class destroys the list, so its owner has to keep
    // it alive.
    HIMAGELIST images = nullptr;
    // Each dimension is independent: 0 means measured from the content, a positive value overrides
    // the measurement.
    CSize fixedSize{0, 0};
    CSize padding{6, 3};
    // Applies to measured widths only; a fixed width ignores it.
    int minWidth = 0;
    COLORREF activeColour = CLR_DEFAULT;
    COLORREF activeText = CLR_DEFAULT;
    bool autoColour = false;
    bool bottom = false;

    CWnd* NewDefaultObject() override { return new CTabCtrl; }
    wxWindow* CreateNative(HWND, wxWindow* parent, const CREATESTRUCT& cs) override {
        return CreatePlainChild(parent, cs, 0);
    }

    // The value 13 serves as the height while there is no native window to measure with.
    int TextHeight(HWND h) const {
        int w = 0;
        int ht = 13;
        if (h->native) {
            h->native->GetTextExtent(wxT("Ag"), &w, &ht);
        }
        return ht;
    }
    // Height of all rows together. With text 13 high, icons no taller and the default padding of
    // 3, a row is 13 + 6 + 4 = 23, and two rows make 46. A fixed height is used as it is, without
    // padding.
    int StripHeight(HWND h) const {
        int ht = fixedSize.cy > 0 ? static_cast<int>(fixedSize.cy)
                                  : std::max(TextHeight(h), static_cast<int>(ImageListSize(images).cy)) +
                                        2 * padding.cy + 4;
        return ht * std::max(RowCount(h), 1);
    }
    // Divides by the same row count that StripHeight multiplied by, so the result is exact.
    int TabHeight(HWND h) const { return StripHeight(h) / std::max(RowCount(h), 1); }
    // Text 40 wide with a 16 pixel icon and padding 6 gives 40 + 19 + 12 + 4 = 75. The 3 pixel
    // icon gap and the margins must agree with the offsets Paint uses, or the text will be cut
    // short.
    int TabWidth(HWND h, const Tab& t) const {
        if (fixedSize.cx > 0) {
            return fixedSize.cx;
        }
        int w = 0;
        int ht = 0;
        if (h->native && !t.text.IsEmpty()) {
            h->native->GetTextExtent(ToWx(t.text), &w, &ht);
        }
        CSize img = ImageListSize(images);
        if (t.image >= 0 && img.cx > 0) {
            w += img.cx + 3;
        }
        return std::max(w + 2 * padding.cx + 4, minWidth);
    }
    // Tab rectangles, row by row (TCS_MULTILINE wraps at the width).
    std::vector<CRect> Layout(HWND h) const {
        std::vector<CRect> out;
        int width = h->native ? h->native->GetClientSize().x : 0;
        int th = TabHeight(h);
        int x = 2;
        int row = 0;
        for (const Tab& t : tabs) {
            int w = TabWidth(h, t);
            // The x > 2 test keeps a tab wider than the window on its own row instead of leaving
            // an empty row before it. At width 200 with tabs of 90, the third would end at 272,
            // past 198, so it starts row 1.
            if ((h->style & TCS_MULTILINE) && x > 2 && x + w > width - 2) {
                x = 2;
                ++row;
            }
            out.emplace_back(x, row * th, x + w, row * th + th);
            x += w;
        }
        int rows = row + 1;
        // For tabs at the bottom, the whole block moves down so its last row ends at the window's
        // edge: height 300 with two rows of 23 shifts by 254.
        if (bottom) {
            int height = h->native ? h->native->GetClientSize().y : 0;
            for (CRect& r : out) {
                r.OffsetRect(0, height - rows * th);
            }
        }
        return out;
    }
    // Repeats the wrapping rule of Layout instead of calling it, because Layout needs TabHeight,
    // which needs this count, and the calls would never end. The two loops must be changed
    // together.
    int RowCount(HWND h) const {
        if (!(h->style & TCS_MULTILINE) || !h->native) {
            return 1;
        }
        int width = h->native->GetClientSize().x;
        int x = 2;
        int rows = 1;
        for (const Tab& t : tabs) {
            int w = TabWidth(h, t);
            if (x > 2 && x + w > width - 2) {
                x = 2;
                ++rows;
            }
            x += w;
        }
        return rows;
    }
    // PtInRect leaves out the right and bottom edges, so a point on the border of two neighbouring
    // tabs belongs to just one of them.
    int HitTab(HWND h, CPoint pt) const {
        auto rects = Layout(h);
        for (size_t i = 0; i < rects.size(); ++i) {
            if (rects[i].PtInRect(pt)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // Passes false to skip erasing, since Paint clears the whole client area itself.
    void Refresh(HWND h) {
        if (h->native) {
            h->native->Refresh(false);
        }
    }
    // A change of tab made by the user: asked, then told.
    void Choose(HWND h, int i) {
        // The arrow keys pass current - 1 or current + 1 unchecked, so this is where a step past
        // either end stops. Picking the current tab again sends no notification.
        if (i < 0 || i >= static_cast<int>(tabs.size()) || i == current) {
            return;
        }
        NMHDR ask;
        // The parent's handler may destroy the window, so the serial is taken first and checked
        // afterwards, before any member is touched. A nonzero answer refuses the change.
        std::uint64_t serial = h->serial;
        if (NotifyParent(h, ask, TCN_SELCHANGING) != 0 || !IsLive(h, serial)) {
            return;
        }
        // Set before the second notification, so a handler that asks for the selection already
        // gets the new tab.
        current = i;
        Refresh(h);
        NMHDR told;
        NotifyParent(h, told, TCN_SELCHANGE);
    }

    // Draws from back to front: the surroundings, the page body, then the tabs over the body's
    // edge.
    void Paint(HWND h) {
        PaintSession* paint = CurrentPaint(h);
        if (!paint || !h->native) {
            return;
        }
        wxDC& dc = *paint->dc;
        wxSize client = h->native->GetClientSize();
        COLORREF outside = h->background != 0xFFFFFFFF ? h->background : ParentBackground(h);
        dc.SetBackground(wxBrush(ToWxColour(outside)));
        dc.Clear();
        dc.SetFont(h->native->GetFont());
        int strip = StripHeight(h);
        COLORREF face = GetSysColor(COLOR_3DFACE);
        // The tab's own colour comes first, then the active colour, then the button face. The
        // active tab's fill below follows the same order, so tab and page match.
        COLORREF body = current >= 0 && tabs[static_cast<size_t>(current)].colour != CLR_DEFAULT
                            ? tabs[static_cast<size_t>(current)].colour
                            : (activeColour != CLR_DEFAULT ? activeColour : face);
        wxColour border = ToWxColour(GetSysColor(COLOR_3DSHADOW));
        if (!(h->style & TCS_BUTTONS)) {
            // The body overlaps the strip by one pixel, putting its border under the edge of the
            // tabs. With a client height of 200 and a strip of 23 it starts at 22 and is 178 high,
            // ending at 200.
            wxRect area = bottom ? wxRect(0, 0, client.x, client.y - strip + 1)
                                 : wxRect(0, strip - 1, client.x, client.y - strip + 1);
            dc.SetPen(wxPen(border));
            dc.SetBrush(wxBrush(ToWxColour(body)));
            dc.DrawRectangle(area);
        }
        auto rects = Layout(h);
        CSize img = ImageListSize(images);
        for (size_t i = 0; i < rects.size(); ++i) {
            const Tab& t = tabs[i];
            bool active = static_cast<int>(i) == current;
            CRect r = rects[i];
            if (!active) {
                // Inactive tabs lose 2 pixels on their outer side, which makes the active one
                // stand out.
                r.DeflateRect(0, bottom ? 0 : 2, 0, bottom ? 2 : 0);
            }
            COLORREF fill = t.colour != CLR_DEFAULT ? t.colour : face;
            if (active) {
                fill =
                    t.colour != CLR_DEFAULT ? t.colour : (activeColour != CLR_DEFAULT ? activeColour : face);
            } else if (autoColour && t.colour == CLR_DEFAULT) {
                static const COLORREF kAuto[] = {RGB(148, 175, 230), RGB(255, 219, 117), RGB(189, 205, 159),
                                                 RGB(240, 158, 159), RGB(186, 166, 225), RGB(154, 191, 180)};
                // Automatic colours go by position and repeat after six, so tab 6 looks like tab
                // 0, and an insertion shifts the colours of later tabs. A tab's own colour takes
                // precedence.
                fill = kAuto[i % 6];
            }
            dc.SetBrush(wxBrush(ToWxColour(fill)));
            dc.SetPen(wxPen(border));
            dc.DrawRoundedRectangle(r.left, r.top, r.Width(), r.Height() + (bottom ? 0 : 3), 2);
            if (active && !(h->style & TCS_BUTTONS)) {
                dc.SetPen(wxPen(ToWxColour(fill)));
                // Paints over the border between the active tab and the page in the fill colour,
                // so the two join. The ends are drawn in by a pixel to spare the side borders.
                int y = bottom ? r.top : r.bottom - 1;
                dc.DrawLine(r.left + 1, y, r.right - 1, y);
            }
            int x = r.left + padding.cx + 2;
            if (t.image >= 0 && images) {
                DrawListImage(images, t.image, CairoOf(dc), x, r.top + (r.Height() - img.cy) / 2, 0);
                x += img.cx + 3;
            }
            COLORREF text = active && activeText != CLR_DEFAULT ? activeText : GetSysColor(COLOR_BTNTEXT);
            if (h->style & WS_DISABLED) {
                text = GetSysColor(COLOR_GRAYTEXT);
            }
            dc.SetTextForeground(ToWxColour(text));
            // Centring matters only for fixed widths; a measured tab is already sized to its text.
            DrawControlText(dc, t.text, CRect(x, r.top, r.right - padding.cx, r.bottom),
                            tf::VCenter | tf::SingleLine | tf::EndEllipsis |
                                ((fixedSize.cx > 0) ? tf::Center : tf::Left));
            if (active && GetFocusHandle() == h) {
                dc.SetBrush(*wxTRANSPARENT_BRUSH);
                dc.SetPen(wxPen(ToWxColour(GetSysColor(COLOR_BTNTEXT)), 1, wxPENSTYLE_DOT));
                dc.DrawRectangle(r.left + 3, r.top + 3, r.Width() - 6, r.Height() - 6);
            }
        }
    }

    // Returns true when the message is dealt with, with the answer in result, and false to leave
    // it to further handling.
    bool DefProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        result = 0;
        switch (message) {
        case WM_ERASEBKGND:
            // Claims the erase as done, because Paint fills the full client area and a separate
            // erase would only flicker.
            result = TRUE;
            return true;
        case WM_PAINT:
            Paint(h);
            return true;
        case WM_SIZE:
            // Row wrapping and the position of bottom tabs depend on the window size, so a resize
            // needs a full repaint.
            Refresh(h);
            return false;
        case WM_GETDLGCODE:
            // Asks for the arrow keys, which a dialog would otherwise use to move between
            // controls.
            result = DLGC_WANTARROWS;
            return true;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            Refresh(h);
            return true;
        case WM_LBUTTONDOWN: {
            int i = HitTab(h, PointFromLParam(lParam));
            if (i >= 0) {
                // TCS_FOCUSNEVER stops a click from taking the focus, but the tab is still chosen.
                if (!(h->style & TCS_FOCUSNEVER) && h->wnd) {
                    h->wnd->SetFocus();
                }
                Choose(h, i);
            }
            return true;
        }
        case WM_RBUTTONUP: {
            NMHDR hdr;
            NotifyParent(h, hdr, NM_RCLICK);
            return true;
        }
        case WM_KEYDOWN:
            // Left and right change the tab and are not reported as key presses; other keys go to
            // the parent as TCN_KEYDOWN.
            if (wParam == VK_LEFT) {
                Choose(h, current - 1);
            } else if (wParam == VK_RIGHT) {
                Choose(h, current + 1);
            } else {
                NMTCKEYDOWN nm;
                nm.wVKey = static_cast<WORD>(wParam);
                NotifyParent(h, nm.hdr, TCN_KEYDOWN);
            }
            return true;
        default:
            return false;
        }
    }

    // The header has to stay the first member: the parent receives a pointer to it and casts that
    // to the whole structure.
    struct NMTCKEYDOWN {
        NMHDR hdr;
        WORD wVKey = 0;
        UINT flags = 0;
    };
};

// Gives null for a dead handle or a window of another class, which is why the wrapper methods test
// the result before using it.
TabClass* TabOf(HWND h) {
    return IsWindow(h) && h->cls ? dynamic_cast<TabClass*>(h->cls.get()) : nullptr;
}
} // namespace

void RegisterTabControlClass() {
    // Runs for each window created, so every tab control has its own tabs and settings.
    RegisterWindowClass(u"SysTabControl32", [](const CREATESTRUCT&) -> std::unique_ptr<WindowClass> {
        return std::make_unique<TabClass>();
    });
}
} // namespace kv::ui

using kv::ui::TabOf;

// The class name must match the one given to RegisterWindowClass above.
BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(u"SysTabControl32", nullptr, dwStyle, rect, pParentWnd, nID);
}

// The cast is harmless to the caller's string, since the overload it ends in only copies the text.
LONG CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem) {
    TCITEM item;
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<LPTSTR>(lpszItem);
    return InsertItem(nItem, &item);
}

LONG CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage) {
    TCITEM item;
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = const_cast<LPTSTR>(lpszItem);
    item.iImage = nImage;
    return InsertItem(nItem, &item);
}

// Returns the index the tab really got, or -1 for a negative position, a null item or a window
// that is not a tab control. Fields whose mask bit is absent keep their defaults.
LONG CTabCtrl::InsertItem(int nItem, TCITEM* pTabCtrlItem) {
    auto* t = TabOf(m_hWnd);
    if (!t || !pTabCtrlItem || nItem < 0) {
        return -1;
    }
    kv::ui::Tab tab;
    if ((pTabCtrlItem->mask & TCIF_TEXT) && pTabCtrlItem->pszText) {
        tab.text = CString(pTabCtrlItem->pszText);
    }
    if (pTabCtrlItem->mask & TCIF_IMAGE) {
        tab.image = pTabCtrlItem->iImage;
    }
    if (pTabCtrlItem->mask & TCIF_PARAM) {
        tab.data = pTabCtrlItem->lParam;
    }
    // A position past the end appends: with 3 tabs, asking for 10 gives 3.
    int index = std::min(nItem, static_cast<int>(t->tabs.size()));
    t->tabs.insert(t->tabs.begin() + index, tab);
    // With nothing selected, tab 0 becomes current, without a notification. Otherwise the index
    // moves so that the same tab stays selected: current 1 becomes 2 after an insertion at 0.
    if (t->current < 0) {
        t->current = 0;
    } else if (index <= t->current) {
        ++t->current;
    }
    t->Refresh(m_hWnd);
    return index;
}

BOOL CTabCtrl::DeleteItem(int nItem) {
    auto* t = TabOf(m_hWnd);
    if (!t || nItem < 0 || nItem >= static_cast<int>(t->tabs.size())) {
        return FALSE;
    }
    t->tabs.erase(t->tabs.begin() + nItem);
    // Deleting the current tab leaves nothing selected; no neighbour is picked and the parent is
    // not told. Deleting an earlier one shifts the index, so current 3 becomes 2 when tab 1 goes.
    if (t->current == nItem) {
        t->current = -1;
    } else if (t->current > nItem) {
        --t->current;
    }
    t->Refresh(m_hWnd);
    return TRUE;
}

BOOL CTabCtrl::DeleteAllItems() {
    auto* t = TabOf(m_hWnd);
    if (!t) {
        return FALSE;
    }
    t->tabs.clear();
    t->current = -1;
    t->Refresh(m_hWnd);
    return TRUE;
}

int CTabCtrl::GetItemCount() const {
    auto* t = TabOf(m_hWnd);
    return t ? static_cast<int>(t->tabs.size()) : 0;
}

// Fills only the fields named in the mask. Text goes into the caller's own buffer, and is skipped
// when that is null or has no room.
BOOL CTabCtrl::GetItem(int nItem, TCITEM* pTabCtrlItem) const {
    auto* t = TabOf(m_hWnd);
    if (!t || !pTabCtrlItem || nItem < 0 || nItem >= static_cast<int>(t->tabs.size())) {
        return FALSE;
    }
    const kv::ui::Tab& tab = t->tabs[static_cast<size_t>(nItem)];
    if ((pTabCtrlItem->mask & TCIF_TEXT) && pTabCtrlItem->pszText && pTabCtrlItem->cchTextMax > 0) {
        // Keeps one place for the terminator: a 12 character label with cchTextMax of 8 yields 7
        // characters and a null.
        int n = std::min(tab.text.GetLength(), pTabCtrlItem->cchTextMax - 1);
        std::copy_n(tab.text.GetString(), n, pTabCtrlItem->pszText);
        pTabCtrlItem->pszText[n] = 0;
    }
    if (pTabCtrlItem->mask & TCIF_IMAGE) {
        pTabCtrlItem->iImage = tab.image;
    }
    if (pTabCtrlItem->mask & TCIF_PARAM) {
        pTabCtrlItem->lParam = tab.data;
    }
    if (pTabCtrlItem->mask & TCIF_STATE) {
        pTabCtrlItem->dwState = tab.state & pTabCtrlItem->dwStateMask;
    }
    return TRUE;
}

// Changes only the masked fields; a null text pointer leaves the label as it was.
BOOL CTabCtrl::SetItem(int nItem, TCITEM* pTabCtrlItem) {
    auto* t = TabOf(m_hWnd);
    if (!t || !pTabCtrlItem || nItem < 0 || nItem >= static_cast<int>(t->tabs.size())) {
        return FALSE;
    }
    kv::ui::Tab& tab = t->tabs[static_cast<size_t>(nItem)];
    if ((pTabCtrlItem->mask & TCIF_TEXT) && pTabCtrlItem->pszText) {
        tab.text = CString(pTabCtrlItem->pszText);
    }
    if (pTabCtrlItem->mask & TCIF_IMAGE) {
        tab.image = pTabCtrlItem->iImage;
    }
    if (pTabCtrlItem->mask & TCIF_PARAM) {
        tab.data = pTabCtrlItem->lParam;
    }
    if (pTabCtrlItem->mask & TCIF_STATE) {
        // Bits outside the state mask survive: state 3 with mask 1 and a new value of 0 becomes 2.
        tab.state =
            (tab.state & ~pTabCtrlItem->dwStateMask) | (pTabCtrlItem->dwState & pTabCtrlItem->dwStateMask);
    }
    t->Refresh(m_hWnd);
    return TRUE;
}

int CTabCtrl::GetCurSel() const {
    auto* t = TabOf(m_hWnd);
    return t ? t->current : -1;
}

// Accepts -1 to clear the selection. A result of -1 is ambiguous: either the call was refused or
// nothing was selected before.
int CTabCtrl::SetCurSel(int nItem) {
    auto* t = TabOf(m_hWnd);
    if (!t || nItem < -1 || nItem >= static_cast<int>(t->tabs.size())) {
        return -1;
    }
    int old = t->current;
    t->current = nItem;
    t->Refresh(m_hWnd);
    return old;
}

// Layout returns one rectangle per tab in the same order, so the check against tabs also covers
// the index into its result.
BOOL CTabCtrl::GetItemRect(int nItem, LPRECT lpRect) const {
    auto* t = TabOf(m_hWnd);
    if (!t || !lpRect || nItem < 0 || nItem >= static_cast<int>(t->tabs.size())) {
        return FALSE;
    }
    *lpRect = t->Layout(m_hWnd)[static_cast<size_t>(nItem)];
    return TRUE;
}

int CTabCtrl::HitTest(TCHITTESTINFO* pHitTestInfo) const {
    auto* t = TabOf(m_hWnd);
    if (!t || !pHitTestInfo) {
        return -1;
    }
    int i = t->HitTab(m_hWnd, pHitTestInfo->pt);
    // A hit anywhere on a tab, its icon included, is reported as the label.
    pHitTestInfo->flags = i >= 0 ? TCHT_ONITEMLABEL : TCHT_NOWHERE;
    return i;
}

// Converts between the control's rectangle and the page area inside it; the two directions undo
// each other. With a strip of 23, shrinking 0,0,300,200 gives 4,25,296,196 for tabs on top and
// 4,2,296,173 for tabs at the bottom.
void CTabCtrl::AdjustRect(BOOL bLarger, LPRECT lpRect) {
    auto* t = TabOf(m_hWnd);
    if (!t || !lpRect) {
        return;
    }
    int strip = t->StripHeight(m_hWnd);
    if (bLarger) {
        lpRect->left -= 4;
        lpRect->right += 4;
        lpRect->bottom += 4;
        lpRect->top -= strip + 2;
        // Moves the strip's allowance from the top edge to the bottom one.
        if (t->bottom) {
            lpRect->top += strip;
            lpRect->bottom += strip;
        }
    } else {
        lpRect->left += 4;
        lpRect->right -= 4;
        lpRect->bottom -= 4;
        lpRect->top += strip + 2;
        if (t->bottom) {
            lpRect->top -= strip;
            lpRect->bottom -= strip;
        }
    }
}

int CTabCtrl::GetRowCount() const {
    auto* t = TabOf(m_hWnd);
    return t ? t->RowCount(m_hWnd) : 0;
}

// A zero in either dimension returns it to measuring from the content.
CSize CTabCtrl::SetItemSize(CSize size) {
    auto* t = TabOf(m_hWnd);
    if (!t) {
        return CSize(0, 0);
    }
    CSize old = t->fixedSize;
    t->fixedSize = size;
    t->Refresh(m_hWnd);
    return old;
}

void CTabCtrl::SetPadding(CSize size) {
    if (auto* t = TabOf(m_hWnd)) {
        t->padding = size;
        t->Refresh(m_hWnd);
    }
}

int CTabCtrl::SetMinTabWidth(int cx) {
    auto* t = TabOf(m_hWnd);
    if (!t) {
        return 0;
    }
    int old = t->minWidth;
    t->minWidth = std::max(cx, 0);
    t->Refresh(m_hWnd);
    return old;
}

// Stores the bare handle, so the caller must keep the image list alive while it is set. Null
// removes the icons; the previous list is returned.
CImageList* CTabCtrl::SetImageList(CImageList* pImageList) {
    auto* t = TabOf(m_hWnd);
    if (!t) {
        return nullptr;
    }
    CImageList* old = CImageList::FromHandle(t->images);
    t->images = pImageList ? pImageList->GetSafeHandle() : nullptr;
    t->Refresh(m_hWnd);
    return old;
}

CImageList* CTabCtrl::GetImageList() const {
    auto* t = TabOf(m_hWnd);
    return t ? CImageList::FromHandle(t->images) : nullptr;
}

// CMFCTabCtrl.
BOOL CMFCTabCtrl::SetActiveTab(int iTab) {
    // Stricter than SetCurSel: -1 is refused, so this cannot clear the selection.
    if (iTab < 0 || iTab >= GetItemCount()) {
        return FALSE;
    }
    SetCurSel(iTab);
    return TRUE;
}

BOOL CMFCTabCtrl::SetTabBkColor(int iTab, COLORREF color) {
    auto* t = TabOf(m_hWnd);
    if (!t || iTab < 0 || iTab >= static_cast<int>(t->tabs.size())) {
        return FALSE;
    }
    // Callers pass -1 for no colour, while the tab stores CLR_DEFAULT; GetTabBkColor translates
    // back.
    const COLORREF colour = color == static_cast<COLORREF>(-1) ? CLR_DEFAULT : color;
    // Set again from painting: only a change repaints.
    if (t->tabs[static_cast<size_t>(iTab)].colour != colour) {
        t->tabs[static_cast<size_t>(iTab)].colour = colour;
        t->Refresh(m_hWnd);
    }
    return TRUE;
}

// A bad index and a tab without its own colour both give -1.
COLORREF CMFCTabCtrl::GetTabBkColor(int iTab) const {
    auto* t = TabOf(m_hWnd);
    if (!t || iTab < 0 || iTab >= static_cast<int>(t->tabs.size())) {
        return static_cast<COLORREF>(-1);
    }
    COLORREF c = t->tabs[static_cast<size_t>(iTab)].colour;
    return c == CLR_DEFAULT ? static_cast<COLORREF>(-1) : c;
}

void CMFCTabCtrl::SetActiveTabColor(COLORREF clr) {
    if (auto* t = TabOf(m_hWnd)) {
        const COLORREF colour = clr == static_cast<COLORREF>(-1) ? CLR_DEFAULT : clr;
        if (t->activeColour != colour) {
            t->activeColour = colour;
            t->Refresh(m_hWnd);
        }
    }
}

void CMFCTabCtrl::SetActiveTabTextColor(COLORREF clr) {
    if (auto* t = TabOf(m_hWnd)) {
        t->activeText = clr == static_cast<COLORREF>(-1) ? CLR_DEFAULT : clr;
        t->Refresh(m_hWnd);
    }
}

void CMFCTabCtrl::EnableAutoColor(BOOL bEnable) {
    if (auto* t = TabOf(m_hWnd)) {
        // Comparing with FALSE turns any nonzero BOOL into true, so a value such as 2 does not
        // count as a change when the option is already on.
        if (t->autoColour != (bEnable != FALSE)) {
            t->autoColour = bEnable != FALSE;
            t->Refresh(m_hWnd);
        }
    }
}

// The style argument is ignored; the call only repaints.
BOOL CMFCTabCtrl::ModifyTabStyle(Style) {
    Invalidate();
    return TRUE;
}

void CMFCTabCtrl::SetLocation(Location location) {
    if (auto* t = TabOf(m_hWnd)) {
        t->bottom = location == LOCATION_BOTTOM;
        t->Refresh(m_hWnd);
    }
}

// The size has no effect on the layout; only the repaint request is honoured.
void CMFCTabCtrl::SetTabBorderSize(int, BOOL bRepaint) {
    if (bRepaint) {
        Invalidate();
    }
}

BOOL CMFCTabCtrl::SetTabLabel(int iTab, const CString& strLabel) {
    TCITEM item;
    item.mask = TCIF_TEXT;
    // TCITEM wants a writable buffer, so a copy is used and the caller's string is left alone.
    // SetItem copies the text before the buffer is released.
    CString copy = strLabel;
    item.pszText = copy.GetBuffer();
    BOOL ok = SetItem(iTab, &item);
    copy.ReleaseBuffer();
    return ok;
}

// Reads the stored label directly, so it is not cut to a buffer length as in GetItem.
BOOL CMFCTabCtrl::GetTabLabel(int iTab, CString& strLabel) const {
    auto* t = TabOf(m_hWnd);
    if (!t || iTab < 0 || iTab >= static_cast<int>(t->tabs.size())) {
        return FALSE;
    }
    strLabel = t->tabs[static_cast<size_t>(iTab)].text;
    return TRUE;
}
