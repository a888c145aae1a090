/*
 * Hosts a rich edit window and a ruler over one rich-text control, and turns the edit's window
 * messages into virtual handlers that a subclass can override. Mouse and key input reaches the
 * text pane's window procedure first, which calls the wrapper's handler and then lets the edit
 * act, unless the handler swallowed the key. Change notices come back through OnCommand. Loading,
 * setting or clearing text works on the control directly, so ContentChanged on the text window
 * follows. The ruler and text windows are children of the wrapper window, which has to be created
 * before them. MyTXWrapper passes mouse events to its parent window and calls two optional
 * handlers.
 */
#include "richtext/TXWrapper.h"

#include "platform/ui/desktop/Clipboard.h"
#include "platform/ui/desktop/FontDialog.h"
#include "richtext/HostDialogs.h"
#include "richtext/RichTextMessages.h"

IMPLEMENT_DYNAMIC(TXWrapper, CWnd)
IMPLEMENT_DYNAMIC(MyTXWrapper, TXWrapper)

// The text window: a rich edit over the wrapper's control whose mouse and key input the wrapper
// hears as events before the edit handles it.
class TXWrapper::TextPane : public CRichEditCtrl {
public:
    explicit TextPane(TXWrapper& w) : m_w(w) {}

    // Handlers run before the edit acts on the message, so they see the text and selection as they
    // were before the click or key.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // The signed casts keep positions left of or above the pane negative, as they can be while
        // the mouse is captured: a low word of 0xFFFB gives -5, not 65531.
        const CPoint p(static_cast<short>(LOWORD(static_cast<DWORD>(lParam))),
                       static_cast<short>(HIWORD(static_cast<DWORD>(lParam))));
        // Handlers expect the wrapper's client coordinates: with the pane 21 pixels down in the
        // wrapper, a click at the pane's (5, 4) is reported as (5, 25).
        auto inWrapper = [&] {
            CPoint q = p;
            MapWindowPoints(&m_w, &q, 1);
            return q;
        };
        // Shift adds 1 and Ctrl adds 2, so both held together give 3.
        const UINT shift = (GetKeyState(VK_SHIFT) < 0 ? 1 : 0) | (GetKeyState(VK_CONTROL) < 0 ? 2 : 0);
        switch (message) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN: {
            const CPoint q = inWrapper();
            m_w.OnTxMouseDown(message == WM_LBUTTONDOWN ? 1 : 2, shift, q.x, q.y);
            // The click is reported on the press, not on the release, and for the left button
            // alone.
            if (message == WM_LBUTTONDOWN) {
                m_w.OnTxClick();
            }
            break;
        }
        case WM_MOUSEMOVE: {
            const CPoint q = inWrapper();
            m_w.OnTxMouseMove((wParam & MK_LBUTTON) ? 1 : (wParam & MK_RBUTTON) ? 2 : 0, shift, q.x, q.y);
            break;
        }
        case WM_LBUTTONUP:
        case WM_RBUTTONUP: {
            const CPoint q = inWrapper();
            m_w.OnTxMouseUp(message == WM_LBUTTONUP ? 1 : 2, shift, q.x, q.y);
            break;
        }
        case WM_KEYDOWN: {
            UINT key = static_cast<UINT>(wParam);
            // The handler gets the key by reference: setting it to 0 swallows the key, and another
            // value replaces the one the edit then handles. WM_CHAR below follows the same rule.
            m_w.OnTxKeyDown(key, shift);
            if (key == 0) {
                return 0;
            }
            wParam = key;
            break;
        }
        case WM_CHAR: {
            UINT key = static_cast<UINT>(wParam);
            m_w.OnTxKeyPress(key);
            if (key == 0) {
                return 0;
            }
            wParam = key;
            break;
        }
        case WM_KEYUP: {
            UINT key = static_cast<UINT>(wParam);
            // The handler works on a copy that is not written back to wParam, so the edit gets the
            // released key unchanged.
            m_w.OnTxKeyUp(key, shift);
            break;
        }
        default:
            break;
        }
        return CRichEditCtrl::WindowProc(message, wParam, lParam);
    }

private:
    TXWrapper& m_w;
};

// m_control is bound once, to the caller's control or to m_ownControl, and both the host and the
// text window work on that same object.
TXWrapper::TXWrapper(kv::rtf::RichTextControl* external)
    : m_control(external != nullptr ? *external : m_ownControl),
      m_textOwner(std::make_unique<TextPane>(*this)), m_text(*m_textOwner) {
    m_text.AttachModel(&m_control);
    // ENM_CHANGE makes the edit send the EN_CHANGE notices that OnCommand turns into OnTxChange;
    // without it no typing would be reported.
    m_control.SetEventMask(ENM_CHANGE | ENM_SELCHANGE);
}

// The text window is destroyed while the wrapper is still whole, since its messages call back
// through m_w. The model is detached after that, as an external control lives on without the
// wrapper.
TXWrapper::~TXWrapper() {
    if (IsWindow(m_ruler.m_hWnd)) {
        m_ruler.DestroyWindow();
    }
    if (IsWindow(m_text.m_hWnd)) {
        m_text.DestroyWindow();
    }
    m_text.DetachModel();
}

