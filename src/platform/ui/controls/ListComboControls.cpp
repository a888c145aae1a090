// The COMBOBOX and LISTBOX window classes. The items (texts and item data) are kept here, in the
// platform's order, and mirrored into the toolkit's widget.
#include "platform/ui/controls/Controls.h"
#include "platform/ui/window/NativePeer.h"

#include <wx/listbox.h>
#include <wx/odcombo.h>

#include <vector>

namespace kv::ui {
namespace {
// One row as the program sees it. Window messages change these rows and the toolkit's widget in
// the same step, so that an index names the same row in both; code that touches only one of them
// breaks texts, item data and selection alike. Selection and edit text live in the widget alone.
// User actions come back as widget events and go to the parent as notification codes.
struct Item {
    CString text;
    DWORD_PTR data = 0;
};

// The shared item store: sorted insertion, prefix and exact searches.
struct ItemList {
    std::vector<Item> items;
    bool sorted = false;

    // An index below 0 or past the end appends, so the call doesn't fail, and the returned index
    // is the place really used. The sorted flag is not looked at: an explicit position wins over
    // the order.
    int Insert(int index, const CString& text) {
        if (index < 0 || index > static_cast<int>(items.size())) {
            index = static_cast<int>(items.size());
        }
        items.insert(items.begin() + index, Item{text, 0});
        return index;
    }
    int Add(const CString& text) {
        if (!sorted) {
            return Insert(-1, text);
        }
        int i = 0;
        // Walks past the rows that compare lower or equal, without case, so a duplicate lands
        // after its equals: adding "arial" to "Arial", "Courier" gives index 1. If explicit
        // inserts have broken the order, the row goes before the first larger one.
        while (i < static_cast<int>(items.size()) &&
               items[static_cast<size_t>(i)].text.CompareNoCase(text) <= 0) {
            ++i;
        }
        return Insert(i, text);
    }
    bool Valid(int i) const { return i >= 0 && i < static_cast<int>(items.size()); }
    // From the item after start (-1: the first), wrapping around; prefix or whole text, no case.
    int Find(int start, const CString& text, bool exact) const {
        int n = static_cast<int>(items.size());
        if (n == 0) {
            return -1;
        }
        // The search begins after start. With three rows and a start of 2, first is 3, which the
        // modulo below turns into row 0.
        int first = (start < 0 || start >= n) ? 0 : start + 1;
        // Exactly n steps, so each row is tried once and the start row last; a lone match is found
        // again even when the search starts on it.
        for (int k = 0; k < n; ++k) {
            int i = (first + k) % n;
            const CString& t = items[static_cast<size_t>(i)].text;
            if (exact) {
                if (t.CompareNoCase(text) == 0) {
                    return i;
                }
            } else if (t.GetLength() >= text.GetLength() &&
                       t.Left(text.GetLength()).CompareNoCase(text) == 0) {
                // An empty prefix matches the first row tried.
                return i;
            }
        }
        // Both CB_ERR and LB_ERR are -1, so the message handlers can return this value as it is.
        return -1;
    }
};

// The messages carry no buffer size: the caller must provide room for the text's length plus one,
// which it can ask for with CB_GETLBTEXTLEN or LB_GETTEXTLEN. The returned length leaves out the
// terminator.
int CopyText(const CString& text, LPARAM buffer) {
    auto* out = reinterpret_cast<char16_t*>(buffer);
    if (!out) {
        return -1;
    }
    std::copy_n(text.GetString(), text.GetLength(), out);
    out[text.GetLength()] = 0;
    return text.GetLength();
}

// Owner-drawn combo boxes ask their owner to draw through WM_DRAWITEM.
class ComboWidget : public wxOwnerDrawnComboBox {
public:
    // Filled in by CreateNative after construction. Until then ownerDrawn is false and the toolkit
    // paints the rows itself.
    HWND h = nullptr;
    bool ownerDrawn = false;
    // Points at the rows inside the ComboClass object and owns nothing; used to look up the item
    // data while drawing.
    std::vector<Item>* items = nullptr;

