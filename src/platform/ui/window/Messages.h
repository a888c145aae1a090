// Window message numbers, notification codes and the values they carry.
#pragma once

#include "platform/base/core/Types.h"

// Window messages.
constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETREDRAW = 0x000B;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
// Ends a message loop instead of reaching a window: GetMessage returns zero when it retrieves this
// number, so no window procedure should wait for it.
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_CTLCOLOR = 0x0019; // one message for every control-colour request
constexpr UINT WM_ACTIVATEAPP = 0x001C;
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_MOUSEACTIVATE = 0x0021;
constexpr UINT WM_GETMINMAXINFO = 0x0024;
constexpr UINT WM_DRAWITEM = 0x002B;
constexpr UINT WM_MEASUREITEM = 0x002C;
constexpr UINT WM_DELETEITEM = 0x002D;
constexpr UINT WM_SETFONT = 0x0030;
constexpr UINT WM_GETFONT = 0x0031;
constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;
constexpr UINT WM_NOTIFY = 0x004E;
constexpr UINT WM_HELP = 0x0053;
constexpr UINT WM_CONTEXTMENU = 0x007B;
// Arrives before WM_CREATE although its number is higher. WM_NCDESTROY likewise follows WM_DESTROY
// and is the last message a window gets, which makes it the place to drop per-window state.
constexpr UINT WM_NCCREATE = 0x0081;
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_GETDLGCODE = 0x0087;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_SYSCHAR = 0x0106;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
constexpr UINT WM_INITMENUPOPUP = 0x0117;
constexpr UINT WM_MENUSELECT = 0x011F;
constexpr UINT WM_ENTERIDLE = 0x0121;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MBUTTONUP = 0x0208;
constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
// Its lParam holds screen coordinates, while the button and move messages above carry client
// coordinates, so convert before hit testing.
constexpr UINT WM_MOUSEWHEEL = 0x020A;
constexpr UINT WM_PARENTNOTIFY = 0x0210;
constexpr UINT WM_CAPTURECHANGED = 0x0215;
constexpr UINT WM_DROPFILES = 0x0233;
// Sent only after a TrackMouseEvent request, as is WM_MOUSELEAVE. Each request is used up when its
// message arrives and must be made again.
constexpr UINT WM_MOUSEHOVER = 0x02A1;
constexpr UINT WM_MOUSELEAVE = 0x02A3;
constexpr UINT WM_CUT = 0x0300;
constexpr UINT WM_COPY = 0x0301;
constexpr UINT WM_PASTE = 0x0302;
constexpr UINT WM_CLEAR = 0x0303;
constexpr UINT WM_UNDO = 0x0304;
constexpr UINT WM_QUERYNEWPALETTE = 0x030F;
constexpr UINT WM_PALETTECHANGED = 0x0311;
constexpr UINT WM_USER = 0x0400;
// WM_REFLECT_BASE below lies inside the range that starts here. WM_NOTIFY reflects to 0xBC00 +
// 0x004E = 0xBC4E and WM_COMMAND to 0xBD11. Only messages below 0x0400 can be reflected: the
// highest, 0x03FF, gives 0xBFFF, and one more would run into the registered messages at 0xC000.
constexpr UINT WM_APP = 0x8000;

// Framework messages.
constexpr UINT WM_SIZEPARENT = 0x0361;
constexpr UINT WM_SETMESSAGESTRING = 0x0362;
constexpr UINT WM_IDLEUPDATECMDUI = 0x0363;
constexpr UINT WM_INITIALUPDATE = 0x0364;
constexpr UINT WM_KICKIDLE = 0x036A;
// A notification sent back to the control it came from is its message plus this base.
constexpr UINT WM_REFLECT_BASE = 0xBC00;
// First number handed out by RegisterWindowMessage.
constexpr UINT WM_REGISTERED_FIRST = 0xC000;

// Command codes of OnCmdMsg.
constexpr int CN_COMMAND = 0;
// Negative, so it cannot equal a notification code taken from the high word of WM_COMMAND's
// wParam, which is 0 to 65535. CN_COMMAND is 0, the same as BN_CLICKED, so a menu choice and a
// button click can share one handler.
constexpr int CN_UPDATE_COMMAND_UI = -1;

