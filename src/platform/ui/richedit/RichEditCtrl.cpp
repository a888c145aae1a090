/*
 * Presents an RTF text model as a Windows-style rich edit box: window messages drive a
 * CRichEditCtrl, which edits and scrolls the model and paints it with cairo. RichEditClass
 * receives the messages, works out keys and mouse clicks itself and passes other requests to the
 * control or straight to its model. Changes come back through Listener, which turns them into
 * notifications for the parent window. The model is either the control's own or one lent through
 * AttachModel, and the listener moves with it. Beside the model's selection the control keeps an
 * anchor, the end that stays put while a selection is extended, so code that changes the selection
 * has to keep the two in step.
 */
#include "platform/ui/richedit/RichEditCtrl.h"

#include "platform/gfx/Gdi.h"
#include "platform/rtf/EditingRules.h"
#include "platform/ui/desktop/Clipboard.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/window/NativePeer.h"

#include <cairo.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

const char16_t* const kRichEditClass = u"RichEdit20W";

namespace {
constexpr UINT_PTR kCaretTimer = 0x4B52;
constexpr UINT kCaretBlinkMs = 530;
constexpr int kScrollBarWidth = 16;
// TextRect, the hit test in OnButtonDown and the bar drawn in PaintInto share this and
// kScrollBarWidth; change the sums in one and the clickable strip no longer matches the painted
// one.
constexpr int kInset = 2;
// Shared by every box and read when one takes the focus: a timer already running goes on until
// that box loses the focus.
bool g_blinking = true;
int g_userEdits = 0; // > 0 while a message of the person's typing, pasting or undoing is handled

// Messages by which code changes the text, such as EM_REPLACESEL or EM_STREAMIN, are not in the
// list, so on their own they do not mark the document as changed by the user. WM_KEYDOWN counts
// even for an arrow key, which does no harm because the mark is made when the model reports a
// change.
bool IsUserEdit(UINT message) {
    switch (message) {
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_CUT:
    case WM_PASTE:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
    case EM_REDO:
        return true;
    default:
        return false;
    }
}

// Scope guard around one message. It counts instead of setting a flag because handling one message
// can send another: an inner message that ends must not clear the mark of the outer one. Copying
// is deleted since a copy would count down a second time.
struct UserEdit {
    explicit UserEdit(bool on) : on(on) { g_userEdits += on ? 1 : 0; }
    ~UserEdit() { g_userEdits -= on ? 1 : 0; }
    UserEdit(const UserEdit&) = delete;
    UserEdit& operator=(const UserEdit&) = delete;
    // Kept so that the destructor takes back exactly what the constructor added, which is nothing
    // for other messages.
    const bool on;
};
} // namespace

void CRichEditCtrl::SetCaretBlinking(bool on) {
    g_blinking = on;
}

// Turns the model's notifications into the control's: EN_CHANGE and EN_SELCHANGE to the parent.
class CRichEditCtrl::Listener : public kv::rtf::RichEditListener {
public:
    explicit Listener(CRichEditCtrl& c) : m_c(c) {}
    void OnChange() override {
        // The model can change while there is no window, since the listener is attached in the
        // control's constructor, long before Create; there is no parent to tell then.
        if (IsWindow(m_c.m_hWnd)) {
            // Noted before EN_CHANGE goes out, so the parent's handler already finds the change
            // recorded.
            if (g_userEdits > 0) {
                kv::ui::NoteUserChange(m_c.m_hWnd); // the document the window edits now has unsaved changes
            }
            kv::ui::NotifyParent(m_c.m_hWnd, EN_CHANGE);
        }
    }
    void OnSelectionChange(const CHARRANGE& cr) override {
        if (!IsWindow(m_c.m_hWnd)) {
            return;
        }
        SELCHANGE sc;
        sc.chrg = cr;
        // A range of 4 to 4 is a bare caret and gives SEL_EMPTY; 4 to 6 gives SEL_TEXT.
        sc.seltyp = cr.cpMax > cr.cpMin ? SEL_TEXT : SEL_EMPTY;
        // The parent gets the header inside sc and can reach the range from it, but sc lives on
        // this stack frame, so the pointer must not be kept after the notification.
        kv::ui::NotifyParent(m_c.m_hWnd, sc.nmhdr, EN_SELCHANGE);
    }

private:
    CRichEditCtrl& m_c;
};

