/*
 * Drives a spreadsheet program by the names of its members. The Push methods collect arguments in
 * tables that belong to the object, CallMember sends them to the spreadsheet service, and the
 * answer comes back in an XLVariant. Leftover arguments would go out with the next call, so the
 * workbook operations start with ClearArguments. Objects are numbers that stand for references:
 * one received from a call has to be given back through FreeVariant or ReleaseReference while the
 * service still exists. LaunchExcel must succeed before the operations can do anything, and
 * ReleaseObjects undoes it.
 */
#include "dialogs/excelchart/XLAutomation.h"

#include "platform/base/system/MessageBox.h"
#include "shell/ProcessTempFolder.h"

using kv::office::CalcArgument;
using kv::office::CalcCallKind;
using kv::office::CalcFault;
using kv::office::CalcFaultKind;
using kv::office::CalcStart;
using kv::office::CalcValue;

const char16_t* const kXLFailedCaption = u"Failed";
const char16_t* const kXLOleErrorCaption = u"OLE Error";

namespace {
// In seconds, shared by all CXLAutomation objects. LaunchExcel reads it when it makes the service,
// so a limit meant for the start has to be set before the object is constructed.
int g_xlTimeLimit = 120;

void XLStopBox(const CString& text, const CString& caption) {
    kv::GetMessageBoxService().Show(kv::MessageBoxRequest{text, caption, MB_OK | MB_ICONSTOP});
}

// Put is tested first and wins over the other flags. Method wins over get, so DISPATCH_METHOD |
// DISPATCH_PROPERTYGET (1 | 2 = 3) becomes Method. Flags with neither put nor method, 0 included,
// become Get.
CalcCallKind XLCallKind(WORD flags) {
    if (flags & DISPATCH_PROPERTYPUT) {
        return CalcCallKind::Put;
    }
    return (flags & DISPATCH_METHOD) ? CalcCallKind::Method : CalcCallKind::Get;
}

CalcValue XLValueOf(const XLVariant& v) {
    switch (v.vt) {
    case VT_I2:
    case VT_I4:
    case VT_ERROR:
        // Short, long and error values share lVal, so one read serves the three types.
        return CalcValue::Int(v.lVal);
    case VT_BOOL:
        return CalcValue::Bool(v.lVal != 0);
    case VT_BSTR:
        return CalcValue::String(v.bstrVal);
    case VT_DISPATCH:
        return CalcValue::Object(v.pdispVal);
    default:
        return CalcValue();
    }
}

// The reverse of XLValueOf. What the variant held is dropped without a release, so it must not be
// the last holder of an object number. An object answer passes its number to the caller, who then
// has to release it. An Empty answer leaves pdispVal at 0, which CallMember refuses as an object.
void XLStore(const CalcValue& value, XLVariant& into) {
    CXLAutomation::ResetVariant(into);
    switch (value.kind) {
    case CalcValue::Kind::Int:
        into.vt = VT_I4;
        into.lVal = static_cast<long>(value.number);
        break;
    case CalcValue::Kind::Bool:
        into.vt = VT_BOOL;
        into.lVal = value.number != 0 ? -1 : 0;
        break;
    case CalcValue::Kind::String:
        into.vt = VT_BSTR;
        into.bstrVal = value.text;
        break;
    case CalcValue::Kind::Object:
        into.vt = VT_DISPATCH;
        into.pdispVal = static_cast<XLDispatch>(value.number);
        break;
    case CalcValue::Kind::Empty:
        break;
    }
}
} // namespace

// An exception without a description, raised by "Add", reads "Add: Error 0: <<No Description>>"; a
// type mismatch in argument 2 reads "Add: Type mismatch, argument 2." None and Unknown leave the
// switch and get the general text at the end.
CString XLDispatchErrorText(const CString& member, const CalcFault& fault) {
    switch (fault.kind) {
    case CalcFaultKind::MemberNotFound:
        return CString::Formatted(u"%s: method or property not found.", member);
    case CalcFaultKind::ParameterNotFound:
        return CString::Formatted(u"%s: Argument not found, argument %d.", member, fault.argument);
    case CalcFaultKind::TypeMismatch:
        return CString::Formatted(u"%s: Type mismatch, argument %d.", member, fault.argument);
    case CalcFaultKind::UnknownName:
        return CString::Formatted(u"%s: Unknown name or named argument.", member);
    case CalcFaultKind::NoNamedArguments:
        return CString::Formatted(u"%s: Object implementation does not support named arguments.", member);
    case CalcFaultKind::Exception:
        return CString::Formatted(u"%s: Error %d: ", member, 0) +
               (fault.description.IsEmpty() ? CString(u"<<No Description>>") : fault.description);
    case CalcFaultKind::Overflow:
        return CString::Formatted(u"%s: Overflow while coercing argument values.", member);
    case CalcFaultKind::BadParameterCount:
        return CString::Formatted(u"%s: Incorrect number of arguments.", member);
    case CalcFaultKind::ParameterNotOptional:
        return CString::Formatted(u"%s: Missing a required parameter.", member);
    case CalcFaultKind::None:
    case CalcFaultKind::Unknown:
        break;
    }
    return CString::Formatted(u"%s: Unknown error occured.", member);
}

