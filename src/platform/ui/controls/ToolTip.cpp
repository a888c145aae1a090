// Tooltips on the toolkit's tips: each tool window's widget carries the text of the tool under
// the pointer, wrapped to the maximum width.
#include "platform/ui/controls/ToolTip.h"

#include "platform/ui/window/NativePeer.h"

#include <algorithm>
#include <map>
#include <set>

// Puts tip texts on the widgets of the tool windows; the tip window itself stays hidden and only
// keeps the list of tools. Texts arrive by two routes. A tip control finds the tool for a window
// and pointer position and takes its stored text or asks its owner, while windows enabled for tips
// are asked directly when OfferToolTip is called. Both routes finish in Wrap and ShowText. Window
// handles are stored with a serial number, so that a new window with an old handle is not mistaken
// for the former one.
IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

namespace kv::ui {
namespace {
// One entry of a tip control. It covers either the whole window or just rect, and its text is
// either stored or, when callback is set, requested each time it is needed. The window and id
// together identify it.
struct Tool {
    HWND window = nullptr;
    std::uint64_t serial = 0;
    UINT_PTR id = 0;
    bool whole = true;
    CRect rect{0, 0, 0, 0};
    bool callback = false;
    CString text;
};

CString TextOf(const NMTTDISPINFO& nm) {
    // A pointer set by the handler wins over the built-in buffer, which is used when the pointer
    // is null or still the callback marker.
    if (nm.lpszText && nm.lpszText != LPSTR_TEXTCALLBACK) {
        // Such a pointer is no address but a string resource number, so it must be loaded and not
        // read as text.
        if (IS_INTRESOURCE(nm.lpszText)) {
            CString s;
            s.LoadString(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(nm.lpszText)));
            return s;
        }
        return CString(nm.lpszText);
    }
    return CString(nm.szText);
}

// Breaks each line of the text so that no line is wider than width pixels (at word ends).
CString Wrap(wxWindow* w, const CString& text, int width) {
    // Zero or a negative width means no limit; the default maximum of -1 therefore leaves the text
    // as it is.
    if (width <= 0 || !w || text.IsEmpty()) {
        return text;
    }
    CString out;
    CString source = text;
    source.Replace(CString("\r\n"), CString("\n"));
    int start = 0;
    // The equals sign lets the empty line after a final line break through: for "a\n" the last
    // pass starts at 2, the length, and ends the loop.
    while (start <= source.GetLength()) {
        int end = source.Find(u'\n', start);
        CString line = source.Mid(start, (end < 0 ? source.GetLength() : end) - start);
        CString current;
        int pos = 0;
        while (pos < line.GetLength()) {
            int space = line.Find(u' ', pos);
            CString word = line.Mid(pos, (space < 0 ? line.GetLength() : space) - pos);
            pos = space < 0 ? line.GetLength() : space + 1;
            CString candidate = current.IsEmpty() ? word : current + CString(" ") + word;
            int cw = 0;
            int ch = 0;
            w->GetTextExtent(ToWx(candidate), &cw, &ch);
            // Words are added while the line still fits. With a limit of 100, if "Open the"
            // measures 80 and "Open the file" 110, the break goes before "file". A single word
            // wider than the limit stays whole on its own line.
            if (cw > width && !current.IsEmpty()) {
                out += current + CString("\n");
                current = word;
            } else {
                current = candidate;
            }
        }
        out += current;
        if (end < 0) {
            break;
        }
        out += CString("\n");
        start = end + 1;
    }
    return out;
}

void ShowText(HWND target, const CString& text) {
    if (!IsWindow(target) || !target->native) {
        return;
    }
    wxString shown = target->native->GetToolTipText();
    wxString wanted = ToWx(text);
    // Refresh runs at each pointer move, so an unchanged text must not set the tip again.
    if (shown == wanted) {
        return;
    }
    if (text.IsEmpty()) {
        target->native->UnsetToolTip();
    } else {
        target->native->SetToolTip(wanted);
    }
}

// State of one tip control. Follow ties it to the pointer events of its tool windows, and those
// events lead back to Refresh.
class ToolTipClass : public WindowClass {
public:
    std::vector<Tool> tools;
    // Windows that already have the motion handler, so adding several tools to one window binds it
    // once. The serial lets a new window with a reused handle be bound again.
    std::set<std::pair<HWND, std::uint64_t>> bound;
    bool active = true;
    int maxWidth = -1;

