// The standard controls: static, button, edit, combo box, list box, scroll bar, spin, slider,
// progress bar and date picker. Each class sends its control's messages, so a control made by a
// dialog table and reached through GetDlgItem answers them the same way.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/ui/window/Wnd.h"

#include <vector>

// List box messages.
constexpr UINT LB_ADDSTRING = 0x0180;
constexpr UINT LB_INSERTSTRING = 0x0181;
constexpr UINT LB_DELETESTRING = 0x0182;
constexpr UINT LB_RESETCONTENT = 0x0184;
// LB_SETSEL and LB_GETSELITEMS belong to multiple-selection lists, while LB_SETCURSEL drives a
// single-selection one. The platform answers LB_ERR (-1) when a message meets the wrong kind of
// list.
constexpr UINT LB_SETSEL = 0x0185;
constexpr UINT LB_SETCURSEL = 0x0186;
constexpr UINT LB_GETSEL = 0x0187;
constexpr UINT LB_GETCURSEL = 0x0188;
constexpr UINT LB_GETTEXT = 0x0189;
constexpr UINT LB_GETTEXTLEN = 0x018A;
constexpr UINT LB_GETCOUNT = 0x018B;
constexpr UINT LB_SELECTSTRING = 0x018C;
constexpr UINT LB_GETTOPINDEX = 0x018E;
constexpr UINT LB_FINDSTRING = 0x018F;
constexpr UINT LB_GETSELCOUNT = 0x0190;
constexpr UINT LB_GETSELITEMS = 0x0191;
constexpr UINT LB_SETTOPINDEX = 0x0197;
constexpr UINT LB_GETITEMDATA = 0x0199;
constexpr UINT LB_SETITEMDATA = 0x019A;
constexpr UINT LB_SETCARETINDEX = 0x019E;
constexpr UINT LB_GETCARETINDEX = 0x019F;
// Matches the whole item text, where LB_FINDSTRING is content with a prefix: searching for "Red"
// can stop at "Reddish" with the other message but not with this one.
constexpr UINT LB_FINDSTRINGEXACT = 0x01A2;
// Static and button images.
constexpr UINT STM_SETIMAGE = 0x0172;
constexpr UINT STM_GETIMAGE = 0x0173;
// The get message has the lower number here, while for statics STM_SETIMAGE comes first. Don't
// derive one pair from the other.
constexpr UINT BM_GETIMAGE = 0x00F6;
constexpr UINT BM_SETIMAGE = 0x00F7;
constexpr UINT IMAGE_BITMAP = 0;
constexpr UINT IMAGE_ICON = 1;
// More edit messages.
constexpr UINT EM_LINESCROLL = 0x00B6;
constexpr UINT EM_LINEINDEX = 0x00BB;
// In the platform's protocol this takes a character position, while EM_GETLINE takes a line
// number. EM_LINEINDEX turns a line number into a position.
constexpr UINT EM_LINELENGTH = 0x00C1;
constexpr UINT EM_GETLINE = 0x00C4;
constexpr UINT EM_LINEFROMCHAR = 0x00C9;
constexpr UINT EM_SETPASSWORDCHAR = 0x00CC;
constexpr UINT EM_EMPTYUNDOBUFFER = 0x00CD;
constexpr UINT EM_GETFIRSTVISIBLELINE = 0x00CE;
constexpr UINT EM_GETLIMITTEXT = 0x00D5;
// Trackbar (slider) messages.
constexpr UINT TBM_GETPOS = WM_USER;
// Messages based on WM_USER mean something only together with the class of the receiving window.
// WM_USER + 1 asks a slider for its minimum but sets a progress bar's range, and WM_USER + 8 sets
// a slider's maximum but reads a progress bar's position. Sending one to the wrong control
// therefore does something else instead of failing.
constexpr UINT TBM_GETRANGEMIN = WM_USER + 1;
constexpr UINT TBM_GETRANGEMAX = WM_USER + 2;
constexpr UINT TBM_SETTIC = WM_USER + 4;
constexpr UINT TBM_SETPOS = WM_USER + 5;
constexpr UINT TBM_SETRANGE = WM_USER + 6;
constexpr UINT TBM_SETRANGEMIN = WM_USER + 7;
constexpr UINT TBM_SETRANGEMAX = WM_USER + 8;
constexpr UINT TBM_CLEARTICS = WM_USER + 9;
constexpr UINT TBM_SETTICFREQ = WM_USER + 20;
constexpr UINT TBM_SETPAGESIZE = WM_USER + 21;
constexpr UINT TBM_GETPAGESIZE = WM_USER + 22;
constexpr UINT TBM_SETLINESIZE = WM_USER + 23;
constexpr UINT TBM_GETLINESIZE = WM_USER + 24;
// Up-down (spin) messages.
constexpr UINT UDM_SETRANGE = WM_USER + 101;
constexpr UINT UDM_GETRANGE = WM_USER + 102;
constexpr UINT UDM_SETPOS = WM_USER + 103;
constexpr UINT UDM_GETPOS = WM_USER + 104;
constexpr UINT UDM_SETBUDDY = WM_USER + 105;
constexpr UINT UDM_GETBUDDY = WM_USER + 106;
// The older range message packs both limits into one parameter, 16 bits each. The 32 forms pass
// each limit in full, so limits beyond -32768 to 32767 need them.
constexpr UINT UDM_SETRANGE32 = WM_USER + 111;
constexpr UINT UDM_GETRANGE32 = WM_USER + 112;
constexpr UINT UDM_SETPOS32 = WM_USER + 113;
constexpr UINT UDM_GETPOS32 = WM_USER + 114;
// Progress bar messages.
constexpr UINT PBM_SETRANGE = WM_USER + 1;
constexpr UINT PBM_SETPOS = WM_USER + 2;
constexpr UINT PBM_DELTAPOS = WM_USER + 3;
constexpr UINT PBM_SETSTEP = WM_USER + 4;
constexpr UINT PBM_STEPIT = WM_USER + 5;
constexpr UINT PBM_SETRANGE32 = WM_USER + 6;
constexpr UINT PBM_GETRANGE = WM_USER + 7;
constexpr UINT PBM_GETPOS = WM_USER + 8;

