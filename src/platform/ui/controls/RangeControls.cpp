// Scroll bar, spin (up-down), slider (trackbar), progress bar and date picker window classes.
#include "platform/ui/controls/Controls.h"
#include "platform/ui/window/NativePeer.h"

#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/gauge.h>
#include <wx/scrolbar.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>

namespace kv::ui {
namespace {
// Idle events go only to the windows that ask for them: a toolkit control made of several that
// uses them asks for all of its own.
void ProcessIdleEvents(wxWindow* w) {
    // The flag is OR-ed in so the window's other extra styles survive. The recursion covers the
    // children that exist at the time of the call, at any depth, so this has to run after the
    // control has built its parts.
    w->SetExtraStyle(w->GetExtraStyle() | wxWS_EX_PROCESS_IDLE);
    for (wxWindow* child : w->GetChildren()) {
        ProcessIdleEvents(child);
    }
}

// The toolkit's event types are run-time values and not compile-time constants, so they can't be
// switch labels and are compared one by one. Any type not named here, wxEVT_SCROLL_CHANGED among
// them, falls through to SB_ENDSCROLL.
UINT ScrollCode(wxEventType t) {
    if (t == wxEVT_SCROLL_LINEUP) {
        return SB_LINEUP;
    }
    if (t == wxEVT_SCROLL_LINEDOWN) {
        return SB_LINEDOWN;
    }
    if (t == wxEVT_SCROLL_PAGEUP) {
        return SB_PAGEUP;
    }
    if (t == wxEVT_SCROLL_PAGEDOWN) {
        return SB_PAGEDOWN;
    }
    if (t == wxEVT_SCROLL_THUMBTRACK) {
        return SB_THUMBTRACK;
    }
    if (t == wxEVT_SCROLL_THUMBRELEASE) {
        return SB_THUMBPOSITION;
    }
    if (t == wxEVT_SCROLL_TOP) {
        return SB_TOP;
    }
    if (t == wxEVT_SCROLL_BOTTOM) {
        return SB_BOTTOM;
    }
    return SB_ENDSCROLL;
}

// Both the scroll bar and the slider bind one handler per entry. A type added here without a
// branch in ScrollCode would reach the parent as the end of a scroll.
const wxEventType kScrollEvents[] = {
    wxEVT_SCROLL_LINEUP,   wxEVT_SCROLL_LINEDOWN,   wxEVT_SCROLL_PAGEUP,
    wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE,
    wxEVT_SCROLL_TOP,      wxEVT_SCROLL_BOTTOM,     wxEVT_SCROLL_CHANGED};

// Scroll notifications of a control go to its parent with the control in lParam.
void SendScroll(HWND h, bool vertical, UINT code, int pos) {
    if (!h->parent) {
        return;
    }
    // The position shares wParam with the code and keeps 16 bits: 70000 arrives as 4464. A parent
    // that needs larger values has to ask the control itself, which it finds through lParam.
    Send(h->parent, vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, static_cast<UINT>(pos)),
         reinterpret_cast<LPARAM>(h));
}

// The native bar does the drawing and tracking; this class turns its events into WM_HSCROLL or
// WM_VSCROLL for the parent. The state of the bar lives in the window's hscroll member for both
// orientations, so a vertical bar uses it too.
class ScrollBarClass : public WindowClass {
public:
    bool SelfDrawn() const override { return false; }
    CWnd* NewDefaultObject() override { return new CScrollBar; }
    wxWindow* CreateNative(HWND h, wxWindow* parent, const CREATESTRUCT& cs) override {
        bool vertical = (cs.style & SBS_VERT) != 0;
        auto* bar = new wxScrollBar(parent, wxID_ANY, wxPoint(cs.x, cs.y),
                                    wxSize(std::max(cs.cx, 0), std::max(cs.cy, 0)),
                                    vertical ? wxSB_VERTICAL : wxSB_HORIZONTAL);
        h->hscroll.shown = true;
        // The serial is captured with the handle so that an event arriving after the window has
        // gone is dropped by IsLive before h is read.
        std::uint64_t serial = h->serial;
        for (wxEventType t : kScrollEvents) {
            bar->Bind(wxEventTypeTag<wxScrollEvent>(t), [h, serial, vertical](wxScrollEvent& ev) {
                if (!IsLive(h, serial)) {
                    return;
                }
                UINT code =
                    ev.GetEventType() == wxEVT_SCROLL_CHANGED ? SB_ENDSCROLL : ScrollCode(ev.GetEventType());
                // The native bar counts from 0, while the parent expects positions in the
                // control's own range: with nMin 10, a native position of 5 is reported as 15. The
                // result goes into nTrackPos before the message is sent, so a parent that looks
                // there during the message finds the full value.
                int pos = ev.GetPosition() + h->hscroll.nMin;
                h->hscroll.nTrackPos = pos;
                SendScroll(h, vertical, code, pos);
            });
        }
        return bar;
    }
    bool DefProc(HWND, UINT message, WPARAM, LPARAM, LRESULT& result) override {
        if (message == WM_GETDLGCODE) {
            // Claims the arrow keys for the control; without it a dialog would use them to move
            // the focus.
            result = DLGC_WANTARROWS;
            return true;
        }
        return false;
    }
};

// The native control supplies just the two arrows; position, range and buddy are kept here. An
// arrow press goes to Step, which takes in the buddy's text, asks the parent, limits the result to
// the range, writes it to the buddy and then sends the scroll messages.
class SpinClass : public WindowClass {
public:
    // lower may be greater than upper, which reverses the arrows. Code that limits a value must
    // therefore take std::min and std::max of the two, since std::clamp needs its bounds in order.
    int lower = 0;
    int upper = 100;
    int pos = 0;
    // The window that shows the number, usually an edit field. It is not owned and can be
    // destroyed before the spin control, so IsWindow has to be asked before it is used.
    HWND buddy = nullptr;