    CWnd* NewDefaultObject() override { return new CToolTipCtrl; }
    wxWindow* CreateNative(HWND, wxWindow* parent, const CREATESTRUCT& cs) override {
        wxWindow* w = CreatePlainChild(parent, cs, 0);
        // The texts appear as tips of the tool windows' own widgets, so this one is never meant to
        // be seen; WM_SHOWWINDOW is swallowed below for the same reason.
        w->Hide();
        return w;
    }
    bool DefProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        result = 0;
        switch (message) {
        case WM_SHOWWINDOW:
            return true;
        case TTM_ACTIVATE:
            active = wParam != 0;
            RefreshAll(h);
            return true;
        case TTM_SETMAXTIPWIDTH:
            // Answers with the old width, then applies the new one to the tips already set.
            result = maxWidth;
            maxWidth = static_cast<int>(lParam);
            RefreshAll(h);
            return true;
        case TTM_GETMAXTIPWIDTH:
            result = maxWidth;
            return true;
        case TTM_RELAYEVENT:
            // Only mouse moves matter here; their position is taken as relative to the window the
            // message was sent to.
            if (auto* msg = reinterpret_cast<MSG*>(lParam); msg && msg->message == WM_MOUSEMOVE) {
                CPoint pt = PointFromLParam(msg->lParam);
                Refresh(h, msg->hwnd, &pt);
            }
            return true;
        case TTM_SETDELAYTIME:
        case TTM_POP:
            return true;
        default:
            return false;
        }
    }

    CString Resolve(HWND tip, const Tool& tool) {
        if (!tool.callback) {
            return tool.text;
        }
        // A callback tool asks the tip's parent or owner with WM_NOTIFY, and the handler fills in
        // the structure. Nothing is cached, so the text may differ at each request.
        NMTTDISPINFO nm;
        nm.hdr.hwndFrom = tip;
        nm.hdr.idFrom = tool.id;
        nm.uFlags = tool.id == reinterpret_cast<UINT_PTR>(tool.window) ? TTF_IDISHWND : 0;
        HWND owner = ParentOrOwner(tip);
        if (!IsWindow(owner)) {
            return CString();
        }
        nm.hdr.code = static_cast<UINT>(TTN_NEEDTEXT);
        Send(owner, WM_NOTIFY, static_cast<WPARAM>(tip->id), reinterpret_cast<LPARAM>(&nm.hdr));
        return TextOf(nm);
    }

    // Shows on target the text of its tool under pt (or its whole-window tool).
    void Refresh(HWND tip, HWND target, const CPoint* pt) {
        const Tool* chosen = nullptr;
        for (const Tool& t : tools) {
            if (t.window != target || !IsLive(t.window, t.serial)) {
                continue;
            }
            // A rectangle under the pointer beats a whole-window tool wherever each stands in the
            // list, hence the break here and none below. Among equals the first added wins.
            if (!t.whole && pt && t.rect.PtInRect(*pt)) {
                chosen = &t;
                break;
            }
            if (t.whole && !chosen) {
                chosen = &t;
            }
        }
        // An inactive control, or a place with no tool, yields an empty text, which makes ShowText
        // remove the tip.
        CString text = active && chosen ? Resolve(tip, *chosen) : CString();
        ShowText(target, Wrap(target->native, text, maxWidth));
    }

    void RefreshAll(HWND tip) {
        // The set visits a window once however many tools it has. No pointer position is passed,
        // so texts of rectangle tools return only with the next move.
        std::set<HWND> windows;
        for (const Tool& t : tools) {
            if (IsLive(t.window, t.serial)) {
                windows.insert(t.window);
            }
        }
        for (HWND w : windows) {
            Refresh(tip, w, nullptr);
        }
    }

    // The pointer moving over a tool window picks the tool under it.
    void Follow(HWND tip, HWND target) {
        if (!target->native || bound.count({target, target->serial})) {
            return;
        }
        bound.insert({target, target->serial});
        std::uint64_t tipSerial = tip->serial;
        std::uint64_t targetSerial = target->serial;
        target->native->Bind(wxEVT_MOTION, [tip, tipSerial, target, targetSerial](wxMouseEvent& ev) {
            // Skipping first lets the widget's other handlers see the move, even when the code
            // below returns early.
            ev.Skip();
            // The handler stays bound to the widget and may run after the tip control is gone, so
            // both windows are checked by serial before use.
            if (!IsLive(tip, tipSerial) || !IsLive(target, targetSerial)) {
                return;
            }
            if (auto* cls = dynamic_cast<ToolTipClass*>(tip->cls.get())) {
                CPoint pt(ev.GetX(), ev.GetY());
                cls->Refresh(tip, target, &pt);
            }
        });
    }
};

ToolTipClass* TipOf(HWND h) {
    // Gives null for a dead window or one of another class, so the callers need just one test.
    return IsWindow(h) && h->cls ? dynamic_cast<ToolTipClass*>(h->cls.get()) : nullptr;
}