// What an up-down control reports before it moves (UDN_DELTAPOS); a non-zero answer refuses.
struct NMUPDOWN {
    // Must stay the first member: a WM_NOTIFY handler gets a pointer to the NMHDR and casts it to
    // LPNMUPDOWN once the code is UDN_DELTAPOS.
    NMHDR hdr;
    // The position before the move. With iPos 10 and iDelta -1 the control is about to go to 9.
    int iPos = 0;
    int iDelta = 0;
};
using LPNMUPDOWN = NMUPDOWN*;

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)

public:
    using CWnd::Create;
    // The using declaration keeps the base class's Create overloads callable, since declaring this
    // one alone would hide them. The default id suits labels that nobody looks up; give a real id
    // to a static that GetDlgItem must find.
    BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xFFFF);
    // A picture shown instead of the text (SS_BITMAP), by an opaque image handle.
    void* SetBitmap(void* hBitmap);
    // The handle is untyped, so the compiler can't catch an icon handle or an unrelated pointer
    // being passed or taken here.
    void* GetBitmap() const;
};

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)

public:
    using CWnd::Create;
    BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // An int and not a BOOL because a three-state button can also answer 2 (indeterminate).
    // Compare with the wanted value instead of testing for non-zero.
    int GetCheck() const;
    void SetCheck(int nCheck);
    UINT GetState() const;
    void SetState(BOOL bHighlight);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);
    void* SetBitmap(void* hBitmap);
    void* GetBitmap() const;
    // Owner-drawn buttons (BS_OWNERDRAW) draw themselves here.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    // By the MFC convention this gets messages that went to the parent but concern this control,
    // such as the owner-draw request. Returning TRUE means it was handled, with any answer in
    // *pResult.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)

