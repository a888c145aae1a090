/*
 * Carries values between dialog members and controls and validates them on the way back.
 * UpdateData builds a CDataExchange and calls the window's DoDataExchange, whose DDX functions
 * look up a control and copy in the direction of m_bSaveAndValidate, and whose DDV functions check
 * the value just stored. A failure shows its message, focuses the last prepared control and throws
 * ExchangeFailed, which UpdateData turns into FALSE. Each DDV call must therefore directly follow
 * its DDX call, since both share the last control recorded in the CDataExchange. Members stored
 * before a failure keep their new values.
 */
#include "platform/ui/dialogs/DataExchange.h"

#include "platform/base/system/MessageBox.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/framework/Document.h"
#include "platform/ui/framework/UserException.h"
#include "platform/ui/window/NativePeer.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string>

namespace kv::ui {
// Constants at namespace scope are private to their source file by default; the extern
// declarations in the header are what make these visible elsewhere. FormatFrameworkText fills in
// %1 and %2.
const char* const kParseInt = "Please enter an integer.";
const char* const kParseUInt = "Please enter a positive integer.";
const char* const kParseReal = "Please enter a number.";
const char* const kParseIntRange = "Please enter an integer between %1 and %2.";
const char* const kParseRealRange = "Please enter a number between %1 and %2.";
const char* const kParseStringSize = "Please enter no more than %1 characters.";

namespace {
// Narrows the text to ASCII and strips surrounding blanks: "  42 " has its first other character
// at 2 and its last at 3, giving "42". A character above 0x7F, such as a no-break space, clears
// ok, and the partial result must then be ignored. Blank text gives an empty string with ok still
// true, so callers test both.
std::string TrimmedAscii(const CString& text, bool& ok) {
    ok = true;
    std::string out;
    for (char16_t c : text.str()) {
        if (c > 0x7F) {
            ok = false;
            return out;
        }
        out.push_back(static_cast<char>(c));
    }
    size_t b = out.find_first_not_of(" \t\r\n");
    size_t e = out.find_last_not_of(" \t\r\n");
    if (b == std::string::npos) {
        return std::string();
    }
    return out.substr(b, e - b + 1);
}

// The window whose UpdateData is running, or null when there is none; LockoutScope sets and
// restores it.
HWND g_lockout = nullptr;
} // namespace

bool ParseExchangeInt(const CString& text, long long& value) {
    bool ok = false;
    std::string s = TrimmedAscii(text, ok);
    if (!ok || s.empty()) {
        return false;
    }
    // from_chars accepts a minus sign but no plus sign, so a leading plus is stepped over by hand.
    // A plus alone leaves nothing to parse and fails.
    const char* first = s.data();
    if (*first == '+') {
        ++first;
    }
    long long v = 0;
    auto [ptr, ec] = std::from_chars(first, s.data() + s.size(), v);
    // The parse must use up the whole text: "12a" stops at the "a" and is refused, as is a number
    // too large for long long. value is written only on success.
    if (ec != std::errc() || ptr != s.data() + s.size()) {
        return false;
    }
    value = v;
    return true;
}

// Works like ParseExchangeInt. from_chars ignores the locale, so the decimal separator is a point:
// "1.5" is read, while "1,5" stops at the comma and fails.
bool ParseExchangeDouble(const CString& text, double& value) {
    bool ok = false;
    std::string s = TrimmedAscii(text, ok);
    if (!ok || s.empty()) {
        return false;
    }
    const char* first = s.data();
    if (*first == '+') {
        ++first;
    }
    double v = 0;
    auto [ptr, ec] = std::from_chars(first, s.data() + s.size(), v);
    // from_chars also understands "inf" and "nan"; the isfinite test keeps them out of the
    // members.
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(v)) {
        return false;
    }
    value = v;
    return true;
}

// Lets other code ask whether an exchange is running and for which window, for instance to tell
// changes made by UpdateData from those made by the user.
HWND NotifyLockout() {
    return g_lockout;
}

// Marks a window as exchanging for the lifetime of the object. Keeping the previous value lets an
// UpdateData nested in another restore the outer window, and the destructor does so when an
// exchange ends by exception too.
struct LockoutScope {
    HWND previous;
    explicit LockoutScope(HWND h) : previous(g_lockout) { g_lockout = h; }
    ~LockoutScope() { g_lockout = previous; }
};
} // namespace kv::ui

