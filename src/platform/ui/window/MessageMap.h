// Declarative message and command tables.
//
// A class that handles messages or commands writes DECLARE_MESSAGE_MAP() in its body and, in its
// source file, a table between BEGIN_MESSAGE_MAP(Class, Base) and END_MESSAGE_MAP(). Each entry
// names a window message, a command id (or id range) with its notification code, or a notification,
// and the member function that handles it. Lookups walk the table of the class, then the tables of
// its bases; the first matching entry wins.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/core/Types.h"
#include "platform/ui/window/Handles.h"
#include "platform/ui/window/Messages.h"

#include <type_traits>

// Declared only, as pointers to them are enough here. The macros expand in source files, which
// must include what their handlers use.
class CCmdTarget;
class CCmdUI;
class CWnd;
class CDC;
class CScrollBar;
class CMenu;
struct NMHDR;

#define afx_msg

namespace kv::ui {
// One message or command on its way to a handler.
struct MsgCall {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    UINT nID = 0;           // commands and notifications: the control or command id
    void* pExtra = nullptr; // CCmdUI* for update requests, AFX_NOTIFY* for notifications
    LRESULT result = 0;     // the handler's answer to a window message
};
// Calls the handler of one entry; FALSE means the handler declined (the _EX entries).
using MsgHandler = BOOL (*)(CCmdTarget* target, MsgCall& call);

// Turns a handler's result into the LRESULT of its message.
template <class R> LRESULT ToLResult(R r) {
    // A handler may answer with a pointer, such as the brush of OnCtlColor, which needs a
    // reinterpret_cast; numbers and BOOL are converted by value. The branch not taken is not
    // compiled, so each cast meets only types it accepts.
    if constexpr (std::is_pointer_v<R>) {
        return reinterpret_cast<LRESULT>(r);
    } else {
        return static_cast<LRESULT>(r);
    }
}

// The three arguments of WM_CTLCOLOR, carried in its lParam.
struct CtlColorArgs {
    // QueryControlColours keeps these arguments on its stack for the length of the send, so a
    // handler must not store their address or the DC.
    CDC* pDC;
    CWnd* pWnd;
    UINT nCtlColor;
};

// Each half is read as a signed 16-bit number, so positions left of or above the origin survive:
// 0x0005FFFE gives (-2, 5).
inline CPoint PointFromLParam(LPARAM l) {
    return CPoint(static_cast<short>(l & 0xFFFF), static_cast<short>((l >> 16) & 0xFFFF));
}
// Turns the handle carried by a message into the window object that handlers expect.
CWnd* WndFromHandle(HWND h);
// Takes an integer so that both message parameters can be passed; the macros cast lParam to the
// unsigned type first.
inline CWnd* WndFromParam(std::uintptr_t v) {
    return WndFromHandle(reinterpret_cast<HWND>(v));
}
} // namespace kv::ui

// Marks the entry of a registered message; its number is read from pnRegistered.
constexpr UINT AFX_REGISTERED_MESSAGE = 0xC000;

// One row of a table. It is plain data with a function pointer, so rows of different handler
// signatures fit in one array; the differences are hidden in the small function behind pfn.
struct AFX_MSGMAP_ENTRY {
    // The reflected form has a number of its own, which keeps what a control handles for itself
    // apart from what it handles for its children.
    UINT nMessage; // window message, WM_COMMAND or WM_NOTIFY (plus WM_REFLECT_BASE when reflected)
    // Zero for window messages, which have no notification code.
    UINT nCode;    // notification code (16 bits for WM_NOTIFY), CN_UPDATE_COMMAND_UI for updates
    // Equal to nLastID for an entry with a single id; both are zero for window messages and
    // reflected notifications.
    UINT nID;      // first control or command id
    UINT nLastID;  // last id of the range
    // Unpacks the MsgCall and calls the member function. It is null in the row that ends a table.
    kv::ui::MsgHandler pfn;
    // A pointer, because the number is known only at run time while the row is built once; nullptr
    // in the other kinds of entry.
    const UINT* pnRegistered; // ON_REGISTERED_MESSAGE: the variable that holds the number
};

