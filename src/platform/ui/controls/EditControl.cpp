// The EDIT window class on the toolkit's text control. Positions and texts follow the platform:
// UTF-16 units, and a multi-line edit's lines end with CR LF.
#include "platform/gfx/Gdi.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/window/NativePeer.h"

#include <wx/textctrl.h>

namespace kv::ui {
namespace {
bool Multiline(HWND h) {
    return (h->style & ES_MULTILINE) != 0;
}

// The platform's text for the widget's value.
CString ToPlatformText(HWND h, const wxString& value) {
    // Only multi-line text gets its line ends widened: "a\nb" of 3 units becomes 4 there, and a
    // single-line edit hands it out as it is. The position conversions below count by the same
    // rule, so the two must change together.
    CString s = FromWx(value);
    if (Multiline(h)) {
        s.Replace(CString("\n"), CString("\r\n"));
    }
    return s;
}

wxString ToWidgetText(const CString& text) {
    CString s(text);
    // CR LF pairs must go first. Replacing lone CRs first would turn each pair into two line
    // breaks. In this order "a\r\nb\rc" becomes "a\nb\nc".
    s.Replace(CString("\r\n"), CString("\n"));
    s.Replace(CString("\r"), CString("\n"));
    return ToWx(s);
}

// Position conversions between UTF-16 units (CR LF counting 2) and the widget's characters.
long ToWidgetPos(HWND h, const wxString& value, long pos) {
    if (pos < 0) {
        return pos;
    }
    long units = 0;
    long i = 0;
    for (wxUniChar c : value) {
        if (units >= pos) {
            return i;
        }
        // A character above 0xFFFF takes a surrogate pair in UTF-16, so it counts 2, as a line
        // break does in a multi-line edit.
        units += (c == '\n' && Multiline(h)) ? 2 : (c.GetValue() > 0xFFFF ? 2 : 1);
        ++i;
    }
    return i;
}

// The reverse walk, counting characters and returning units: index 3 in a multi-line "ab\ncd"
// gives 1 + 1 + 2 = 4. The widths must match those in ToWidgetPos, or a selection that is read and
// set again would drift.
long ToPlatformPos(HWND h, const wxString& value, long pos) {
    long units = 0;
    long i = 0;
    for (wxUniChar c : value) {
        if (i >= pos) {
            break;
        }
        units += (c == '\n' && Multiline(h)) ? 2 : (c.GetValue() > 0xFFFF ? 2 : 1);
        ++i;
    }
    return units;
}

// limit and coloured are plain members, not keyed by window, so one object can serve only one
// edit. The factories at the end therefore make a new object on each call.
class EditClass : public WindowClass {
public:
    // Zero means no limit was set. WM_CHAR compares it with the widget's last position.
    UINT limit = 0;

    bool SelfDrawn() const override { return false; }
    CWnd* NewDefaultObject() override { return new CEdit; }

    wxWindow* CreateNative(HWND h, wxWindow* parent, const CREATESTRUCT& cs) override {
        long style = 0;
        DWORD s = static_cast<DWORD>(cs.style);
        if (s & ES_MULTILINE) {
            style |= wxTE_MULTILINE;
            // A multi-line edit wraps at its width only if it has neither automatic horizontal
            // scrolling nor a horizontal scroll bar.
            if (!(s & ES_AUTOHSCROLL) && !(s & WS_HSCROLL)) {
                style |= wxTE_WORDWRAP;
            } else {
                style |= wxTE_DONTWRAP;
            }
            if (!(s & WS_VSCROLL)) {
                style |= wxTE_NO_VSCROLL;
            }
        }
        if (s & ES_READONLY) {
            style |= wxTE_READONLY;
        }
        if (s & ES_PASSWORD) {
            style |= wxTE_PASSWORD;
        }
        if (s & ES_CENTER) {
            style |= wxTE_CENTRE;
        } else if (s & ES_RIGHT) {
            style |= wxTE_RIGHT;
        }
        if (cs.dwExStyle & WS_EX_CLIENTEDGE) {
            style |= wxBORDER_SUNKEN;
        } else if ((s & WS_BORDER) || (cs.dwExStyle & WS_EX_STATICEDGE)) {
            style |= wxBORDER_THEME;
        } else {
            style |= wxBORDER_NONE;
        }
        // Negative sizes are raised to 0, because wxWidgets reads -1 as a request for the default
        // size. The handlers are bound after the starting text has been passed in.
        auto* text =
            new wxTextCtrl(parent, wxID_ANY, ToWidgetText(CString(cs.lpszName ? cs.lpszName : u"")),
                           wxPoint(cs.x, cs.y), wxSize(std::max(cs.cx, 0), std::max(cs.cy, 0)), style);
        // The lambdas keep the serial beside the handle so that IsLive can tell whether h still
        // means this window when an event arrives.
        std::uint64_t serial = h->serial;
        text->Bind(wxEVT_TEXT, [h, serial](wxCommandEvent& ev) {
            ev.Skip();
            if (IsLive(h, serial)) {
                NoteUserChange(h);
                NotifyParent(h, EN_UPDATE);
            }
            // Checked again because the parent's EN_UPDATE handler may have destroyed the edit.
            // Touching h for EN_CHANGE without this would use a dead window.
            if (IsLive(h, serial)) {
                NotifyParent(h, EN_CHANGE);
            }
        });
        text->Bind(wxEVT_TEXT_MAXLEN, [h, serial](wxCommandEvent& ev) {
            ev.Skip();
            if (IsLive(h, serial)) {
                NotifyParent(h, EN_MAXTEXT);
            }
        });
        return text;
    }

