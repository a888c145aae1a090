// The control classes: each operation is its control's message.
#include "platform/ui/controls/Controls.h"

#include "platform/ui/window/NativePeer.h"

// Gives each class its MFC run-time type information with CWnd as the base, which is what IsKindOf
// and dynamic downcasts rely on. This macro does not make the classes creatable by name.
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CDateTimeCtrl, CWnd)

namespace {
// Passes a pointer into the string's own buffer. It is valid while the string lives unchanged,
// which suits SendMessage because it returns only after the message is handled. It must not be
// used with a posted message.
LPARAM Text(const CString& s) {
    return reinterpret_cast<LPARAM>(s.GetString());
}

// Reads an item of a list or combo box in two steps, length and then text. For "abc" the length is
// 3, the buffer gets 4 units to leave room for the terminator, and the resize cuts it back to 3. A
// negative length means no such item and gives an empty string, so callers that must tell it from
// an empty item ask for the length again.
CString ReadItem(CWnd* w, UINT lenMsg, UINT textMsg, int index) {
    int n = static_cast<int>(w->SendMessage(lenMsg, static_cast<WPARAM>(index)));
    if (n < 0) {
        return CString();
    }
    std::u16string buffer(static_cast<size_t>(n) + 1, u'\0');
    w->SendMessage(textMsg, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
    buffer.resize(static_cast<size_t>(n));
    return CString(std::move(buffer));
}
} // namespace

namespace kv::ui {
// Runs the registration of the four control groups. The Create methods below name their window
// classes by string, so registration belongs before the first control is created.
void RegisterStandardControls() {
    RegisterStaticAndButtonClasses();
    RegisterEditClass();
    RegisterListAndComboClasses();
    RegisterRangeControlClasses();
}
} // namespace kv::ui

// CStatic.
BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    // Each Create in these classes adds just the window class name and leaves the rest to
    // CWnd::Create. Controls that start without a caption or text pass a null text.
    return CWnd::Create(u"STATIC", lpszText, dwStyle, rect, pParentWnd, nID);
}
// The handle travels in lParam and the reply comes back as a handle, by the message's contract the
// image that was set before.
void* CStatic::SetBitmap(void* hBitmap) {
    return reinterpret_cast<void*>(
        SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap)));
}
// The const getters cast constness away to send their message. This is sound as long as the
// message merely reads the control's state.
void* CStatic::GetBitmap() const {
    return reinterpret_cast<void*>(const_cast<CStatic*>(this)->SendMessage(STM_GETIMAGE, IMAGE_BITMAP));
}

// CButton.
BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(u"BUTTON", lpszCaption, dwStyle, rect, pParentWnd, nID);
}
int CButton::GetCheck() const {
    return static_cast<int>(const_cast<CButton*>(this)->SendMessage(BM_GETCHECK));
}
void CButton::SetCheck(int nCheck) {
    SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck));
}
UINT CButton::GetState() const {
    return static_cast<UINT>(const_cast<CButton*>(this)->SendMessage(BM_GETSTATE));
}
void CButton::SetState(BOOL bHighlight) {
    SendMessage(BM_SETSTATE, static_cast<WPARAM>(bHighlight));
}
// Keeps the low 16 bits of the window style, where the button kind lives, and drops the general
// window bits: 0x50010003 gives 3. No message is sent.
UINT CButton::GetButtonStyle() const {
    return GetStyle() & 0xFFFF;
}
void CButton::SetButtonStyle(UINT nStyle, BOOL bRedraw) {
    SendMessage(BM_SETSTYLE, nStyle, bRedraw);
}
void* CButton::SetBitmap(void* hBitmap) {
    return reinterpret_cast<void*>(SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap)));
}
void* CButton::GetBitmap() const {
    return reinterpret_cast<void*>(const_cast<CButton*>(this)->SendMessage(BM_GETIMAGE, IMAGE_BITMAP));
}
// Does nothing here. Owner-drawn buttons override it, and OnChildNotify below calls it.
void CButton::DrawItem(LPDRAWITEMSTRUCT) {}
// Turns the draw request that comes back from the parent into a call of the virtual DrawItem.
// Returning TRUE marks the message as handled, and the result is written only if the caller
// supplied a place for it. Other messages go on to CWnd.
BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        if (pResult) {
            *pResult = TRUE;
        }
        return TRUE;
    }
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