namespace kv::ui {
namespace {

using namespace kv::rtf::editing;

// Null for a dead handle and also for a live window whose object is not a CRichEditCtrl; the
// callers then report the message as not handled.
CRichEditCtrl* ControlOf(HWND h) {
    return IsWindow(h) ? dynamic_cast<CRichEditCtrl*>(h->wnd) : nullptr;
}

bool KeyDown(int vk) {
    // GetKeyState sets the high bit while a key is held, which makes the short negative; the low
    // bit is the toggle state and is ignored.
    return GetKeyState(vk) < 0;
}

// The window class behind the name RichEdit20W. It holds no state of its own: whatever belongs to
// one box is found through its handle with ControlOf, so one object can serve many windows.
class RichEditClass : public WindowClass {
public:
    // Gives a window created by class name alone, as from a dialog template, a control object to
    // work with.
    CWnd* NewDefaultObject() override { return new CRichEditCtrl; }
    wxWindow* CreateNative(HWND, wxWindow* parent, const CREATESTRUCT& cs) override {
        // wxWANTS_CHARS lets Tab and Enter reach the box instead of being used for dialog
        // navigation. The full repaint is needed because a new width can wrap every line
        // differently.
        return CreatePlainChild(parent, cs, wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE);
    }
    bool SetText(HWND h, const CString& text) override {
        if (CRichEditCtrl* c = ControlOf(h)) {
            // Empty text takes the plain route, so the RTF reader is not asked to make sense of
            // nothing.
            if (text.IsEmpty()) {
                c->Model().SetWindowText(CString());
            } else {
                c->Model().SetRTF(text); // RTF, or else plain text
            }
            c->ContentChanged();
            return true;
        }
        return false;
    }
    bool GetText(HWND h, CString& text) override {
        if (CRichEditCtrl* c = ControlOf(h)) {
            text = c->Model().GetText();
            return true;
        }
        return false;
    }
    bool TextCaret(HWND h, CRect& caret) override {
        CRichEditCtrl* c = ControlOf(h);
        // No caret is reported where typing has no effect. This looks at the window style, not at
        // the model, which is one reason SetReadOnly updates both.
        if (c == nullptr || (h->style & ES_READONLY) || !c->IsWindowEnabled()) {
            return false;
        }
        caret = c->CaretRect();
        return true;
    }