// Windows whose children show tips asked through TTN_NEEDTEXT, with the tip window that asks.
struct Enabled {
    std::uint64_t serial;
    HWND tip;
};
std::map<HWND, Enabled>& EnabledWindows() {
    static std::map<HWND, Enabled> m;
    return m;
}
} // namespace

void RegisterToolTipClass() {
    RegisterWindowClass(u"tooltips_class32", [](const CREATESTRUCT&) -> std::unique_ptr<WindowClass> {
        return std::make_unique<ToolTipClass>();
    });
}

void EnableWindowToolTips(HWND h, bool enable) {
    if (!IsWindow(h)) {
        return;
    }
    auto& m = EnabledWindows();
    auto it = m.find(h);
    // An entry left by a destroyed window whose handle has been reused is dropped, so the new
    // window starts as not enabled.
    if (it != m.end() && !IsLive(h, it->second.serial)) {
        m.erase(it);
        it = m.end();
    }
    if (!enable) {
        if (it != m.end()) {
            if (IsWindow(it->second.tip)) {
                // The tip window was created by this function for h, so it is destroyed here as
                // well.
                DestroyPeer(it->second.tip);
            }
            m.erase(it);
        }
        return;
    }
    if (it != m.end()) {
        return;
    }
    CREATESTRUCT cs;
    cs.lpszClass = u"tooltips_class32";
    cs.style = WS_CHILD;
    cs.hwndParent = h;
    HWND tip = CreateWindowFor(nullptr, cs);
    // If creation fails no entry is made, and a later call can try again.
    if (tip) {
        m[h] = Enabled{h->serial, tip};
    }
}

void OfferToolTip(HWND h) {
    auto& m = EnabledWindows();
    // Returns at once when no window has tips enabled, the cheap way out for a call made on
    // pointer activity.
    if (m.empty() || !IsWindow(h)) {
        return;
    }
    // The tool is the child of the enabling window that holds the pointer's window.
    HWND child = h;
    HWND parent = h->parent;
    // Climbs until the parent is an enabled window, with child one step behind. For an edit inside
    // a combo box on an enabled bar, child ends up as the combo box.
    while (parent) {
        auto it = m.find(parent);
        if (it != m.end() && IsLive(parent, it->second.serial) && IsWindow(it->second.tip)) {
            break;
        }
        child = parent;
        parent = parent->parent;
    }
    if (!parent || !child->native) {
        return;
    }
    HWND tip = m[parent].tip;
    NMTTDISPINFO nm;
    nm.hdr.hwndFrom = tip;
    // The child's handle serves as the tool id, and TTF_IDISHWND tells the handler to read it that
    // way.
    nm.hdr.idFrom = reinterpret_cast<UINT_PTR>(child);
    nm.hdr.code = static_cast<UINT>(TTN_NEEDTEXTW);
    nm.uFlags = TTF_IDISHWND;
    // The handler may destroy the child, so the serial is taken before the message is sent and
    // checked after it.
    std::uint64_t serial = child->serial;
    // The text is what the handler filled in (a handler that declines leaves it empty).
    Send(parent, WM_NOTIFY, static_cast<WPARAM>(tip->id), reinterpret_cast<LPARAM>(&nm.hdr));
    if (!IsLive(child, serial)) {
        return;
    }
    CString text = TextOf(nm);
    int width = -1;
    // The tip control's settings apply here too: its maximum width is used, and when it is
    // inactive the text is emptied, which removes the tip.
    if (ToolTipClass* cls = TipOf(tip)) {
        width = cls->active ? cls->maxWidth : -1;
        if (!cls->active) {
            text.Empty();
        }
    }
    ShowText(child, Wrap(child->native, text, width));
}

CString ShownToolTip(CWnd* w) {
    wxWindow* native = NativeOf(w);
    return native ? FromWx(native->GetToolTipText()) : CString();
}
} // namespace kv::ui