// Control-colour kinds of WM_CTLCOLOR.
constexpr UINT CTLCOLOR_MSGBOX = 0;
// In Win32 the separate colour messages run from 0x0132 in this same order, so the kind is the
// message minus 0x0132: 0x0138 gives 6, CTLCOLOR_STATIC.
constexpr UINT CTLCOLOR_EDIT = 1;
constexpr UINT CTLCOLOR_LISTBOX = 2;
constexpr UINT CTLCOLOR_BTN = 3;
constexpr UINT CTLCOLOR_DLG = 4;
constexpr UINT CTLCOLOR_SCROLLBAR = 5;
constexpr UINT CTLCOLOR_STATIC = 6;

// Button notifications (WM_COMMAND).
constexpr int BN_CLICKED = 0;
// Codes are unique only within one kind of control: 5 is also CBN_EDITCHANGE and LBN_KILLFOCUS. A
// handler has to match the control id together with the code.
constexpr int BN_DOUBLECLICKED = 5;
constexpr int BN_SETFOCUS = 6;
constexpr int BN_KILLFOCUS = 7;
// Edit notifications.
constexpr int EN_SETFOCUS = 0x0100;
constexpr int EN_KILLFOCUS = 0x0200;
constexpr int EN_CHANGE = 0x0300;
// Comes before the edit control redraws the altered text; EN_CHANGE comes after, despite its lower
// number.
constexpr int EN_UPDATE = 0x0400;
constexpr int EN_MAXTEXT = 0x0501;
constexpr int EN_HSCROLL = 0x0601;
constexpr int EN_VSCROLL = 0x0602;
// A rich edit control sends this only while ENM_SELCHANGE is set in its event mask through
// EM_SETEVENTMASK.
constexpr int EN_SELCHANGE = 0x0702; // rich edit, through WM_NOTIFY
// Combo box notifications.
constexpr int CBN_SELCHANGE = 1;
constexpr int CBN_DBLCLK = 2;
constexpr int CBN_SETFOCUS = 3;
constexpr int CBN_KILLFOCUS = 4;
constexpr int CBN_EDITCHANGE = 5;
constexpr int CBN_EDITUPDATE = 6;
constexpr int CBN_DROPDOWN = 7;
constexpr int CBN_CLOSEUP = 8;
constexpr int CBN_SELENDOK = 9;
constexpr int CBN_SELENDCANCEL = 10;
// List box notifications.
constexpr int LBN_SELCHANGE = 1;
constexpr int LBN_DBLCLK = 2;
constexpr int LBN_SELCANCEL = 3;
constexpr int LBN_SETFOCUS = 4;
constexpr int LBN_KILLFOCUS = 5;
// Static notifications.
constexpr int STN_CLICKED = 0;
constexpr int STN_DBLCLK = 1;

// Common notifications (WM_NOTIFY).
constexpr int NM_CLICK = -2;
// The notification header keeps its code unsigned, so -3 arrives as 0xFFFFFFFD. Convert it to int
// before widening; taken straight to 64 bits it would be 4294967293 and match nothing here.
constexpr int NM_DBLCLK = -3;
constexpr int NM_RETURN = -4;
constexpr int NM_RCLICK = -5;
constexpr int NM_RDBLCLK = -6;
constexpr int NM_SETFOCUS = -7;
constexpr int NM_KILLFOCUS = -8;
constexpr int NM_CUSTOMDRAW = -12;
constexpr int NM_HOVER = -13;
// List view.
constexpr int LVN_ITEMCHANGING = -100;
// Reports a change already made. To refuse one, answer TRUE to LVN_ITEMCHANGING, which is sent
// first.
constexpr int LVN_ITEMCHANGED = -101;
constexpr int LVN_INSERTITEM = -102;
constexpr int LVN_DELETEITEM = -103;
constexpr int LVN_DELETEALLITEMS = -104;
constexpr int LVN_COLUMNCLICK = -108;
constexpr int LVN_BEGINDRAG = -109;
constexpr int LVN_BEGINRDRAG = -111;
constexpr int LVN_ITEMACTIVATE = -114;
constexpr int LVN_HOTTRACK = -121;
constexpr int LVN_KEYDOWN = -155;
// This and LVN_ENDLABELEDIT are the Unicode numbers, so the item text they carry is wide; the ANSI
// forms have other values.
constexpr int LVN_BEGINLABELEDIT = -175;
constexpr int LVN_ENDLABELEDIT = -176;
// Tree view.
constexpr int TVN_KEYDOWN = -412;
constexpr int TVN_SELCHANGING = -450;
constexpr int TVN_SELCHANGED = -451;
constexpr int TVN_ITEMEXPANDING = -454;
constexpr int TVN_ITEMEXPANDED = -455;
constexpr int TVN_BEGINDRAG = -456;
constexpr int TVN_BEGINRDRAG = -457;
constexpr int TVN_DELETEITEM = -458;
constexpr int TVN_BEGINLABELEDIT = -459;
constexpr int TVN_ENDLABELEDIT = -460;
// Tabs, spin, date picker, tooltips, property pages.
constexpr int TCN_KEYDOWN = -550;
constexpr int TCN_SELCHANGE = -551;
// Sent before TCN_SELCHANGE, while the old tab is still current; answering TRUE keeps that tab
// selected.
constexpr int TCN_SELCHANGING = -552;
constexpr int UDN_DELTAPOS = -722;
constexpr int DTN_DATETIMECHANGE = -759;
constexpr int TTN_NEEDTEXT = -530;
// Three names share -530, so a switch may list only one of them; a second would be a duplicate
// case.
constexpr int TTN_NEEDTEXTW = -530;
constexpr int TTN_SHOW = -521;
constexpr int TTN_POP = -522;
constexpr int TTN_GETDISPINFO = -530;
constexpr int PSN_SETACTIVE = -200;
constexpr int PSN_KILLACTIVE = -201;
constexpr int PSN_APPLY = -202;
constexpr int PSN_RESET = -203;