// CEdit.
BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(u"EDIT", nullptr, dwStyle, rect, pParentWnd, nID);
}
BOOL CEdit::CanUndo() const {
    return static_cast<BOOL>(const_cast<CEdit*>(this)->SendMessage(EM_CANUNDO));
}
void CEdit::Undo() {
    SendMessage(EM_UNDO);
}
void CEdit::Clear() {
    SendMessage(WM_CLEAR);
}
void CEdit::Copy() {
    SendMessage(WM_COPY);
}
void CEdit::Cut() {
    SendMessage(WM_CUT);
}
void CEdit::Paste() {
    SendMessage(WM_PASTE);
}
// The last argument is unnamed and has no effect here. The end position goes in lParam as a signed
// value, so -1 arrives as -1.
void CEdit::SetSel(int nStartChar, int nEndChar, BOOL) {
    SendMessage(EM_SETSEL, static_cast<WPARAM>(nStartChar), nEndChar);
}
// Unpacks the start from the low word and the end from the high word. The casts to short restore
// the sign: 0xFFFF0000 becomes start 0 and end -1, where a plain widening would give 65535.
// Positions above 32767 need the other overload.
void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll) {
    SetSel(static_cast<short>(LOWORD(dwSelection)), static_cast<short>(HIWORD(dwSelection)), bNoScroll);
}
void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
    // The full positions come back through the two pointers. They start at 0, so a message that
    // leaves them alone reads as an empty selection at the start.
    DWORD a = 0;
    DWORD b = 0;
    const_cast<CEdit*>(this)->SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&a),
                                          reinterpret_cast<LPARAM>(&b));
    nStartChar = static_cast<int>(a);
    nEndChar = static_cast<int>(b);
}
// Returns the packed form, with start and end as 16-bit halves. For long texts use the overload
// with two references.
DWORD CEdit::GetSel() const {
    return static_cast<DWORD>(const_cast<CEdit*>(this)->SendMessage(EM_GETSEL));
}
void CEdit::ReplaceSel(const CString& text, BOOL bCanUndo) {
    SendMessage(EM_REPLACESEL, static_cast<WPARAM>(bCanUndo), Text(text));
}
void CEdit::SetLimitText(UINT nMax) {
    SendMessage(EM_LIMITTEXT, nMax);
}
UINT CEdit::GetLimitText() const {
    return static_cast<UINT>(const_cast<CEdit*>(this)->SendMessage(EM_GETLIMITTEXT));
}
BOOL CEdit::SetReadOnly(BOOL bReadOnly) {
    return static_cast<BOOL>(SendMessage(EM_SETREADONLY, static_cast<WPARAM>(bReadOnly)));
}
int CEdit::GetLineCount() const {
    return static_cast<int>(const_cast<CEdit*>(this)->SendMessage(EM_GETLINECOUNT));
}
int CEdit::LineIndex(int nLine) const {
    return static_cast<int>(const_cast<CEdit*>(this)->SendMessage(EM_LINEINDEX, static_cast<WPARAM>(nLine)));
}
// Whatever the parameter's name suggests, EM_LINELENGTH takes the index of a character in the
// line, not a line number. GetLine therefore converts with LineIndex first.
int CEdit::LineLength(int nLine) const {
    return static_cast<int>(const_cast<CEdit*>(this)->SendMessage(EM_LINELENGTH, static_cast<WPARAM>(nLine)));
}
// EM_GETLINE expects the first word of the buffer to hold the number of characters it may copy. A
// line of 5 gets a buffer of 6 units with 5 written in front. An empty line still gets 2 units, so
// there is room for that word.
int CEdit::GetLine(int nIndex, CString& text) const {
    int length = LineLength(LineIndex(nIndex));
    std::u16string buffer(static_cast<size_t>(std::max(length, 1)) + 1, u'\0');
    *reinterpret_cast<WORD*>(buffer.data()) = static_cast<WORD>(length);
    int n = static_cast<int>(const_cast<CEdit*>(this)->SendMessage(EM_GETLINE, static_cast<WPARAM>(nIndex),
                                                                   reinterpret_cast<LPARAM>(buffer.data())));
    // Cuts the buffer to the count actually copied, as the message does not promise a terminator.
    // A negative reply gives empty text, while the return value passes on the raw reply.
    buffer.resize(static_cast<size_t>(std::max(n, 0)));
    text = CString(std::move(buffer));
    return n;
}
int CEdit::LineFromChar(int nIndex) const {
    return static_cast<int>(
        const_cast<CEdit*>(this)->SendMessage(EM_LINEFROMCHAR, static_cast<WPARAM>(nIndex)));
}
BOOL CEdit::GetModify() const {
    return static_cast<BOOL>(const_cast<CEdit*>(this)->SendMessage(EM_GETMODIFY));
}
void CEdit::SetModify(BOOL bModified) {
    SendMessage(EM_SETMODIFY, static_cast<WPARAM>(bModified));
}
void CEdit::SetPasswordChar(TCHAR ch) {
    SendMessage(EM_SETPASSWORDCHAR, ch);
}