    // Gives null when there is no widget or it is not a text control, so callers test the result
    // before using it.
    static wxTextCtrl* Text(HWND h) { return dynamic_cast<wxTextCtrl*>(h->native); }

    // Set once custom colours have been applied. From then on a return to the defaults must be
    // written to the widget too, or the old colours would stay.
    bool coloured = false;

    // The parent's WM_CTLCOLOR answer (read-only and disabled edits ask as statics do).
    void RefreshColours(HWND h) {
        wxTextCtrl* t = Text(h);
        if (!t || !h->parent) {
            return;
        }
        bool asStatic = (h->style & (ES_READONLY | WS_DISABLED)) != 0;
        COLORREF defaultBack = asStatic ? GetSysColor(COLOR_3DFACE) : GetSysColor(COLOR_WINDOW);
        COLORREF defaultText = GetSysColor(COLOR_WINDOWTEXT);
        ControlColours c = QueryControlColours(h, asStatic ? CTLCOLOR_STATIC : CTLCOLOR_EDIT, nullptr,
                                               defaultText, defaultBack);
        // As long as the parent has only ever answered with the defaults, the widget is left alone
        // and keeps its native look.
        if (c.background == defaultBack && c.text == defaultText && !coloured) {
            return;
        }
        SetWidgetColours(t, ToWxColour(c.background), ToWxColour(c.text));
        t->Refresh();
        coloured = true;
    }

    // Invalidating the edit asks the parent again, so a parent that changes its colour answer only
    // has to invalidate the control to show it.
    void Invalidated(HWND h) override { RefreshColours(h); }

    bool SetText(HWND h, const CString& value) override {
        wxTextCtrl* t = Text(h);
        if (!t) {
            return false;
        }
        // ChangeValue raises no wxEVT_TEXT, unlike SetValue. The handler bound in CreateNative
        // thus stays silent, and the notifications below are sent by hand, once, for single-line
        // edits only.
        t->ChangeValue(ToWidgetText(value));
        t->SetInsertionPoint(0);
        RefreshColours(h);
        if (!Multiline(h)) {
            // The platform notifies a single-line edit's change of text, also a programmatic one.
            std::uint64_t serial = h->serial;
            NotifyParent(h, EN_UPDATE);
            if (IsLive(h, serial)) {
                NotifyParent(h, EN_CHANGE);
            }
        }
        return true;
    }

    bool GetText(HWND h, CString& value) override {
        wxTextCtrl* t = Text(h);
        if (!t) {
            return false;
        }
        value = ToPlatformText(h, t->GetValue());
        return true;
    }

    void StyleChanged(HWND h, DWORD oldStyle, DWORD) override {
        if (wxTextCtrl* t = Text(h)) {
            // h->style already holds the new style, so the XOR with the old one shows whether the
            // read-only bit flipped. Other style changes don't reach the widget here.
            if ((oldStyle ^ h->style) & ES_READONLY) {
                t->SetEditable(!(h->style & ES_READONLY));
            }
        }
    }