struct AFX_MSGMAP {
    // A function and not the base table itself: each table is built when it is first asked for, so
    // the chain does not depend on the order in which source files initialise their statics.
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    // The first row; the table carries no length and ends with the row of zeros that
    // END_MESSAGE_MAP adds.
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// The arguments of a notification routed through OnCmdMsg.
struct AFX_NOTIFY {
    // Where the handler writes its answer; a separate channel from the BOOL that tells whether the
    // notification was handled.
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// Filled by OnCmdMsg instead of running the handler: tells whether (and where) one exists.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget = nullptr;
};

namespace kv::ui {
// Update handlers: clears the continue-routing mark; the end tells whether routing stops here.
CCmdUI* BeginUpdate(MsgCall& call);
// The update entries return this answer as their own, so a handler that lets routing continue
// counts as having declined.
BOOL EndUpdate(CCmdUI* ui);
// The first entry of the map chain that matches; nullptr when there is none.
const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id);
} // namespace kv::ui

// The virtual function gives the table of the object's real class, the static one the table of the
// class named, which a derived table needs for its base. It ends in a private section: members
// declared after it are private unless another access label follows.
#define DECLARE_MESSAGE_MAP()                                                                                \
protected:                                                                                                   \
    static const AFX_MSGMAP* GetThisMessageMap();                                                            \
    const AFX_MSGMAP* GetMessageMap() const override;                                                        \
                                                                                                             \
private:

// Opens a function body and an array that END_MESSAGE_MAP closes, so the two must be used as a
// pair with nothing but entries between them. The entries compile inside a member function, which
// lets them name private handlers. ThisClass is what KV_SELF casts to, and TheBaseClass is used
// again at the end.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                               \
    const AFX_MSGMAP* theClass::GetMessageMap() const {                                                      \
        return GetThisMessageMap();                                                                          \
    }                                                                                                        \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                                        \
        using ThisClass = theClass;                                                                          \
        using TheBaseClass = baseClass;                                                                      \
        static const AFX_MSGMAP_ENTRY kvMessageEntries[] = {

// Adds the closing row and links the table to the base's. The base class must have a message map
// too, or its GetThisMessageMap does not exist. Both statics live until the program ends, so the
// returned pointer may be kept.
#define END_MESSAGE_MAP()                                                                                    \
    { 0, 0, 0, 0, nullptr, nullptr }                                                                         \
    }                                                                                                        \
    ;                                                                                                        \
    static const AFX_MSGMAP kvMessageMap = {&TheBaseClass::GetThisMessageMap, &kvMessageEntries[0]};         \
    return &kvMessageMap;                                                                                    \
    }

// An unchecked cast: it holds because the table is reached through the object's own GetMessageMap,
// so the target is of this class or one derived from it. Running an entry on some other object
// would break that.
#define KV_SELF static_cast<ThisClass*>(kvTarget)
// Builds one row. The handler body comes as the variable arguments because it may contain commas,
// and it must return a BOOL on each path. The lambda captures nothing, which is what lets it
// convert to the plain function pointer in pfn. The void casts keep bodies that use neither
// parameter free of warnings.
#define KV_ENTRY(msg, code, id, last, ...)                                                                   \
    {static_cast<UINT>(msg),                                                                                 \
     static_cast<UINT>(code),                                                                                \
     static_cast<UINT>(id),                                                                                  \
     static_cast<UINT>(last),                                                                                \
     [](CCmdTarget* kvTarget, kv::ui::MsgCall& kvCall) -> BOOL {                                             \
         (void)kvTarget;                                                                                     \
         (void)kvCall;                                                                                       \
         __VA_ARGS__                                                                                         \
     },                                                                                                      \
     nullptr},

// Commands and update handlers.
#define ON_COMMAND(id, memberFxn)                                                                            \
    KV_ENTRY(WM_COMMAND, CN_COMMAND, id, id, (KV_SELF->*(memberFxn))(); return TRUE;)
// The handler gets the id and its own BOOL becomes the entry's answer: FALSE declines the command,
// where ON_COMMAND reports it as handled whatever happens.
#define ON_COMMAND_EX(id, memberFxn)                                                                         \
    KV_ENTRY(WM_COMMAND, CN_COMMAND, id, id, return (KV_SELF->*(memberFxn))(kvCall.nID);)