// CComboBox.
BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(u"COMBOBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}
int CComboBox::GetCount() const {
    return static_cast<int>(const_cast<CComboBox*>(this)->SendMessage(CB_GETCOUNT));
}
int CComboBox::GetCurSel() const {
    return static_cast<int>(const_cast<CComboBox*>(this)->SendMessage(CB_GETCURSEL));
}
int CComboBox::SetCurSel(int nSelect) {
    return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(nSelect)));
}
int CComboBox::AddString(const CString& text) {
    return static_cast<int>(SendMessage(CB_ADDSTRING, 0, Text(text)));
}
int CComboBox::InsertString(int nIndex, const CString& text) {
    return static_cast<int>(SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(nIndex), Text(text)));
}
int CComboBox::DeleteString(UINT nIndex) {
    return static_cast<int>(SendMessage(CB_DELETESTRING, nIndex));
}
void CComboBox::ResetContent() {
    SendMessage(CB_RESETCONTENT);
}
// ReadItem gives an empty string both for an empty item and for a bad index. The second length
// query separates them: 0 for an empty item, CB_ERR for a missing one.
int CComboBox::GetLBText(int nIndex, CString& text) const {
    text = ReadItem(const_cast<CComboBox*>(this), CB_GETLBTEXTLEN, CB_GETLBTEXT, nIndex);
    return GetLBTextLen(nIndex) < 0 ? CB_ERR : text.GetLength();
}
int CComboBox::GetLBTextLen(int nIndex) const {
    return static_cast<int>(
        const_cast<CComboBox*>(this)->SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(nIndex)));
}
DWORD_PTR CComboBox::GetItemData(int nIndex) const {
    return static_cast<DWORD_PTR>(
        const_cast<CComboBox*>(this)->SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
}
// The value is carried bit for bit in lParam, so a pointer can be stored. This method neither
// takes ownership of it nor frees anything it replaces.
int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
    return static_cast<int>(
        SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
}
// The text goes by pointer for the length of the call. A start of -1 survives the cast to WPARAM
// as all bits set, which the message reads as a search from the first item.
int CComboBox::FindString(int nStartAfter, const CString& text) const {
    return static_cast<int>(const_cast<CComboBox*>(this)->SendMessage(
        CB_FINDSTRING, static_cast<WPARAM>(nStartAfter), Text(text)));
}
int CComboBox::FindStringExact(int nIndexStart, const CString& text) const {
    return static_cast<int>(const_cast<CComboBox*>(this)->SendMessage(
        CB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart), Text(text)));
}
int CComboBox::SelectString(int nStartAfter, const CString& text) {
    return static_cast<int>(SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), Text(text)));
}
void CComboBox::ShowDropDown(BOOL bShowIt) {
    SendMessage(CB_SHOWDROPDOWN, static_cast<WPARAM>(bShowIt));
}
BOOL CComboBox::GetDroppedState() const {
    return static_cast<BOOL>(const_cast<CComboBox*>(this)->SendMessage(CB_GETDROPPEDSTATE));
}
int CComboBox::SetExtendedUI(BOOL bExtended) {
    return static_cast<int>(SendMessage(CB_SETEXTENDEDUI, static_cast<WPARAM>(bExtended)));
}
BOOL CComboBox::LimitText(int nMaxChars) {
    return static_cast<BOOL>(SendMessage(0x0141, static_cast<WPARAM>(nMaxChars)));
}
DWORD CComboBox::GetEditSel() const {
    return static_cast<DWORD>(const_cast<CComboBox*>(this)->SendMessage(0x0140));
}
// Packs both positions into the 16-bit halves of lParam, start low and end high, so -1 travels as
// 0xFFFF.
BOOL CComboBox::SetEditSel(int nStartChar, int nEndChar) {
    return static_cast<BOOL>(SendMessage(0x0142, 0, MAKELPARAM(nStartChar, nEndChar)));
}
// Both owner-draw hooks are empty here and meant for derived classes, which receive them through
// OnChildNotify.
void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
// Passes the draw and measure requests that come back from the parent to the two virtuals and
// reports them as handled. Everything else is left to CWnd.
BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        return TRUE;
    }
    if (message == WM_MEASUREITEM) {
        MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        return TRUE;
    }
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

