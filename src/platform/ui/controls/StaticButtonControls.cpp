// The STATIC and BUTTON window classes: drawn by the layer, with the toolkit's look for the
// button faces, check boxes and radio buttons.
#include "platform/gfx/Gdi.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/controls/ToolkitFaces.h"
#include "platform/ui/window/NativePeer.h"

#include <wx/renderer.h>

namespace kv::ui {
namespace {
// Draws and runs the static text and button controls. Each window class turns messages into state
// changes, repaints and notifications to the parent. A paint starts in DefProc, takes the open
// paint session, lets PrepareDc clear the background and settle the colours, and then draws by
// style. Button state such as check, pushed and hot is kept in the class object, and the input
// cases change it before asking for a redraw. The mouse, the space key and BM_CLICK all end in
// Click, which updates the automatic kinds first and notifies the parent last, since that handler
// may destroy the window.
COLORREF DefaultText(HWND h) {
    return (h->style & WS_DISABLED) ? GetSysColor(COLOR_GRAYTEXT) : GetSysColor(COLOR_WINDOWTEXT);
}

// Fills the control's background and prepares the text colour from the parent's WM_CTLCOLOR.
void PrepareDc(HWND h, wxDC& dc, UINT kind) {
    // 0xFFFFFFFF marks a control with no background of its own, so the parent's is used instead.
    COLORREF back = h->background != 0xFFFFFFFF ? h->background : ParentBackground(h);
    ControlColours colours = QueryControlColours(h, kind, &dc, DefaultText(h), back);
    dc.SetBackground(wxBrush(ToWxColour(colours.background)));
    dc.Clear();
    wxFont font = h->native->GetFont();
    if (font.IsOk()) {
        dc.SetFont(font);
    }
    // A disabled control stays grey even when the parent has answered with a text colour of its
    // own.
    dc.SetTextForeground(ToWxColour((h->style & WS_DISABLED) ? GetSysColor(COLOR_GRAYTEXT) : colours.text));
    // Text is drawn without a box behind it, so it does not cut into a button face drawn earlier.
    dc.SetBackgroundMode(wxTRANSPARENT);
}

// Mouse messages of a static without SS_NOTIFY go to the window beneath it, as on the platform.
bool ForwardMouseToParent(HWND h, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // Returning false leaves the message unhandled and result untouched; callers pass this value
    // straight on as their own DefProc answer.
    if (!h->parent || !h->native) {
        return false;
    }
    CPoint pt = PointFromLParam(lParam);
    wxPoint p = h->native->GetPosition();
    // The point is moved from the child's coordinates to the parent's. With the control at (40,
    // 10), a click at (5, 6) reaches the parent as (45, 16).
    result = Send(h->parent, message, wParam, MAKELPARAM(pt.x + p.x, pt.y + p.y));
    return true;
}

// Holds what a static needs beyond its window: only the image handle. Its look is worked out from
// the style at each paint, so a style change needs nothing more than a repaint.
class StaticClass : public WindowClass {
public:
    // Handle last given through STM_SETIMAGE. This class never frees it; the sender gets the old
    // one back when it sets another.
    void* image = nullptr;

    CWnd* NewDefaultObject() override { return new CStatic; }

    wxWindow* CreateNative(HWND, wxWindow* parent, const CREATESTRUCT& cs) override {
        long border = (cs.style & SS_SUNKEN) ? wxBORDER_SUNKEN : 0;
        CREATESTRUCT c = cs;
        if (border) {
            // The sunken border replaces the plain one, so WS_BORDER is dropped from a copy of the
            // creation data to avoid passing on both.
            c.style &= ~WS_BORDER;
        }
        wxWindow* w = CreatePlainChild(parent, c, border);
        return w;
    }

    bool SetText(HWND h, const CString& text) override {
        h->text = text;
        if (h->native) {
            h->native->Refresh();
        }
        return true;
    }

