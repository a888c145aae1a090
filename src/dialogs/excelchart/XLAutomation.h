// The spreadsheet program driven by its members' names: arguments collected in fixed tables,
// calls made through the spreadsheet service (LibreOffice Calc over its UNO bridge), dispatch
// failures reported in a message box, and the workbook operations the chart dialog needs.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/office/SpreadsheetService.h"

#include <memory>

// Value types of an argument or result slot.
using VARTYPE = unsigned short;
constexpr VARTYPE VT_EMPTY = 0;
constexpr VARTYPE VT_I2 = 2;
constexpr VARTYPE VT_I4 = 3;
constexpr VARTYPE VT_R8 = 5;
constexpr VARTYPE VT_BSTR = 8;
constexpr VARTYPE VT_DISPATCH = 9;
constexpr VARTYPE VT_ERROR = 10;
constexpr VARTYPE VT_BOOL = 11;
// Call kinds.
constexpr WORD DISPATCH_METHOD = 1;
constexpr WORD DISPATCH_PROPERTYGET = 2;
constexpr WORD DISPATCH_PROPERTYPUT = 4;

// An object of the spreadsheet program: the number the session gave it, 0 for none.
using XLDispatch = int;

struct XLVariant {
    VARTYPE vt = VT_EMPTY;
    long lVal = 0;           // VT_I2, VT_I4, VT_ERROR; VT_BOOL holds -1 for TRUE
    double dblVal = 0;       // VT_R8
    CString bstrVal;         // VT_BSTR
    XLDispatch pdispVal = 0; // VT_DISPATCH
};

constexpr int kXLMaxArguments = 10;
// The workbook constants the operations pass.
constexpr int xlWBATWorksheet = -4167;
constexpr int xlWorkbookNormal = -4143;

class CXLAutomation {
public:
    explicit CXLAutomation(BOOL bVisible);
    virtual ~CXLAutomation();
    CXLAutomation(const CXLAutomation&) = delete;
    CXLAutomation& operator=(const CXLAutomation&) = delete;

    BOOL InitializeOle();
    BOOL LaunchExcel();

    // Calls a member of object with the collected arguments. wFlags is the call kind; option 0
    // reports failures, 1 and 2 keep the call silent, 2 also clears the arguments afterwards.
    BOOL CallMember(XLDispatch object, const CString& member, XLVariant* result, WORD wFlags, int options);
    // The next argument slot, of the type, with its flags and name; null when the table is full.
    XLVariant* NextArgument(const CString& name, WORD flags, VARTYPE type);
    BOOL PushShortArgument(const CString& name, WORD flags, short value);
    BOOL PushLongArgument(const CString& name, WORD flags, long value);
    BOOL PushBoolArgument(const CString& name, WORD flags, BOOL value);
    BOOL PushStringArgument(const CString& name, WORD flags, const CString& value);
    void ClearArguments();
    void ResetArgumentTables();
    static void ResetVariant(XLVariant& v);
    void FreeVariant(XLVariant& v);
    void ReleaseObjects();
    void ReportDispatchError(const CString& member, const kv::office::CalcFault& fault);

    BOOL ShowExcel(BOOL bVisible);
    BOOL QuitExcel();
    BOOL NewWorkbook();
    BOOL OpenWorkbook(const CString& path);
    // Draws the active chart into a picture; the path of the PNG file in pictureFile.
    BOOL CopyActiveChart(CString& pictureFile);
    BOOL MarkWorkbookSaved();
    BOOL SaveWorkbookAs(const CString& fileName, int format, const CString& password,
                        const CString& writeResPassword, BOOL readOnlyRecommended, BOOL createBackup);
    BOOL SaveWorkbookIfChanged();

    BOOL HasApplication() const { return m_pXLApp != 0; }
    // Seconds the spreadsheet program is given for one call (and for starting).
    static void SetTimeLimit(int seconds);

protected:
    int m_nArgCount = 0;
    int m_nNamedArgCount = 0;
    XLVariant m_aVargs[kXLMaxArguments];
    CString m_awszNames[kXLMaxArguments + 1];
    WORD m_awFlags[kXLMaxArguments] = {};

    XLDispatch m_pXLApp = 0;
    XLDispatch m_pXLWorkbooks = 0;
    XLDispatch m_pXLWorkbook = 0;
    XLDispatch m_pXLWorksheet = 0;
    XLDispatch m_pXLChart = 0;

private:
    void ReleaseReference(XLDispatch& object);

    std::unique_ptr<kv::office::SpreadsheetService> m_service;
};

// The caption of the start-up failures and the texts of a dispatch error.
extern const char16_t* const kXLFailedCaption;   // "Failed"
extern const char16_t* const kXLOleErrorCaption; // "OLE Error"
CString XLDispatchErrorText(const CString& member, const kv::office::CalcFault& fault);
