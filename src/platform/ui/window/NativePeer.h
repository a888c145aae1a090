// Internal to platform/ui: the state of one window and the wx widget behind it.
// Only the layer's own sources include this header; nothing outside sees wx.
#pragma once

#include "platform/gfx/CDC.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/window/Wnd.h"

#include <wx/wx.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace kv::ui {
class WindowClass;

struct ScrollBarState {
    int nMin = 0;
    int nMax = 100;
    UINT nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
    bool shown = false;
};
} // namespace kv::ui

// One window. The handle HWND points at it while the window exists.
struct HWND__ {
    CWnd* wnd = nullptr;        // the object that handles the window's messages
    bool autoObject = false;    // wnd was made by the framework and goes with the window
    wxWindow* native = nullptr; // the widget; owned by wx
    std::unique_ptr<kv::ui::WindowClass> cls;
    DWORD style = 0;
    DWORD exStyle = 0;
    int id = 0;
    HWND parent = nullptr;         // child windows: the parent window
    HWND owner = nullptr;          // top-level windows: the owner
    HWND dependentOf = nullptr;    // the parent or owner whose list holds this window
    std::vector<HWND> dependents;  // the children and owned windows, in no particular order
    std::size_t dependentSlot = 0; // where this window stands in that list
    std::uint64_t serial = 0;      // tells a live window from a later one at the same address
    CString text;
    std::map<UINT_PTR, std::unique_ptr<wxTimer>> timers;
    kv::ui::ScrollBarState hscroll;
    kv::ui::ScrollBarState vscroll;
    bool destroying = false;
    bool trackLeave = false;
    int redrawOff = 0;
    CMenu* menu = nullptr; // top-level windows: the menu bar
    void* font = nullptr;  // CFont* set by WM_SETFONT
    int dlgUnitX = 0;      // dialog windows: the base units of their font
    int dlgUnitY = 0;
    UINT defId = IDOK;         // dialog windows: the default push button
    wxSize lastClient{-1, -1}; // the client size last reported with WM_SIZE
    wxPoint lastPos{-100000, -100000};
    COLORREF background = 0xFFFFFFFF; // erase colour; 0xFFFFFFFF: the class default
    wxFont dialogFont;                // dialog windows: the template's font, given to their controls
};