// Scroll codes of WM_HSCROLL / WM_VSCROLL (also sent by sliders).
constexpr UINT SB_LINEUP = 0;
// Horizontal and vertical names share values because the message itself, WM_HSCROLL or WM_VSCROLL,
// tells the direction.
constexpr UINT SB_LINELEFT = 0;
constexpr UINT SB_LINEDOWN = 1;
constexpr UINT SB_LINERIGHT = 1;
constexpr UINT SB_PAGEUP = 2;
constexpr UINT SB_PAGELEFT = 2;
constexpr UINT SB_PAGEDOWN = 3;
constexpr UINT SB_PAGERIGHT = 3;
constexpr UINT SB_THUMBPOSITION = 4;
// Repeats while the thumb is dragged; SB_THUMBPOSITION follows on release. The position in the
// message has only 16 bits, so ranges above 65535 need GetScrollInfo.
constexpr UINT SB_THUMBTRACK = 5;
constexpr UINT SB_TOP = 6;
constexpr UINT SB_LEFT = 6;
constexpr UINT SB_BOTTOM = 7;
constexpr UINT SB_RIGHT = 7;
constexpr UINT SB_ENDSCROLL = 8;
constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_CTL = 2;
constexpr int SB_BOTH = 3;
// The slider codes equal the SB_ codes from 0 to 8, so one scroll handler can serve both scroll
// bars and sliders.
constexpr UINT TB_LINEUP = 0;
constexpr UINT TB_LINEDOWN = 1;
constexpr UINT TB_PAGEUP = 2;
constexpr UINT TB_PAGEDOWN = 3;
constexpr UINT TB_THUMBPOSITION = 4;
constexpr UINT TB_THUMBTRACK = 5;
constexpr UINT TB_TOP = 6;
constexpr UINT TB_BOTTOM = 7;
constexpr UINT TB_ENDTRACK = 8;

// WM_SIZE kinds.
constexpr UINT SIZE_RESTORED = 0;
// The client width and height are zero in this case, so layout code must not divide by them.
constexpr UINT SIZE_MINIMIZED = 1;
constexpr UINT SIZE_MAXIMIZED = 2;
// WM_MOUSEACTIVATE answers and the client-area hit code.
constexpr int MA_ACTIVATE = 1;
constexpr int MA_ACTIVATEANDEAT = 2;
constexpr int MA_NOACTIVATE = 3;
constexpr int MA_NOACTIVATEANDEAT = 4;
constexpr UINT HTCLIENT = 1;
// WM_ACTIVATE states.
constexpr UINT WA_INACTIVE = 0;
// The state is only the low word of wParam. The high word is nonzero for a minimized window, so
// mask before comparing.
constexpr UINT WA_ACTIVE = 1;
constexpr UINT WA_CLICKACTIVE = 2;

// Mouse-message key flags.
constexpr UINT MK_LBUTTON = 0x0001;
// Flags combine: a left drag with Ctrl held gives 0x0001 | 0x0008 = 0x0009. Alt has no flag and
// must be read from the key state of VK_MENU.
constexpr UINT MK_RBUTTON = 0x0002;
constexpr UINT MK_SHIFT = 0x0004;
constexpr UINT MK_CONTROL = 0x0008;
constexpr UINT MK_MBUTTON = 0x0010;
// One wheel notch. Finer wheels send smaller steps, so keep the remainder: three messages of 40
// add up to one notch. The delta is signed.
constexpr int WHEEL_DELTA = 120;