    bool SelfDrawn() const override { return false; }
    CWnd* NewDefaultObject() override { return new CSpinButtonCtrl; }
    static wxSpinButton* Spin(HWND h) { return dynamic_cast<wxSpinButton*>(h->native); }

    wxWindow* CreateNative(HWND h, wxWindow* parent, const CREATESTRUCT& cs) override {
        bool horizontal = (cs.style & UDS_HORZ) != 0;
        auto* spin = new wxSpinButton(
            parent, wxID_ANY, wxPoint(cs.x, cs.y), wxSize(std::max(cs.cx, 0), std::max(cs.cy, 0)),
            (horizontal ? wxSP_HORIZONTAL : wxSP_VERTICAL) | ((cs.style & UDS_WRAP) ? wxSP_WRAP : 0));
        // The widest range, with the value in its middle, keeps the native control from blocking
        // an arrow at an end of its own. The real limits are applied in Step.
        spin->SetRange(-0x7FFFFFFF, 0x7FFFFFFF);
        spin->SetValue(0);
        std::uint64_t serial = h->serial;
        auto step = [this, h, serial](wxSpinEvent& ev, int delta) {
            if (!IsLive(h, serial)) {
                return;
            }
            // The veto keeps the native value at 0, so the native control doesn't drift away from
            // the middle of its range and pos stays the one true position.
            ev.Veto();
            Step(h, delta);
        };
        spin->Bind(wxEVT_SPIN_UP, [step](wxSpinEvent& ev) { step(ev, 1); });
        spin->Bind(wxEVT_SPIN_DOWN, [step](wxSpinEvent& ev) { step(ev, -1); });
        // The automatic buddy is the last window ChildrenOf lists for the parent at this moment,
        // so the order in which controls are created matters. Without a parent or siblings, buddy
        // stays null until UDM_SETBUDDY.
        if (cs.style & UDS_AUTOBUDDY) {
            if (HWND parentHwnd = cs.hwndParent) {
                auto siblings = ChildrenOf(parentHwnd);
                if (!siblings.empty()) {
                    buddy = siblings.back();
                }
            }
        }
        return spin;
    }