BOOL TXWrapper::CreateWrapper(CWnd* parent, const RECT& rect, DWORD style) {
    return CWnd::Create(nullptr, nullptr, style | WS_CHILD, rect, parent, kWrapperId);
}

BOOL TXWrapper::CreateRuler(const RECT& rect, DWORD style) {
    m_rulerRect = rect;
    m_rulerStyle = style;
    m_hasRuler = true;
    CRect r = rect;
    // The height asked for is ignored: a rect from top 10 to bottom 100 gives a ruler from 10 to
    // 31, while m_rulerRect keeps the caller's rect.
    r.bottom = r.top + kRulerHeight;
    if (!m_ruler.Create(nullptr, nullptr, style | WS_CHILD | WS_DISABLED, r, this, kRulerId)) {
        return FALSE;
    }
    m_ruler.EnableWindow(FALSE);
    return TRUE;
}

BOOL TXWrapper::CreateTextControl(const RECT& rect, DWORD style) {
    m_textRect = rect;
    m_textStyle = style;
    // ES_WANTRETURN lets Enter break the line inside a dialog, and ES_NOHIDESEL keeps the
    // selection visible without the focus. OnCommand recognises the window by kTextId.
    return m_text.Create(style | WS_CHILD | ES_MULTILINE | ES_WANTRETURN | ES_NOHIDESEL, rect, this, kTextId);
}

void TXWrapper::ResetMargins() {
    for (int side = 0; side < 4; ++side) {
        m_control.SetMargin(side, 0);
    }
}

int TXWrapper::GetTextLength() {
    return m_host.GetTextLength();
}

bool TXWrapper::LoadFromBytes(const char* data, size_t size, int format, bool selectionOnly) {
    const bool ok = m_host.LoadFromBytes(data, size, format, selectionOnly);
    // The window is told of the change whether or not the load succeeded; the result only goes
    // back to the caller.
    m_text.ContentChanged();
    return ok;
}

bool TXWrapper::LoadFromString(const std::string& bytes, int format, bool selectionOnly) {
    return LoadFromBytes(bytes.data(), bytes.size(), format, selectionOnly);
}

bool TXWrapper::SaveToBytes(std::string& out, int format, bool selectionOnly) {
    return m_host.SaveToBytes(out, format, selectionOnly);
}

void TXWrapper::GetLineRect(int line, CRect& rect) {
    m_host.GetLineRect(line, rect);
}

void TXWrapper::Clipboard(int action) {
    switch (action) {
    case 1:
        m_text.Cut();
        break;
    case 2:
        m_text.Copy();
        break;
    case 3:
        m_text.Paste();
        break;
    default:
        break;
    }
}

void TXWrapper::Undo() {
    m_text.Undo();
}

void TXWrapper::FontDialog() {
    LOGFONT lf;
    const std::u16string face = m_control.GetFontName().str();
    std::copy(face.begin(), face.begin() + std::min<size_t>(face.size(), LF_FACESIZE - 1), lf.lfFaceName);
    // Points become pixels at 96 per inch, and the minus sign asks for character height: 12 points
    // give -16, and 11 give -14 because the division drops the fraction.
    lf.lfHeight = -(m_control.GetFontSize() * 96 / 72);
    // Each attribute shows as set only when the control answers 1; any other answer shows as off.
    lf.lfWeight = m_control.GetBold() == 1 ? 700 : 400;
    lf.lfItalic = m_control.GetItalic() == 1;
    lf.lfUnderline = m_control.GetUnderline() == 1;
    lf.lfStrikeOut = m_control.GetStrikeout() == 1;
    CFontDialog dlg(&lf, 0x101, nullptr, this);
    dlg.m_cf.rgbColors = m_control.GetTextColor();
    if (dlg.DoModal() != IDOK) {
        return;
    }
    m_control.SetFormatSelection(true);
    m_control.SetFontName(dlg.GetFaceName());
    // The dialog counts in tenths of a point, so 120 becomes 12 and 105 becomes 10. Without a size
    // the control keeps its own.
    if (dlg.GetSize() > 0) {
        m_control.SetFontSize(dlg.GetSize() / 10);
    }
    m_control.SetBold(dlg.IsBold() ? 1 : 0);
    m_control.SetItalic(dlg.IsItalic() ? 1 : 0);
    m_control.SetUnderline(dlg.IsUnderline() ? 1 : 0);
    m_control.SetStrikeout(dlg.IsStrikeOut() ? 1 : 0);
    m_control.SetTextColor(dlg.GetColor());
    m_text.ContentChanged();
}

BOOL TXWrapper::ListAttributesDialog() {
    CDlgListAttributes dlg(kv::richtext::ReadListAttributes(m_control), this);
    if (dlg.DoModal() != IDOK) {
        return FALSE;
    }
    kv::richtext::ApplyListAttributes(m_control, dlg.Result());
    m_text.ContentChanged();
    return TRUE;
}