// Both ends belong to the range. The handler is told which id came: for a range of 100 to 109,
// command 104 calls it with 104.
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                              \
    KV_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, (KV_SELF->*(memberFxn))(kvCall.nID); return TRUE;)
// As the range above, but the handler may decline single ids by returning FALSE.
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn)                                                           \
    KV_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, return (KV_SELF->*(memberFxn))(kvCall.nID);)
// Has the same message and id as the command's own entry and differs in the code, so both can
// stand in one table. The handler runs between BeginUpdate, which yields the CCmdUI from the call,
// and EndUpdate, whose answer is returned.
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                                  \
    KV_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, id, CCmdUI* kvUI = kv::ui::BeginUpdate(kvCall);           \
             (KV_SELF->*(memberFxn))(kvUI); return kv::ui::EndUpdate(kvUI);)
// The handler gets the CCmdUI but not the id as a separate argument, unlike the command ranges.
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                                                    \
    KV_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, idLast, CCmdUI* kvUI = kv::ui::BeginUpdate(kvCall);       \
             (KV_SELF->*(memberFxn))(kvUI); return kv::ui::EndUpdate(kvUI);)

// Control notifications that arrive through WM_COMMAND.
#define ON_CONTROL(code, id, memberFxn)                                                                      \
    KV_ENTRY(WM_COMMAND, code, id, id, (KV_SELF->*(memberFxn))(); return TRUE;)
// One handler for a row of controls; nID tells it which of them sent the notification.
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn)                                                        \
    KV_ENTRY(WM_COMMAND, code, id, idLast, (KV_SELF->*(memberFxn))(kvCall.nID); return TRUE;)
// The shorthands from here on fix the code of ON_CONTROL. Their handlers take no arguments and
// cannot decline, as the entry returns TRUE after the call.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
// The entry records only code and id, not the kind of control, so the id given here has to be that
// of an edit control.
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
// Combo box codes; the id is that of the combo box itself.
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
// List box codes, matched in the same way by code and id.
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
// Codes of static controls.
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_STN_DBLCLK(id, memberFxn) ON_CONTROL(STN_DBLCLK, id, memberFxn)

// Notifications that arrive through WM_NOTIFY.
#define KV_NOTIFY_ARGS                                                                                       \
    static_cast<AFX_NOTIFY*>(kvCall.pExtra)->pNMHDR, static_cast<AFX_NOTIFY*>(kvCall.pExtra)->pResult
// The code is cut to 16 bits because notification codes are negative numbers in an unsigned type:
// -2 is stored as 0xFFFE. A lookup has to pass the code cut the same way, or nothing matches.
// KV_NOTIFY_ARGS stands for two arguments, the header and the result pointer, and needs pExtra to
// point at an AFX_NOTIFY.
#define ON_NOTIFY(code, id, memberFxn)                                                                       \
    KV_ENTRY(WM_NOTIFY, static_cast<WORD>(code), id, id, (KV_SELF->*(memberFxn))(KV_NOTIFY_ARGS);            \
             return TRUE;)
// The id comes first in the handler's arguments, before the header and the result pointer.
#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn)                                                         \
    KV_ENTRY(WM_NOTIFY, static_cast<WORD>(code), id, idLast,                                                 \
             (KV_SELF->*(memberFxn))(kvCall.nID, KV_NOTIFY_ARGS);                                            \
             return TRUE;)
// Takes the id even though the entry has just one, so a handler can be shared with the range form;
// its BOOL decides whether the notification counts as handled.
#define ON_NOTIFY_EX(code, id, memberFxn)                                                                    \
    KV_ENTRY(WM_NOTIFY, static_cast<WORD>(code), id, id,                                                     \
             return (KV_SELF->*(memberFxn))(kvCall.nID, KV_NOTIFY_ARGS);)
// The range form of the entry above, with the same handler signature.
#define ON_NOTIFY_EX_RANGE(code, id, idLast, memberFxn)                                                      \
    KV_ENTRY(WM_NOTIFY, static_cast<WORD>(code), id, idLast,                                                 \
             return (KV_SELF->*(memberFxn))(kvCall.nID, KV_NOTIFY_ARGS);)