namespace {
// Unwinds a failed exchange from the depth of a DDX or DDV function to UpdateData. It carries no
// data, since a message, if there is one, has been shown before the throw. A DoDataExchange that
// catches everything would swallow it and make the exchange look successful.
struct ExchangeFailed {};

// Sets the text only when it differs, so that an unchanged field sends no change notification.
void SetTextIfDifferent(HWND h, const CString& text) {
    CWnd* w = CWnd::FromHandle(h);
    if (!w) {
        return;
    }
    CString current;
    w->GetWindowText(current);
    if (current != text) {
        w->SetWindowText(text);
    }
}

// Gives an empty text when the handle has no window, which the number parsers then refuse.
CString TextOf(HWND h) {
    CString text;
    if (CWnd* w = CWnd::FromHandle(h)) {
        w->GetWindowText(text);
    }
    return text;
}

// Does not return, because Fail throws; callers rely on this to skip the store that follows. The
// message box comes first, so the focus is set after it has closed.
void FailWith(CDataExchange* pDX, const CString& text) {
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
}

// Shared body of the integer DDX_Text overloads. The range is checked on the long long before
// narrowing: "300" for a BYTE fails against 255 instead of wrapping to 44. Loading does not check
// the range.
template <class T>
void ExchangeInteger(CDataExchange* pDX, int nIDC, T& value, long long lo, long long hi, const char* error) {
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        long long v = 0;
        if (!kv::ui::ParseExchangeInt(TextOf(h), v) || v < lo || v > hi) {
            FailWith(pDX, CString(error));
        }
        value = static_cast<T>(v);
    } else {
        CString text;
        // Widening to 64 bits by signedness lets two formats serve all the integer types, and
        // makes a BYTE appear as a number rather than a character.
        if constexpr (std::is_signed_v<T>) {
            text.Format("%lld", static_cast<long long>(value));
        } else {
            text.Format("%llu", static_cast<unsigned long long>(value));
        }
        SetTextIfDifferent(h, text);
    }
}

// digits only chooses between two precisions: up to 6 gives six significant digits, more gives
// fifteen. Six suit a float: 0.1f widened to double would show as 0.100000001490116 with fifteen,
// but shows as 0.1 with six.
CString FormatReal(double v, int digits) {
    CString text;
    if (digits <= 6) {
        text.Format("%.6g", v);
    } else {
        text.Format("%.15g", v);
    }
    return text;
}
} // namespace

// Looks up the control and records it for Fail and DDV_MaxChars. A missing control ends the
// exchange without a message, and UpdateData returns FALSE. The edit flag is reset here, so that
// it never carries over from an earlier field.
HWND CDataExchange::PrepareCtrl(int nIDC) {
    CWnd* item = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(nIDC) : nullptr;
    if (!item) {
        // A table without this control is a programming error; nothing can be exchanged.
        throw ExchangeFailed();
    }
    m_idLastControl = item->m_hWnd;
    m_bEditLastControl = FALSE;
    return item->m_hWnd;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
    HWND h = PrepareCtrl(nIDC);
    // Must follow PrepareCtrl, which clears the flag.
    m_bEditLastControl = TRUE;
    return h;
}

void CDataExchange::Fail() {
    // Focus moves only when saving, as loading has no user entry to correct. For an edit field the
    // whole text is selected (0 to -1), so that typing replaces the refused entry.
    if (m_bSaveAndValidate && IsWindow(m_idLastControl)) {
        CWnd* w = CWnd::FromHandle(m_idLastControl);
        w->SetFocus();
        if (m_bEditLastControl) {
            w->SendMessage(EM_SETSEL, 0, -1);
        }
    }
    throw ExchangeFailed();
}

// Runs one exchange in the given direction. Only the two exception types below mean a failed
// exchange; others pass through to the caller, with the lockout restored on the way.
BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    kv::ui::LockoutScope lockout(m_hWnd);
    try {
        DoDataExchange(&dx);
    } catch (ExchangeFailed&) {
        return FALSE;
    } catch (CUserException&) {
        return FALSE;
    }
    return TRUE;
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = TextOf(h);
    } else {
        SetTextIfDifferent(h, value);
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    ExchangeInteger(pDX, nIDC, value, INT_MIN, INT_MAX, kv::ui::kParseInt);
}
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) {
    ExchangeInteger(pDX, nIDC, value, 0, UINT_MAX, kv::ui::kParseUInt);
}
void DDX_Text(CDataExchange* pDX, int nIDC, long& value) {
    // Where long has 64 bits the limits are narrowed to those of int, so the same entries are
    // accepted whatever the size of long.
    ExchangeInteger(pDX, nIDC, value, LONG_MIN < INT_MIN ? INT_MIN : LONG_MIN,
                    LONG_MAX > INT_MAX ? INT_MAX : LONG_MAX, kv::ui::kParseInt);
}
void DDX_Text(CDataExchange* pDX, int nIDC, unsigned long& value) {
    // Likewise capped at the 32-bit maximum, 4294967295; negative entries fail against the lower
    // bound 0.
    ExchangeInteger(pDX, nIDC, value, 0, UINT_MAX, kv::ui::kParseUInt);
}
void DDX_Text(CDataExchange* pDX, int nIDC, short& value) {
    ExchangeInteger(pDX, nIDC, value, SHRT_MIN, SHRT_MAX, kv::ui::kParseInt);
}
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value) {
    ExchangeInteger(pDX, nIDC, value, 0, 255, "Please enter an integer between 0 and 255.");
}