    // Returns true when the message is dealt with and result is its answer, false to let further
    // handling go on. Some cases do their work and still return false. Structures passed in lParam
    // are tested for null before use, and result stays 0 when they are missing, except in the
    // search, which answers -1.
    bool DefProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        CRichEditCtrl* c = ControlOf(h);
        if (!c) {
            return false;
        }
        rtf::RichEditModel& m = c->Model();
        result = 0;
        const UserEdit edit(IsUserEdit(message));
        switch (message) {
        case WM_ERASEBKGND:
            // Claims the background as erased: PaintInto fills the whole client area, so erasing
            // first would merely flicker.
            result = TRUE;
            return true;
        case WM_PAINT: {
            if (PaintSession* paint = CurrentPaint(h)) {
                CRect client;
                c->GetClientRect(&client);
                c->PaintInto(CairoOf(*paint->dc), client, GetFocusHandle() == h);
            }
            return true;
        }
        case WM_SIZE: {
            const CRect r = c->TextRect();
            // The view is the text area without inset and scroll bar, in pixels. The model has to
            // learn of each new size, or it goes on working with the old one.
            m.SetViewSize(r.Width(), r.Height());
            c->Invalidate(FALSE);
            return false;
        }
        case WM_GETDLGCODE:
            // Arrows and characters come to the box instead of moving through the dialog. With
            // ES_WANTRETURN it asks for all keys, so Enter makes a new paragraph rather than
            // pressing the default button.
            result = DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_HASSETSEL |
                     ((h->style & ES_WANTRETURN) ? DLGC_WANTALLKEYS : 0);
            return true;
        case WM_ENABLE:
            c->Invalidate(FALSE);
            return false;
        case WM_SETFOCUS:
            // The caret starts visible, so it can be seen at once and not half a blink later; with
            // blinking off no timer starts and it stays that way.
            c->SetCaretShown(true);
            if (g_blinking) {
                c->SetTimer(kCaretTimer, kCaretBlinkMs, nullptr);
            }
            c->Invalidate(FALSE);
            NotifyParent(h, EN_SETFOCUS);
            return true;
        case WM_KILLFOCUS:
            c->KillTimer(kCaretTimer);
            c->Invalidate(FALSE);
            NotifyParent(h, EN_KILLFOCUS);
            return true;
        case WM_TIMER:
            // Timers with other ids are passed on, since code using the control may have set its
            // own.
            if (wParam == kCaretTimer) {
                c->SetCaretShown(!c->CaretShown());
                c->Invalidate(FALSE);
                return true;
            }
            return false;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            OnButtonDown(c, message, PointFromLParam(lParam));
            return true;
        case WM_MOUSEMOVE:
            if (c->Dragging()) {
                const CRect t = c->TextRect();
                const CPoint p = PointFromLParam(lParam);
                // The model counts from the corner of the text area, the mouse from that of the
                // client area, so the offset comes off first. With the text area at (2, 1), a
                // mouse at (12, 11) asks the model about (10, 10).
                const long pos = CaretStop(m, m.CharFromPos(CPoint(p.x - t.left, p.y - t.top)), 1);
                // A drag extends from the anchor just as a click or an arrow key with Shift does,
                // hence the fixed true.
                MoveCaret(m, c->Anchor(), pos, true);
                c->EnsureCaretVisible();
            }
            return true;
        case WM_LBUTTONUP:
            if (c->Dragging()) {
                // Capture is given back only if a drag took it; a button released after a double
                // click or a scroll bar click has none to release.
                c->Dragging() = false;
                ReleaseCapture();
            }
            return true;
        case WM_MOUSEWHEEL: {
            // The wheel distance is the signed high word: 0xFF88 has to become -120, not 65416, or
            // every turn would count as upward. Its sign picks the direction and the step is three
            // lines whatever its size.
            const short delta = static_cast<short>(HIWORD(static_cast<DWORD>(wParam)));
            c->LineScroll(delta > 0 ? -3 : 3);
            return true;
        }
        case WM_VSCROLL:
            switch (LOWORD(static_cast<DWORD>(wParam))) {
            case SB_LINEUP:
                c->LineScroll(-1);
                break;
            case SB_LINEDOWN:
                c->LineScroll(1);
                break;
            case SB_PAGEUP:
                c->LineScroll(-PageLines(c));
                break;
            case SB_PAGEDOWN:
                c->LineScroll(PageLines(c));
                break;
            case SB_TOP:
                // The whole line count is a distance that reaches the first line from anywhere in
                // the text, as it does the last for SB_BOTTOM.
                c->LineScroll(-m.GetLineCount());
                break;
            case SB_BOTTOM:
                c->LineScroll(m.GetLineCount());
                break;
            default:
                break;
            }
            return true;
        case WM_KEYDOWN:
            OnKey(c, static_cast<UINT>(wParam));
            return true;
        case WM_CHAR:
            OnChar(c, static_cast<char16_t>(wParam));
            return true;
        case WM_CUT:
            c->Cut();
            return true;
        case WM_COPY:
            c->Copy();
            return true;
        case WM_PASTE:
            c->Paste();
            return true;
        case WM_CLEAR:
            c->Clear();
            return true;
        case WM_UNDO:
        case EM_UNDO:
            result = c->Undo();
            return true;
        case EM_REDO:
            result = c->Redo();
            return true;
        case EM_CANUNDO:
            result = c->CanUndo();
            return true;
        case EM_GETSEL:
        case EM_EXGETSEL: {
            const CHARRANGE cr = m.GetSel();
            if (message == EM_EXGETSEL && lParam) {
                *reinterpret_cast<CHARRANGE*>(lParam) = cr;
            }
            // The packed answer has room for 16 bits of each end, while the CHARRANGE above
            // carries them in full.
            result = MAKELONG(cr.cpMin, cr.cpMax);
            return true;
        }
        case EM_SETSEL:
            c->SetSel(static_cast<long>(wParam), static_cast<long>(lParam));
            return true;
        case EM_EXSETSEL:
            if (lParam) {
                c->SetSel(*reinterpret_cast<const CHARRANGE*>(lParam));
            }
            result = m.GetSel().cpMax;
            return true;
        case EM_REPLACESEL:
            // A null text counts as empty, so the selection is replaced by nothing. A nonzero
            // wParam lets the change be undone.
            c->ReplaceSel(lParam ? CString(reinterpret_cast<LPCTSTR>(lParam)) : CString(), wParam != 0);
            return true;
        case EM_GETSELTEXT: {
            // lParam: a buffer large enough for the selection and its terminator
            const CString text = m.GetSelText();
            if (lParam) {
                auto* out = reinterpret_cast<TCHAR*>(lParam);
                std::copy(text.str().begin(), text.str().end(), out);
                out[text.GetLength()] = 0;
            }
            // The length leaves out the terminator: for "abc" four characters are written and 3 is
            // returned.
            result = text.GetLength();
            return true;
        }
        case EM_HIDESELECTION:
            c->HideSelection(wParam != 0, lParam != 0);
            return true;
        case EM_SETCHARFORMAT:
            if (lParam) {
                const auto& cf = *reinterpret_cast<const CHARFORMAT2*>(lParam);
                // With SCF_SELECTION the format goes to the selected text; otherwise the flags go
                // to the model, which decides what they cover.
                result = (wParam & SCF_SELECTION) ? c->SetSelectionCharFormat(cf)
                                                  : m.SetCharFormat(static_cast<UINT>(wParam), cf);
                c->ContentChanged();
            }
            return true;
        case EM_GETCHARFORMAT:
            if (lParam) {
                auto& cf = *reinterpret_cast<CHARFORMAT2*>(lParam);
                result = (wParam & SCF_SELECTION) ? m.GetSelectionCharFormat(cf) : m.GetDefaultCharFormat(cf);
            }
            return true;
        case EM_SETPARAFORMAT:
            if (lParam) {
                result = c->SetParaFormat(*reinterpret_cast<const PARAFORMAT2*>(lParam));
            }
            return true;
        case EM_GETPARAFORMAT:
            if (lParam) {
                result = m.GetParaFormat(*reinterpret_cast<PARAFORMAT2*>(lParam));
            }
            return true;
        case EM_STREAMIN:
            if (lParam) {
                result = c->StreamIn(static_cast<int>(wParam), *reinterpret_cast<EDITSTREAM*>(lParam));
            }
            return true;
        case EM_STREAMOUT:
            if (lParam) {
                result = m.StreamOut(static_cast<UINT>(wParam), *reinterpret_cast<EDITSTREAM*>(lParam));
            }
            return true;
        case EM_FINDTEXTEX:
            result =
                lParam ? m.FindText(static_cast<DWORD>(wParam), reinterpret_cast<FINDTEXTEX*>(lParam)) : -1;
            return true;
        case EM_SETEVENTMASK:
            result = m.SetEventMask(static_cast<DWORD>(lParam));
            return true;
        case EM_GETEVENTMASK:
            result = m.GetEventMask();
            return true;
        case EM_SETBKGNDCOLOR:
            result = c->SetBackgroundColor(wParam != 0, static_cast<COLORREF>(lParam));
            return true;
        case EM_SETREADONLY:
            result = c->SetReadOnly(wParam != 0);
            return true;
        case EM_GETLINECOUNT:
            result = m.GetLineCount();
            return true;
        case EM_LINEINDEX:
            // The cast through a signed type keeps a wParam of -1 negative instead of turning it
            // into a huge index.
            result = m.LineIndex(static_cast<int>(static_cast<LONG_PTR>(wParam)));
            return true;
        case EM_EXLINEFROMCHAR:
            result = m.LineFromChar(static_cast<long>(lParam));
            return true;
        case EM_GETFIRSTVISIBLELINE:
            result = m.GetFirstVisibleLine();
            return true;
        case EM_LINESCROLL:
            // The message carries the lines in lParam and the characters in wParam, the reverse of
            // the order LineScroll takes.
            c->LineScroll(static_cast<int>(lParam), static_cast<int>(wParam));
            result = TRUE;
            return true;
        case EM_GETMODIFY:
            result = m.GetModify();
            return true;
        case EM_SETMODIFY:
            m.SetModify(wParam != 0);
            return true;
        default:
            return false;
        }
    }

private:
    // How many lines fit the text area, judged by the height of the first line: 200 pixels at 16 a
    // line give 12. Lines of mixed height make this an estimate. Both floors of 1 matter: one
    // prevents a division by zero, the other keeps Page Up and Page Down moving in a very low box.
    static int PageLines(CRichEditCtrl* c) {
        const auto& l = c->Model().GetLayout();
        const int lineHeight = l.LineCount() ? std::max(1, l.Lines()[0].height / rtf::kTwipsPerPixel) : 16;
        return std::max(1, c->TextRect().Height() / lineHeight);
    }