    ComboWidget(wxWindow* parent, const wxPoint& pos, const wxSize& size, long style)
        : wxOwnerDrawnComboBox(parent, wxID_ANY, wxEmptyString, pos, size, 0, nullptr, style) {}

    // Turns the toolkit's request into a DRAWITEMSTRUCT for the owner. Boxes without an owner-draw
    // style, or whose window is gone, get the toolkit's own drawing.
    void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override {
        if (!ownerDrawn || !IsWindow(h)) {
            wxOwnerDrawnComboBox::OnDrawItem(dc, rect, item, flags);
            return;
        }
        DRAWITEMSTRUCT dis;
        dis.CtlType = ODT_COMBOBOX;
        dis.CtlID = static_cast<UINT>(h->id);
        // An item of -1 becomes UINT(-1), the value that draw code tests for "no row".
        dis.itemID = static_cast<UINT>(item);
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = ((flags & wxODCB_PAINTING_SELECTED) ? ODS_SELECTED : 0) |
                        ((flags & wxODCB_PAINTING_CONTROL) ? ODS_COMBOBOXEDIT : 0) |
                        (IsEnabled() ? 0 : ODS_DISABLED);
        dis.hwndItem = h;
        dis.rcItem = FromWx(rect);
        // Item data is looked up only for an index that exists.
        if (items && item >= 0 && item < static_cast<int>(items->size())) {
            dis.itemData = (*items)[static_cast<size_t>(item)].data;
        }
        SendDrawItem(h, dc, dis);
    }
};

// Holds the state of one combo box, so each window needs an object of its own. DefProc answers the
// CB_ messages from list where it can and asks the widget for selection, edit text and drop-down
// state.
class ComboClass : public WindowClass {
public:
    ItemList list;
    bool extendedUI = false;

    bool SelfDrawn() const override { return false; }
    CWnd* NewDefaultObject() override { return new CComboBox; }

    // Null when the window has no native peer or one of another kind; DefProc, SetText and GetText
    // test for it before they go on.
    static ComboWidget* Combo(HWND h) { return dynamic_cast<ComboWidget*>(h->native); }

    // The closed box is one line high whatever height the table gives (that is the dropped height).
    static int LineHeight(wxWindow* parent) {
        wxFont font = InheritedDialogFont(parent ? PeerOfNative(parent) : nullptr);
        if (!font.IsOk()) {
            font = *wxNORMAL_FONT;
        }
        // The height of a text line plus 9 pixels for edges and padding: a line of 16 gives a box
        // of 25.
        return DialogBaseUnits(font).y + 9;
    }
    int FixedHeight(HWND h) override { return LineHeight(h->native ? h->native->GetParent() : nullptr); }
    // The two low bits form one number, in which 3 is the drop-down list, 1 the simple and 2 the
    // editable kind. Testing a single bit would mix them up.
    static bool DropList(HWND h) { return (h->style & 0x3) == CBS_DROPDOWNLIST; }