// Notifications reflected back to the control that sent them.
#define ON_NOTIFY_REFLECT(code, memberFxn)                                                                   \
    KV_ENTRY(WM_NOTIFY + WM_REFLECT_BASE, static_cast<WORD>(code), 0, 0,                                     \
             (KV_SELF->*(memberFxn))(KV_NOTIFY_ARGS);                                                        \
             return TRUE;)
// The ids are zero since the control is handling its own notification. Returning FALSE declines
// it.
#define ON_NOTIFY_REFLECT_EX(code, memberFxn)                                                                \
    KV_ENTRY(WM_NOTIFY + WM_REFLECT_BASE, static_cast<WORD>(code), 0, 0,                                     \
             return (KV_SELF->*(memberFxn))(KV_NOTIFY_ARGS);)
// Matches the code under the reflected message number, so it does not catch the same code coming
// from a child of this control.
#define ON_CONTROL_REFLECT(code, memberFxn)                                                                  \
    KV_ENTRY(WM_COMMAND + WM_REFLECT_BASE, code, 0, 0, (KV_SELF->*(memberFxn))(); return TRUE;)
// The handler takes no arguments and returns a BOOL; FALSE declines.
#define ON_CONTROL_REFLECT_EX(code, memberFxn)                                                               \
    KV_ENTRY(WM_COMMAND + WM_REFLECT_BASE, code, 0, 0, return (KV_SELF->*(memberFxn))();)
// The member must be called CtlColor. It gets the DC and the kind but no window, as the window is
// the control itself. The brush goes into the result, and the entry returns TRUE even when that
// brush is null.
#define ON_WM_CTLCOLOR_REFLECT()                                                                             \
    KV_ENTRY(WM_CTLCOLOR + WM_REFLECT_BASE, 0, 0, 0,                                                         \
             auto* a = reinterpret_cast<kv::ui::CtlColorArgs*>(kvCall.lParam);                               \
             kvCall.result = kv::ui::ToLResult(KV_SELF->CtlColor(a->pDC, a->nCtlColor)); return TRUE;)

// Messages with their own parameters.
#define ON_MESSAGE(message, memberFxn)                                                                       \
    KV_ENTRY(message, 0, 0, 0, kvCall.result = (KV_SELF->*(memberFxn))(kvCall.wParam, kvCall.lParam);        \
             return TRUE;)
// Written out because KV_ENTRY always puts nullptr in the last field. The row holds the shared
// marker as its message, and the real number is read through the pointer, so the table may be
// built before the message is registered. The variable must live as long as the table, which means
// static storage.
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn)                                                   \
    {AFX_REGISTERED_MESSAGE,                                                                                 \
     0,                                                                                                      \
     0,                                                                                                      \
     0,                                                                                                      \
     [](CCmdTarget* kvTarget, kv::ui::MsgCall& kvCall) -> BOOL {                                             \
         kvCall.result = (KV_SELF->*(memberFxn))(kvCall.wParam, kvCall.lParam);                              \
         return TRUE;                                                                                        \
     },                                                                                                      \
     &(nMessageVariable)},

// Window messages, unpacked into the handler's parameters.
#define KV_WM(msg, ...) KV_ENTRY(msg, 0, 0, 0, __VA_ARGS__; return TRUE;)
// For handlers that answer: the value is converted and stored as the message's result. KV_WM
// leaves the result as it was, 0 in a fresh MsgCall. The argument has to be a single expression,
// since it is passed to ToLResult.
#define KV_WM_R(msg, ...) KV_ENTRY(msg, 0, 0, 0, kvCall.result = kv::ui::ToLResult(__VA_ARGS__); return TRUE;)
// The halves come out unsigned; a place that needs a signed number casts to short. 0x00030010
// splits into a low half of 16 and a high half of 3.
#define KV_LO(v) static_cast<UINT>((v)&0xFFFF)
// The mask after the shift removes the copies of the sign bit that shifting a negative lParam
// brings in.
#define KV_HI(v) static_cast<UINT>(((v) >> 16) & 0xFFFF)
// Usable only in an entry's body, where kvCall exists.
#define KV_PT kv::ui::PointFromLParam(kvCall.lParam)
// The common form of the mouse handlers: the key and button flags from wParam, then the position.
#define KV_MOUSE(msg, fn) KV_WM(msg, KV_SELF->fn(static_cast<UINT>(kvCall.wParam), KV_PT))
// The key or character from wParam, then the repeat count from the low half of lParam and the
// flags from the high half.
#define KV_KEY(msg, fn)                                                                                      \
    KV_WM(msg, KV_SELF->fn(static_cast<UINT>(kvCall.wParam), KV_LO(kvCall.lParam), KV_HI(kvCall.lParam)))