    // A press on the scroll bar strip scrolls by a page and leaves the selection alone. Elsewhere
    // a single click puts the caret and starts a drag, and a double click selects the word without
    // starting one.
    static void OnButtonDown(CRichEditCtrl* c, UINT message, CPoint p) {
        rtf::RichEditModel& m = c->Model();
        if (GetFocusHandle() != c->m_hWnd) {
            c->SetFocus();
        }
        const CRect t = c->TextRect();
        // TextRect ends an inset short of the bar, so adding the inset gives its left edge. In a
        // client 100 wide the text ends at 82 and the bar begins at 84.
        if ((c->GetStyle() & WS_VSCROLL) && p.x >= t.right + kInset) {
            const int first = m.GetFirstVisibleLine();
            const int lines = m.GetLineCount();
            const int thumb = lines ? t.Height() * first / lines : 0;
            c->LineScroll(p.y < thumb ? -PageLines(c) : PageLines(c));
            return;
        }
        const long pos = CaretStop(m, m.CharFromPos(CPoint(p.x - t.left, p.y - t.top)), 1);
        if (message == WM_LBUTTONDBLCLK) {
            const CHARRANGE w = WordAt(m, pos);
            // The word's start becomes the anchor, so a later Shift click or Shift+arrow extends
            // from there.
            c->Anchor() = w.cpMin;
            m.SetSel(w.cpMin, w.cpMax);
        } else {
            MoveCaret(m, c->Anchor(), pos, KeyDown(VK_SHIFT));
            c->Dragging() = true;
            // Without capture, a move or release outside the box would not arrive and the drag
            // would never end.
            c->SetCapture();
        }
        c->SetCaretShown(true);
        c->EnsureCaretVisible();
    }

    // Movement keys set a target and leave the switch to the shared MoveCaret at the end; editing
    // keys and Ctrl commands do their own work and return, so the target is never still -1 there.
    static void OnKey(CRichEditCtrl* c, UINT vk) {
        rtf::RichEditModel& m = c->Model();
        const bool shift = KeyDown(VK_SHIFT);
        const bool ctrl = KeyDown(VK_CONTROL);
        long a, b;
        m.GetSel(a, b);
        // The active end: the one away from the anchor.
        const long active = (c->Anchor() == a) ? b : a;
        long to = -1;
        switch (vk) {
        case VK_LEFT:
            // Without Shift, an arrow on a selection drops it at the edge on that side and moves
            // no further: for 3 to 7, Left goes to 3 and Right to 7. With Ctrl the move goes by
            // words from the active end, selection or not.
            to = ctrl ? PreviousWord(m, active) : (!shift && a != b ? a : PreviousCharacter(m, active));
            break;
        case VK_RIGHT:
            to = ctrl ? NextWord(m, active) : (!shift && a != b ? b : NextCharacter(m, active));
            break;
        case VK_UP:
            to = VerticalMove(m, active, -1);
            break;
        case VK_DOWN:
            to = VerticalMove(m, active, 1);
            break;
        case VK_PRIOR:
            // A page is a vertical move of that many lines; a negative count goes up.
            to = VerticalMove(m, active, -PageLines(c));
            break;
        case VK_NEXT:
            to = VerticalMove(m, active, PageLines(c));
            break;
        case VK_HOME:
            to = ctrl ? 0 : LineStart(m, active);
            break;
        case VK_END:
            to = ctrl ? CaretStop(m, m.GetTextLength(), -1) : LineEnd(m, active);
            break;
        case VK_BACK:
            if (!ctrl) {
                Backspace(m);
                // An edit leaves the old anchor pointing into text that has moved or gone, so it
                // is taken again from the selection.
                c->Anchor() = m.GetSel().cpMin;
                Edited(c);
            }
            return;
        case VK_DELETE:
            if (shift) {
                c->Cut();
            } else {
                DeleteForward(m);
            }
            Edited(c);
            c->Anchor() = m.GetSel().cpMin;
            return;
        case VK_INSERT:
            if (ctrl)
                c->Copy();
            if (shift)
                c->Paste(), Edited(c);
            return;
        default:
            if (ctrl) {
                switch (vk) {
                case 'A':
                    c->Anchor() = 0;
                    c->SetSel(0, -1);
                    return;
                case 'C':
                    c->Copy();
                    return;
                case 'X':
                    c->Cut();
                    Edited(c);
                    return;
                case 'V':
                    c->Paste();
                    Edited(c);
                    return;
                case 'Z':
                    c->Undo();
                    Edited(c);
                    return;
                case 'Y':
                    c->Redo();
                    Edited(c);
                    return;
                case 'B':
                    ToggleCharEffect(m, CFE_BOLD);
                    Edited(c);
                    return;
                case 'I':
                    ToggleCharEffect(m, CFE_ITALIC);
                    Edited(c);
                    return;
                case 'U':
                    ToggleCharEffect(m, CFE_UNDERLINE);
                    Edited(c);
                    return;
                default:
                    return;
                }
            }
            return;
        }
        MoveCaret(m, c->Anchor(), to, shift);
        c->SetCaretShown(true);
        c->EnsureCaretVisible();
        c->Invalidate(FALSE);
    }