    // Moves by one step in the direction of the arrow: asks the parent first (UDN_DELTAPOS).
    void Step(HWND h, int arrow) {
        ReadBuddy(h);
        // The up arrow moves towards upper, whichever end is larger. With lower 100 and upper 0,
        // an up press has arrow 1 and delta -1, so 50 becomes 49.
        bool inverted = lower > upper;
        int delta = inverted ? -arrow : arrow;
        NMUPDOWN nm;
        nm.iPos = pos;
        nm.iDelta = delta;
        std::uint64_t serial = h->serial;
        // A non-zero answer from the parent cancels the step. The parent may also destroy this
        // window while handling the notification, so the serial is checked before any member is
        // used again.
        if (NotifyParent(h, nm.hdr, UDN_DELTAPOS) != 0 || !IsLive(h, serial)) {
            return;
        }
        int lo = std::min(lower, upper);
        int hi = std::max(lower, upper);
        // iDelta is read back from the structure because the parent may have changed it: from
        // position 5, a parent that sets it to 10 gets 15.
        int next = pos + nm.iDelta;
        if (next > hi) {
            // Wrapping goes to the opposite end and drops the excess. In a range of 0 to 100, 98
            // plus 5 gives 0 with UDS_WRAP and 100 without it.
            next = (h->style & UDS_WRAP) ? lo : hi;
        } else if (next < lo) {
            next = (h->style & UDS_WRAP) ? hi : lo;
        }
        // At an end without wrapping, or when the parent has set the delta to 0, nothing moves and
        // no scroll message is sent.
        if (next == pos) {
            return;
        }
        // The position and the buddy's text are brought up to date before the parent is told, so a
        // handler that reads either one sees the new value.
        pos = next;
        UpdateBuddy(h);
        SendScroll(h, !(h->style & UDS_HORZ), SB_THUMBPOSITION, pos);
        // The first message can lead the parent to destroy the control, so the second needs its
        // own check.
        if (IsLive(h, serial)) {
            SendScroll(h, !(h->style & UDS_HORZ), SB_ENDSCROLL, pos);
        }
    }

    // Writes pos into the buddy if the style asks for it. ReadBuddy has to be able to read back
    // whatever format is produced here.
    void UpdateBuddy(HWND h) {
        if ((h->style & UDS_SETBUDDYINT) && IsWindow(buddy) && buddy->wnd) {
            CString text;
            text.Format("%d", pos);
            // The digits are grouped without their sign, which is put back at the end; otherwise
            // the minus would count as a digit place.
            if ((h->style & UDS_NOTHOUSANDS) == 0 && std::abs(pos) >= 1000) {
                CString digits;
                digits.Format("%d", std::abs(pos));
                CString grouped;
                int n = digits.GetLength();
                for (int i = 0; i < n; ++i) {
                    grouped += digits[i];
                    // A comma follows a digit when the number of digits after it is a multiple of
                    // three. For 1234567 that holds after the 1 and the 4, giving 1,234,567. The
                    // last digit has zero after it, also a multiple of three, so it is excluded by
                    // name.
                    if ((n - i - 1) % 3 == 0 && i != n - 1) {
                        grouped += u',';
                    }
                }
                text = pos < 0 ? CString("-") + grouped : grouped;
            }
            buddy->wnd->SetWindowText(text);
        }
    }

    // The buddy's number, read back before a step so that typed values count.
    void ReadBuddy(HWND) {
        if (!IsWindow(buddy) || !buddy->wnd) {
            return;
        }
        CString text;
        buddy->wnd->GetWindowText(text);
        // Takes out the group separators UpdateBuddy puts in, so 1,234 is read as 1234.
        text.Remove(u',');
        long long v = 0;
        bool negative = false;
        int i = 0;
        text.Trim();
        if (!text.IsEmpty() && text[0] == u'-') {
            negative = true;
            i = 1;
        }
        bool any = false;
        for (; i < text.GetLength() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
            v = v * 10 + (text[i] - u'0');
            any = true;
            // Stops before the sum can outgrow its type. The break leaves i on the current digit,
            // short of the end of the text, so the test below refuses the whole number: 2147483648
            // leaves pos unchanged.
            if (v > 0x7FFFFFFF) {
                break;
            }
        }
        // The text counts only if it has at least one digit and nothing after the digits. An empty
        // field, a lone minus or 12a keeps the old position, while 250 in a range of 0 to 100 is
        // taken as 100.
        if (any && i == text.GetLength()) {
            int lo = std::min(lower, upper);
            int hi = std::max(lower, upper);
            pos = std::clamp(static_cast<int>(negative ? -v : v), lo, hi);
        }
    }