// CListBox.
BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(u"LISTBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}
int CListBox::GetCount() const {
    return static_cast<int>(const_cast<CListBox*>(this)->SendMessage(LB_GETCOUNT));
}
int CListBox::GetCurSel() const {
    return static_cast<int>(const_cast<CListBox*>(this)->SendMessage(LB_GETCURSEL));
}
int CListBox::SetCurSel(int nSelect) {
    return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(nSelect)));
}
int CListBox::GetSel(int nIndex) const {
    return static_cast<int>(const_cast<CListBox*>(this)->SendMessage(LB_GETSEL, static_cast<WPARAM>(nIndex)));
}
// The selection flag goes in wParam and the index in lParam, the reverse of the parameter order
// and of most index messages here.
int CListBox::SetSel(int nIndex, BOOL bSelect) {
    return static_cast<int>(SendMessage(LB_SETSEL, static_cast<WPARAM>(bSelect), nIndex));
}
int CListBox::GetSelCount() const {
    return static_cast<int>(const_cast<CListBox*>(this)->SendMessage(LB_GETSELCOUNT));
}
// The caller owns the array, which must have room for nMaxItems integers. The reply is the number
// written.
int CListBox::GetSelItems(int nMaxItems, LPINT rgIndex) const {
    return static_cast<int>(const_cast<CListBox*>(this)->SendMessage(
        LB_GETSELITEMS, static_cast<WPARAM>(nMaxItems), reinterpret_cast<LPARAM>(rgIndex)));
}
int CListBox::AddString(const CString& text) {
    return static_cast<int>(SendMessage(LB_ADDSTRING, 0, Text(text)));
}
int CListBox::InsertString(int nIndex, const CString& text) {
    return static_cast<int>(SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(nIndex), Text(text)));
}
int CListBox::DeleteString(UINT nIndex) {
    return static_cast<int>(SendMessage(LB_DELETESTRING, nIndex));
}
void CListBox::ResetContent() {
    SendMessage(LB_RESETCONTENT);
}
// Works as CComboBox::GetLBText does: the extra length query tells a missing item (LB_ERR) from an
// empty one (0).
int CListBox::GetText(int nIndex, CString& text) const {
    text = ReadItem(const_cast<CListBox*>(this), LB_GETTEXTLEN, LB_GETTEXT, nIndex);
    return GetTextLen(nIndex) < 0 ? LB_ERR : text.GetLength();
}
int CListBox::GetTextLen(int nIndex) const {
    return static_cast<int>(
        const_cast<CListBox*>(this)->SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(nIndex)));
}
DWORD_PTR CListBox::GetItemData(int nIndex) const {
    return static_cast<DWORD_PTR>(
        const_cast<CListBox*>(this)->SendMessage(LB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
}
int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
    return static_cast<int>(
        SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
}
int CListBox::FindString(int nStartAfter, const CString& text) const {
    return static_cast<int>(const_cast<CListBox*>(this)->SendMessage(
        LB_FINDSTRING, static_cast<WPARAM>(nStartAfter), Text(text)));
}
int CListBox::FindStringExact(int nIndexStart, const CString& text) const {
    return static_cast<int>(const_cast<CListBox*>(this)->SendMessage(
        LB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart), Text(text)));
}
int CListBox::SelectString(int nStartAfter, const CString& text) {
    return static_cast<int>(SendMessage(LB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), Text(text)));
}
int CListBox::GetTopIndex() const {
    return static_cast<int>(const_cast<CListBox*>(this)->SendMessage(LB_GETTOPINDEX));
}
int CListBox::SetTopIndex(int nIndex) {
    return static_cast<int>(SendMessage(LB_SETTOPINDEX, static_cast<WPARAM>(nIndex)));
}
int CListBox::GetCaretIndex() const {
    return static_cast<int>(const_cast<CListBox*>(this)->SendMessage(LB_GETCARETINDEX));
}
int CListBox::SetCaretIndex(int nIndex, BOOL bScroll) {
    return static_cast<int>(SendMessage(LB_SETCARETINDEX, static_cast<WPARAM>(nIndex), bScroll));
}