    wxWindow* CreateNative(HWND h, wxWindow* parent, const CREATESTRUCT& cs) override {
        // Must be known before the first CB_ADDSTRING, since Add reads it for each row.
        list.sorted = (cs.style & CBS_SORT) != 0;
        long style = (static_cast<DWORD>(cs.style) & 0x3) == CBS_DROPDOWNLIST ? wxCB_READONLY : 0;
        // The height of the template is the height with the list dropped down; the box is one line.
        auto* combo = new ComboWidget(parent, wxPoint(cs.x, cs.y),
                                      wxSize(std::max(cs.cx, 0), LineHeight(parent)), style);
        combo->h = h;
        combo->items = &list.items;
        combo->ownerDrawn = (cs.style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
        // The handlers below keep the handle together with this serial and ask IsLive before they
        // use it, because a parent may destroy the window while it handles a notification.
        std::uint64_t serial = h->serial;
        combo->Bind(wxEVT_COMBOBOX, [h, serial](wxCommandEvent& ev) {
            ev.Skip();
            if (IsLive(h, serial)) {
                NoteUserChange(h);
                NotifyParent(h, CBN_SELCHANGE);
            }
            // Asked again, since the CBN_SELCHANGE just sent may have ended the window.
            if (IsLive(h, serial)) {
                NotifyParent(h, CBN_SELENDOK);
            }
        });
        combo->Bind(wxEVT_TEXT, [h, serial](wxCommandEvent& ev) {
            ev.Skip();
            // A drop-down list has no edit field, so its text changes are not reported. For the
            // other kinds CBN_EDITUPDATE goes out before CBN_EDITCHANGE.
            if (IsLive(h, serial) && !DropList(h)) {
                NotifyParent(h, CBN_EDITUPDATE);
                if (IsLive(h, serial)) {
                    NotifyParent(h, CBN_EDITCHANGE);
                }
            }
        });
        combo->Bind(wxEVT_COMBOBOX_DROPDOWN, [h, serial](wxCommandEvent& ev) {
            ev.Skip();
            if (IsLive(h, serial)) {
                NotifyParent(h, CBN_DROPDOWN);
            }
        });
        combo->Bind(wxEVT_COMBOBOX_CLOSEUP, [h, serial](wxCommandEvent& ev) {
            ev.Skip();
            if (IsLive(h, serial)) {
                NotifyParent(h, CBN_CLOSEUP);
            }
        });
        return combo;
    }

    bool SetText(HWND h, const CString& text) override {
        ComboWidget* c = Combo(h);
        if (!c) {
            return false;
        }
        if (!DropList(h)) {
            // ChangeValue raises no text event, so text set by the program doesn't come back to
            // the parent as an edit notification. In a drop-down list the text is left alone, yet
            // the call still counts as handled.
            c->ChangeValue(ToWx(text));
        }
        return true;
    }

    bool GetText(HWND h, CString& text) override {
        ComboWidget* c = Combo(h);
        if (!c) {
            return false;
        }
        // A drop-down list answers from the stored row, or with an empty text if nothing is
        // selected. The other kinds answer with what stands in the edit field, which need not be
        // one of the rows.
        if (DropList(h)) {
            int sel = c->GetSelection();
            text = list.Valid(sel) ? list.items[static_cast<size_t>(sel)].text : CString();
        } else {
            text = FromWx(c->GetValue());
        }
        return true;
    }

    // Selects by program, without notifying the parent. An index that doesn't exist clears the
    // selection, and in an editable box the text too. Callers must have checked that the native
    // widget is there.
    void Select(HWND h, int index) {
        ComboWidget* c = Combo(h);
        if (!list.Valid(index)) {
            c->SetSelection(wxNOT_FOUND);
            if (!DropList(h)) {
                c->ChangeValue(wxEmptyString);
            }
            return;
        }
        c->SetSelection(index);
        if (!DropList(h)) {
            c->ChangeValue(ToWx(list.items[static_cast<size_t>(index)].text));
        }
    }

    bool DefProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        ComboWidget* c = Combo(h);
        if (!c) {
            return false;
        }
        // True means the message was handled and result holds the answer; false leaves it to the
        // default handling. Cases that set no result answer 0.
        result = 0;
        // A function rather than a value, because lParam is a text pointer only in some messages
        // and must not be read as one in the others.
        auto text = [&]() { return CString(reinterpret_cast<const char16_t*>(lParam)); };
        int index = static_cast<int>(wParam);
        switch (message) {
        case WM_GETDLGCODE:
            // Only a box with an edit field says that it has text to select.
            result = DLGC_WANTCHARS | DLGC_WANTARROWS | (DropList(h) ? 0 : DLGC_HASSETSEL);
            return true;
        case WM_SETFOCUS:
            // The toolkit's own focus handling comes before the parent hears of it; WM_KILLFOCUS
            // keeps the same order.
            RequestNativeDefault(h, message);
            NotifyParent(h, CBN_SETFOCUS);
            return true;
        case WM_KILLFOCUS:
            RequestNativeDefault(h, message);
            NotifyParent(h, CBN_KILLFOCUS);
            return true;
        case CB_ADDSTRING: {
            // Read before the insertion. A row put at or above the selected one moves it down, so
            // the selection follows: with row 2 selected, a new row at 1 makes it 3.
            int sel = c->GetSelection();
            int at = list.Add(text());
            c->Insert(ToWx(list.items[static_cast<size_t>(at)].text), static_cast<unsigned>(at));
            if (sel >= at && sel != wxNOT_FOUND) {
                c->SetSelection(sel + 1);
            }
            result = at;
            return true;
        }
        case CB_INSERTSTRING: {
            int sel = c->GetSelection();
            // Goes to the given place even in a sorted box; -1 appends.
            int at = list.Insert(index, text());
            c->Insert(ToWx(list.items[static_cast<size_t>(at)].text), static_cast<unsigned>(at));
            if (sel >= at && sel != wxNOT_FOUND) {
                c->SetSelection(sel + 1);
            }
            result = at;
            return true;
        }
        case CB_DELETESTRING:
            if (!list.Valid(index)) {
                result = CB_ERR;
                return true;
            }
            // Store and widget drop the row together, and the answer is the number of rows left.
            list.items.erase(list.items.begin() + index);
            c->Delete(static_cast<unsigned>(index));
            result = static_cast<LRESULT>(list.items.size());
            return true;
        case CB_RESETCONTENT:
            list.items.clear();
            c->Clear();
            // An editable box would otherwise keep the text of a row that is gone.
            if (!DropList(h)) {
                c->ChangeValue(wxEmptyString);
            }
            return true;
        case CB_GETCOUNT:
            result = static_cast<LRESULT>(list.items.size());
            return true;
        case CB_GETCURSEL: {
            int sel = c->GetSelection();
            // No selection, which the widget gives as a negative index, becomes CB_ERR.
            result = list.Valid(sel) ? sel : CB_ERR;
            return true;
        }
        case CB_SETCURSEL:
            Select(h, index);
            // -1 is the usual way to clear the selection, and it answers CB_ERR as well, so that
            // result need not mean a failure.
            result = list.Valid(index) ? index : CB_ERR;
            return true;
        case CB_GETLBTEXT:
            result =
                list.Valid(index) ? CopyText(list.items[static_cast<size_t>(index)].text, lParam) : CB_ERR;
            return true;
        case CB_GETLBTEXTLEN:
            result = list.Valid(index) ? list.items[static_cast<size_t>(index)].text.GetLength() : CB_ERR;
            return true;
        case CB_GETITEMDATA:
            // Stored data of -1 can't be told from CB_ERR here.
            result = list.Valid(index) ? static_cast<LRESULT>(list.items[static_cast<size_t>(index)].data)
                                       : CB_ERR;
            return true;
        case CB_SETITEMDATA:
            if (!list.Valid(index)) {
                result = CB_ERR;
                return true;
            }
            list.items[static_cast<size_t>(index)].data = static_cast<DWORD_PTR>(lParam);
            return true;
        case CB_FINDSTRING:
            // wParam is the row to start after, and -1 searches from the top.
            result = list.Find(index, text(), false);
            return true;
        case CB_FINDSTRINGEXACT:
            result = list.Find(index, text(), true);
            return true;
        case CB_SELECTSTRING: {
            int found = list.Find(index, text(), false);
            // Without a match the current selection stays.
            if (found >= 0) {
                Select(h, found);
            }
            result = found;
            return true;
        }
        case CB_SHOWDROPDOWN:
            if (wParam) {
                c->Popup();
            } else {
                c->Dismiss();
            }
            result = TRUE;
            return true;
        case CB_GETDROPPEDSTATE:
            result = c->IsPopupShown() ? TRUE : FALSE;
            return true;
        case CB_SETEXTENDEDUI:
            // Only remembered for CB_GETEXTENDEDUI; the other cases don't read it.
            extendedUI = wParam != 0;
            return true;
        case CB_GETEXTENDEDUI:
            result = extendedUI ? TRUE : FALSE;
            return true;
        case 0x0141: // CB_LIMITTEXT
            result = TRUE;
            return true;
        case 0x0140: { // CB_GETEDITSEL
            long from = 0;
            long to = 0;
            // The cast picks the edit field's text range, since a combo box also has a
            // GetSelection for its rows. The answer packs start and end into 16 bits each.
            static_cast<wxTextEntry*>(c)->GetSelection(&from, &to);
            result = static_cast<LRESULT>(MAKELONG(static_cast<WORD>(from), static_cast<WORD>(to)));
            return true;
        }
        case 0x0142: // CB_SETEDITSEL
            if (!DropList(h)) {
                // The start is in the low word and the end in the high word. Going through short
                // turns 0xFFFF into -1, and an end of -1 means the end of the text: 0 and -1
                // select everything.
                int from = static_cast<short>(LOWORD(static_cast<DWORD>(lParam)));
                int to = static_cast<short>(HIWORD(static_cast<DWORD>(lParam)));
                static_cast<wxTextEntry*>(c)->SetSelection(
                    from, to < 0 ? static_cast<long>(c->GetValue().length()) : to);
            }
            result = TRUE;
            return true;
        default:
            return false;
        }
    }
};

// The list box counterpart of ComboClass, again with one object per window. The rows are in list,
// while the widget alone knows which of them are selected. Single-selection and multiple-selection
// boxes answer different messages, and a message for the wrong kind gets LB_ERR.
class ListBoxClass : public WindowClass {
public:
    ItemList list;