    bool DefProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        wxTextCtrl* t = Text(h);
        if (!t) {
            return false;
        }
        // Cleared first, so a case that returns true without setting it answers 0. Returning false
        // leaves the message to further default handling.
        result = 0;
        switch (message) {
        case WM_CREATE:
            RefreshColours(h);
            return false;
        case WM_ENABLE:
            RefreshColours(h);
            return false;
        case WM_GETDLGCODE: {
            UINT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
            if (Multiline(h)) {
                code |= DLGC_WANTALLKEYS;
                auto* msg = reinterpret_cast<const MSG*>(lParam);
                // For Escape, Tab, and Enter without ES_WANTRETURN, the claim on all keys is
                // dropped so the dialog can act on them. A query without a message still gets the
                // full claim.
                if (msg && msg->message == WM_KEYDOWN) {
                    if ((msg->wParam == VK_RETURN && !(h->style & ES_WANTRETURN)) ||
                        msg->wParam == VK_ESCAPE || msg->wParam == VK_TAB) {
                        code &= ~DLGC_WANTALLKEYS;
                    }
                }
            }
            result = code;
            return true;
        }
        case WM_SETFOCUS:
            RequestNativeDefault(h, message);
            NotifyParent(h, EN_SETFOCUS);
            return true;
        case WM_KILLFOCUS:
            RequestNativeDefault(h, message);
            NotifyParent(h, EN_KILLFOCUS);
            return true;
        case WM_CHAR: {
            auto c = static_cast<char16_t>(wParam);
            // Characters below 0x20 skip the filters here, so Backspace and other control
            // characters still reach the widget. Returning true swallows the character, after a
            // beep in this case.
            if ((h->style & ES_NUMBER) && c >= 0x20 && !(c >= u'0' && c <= u'9')) {
                MessageBeep(0);
                return true;
            }
            if ((h->style & (ES_UPPERCASE | ES_LOWERCASE)) && c >= 0x20) {
                char16_t mapped = (h->style & ES_UPPERCASE) ? kv::ToUpper(c) : kv::ToLower(c);
                // The incoming character can't be altered on its way to the widget, so the mapped
                // one is put in place of the selection and the original is swallowed. A character
                // already in the right case goes on to the checks below.
                if (mapped != c) {
                    long from = 0;
                    long to = 0;
                    t->GetSelection(&from, &to);
                    t->Replace(from, to, ToWx(CString(mapped)));
                    return true;
                }
            }
            // With a limit of 5 and 5 characters present, a further one is refused and EN_MAXTEXT
            // sent. If something is selected the character goes through, as it replaces text
            // instead of adding to it.
            if (limit && c >= 0x20 && static_cast<UINT>(t->GetLastPosition()) >= limit) {
                long from = 0;
                long to = 0;
                t->GetSelection(&from, &to);
                if (from == to) {
                    NotifyParent(h, EN_MAXTEXT);
                    return true;
                }
            }
            return false;
        }
        case EM_GETSEL: {
            long from = 0;
            long to = 0;
            t->GetSelection(&from, &to);
            wxString v = t->GetValue();
            DWORD a = static_cast<DWORD>(ToPlatformPos(h, v, from));
            DWORD b = static_cast<DWORD>(ToPlatformPos(h, v, to));
            // The pointers get the full 32-bit positions and either may be null. The packed result
            // holds 16 bits for each end, start in the low word, so a position of 70000 shows
            // there as 65535.
            if (wParam) {
                *reinterpret_cast<DWORD*>(wParam) = a;
            }
            if (lParam) {
                *reinterpret_cast<DWORD*>(lParam) = b;
            }
            result = static_cast<LRESULT>(MAKELONG(static_cast<WORD>(std::min<DWORD>(a, 0xFFFF)),
                                                   static_cast<WORD>(std::min<DWORD>(b, 0xFFFF))));
            return true;
        }
        case EM_SETSEL: {
            // Going through int restores a -1 that arrived as 0xFFFFFFFF in a 64-bit parameter.
            long a = static_cast<long>(static_cast<int>(wParam));
            long b = static_cast<long>(static_cast<int>(lParam));
            wxString v = t->GetValue();
            long last = t->GetLastPosition();
            // A start of -1 drops the selection and leaves the caret where it is, whatever the end
            // says.
            if (a == -1) {
                long ip = t->GetInsertionPoint();
                t->SetSelection(ip, ip);
                return true;
            }
            long from = ToWidgetPos(h, v, a);
            // A negative end means the end of the text: (2, -1) selects from position 2 onward,
            // and (0, -1) takes the SelectAll path below.
            long to = b < 0 ? last : ToWidgetPos(h, v, b);
            if (a == 0 && b == -1) {
                t->SelectAll();
                return true;
            }
            t->SetSelection(std::min(from, last), std::min(to, last));
            return true;
        }
        case EM_REPLACESEL: {
            long from = 0;
            long to = 0;
            t->GetSelection(&from, &to);
            // The selection is already in widget positions, so only the text needs converting.
            // With nothing selected this inserts at the caret.
            t->Replace(from, to, ToWidgetText(CString(reinterpret_cast<const char16_t*>(lParam))));
            return true;
        }
        case EM_LIMITTEXT:
            limit = static_cast<UINT>(wParam);
            // The widget enforces the limit itself only for single-line edits; in a multi-line one
            // the typing check in WM_CHAR uses the stored value.
            if (!Multiline(h)) {
                t->SetMaxLength(limit);
            }
            return true;
        case EM_GETLIMITTEXT:
            result = limit ? limit : 30000;
            return true;
        case EM_CANUNDO:
            result = t->CanUndo() ? TRUE : FALSE;
            return true;
        case EM_UNDO:
        case WM_UNDO:
            // Read before the undo, which may itself change whether anything is left to undo.
            result = t->CanUndo() ? TRUE : FALSE;
            t->Undo();
            return true;
        case EM_EMPTYUNDOBUFFER:
            return true;
        case WM_CUT:
            t->Cut();
            return true;
        case WM_COPY:
            t->Copy();
            return true;
        case WM_PASTE:
            t->Paste();
            return true;
        case WM_CLEAR: {
            long from = 0;
            long to = 0;
            t->GetSelection(&from, &to);
            t->Remove(from, to);
            return true;
        }
        case EM_SETREADONLY:
            if (wParam) {
                // The style bit must change before RefreshColours runs, because that reads it to
                // choose between the static and the edit colours. SetEditable then brings the
                // widget in line.
                h->style |= ES_READONLY;
            } else {
                h->style &= ~ES_READONLY;
            }
            t->SetEditable(wParam == 0);
            RefreshColours(h);
            result = TRUE;
            return true;
        case EM_GETLINECOUNT:
            result = std::max(t->GetNumberOfLines(), 1);
            return true;
        case EM_LINEINDEX: {
            long line = static_cast<long>(static_cast<int>(wParam));
            if (line < 0) {
                long x = 0;
                long y = 0;
                t->PositionToXY(t->GetInsertionPoint(), &x, &y);
                line = y;
            }
            long pos = t->XYToPosition(0, line);
            result = pos < 0 ? -1 : ToPlatformPos(h, t->GetValue(), pos);
            return true;
        }
        case EM_LINEFROMCHAR: {
            long pos = static_cast<long>(static_cast<int>(wParam));
            // A negative position stands for the caret, which is already a widget position and
            // must not be converted again.
            long wpos = pos < 0 ? t->GetInsertionPoint() : ToWidgetPos(h, t->GetValue(), pos);
            long x = 0;
            long y = 0;
            t->PositionToXY(wpos, &x, &y);
            result = y;
            return true;
        }
        case EM_LINELENGTH: {
            long pos = static_cast<long>(static_cast<int>(wParam));
            // The parameter is a character position, not a line number. For "ab\ncd", position 1
            // lies in the first line and gives 2, the length in UTF-16 units without the line
            // break.
            long wpos = pos < 0 ? t->GetInsertionPoint() : ToWidgetPos(h, t->GetValue(), pos);
            long x = 0;
            long y = 0;
            t->PositionToXY(wpos, &x, &y);
            result = static_cast<LRESULT>(Utf8ToUtf16(t->GetLineText(y).utf8_string()).size());
            return true;
        }
        case EM_GETLINE: {
            std::u16string line = Utf8ToUtf16(t->GetLineText(static_cast<long>(wParam)).utf8_string());
            auto* buffer = reinterpret_cast<char16_t*>(lParam);
            if (!buffer) {
                return true;
            }
            // The caller puts the capacity, in UTF-16 units, into the buffer's first WORD. It has
            // to be read before the copy overwrites it.
            WORD capacity = *reinterpret_cast<WORD*>(buffer);
            size_t n = std::min<size_t>(capacity, line.size());
            std::copy_n(line.data(), n, buffer);
            // No terminator is written, so the caller must end the text by this count. A capacity
            // of 5 and a line "abcdefg" give "abcde" and 5.
            result = static_cast<LRESULT>(n);
            return true;
        }
        case EM_GETMODIFY:
            result = t->IsModified() ? TRUE : FALSE;
            return true;
        case EM_SETMODIFY:
            if (wParam) {
                t->MarkDirty();
            } else {
                // Clears the modified flag only; the text stays as it is.
                t->DiscardEdits();
            }
            return true;
        case EM_SETPASSWORDCHAR:
            return true;
        case EM_SCROLLCARET:
            t->ShowPosition(t->GetInsertionPoint());
            return true;
        case EM_GETFIRSTVISIBLELINE:
            result = 0;
            return true;
        default:
            return false;
        }
    }
};

std::unique_ptr<WindowClass> MakeEdit(const CREATESTRUCT&) {
    return std::make_unique<EditClass>();
}

std::unique_ptr<WindowClass> MakeRichEdit(const CREATESTRUCT& cs) {
    (void)cs;
    return std::make_unique<EditClass>();
}
} // namespace

void RegisterEditClass() {
    RegisterWindowClass(CString("EDIT"), &MakeEdit);
    // A plain multi-line edit stands in for the rich edit classes until their control registers itself.
    for (const char* name : {"RichEdit20W", "RichEdit20A", "RICHEDIT"}) {
        // A rich edit class that is already registered keeps its name, so this function doesn't
        // replace it with the plain edit.
        if (!HasWindowClass(CString(name))) {
            RegisterWindowClass(CString(name), &MakeRichEdit);
        }
    }
}
} // namespace kv::ui