// CScrollBar: the control's own bar (SB_CTL).
BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(u"SCROLLBAR", nullptr, dwStyle, rect, pParentWnd, nID);
}
namespace {
// Copies the kept scroll state to the native bar, which counts from 0. Range 10 to 109 with page
// 20 and position 30 becomes position 20, thumb 20 and range 100. A page of 0 gives a thumb of 1,
// and the range is never below 1. Without a live window or a native scroll bar nothing happens,
// though the state stays changed.
void ApplyControlBar(HWND h) {
    auto* bar = IsWindow(h) ? dynamic_cast<wxScrollBar*>(h->native) : nullptr;
    if (!bar) {
        return;
    }
    kv::ui::ScrollBarState& s = h->hscroll;
    int range = std::max(s.nMax - s.nMin + 1, 1);
    int thumb = s.nPage ? static_cast<int>(s.nPage) : 1;
    bar->SetScrollbar(s.nPos - s.nMin, thumb, range, thumb);
}
// The highest position the bar can take: the last page must end at the maximum, so range 0 to 100
// with page 10 stops at 91. A page of 0 takes nothing off. The result is never below the minimum,
// which std::clamp in the callers needs for valid bounds.
int ControlLimit(const kv::ui::ScrollBarState& s) {
    return std::max(s.nMax - (s.nPage ? static_cast<int>(s.nPage) - 1 : 0), s.nMin);
}
} // namespace
int CScrollBar::GetScrollPos() const {
    // The control keeps its values in the window's horizontal scroll state whichever way the bar
    // runs. All methods of this class share that one place.
    return IsWindow(m_hWnd) ? m_hWnd->hscroll.nPos : 0;
}
int CScrollBar::SetScrollPos(int nPos, BOOL) {
    if (!IsWindow(m_hWnd)) {
        return 0;
    }
    int old = m_hWnd->hscroll.nPos;
    // The position is forced into range before it is stored and shown: with range 0 to 100 and
    // page 10, asking for 95 stores 91. The caller gets the position from before the call.
    m_hWnd->hscroll.nPos = std::clamp(nPos, m_hWnd->hscroll.nMin, ControlLimit(m_hWnd->hscroll));
    ApplyControlBar(m_hWnd);
    return old;
}
// Either pointer may be null when that end is not wanted. Without a window both ends read 0.
void CScrollBar::GetScrollRange(LPINT lpMinPos, LPINT lpMaxPos) const {
    if (lpMinPos) {
        *lpMinPos = IsWindow(m_hWnd) ? m_hWnd->hscroll.nMin : 0;
    }
    if (lpMaxPos) {
        *lpMaxPos = IsWindow(m_hWnd) ? m_hWnd->hscroll.nMax : 0;
    }
}
void CScrollBar::SetScrollRange(int nMinPos, int nMaxPos, BOOL) {
    if (!IsWindow(m_hWnd)) {
        return;
    }
    // The new ends must be stored before the clamp, because ControlLimit reads them from the same
    // state. A position outside the new range moves to its nearest allowed value.
    m_hWnd->hscroll.nMin = nMinPos;
    m_hWnd->hscroll.nMax = nMaxPos;
    m_hWnd->hscroll.nPos = std::clamp(m_hWnd->hscroll.nPos, nMinPos, ControlLimit(m_hWnd->hscroll));
    ApplyControlBar(m_hWnd);
}
BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO info, BOOL) {
    if (!IsWindow(m_hWnd) || !info) {
        return FALSE;
    }
    kv::ui::ScrollBarState& s = m_hWnd->hscroll;
    if (info->fMask & SIF_RANGE) {
        s.nMin = info->nMin;
        s.nMax = info->nMax;
    }
    if (info->fMask & SIF_PAGE) {
        s.nPage = info->nPage;
    }
    if (info->fMask & SIF_POS) {
        s.nPos = info->nPos;
    }
    // Clamps once after all the masked fields are in, since range and page both move the limit. It
    // runs even when no position was given: at position 91 in 0 to 100, raising the page from 10
    // to 20 pulls the position back to 81.
    s.nPos = std::clamp(s.nPos, s.nMin, ControlLimit(s));
    ApplyControlBar(m_hWnd);
    return TRUE;
}
BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO info, UINT nMask) {
    if (!IsWindow(m_hWnd) || !info) {
        return FALSE;
    }
    const kv::ui::ScrollBarState& s = m_hWnd->hscroll;
    // The mask is recorded in the structure but does not select anything: all five values are
    // filled in on success. On failure the structure is left untouched.
    info->fMask = nMask;
    info->nMin = s.nMin;
    info->nMax = s.nMax;
    info->nPage = s.nPage;
    info->nPos = s.nPos;
    info->nTrackPos = s.nTrackPos;
    return TRUE;
}
int CScrollBar::GetScrollLimit() {
    return IsWindow(m_hWnd) ? ControlLimit(m_hWnd->hscroll) : 0;
}