    bool SelfDrawn() const override { return false; }
    CWnd* NewDefaultObject() override { return new CListBox; }
    static wxListBox* Box(HWND h) { return dynamic_cast<wxListBox*>(h->native); }
    // Either style makes a multiple-selection box.
    static bool Multiple(HWND h) { return (h->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }

    wxWindow* CreateNative(HWND h, wxWindow* parent, const CREATESTRUCT& cs) override {
        list.sorted = (cs.style & LBS_SORT) != 0;
        long style = 0;
        // With both styles set, the extended kind wins.
        if (cs.style & LBS_EXTENDEDSEL) {
            style |= wxLB_EXTENDED;
        } else if (cs.style & LBS_MULTIPLESEL) {
            style |= wxLB_MULTIPLE;
        } else {
            style |= wxLB_SINGLE;
        }
        if (cs.style & WS_HSCROLL) {
            style |= wxLB_HSCROLL;
        }
        if (cs.style & LBS_DISABLENOSCROLL) {
            style |= wxLB_ALWAYS_SB;
        }
        // The conditional covers the whole test on its left: either border style gives the themed
        // border, neither gives none.
        style |= (cs.style & WS_BORDER) || (cs.dwExStyle & WS_EX_CLIENTEDGE) ? wxBORDER_THEME : wxBORDER_NONE;
        // Negative sizes become 0, because the toolkit would read -1 as "choose a default size".
        auto* box = new wxListBox(parent, wxID_ANY, wxPoint(cs.x, cs.y),
                                  wxSize(std::max(cs.cx, 0), std::max(cs.cy, 0)), 0, nullptr, style);
        // Kept with the handle for the same reason as in the combo box: IsLive has to be asked
        // before each use.
        std::uint64_t serial = h->serial;
        box->Bind(wxEVT_LISTBOX, [h, serial](wxCommandEvent& ev) {
            ev.Skip();
            // A list box tells its parent about selections and double clicks only if it was
            // created with LBS_NOTIFY; the focus messages below follow the same rule.
            if (IsLive(h, serial) && (h->style & LBS_NOTIFY)) {
                NotifyParent(h, LBN_SELCHANGE);
            }
        });
        box->Bind(wxEVT_LISTBOX_DCLICK, [h, serial](wxCommandEvent& ev) {
            ev.Skip();
            if (IsLive(h, serial) && (h->style & LBS_NOTIFY)) {
                NotifyParent(h, LBN_DBLCLK);
            }
        });
        return box;
    }

    bool DefProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        wxListBox* b = Box(h);
        if (!b) {
            return false;
        }
        result = 0;
        // Called only in the cases where lParam points to a text.
        auto text = [&]() { return CString(reinterpret_cast<const char16_t*>(lParam)); };
        int index = static_cast<int>(wParam);
        switch (message) {
        case WM_GETDLGCODE:
            result = DLGC_WANTARROWS | DLGC_WANTCHARS;
            return true;
        case WM_SETFOCUS:
            // The toolkit's focus handling runs even when the parent isn't to be told.
            RequestNativeDefault(h, message);
            if (h->style & LBS_NOTIFY) {
                NotifyParent(h, LBN_SETFOCUS);
            }
            return true;
        case WM_KILLFOCUS:
            RequestNativeDefault(h, message);
            if (h->style & LBS_NOTIFY) {
                NotifyParent(h, LBN_KILLFOCUS);
            }
            return true;
        case LB_ADDSTRING: {
            // The place depends on LBS_SORT, so the widget is given the index that Add returned
            // and not simply the end.
            int at = list.Add(text());
            b->Insert(ToWx(list.items[static_cast<size_t>(at)].text), static_cast<unsigned>(at));
            result = at;
            return true;
        }
        case LB_INSERTSTRING: {
            // The given place wins over the sort order, and an index out of range appends.
            int at = list.Insert(index, text());
            b->Insert(ToWx(list.items[static_cast<size_t>(at)].text), static_cast<unsigned>(at));
            result = at;
            return true;
        }
        case LB_DELETESTRING:
            if (!list.Valid(index)) {
                result = LB_ERR;
                return true;
            }
            // Both sides lose the row in one step, or the later indexes would point at different
            // rows.
            list.items.erase(list.items.begin() + index);
            b->Delete(static_cast<unsigned>(index));
            result = static_cast<LRESULT>(list.items.size());
            return true;
        case LB_RESETCONTENT:
            list.items.clear();
            b->Clear();
            return true;
        case LB_GETCOUNT:
            result = static_cast<LRESULT>(list.items.size());
            return true;
        case LB_GETCURSEL:
            if (Multiple(h)) {
                // The caret item of a multiple-selection box.
                result = list.Valid(b->GetSelection()) ? b->GetSelection() : LB_ERR;
            } else {
                int sel = b->GetSelection();
                result = list.Valid(sel) ? sel : LB_ERR;
            }
            return true;
        case LB_SETCURSEL:
            // Multiple-selection boxes are set through LB_SETSEL instead.
            if (Multiple(h)) {
                result = LB_ERR;
                return true;
            }
            if (list.Valid(index)) {
                b->SetSelection(index);
                result = index;
            } else {
                // An index that doesn't exist, -1 included, clears the selection and answers
                // LB_ERR, also when clearing was what the caller wanted.
                b->SetSelection(wxNOT_FOUND);
                result = LB_ERR;
            }
            return true;
        case LB_GETSEL:
            result = list.Valid(index) ? (b->IsSelected(index) ? 1 : 0) : LB_ERR;
            return true;
        case LB_SETSEL: {
            // Here the arguments change places: wParam says select or deselect, and lParam holds
            // the row.
            int item = static_cast<int>(lParam);
            if (!Multiple(h)) {
                result = LB_ERR;
                return true;
            }
            // -1 stands for all rows, which are switched one by one.
            if (item == -1) {
                for (size_t i = 0; i < list.items.size(); ++i) {
                    wParam ? b->SetSelection(static_cast<int>(i)) : b->Deselect(static_cast<int>(i));
                }
            } else if (list.Valid(item)) {
                wParam ? b->SetSelection(item) : b->Deselect(item);
            } else {
                result = LB_ERR;
            }
            return true;
        }
        case LB_GETSELCOUNT: {
            if (!Multiple(h)) {
                result = LB_ERR;
                return true;
            }
            wxArrayInt sel;
            // The answer is the count that GetSelections returns; the indexes themselves are not
            // needed.
            result = static_cast<LRESULT>(b->GetSelections(sel));
            return true;
        }
        case LB_GETSELITEMS: {
            if (!Multiple(h)) {
                result = LB_ERR;
                return true;
            }
            wxArrayInt sel;
            b->GetSelections(sel);
            auto* out = reinterpret_cast<int*>(lParam);
            // wParam is the number of ints the caller's array can hold. With five rows selected
            // and room for three, three are written and the answer is 3.
            size_t n = std::min<size_t>(sel.size(), wParam);
            for (size_t i = 0; i < n; ++i) {
                out[i] = sel[i];
            }
            result = static_cast<LRESULT>(n);
            return true;
        }
        case LB_GETTEXT:
            result =
                list.Valid(index) ? CopyText(list.items[static_cast<size_t>(index)].text, lParam) : LB_ERR;
            return true;
        case LB_GETTEXTLEN:
            result = list.Valid(index) ? list.items[static_cast<size_t>(index)].text.GetLength() : LB_ERR;
            return true;
        case LB_GETITEMDATA:
            // As with the combo box, stored data of -1 looks the same as LB_ERR.
            result = list.Valid(index) ? static_cast<LRESULT>(list.items[static_cast<size_t>(index)].data)
                                       : LB_ERR;
            return true;
        case LB_SETITEMDATA:
            if (!list.Valid(index)) {
                result = LB_ERR;
                return true;
            }
            list.items[static_cast<size_t>(index)].data = static_cast<DWORD_PTR>(lParam);
            return true;
        case LB_FINDSTRING:
            result = list.Find(index, text(), false);
            return true;
        case LB_FINDSTRINGEXACT:
            result = list.Find(index, text(), true);
            return true;
        case LB_SELECTSTRING: {
            int found = list.Find(index, text(), false);
            // Without a match the selection stays as it is and the answer is -1.
            if (found >= 0) {
                b->SetSelection(found);
            }
            result = found;
            return true;
        }
        case LB_GETTOPINDEX:
            result = 0;
            return true;
        case LB_SETTOPINDEX:
            if (list.Valid(index)) {
                b->SetFirstItem(index);
            }
            return true;
        case LB_GETCARETINDEX:
            result = b->GetSelection();
            return true;
        case LB_SETCARETINDEX:
            if (list.Valid(index)) {
                b->EnsureVisible(index);
            }
            return true;
        default:
            return false;
        }
    }
};

// Returns a new object on each call, so no two windows share rows. The creation data is not needed
// here, since CreateNative gets it later.
std::unique_ptr<WindowClass> MakeCombo(const CREATESTRUCT&) {
    return std::make_unique<ComboClass>();
}
std::unique_ptr<WindowClass> MakeListBox(const CREATESTRUCT&) {
    return std::make_unique<ListBoxClass>();
}
} // namespace

// Ties the two class names to their factories. It has to run before the first window of either
// class is created.
void RegisterListAndComboClasses() {
    RegisterWindowClass(CString("COMBOBOX"), &MakeCombo);
    RegisterWindowClass(CString("LISTBOX"), &MakeListBox);
}
} // namespace kv::ui