    // Inserts typed text. Commands are left to OnKey, which has already seen the same key press as
    // WM_KEYDOWN, so what it handles has to be dropped here or it would act twice.
    static void OnChar(CRichEditCtrl* c, char16_t ch) {
        // Ctrl together with Alt is let through because AltGr arrives as that pair and types real
        // characters on many keyboards.
        if (KeyDown(VK_CONTROL) && !KeyDown(VK_MENU)) {
            return; // commands, not text
        }
        const DWORD style = c->GetStyle();
        if (ch == u'\r' || ch == u'\n') {
            // Enter needs both styles: a single-line box cannot hold a second paragraph, and
            // without ES_WANTRETURN the key is meant for the dialog.
            if (!(style & ES_MULTILINE) || !(style & ES_WANTRETURN)) {
                return;
            }
            // Carriage return and line feed both go in as a single \r.
            TypeText(c->Model(), CString(u"\r"));
        } else if (ch == u'\t' && InTableCell(c->Model(), c->Model().GetSel().cpMin)) {
            // In a table Tab moves on to the next cell and Shift+Tab back to the one before.
            const long to = NeighbourCell(c->Model(), c->Model().GetSel().cpMin, KeyDown(VK_SHIFT) ? -1 : 1);
            // A negative answer means there is no cell to go to. The key is used up all the same,
            // so no tab character lands in a table.
            if (to >= 0) {
                MoveCaret(c->Model(), c->Anchor(), to, false);
                c->SetCaretShown(true);
                c->EnsureCaretVisible();
                c->Invalidate(FALSE);
            }
            return;
        } else if (ch == u'\t') {
            TypeText(c->Model(), CString(u"\t"));
        } else if (ch < 0x20 || ch == 0x7F) {
            return;
        } else {
            TypeText(c->Model(), CString(std::u16string(1, ch)));
        }
        c->Anchor() = c->Model().GetSel().cpMin;
        c->SetCaretShown(true);
        Edited(c);
    }

    // The author changed the text by a key: redrawn, the course of a main-window box changed, and
    // EN_UPDATE to the parent under ENM_UPDATE (loading the text sends none).
    static void Edited(CRichEditCtrl* c) {
        c->ContentChanged();
        NoteUserChange(c->m_hWnd);
        // The window is tested again because a handler called by the steps before may have
        // destroyed it.
        if (IsWindow(c->m_hWnd) && (c->Model().GetEventMask() & ENM_UPDATE)) {
            NotifyParent(c->m_hWnd, EN_UPDATE);
        }
    }
};

// Registers the class in its constructor, so that a function-local static can do it exactly once.
struct Registrar {
    Registrar() {
        RegisterWindowClass(CString(kRichEditClass), [](const CREATESTRUCT&) -> std::unique_ptr<WindowClass> {
            return std::make_unique<RichEditClass>();
        });
    }
};

// Called both at start-up and from each control's constructor. A control built during static
// initialisation, before g_registered is set, still finds its class, and repeated calls do
// nothing.
void EnsureRichEditClass() {
    static Registrar registrar;
}

// Dialog templates may name the class before any control object exists.
[[maybe_unused]] const bool g_registered = (EnsureRichEditClass(), true);

} // namespace
} // namespace kv::ui

// ---- CRichEditCtrl ----

CRichEditCtrl::CRichEditCtrl()
    : m_own(std::make_unique<kv::rtf::RichEditModel>()), m_model(m_own.get()),
      m_listener(std::make_unique<Listener>(*this)) {
    kv::ui::EnsureRichEditClass();
    m_model->SetListener(m_listener.get());
}

CRichEditCtrl::~CRichEditCtrl() {
    if (m_model) {
        // A lent model can outlive the control and would otherwise go on calling a listener that
        // is gone.
        m_model->SetListener(nullptr);
    }
}

// Shows another model in this box; null goes back to the control's own. The control does not own a
// lent model and keeps a bare pointer to it, so the model must stay alive until it is replaced or
// DetachModel is called, both of which still call into it.
void CRichEditCtrl::AttachModel(kv::rtf::RichEditModel* model) {
    // The listener comes off first, or the old model's later changes would be reported as this
    // box's.
    m_model->SetListener(nullptr);
    m_model = model ? model : m_own.get();
    m_model->SetListener(m_listener.get());
    if (IsWindow(m_hWnd)) {
        const CRect r = TextRect();
        // The size is set before ContentChanged below, which reads the layout to scroll the caret
        // into view.
        m_model->SetViewSize(r.Width(), r.Height());
    }
    m_anchor = m_model->GetSel().cpMin;
    ContentChanged();
}