public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    BOOL CanUndo() const;
    void Undo();
    void Clear();
    void Copy();
    void Cut();
    void Paste();
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    // The selection is one packed value, start in the low word and end in the high word. Overload
    // choice depends on the argument type: SetSel(5, TRUE) with a plain int 5 picks the overload
    // above and means start 5, end 1. Pass a real DWORD to reach this one.
    void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE);
    void GetSel(int& nStartChar, int& nEndChar) const;
    // The packed form has 16 bits for each end, and the edit class caps both at 0xFFFF when it
    // packs them. For long texts use the overload with two references.
    DWORD GetSel() const;
    void ReplaceSel(const CString& text, BOOL bCanUndo = FALSE);
    void SetLimitText(UINT nMax);
    // Zero, the default, means no limit to the edit class. A negative count turns into a huge
    // unsigned one through the cast.
    void LimitText(int nChars = 0) { SetLimitText(static_cast<UINT>(nChars)); }
    UINT GetLimitText() const;
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    int GetLineCount() const;
    // The edit class takes a negative line as the line holding the caret, which is what the
    // default asks for.
    int LineIndex(int nLine = -1) const;
    int LineLength(int nLine = -1) const;
    int GetLine(int nIndex, CString& text) const;
    int LineFromChar(int nIndex = -1) const;
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);
    void SetPasswordChar(TCHAR ch);
};

class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)

public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    int AddString(const CString& text);
    int InsertString(int nIndex, const CString& text);
    // Items after the removed one move down by one index, so a loop that deletes several should
    // run from the highest index to the lowest.
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetLBText(int nIndex, CString& text) const;
    int GetLBTextLen(int nIndex) const;
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    // The platform reports a bad index as -1, which becomes a non-null pointer here. Check the
    // index first, because a null test won't notice the failure.
    void* GetItemDataPtr(int nIndex) const { return reinterpret_cast<void*>(GetItemData(nIndex)); }
    // Only the pointer's value is stored as an integer. The object must outlive its use through
    // the item, and nothing here deletes it.
    int SetItemDataPtr(int nIndex, void* p) { return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(p)); }
    // The first item from after nStartAfter (-1: from the top) that begins with the text (no case).
    int FindString(int nStartAfter, const CString& text) const;
    int FindStringExact(int nIndexStart, const CString& text) const;
    int SelectString(int nStartAfter, const CString& text);
    void ShowDropDown(BOOL bShowIt = TRUE);
    BOOL GetDroppedState() const;
    int SetExtendedUI(BOOL bExtended = TRUE);
    BOOL LimitText(int nMaxChars);
    DWORD GetEditSel() const;
    BOOL SetEditSel(int nStartChar, int nEndChar);
    // Owner-drawn combo boxes (CBS_OWNERDRAWFIXED) draw their items here.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

// Mirrors the item calls of CComboBox, but declares no DrawItem, MeasureItem or OnChildNotify, so
// it offers no owner-draw hooks of its own.
class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)

public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    int GetSel(int nIndex) const;
    int SetSel(int nIndex, BOOL bSelect = TRUE);
    int GetSelCount() const;
    // rgIndex must have room for nMaxItems entries. Ask GetSelCount first to size the array.
    int GetSelItems(int nMaxItems, LPINT rgIndex) const;
    int AddString(const CString& text);
    int InsertString(int nIndex, const CString& text);
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetText(int nIndex, CString& text) const;
    int GetTextLen(int nIndex) const;
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    void* GetItemDataPtr(int nIndex) const { return reinterpret_cast<void*>(GetItemData(nIndex)); }
    int SetItemDataPtr(int nIndex, void* p) { return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(p)); }
    int FindString(int nStartAfter, const CString& text) const;
    int FindStringExact(int nIndexStart, const CString& text) const;
    int SelectString(int nStartAfter, const CString& text);
    int GetTopIndex() const;
    int SetTopIndex(int nIndex);
    int GetCaretIndex() const;
    int SetCaretIndex(int nIndex, BOOL bScroll = TRUE);
};