void DDX_Text(CDataExchange* pDX, int nIDC, float& value) {
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        double v = 0;
        // The text is parsed as a double and its size checked before narrowing, so that 1e39
        // brings up the message instead of being converted to a float that cannot hold it.
        if (!kv::ui::ParseExchangeDouble(TextOf(h), v) || std::fabs(v) > 3.402823466e38) {
            FailWith(pDX, CString(kv::ui::kParseReal));
        }
        value = static_cast<float>(v);
    } else {
        SetTextIfDifferent(h, FormatReal(value, 6));
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value) {
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        double v = 0;
        if (!kv::ui::ParseExchangeDouble(TextOf(h), v)) {
            FailWith(pDX, CString(kv::ui::kParseReal));
        }
        value = v;
    } else {
        SetTextIfDifferent(h, FormatReal(value, 15));
    }
}

// The value is the button state: 0 unchecked, 1 checked, 2 indeterminate. When loading, a value
// outside this range is set to 0 in the member as well as in the control.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = static_cast<int>(kv::ui::Send(h, BM_GETCHECK));
    } else {
        if (value < 0 || value > 2) {
            value = 0;
        }
        kv::ui::Send(h, BM_SETCHECK, static_cast<WPARAM>(value));
    }
}

// Walks the siblings from nIDC and counts only radio buttons, so other controls inside the group
// do not shift the index. In a group of three with the second checked, saving gives 1. When
// loading, -1 matches no index and unchecks them all.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = -1;
    }
    int index = 0;
    CWnd* w = CWnd::FromHandle(h);
    do {
        if (w->SendMessage(WM_GETDLGCODE) & DLGC_RADIOBUTTON) {
            if (pDX->m_bSaveAndValidate) {
                if (w->SendMessage(BM_GETCHECK) != 0) {
                    value = index;
                }
            } else {
                w->SendMessage(BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED);
            }
            ++index;
        }
        // The group ends before the next control with WS_GROUP or at the last sibling. The test
        // comes after the step because the first button normally carries WS_GROUP itself and would
        // end the loop at once.
        w = w->GetWindow(GW_HWNDNEXT);
    } while (w && !(w->GetStyle() & WS_GROUP));
}

// With no selection CB_GETCURSEL answers CB_ERR, so the member becomes -1; loading -1 clears the
// selection again.
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        index = static_cast<int>(kv::ui::Send(h, CB_GETCURSEL));
    } else {
        kv::ui::Send(h, CB_SETCURSEL, static_cast<WPARAM>(index));
    }
}

// CB_SELECTSTRING matches by beginning, with -1 meaning a search from the first item: "Ab" can
// select "Abc". Only when nothing matches is the value written as the combo box's text.
// DDX_CBStringExact is for lists where one item begins another.
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = TextOf(h);
    } else if (kv::ui::Send(h, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                            reinterpret_cast<LPARAM>(value.GetString())) == CB_ERR) {
        SetTextIfDifferent(h, value);
    }
}

void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = TextOf(h);
    } else {
        // Finding and selecting are separate steps here, because the exact search only returns the
        // item's index.
        LRESULT i = kv::ui::Send(h, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                 reinterpret_cast<LPARAM>(value.GetString()));
        if (i != CB_ERR) {
            kv::ui::Send(h, CB_SETCURSEL, static_cast<WPARAM>(i));
        } else {
            SetTextIfDifferent(h, value);
        }
    }
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
    HWND h = pDX->PrepareCtrl(nIDC);
    // The cast is not checked, so nIDC must name a list box; the other list, slider and scroll
    // functions below make the same demand for their control type.
    auto* list = static_cast<CListBox*>(CWnd::FromHandle(h));
    if (pDX->m_bSaveAndValidate) {
        index = list->GetCurSel();
    } else {
        list->SetCurSel(index);
    }
}