    // Makes room for the arrows inside the buddy's old rectangle, so the pair takes up the space
    // the buddy had. With a buddy at x 10, 100 wide, and arrows 16 wide, right alignment leaves
    // the buddy 84 wide and puts the arrows at x 94. UDS_ALIGNRIGHT wins if both styles are set.
    void Align(HWND h) {
        if (!IsWindow(buddy) || !(h->style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) || !buddy->native ||
            !h->native) {
            return;
        }
        wxRect b = buddy->native->GetRect();
        int w = h->native->GetSize().x;
        // A control created without a width gets 16, as it would otherwise be placed with no
        // visible area.
        if (w <= 0) {
            w = 16;
        }
        if (h->style & UDS_ALIGNRIGHT) {
            buddy->native->SetSize(b.x, b.y, std::max(b.width - w, 1), b.height);
            h->native->SetSize(b.x + std::max(b.width - w, 1), b.y, w, b.height);
        } else {
            buddy->native->SetSize(b.x + w, b.y, std::max(b.width - w, 1), b.height);
            h->native->SetSize(b.x, b.y, w, b.height);
        }
    }

    bool DefProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        result = 0;
        switch (message) {
        case WM_CREATE:
            Align(h);
            // Returning false lets the normal handling of WM_CREATE go on after the alignment.
            return false;
        case UDM_SETRANGE:
            // This message carries upper in the low word and lower in the high word, the reverse
            // of TBM_SETRANGE. The cast to short restores the sign, so 0xFFFB is read as -5.
            upper = static_cast<short>(LOWORD(static_cast<DWORD>(lParam)));
            lower = static_cast<short>(HIWORD(static_cast<DWORD>(lParam)));
            return true;
        case UDM_SETRANGE32:
            lower = static_cast<int>(wParam);
            upper = static_cast<int>(lParam);
            return true;
        case UDM_GETRANGE:
            result = static_cast<LRESULT>(MAKELONG(static_cast<WORD>(upper), static_cast<WORD>(lower)));
            return true;
        case UDM_GETRANGE32:
            // Either pointer may be null when the caller wants just one of the limits.
            if (wParam) {
                *reinterpret_cast<int*>(wParam) = lower;
            }
            if (lParam) {
                *reinterpret_cast<int*>(lParam) = upper;
            }
            return true;
        case UDM_SETPOS:
        case UDM_SETPOS32: {
            int old = pos;
            int value = message == UDM_SETPOS ? static_cast<short>(LOWORD(static_cast<DWORD>(lParam)))
                                              : static_cast<int>(lParam);
            // A position set by message is limited to the range and shown in the buddy, but the
            // parent gets no notification, unlike in Step. The caller receives the previous
            // position.
            pos = std::clamp(value, std::min(lower, upper), std::max(lower, upper));
            UpdateBuddy(h);
            result = old;
            return true;
        }
        case UDM_GETPOS:
        case UDM_GETPOS32:
            ReadBuddy(h);
            // UDM_GETPOS returns the low 16 bits alone, so -1 comes back as 65535 and the caller
            // has to cast to short. UDM_GETPOS32 returns the full value.
            result = message == UDM_GETPOS ? static_cast<LRESULT>(static_cast<WORD>(pos)) : pos;
            // lParam points to an error flag here, not to a value; FALSE reports success.
            if (message == UDM_GETPOS32 && lParam) {
                *reinterpret_cast<BOOL*>(lParam) = FALSE;
            }
            return true;
        case UDM_SETBUDDY: {
            HWND old = buddy;
            buddy = reinterpret_cast<HWND>(wParam);
            Align(h);
            result = reinterpret_cast<LRESULT>(old);
            return true;
        }
        case UDM_GETBUDDY:
            // The handle is kept after the buddy is destroyed, so it is checked before being
            // handed out.
            result = reinterpret_cast<LRESULT>(IsWindow(buddy) ? buddy : nullptr);
            return true;
        default:
            return false;
        }
    }
};