// Virtual keys.
constexpr UINT VK_LBUTTON = 0x01;
constexpr UINT VK_RBUTTON = 0x02;
constexpr UINT VK_MBUTTON = 0x04;
constexpr UINT VK_BACK = 0x08;
constexpr UINT VK_TAB = 0x09;
constexpr UINT VK_CLEAR = 0x0C;
constexpr UINT VK_RETURN = 0x0D;
constexpr UINT VK_SHIFT = 0x10;
constexpr UINT VK_CONTROL = 0x11;
constexpr UINT VK_MENU = 0x12;
constexpr UINT VK_PAUSE = 0x13;
constexpr UINT VK_CAPITAL = 0x14;
constexpr UINT VK_ESCAPE = 0x1B;
constexpr UINT VK_SPACE = 0x20;
constexpr UINT VK_PRIOR = 0x21;
constexpr UINT VK_NEXT = 0x22;
constexpr UINT VK_END = 0x23;
constexpr UINT VK_HOME = 0x24;
constexpr UINT VK_LEFT = 0x25;
constexpr UINT VK_UP = 0x26;
constexpr UINT VK_RIGHT = 0x27;
constexpr UINT VK_DOWN = 0x28;
constexpr UINT VK_SNAPSHOT = 0x2C;
constexpr UINT VK_INSERT = 0x2D;
constexpr UINT VK_DELETE = 0x2E;
constexpr UINT VK_HELP = 0x2F;
constexpr UINT VK_APPS = 0x5D;
// The other keypad digits follow in order, so digit 9 is 0x60 + 9 = 0x69. With Num Lock off these
// keys arrive as VK_HOME, VK_LEFT and the like.
constexpr UINT VK_NUMPAD0 = 0x60;
constexpr UINT VK_MULTIPLY = 0x6A;
constexpr UINT VK_ADD = 0x6B;
constexpr UINT VK_SEPARATOR = 0x6C;
constexpr UINT VK_SUBTRACT = 0x6D;
constexpr UINT VK_DECIMAL = 0x6E;
constexpr UINT VK_DIVIDE = 0x6F;
constexpr UINT VK_F1 = 0x70;
constexpr UINT VK_F2 = 0x71;
constexpr UINT VK_F3 = 0x72;
constexpr UINT VK_F4 = 0x73;
constexpr UINT VK_F5 = 0x74;
constexpr UINT VK_F6 = 0x75;
constexpr UINT VK_F7 = 0x76;
constexpr UINT VK_F8 = 0x77;
constexpr UINT VK_F9 = 0x78;
// Arrives as WM_SYSKEYDOWN even without Alt, so a WM_KEYDOWN handler does not see it.
constexpr UINT VK_F10 = 0x79;
constexpr UINT VK_F11 = 0x7A;
constexpr UINT VK_F12 = 0x7B;
constexpr UINT VK_NUMLOCK = 0x90;
constexpr UINT VK_SCROLL = 0x91;
constexpr UINT VK_OEM_1 = 0xBA;
constexpr UINT VK_OEM_PLUS = 0xBB;
constexpr UINT VK_OEM_COMMA = 0xBC;
constexpr UINT VK_OEM_MINUS = 0xBD;
constexpr UINT VK_OEM_PERIOD = 0xBE;
constexpr UINT VK_OEM_2 = 0xBF;

// Bits of the key messages' lParam high word.
constexpr UINT KF_EXTENDED = 0x0100;
// Shift lParam right by 16 before testing these bits: a repeat flag of 0x40000000 becomes 0x4000,
// KF_REPEAT.
constexpr UINT KF_ALTDOWN = 0x2000;
constexpr UINT KF_REPEAT = 0x4000;
constexpr UINT KF_UP = 0x8000;

// WM_GETDLGCODE answers.
constexpr UINT DLGC_WANTARROWS = 0x0001;
constexpr UINT DLGC_WANTTAB = 0x0002;
constexpr UINT DLGC_WANTALLKEYS = 0x0004;
// Same bit as DLGC_WANTALLKEYS, so an answer cannot tell the two apart.
constexpr UINT DLGC_WANTMESSAGE = 0x0004;
constexpr UINT DLGC_HASSETSEL = 0x0008;
constexpr UINT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr UINT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr UINT DLGC_RADIOBUTTON = 0x0040;
constexpr UINT DLGC_WANTCHARS = 0x0080;
constexpr UINT DLGC_STATIC = 0x0100;
constexpr UINT DLGC_BUTTON = 0x2000;

