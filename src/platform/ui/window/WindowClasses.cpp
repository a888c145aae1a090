// The registry of window classes and the two plain kinds: ordinary windows and dialogs.
#include "platform/ui/window/NativePeer.h"

#include "platform/gfx/Gdi.h"
#include "platform/ui/controls/Controls.h"

#include <map>
#include <optional>

namespace kv::ui {
namespace {
std::map<std::u16string, WindowClassFactory>& Factories() {
    static std::map<std::u16string, WindowClassFactory> m;
    return m;
}

std::u16string Key(const CString& name) {
    CString k(name);
    k.MakeLower();
    return k.str();
}

long BorderStyle(const CREATESTRUCT& cs) {
    if (cs.dwExStyle & WS_EX_CLIENTEDGE) {
        return wxBORDER_SUNKEN;
    }
    if (cs.dwExStyle & WS_EX_STATICEDGE) {
        return wxBORDER_THEME;
    }
    if (cs.style & WS_BORDER) {
        return wxBORDER_SIMPLE;
    }
    return wxBORDER_NONE;
}

long ScrollStyle(const CREATESTRUCT& cs) {
    long s = 0;
    if (cs.style & WS_HSCROLL) {
        s |= wxHSCROLL;
    }
    if (cs.style & WS_VSCROLL) {
        s |= wxVSCROLL;
    }
    return s;
}

wxPoint Position(const CREATESTRUCT& cs) {
    return wxPoint(cs.x, cs.y);
}
wxSize Extent(const CREATESTRUCT& cs) {
    return wxSize(std::max(cs.cx, 0), std::max(cs.cy, 0));
}

// Changes when the desktop's colours or theme change: every remembered look is asked for again.
unsigned g_lookGeneration = 0;

// A window that remembers its default colours and font. The toolkit asks for them at every paint
// of a window that was given none, each time a style lookup (most of what a caret's blink cost).
template <class Base> class RememberedLook : public Base {
public:
    using Base::Base;
    wxVisualAttributes GetDefaultAttributes() const override {
        if (!m_look || m_generation != g_lookGeneration) {
            m_look = Base::GetDefaultAttributes();
            m_generation = g_lookGeneration;
        }
        return *m_look;
    }

private:
    mutable std::optional<wxVisualAttributes> m_look;
    mutable unsigned m_generation = 0;
};

// A window that draws its own text keeps its font for its paint alone: the toolkit's font gives
// each window a style provider and cascade of its own, which style lookups cannot share and whose
// removal searches the screen's list of every other one. Children are given their fonts when
// they are made, so none inherits it.
template <class Base> class OwnFont : public RememberedLook<Base> {
public:
    using RememberedLook<Base>::RememberedLook;
    bool SetFont(const wxFont& font) override {
        const bool changed = wxWindowBase::SetFont(font);
        this->m_inheritFont = false;
        return changed;
    }
};

// A window without a widget of its own: it draws itself and handles its input.
class PlainWindow : public OwnFont<wxWindow> {
public:
    PlainWindow(wxWindow* parent, const wxPoint& pos, const wxSize& size, long style)
        : OwnFont(parent, wxID_ANY, pos, size, style | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE) {}
    bool AcceptsFocus() const override { return IsEnabled() && IsShown(); }
};

class PlainPanel : public OwnFont<wxPanel> {
public:
    PlainPanel(wxWindow* parent, const wxPoint& pos, const wxSize& size, long style)
        : OwnFont(parent, wxID_ANY, pos, size, style | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE) {}
};

class PlainFrame : public RememberedLook<wxFrame> {
public:
    PlainFrame(wxWindow* parent, const wxString& title, const wxPoint& pos, const wxSize& size, long style)
        : RememberedLook(parent, wxID_ANY, title, pos, size, style) {
        Bind(wxEVT_SYS_COLOUR_CHANGED, [](wxSysColourChangedEvent& ev) {
            ++g_lookGeneration;
            ev.Skip();
        });
    }
};

using PlainDialog = RememberedLook<wxDialog>;

long TopLevelStyle(const CREATESTRUCT& cs, bool dialog) {
    long style = 0;
    DWORD s = static_cast<DWORD>(cs.style);
    bool caption = (s & WS_CAPTION) == WS_CAPTION;
    if (caption) {
        style |= wxCAPTION;
    }
    if (s & WS_SYSMENU) {
        style |= wxSYSTEM_MENU | wxCLOSE_BOX;
    }
    // Every top-level window is resizable for the toolkit (a fixed one would take the size its
    // children ask for); windows without a sizing frame keep their size through size hints.
    style |= wxRESIZE_BORDER;
    if (s & WS_MINIMIZEBOX) {
        style |= wxMINIMIZE_BOX;
    }
    if (s & WS_MAXIMIZEBOX) {
        style |= wxMAXIMIZE_BOX;
    }
    if (!caption) {
        style |= (s & WS_BORDER) ? wxBORDER_SIMPLE : wxBORDER_NONE;
    }
    if ((s & WS_POPUP) && !caption) {
        style |= wxFRAME_NO_TASKBAR | wxFRAME_TOOL_WINDOW;
    }
    if (cs.dwExStyle & WS_EX_TOPMOST) {
        style |= wxSTAY_ON_TOP;
    }
    if (cs.hwndParent && ((s & WS_POPUP) || dialog)) {
        style |= wxFRAME_FLOAT_ON_PARENT;
    }
    return style;
}

wxPoint TopLevelPosition(const CREATESTRUCT& cs) {
    return cs.x == static_cast<int>(0x80000000) ? wxDefaultPosition : wxPoint(cs.x, cs.y);
}
wxSize TopLevelExtent(const CREATESTRUCT& cs) {
    return cs.cx == static_cast<int>(0x80000000) ? wxSize(1024, 740) : Extent(cs);
}

class PlainClass : public WindowClass {
public:
    wxWindow* CreateNative(HWND, wxWindow* parent, const CREATESTRUCT& cs) override {
        if (cs.style & WS_CHILD) {
            return new PlainWindow(parent, Position(cs), Extent(cs), BorderStyle(cs) | ScrollStyle(cs));
        }
        auto* frame = new PlainFrame(parent, ToWx(CString(cs.lpszName ? cs.lpszName : u"")),
                                     TopLevelPosition(cs), TopLevelExtent(cs), TopLevelStyle(cs, false));
        return frame;
    }
};

class DialogClass : public WindowClass {
public:
    wxWindow* CreateNative(HWND, wxWindow* parent, const CREATESTRUCT& cs) override {
        if (cs.style & WS_CHILD) {
            return new PlainPanel(parent, Position(cs), Extent(cs), BorderStyle(cs) | ScrollStyle(cs));
        }
        auto* dlg = new PlainDialog(parent, wxID_ANY, ToWx(CString(cs.lpszName ? cs.lpszName : u"")),
                                    Position(cs), Extent(cs), TopLevelStyle(cs, true));
        return dlg;
    }
    bool DefProc(HWND h, UINT message, WPARAM wParam, LPARAM, LRESULT& result) override {
        if (message == WM_GETDLGCODE) {
            result = 0;
            return true;
        }
        if (message == WM_ERASEBKGND) {
            auto* dc = reinterpret_cast<CDC*>(wParam);
            COLORREF back = h->background != 0xFFFFFFFF ? h->background : DefaultBackground(h);
            PaintSession* paint = CurrentPaint(h);
            ControlColours colours = QueryControlColours(h, CTLCOLOR_DLG, paint ? paint->dc : nullptr,
                                                         GetSysColor(COLOR_WINDOWTEXT), back);
            if (dc && h->wnd) {
                CRect rc;
                h->wnd->GetClientRect(&rc);
                dc->FillSolidRect(&rc, colours.background);
            }
            result = TRUE;
            return true;
        }
        if (message == WM_CLOSE) {
            // Closing a dialog is its Cancel.
            CWnd* cancel = h->wnd ? h->wnd->GetDlgItem(IDCANCEL) : nullptr;
            Send(h, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                 reinterpret_cast<LPARAM>(cancel ? cancel->m_hWnd : nullptr));
            result = 0;
            return true;
        }
        return false;
    }
};

struct Registrar {
    Registrar() {
        RegisterWindowClass(CString(kDialogClass), [](const CREATESTRUCT&) -> std::unique_ptr<WindowClass> {
            return std::make_unique<DialogClass>();
        });
    }
} g_registrar;
} // namespace

wxWindow* CreatePlainChild(wxWindow* parent, const CREATESTRUCT& cs, long extraStyle) {
    return new PlainWindow(parent, Position(cs), Extent(cs), BorderStyle(cs) | extraStyle);
}

void RegisterWindowClass(const CString& name, WindowClassFactory factory) {
    Factories()[Key(name)] = factory;
}

bool HasWindowClass(const CString& name) {
    return Factories().count(Key(name)) != 0;
}

std::unique_ptr<WindowClass> MakeWindowClass(const CREATESTRUCT& cs) {
    static bool builtins = [] {
        RegisterStandardControls();
        RegisterCommonControls();
        return true;
    }();
    (void)builtins;
    if (cs.lpszClass && *cs.lpszClass) {
        auto it = Factories().find(Key(CString(cs.lpszClass)));
        if (it != Factories().end()) {
            return it->second(cs);
        }
    }
    return std::make_unique<PlainClass>();
}

COLORREF DefaultBackground(HWND h) {
    if (h && h->native && (dynamic_cast<wxDialog*>(h->native) || dynamic_cast<wxPanel*>(h->native))) {
        return RGB(240, 240, 240);
    }
    return RGB(255, 255, 255);
}

wxString ToWx(const CString& s) {
    return wxString::FromUTF8(s.ToUtf8());
}

CString FromWx(const wxString& s) {
    return CString::FromUtf8(s.utf8_string());
}
} // namespace kv::ui