// The native slider holds the value, range and page size, and most messages are passed straight to
// it. Its scroll events go to the parent the same way as those of a scroll bar.
class SliderClass : public WindowClass {
public:
    // TBM_GETLINESIZE answers from this copy, so it has to change together with the native line
    // size.
    int lineSize = 1;
    int pageSize = -1;

    bool SelfDrawn() const override { return false; }
    CWnd* NewDefaultObject() override { return new CSliderCtrl; }
    static wxSlider* Slider(HWND h) { return dynamic_cast<wxSlider*>(h->native); }

    wxWindow* CreateNative(HWND h, wxWindow* parent, const CREATESTRUCT& cs) override {
        DWORD s = static_cast<DWORD>(cs.style);
        bool vertical = (s & TBS_VERT) != 0;
        long style = vertical ? wxSL_VERTICAL : wxSL_HORIZONTAL;
        // TBS_NOTICKS takes precedence over TBS_AUTOTICKS when both are set.
        if ((s & TBS_AUTOTICKS) && !(s & TBS_NOTICKS)) {
            style |= wxSL_AUTOTICKS;
        }
        if (s & TBS_BOTH) {
            style |= wxSL_BOTH;
        } else if (s & TBS_TOP) {
            // The platform uses one bit for ticks above a horizontal slider and to the left of a
            // vertical one, so the orientation decides which toolkit style it becomes.
            style |= vertical ? wxSL_LEFT : wxSL_TOP;
        }
        auto* slider = new wxSlider(parent, wxID_ANY, 0, 0, 100, wxPoint(cs.x, cs.y),
                                    wxSize(std::max(cs.cx, 0), std::max(cs.cy, 0)), style);
        std::uint64_t serial = h->serial;
        for (wxEventType t : kScrollEvents) {
            slider->Bind(wxEventTypeTag<wxScrollEvent>(t), [h, serial, vertical](wxScrollEvent& ev) {
                if (!IsLive(h, serial)) {
                    return;
                }
                wxEventType type = ev.GetEventType();
                // The TB_ codes have the same numbers as the matching SB_ codes, which is why
                // ScrollCode can serve the slider too. The position needs no offset as in the
                // scroll bar, because the native slider reports values in its own range.
                UINT code = type == wxEVT_SCROLL_CHANGED ? TB_ENDTRACK : ScrollCode(type);
                SendScroll(h, vertical, code, ev.GetPosition());
            });
        }
        return slider;
    }