// CSpinButtonCtrl.
BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(u"msctls_updown32", nullptr, dwStyle, rect, pParentWnd, nID);
}
// A null argument is sent as a null handle, which detaches the buddy. The handle in the reply, the
// former buddy by the message's contract, is wrapped as a CWnd.
CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy) {
    return CWnd::FromHandle(reinterpret_cast<HWND>(
        SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(pWndBuddy ? pWndBuddy->m_hWnd : nullptr))));
}
CWnd* CSpinButtonCtrl::GetBuddy() const {
    return CWnd::FromHandle(
        reinterpret_cast<HWND>(const_cast<CSpinButtonCtrl*>(this)->SendMessage(UDM_GETBUDDY)));
}
int CSpinButtonCtrl::SetPos(int nPos) {
    return static_cast<int>(SendMessage(UDM_SETPOS32, 0, nPos));
}
// Asks for the 32-bit position and passes no place for an error flag. Callers that need to know
// whether the position is valid use GetPos32 with a pointer.
int CSpinButtonCtrl::GetPos() const {
    return static_cast<int>(const_cast<CSpinButtonCtrl*>(this)->SendMessage(UDM_GETPOS32));
}
int CSpinButtonCtrl::GetPos32(LPBOOL lpbError) const {
    return static_cast<int>(
        const_cast<CSpinButtonCtrl*>(this)->SendMessage(UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(lpbError)));
}
// Uses the same 32-bit message as SetRange32. Widening through int keeps the sign, so a lower end
// of -5 stays -5.
void CSpinButtonCtrl::SetRange(short nLower, short nUpper) {
    SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(static_cast<int>(nLower)), nUpper);
}
void CSpinButtonCtrl::SetRange32(int nLower, int nUpper) {
    SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(nLower), nUpper);
}
// The message writes straight into the caller's integers through the two pointers, so they must be
// plain 32-bit variables, and they keep their old values if nothing answers.
void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
    const_cast<CSpinButtonCtrl*>(this)->SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower),
                                                    reinterpret_cast<LPARAM>(&upper));
}

