// Dialog data exchange: DoDataExchange moves values between member variables and controls.
// UpdateData(FALSE) fills the controls, UpdateData(TRUE) reads and validates them; a field that
// fails shows the framework's message, gets the focus, and the whole exchange fails.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/ui/window/Wnd.h"

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    BOOL m_bSaveAndValidate; // TRUE: controls to members
    CWnd* m_pDlgWnd;
    HWND m_idLastControl = nullptr;
    BOOL m_bEditLastControl = FALSE;

    // The control of the id (it must exist); remembered as the one to focus on failure.
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Focuses the last prepared control and stops the exchange (the caller's message is shown).
    [[noreturn]] void Fail();
};

// Text fields: strings, integers, floating point.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
void DDX_Text(CDataExchange* pDX, int nIDC, long& value);
void DDX_Text(CDataExchange* pDX, int nIDC, unsigned long& value);
void DDX_Text(CDataExchange* pDX, int nIDC, short& value);
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value);
void DDX_Text(CDataExchange* pDX, int nIDC, float& value);
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);
// Buttons: the state of a check box, the index of the checked radio button of a group (the
// group starts at nIDC), -1 when none is checked.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// Combo and list boxes.
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value);
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value);
// Sliders, scroll bars and spin controls: the position.
void DDX_Slider(CDataExchange* pDX, int nIDC, int& value);
void DDX_Scroll(CDataExchange* pDX, int nIDC, int& value);
// Attaches a member control object to the dialog's control (first exchange only).
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

// Validation (after the matching DDX_ when saving).
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal);
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal);
void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal);
void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal);
void DDV_MinMaxFloat(CDataExchange* pDX, float value, float minVal, float maxVal);
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal);
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);

namespace kv::ui {
// The framework's texts for data exchange.
extern const char* const kParseInt;        // "Please enter an integer."
extern const char* const kParseUInt;       // "Please enter a positive integer."
extern const char* const kParseReal;       // "Please enter a number."
extern const char* const kParseIntRange;   // "Please enter an integer between %1 and %2."
extern const char* const kParseRealRange;  // "Please enter a number between %1 and %2."
extern const char* const kParseStringSize; // "Please enter no more than %1 characters."
// Parsing as the exchange does: surrounding blanks allowed, nothing else after the number.
bool ParseExchangeInt(const CString& text, long long& value);
bool ParseExchangeDouble(const CString& text, double& value);
} // namespace kv::ui