BOOL TXWrapper::TablePropertiesDialog() {
    kv::richtext::TableProperties p;
    // Without table properties to read, the method returns FALSE before a dialog is opened.
    if (!kv::richtext::ReadTableProperties(m_control, p)) {
        return FALSE;
    }
    CDlgTableProperties dlg(p, this);
    if (dlg.DoModal() != IDOK) {
        return FALSE;
    }
    // Only the border width and background come from the dialog; the other properties are applied
    // as they were read.
    p.borderWidth = dlg.m_border;
    p.background = dlg.m_background;
    kv::richtext::ApplyTableProperties(m_control, p);
    m_text.ContentChanged();
    return TRUE;
}

BOOL TXWrapper::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(static_cast<DWORD>(wParam)) == kTextId && HIWORD(static_cast<DWORD>(wParam)) == EN_CHANGE) {
        OnTxChange();
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

// ---- MyTXWrapper ----

MyTXWrapper::MyTXWrapper(kv::rtf::RichTextControl* external) : TXWrapper(external) {}
MyTXWrapper::~MyTXWrapper() = default;

// Without a window the height is 0, and the fit and overflow operations below pass that on to the
// host.
int MyTXWrapper::ClientHeight() const {
    CRect r(0, 0, 0, 0);
    if (IsWindow(m_hWnd)) {
        GetClientRect(&r);
    }
    return r.Height();
}

void MyTXWrapper::SetText(const CString& text) {
    Host().SetText(text);
    TextWindow().ContentChanged();
}

void MyTXWrapper::ClearText() {
    Host().ClearText();
    TextWindow().ContentChanged();
}

CString MyTXWrapper::GetTrailingRun(CString& text, const CString& face, int points) {
    text = Host().GetTrailingRun(face, points);
    return text;
}

bool MyTXWrapper::IsLastLineBulleted() {
    return Host().IsLastLineBulleted();
}

void MyTXWrapper::ExtractBody(CString& body) {
    Host().ExtractBody(body);
}

bool MyTXWrapper::FitToContent() {
    return Host().FitToContent(ClientHeight());
}

void MyTXWrapper::SplitOverflow(CString& text) {
    text = Host().SplitOverflow(ClientHeight());
}

bool MyTXWrapper::MoveOverflow() {
    if (IsWindow(TextWindow().m_hWnd)) {
        TextWindow().SetFocus();
    }
    kv::richtext::CutContent cut;
    // Nothing has been written to the clipboard yet, so it keeps its content when there is no
    // overflow.
    if (!Host().MoveOverflow(ClientHeight(), cut)) {
        return false;
    }
    kv::ui::ClipboardContent content;
    content.text = cut.text;
    content.rtf = cut.rtf;
    kv::ui::CurrentClipboard().Write(content);
    TextWindow().ContentChanged();
    return true;
}

void MyTXWrapper::OnTxChange() {
    if (m_textChanged) {
        m_textChanged();
    }
}

void MyTXWrapper::OnTxEvent53() {
    OnTxChange();
}

void MyTXWrapper::OnTxMouseDown(int button, UINT, int x, int y) {
    // The left button selects through the parent, while the right one goes to the handler with the
    // point still in the wrapper's coordinates.
    if (button == 1) {
        if (CWnd* parent = GetParent()) {
            parent->SendMessage(kv::richtext::kSelectObjectMessage, 0, 0);
        }
    } else if (button == 2 && m_rightButton) {
        m_rightButton(2, CPoint(x, y));
    }
}

void MyTXWrapper::OnTxMouseMove(int button, UINT, int x, int y) {
    CWnd* parent = GetParent();
    if (!parent) {
        return;
    }
    // The parent expects its own client coordinates: with the wrapper's client area at (50, 30) in
    // the parent, (10, 5) is sent as (60, 35). Moves without a button are sent too, with 0 as
    // flags.
    CPoint p(x, y);
    ClientToScreen(&p);
    parent->ScreenToClient(&p);
    parent->SendMessage(WM_MOUSEMOVE,
                        button == 1   ? MK_LBUTTON
                        : button == 2 ? MK_RBUTTON
                                      : 0,
                        MAKELPARAM(p.x, p.y));
}

void MyTXWrapper::OnTxMouseUp(int button, UINT, int x, int y) {
    CWnd* parent = GetParent();
    if (!parent || (button != 1 && button != 2)) {
        return;
    }
    CPoint p(x, y);
    ClientToScreen(&p);
    parent->ScreenToClient(&p);
    parent->SendMessage(button == 1 ? WM_LBUTTONUP : WM_RBUTTONUP, button == 1 ? MK_LBUTTON : MK_RBUTTON,
                        MAKELPARAM(p.x, p.y));
}

void MyTXWrapper::OnTxEvent57(int objectId) {
    // The object id is stored before the handler runs, so that the handler can read it from the
    // control. The handler gets flags 0 and point (0, 0) here, against 2 and a real point for a
    // right click.
    Control().SetCurrentObjectId(objectId);
    if (m_rightButton) {
        m_rightButton(0, CPoint(0, 0));
    }
    Control().SetObjectPlacement(4, 2);
}