// The ON_WM_ entries take no arguments because the member's name is fixed. The class or one of its
// bases must have a member of that name that accepts these parameters, or the table does not
// compile.
#define ON_WM_CREATE() KV_WM_R(WM_CREATE, KV_SELF->OnCreate(reinterpret_cast<LPCREATESTRUCT>(kvCall.lParam)))
#define ON_WM_DESTROY() KV_WM(WM_DESTROY, KV_SELF->OnDestroy())
#define ON_WM_NCDESTROY() KV_WM(WM_NCDESTROY, KV_SELF->OnNcDestroy())
#define ON_WM_CLOSE() KV_WM(WM_CLOSE, KV_SELF->OnClose())
#define ON_WM_PAINT() KV_WM(WM_PAINT, KV_SELF->OnPaint())
// wParam carries the CDC object itself, not a handle that would have to be looked up.
#define ON_WM_ERASEBKGND()                                                                                   \
    KV_WM_R(WM_ERASEBKGND, KV_SELF->OnEraseBkgnd(reinterpret_cast<CDC*>(kvCall.wParam)))
// Width in the low half, height in the high half: 0x00C80140 calls OnSize with 320 and 200.
#define ON_WM_SIZE()                                                                                         \
    KV_WM(WM_SIZE,                                                                                           \
          KV_SELF->OnSize(static_cast<UINT>(kvCall.wParam), static_cast<short>(KV_LO(kvCall.lParam)),        \
                          static_cast<short>(KV_HI(kvCall.lParam))))
// The casts to short matter here, as a window can lie left of or above the origin: -8 travels as
// 0xFFF8 and would otherwise arrive as 65528.
#define ON_WM_MOVE()                                                                                         \
    KV_WM(WM_MOVE, KV_SELF->OnMove(static_cast<short>(KV_LO(kvCall.lParam)),                                 \
                                   static_cast<short>(KV_HI(kvCall.lParam))))
// The timer id keeps the full width of wParam; cutting it to UINT would break ids made from
// pointers.
#define ON_WM_TIMER() KV_WM(WM_TIMER, KV_SELF->OnTimer(static_cast<UINT_PTR>(kvCall.wParam)))
#define ON_WM_SHOWWINDOW()                                                                                   \
    KV_WM(WM_SHOWWINDOW,                                                                                     \
          KV_SELF->OnShowWindow(static_cast<BOOL>(kvCall.wParam), static_cast<UINT>(kvCall.lParam)))
#define ON_WM_ENABLE() KV_WM(WM_ENABLE, KV_SELF->OnEnable(static_cast<BOOL>(kvCall.wParam)))
// wParam names the other window of the change: here the one that loses the focus, in WM_KILLFOCUS
// the one that gets it.
#define ON_WM_SETFOCUS() KV_WM(WM_SETFOCUS, KV_SELF->OnSetFocus(kv::ui::WndFromParam(kvCall.wParam)))
#define ON_WM_KILLFOCUS() KV_WM(WM_KILLFOCUS, KV_SELF->OnKillFocus(kv::ui::WndFromParam(kvCall.wParam)))
// The window comes in lParam here, not in wParam as with the focus messages.
#define ON_WM_CAPTURECHANGED()                                                                               \
    KV_WM(WM_CAPTURECHANGED,                                                                                 \
          KV_SELF->OnCaptureChanged(kv::ui::WndFromParam(static_cast<std::uintptr_t>(kvCall.lParam))))