    // Returning true means the message is finished and result holds the answer; false leaves it to
    // the caller.
    bool DefProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        DWORD type = h->style & SS_TYPEMASK;
        switch (message) {
        case WM_ERASEBKGND:
            // Erasing is reported as done because Paint clears the whole client area itself
            // through PrepareDc.
            result = TRUE;
            return true;
        case WM_PAINT:
            Paint(h);
            result = 0;
            return true;
        case WM_GETDLGCODE:
            result = DLGC_STATIC;
            return true;
        case STM_SETIMAGE:
            // The previous handle must be read into result before the new one overwrites it.
            result = reinterpret_cast<LRESULT>(image);
            image = reinterpret_cast<void*>(lParam);
            if (h->native) {
                h->native->Refresh();
            }
            return true;
        case STM_GETIMAGE:
            result = reinterpret_cast<LRESULT>(image);
            return true;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // With SS_NOTIFY the click is consumed and becomes a notification; without it the
            // static is transparent to the mouse.
            if (h->style & SS_NOTIFY) {
                NotifyParent(h, message == WM_LBUTTONDOWN ? STN_CLICKED : STN_DBLCLK);
                result = 0;
                return true;
            }
            return ForwardMouseToParent(h, message, wParam, lParam, result);
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_MOUSEMOVE:
            if (!(h->style & SS_NOTIFY)) {
                return ForwardMouseToParent(h, message, wParam, lParam, result);
            }
            return false;
        default:
            (void)type;
            return false;
        }
    }

    void Paint(HWND h) {
        // Drawing is possible only inside a paint session for this window; without one there is no
        // device context to use.
        PaintSession* paint = CurrentPaint(h);
        if (!paint) {
            return;
        }
        wxDC& dc = *paint->dc;
        wxSize size = h->native->GetClientSize();
        CRect rc(0, 0, size.x, size.y);
        // This comes before any shape is drawn, because it clears the surface.
        PrepareDc(h, dc, CTLCOLOR_STATIC);
        DWORD type = h->style & SS_TYPEMASK;
        switch (type) {
        case SS_BLACKRECT:
        case SS_GRAYRECT:
        case SS_WHITERECT: {
            wxColour c = type == SS_BLACKRECT  ? wxColour(0, 0, 0)
                         : type == SS_GRAYRECT ? wxColour(128, 128, 128)
                                               : *wxWHITE;
            dc.SetBrush(wxBrush(c));
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.DrawRectangle(0, 0, size.x, size.y);
            return;
        }
        case SS_BLACKFRAME:
        case SS_GRAYFRAME:
        case SS_WHITEFRAME:
        case SS_ETCHEDFRAME: {
            wxColour c = type == SS_BLACKFRAME   ? wxColour(0, 0, 0)
                         : type == SS_WHITEFRAME ? *wxWHITE
                                                 : wxColour(160, 160, 160);
            dc.SetPen(wxPen(c));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawRectangle(0, 0, size.x, size.y);
            return;
        }
        case SS_ETCHEDHORZ:
            // A grey line with a white one directly below it reads as an engraved groove.
            // SS_ETCHEDVERT does the same with two columns.
            dc.SetPen(wxPen(wxColour(160, 160, 160)));
            dc.DrawLine(0, 0, size.x, 0);
            dc.SetPen(*wxWHITE_PEN);
            dc.DrawLine(0, 1, size.x, 1);
            return;
        case SS_ETCHEDVERT:
            dc.SetPen(wxPen(wxColour(160, 160, 160)));
            dc.DrawLine(0, 0, 0, size.y);
            dc.SetPen(*wxWHITE_PEN);
            dc.DrawLine(1, 0, 1, size.y);
            return;
        case SS_BITMAP:
        case SS_ICON:
        case SS_OWNERDRAW:
            PaintImage(h, dc, rc);
            return;
        default:
            break;
        }
        // Left alignment alone is the fallback for types not named below; the wrapping types add
        // WordBreak to their alignment.
        UINT format = tf::Left;
        if (type == SS_CENTER) {
            format = tf::Center | tf::WordBreak;
        } else if (type == SS_RIGHT) {
            format = tf::Right | tf::WordBreak;
        } else if (type == SS_LEFT) {
            format = tf::WordBreak;
        } else if (type == SS_LEFTNOWORDWRAP || type == SS_SIMPLE) {
            format = tf::SingleLine;
        }
        if (h->style & SS_NOPREFIX) {
            format |= tf::NoPrefix;
        }
        // Vertical centring is done on a single line, so wrapping is taken out again. SS_CENTER
        // with SS_CENTERIMAGE goes from Center and WordBreak to Center, VCenter and SingleLine.
        if ((h->style & SS_CENTERIMAGE) && type != SS_BITMAP) {
            format |= tf::VCenter | tf::SingleLine;
            format &= ~tf::WordBreak;
        }
        if (h->style & SS_ENDELLIPSIS) {
            format |= tf::EndEllipsis;
            // The ellipsis shortens a line that does not fit, which wrapping would prevent.
            format &= ~tf::WordBreak;
        }
        DrawControlText(dc, h->text, rc, format);
    }