void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value) {
    HWND h = pDX->PrepareCtrl(nIDC);
    auto* list = static_cast<CListBox*>(CWnd::FromHandle(h));
    if (pDX->m_bSaveAndValidate) {
        int sel = list->GetCurSel();
        // Emptied first, so that a list without a selection gives an empty string rather than the
        // old value.
        value.Empty();
        if (sel >= 0) {
            list->GetText(sel, value);
        }
    } else {
        list->SelectString(-1, value);
    }
}

// Only the position is exchanged; the slider's range is not touched here.
void DDX_Slider(CDataExchange* pDX, int nIDC, int& value) {
    HWND h = pDX->PrepareCtrl(nIDC);
    auto* slider = static_cast<CSliderCtrl*>(CWnd::FromHandle(h));
    if (pDX->m_bSaveAndValidate) {
        value = slider->GetPos();
    } else {
        slider->SetPos(value);
    }
}

void DDX_Scroll(CDataExchange* pDX, int nIDC, int& value) {
    HWND h = pDX->PrepareCtrl(nIDC);
    auto* bar = static_cast<CScrollBar*>(CWnd::FromHandle(h));
    if (pDX->m_bSaveAndValidate) {
        value = bar->GetScrollPos();
    } else {
        bar->SetScrollPos(value);
    }
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    // Attaches in either direction, but only while the object has no window, so repeated
    // UpdateData calls do not subclass twice. On those later calls the control is not prepared,
    // and the last control stays the one of the preceding field.
    if (!rControl.m_hWnd) {
        HWND h = pDX->PrepareCtrl(nIDC);
        rControl.SubclassWindow(h);
    }
}

namespace {
// Formats both bounds with the caller's printf format and shows them in the range message: 1 and
// 10 give "Please enter an integer between 1 and 10." T must match the format, since the values go
// through as variable arguments.
template <class T>
void FailRange(CDataExchange* pDX, T minVal, T maxVal, const char* format, const char* text) {
    CString lo;
    CString hi;
    lo.Format(CString(format), minVal);
    hi.Format(CString(format), maxVal);
    FailWith(pDX, kv::ui::FormatFrameworkText(CString(text), lo, hi));
}
} // namespace

// The bounds are inclusive, and nothing is checked when loading. The value has already been stored
// by the DDX call, so a refused number remains in the member. The other range checks below follow
// the same pattern.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal)) {
        FailRange(pDX, minVal, maxVal, "%d", kv::ui::kParseIntRange);
    }
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal)) {
        FailRange(pDX, minVal, maxVal, "%u", kv::ui::kParseIntRange);
    }
}

void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal) {
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal)) {
        FailRange(pDX, minVal, maxVal, "%ld", kv::ui::kParseIntRange);
    }
}

void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal) {
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal)) {
        FailRange(pDX, minVal, maxVal, "%u", kv::ui::kParseIntRange);
    }
}

void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal) {
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal)) {
        // FailRange is instantiated with int to fit "%d"; the byte version does the same with
        // unsigned and "%u".
        FailRange(pDX, static_cast<int>(minVal), static_cast<int>(maxVal), "%d", kv::ui::kParseIntRange);
    }
}

void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal) {
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal)) {
        FailRange(pDX, static_cast<unsigned>(minVal), static_cast<unsigned>(maxVal), "%u",
                  kv::ui::kParseIntRange);
    }
}

void DDV_MinMaxFloat(CDataExchange* pDX, float value, float minVal, float maxVal) {
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal)) {
        // Bounds are shown with the same precision DDX_Text uses for the type, six digits here and
        // fifteen for double.
        FailWith(pDX, kv::ui::FormatFrameworkText(CString(kv::ui::kParseRealRange), FormatReal(minVal, 6),
                                                  FormatReal(maxVal, 6)));
    }
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal) {
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal)) {
        FailWith(pDX, kv::ui::FormatFrameworkText(CString(kv::ui::kParseRealRange), FormatReal(minVal, 15),
                                                  FormatReal(maxVal, 15)));
    }
}

// Works in both directions: saving refuses a text longer than nChars (exactly nChars passes), and
// loading sets the limit in the control itself so that typing stops there.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
    if (pDX->m_bSaveAndValidate) {
        if (value.GetLength() > nChars) {
            CString n;
            n.Format("%d", nChars);
            FailWith(pDX, kv::ui::FormatFrameworkText(CString(kv::ui::kParseStringSize), n));
        }
    } else if (IsWindow(pDX->m_idLastControl) && pDX->m_bEditLastControl) {
        // Applies to the last prepared control, so the call must come right after its DDX_Text.
        // Combo box fields are prepared without the edit flag and get no limit.
        kv::ui::Send(pDX->m_idLastControl, EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
    }
}