// wParam is split: the low half is the activation state, the high half tells whether the window is
// minimised. The other window is in lParam.
#define ON_WM_ACTIVATE()                                                                                     \
    KV_WM(WM_ACTIVATE, KV_SELF->OnActivate(KV_LO(kvCall.wParam),                                             \
                                           kv::ui::WndFromParam(static_cast<std::uintptr_t>(kvCall.lParam)), \
                                           static_cast<BOOL>(KV_HI(kvCall.wParam))))
#define ON_WM_ACTIVATEAPP()                                                                                  \
    KV_WM(WM_ACTIVATEAPP,                                                                                    \
          KV_SELF->OnActivateApp(static_cast<BOOL>(kvCall.wParam), static_cast<DWORD>(kvCall.lParam)))
// The button and move entries share one handler signature, flags and point, so they differ only in
// message and member name.
#define ON_WM_LBUTTONDOWN() KV_MOUSE(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() KV_MOUSE(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() KV_MOUSE(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() KV_MOUSE(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() KV_MOUSE(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() KV_MOUSE(WM_RBUTTONDBLCLK, OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() KV_MOUSE(WM_MBUTTONDOWN, OnMButtonDown)
#define ON_WM_MBUTTONUP() KV_MOUSE(WM_MBUTTONUP, OnMButtonUp)
#define ON_WM_MOUSEMOVE() KV_MOUSE(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_MOUSEHOVER() KV_MOUSE(WM_MOUSEHOVER, OnMouseHover)
// Leaving carries neither flags nor a position, so this one does not go through KV_MOUSE.
#define ON_WM_MOUSELEAVE() KV_WM(WM_MOUSELEAVE, KV_SELF->OnMouseLeave())
// The wheel's turn is the high half of wParam and is signed: 0xFF88 means -120. Only the low half
// holds the flags, so KV_MOUSE, which passes wParam whole, would not do.
#define ON_WM_MOUSEWHEEL()                                                                                   \
    KV_WM_R(WM_MOUSEWHEEL,                                                                                   \
            KV_SELF->OnMouseWheel(KV_LO(kvCall.wParam), static_cast<short>(KV_HI(kvCall.wParam)), KV_PT))
// The key and character entries share one signature; OnChar gets a character where OnKeyDown gets
// a key code.
#define ON_WM_KEYDOWN() KV_KEY(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() KV_KEY(WM_KEYUP, OnKeyUp)
#define ON_WM_CHAR() KV_KEY(WM_CHAR, OnChar)
// The system keys are messages of their own, so a class that handles only ON_WM_KEYDOWN does not
// see them.
#define ON_WM_SYSKEYDOWN() KV_KEY(WM_SYSKEYDOWN, OnSysKeyDown)
#define ON_WM_SYSKEYUP() KV_KEY(WM_SYSKEYUP, OnSysKeyUp)
#define ON_WM_SYSCHAR() KV_KEY(WM_SYSCHAR, OnSysChar)
#define ON_WM_GETDLGCODE() KV_WM_R(WM_GETDLGCODE, KV_SELF->OnGetDlgCode())
// The scroll code is in the low half of wParam and the position in the high half, which holds 0 to
// 65535. The cast to CScrollBar is a reinterpret_cast because the class is only declared here; it
// does not check that the window really is a scroll bar.
#define ON_WM_HSCROLL()                                                                                      \
    KV_WM(WM_HSCROLL, KV_SELF->OnHScroll(KV_LO(kvCall.wParam), KV_HI(kvCall.wParam),                         \
                                         reinterpret_cast<CScrollBar*>(kv::ui::WndFromParam(                 \
                                             static_cast<std::uintptr_t>(kvCall.lParam)))))
// Same packing as the horizontal one.
#define ON_WM_VSCROLL()                                                                                      \
    KV_WM(WM_VSCROLL, KV_SELF->OnVScroll(KV_LO(kvCall.wParam), KV_HI(kvCall.wParam),                         \
                                         reinterpret_cast<CScrollBar*>(kv::ui::WndFromParam(                 \
                                             static_cast<std::uintptr_t>(kvCall.lParam)))))