    bool DefProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        wxSlider* s = Slider(h);
        // Without a native slider there is nothing to ask, so every message is left unhandled.
        if (!s) {
            return false;
        }
        result = 0;
        switch (message) {
        case WM_GETDLGCODE:
            result = DLGC_WANTARROWS;
            return true;
        case TBM_GETPOS:
            result = s->GetValue();
            return true;
        case TBM_SETPOS:
            s->SetValue(static_cast<int>(lParam));
            return true;
        case TBM_GETRANGEMIN:
            result = s->GetMin();
            return true;
        case TBM_GETRANGEMAX:
            result = s->GetMax();
            return true;
        case TBM_SETRANGE:
            // Minimum in the low word, maximum in the high word, both signed 16-bit values; the
            // two messages below take a full int and keep the other end.
            s->SetRange(static_cast<short>(LOWORD(static_cast<DWORD>(lParam))),
                        static_cast<short>(HIWORD(static_cast<DWORD>(lParam))));
            return true;
        case TBM_SETRANGEMIN:
            s->SetRange(static_cast<int>(lParam), s->GetMax());
            return true;
        case TBM_SETRANGEMAX:
            s->SetRange(s->GetMin(), static_cast<int>(lParam));
            return true;
        case TBM_SETTICFREQ:
            // A frequency of 0 or less is raised to 1, the smallest usable spacing.
            s->SetTickFreq(std::max(static_cast<int>(wParam), 1));
            return true;
        case TBM_SETTIC:
            s->SetTick(static_cast<int>(lParam));
            result = TRUE;
            return true;
        case TBM_CLEARTICS:
            s->ClearTicks();
            return true;
        case TBM_SETPAGESIZE:
            // The old size has to be read before the new one is set, as it is the message's
            // result.
            result = s->GetPageSize();
            s->SetPageSize(static_cast<int>(lParam));
            pageSize = static_cast<int>(lParam);
            return true;
        case TBM_GETPAGESIZE:
            result = s->GetPageSize();
            return true;
        case TBM_SETLINESIZE:
            result = lineSize;
            lineSize = static_cast<int>(lParam);
            s->SetLineSize(lineSize);
            return true;
        case TBM_GETLINESIZE:
            result = lineSize;
            return true;
        default:
            return false;
        }
    }
};

// Range and position are kept here in the caller's units because the native gauge counts from 0.
// Handlers that change either of them must call Apply afterwards, or the bar keeps showing the old
// state.
class ProgressClass : public WindowClass {
public:
    int lower = 0;
    int upper = 100;
    int pos = 0;
    int step = 10;

    bool SelfDrawn() const override { return false; }
    CWnd* NewDefaultObject() override { return new CProgressCtrl; }
    static wxGauge* Gauge(HWND h) { return dynamic_cast<wxGauge*>(h->native); }

    wxWindow* CreateNative(HWND, wxWindow* parent, const CREATESTRUCT& cs) override {
        long style = (cs.style & PBS_VERTICAL) ? wxGA_VERTICAL : wxGA_HORIZONTAL;
        if (cs.style & PBS_SMOOTH) {
            style |= wxGA_SMOOTH;
        }
        return new wxGauge(parent, wxID_ANY, 100, wxPoint(cs.x, cs.y),
                           wxSize(std::max(cs.cx, 0), std::max(cs.cy, 0)), style);
    }

    // Shifts the position so that lower becomes 0: with a range of 50 to 150 and pos 75, the gauge
    // gets range 100 and value 25. An empty range is raised to 1, which gives the gauge a valid
    // range and the clamp ordered bounds.
    void Apply(HWND h) {
        if (wxGauge* g = Gauge(h)) {
            int range = std::max(upper - lower, 1);
            g->SetRange(range);
            g->SetValue(std::clamp(pos - lower, 0, range));
        }
    }