// Goes back to the own model without measuring the view or asking for a repaint, unlike
// AttachModel(nullptr), so it touches no window. The lent model must still exist at this point.
void CRichEditCtrl::DetachModel() noexcept {
    m_model->SetListener(nullptr);
    m_model = m_own.get();
    m_model->SetListener(m_listener.get());
    m_anchor = 0;
}

BOOL CRichEditCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CreateEx(0, dwStyle, rect, pParentWnd, nID);
}

BOOL CRichEditCtrl::CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    if (!CWnd::CreateEx(dwExStyle, kRichEditClass, nullptr, dwStyle, rect, pParentWnd, nID)) {
        return FALSE;
    }
    if (dwStyle & ES_READONLY) {
        // The style alone does not stop edits made through the model, so the flag is carried over.
        m_model->SetReadOnly(TRUE);
    }
    const CRect r = TextRect();
    m_model->SetViewSize(r.Width(), r.Height());
    return TRUE;
}

// A control attached to an existing window, such as a dialog item, does not pass through CreateEx,
// so the read-only flag and the view size are taken from that window here.
void CRichEditCtrl::PreSubclassWindow() {
    CWnd::PreSubclassWindow();
    if (GetStyle() & ES_READONLY) {
        m_model->SetReadOnly(TRUE);
    }
    const CRect r = TextRect();
    m_model->SetViewSize(r.Width(), r.Height());
}

// The area for text, in client coordinates: inset by 2 at the sides and 1 above and below, less 16
// for a vertical scroll bar. A client of 100 by 40 with the bar gives 2, 1, 82, 39.
CRect CRichEditCtrl::TextRect() const {
    CRect client(0, 0, 0, 0);
    if (IsWindow(m_hWnd)) {
        GetClientRect(&client);
    }
    CRect r = client;
    r.DeflateRect(kInset, 1);
    if (GetStyle() & WS_VSCROLL) {
        r.right -= kScrollBarWidth;
    }
    // In a tiny box, or with no window yet, the insets cross over; the clamps give an empty
    // rectangle instead of a negative size that would reach the model.
    if (r.right < r.left)
        r.right = r.left;
    if (r.bottom < r.top)
        r.bottom = r.top;
    return r;
}

// The common end of operations that change text, format or selection. Set m_anchor before calling
// it, because the scrolling here depends on which end is active.
void CRichEditCtrl::ContentChanged() {
    EnsureCaretVisible();
    if (IsWindow(m_hWnd)) {
        Invalidate(FALSE);
    }
}

// Scrolls as little as possible to show the line of the active end. Does nothing for a box without
// vertical scrolling, without a window or without lines.
void CRichEditCtrl::EnsureCaretVisible() {
    const auto& l = m_model->GetLayout();
    if (l.LineCount() == 0 || !IsWindow(m_hWnd) || !(GetStyle() & (ES_AUTOVSCROLL | WS_VSCROLL))) {
        return;
    }
    const CHARRANGE sel = m_model->GetSel();
    // With the anchor at the start the active end is the last one, otherwise the first, so
    // extending a selection upward follows its top.
    const long active = m_anchor == sel.cpMin ? sel.cpMax : sel.cpMin;
    const int line = l.LineOf(static_cast<int>(active));
    const int first = m_model->GetFirstVisibleLine();
    if (line < first) {
        m_model->LineScroll(line - first);
        return;
    }
    // The layout measures in twips, the window in pixels; the comparisons below are in twips.
    const int view = TextRect().Height() * kv::rtf::kTwipsPerPixel;
    const auto& ln = l.Lines()[static_cast<size_t>(line)];
    const int top = l.Lines()[static_cast<size_t>(first)].top;
    if (ln.top + ln.height - top > view) {
        int f = first;
        while (f < line && ln.top + ln.height - l.Lines()[static_cast<size_t>(f)].top > view) {
            ++f;
        }
        m_model->LineScroll(f - first);
    }
}

// The caret as a strip one pixel wide at the active end, in client coordinates and as high as its
// line. 16 pixels stand in while there is no layout.
CRect CRichEditCtrl::CaretRect() const {
    const CRect t = TextRect();
    const CHARRANGE sel = m_model->GetSel();
    const long active = m_anchor == sel.cpMin ? sel.cpMax : sel.cpMin;
    const CPoint p = m_model->PosFromChar(active);
    const auto& l = m_model->GetLayout();
    int height = 16;
    if (l.LineCount() > 0) {
        height = std::max(1, l.Lines()[static_cast<size_t>(l.LineOf(static_cast<int>(active)))].height /
                                 kv::rtf::kTwipsPerPixel);
    }
    return CRect(t.left + p.x, t.top + p.y, t.left + p.x + 1, t.top + p.y + height);
}