// Zero and negative values bring back the default: SetTimeLimit(0) and SetTimeLimit(-5) both give
// 120.
void CXLAutomation::SetTimeLimit(int seconds) {
    g_xlTimeLimit = seconds > 0 ? seconds : 120;
}

// The order matters: the tables must be empty before the first push, and the program must run
// before it can be shown or given a workbook. The steps' results are not passed on. After a failed
// launch m_pXLApp is still 0 and the last two steps return FALSE at once; HasApplication tells the
// caller, but says nothing about whether the workbook was made.
CXLAutomation::CXLAutomation(BOOL bVisible) {
    ResetArgumentTables();
    InitializeOle();
    LaunchExcel();
    ShowExcel(bVisible);
    NewWorkbook();
}

// Ends the service without calling Quit first. After QuitExcel the handles are 0 and the service
// is gone, so nothing is left to do here.
CXLAutomation::~CXLAutomation() {
    ReleaseObjects();
}

BOOL CXLAutomation::InitializeOle() {
    // Nothing to initialise: the spreadsheet service is a child process started by LaunchExcel.
    return TRUE;
}

// A second call while the program runs returns TRUE and starts nothing. m_pXLApp is set only once
// Start reports Started, and the service is dropped on any other outcome, so on return both are
// present or both are missing.
BOOL CXLAutomation::LaunchExcel() {
    if (m_pXLApp != 0) {
        return TRUE;
    }
    m_service = std::make_unique<kv::office::SpreadsheetService>(g_xlTimeLimit);
    CString reason;
    const CalcStart started = m_service->Start(true, kv::GetProcessTempFolder(), reason);
    if (started != CalcStart::Started) {
        m_service.reset();
        XLStopBox(started == CalcStart::NotInstalled
                      ? CString(u"Cannot obtain CLSID from ProgID")
                      : CString(u"Cannot start an instance of Excel for Automation."),
                  kXLFailedCaption);
        return FALSE;
    }
    m_pXLApp = kv::office::SpreadsheetService::kApplication;
    return TRUE;
}

// A missing object or service gives FALSE without a message, even with option 0. Option 3 has bit
// 2 set and so is silent and clears, like 2. With 0 or 1 the arguments stay in the tables, and the
// caller has to clear them before pushing those of another call.
BOOL CXLAutomation::CallMember(XLDispatch object, const CString& member, XLVariant* result, WORD wFlags,
                               int options) {
    if (object == 0 || !m_service) {
        if (options & 2) {
            ClearArguments();
        }
        return FALSE;
    }
    m_awszNames[0] = member;
    // Emptied before the call, so a failure in the service leaves VT_EMPTY and not an older
    // answer. A call refused above leaves the result as it was.
    if (result != nullptr) {
        ResetVariant(*result);
    }
    if (wFlags & DISPATCH_PROPERTYPUT) {
        result = nullptr; // a put answers nothing
    }
    std::vector<CalcArgument> args;
    // Named arguments were collected after the names table's entry 0, in the order added.
    for (int i = 0; i < m_nArgCount; ++i) {
        CalcArgument a;
        // Names are matched by position: the first m_nNamedArgCount slots get them. Named
        // arguments therefore have to be pushed before unnamed ones; with one unnamed and then one
        // named, slot 0 would go out under the name meant for slot 1.
        if (i < m_nNamedArgCount) {
            a.name = m_awszNames[i + 1];
        }
        a.value = XLValueOf(m_aVargs[i]);
        args.push_back(std::move(a));
    }
    CalcValue value;
    CalcFault fault;
    const bool ok = m_service->Call(object, XLCallKind(wFlags), member, args, value, fault);
    // Done before the outcome is looked at, so success and failure both leave the tables empty.
    if (options & 2) {
        ClearArguments();
    }
    if (!ok) {
        if (options == 0) {
            ReportDispatchError(member, fault);
        }
        return FALSE;
    }
    if (result != nullptr) {
        XLStore(value, *result);
    } else if (value.kind == CalcValue::Kind::Object) {
        // The caller gets no result, so nobody else would know this number and the reference could
        // not be released later.
        m_service->Release(static_cast<int>(value.number));
    }
    return TRUE;
}