class CScrollBar : public CWnd {
    DECLARE_DYNAMIC(CScrollBar)

public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetScrollPos() const;
    int SetScrollPos(int nPos, BOOL bRedraw = TRUE);
    void GetScrollRange(LPINT lpMinPos, LPINT lpMaxPos) const;
    void SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    BOOL SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    BOOL GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
    // In Win32 a page size shortens the reachable range to the maximum minus the page plus 1: a
    // range of 0 to 99 with a page of 10 ends at 90, not 99.
    int GetScrollLimit();
};

class CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)

public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    CWnd* SetBuddy(CWnd* pWndBuddy);
    CWnd* GetBuddy() const;
    int SetPos(int nPos);
    int GetPos() const;
    // SetPos already takes a full int, so both names do the same.
    int SetPos32(int nPos) { return SetPos(nPos); }
    int GetPos32(LPBOOL lpbError = nullptr) const;
    // The parameters are shorts: an int of 40000 passed here arrives as -25536. Use SetRange32 for
    // such limits.
    void SetRange(short nLower, short nUpper);
    void SetRange32(int nLower, int nUpper);
    void GetRange(int& lower, int& upper) const;
    void GetRange32(int& lower, int& upper) const { GetRange(lower, upper); }
};

class CSliderCtrl : public CWnd {
    DECLARE_DYNAMIC(CSliderCtrl)

public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetPos() const;
    void SetPos(int nPos);
    void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);
    void GetRange(int& nMin, int& nMax) const;
    int GetRangeMin() const;
    int GetRangeMax() const;
    void SetRangeMin(int nMin, BOOL bRedraw = FALSE);
    void SetRangeMax(int nMax, BOOL bRedraw = FALSE);
    void SetTicFreq(int nFreq);
    BOOL SetTic(int nTic);
    void ClearTics(BOOL bRedraw = FALSE);
    int SetPageSize(int nSize);
    int GetPageSize() const;
    int SetLineSize(int nSize);
    int GetLineSize() const;
};

class CProgressCtrl : public CWnd {
    DECLARE_DYNAMIC(CProgressCtrl)

public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Limits are narrowed to short before the call, as in the spin control; larger totals, such as
    // byte counts, belong in SetRange32.
    void SetRange(short nLower, short nUpper);
    void SetRange32(int nLower, int nUpper);
    void GetRange(int& nLower, int& nUpper) const;
    int GetPos() const;
    int SetPos(int nPos);
    // Moves relative to the current position, where SetPos takes an absolute one.
    int OffsetPos(int nPos);
    int SetStep(int nStep);
    int StepIt();
};

// A date (and time) in the picker's terms.
struct SYSTEMTIME {
    // The fields keep the platform's order, eight WORDs in 16 bytes. Months run from 1 and the day
    // of week from 0 for Sunday, so a default-made value with month 0 and day 0 is no valid date
    // until it is filled in.
    WORD wYear = 0;
    WORD wMonth = 0;
    WORD wDayOfWeek = 0;
    WORD wDay = 0;
    WORD wHour = 0;
    WORD wMinute = 0;
    WORD wSecond = 0;
    WORD wMilliseconds = 0;
};
using LPSYSTEMTIME = SYSTEMTIME*;
constexpr DWORD GDT_ERROR = static_cast<DWORD>(-1);
// Success is zero, so a bare truth test on GetTime reads the wrong way round. Compare with
// GDT_VALID by name; GDT_ERROR is unsigned too, so a test for less than zero can't catch it.
constexpr DWORD GDT_VALID = 0;
// The answer of a picker whose check box is cleared: the user chose no date, which differs from a
// failed call.
constexpr DWORD GDT_NONE = 1;

class CDateTimeCtrl : public CWnd {
    DECLARE_DYNAMIC(CDateTimeCtrl)

public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    DWORD GetTime(LPSYSTEMTIME pTimeDest) const;
    BOOL SetTime(const SYSTEMTIME* pTimeNew);
    BOOL SetFormat(const CString& format);
};

namespace kv::ui {
// Registers the window classes of the standard controls (done when the toolkit starts).
void RegisterStandardControls();
} // namespace kv::ui