// Draws back to front: background, text, caret, scroll bar. Each cairo_save needs its restore,
// since the context belongs to the caller. It must not call control methods that invalidate, or
// each paint would ask for the next.
void CRichEditCtrl::PaintInto(void* cairo, const CRect& client, bool focused) {
    auto* cr = static_cast<cairo_t*>(cairo);
    cairo_save(cr);
    cairo_rectangle(cr, client.left, client.top, client.Width(), client.Height());
    cairo_clip(cr);
    // A disabled box of a dialog takes the theme's insensitive entry colours, its text in one grey.
    // Boxes elsewhere (page text on the canvas, disabled while not edited) keep their colours.
    const bool looksEnabled = IsWindowEnabled() != FALSE || dynamic_cast<CDialog*>(GetParent()) == nullptr;
    const kv::ui::EntryColours disabled =
        looksEnabled ? kv::ui::EntryColours{} : kv::ui::TextEntryColours(false);
    const COLORREF back = looksEnabled ? m_background : disabled.background;
    cairo_set_source_rgb(cr, GetRValue(back) / 255.0, GetGValue(back) / 255.0, GetBValue(back) / 255.0);
    cairo_paint(cr);
    const CRect t = TextRect();
    const bool wasHidden = m_model->IsSelectionHidden();
    // A selection is hidden if it was so already, if the box is drawn as disabled, or if it lacks
    // the focus and the style does not ask to keep it.
    const bool hide = wasHidden || !looksEnabled || (!focused && !(GetStyle() & ES_NOHIDESEL));
    // Set on the model and not through the control's own HideSelection, which would invalidate
    // during painting. The previous value is put back after drawing, so this choice lasts for one
    // paint.
    m_model->HideSelection(hide);
    cairo_save(cr);
    cairo_rectangle(cr, t.left, t.top, t.Width(), t.Height());
    cairo_clip(cr);
    if (looksEnabled) {
        m_model->Draw(cr, t.left, t.top);
    } else {
        // The text is drawn into a group of its own, and the opacity of the result then serves as
        // a mask for one colour. Whatever colours the runs have, a pixel covered by half comes out
        // as half-strength grey.
        cairo_push_group(cr);
        m_model->Draw(cr, t.left, t.top);
        cairo_pattern_t* text = cairo_pop_group(cr);
        cairo_set_source_rgb(cr, GetRValue(disabled.text) / 255.0, GetGValue(disabled.text) / 255.0,
                             GetBValue(disabled.text) / 255.0);
        cairo_mask(cr, text);
        // cairo_pop_group hands over a reference that has to be released here, or each paint leaks
        // the group.
        cairo_pattern_destroy(text);
    }
    cairo_restore(cr);
    m_model->HideSelection(wasHidden);
    const CHARRANGE sel = m_model->GetSel();
    const auto& l = m_model->GetLayout();
    // The caret is drawn for an empty selection only, and after the inner clip is gone, so one at
    // the very edge of the text area is not cut off.
    if (focused && m_caretShown && sel.cpMin == sel.cpMax && IsWindowEnabled()) {
        const CRect caret = CaretRect();
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_rectangle(cr, caret.left, caret.top, caret.Width(), caret.Height());
        cairo_fill(cr);
    }
    if (GetStyle() & WS_VSCROLL) {
        const CRect bar(t.right + kInset, client.top, client.right, client.bottom);
        cairo_set_source_rgb(cr, 0.92, 0.92, 0.92);
        cairo_rectangle(cr, bar.left, bar.top, bar.Width(), bar.Height());
        cairo_fill(cr);
        // At least 1, as it is a divisor below and the upper bound of the clamp, which must not be
        // under its lower bound.
        const int lines = std::max(1, m_model->GetLineCount());
        const int first = m_model->GetFirstVisibleLine();
        // The average line height in twips: 6000 over 20 lines gives 300, so a view of 3000 shows
        // 10 of them.
        const int lineH = l.LineCount() ? std::max(1, l.Height() / lines) : 1;
        const int visible = std::clamp(t.Height() * kv::rtf::kTwipsPerPixel / lineH, 1, lines);
        if (visible < lines) {
            const int thumbTop = bar.Height() * first / lines;
            const int thumbH = std::max(8, bar.Height() * visible / lines);
            cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
            cairo_rectangle(cr, bar.left + 3, bar.top + thumbTop, bar.Width() - 6, thumbH);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

void CRichEditCtrl::SetSel(long start, long end) {
    m_model->SetSel(start, end);
    const CHARRANGE cr = m_model->GetSel();
    // A range given backwards keeps its direction: for 8, 3 the model reports 3 to 8, the anchor
    // is 8, and Shift+arrow goes on moving the end at 3. A negative start does not count as
    // backwards.
    m_anchor = (end < start && start >= 0) ? cr.cpMax : cr.cpMin;
    ContentChanged();
}

void CRichEditCtrl::ReplaceSel(const CString& text, BOOL bCanUndo) {
    m_model->ReplaceSel(text, bCanUndo);
    m_anchor = m_model->GetSel().cpMin;
    ContentChanged();
}

void CRichEditCtrl::HideSelection(BOOL bHide, BOOL bPerm) {
    m_model->HideSelection(bHide, bPerm);
    ContentChanged();
}

long CRichEditCtrl::StreamIn(int format, EDITSTREAM& es) {
    const long n = m_model->StreamIn(static_cast<UINT>(format), es);
    // Loading replaces the selection, so the old anchor means nothing in the new text.
    m_anchor = m_model->GetSel().cpMin;
    ContentChanged();
    return n;
}

BOOL CRichEditCtrl::SetSelectionCharFormat(const CHARFORMAT2& cf) {
    const BOOL ok = m_model->SetSelectionCharFormat(cf);
    ContentChanged();
    return ok;
}

BOOL CRichEditCtrl::SetDefaultCharFormat(const CHARFORMAT2& cf) {
    const BOOL ok = m_model->SetDefaultCharFormat(cf);
    ContentChanged();
    return ok;
}

BOOL CRichEditCtrl::SetParaFormat(const PARAFORMAT2& pf) {
    const BOOL ok = m_model->SetParaFormat(pf);
    ContentChanged();
    return ok;
}

COLORREF CRichEditCtrl::SetBackgroundColor(BOOL bSysColor, COLORREF colour) {
    const COLORREF old = m_background;
    // With bSysColor set, the colour passed in is ignored in favour of the system's window colour.
    m_background = bSysColor ? GetSysColor(COLOR_WINDOW) : colour;
    ContentChanged();
    return old;
}

// Read-only is kept twice: editing checks ask the model, TextCaret asks the window style. Change
// both together. Without a window just the model is set.
BOOL CRichEditCtrl::SetReadOnly(BOOL bReadOnly) {
    m_model->SetReadOnly(bReadOnly);
    if (IsWindow(m_hWnd)) {
        ModifyStyle(bReadOnly ? 0 : ES_READONLY, bReadOnly ? ES_READONLY : 0);
    }
    return TRUE;
}

int CRichEditCtrl::GetLine(int nIndex, CString& text) const {
    text = m_model->GetLine(nIndex);
    return text.GetLength();
}

// Repaints without ContentChanged, which would bring the caret back into view and so undo a scroll
// away from it.
void CRichEditCtrl::LineScroll(int nLines, int nChars) {
    m_model->LineScroll(nLines, nChars);
    if (IsWindow(m_hWnd)) {
        Invalidate(FALSE);
    }
}

// The model's positions start at the text area; this adds its corner to give client coordinates,
// and CharFromPos takes it off again.
CPoint CRichEditCtrl::PosFromChar(UINT nChar) const {
    const CRect t = TextRect();
    CPoint p = m_model->PosFromChar(static_cast<long>(nChar));
    return CPoint(p.x + t.left, p.y + t.top);
}

int CRichEditCtrl::CharFromPos(CPoint pt) const {
    const CRect t = TextRect();
    return m_model->CharFromPos(CPoint(pt.x - t.left, pt.y - t.top));
}

BOOL CRichEditCtrl::Undo() {
    const BOOL ok = m_model->Undo();
    m_anchor = m_model->GetSel().cpMin;
    ContentChanged();
    return ok;
}

BOOL CRichEditCtrl::Redo() {
    const BOOL ok = m_model->Redo();
    m_anchor = m_model->GetSel().cpMin;
    ContentChanged();
    return ok;
}

void CRichEditCtrl::Copy() {
    const CHARRANGE sel = m_model->GetSel();
    // Nothing selected leaves the clipboard as it is.
    if (sel.cpMax <= sel.cpMin) {
        return;
    }
    kv::ui::ClipboardContent content;
    // Plain text and RTF are put on the clipboard in one write, so the receiving program can take
    // the form it understands.
    content.text = kv::rtf::PlainText(m_model->GetStory(), sel.cpMin, sel.cpMax, false);
    content.rtf = m_model->GetSelectionRTF().ToUtf8();
    AddCopiedFormats(content, sel.cpMin, sel.cpMax);
    kv::ui::CurrentClipboard().Write(content);
}

void CRichEditCtrl::Cut() {
    const CHARRANGE sel = m_model->GetSel();
    // The test for a selection is needed because Backspace without one would delete the character
    // before the caret. A read-only box does not even copy here; Copy itself still works.
    if (sel.cpMax <= sel.cpMin || m_model->IsReadOnly()) {
        return;
    }
    // Has to come before the deletion, which takes away the selection it reads.
    Copy();
    kv::rtf::editing::Backspace(*m_model); // the selection, table marks kept
    m_anchor = m_model->GetSel().cpMin;
    ContentChanged();
}

// Prefers RTF and falls back to plain text when there is none or it is empty. The clipboard is
// read before anything is deleted, so a paste with nothing usable leaves the selection standing.
void CRichEditCtrl::Paste() {
    if (m_model->IsReadOnly()) {
        return;
    }
    const UINT rtfFormat = RegisterClipboardFormat(kv::ui::kRichTextFormatName);
    std::string bytes;
    CString text;
    const bool rich = kv::ui::GetClipboardBytes(rtfFormat, bytes) && !bytes.empty();
    if (!rich && !kv::ui::GetClipboardText(text)) {
        return;
    }
    const CHARRANGE sel = m_model->GetSel();
    if (sel.cpMax > sel.cpMin) {
        kv::rtf::editing::Backspace(*m_model); // the selection goes first, table marks kept
    }
    if (rich) {
        // Outside RTF goes through the tolerant reader; what it cannot read is left out.
        const long start = m_model->GetSel().cpMin;
        m_model->ReplaceSelWithRTF(CString::FromUtf8(bytes), TRUE);
        RichTextPasted(start, m_model->GetSel().cpMax);
    } else {
        m_model->ReplaceSel(text, TRUE);
    }
    m_anchor = m_model->GetSel().cpMin;
    ContentChanged();
}

void CRichEditCtrl::Clear() {
    if (m_model->IsReadOnly()) {
        return;
    }
    const CHARRANGE sel = m_model->GetSel();
    // Without this test Clear would act as a Backspace key and eat the character before the caret.
    if (sel.cpMax > sel.cpMin) {
        kv::rtf::editing::Backspace(*m_model);
    }
    m_anchor = m_model->GetSel().cpMin;
    ContentChanged();
}