using kv::ui::TipOf;

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle) {
    if (!pParentWnd || !pParentWnd->m_hWnd) {
        return FALSE;
    }
    // Only the low word of the caller's style is kept; the window is always a child with an empty
    // rectangle.
    return CWnd::CreateEx(0, u"tooltips_class32", nullptr, WS_CHILD | (dwStyle & 0xFFFF), CRect(0, 0, 0, 0),
                          pParentWnd, 0);
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool) {
    auto* cls = TipOf(m_hWnd);
    if (!cls || !pWnd || !IsWindow(pWnd->m_hWnd)) {
        return FALSE;
    }
    // Removes an entry with the same window and id first, so adding a tool again replaces it.
    DelTool(pWnd, nIDTool);
    kv::ui::Tool tool;
    tool.window = pWnd->m_hWnd;
    tool.serial = pWnd->m_hWnd->serial;
    tool.id = nIDTool;
    // No rectangle means the tool covers the whole window.
    tool.whole = lpRectTool == nullptr;
    if (lpRectTool) {
        tool.rect = *lpRectTool;
    }
    tool.callback = lpszText == LPSTR_TEXTCALLBACK;
    if (!tool.callback && lpszText) {
        tool.text = CString(lpszText);
    }
    cls->tools.push_back(tool);
    cls->Follow(m_hWnd, pWnd->m_hWnd);
    // A whole-window text can be set at once; a rectangle tool waits until the pointer is over it.
    if (tool.whole) {
        cls->Refresh(m_hWnd, pWnd->m_hWnd, nullptr);
    }
    return TRUE;
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT_PTR nIDTool) {
    CString text;
    text.LoadString(nIDText);
    return AddTool(pWnd, text.GetString(), lpRectTool, nIDTool);
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool) {
    auto* cls = TipOf(m_hWnd);
    if (!cls || !pWnd) {
        return;
    }
    HWND target = pWnd->m_hWnd;
    auto& tools = cls->tools;
    size_t before = tools.size();
    tools.erase(std::remove_if(tools.begin(), tools.end(),
                               [&](const kv::ui::Tool& t) { return t.window == target && t.id == nIDTool; }),
                tools.end());
    // Refreshes only when something was removed, so that the deleted text does not stay on the
    // widget.
    if (tools.size() != before && IsWindow(target)) {
        cls->Refresh(m_hWnd, target, nullptr);
    }
}

void CToolTipCtrl::UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool) {
    auto* cls = TipOf(m_hWnd);
    if (!cls || !pWnd) {
        return;
    }
    for (kv::ui::Tool& t : cls->tools) {
        if (t.window == pWnd->m_hWnd && t.id == nIDTool) {
            t.callback = lpszText == LPSTR_TEXTCALLBACK;
            // Switching to callback clears the stored text, and a null pointer leaves an empty
            // one, which shows no tip.
            t.text = t.callback || !lpszText ? CString() : CString(lpszText);
            cls->Refresh(m_hWnd, t.window, nullptr);
            return;
        }
    }
}

void CToolTipCtrl::UpdateTipText(UINT nIDText, CWnd* pWnd, UINT_PTR nIDTool) {
    CString text;
    text.LoadString(nIDText);
    UpdateTipText(text.GetString(), pWnd, nIDTool);
}

void CToolTipCtrl::GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool) const {
    str.Empty();
    auto* cls = TipOf(m_hWnd);
    if (!cls || !pWnd) {
        return;
    }
    for (const kv::ui::Tool& t : cls->tools) {
        if (t.window == pWnd->m_hWnd && t.id == nIDTool) {
            // A callback tool yields an empty string here, since its text is not stored and the
            // owner is not asked.
            str = t.text;
            return;
        }
    }
}

void CToolTipCtrl::SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect) {
    auto* cls = TipOf(m_hWnd);
    if (!cls || !pWnd || !lpRect) {
        return;
    }
    for (kv::ui::Tool& t : cls->tools) {
        if (t.window == pWnd->m_hWnd && t.id == nIDTool) {
            // Setting a rectangle turns a whole-window tool into a rectangle tool. The tip on show
            // changes only at the next refresh.
            t.whole = false;
            t.rect = *lpRect;
        }
    }
}

int CToolTipCtrl::GetToolCount() const {
    auto* cls = TipOf(m_hWnd);
    return cls ? static_cast<int>(cls->tools.size()) : 0;
}

void CToolTipCtrl::Activate(BOOL bActivate) {
    SendMessage(TTM_ACTIVATE, static_cast<WPARAM>(bActivate));
}

int CToolTipCtrl::SetMaxTipWidth(int iWidth) {
    // Returns the width that was in force before the call.
    return static_cast<int>(SendMessage(TTM_SETMAXTIPWIDTH, 0, iWidth));
}

int CToolTipCtrl::GetMaxTipWidth() const {
    // The cast is needed because SendMessage is not const; the message only reads the width.
    return static_cast<int>(const_cast<CToolTipCtrl*>(this)->SendMessage(TTM_GETMAXTIPWIDTH));
}

void CToolTipCtrl::SetDelayTime(UINT nDelay) {
    SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, static_cast<LPARAM>(nDelay));
}

void CToolTipCtrl::SetDelayTime(DWORD dwDuration, int iTime) {
    SendMessage(TTM_SETDELAYTIME, dwDuration, iTime);
}

void CToolTipCtrl::RelayEvent(LPMSG lpMsg) {
    // The message structure is read during the call and not kept, so it may live on the caller's
    // stack.
    SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(lpMsg));
}

void CToolTipCtrl::Pop() {
    SendMessage(TTM_POP);
}