    void PaintImage(HWND h, wxDC& dc, const CRect& rc);
};

// One class serves push buttons, check boxes, radio buttons and group boxes. The kind is read from
// the style at each message, because BM_SETSTYLE can change it while the window lives.
class ButtonClass : public WindowClass {
public:
    // Holds 0 for unchecked, 1 for checked and 2 for indeterminate; Click relies on these values
    // to step through the three states.
    int check = BST_UNCHECKED;
    // True while the button looks held down. During a mouse press it follows the pointer in and
    // out of the button; the space key and BM_SETSTATE set it too.
    bool pushed = false;
    // True from a mouse press until its release or the loss of the capture. It tells a mouse press
    // from one made with the space key.
    bool tracking = false;
    // True while the pointer is over the button; WM_MOUSELEAVE clears it.
    bool hot = false;
    bool focused = false;
    // Image handle from BM_SETIMAGE, handed back to the sender when replaced and not freed here.
    void* image = nullptr;

    CWnd* NewDefaultObject() override { return new CButton; }

    wxWindow* CreateNative(HWND, wxWindow* parent, const CREATESTRUCT& cs) override {
        CREATESTRUCT c = cs;
        // The button's edge is part of the face drawn in Paint, so the widget gets no border of
        // its own.
        c.style &= ~WS_BORDER;
        return CreatePlainChild(parent, c, 0);
    }

    bool SetText(HWND h, const CString& text) override {
        h->text = text;
        if (h->native) {
            h->native->Refresh();
        }
        return true;
    }

    static UINT Kind(HWND h) { return h->style & BS_TYPEMASK; }
    // Kinds drawn with a button face. Paint also uses the answer to choose between the button and
    // static colour queries.
    static bool IsPush(UINT k) {
        return k == BS_PUSHBUTTON || k == BS_DEFPUSHBUTTON || k == BS_OWNERDRAW || k == BS_USERBUTTON ||
               k == BS_PUSHBOX;
    }
    static bool IsCheck(UINT k) {
        return k == BS_CHECKBOX || k == BS_AUTOCHECKBOX || k == BS_3STATE || k == BS_AUTO3STATE;
    }
    static bool IsRadio(UINT k) { return k == BS_RADIOBUTTON || k == BS_AUTORADIOBUTTON; }

    void Redraw(HWND h) {
        if (h->native) {
            h->native->Refresh();
        }
    }

    // Carries out a completed click. The plain check, three-state and radio kinds keep their mark
    // here: the parent is expected to set it when it receives BN_CLICKED.
    void Click(HWND h) {
        // The serial is noted first because the steps below can run other handlers, and the handle
        // alone would not show that this window had gone.
        std::uint64_t serial = h->serial;
        UINT k = Kind(h);
        if (k == BS_AUTOCHECKBOX) {
            check = check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
            Redraw(h);
        } else if (k == BS_AUTO3STATE) {
            // Steps 0, 1, 2 and back to 0: unchecked, checked, indeterminate.
            check = (check + 1) % 3;
            Redraw(h);
        } else if (k == BS_AUTORADIOBUTTON) {
            CheckRadioInGroup(h);
        }
        // Only the automatic kinds have changed their own value here, and the change counts as the
        // user's only while an input message is being dispatched.
        if ((k == BS_AUTOCHECKBOX || k == BS_AUTO3STATE || k == BS_AUTORADIOBUTTON) &&
            CurrentDispatch() != nullptr) {
            NoteUserChange(h); // ticked by the mouse or the keyboard
        }
        // The parent is told last, so its handler already reads the new check state.
        if (IsLive(h, serial)) {
            NotifyParent(h, BN_CLICKED);
        }
    }