    bool DefProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        result = 0;
        switch (message) {
        case PBM_SETRANGE:
            // The result is the previous range, lower in the low word, so it is packed before the
            // members are overwritten.
            result = static_cast<LRESULT>(MAKELONG(static_cast<WORD>(lower), static_cast<WORD>(upper)));
            lower = static_cast<short>(LOWORD(static_cast<DWORD>(lParam)));
            upper = static_cast<short>(HIWORD(static_cast<DWORD>(lParam)));
            pos = std::clamp(pos, lower, upper);
            Apply(h);
            return true;
        case PBM_SETRANGE32:
            result = static_cast<LRESULT>(MAKELONG(static_cast<WORD>(lower), static_cast<WORD>(upper)));
            lower = static_cast<int>(wParam);
            upper = static_cast<int>(lParam);
            pos = std::clamp(pos, std::min(lower, upper), std::max(lower, upper));
            Apply(h);
            return true;
        case PBM_GETRANGE:
            if (lParam) {
                // The caller's structure is two ints, low limit first.
                auto* r = reinterpret_cast<int*>(lParam);
                r[0] = lower;
                r[1] = upper;
            }
            // wParam chooses which limit is returned: non-zero gives lower, zero gives upper. This
            // works with or without the structure.
            result = wParam ? lower : upper;
            return true;
        case PBM_SETPOS:
            result = pos;
            pos = std::clamp(static_cast<int>(wParam), lower, upper);
            Apply(h);
            return true;
        case PBM_DELTAPOS:
            result = pos;
            // The cast to int restores the sign of the increment, so a negative one moves the bar
            // back. Unlike PBM_STEPIT, this stops at the ends.
            pos = std::clamp(pos + static_cast<int>(wParam), lower, upper);
            Apply(h);
            return true;
        case PBM_SETSTEP:
            result = step;
            step = static_cast<int>(wParam);
            return true;
        case PBM_STEPIT:
            result = pos;
            pos += step;
            // Stepping past the end starts again at the start, as on the platform.
            if (pos > upper) {
                // The excess is carried over: in 0 to 100, 95 plus a step of 10 gives 105 and
                // lands on 5. Reaching 100 exactly stays there, so a full bar is shown before the
                // next step starts over.
                pos = lower + (pos - upper);
            } else if (pos < lower) {
                // The same for a negative step: 5 minus 10 gives -5 and lands on 95.
                pos = upper - (lower - pos);
            }
            Apply(h);
            return true;
        case PBM_GETPOS:
            result = pos;
            return true;
        default:
            return false;
        }
    }
};

// hdr must stay the first member: NotifyParent is given the header, and the receiver casts its
// address back to the whole structure.
struct NMDATETIMECHANGE {
    NMHDR hdr;
    DWORD dwFlags = 0;
    SYSTEMTIME st;
};

// An invalid date gives a structure with no fields filled in, so callers have to report validity
// separately, as they do with GDT_VALID and GDT_NONE.
SYSTEMTIME ToSystemTime(const wxDateTime& d) {
    SYSTEMTIME st;
    if (!d.IsValid()) {
        return st;
    }
    st.wYear = static_cast<WORD>(d.GetYear());
    // The toolkit counts months from 0 and SYSTEMTIME from 1, so January goes from 0 to 1.
    // Weekdays need no shift, as both start with Sunday at 0.
    st.wMonth = static_cast<WORD>(static_cast<int>(d.GetMonth()) + 1);
    st.wDay = static_cast<WORD>(d.GetDay());
    st.wDayOfWeek = static_cast<WORD>(d.GetWeekDay());
    st.wHour = static_cast<WORD>(d.GetHour());
    st.wMinute = static_cast<WORD>(d.GetMinute());
    st.wSecond = static_cast<WORD>(d.GetSecond());
    return st;
}

// The native picker holds the date. Changes by the user go to the parent as DTN_DATETIMECHANGE,
// while code reads and sets the date through DatePickerGet and DatePickerSet.
class DatePickerClass : public WindowClass {
public:
    bool SelfDrawn() const override { return false; }
    CWnd* NewDefaultObject() override { return new CDateTimeCtrl; }
    static wxDatePickerCtrl* Picker(HWND h) { return dynamic_cast<wxDatePickerCtrl*>(h->native); }

    wxWindow* CreateNative(HWND h, wxWindow* parent, const CREATESTRUCT& cs) override {
        long style = (cs.style & DTS_UPDOWN) ? wxDP_SPIN : wxDP_DROPDOWN;
        // The picker has to be created with this style to accept an empty date; DatePickerSet
        // tests the same DTS_SHOWNONE bit before it clears the value.
        if (cs.style & DTS_SHOWNONE) {
            style |= wxDP_ALLOWNONE;
        }
        style |= wxDP_SHOWCENTURY;
        auto* picker = new wxDatePickerCtrl(parent, wxID_ANY, wxDateTime::Today(), wxPoint(cs.x, cs.y),
                                            wxSize(std::max(cs.cx, 0), std::max(cs.cy, 0)), style);
        // The toolkit's picker puts the focus back after its calendar on idle events.
        ProcessIdleEvents(picker);
        std::uint64_t serial = h->serial;
        picker->Bind(wxEVT_DATE_CHANGED, [h, serial](wxDateEvent& ev) {
            // Skip comes before the live check so that the toolkit's own handling of the event
            // continues even when the window has gone.
            ev.Skip();
            if (!IsLive(h, serial)) {
                return;
            }
            NMDATETIMECHANGE nm;
            nm.dwFlags = ev.GetDate().IsValid() ? GDT_VALID : GDT_NONE;
            nm.st = ToSystemTime(ev.GetDate());
            NotifyParent(h, nm.hdr, DTN_DATETIMECHANGE);
        });
        return picker;
    }
};