void CXLAutomation::ReportDispatchError(const CString& member, const CalcFault& fault) {
    XLStopBox(XLDispatchErrorText(member, fault), kXLOleErrorCaption);
}

namespace {
// The slot an argument goes into, with its name when it has one; false when the tables are full.
bool XLNextSlot(int count, int named, const CString& name) {
    // The names table has one entry more than the argument table. Entry 0 belongs to the member's
    // name, so ten named arguments fill entries 1 to 10.
    return count < kXLMaxArguments && (name.IsEmpty() || named < kXLMaxArguments);
}
} // namespace

// The slot is counted before its value is written, so the caller has to fill it in before the next
// CallMember. The pointer leads into m_aVargs, and the same slot is handed out again after
// ClearArguments.
XLVariant* CXLAutomation::NextArgument(const CString& name, WORD flags, VARTYPE type) {
    if (!XLNextSlot(m_nArgCount, m_nNamedArgCount, name)) {
        return nullptr;
    }
    XLVariant& slot = m_aVargs[m_nArgCount];
    ResetVariant(slot);
    slot.vt = type;
    m_awFlags[m_nArgCount] = flags;
    if (!name.IsEmpty()) {
        m_awszNames[++m_nNamedArgCount] = name;
    }
    ++m_nArgCount;
    return &slot;
}

// The value goes into lVal just as for a long, and XLValueOf sends both as Int. FALSE means the
// table was full and the argument was not added; the other Push methods answer the same way.
BOOL CXLAutomation::PushShortArgument(const CString& name, WORD flags, short value) {
    XLVariant* slot = NextArgument(name, flags, VT_I2);
    if (slot != nullptr) {
        slot->lVal = value;
    }
    return slot != nullptr;
}

BOOL CXLAutomation::PushLongArgument(const CString& name, WORD flags, long value) {
    XLVariant* slot = NextArgument(name, flags, VT_I4);
    if (slot != nullptr) {
        slot->lVal = value;
    }
    return slot != nullptr;
}

BOOL CXLAutomation::PushBoolArgument(const CString& name, WORD flags, BOOL value) {
    XLVariant* slot = NextArgument(name, flags, VT_BOOL);
    if (slot != nullptr) {
        slot->lVal = value ? -1 : 0;
    }
    return slot != nullptr;
}

BOOL CXLAutomation::PushStringArgument(const CString& name, WORD flags, const CString& value) {
    XLVariant* slot = NextArgument(name, flags, VT_BSTR);
    if (slot != nullptr) {
        slot->bstrVal = value;
    }
    return slot != nullptr;
}

// Bit 1 of a slot's flags means the object in it belongs to someone else: the slot is emptied
// without a release. With the bit clear, FreeVariant gives the object back, so an object that is
// needed after the call has to be pushed with the bit set.
void CXLAutomation::ClearArguments() {
    for (int i = 0; i < m_nArgCount; ++i) {
        if (m_awFlags[i] & 1) {
            ResetVariant(m_aVargs[i]);
        } else {
            FreeVariant(m_aVargs[i]);
        }
        m_awFlags[i] = 0;
    }
    // Starts at 1 because entry 0 holds the last member's name, which the next call overwrites.
    for (int i = 1; i <= m_nNamedArgCount; ++i) {
        m_awszNames[i].Empty();
    }
    m_nArgCount = 0;
    m_nNamedArgCount = 0;
}

// Unlike ClearArguments this releases nothing. That suits the constructor, where no slot can hold
// an object yet.
void CXLAutomation::ResetArgumentTables() {
    m_nArgCount = 0;
    m_nNamedArgCount = 0;
    for (int i = 0; i < kXLMaxArguments; ++i) {
        ResetVariant(m_aVargs[i]);
        m_awFlags[i] = 0;
    }
    for (CString& name : m_awszNames) {
        name.Empty();
    }
}

// Only forgets the content. An object number held here is lost without a release, so owned ones go
// through FreeVariant.
void CXLAutomation::ResetVariant(XLVariant& v) {
    v = XLVariant();
}