    // Checks this automatic radio button and clears the others of its group.
    void CheckRadioInGroup(HWND h) {
        if (!h->parent) {
            return;
        }
        auto siblings = ChildrenOf(h->parent);
        auto it = std::find(siblings.begin(), siblings.end(), h);
        if (it == siblings.end()) {
            return;
        }
        int idx = static_cast<int>(it - siblings.begin());
        int first = idx;
        // Walks back to the nearest sibling with WS_GROUP, which belongs to the group. If siblings
        // 0 and 3 have the style, a click on 1 gives first = 0.
        while (first > 0 && !(siblings[static_cast<size_t>(first)]->style & WS_GROUP)) {
            --first;
        }
        size_t last = static_cast<size_t>(idx);
        // Walks forward and stops before the next WS_GROUP, since that one opens another group. In
        // the same example last becomes 2, so sibling 3 keeps its mark.
        while (last + 1 < siblings.size() && !(siblings[last + 1]->style & WS_GROUP)) {
            ++last;
        }
        for (size_t i = static_cast<size_t>(first); i <= last; ++i) {
            HWND s = siblings[i];
            // A group may hold other controls, so those whose style is not that of an automatic
            // radio button are passed over.
            if (s != h && (s->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON) {
                Send(s, BM_SETCHECK, BST_UNCHECKED);
            }
        }
        // The clicked button is marked after the others are cleared, so two are not shown checked
        // in between.
        Send(h, BM_SETCHECK, BST_CHECKED);
    }

    bool DefProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        UINT k = Kind(h);
        // Zero is the default answer, so cases that only return true reply with 0.
        result = 0;
        switch (message) {
        case WM_ERASEBKGND:
            result = TRUE;
            return true;
        case WM_PAINT:
            Paint(h);
            return true;
        // Tells the dialog code how to treat the control: a group box passes for a static, and the
        // default push button is told apart from the others.
        case WM_GETDLGCODE:
            if (k == BS_GROUPBOX) {
                result = DLGC_STATIC;
            } else if (IsRadio(k)) {
                result = DLGC_BUTTON | DLGC_RADIOBUTTON;
            } else if (IsCheck(k)) {
                result = DLGC_BUTTON;
            } else if (k == BS_DEFPUSHBUTTON) {
                result = DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
            } else {
                result = DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
            }
            return true;
        case BM_GETCHECK:
            // Push buttons and group boxes answer 0 whatever the field holds.
            result = (IsCheck(k) || IsRadio(k)) ? check : 0;
            return true;
        case BM_SETCHECK: {
            int value = static_cast<int>(wParam);
            // A two-state button cannot show the third state, so 2 sent to a BS_CHECKBOX is stored
            // as 1.
            if (!(k == BS_3STATE || k == BS_AUTO3STATE) && value == BST_INDETERMINATE) {
                value = BST_CHECKED;
            }
            if (IsCheck(k) || IsRadio(k)) {
                // An unchanged value causes no repaint.
                if (check != value) {
                    check = value;
                    Redraw(h);
                }
            }
            return true;
        }
        case BM_GETSTATE:
            // The check value sits in the low bits with the flags above it: checked, pushed and
            // focused gives 1 + 4 + 8 = 13.
            result = check | (pushed ? BST_PUSHED : 0) | (focused ? BST_FOCUS : 0);
            return true;
        case BM_SETSTATE:
            if (pushed != (wParam != 0)) {
                pushed = wParam != 0;
                Redraw(h);
            }
            return true;
        case BM_SETSTYLE: {
            DWORD old = h->style;
            // Only the low word holds button styles. The high word, with WS_DISABLED, WS_GROUP and
            // the like, must survive the change.
            h->style = (h->style & ~0xFFFF) | (static_cast<DWORD>(wParam) & 0xFFFF);
            StyleChanged(h, old, h->exStyle);
            if (LOWORD(static_cast<DWORD>(lParam))) {
                Redraw(h);
            }
            return true;
        }
        case BM_CLICK:
            // A click sent by program is ignored while the button is disabled, as a real one would
            // be.
            if (!(h->style & WS_DISABLED)) {
                Click(h);
            }
            return true;
        case BM_SETIMAGE:
            result = reinterpret_cast<LRESULT>(image);
            image = reinterpret_cast<void*>(lParam);
            Redraw(h);
            return true;
        case BM_GETIMAGE:
            result = reinterpret_cast<LRESULT>(image);
            return true;
        case WM_LBUTTONDOWN:
        // The second press of a double click also starts a press, so two quick clicks on a check
        // box toggle it twice.
        case WM_LBUTTONDBLCLK:
            if (k == BS_GROUPBOX) {
                return ForwardMouseToParent(h, message, wParam, lParam, result);
            }
            // Focus moves before the press is recorded, because the focus handlers can run any
            // code, even destroy this button; the check below covers that.
            if (h->wnd && CWnd::GetFocus() != h->wnd) {
                h->wnd->SetFocus();
            }
            if (!IsWindow(h)) {
                return true;
            }
            tracking = true;
            pushed = true;
            if (h->wnd) {
                // With the capture held, moves and the release reach this button even when the
                // pointer has left it.
                h->wnd->SetCapture();
            }
            // Radio and owner-drawn buttons report double clicks without BS_NOTIFY; the other
            // kinds need that style.
            if (message == WM_LBUTTONDBLCLK && ((h->style & BS_NOTIFY) || IsRadio(k) || k == BS_OWNERDRAW)) {
                NotifyParent(h, BN_DOUBLECLICKED);
            }
            Redraw(h);
            return true;
        case WM_MOUSEMOVE: {
            if (k == BS_GROUPBOX) {
                return ForwardMouseToParent(h, message, wParam, lParam, result);
            }
            CPoint pt = PointFromLParam(lParam);
            wxSize s = h->native->GetClientSize();
            bool inside = pt.x >= 0 && pt.y >= 0 && pt.x < s.x && pt.y < s.y;
            // Sliding off a held button raises it and sliding back presses it again. On a button
            // 80 wide, x = 79 is inside and x = 80 is outside.
            if (tracking && inside != pushed) {
                pushed = inside;
                Redraw(h);
            }
            // The leave message is requested once per visit. WM_MOUSELEAVE clears hot, so the next
            // move inside asks again.
            if (!hot && inside) {
                hot = true;
                TRACKMOUSEEVENT t;
                t.dwFlags = TME_LEAVE;
                t.hwndTrack = h;
                TrackMouseEvent(&t);
                Redraw(h);
            }
            return true;
        }
        case WM_MOUSELEAVE:
            hot = false;
            Redraw(h);
            return true;
        case WM_LBUTTONUP: {
            if (k == BS_GROUPBOX) {
                return ForwardMouseToParent(h, message, wParam, lParam, result);
            }
            // The outcome is saved before the flags are reset. They are reset before the capture
            // is released, so a WM_CAPTURECHANGED caused by the release finds tracking false and
            // does nothing.
            bool wasPushed = tracking && pushed;
            tracking = false;
            pushed = false;
            if (CWnd::GetCapture() == h->wnd) {
                ReleaseCapture();
            }
            Redraw(h);
            // A click counts only if the press began here and the pointer is still inside.
            if (wasPushed && IsWindow(h)) {
                Click(h);
            }
            return true;
        }
        case WM_CAPTURECHANGED:
            // Losing the capture in mid-press cancels it without a click.
            if (tracking) {
                tracking = false;
                pushed = false;
                Redraw(h);
            }
            return true;
        case WM_KEYDOWN:
            if (wParam == VK_SPACE && k != BS_GROUPBOX) {
                // Space only lowers the button; the click comes on release, in WM_KEYUP, and only
                // if the press was not cancelled in between.
                pushed = true;
                Redraw(h);
                return true;
            }
            return false;
        case WM_KEYUP:
            if (wParam == VK_SPACE && pushed) {
                pushed = false;
                Redraw(h);
                Click(h);
                return true;
            }
            return false;
        case WM_CHAR:
            // The space character that follows the key press is swallowed, as the key messages
            // have already dealt with it.
            if (wParam == u' ') {
                return true;
            }
            return false;
        case WM_SETFOCUS:
            focused = true;
            Redraw(h);
            if (h->style & BS_NOTIFY) {
                NotifyParent(h, BN_SETFOCUS);
            }
            return true;
        case WM_KILLFOCUS:
            focused = false;
            // A press made with the space key ends with the focus, so a later key release does not
            // click. A mouse press is left to the capture.
            if (pushed && !tracking) {
                pushed = false;
            }
            Redraw(h);
            if (h->style & BS_NOTIFY) {
                NotifyParent(h, BN_KILLFOCUS);
            }
            return true;
        case WM_ENABLE:
            Redraw(h);
            return true;
        default:
            return false;
        }
    }