// An lParam of -1, which stands for a menu asked for from the keyboard, unpacks to the point (-1,
// -1); handlers have to choose a place themselves then.
#define ON_WM_CONTEXTMENU()                                                                                  \
    KV_WM(WM_CONTEXTMENU, KV_SELF->OnContextMenu(kv::ui::WndFromParam(kvCall.wParam), KV_PT))
// lParam holds the hit-test code in the low half and the mouse message in the high half; the
// handler's answer becomes the result.
#define ON_WM_MOUSEACTIVATE()                                                                                \
    KV_WM_R(WM_MOUSEACTIVATE, KV_SELF->OnMouseActivate(kv::ui::WndFromParam(kvCall.wParam),                  \
                                                       KV_LO(kvCall.lParam), KV_HI(kvCall.lParam)))
// Same packing of lParam as above.
#define ON_WM_SETCURSOR()                                                                                    \
    KV_WM_R(WM_SETCURSOR, KV_SELF->OnSetCursor(kv::ui::WndFromParam(kvCall.wParam), KV_LO(kvCall.lParam),    \
                                               KV_HI(kvCall.lParam)))
// The cast is repeated because KV_WM_R takes one expression and leaves no room for a local
// variable. The brush returned becomes the result, from which QueryControlColours takes the
// background colour.
#define ON_WM_CTLCOLOR()                                                                                     \
    KV_WM_R(WM_CTLCOLOR,                                                                                     \
            KV_SELF->OnCtlColor(reinterpret_cast<kv::ui::CtlColorArgs*>(kvCall.lParam)->pDC,                 \
                                reinterpret_cast<kv::ui::CtlColorArgs*>(kvCall.lParam)->pWnd,                \
                                reinterpret_cast<kv::ui::CtlColorArgs*>(kvCall.lParam)->nCtlColor))
// SendDrawItem sets the structure's pDC just for the length of the send, so the handler must
// finish drawing before it returns.
#define ON_WM_DRAWITEM()                                                                                     \
    KV_WM(WM_DRAWITEM, KV_SELF->OnDrawItem(static_cast<int>(kvCall.wParam),                                  \
                                           reinterpret_cast<LPDRAWITEMSTRUCT>(kvCall.lParam)))
// The handler answers by writing into the structure, not through the message's result.
#define ON_WM_MEASUREITEM()                                                                                  \
    KV_WM(WM_MEASUREITEM, KV_SELF->OnMeasureItem(static_cast<int>(kvCall.wParam),                            \
                                                 reinterpret_cast<LPMEASUREITEMSTRUCT>(kvCall.lParam)))
// Also answered through the structure that lParam points to.
#define ON_WM_GETMINMAXINFO()                                                                                \
    KV_WM(WM_GETMINMAXINFO, KV_SELF->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(kvCall.lParam)))
// lParam is passed on whole, so the handler can hand it to the base class unchanged.
#define ON_WM_SYSCOMMAND()                                                                                   \
    KV_WM(WM_SYSCOMMAND, KV_SELF->OnSysCommand(static_cast<UINT>(kvCall.wParam), kvCall.lParam))
// wParam carries the CMenu object itself; lParam holds the menu's index in the low half and the
// window-menu flag in the high half.
#define ON_WM_INITMENUPOPUP()                                                                                \
    KV_WM(WM_INITMENUPOPUP,                                                                                  \
          KV_SELF->OnInitMenuPopup(reinterpret_cast<CMenu*>(kvCall.wParam), KV_LO(kvCall.lParam),            \
                                   static_cast<BOOL>(KV_HI(kvCall.lParam))))
#define ON_WM_QUERYNEWPALETTE() KV_WM_R(WM_QUERYNEWPALETTE, KV_SELF->OnQueryNewPalette())
#define ON_WM_PALETTECHANGED()                                                                               \
    KV_WM(WM_PALETTECHANGED, KV_SELF->OnPaletteChanged(kv::ui::WndFromParam(kvCall.wParam)))
// wParam is passed on as the drop handle, from which the handler reads the files.
#define ON_WM_DROPFILES() KV_WM(WM_DROPFILES, KV_SELF->OnDropFiles(reinterpret_cast<HDROP>(kvCall.wParam)))