// An unknown type brings up a message but is emptied all the same. Since the variant ends as
// VT_EMPTY, freeing it again does nothing.
void CXLAutomation::FreeVariant(XLVariant& v) {
    switch (v.vt) {
    case VT_DISPATCH:
        if (v.pdispVal != 0 && m_service) {
            m_service->Release(v.pdispVal);
        }
        break;
    case VT_EMPTY:
    case VT_BSTR:
    case VT_I2:
    case VT_I4:
    case VT_R8:
    case VT_ERROR:
    case VT_BOOL:
        break;
    default:
        XLStopBox(CString(u"ReleaseVariant: Unknown type"), kXLFailedCaption);
        break;
    }
    ResetVariant(v);
}

// The application's number is a constant and not the answer to a call, so it is not released here.
// The handle becomes 0 in every case, which makes a repeated call harmless.
void CXLAutomation::ReleaseReference(XLDispatch& object) {
    if (object != 0 && object != kv::office::SpreadsheetService::kApplication && m_service) {
        m_service->Release(object);
    }
    object = 0;
}

// References go back first, because releasing them needs the service. The chart handle is just
// zeroed: CopyActiveChart releases the chart through its own variant. With m_pXLApp at 0,
// LaunchExcel can start a new service afterwards.
void CXLAutomation::ReleaseObjects() {
    m_pXLApp = 0;
    ReleaseReference(m_pXLWorkbooks);
    ReleaseReference(m_pXLWorksheet);
    ReleaseReference(m_pXLWorkbook);
    m_pXLChart = 0;
    if (m_service) {
        m_service->End(); // the program ends when the last reference to it goes
        m_service.reset();
    }
}

BOOL CXLAutomation::ShowExcel(BOOL bVisible) {
    if (m_pXLApp == 0) {
        return FALSE;
    }
    ClearArguments();
    PushBoolArgument(CString(), 0, bVisible);
    return CallMember(m_pXLApp, u"Visible", nullptr, DISPATCH_PROPERTYPUT, 2);
}

// A failing Quit is shown to the user but changes nothing else: the references and the service go
// either way. The answer is TRUE also when no program was running.
BOOL CXLAutomation::QuitExcel() {
    if (m_pXLApp == 0) {
        return TRUE;
    }
    ClearArguments();
    CallMember(m_pXLApp, u"Quit", nullptr, DISPATCH_METHOD, 0);
    ReleaseObjects();
    return TRUE;
}

// Goes from the application to its Workbooks, adds a workbook there and takes its sheet number 1.
// If only the last step fails, m_pXLWorkbook stays set without a worksheet.
BOOL CXLAutomation::NewWorkbook() {
    if (m_pXLApp == 0) {
        return FALSE;
    }
    ClearArguments();
    XLVariant workbooks;
    if (!CallMember(m_pXLApp, u"Workbooks", &workbooks, DISPATCH_PROPERTYGET, 0)) {
        return FALSE;
    }
    PushShortArgument(u"Template", 0, static_cast<short>(xlWBATWorksheet));
    XLVariant workbook;
    const BOOL added = CallMember(workbooks.pdispVal, u"Add", &workbook, DISPATCH_METHOD, 0);
    // Option 0 left the Template argument in the table. Without this the Worksheets call would
    // receive it together with the sheet number.
    ClearArguments();
    FreeVariant(workbooks);
    if (!added) {
        return FALSE;
    }
    m_pXLWorkbook = workbook.pdispVal;
    PushShortArgument(CString(), 0, 1);
    XLVariant worksheet;
    const BOOL got = CallMember(m_pXLWorkbook, u"Worksheets", &worksheet, DISPATCH_PROPERTYGET, 0);
    ClearArguments();
    if (!got) {
        return FALSE;
    }
    m_pXLWorksheet = worksheet.pdispVal;
    return TRUE;
}