    void StyleChanged(HWND h, DWORD, DWORD) override { Redraw(h); }

    void Paint(HWND h) {
        PaintSession* paint = CurrentPaint(h);
        if (!paint) {
            return;
        }
        wxDC& dc = *paint->dc;
        wxWindow* w = h->native;
        wxSize size = w->GetClientSize();
        CRect rc(0, 0, size.x, size.y);
        UINT k = Kind(h);
        if (k == BS_OWNERDRAW) {
            // An owner-drawn button gets only a cleared background: its colours are not asked of
            // the parent, and the content comes from PaintOwnerDrawn.
            COLORREF ownerBack = h->background != 0xFFFFFFFF ? h->background : ParentBackground(h);
            dc.SetBackground(wxBrush(ToWxColour(ownerBack)));
            dc.Clear();
            PaintOwnerDrawn(h, dc, rc);
            return;
        }
        PrepareDc(h, dc, IsPush(k) ? CTLCOLOR_BTN : CTLCOLOR_STATIC);
        // Read back from the device context because the parent may have replaced the colour in
        // PrepareDc; the faces must blend with what was really painted.
        COLORREF back = FromWxColour(dc.GetBackground().GetColour());
        int flags = 0;
        if (h->style & WS_DISABLED) {
            flags |= wxCONTROL_DISABLED;
        }
        if (focused) {
            flags |= wxCONTROL_FOCUSED;
        }
        if (hot) {
            flags |= wxCONTROL_CURRENT;
        }
        // BS_PUSHLIKE gives a check or radio button a push button's face, which stays down while
        // checked.
        bool pushLike = (h->style & BS_PUSHLIKE) && (IsCheck(k) || IsRadio(k));
        if (IsPush(k) || pushLike) {
            if (pushed || (pushLike && check == BST_CHECKED)) {
                flags |= wxCONTROL_PRESSED;
            }
            if (k == BS_DEFPUSHBUTTON) {
                flags |= wxCONTROL_ISDEFAULT;
            }
            // A flat button shows its face only under the pointer or while pressed; otherwise just
            // its content is drawn.
            if (!(h->style & BS_FLAT) || hot || pushed) {
                DrawToolkitFace(ToolkitFace::PushButton, w, dc, ToWx(rc), flags, back);
            }
            CRect text = rc;
            // The content is inset from the edge and moves one pixel with a press. A 100 by 30
            // button uses (4, 2) to (96, 28), or (5, 3) to (97, 29) when pushed.
            text.DeflateRect(4, 2);
            if (pushed) {
                text.OffsetRect(1, 1);
            }
            if (image || (h->style & (BS_BITMAP | BS_ICON))) {
                PaintButtonImage(h, dc, text);
            } else {
                UINT format =
                    tf::Center | tf::VCenter | ((h->style & BS_MULTILINE) ? tf::WordBreak : tf::SingleLine);
                DrawControlText(dc, h->text, text, format);
            }
            // The toolkit's button face does not show the keyboard focus: a dotted frame does.
            if (focused) {
                CRect ring = rc;
                ring.DeflateRect(3, 3);
                wxDCPenChanger pen(dc, wxPen(dc.GetTextForeground(), 1, wxPENSTYLE_DOT));
                wxDCBrushChanger brush(dc, *wxTRANSPARENT_BRUSH);
                dc.DrawRectangle(ToWx(ring));
            }
            return;
        }
        if (k == BS_GROUPBOX) {
            int th = dc.GetCharHeight();
            dc.SetPen(wxPen(wxColour(160, 160, 160)));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            // The frame starts at half the caption's height, so its top line runs through the
            // middle of the text. With a height of 16 it begins at y = 8.
            dc.DrawRoundedRectangle(0, th / 2, size.x, size.y - th / 2, 2);
            if (!h->text.IsEmpty()) {
                CString shown = h->text;
                wxString plain = ToWx(shown);
                // Measures the caption as it will be seen, without mnemonic marks. Double
                // ampersands are parked as \x01 so the next step does not remove them: "R&&D
                // &Plan" becomes "R&D Plan".
                plain.Replace("&&", "\x01");
                plain.Replace("&", "");
                plain.Replace("\x01", "&");
                int tw = dc.GetTextExtent(plain).x;
                dc.SetPen(*wxTRANSPARENT_PEN);
                dc.SetBrush(wxBrush(ToWxColour(back)));
                // A patch of background hides the frame line behind the caption, so it must be
                // drawn after the frame and before the text.
                dc.DrawRectangle(6, 0, tw + 4, th);
                DrawControlText(dc, h->text, CRect(8, 0, 8 + tw + 2, th), tf::SingleLine);
            }
            return;
        }
        // Asked once, with the first check or radio button painted, and kept for later ones.
        static const wxSize checkBoxSize = wxRendererNative::Get().GetCheckBoxSize(w); // the theme's
        wxSize box = IsRadio(k) ? wxSize(13, 13) : checkBoxSize;
        // The box shrinks to fit a low control, but the limit never falls below 10. In a control 8
        // high, a box of 13 becomes 10.
        box.x = std::min(box.x, std::max(size.y, 10));
        box.y = std::min(box.y, std::max(size.y, 10));
        bool leftText = (h->style & BS_LEFTTEXT) || (h->style & BS_RIGHT) == BS_RIGHT;
        int bx = leftText ? size.x - box.x : 0;
        int by = (size.y - box.y) / 2;
        if (check == BST_CHECKED) {
            flags |= wxCONTROL_CHECKED;
        } else if (check == BST_INDETERMINATE) {
            flags |= wxCONTROL_UNDETERMINED;
        }
        if (pushed) {
            flags |= wxCONTROL_PRESSED;
        }
        DrawToolkitFace(IsRadio(k) ? ToolkitFace::Radio : ToolkitFace::CheckBox, w, dc,
                        wxRect(bx, by, box.x, box.y), flags, back);
        // Leaves 4 pixels between box and text. In a width of 120 with a box of 13, the text spans
        // 17 to 120, or 0 to 103 when the box is on the right.
        CRect text = leftText ? CRect(0, 0, bx - 4, size.y) : CRect(box.x + 4, 0, size.x, size.y);
        UINT format = tf::VCenter | ((h->style & BS_MULTILINE) ? tf::WordBreak : tf::SingleLine);
        if (leftText) {
            format |= tf::Right;
        }
        DrawControlText(dc, h->text, text, format);
        // The focus frame surrounds the text area, so a button without text shows none.
        if (focused && !h->text.IsEmpty()) {
            wxRendererNative::Get().DrawFocusRect(w, dc, ToWx(text), 0);
        }
    }