// Button messages and states.
constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;
constexpr UINT BM_GETSTATE = 0x00F2;
constexpr UINT BM_SETSTATE = 0x00F3;
constexpr UINT BM_SETSTYLE = 0x00F4;
// Acts like a user's click and so raises BN_CLICKED; BM_SETCHECK changes the mark without that
// notification.
constexpr UINT BM_CLICK = 0x00F5;
constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;
constexpr int BST_INDETERMINATE = 2;
// BM_GETSTATE mixes this bit and BST_FOCUS with the check state in the low two bits. A result of 9
// is BST_FOCUS | BST_CHECKED; mask with 3 to get the check state alone.
constexpr int BST_PUSHED = 4;
constexpr int BST_FOCUS = 8;

// Edit messages.
constexpr UINT EM_GETSEL = 0x00B0;
constexpr UINT EM_SETSEL = 0x00B1;
constexpr UINT EM_SCROLLCARET = 0x00B7;
constexpr UINT EM_GETMODIFY = 0x00B8;
constexpr UINT EM_SETMODIFY = 0x00B9;
constexpr UINT EM_GETLINECOUNT = 0x00BA;
constexpr UINT EM_REPLACESEL = 0x00C2;
constexpr UINT EM_LIMITTEXT = 0x00C5;
constexpr UINT EM_CANUNDO = 0x00C6;
constexpr UINT EM_UNDO = 0x00C7;
constexpr UINT EM_SETREADONLY = 0x00CF;
constexpr UINT EM_GETEVENTMASK = WM_USER + 59;
// Replaces the whole mask. To add an event, read the old mask with EM_GETEVENTMASK and OR the new
// bit in, or the events already enabled stop.
constexpr UINT EM_SETEVENTMASK = WM_USER + 69;
constexpr UINT EM_SETTYPOGRAPHYOPTIONS = WM_USER + 202;
#ifndef KV_EVENT_MASK_BITS // also in platform/rtf/RichEditTypes.h
#define KV_EVENT_MASK_BITS
// The guard lets whichever header comes first define these two constants, since a second
// definition would not compile. Keep the values equal in both places.
constexpr DWORD ENM_CHANGE = 0x00000001;
constexpr DWORD ENM_SELCHANGE = 0x00080000;
#endif
constexpr DWORD TO_ADVANCEDTYPOGRAPHY = 1;

// Combo box messages.
constexpr UINT CB_ADDSTRING = 0x0143;
constexpr UINT CB_DELETESTRING = 0x0144;
constexpr UINT CB_GETCOUNT = 0x0146;
constexpr UINT CB_GETCURSEL = 0x0147;
// Takes no buffer size. Ask CB_GETLBTEXTLEN first and allow one more character for the terminating
// null.
constexpr UINT CB_GETLBTEXT = 0x0148;
constexpr UINT CB_GETLBTEXTLEN = 0x0149;
constexpr UINT CB_INSERTSTRING = 0x014A;
constexpr UINT CB_RESETCONTENT = 0x014B;
// Matches by prefix, ignoring case; CB_FINDSTRINGEXACT needs the whole string. The search starts
// after the given index, and -1 covers the list from the top.
constexpr UINT CB_FINDSTRING = 0x014C;
constexpr UINT CB_SELECTSTRING = 0x014D;
constexpr UINT CB_SETCURSEL = 0x014E;
constexpr UINT CB_SHOWDROPDOWN = 0x014F;
constexpr UINT CB_GETITEMDATA = 0x0150;
constexpr UINT CB_SETITEMDATA = 0x0151;
constexpr UINT CB_SETEXTENDEDUI = 0x0155;
constexpr UINT CB_GETEXTENDEDUI = 0x0156;
constexpr UINT CB_GETDROPPEDSTATE = 0x0157;
constexpr UINT CB_FINDSTRINGEXACT = 0x0158;
constexpr int CB_OKAY = 0;
// Also what CB_GETCURSEL returns when nothing is selected, so test for it before using the result
// as an index.
constexpr int CB_ERR = -1;
constexpr int LB_OKAY = 0;
constexpr int LB_ERR = -1;

// List view messages that callers send by number.
constexpr UINT LVM_FIRST = 0x1000;
constexpr UINT LVM_ENSUREVISIBLE = LVM_FIRST + 19;
constexpr UINT LVM_SCROLL = LVM_FIRST + 20;
constexpr UINT LVM_GETCOLUMNWIDTH = LVM_FIRST + 29;
// 174 is 0xAE, so the number sent is 0x10AE.
constexpr UINT LVM_GETSELECTEDCOLUMN = LVM_FIRST + 174;