// CSliderCtrl.
BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(u"msctls_trackbar32", nullptr, dwStyle, rect, pParentWnd, nID);
}
int CSliderCtrl::GetPos() const {
    return static_cast<int>(const_cast<CSliderCtrl*>(this)->SendMessage(TBM_GETPOS));
}
// TRUE asks the control to redraw at the new position.
void CSliderCtrl::SetPos(int nPos) {
    SendMessage(TBM_SETPOS, TRUE, nPos);
}
// Sent as two messages. The first never asks for a redraw, so the half-changed range is not
// painted, and the second follows the caller's wish.
void CSliderCtrl::SetRange(int nMin, int nMax, BOOL bRedraw) {
    SendMessage(TBM_SETRANGEMIN, FALSE, nMin);
    SendMessage(TBM_SETRANGEMAX, static_cast<WPARAM>(bRedraw), nMax);
}
void CSliderCtrl::GetRange(int& nMin, int& nMax) const {
    nMin = GetRangeMin();
    nMax = GetRangeMax();
}
int CSliderCtrl::GetRangeMin() const {
    return static_cast<int>(const_cast<CSliderCtrl*>(this)->SendMessage(TBM_GETRANGEMIN));
}
int CSliderCtrl::GetRangeMax() const {
    return static_cast<int>(const_cast<CSliderCtrl*>(this)->SendMessage(TBM_GETRANGEMAX));
}
void CSliderCtrl::SetRangeMin(int nMin, BOOL bRedraw) {
    SendMessage(TBM_SETRANGEMIN, static_cast<WPARAM>(bRedraw), nMin);
}
void CSliderCtrl::SetRangeMax(int nMax, BOOL bRedraw) {
    SendMessage(TBM_SETRANGEMAX, static_cast<WPARAM>(bRedraw), nMax);
}
void CSliderCtrl::SetTicFreq(int nFreq) {
    SendMessage(TBM_SETTICFREQ, static_cast<WPARAM>(nFreq));
}
BOOL CSliderCtrl::SetTic(int nTic) {
    return static_cast<BOOL>(SendMessage(TBM_SETTIC, 0, nTic));
}
void CSliderCtrl::ClearTics(BOOL bRedraw) {
    SendMessage(TBM_CLEARTICS, static_cast<WPARAM>(bRedraw));
}
// The size goes in lParam, unlike the tick frequency above, which goes in wParam. SetLineSize
// follows the same form.
int CSliderCtrl::SetPageSize(int nSize) {
    return static_cast<int>(SendMessage(TBM_SETPAGESIZE, 0, nSize));
}
int CSliderCtrl::GetPageSize() const {
    return static_cast<int>(const_cast<CSliderCtrl*>(this)->SendMessage(TBM_GETPAGESIZE));
}
int CSliderCtrl::SetLineSize(int nSize) {
    return static_cast<int>(SendMessage(TBM_SETLINESIZE, 0, nSize));
}
int CSliderCtrl::GetLineSize() const {
    return static_cast<int>(const_cast<CSliderCtrl*>(this)->SendMessage(TBM_GETLINESIZE));
}

// CProgressCtrl.
BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(u"msctls_progress32", nullptr, dwStyle, rect, pParentWnd, nID);
}
// Goes through the 32-bit range message like SetRange32, so both forms set the same range.
void CProgressCtrl::SetRange(short nLower, short nUpper) {
    SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(static_cast<int>(nLower)), nUpper);
}
void CProgressCtrl::SetRange32(int nLower, int nUpper) {
    SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(nLower), nUpper);
}
void CProgressCtrl::GetRange(int& nLower, int& nUpper) const {
    // The message fills a structure of two integers, low end first, and this array has the same
    // layout. The zeros stand if nothing is written. TRUE selects which end the direct reply
    // carries, and that reply is not used here.
    int r[2] = {0, 0};
    const_cast<CProgressCtrl*>(this)->SendMessage(PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(r));
    nLower = r[0];
    nUpper = r[1];
}
int CProgressCtrl::GetPos() const {
    return static_cast<int>(const_cast<CProgressCtrl*>(this)->SendMessage(PBM_GETPOS));
}
// Returns the message's reply, by its contract the position before the change: moving from 30 to
// 50 returns 30. OffsetPos and StepIt reply in the same way, so read GetPos for the new value.
int CProgressCtrl::SetPos(int nPos) {
    return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(nPos)));
}
// A negative step is cast to WPARAM and keeps its bits, so the control can read it back as a
// signed number and move backwards.
int CProgressCtrl::OffsetPos(int nPos) {
    return static_cast<int>(SendMessage(PBM_DELTAPOS, static_cast<WPARAM>(nPos)));
}
int CProgressCtrl::SetStep(int nStep) {
    return static_cast<int>(SendMessage(PBM_SETSTEP, static_cast<WPARAM>(nStep)));
}
int CProgressCtrl::StepIt() {
    return static_cast<int>(SendMessage(PBM_STEPIT));
}

// CDateTimeCtrl.
BOOL CDateTimeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(u"SysDateTimePick32", nullptr, dwStyle, rect, pParentWnd, nID);
}
// The date goes through direct functions on the window handle instead of messages. The handle is
// passed on as it stands, with no check here.
DWORD CDateTimeCtrl::GetTime(LPSYSTEMTIME pTimeDest) const {
    return kv::ui::DatePickerGet(m_hWnd, pTimeDest);
}
BOOL CDateTimeCtrl::SetTime(const SYSTEMTIME* pTimeNew) {
    return kv::ui::DatePickerSet(m_hWnd, pTimeNew);
}
BOOL CDateTimeCtrl::SetFormat(const CString&) {
    return IsWindow(m_hWnd);
}