namespace kv::ui {
// What a kind of window (a window class) does by default.
class WindowClass {
public:
    virtual ~WindowClass() = default;
    // Makes the widget of a new window under parent (nullptr for a top-level window).
    virtual wxWindow* CreateNative(HWND h, wxWindow* parent, const CREATESTRUCT& cs) = 0;
    // The class's own default processing of a message; FALSE hands it to the generic default.
    virtual bool DefProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // The object the framework makes for a window created without one.
    virtual CWnd* NewDefaultObject();
    // TRUE when the window draws itself through WM_ERASEBKGND and WM_PAINT.
    virtual bool SelfDrawn() const { return true; }
    // The widget that receives the children of the window.
    virtual wxWindow* ChildParent(HWND h) { return h->native; }
    // After the style bits of the window changed.
    virtual void StyleChanged(HWND, DWORD /*oldStyle*/, DWORD /*oldExStyle*/) {}
    // The window is to be repainted (controls drawn by the toolkit refresh their colours here).
    virtual void Invalidated(HWND) {}
    // A height the window keeps whatever it is moved to (combo boxes), or -1.
    virtual int FixedHeight(HWND) { return -1; }
    // Text shown by the widget (controls keep their text in the widget).
    virtual bool SetText(HWND, const CString&) { return false; }
    virtual bool GetText(HWND, CString&) { return false; }
    // Windows that draw a text control of their own and take typed text through the toolkit's
    // input method: the caret, in client coordinates. False for others (text widgets of the
    // toolkit have their own input method).
    virtual bool TextCaret(HWND, CRect&) { return false; }
};

using WindowClassFactory = std::unique_ptr<WindowClass> (*)(const CREATESTRUCT& cs);
// Window classes by name ("BUTTON", "EDIT", ...), compared without regard to case.
void RegisterWindowClass(const CString& name, WindowClassFactory factory);
std::unique_ptr<WindowClass> MakeWindowClass(const CREATESTRUCT& cs);
bool HasWindowClass(const CString& name);
// The name of the dialog window class.
extern const char16_t* const kDialogClass;

// Creates the window of obj (nullptr: the framework makes the object). Sends WM_CREATE.
HWND CreateWindowFor(CWnd* obj, CREATESTRUCT& cs);
void DestroyPeer(HWND h);
// Moves the window to the list of its new parent or owner (nullptr: none).
void SetDependentOf(HWND h, HWND parentOrOwner);

bool IsLive(HWND h, std::uint64_t serial);
HWND PeerOfNative(const wxWindow* w); // the window whose widget is w, or nullptr
HWND NearestPeer(const wxWindow* w);  // w's window or that of its nearest ancestor
inline wxWindow* NativeOf(HWND h) {
    return h ? h->native : nullptr;
}
inline wxWindow* NativeOf(const CWnd* w) {
    return w && w->m_hWnd ? w->m_hWnd->native : nullptr;
}
wxWindow* ChildParentOf(HWND h);
// The widget a popup menu of h opens from: h's own, or, for a window drawn on a canvas, its host's.
wxWindow* PopupHostOf(HWND h);
// The child windows of h in window order (creation order).
std::vector<HWND> ChildrenOf(HWND h);
// Presses on the disabled controls of a top-level window take the keys from the field that had
// them (DisabledClick.cpp).
void WatchDisabledClicks(wxWindow* top);
// Every live window, in no particular order.
std::vector<HWND> AllWindows();
bool IsTopLevel(HWND h);
// Keeps a top-level window without a sizing frame at its current size.
void ApplyFixedSize(HWND h);
// Where a window's client area starts on the screen (hidden windows included).
wxPoint ClientOriginOnScreen(HWND h);
HWND ParentOrOwner(HWND h);

// Messages.
LRESULT Send(HWND h, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
bool Post(HWND h, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// The generic default processing of a message.
LRESULT GenericDefProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
// Sends a notification code from control h to its parent (WM_COMMAND).
void NotifyParent(HWND h, int code);
// The author changed what control h holds (typed, ticked, chose): a control of the main window's
// panes changes its document, which is marked modified (a dialog's field changes nothing yet).
void NoteUserChange(HWND h);
// Sends a WM_NOTIFY built on hdr (hwndFrom and idFrom filled in when empty) to h's parent.
LRESULT NotifyParent(HWND h, NMHDR& hdr, int code);

// Event translation. While a wx event is being translated, handlers that reach the default
// processing of an input message ask for the widget's own handling of the event.
struct DispatchContext {
    HWND h = nullptr;
    UINT message = 0;
    bool nativeDefault = false;
    // A window of the pre-translation chain (a dialog) sent the message on itself: the chain
    // consumed it, but the widget's default still follows as asked.
    bool dispatched = false;
    // The message the chain is given: an input filter may point it at another window (the light
    // window that has the focus), which then counts as the message's own.
    const MSG* translating = nullptr;
    DispatchContext* prev = nullptr;
};
DispatchContext* CurrentDispatch();
void PushDispatch(DispatchContext* ctx);
void PopDispatch(DispatchContext* ctx);
void RequestNativeDefault(HWND h, UINT message);
// The paint pass in progress for a window (nullptr outside WM_PAINT).
struct PaintSession {
    HWND h = nullptr;
    wxDC* dc = nullptr;
    CRect update;
    PaintSession* prev = nullptr;
};
PaintSession* CurrentPaint(HWND h);
// The default erase colour of a window.
COLORREF DefaultBackground(HWND h);
// The walk of PreTranslateMessage from the target window up to its top-level window.
BOOL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg);
// Binds the mouse, key, focus, size, paint and close events of h's widget.
void BindStandardEvents(HWND h);
// True for key and character messages.
constexpr bool IsKeyMessage(UINT message) {
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR || message == WM_SYSKEYDOWN ||
           message == WM_SYSKEYUP || message == WM_SYSCHAR;
}
// Runs the pre-translation chain for an input message; TRUE when a window consumed it.
BOOL PreTranslateInput(MSG& msg);
// Sends an input message on to its window from inside the pre-translation chain, as a dialog does
// with the keys it does not handle itself; the windows above it then never see the message.
void DispatchFromPreTranslate(const MSG& msg);
// Dispatches a translated input message: pre-translation, then the window. Returns TRUE when
// the widget should also handle the event itself.
bool DispatchInput(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
// The key symbol of the keyboard map's first console switch (Ctrl+Alt+F1); F2..F12 follow it.
constexpr UINT kSwitchConsole1 = 0x1008FE01;
UINT KeyToVirtualKey(const wxKeyEvent& ev);
void NoteModifiers(bool shift, bool control, bool alt);
void NoteKey(UINT vk, bool down);
void NoteMouse(const wxPoint& screen, bool left, bool right, bool middle);

// Focus that the framework keeps, so that focus messages follow SetFocus at once.
void FocusChanged(HWND newFocus, bool moveNative);
void ForgetWindow(HWND h);
// The window the pointer was last over, and the window with the mouse capture (or nullptr).
HWND PointerWindow();
HWND CaptureWindow();
// Tooltips of the children of a window (CWnd::EnableToolTips): the pointer entering window h
// asks the nearest such ancestor for the text (TTN_NEEDTEXT).
void EnableWindowToolTips(HWND h, bool enable);
void OfferToolTip(HWND h);
// Shows the cursor of the window's class (the arrow, or a toolkit control's own).
void ApplyClassCursor(HWND h);

// Conversions at the boundary.
wxString ToWx(const CString& s);
CString FromWx(const wxString& s);
inline wxRect ToWx(const RECT& r) {
    return wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}
inline CRect FromWx(const wxRect& r) {
    return CRect(r.x, r.y, r.x + r.width, r.y + r.height);
}
inline wxColour ToWxColour(COLORREF c) {
    return wxColour(GetRValue(c), GetGValue(c), GetBValue(c));
}
inline COLORREF FromWxColour(const wxColour& c) {
    return RGB(c.Red(), c.Green(), c.Blue());
}

// The font a dialog template names (mapped to an installed face).
wxFont MakeDialogFont(const char* face, int points);
// Base units of a font: the average character width and the character height.
wxSize DialogBaseUnits(const wxFont& font);
// The nearest dialog's font (the window's own, or its parents').
wxFont InheritedDialogFont(HWND h);

// The window whose control notifications are ignored while UpdateData runs on it.
HWND NotifyLockout();

// Text layout flags of DrawControlText (the values of the platform's DT_ flags).
namespace tf {
constexpr UINT Left = 0x0000;
constexpr UINT Center = 0x0001;
constexpr UINT Right = 0x0002;
constexpr UINT VCenter = 0x0004;
constexpr UINT Bottom = 0x0008;
constexpr UINT WordBreak = 0x0010;
constexpr UINT SingleLine = 0x0020;
constexpr UINT NoPrefix = 0x0800;
constexpr UINT EndEllipsis = 0x8000;
} // namespace tf
// Drawing helpers of the controls the layer draws itself.
// Draws text in a rectangle by DT_ flags (alignment, single line, word break, prefix, ellipsis).
void DrawControlText(wxDC& dc, const CString& text, const CRect& rect, UINT format);
// The lines one paragraph takes in a box of that width, as DrawControlText breaks them: at blanks,
// and a word wider than the box between characters.
std::vector<wxString> WrapWords(wxDC& dc, const wxString& paragraph, int width);
// The erase colour a child shows: its parent's.
COLORREF ParentBackground(HWND h);
// Subclasses of the toolkit's plain window for controls.
wxWindow* CreatePlainChild(wxWindow* parent, const CREATESTRUCT& cs, long extraStyle);

// Draws an image handle (a bitmap of the drawing layer) into a control's rectangle.
void PaintImageHandle(HWND h, wxDC& dc, const CRect& rc, void* image, bool center);
// Sends WM_DRAWITEM for an owner-drawn control, with a device context over dc.
void SendDrawItem(HWND h, wxDC& dc, DRAWITEMSTRUCT& dis);
void RegisterStaticAndButtonClasses();
void RegisterEditClass();
void RegisterListAndComboClasses();
void RegisterRangeControlClasses();
// The date picker's value.
DWORD DatePickerGet(HWND h, SYSTEMTIME* st);
BOOL DatePickerSet(HWND h, const SYSTEMTIME* st);
// The drawing layer over a wx DC: a CDC that draws with the DC's cairo context during a call.
cairo_t* CairoOf(wxDC& dc);
class DcOnWx {
public:
    DcOnWx(wxDC& dc, const wxSize& size);
    ~DcOnWx();
    DcOnWx(const DcOnWx&) = delete;
    DcOnWx& operator=(const DcOnWx&) = delete;
    CDC* get() { return &m_dc; }

private:
    CDC m_dc;
    cairo_t* m_cr = nullptr;
};
// The colours a control is drawn with: its parent's WM_CTLCOLOR answer, or the defaults.
struct ControlColours {
    COLORREF text;
    COLORREF background;
};
ControlColours QueryControlColours(HWND h, UINT kind, wxDC* dc, COLORREF defaultText, COLORREF defaultBack);
// Colours of a widget drawn by the toolkit (text entries); wxNullColour restores its theme's.
void SetWidgetColours(wxWindow* w, const wxColour& background, const wxColour& text);
// The colours the desktop theme draws a text entry with, enabled or insensitive.
struct EntryColours {
    COLORREF text;
    COLORREF background;
};
EntryColours TextEntryColours(bool enabled);
// The face names of the installed fonts, sorted, each once.
std::vector<CString> InstalledFontFaces();
// A bitmap of the drawing layer as the toolkit's bitmap (with its transparency).
wxBitmap BitmapToWx(HBITMAP bitmap);
wxImage ImageFromBitmap(HBITMAP bitmap);
// Fonts of the drawing layer (HFONT) and of the toolkit.
wxFont FontFromHandle(void* hFont);
void* HandleForFont(HWND h);
// Draws picture `index` of an image list with its top-left corner at (x, y) in device units;
// ILD_SELECTED / ILD_FOCUS blend it with the selection colour.
void DrawListImage(HIMAGELIST list, int index, cairo_t* cr, int x, int y, UINT style);
CSize ImageListSize(HIMAGELIST list);
// Registers the list, tree and tab controls' classes.
void RegisterCommonControls();

// Starts wx on first use; FALSE when no display can be opened.
bool EnsureToolkit();

// Hooks of light windows and drag loops (platform/ui/canvas, platform/ui/tracker); unset, the
// layer behaves as without them.
// A widget for a new child window, made by the host of its parent; null: the class makes it.
using HostedNativeFactory = wxWindow* (*)(HWND h, wxWindow* parent, const CREATESTRUCT& cs);
void SetHostedNativeFactory(HostedNativeFactory factory);
// Sees every input message before pre-translation; may retarget it (msg.hwnd and the point in
// lParam); TRUE consumes it.
using InputHook = bool (*)(MSG& msg);
void SetInputHook(InputHook hook);
// Paint passes of windows the toolkit does not paint itself (light windows).
void PushPaint(PaintSession* session);
void PopPaint(PaintSession* session);
} // namespace kv::ui