// The opened workbook and its first sheet are both obtained before the current ones are touched,
// so a failure up to there leaves the current workbook in place.
BOOL CXLAutomation::OpenWorkbook(const CString& path) {
    if (m_pXLApp == 0 || path.IsEmpty()) {
        return FALSE;
    }
    ClearArguments();
    XLVariant workbooks;
    if (!CallMember(m_pXLApp, u"Workbooks", &workbooks, DISPATCH_PROPERTYGET, 0)) {
        return FALSE;
    }
    ReleaseReference(m_pXLWorkbooks);
    m_pXLWorkbooks = workbooks.pdispVal;
    PushStringArgument(u"Filename", 0, path);
    XLVariant opened;
    if (!CallMember(m_pXLWorkbooks, u"Open", &opened, DISPATCH_PROPERTYGET, 2)) {
        return FALSE;
    }
    PushShortArgument(CString(), 0, 1);
    XLVariant worksheet;
    if (!CallMember(opened.pdispVal, u"Worksheets", &worksheet, DISPATCH_PROPERTYGET, 2)) {
        FreeVariant(opened);
        return FALSE;
    }
    // The new workbook made at the start goes; the opened one takes its place.
    CallMember(m_pXLWorkbook, u"Close", nullptr, DISPATCH_PROPERTYGET, 2);
    // Released only after Close, which still needs the old workbook's number.
    ReleaseReference(m_pXLWorksheet);
    ReleaseReference(m_pXLWorkbook);
    m_pXLWorkbook = opened.pdispVal;
    m_pXLWorksheet = worksheet.pdispVal;
    return TRUE;
}

// The worksheet test also covers the workbook, since a sheet is stored only after its workbook has
// answered the Worksheets call. The service answers CopyPicture with a string, the path handed to
// the caller; a call that succeeds without a path still counts as a failure.
BOOL CXLAutomation::CopyActiveChart(CString& pictureFile) {
    pictureFile.Empty();
    if (m_pXLWorksheet == 0) {
        return FALSE;
    }
    ClearArguments();
    XLVariant chart;
    if (!CallMember(m_pXLWorkbook, u"ActiveChart", &chart, DISPATCH_PROPERTYGET, 3) ||
        chart.vt != VT_DISPATCH || chart.pdispVal == 0) {
        return FALSE;
    }
    m_pXLChart = chart.pdispVal;
    for (int i = 0; i < 3; ++i) {
        PushLongArgument(CString(), 0, 2);
    }
    XLVariant picture;
    const BOOL copied = CallMember(m_pXLChart, u"CopyPicture", &picture, DISPATCH_METHOD, 3);
    // The variant and m_pXLChart hold the same number. It is released once, through the variant,
    // and the member is zeroed so that no stale handle stays behind.
    FreeVariant(chart);
    m_pXLChart = 0;
    if (copied && picture.vt == VT_BSTR) {
        pictureFile = picture.bstrVal;
    }
    return copied && !pictureFile.IsEmpty() ? TRUE : FALSE;
}

// Writes no file. It sets the workbook's Saved property, the one SaveWorkbookIfChanged reads to
// decide whether to save.
BOOL CXLAutomation::MarkWorkbookSaved() {
    if (m_pXLWorksheet == 0) {
        return FALSE;
    }
    ClearArguments();
    PushBoolArgument(CString(), 0, TRUE);
    return CallMember(m_pXLWorkbook, u"Saved", nullptr, DISPATCH_PROPERTYPUT, 3);
}

BOOL CXLAutomation::SaveWorkbookAs(const CString& fileName, int /*format*/, const CString& password,
                                   const CString& writeResPassword, BOOL readOnlyRecommended,
                                   BOOL createBackup) {
    if (m_pXLWorkbook == 0) {
        return FALSE;
    }
    ClearArguments();
    // The five arguments all carry names, which fill entries 1 to 5 of the names table, so each
    // value is sent with its own name.
    PushBoolArgument(u"CreateBackup", 0, createBackup);
    PushBoolArgument(u"ReadOnlyRecommended", 0, readOnlyRecommended);
    PushStringArgument(u"WriteResPassword", 0, writeResPassword);
    PushStringArgument(u"Password", 0, password);
    PushStringArgument(u"FileName", 0, fileName);
    return CallMember(m_pXLWorkbook, u"SaveAs", nullptr, DISPATCH_METHOD, 2);
}

BOOL CXLAutomation::SaveWorkbookIfChanged() {
    if (m_pXLWorkbook == 0) {
        return FALSE;
    }
    ClearArguments();
    XLVariant saved;
    if (!CallMember(m_pXLWorkbook, u"Saved", &saved, DISPATCH_PROPERTYGET, 3)) {
        return FALSE;
    }
    // Only a Boolean TRUE skips the save. An answer of another type counts as changed, and the
    // workbook is saved.
    if (saved.vt == VT_BOOL && saved.lVal != 0) {
        return TRUE;
    }
    return CallMember(m_pXLWorkbook, u"Save", nullptr, DISPATCH_METHOD, 2);
}