// Each factory returns a new object, so members such as the spin control's buddy or the progress
// bar's position are not shared between objects.
std::unique_ptr<WindowClass> MakeScrollBar(const CREATESTRUCT&) {
    return std::make_unique<ScrollBarClass>();
}
std::unique_ptr<WindowClass> MakeSpin(const CREATESTRUCT&) {
    return std::make_unique<SpinClass>();
}
std::unique_ptr<WindowClass> MakeSlider(const CREATESTRUCT&) {
    return std::make_unique<SliderClass>();
}
std::unique_ptr<WindowClass> MakeProgress(const CREATESTRUCT&) {
    return std::make_unique<ProgressClass>();
}
std::unique_ptr<WindowClass> MakeDatePicker(const CREATESTRUCT&) {
    return std::make_unique<DatePickerClass>();
}
} // namespace

// The strings are the platform's own class names, so they must match exactly what code and dialog
// templates ask for when they create these controls.
void RegisterRangeControlClasses() {
    RegisterWindowClass(CString("SCROLLBAR"), &MakeScrollBar);
    RegisterWindowClass(CString("msctls_updown32"), &MakeSpin);
    RegisterWindowClass(CString("msctls_trackbar32"), &MakeSlider);
    RegisterWindowClass(CString("msctls_progress32"), &MakeProgress);
    RegisterWindowClass(CString("SysDateTimePick32"), &MakeDatePicker);
}

// Date picker access for CDateTimeCtrl.
DWORD DatePickerGet(HWND h, SYSTEMTIME* st) {
    auto* p = IsWindow(h) ? dynamic_cast<wxDatePickerCtrl*>(h->native) : nullptr;
    if (!p || !st) {
        return GDT_ERROR;
    }
    // An empty picker returns GDT_NONE and leaves the caller's structure untouched, so its
    // contents count only after GDT_VALID.
    wxDateTime d = p->GetValue();
    if (!d.IsValid()) {
        return GDT_NONE;
    }
    *st = ToSystemTime(d);
    return GDT_VALID;
}

BOOL DatePickerSet(HWND h, const SYSTEMTIME* st) {
    auto* p = IsWindow(h) ? dynamic_cast<wxDatePickerCtrl*>(h->native) : nullptr;
    if (!p) {
        return FALSE;
    }
    // A null pointer means clearing the date, which is refused unless the control was created to
    // allow an empty one.
    if (!st) {
        if (!(h->style & DTS_SHOWNONE)) {
            return FALSE;
        }
        p->SetValue(wxDefaultDateTime);
        return TRUE;
    }
    // Tested before the conversion because the month is cast to an enum that starts at 0, and a
    // month of 0 would become -1.
    if (st->wMonth < 1 || st->wMonth > 12 || st->wDay < 1 || st->wDay > 31) {
        return FALSE;
    }
    wxDateTime d(static_cast<wxDateTime::wxDateTime_t>(st->wDay),
                 static_cast<wxDateTime::Month>(st->wMonth - 1), static_cast<int>(st->wYear),
                 static_cast<wxDateTime::wxDateTime_t>(st->wHour),
                 static_cast<wxDateTime::wxDateTime_t>(st->wMinute),
                 static_cast<wxDateTime::wxDateTime_t>(st->wSecond));
    // Catches dates that pass the simple limits above but don't exist, such as 31 April. The
    // picker then keeps its old date.
    if (!d.IsValid()) {
        return FALSE;
    }
    p->SetValue(d);
    return TRUE;
}
} // namespace kv::ui
