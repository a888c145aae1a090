// LibreOffice Calc as a running spreadsheet program the author works in: one service is one
// Calc process with a private profile, reached through its UNO bridge by a small Python helper
// (python3-uno) that answers the workbook members the program calls by name. Everything the run
// leaves (profile, helper, chart pictures) lies in one session folder that End removes.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/office/HelperProcess.h"

#include <sys/types.h>

#include <string>
#include <vector>

namespace kv::office {

// A value passed to or returned by a member.
struct CalcValue {
    enum class Kind { Empty, Int, Bool, String, Object };
    Kind kind = Kind::Empty;
    long long number = 0; // Int, Bool (0 or 1), Object (its number)
    CString text;         // String

    static CalcValue Int(long long n) { return {Kind::Int, n, {}}; }
    static CalcValue Bool(bool b) { return {Kind::Bool, b ? 1 : 0, {}}; }
    static CalcValue String(CString s) { return {Kind::String, 0, std::move(s)}; }
    static CalcValue Object(int n) { return {Kind::Object, n, {}}; }
};

struct CalcArgument {
    CString name; // empty for a positional argument
    CalcValue value;
};

// Why a call failed, in the kinds a dispatch interface reports.
enum class CalcFaultKind {
    None,
    MemberNotFound,
    ParameterNotFound,
    TypeMismatch,
    UnknownName,
    NoNamedArguments,
    Exception,
    Overflow,
    BadParameterCount,
    ParameterNotOptional,
    Unknown, // also: the program went away or did not answer in time
};

struct CalcFault {
    CalcFaultKind kind = CalcFaultKind::None;
    int argument = 0;
    CString description;
};

enum class CalcCallKind { Get, Put, Method };

enum class CalcStart {
    Started,
    NotInstalled, // no soffice, no Python with the UNO bridge
    CannotStart,  // installed, but it did not come up (no desktop to show it on, time limit ...)
};

class SpreadsheetService {
public:
    // The application object every session starts with.
    static constexpr int kApplication = 1;

    explicit SpreadsheetService(int timeLimitSeconds = 120);
    ~SpreadsheetService();
    SpreadsheetService(const SpreadsheetService&) = delete;
    SpreadsheetService& operator=(const SpreadsheetService&) = delete;

    // Starts Calc with its session folder under tempFolder. visible asks for Calc's window, which
    // needs a desktop (DISPLAY or WAYLAND_DISPLAY) and a LibreOffice with a window system;
    // KV_CALC_HEADLESS=1 runs it without a window in any case. The reason of a failure in error.
    CalcStart Start(bool visible, const CString& tempFolder, CString& error);
    bool IsRunning() const { return m_process.IsRunning(); }
    bool IsHeadless() const { return m_headless; }

    // Calls a member of an object the session handed out. False with the fault filled in.
    bool Call(int object, CalcCallKind kind, const CString& member, const std::vector<CalcArgument>& args,
              CalcValue& result, CalcFault& fault);
    // Forgets an object the program no longer holds.
    void Release(int object);
    // Ends the helper and Calc (after a Quit, waits briefly for them to end on their own) and
    // removes the session folder.
    void End();

    // The Python program that has the UNO bridge (KV_PYTHON overrides), or empty.
    static CString FindPython();

    // The request line of a call and the reading of a reply line (exposed for tests and fuzzing).
    static std::string RequestLine(int object, CalcCallKind kind, const CString& member,
                                   const std::vector<CalcArgument>& args);
    static bool ParseReply(const std::string& line, CalcValue& result, CalcFault& fault);

private:
    int m_timeLimit;
    bool m_headless = false;
    CString m_folder;
    HelperProcess m_process;
};

// The helper script the service runs.
extern const char* const kCalcBridgeScript;
} // namespace kv::office