    void PaintButtonImage(HWND h, wxDC& dc, const CRect& rc);
    void PaintOwnerDrawn(HWND h, wxDC& dc, const CRect& rc);
};

void StaticClass::PaintImage(HWND h, wxDC& dc, const CRect& rc) {
    // The image is centred only when the style asks for it, unlike a button's, which always is.
    PaintImageHandle(h, dc, rc, image, (h->style & SS_CENTERIMAGE) != 0);
}
void ButtonClass::PaintButtonImage(HWND h, wxDC& dc, const CRect& rc) {
    // The rectangle is the inset content area, already shifted for a press, so the image moves
    // with the button.
    PaintImageHandle(h, dc, rc, image, true);
}

void ButtonClass::PaintOwnerDrawn(HWND h, wxDC& dc, const CRect& rc) {
    DRAWITEMSTRUCT dis;
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = static_cast<UINT>(h->id);
    dis.itemAction = ODA_DRAWENTIRE;
    // Translates the button's own flags into owner-draw state bits, so the drawing code needs no
    // access to this object.
    dis.itemState = (pushed ? ODS_SELECTED : 0) | (focused ? ODS_FOCUS : 0) |
                    ((h->style & WS_DISABLED) ? ODS_DISABLED : 0) | (hot ? ODS_HOTLIGHT : 0);
    dis.hwndItem = h;
    dis.rcItem = rc;
    SendDrawItem(h, dc, dis);
}

std::unique_ptr<WindowClass> MakeStatic(const CREATESTRUCT&) {
    return std::make_unique<StaticClass>();
}
std::unique_ptr<WindowClass> MakeButton(const CREATESTRUCT&) {
    return std::make_unique<ButtonClass>();
}
} // namespace

// Makes both class names known for window creation. This must run before the first STATIC or
// BUTTON window is created.
void RegisterStaticAndButtonClasses() {
    RegisterWindowClass(CString("STATIC"), &MakeStatic);
    RegisterWindowClass(CString("BUTTON"), &MakeButton);
}
} // namespace kv::ui
