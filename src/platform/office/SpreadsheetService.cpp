/*
 * Runs a spreadsheet program through a Python helper process and exchanges lines of tab-separated
 * text with it, one reply to each request. Start checks the programs and the desktop, makes the
 * session folder, spawns the helper and waits for its first line. Call then builds a line with
 * RequestLine, sends it and lets ParseReply turn the answer into a value or a fault. Objects of
 * the other side are known here only by number. Start begins with End, so a service holds one
 * session at most.
 */
#include "platform/office/SpreadsheetService.h"

#include "platform/office/LibreOfficeService.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace kv::office {
namespace fs = std::filesystem;

namespace {
// Translates the code field of an ERR reply. A code missing from the table becomes Unknown, so the
// call is still reported as failed.
CalcFaultKind CalcFaultOf(const std::string& code) {
    static const std::pair<const char*, CalcFaultKind> kinds[] = {
        {"member", CalcFaultKind::MemberNotFound},
        {"param", CalcFaultKind::ParameterNotFound},
        {"type", CalcFaultKind::TypeMismatch},
        {"name", CalcFaultKind::UnknownName},
        {"nonamed", CalcFaultKind::NoNamedArguments},
        {"exc", CalcFaultKind::Exception},
        {"overflow", CalcFaultKind::Overflow},
        {"count", CalcFaultKind::BadParameterCount},
        {"optional", CalcFaultKind::ParameterNotOptional},
    };
    for (const auto& [name, kind] : kinds) {
        if (code == name) {
            return kind;
        }
    }
    return CalcFaultKind::Unknown;
}

// Twenty characters is just enough for the longest value, -9223372036854775808. Trailing text
// fails through *end, so "12x" is refused, and a value out of range fails through errno. n may
// have been changed even when the result is false.
bool CalcNumber(const std::string& text, long long& n) {
    if (text.empty() || text.size() > 20) {
        return false;
    }
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an older error would
    // otherwise make a good number fail.
    errno = 0;
    n = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && end != nullptr && *end == 0;
}

// A variable that is set but empty counts as no desktop.
bool CalcHasDesktop() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* v = std::getenv(name); v != nullptr && *v != 0) {
            return true;
        }
    }
    return false;
}

// Whether the LibreOffice of the program can open windows: its program folder holds a window
// system plug-in (the no-GUI packages have none and only run headless).
bool CalcHasWindowSystem(const CString& soffice) {
    std::error_code ec;
    // Links are resolved first, because the plug-ins lie beside the real program and not beside a
    // link to it in some bin folder.
    const fs::path real = fs::canonical(fs::u8path(soffice.ToUtf8()), ec);
    if (ec) {
        return false;
    }
    // With ec given, a folder that cannot be opened yields an empty range, and the answer is
    // false.
    for (const auto& entry : fs::directory_iterator(real.parent_path(), ec)) {
        if (entry.path().filename().string().rfind("libvclplug_", 0) == 0) {
            return true;
        }
    }
    return false;
}

bool CalcHeadlessAsked() {
    const char* v = std::getenv("KV_CALC_HEADLESS");
    return v != nullptr && std::string(v) == "1";
}
} // namespace

SpreadsheetService::SpreadsheetService(int timeLimitSeconds)
    : m_timeLimit(timeLimitSeconds), m_process(timeLimitSeconds) {}

SpreadsheetService::~SpreadsheetService() {
    End();
}

// The line has five fields (CALL, object number, kind, member, argument count) and three more for
// each argument: name, type letter, value. Two arguments therefore make eleven fields. Names and
// texts pass through Escape because a raw tab or line break in them would shift the fields or end
// the request early.
std::string SpreadsheetService::RequestLine(int object, CalcCallKind kind, const CString& member,
                                            const std::vector<CalcArgument>& args) {
    // Indexed by the value of CalcCallKind, so the order here must follow that enum.
    static const char* const kinds[] = {"get", "put", "method"};
    std::string line = "CALL\t";
    line.append(std::to_string(object)).append("\t").append(kinds[static_cast<int>(kind)]).append("\t");
    line.append(HelperProcess::Escape(member.ToUtf8())).append("\t").append(std::to_string(args.size()));
    for (const CalcArgument& a : args) {
        line.append("\t").append(HelperProcess::Escape(a.name.ToUtf8())).append("\t");
        switch (a.value.kind) {
        case CalcValue::Kind::Int:
            line.append("i\t").append(std::to_string(a.value.number));
            break;
        case CalcValue::Kind::Bool:
            line.append(a.value.number != 0 ? "b\t1" : "b\t0");
            break;
        case CalcValue::Kind::String:
            line.append("s\t").append(HelperProcess::Escape(a.value.text.ToUtf8()));
            break;
        case CalcValue::Kind::Object:
            line.append("o\t").append(std::to_string(a.value.number));
            break;
        // Empty has no letter of its own and travels as a text without characters, which keeps the
        // three fields per argument.
        case CalcValue::Kind::Empty:
            line.append("s\t");
            break;
        }
    }
    line.append("\n");
    return line;
}

// Reads "OK, letter, value" or "ERR, code, argument, description". Both outputs are reset first,
// so nothing of an earlier call survives. Any other shape, an unknown letter or a bad number
// leaves the branches and ends in the common fault at the bottom.
bool SpreadsheetService::ParseReply(const std::string& line, CalcValue& result, CalcFault& fault) {
    result = CalcValue();
    fault = CalcFault();
    const std::vector<std::string> f = HelperProcess::Fields(line);
    if (f[0] == "OK" && f.size() == 3 && f[1].size() == 1) {
        long long n = 0;
        switch (f[1][0]) {
        // No value came back, yet the third field must still be present for the size test above.
        case 'e':
            return true;
        case 's':
            result = CalcValue::String(CString::FromUtf8(f[2]));
            return true;
        case 'i':
        case 'b':
        case 'o':
            if (!CalcNumber(f[2], n)) {
                break;
            }
            result.kind = f[1][0] == 'i'   ? CalcValue::Kind::Int
                          : f[1][0] == 'b' ? CalcValue::Kind::Bool
                                           : CalcValue::Kind::Object;
            result.number = result.kind == CalcValue::Kind::Bool ? (n != 0 ? 1 : 0) : n;
            // Object numbers go back out through int parameters, so they must lie between 1 and
            // 2147483647; 0 or 2147483648 makes the whole reply unreadable.
            if (result.kind == CalcValue::Kind::Object && (n <= 0 || n > 0x7fffffff)) {
                break;
            }
            return true;
        default:
            break;
        }
    } else if (f[0] == "ERR" && f.size() == 4) {
        long long n = 0;
        fault.kind = CalcFaultOf(f[1]);
        // An argument position outside 0 to 999, or one that is no number, becomes 0, while the
        // kind and description of the fault are kept.
        fault.argument = CalcNumber(f[2], n) && n >= 0 && n < 1000 ? static_cast<int>(n) : 0;
        fault.description = CString::FromUtf8(f[3]);
        return false;
    }
    // A refused object number has already been written to result, so it is cleared again here.
    result = CalcValue();
    fault.kind = CalcFaultKind::Unknown;
    fault.description = u"The spreadsheet program gave an answer that cannot be read.";
    return false;
}

CalcStart SpreadsheetService::Start(bool visible, const CString& tempFolder, CString& error) {
    End();
    const CString soffice = LibreOfficeService::FindProgram();
    const CString python = FindPython();
    if (soffice.IsEmpty() || python.IsEmpty()) {
        error = soffice.IsEmpty() ? u"LibreOffice (soffice) is not installed" : u"python3 is not installed";
        return CalcStart::NotInstalled;
    }
    // Settled before the two window checks, which a headless run skips.
    m_headless = !visible || CalcHeadlessAsked();
    if (!m_headless && !CalcHasDesktop()) {
        error = u"there is no desktop to show the spreadsheet on";
        return CalcStart::CannotStart;
    }
    if (!m_headless && !CalcHasWindowSystem(soffice)) {
        error = u"the installed LibreOffice cannot open windows (install libreoffice-calc)";
        return CalcStart::CannotStart;
    }
    m_folder = m_process.MakeFolder(tempFolder, u"calc-", "calc_bridge.py", kCalcBridgeScript);
    if (m_folder.IsEmpty()) {
        error = u"no temporary folder can be made for the spreadsheet";
        return CalcStart::CannotStart;
    }
    const std::string folder = m_folder.ToUtf8() + "/";
    std::error_code ec;
    fs::create_directories(folder + "pictures", ec);
    // The pipe's name only has to be unique on this machine while the session lives.
    const std::string pipe =
        "kvcalc" + std::to_string(getpid()) + "_" + fs::u8path(m_folder.ToUtf8()).filename().string();
    // The helper receives these by position, so a change of order or number needs the same change
    // in the script.
    if (!m_process.Spawn({python.ToUtf8(), folder + "calc_bridge.py", soffice.ToUtf8(), folder + "profile",
                          pipe, folder + "pictures", m_headless ? "1" : "0", std::to_string(m_timeLimit)})) {
        error = u"the spreadsheet helper cannot be started";
        End();
        return CalcStart::CannotStart;
    }
    std::string first;
    // The first line decides the start. NOUNO counts as not installed, since Python was found but
    // lacks the bridge; NOSTART and every other outcome, a timeout included, count as unable to
    // start. The process and folder already exist by now, hence End on failure.
    if (!m_process.ReadLine(first, m_timeLimit) || first != "READY") {
        const bool noBridge = first == "NOUNO";
        error = noBridge             ? u"the LibreOffice bridge for Python (python3-uno) is not installed"
                : first == "NOSTART" ? u"LibreOffice Calc did not start"
                                     : u"LibreOffice Calc did not answer in time";
        End();
        return noBridge ? CalcStart::NotInstalled : CalcStart::CannotStart;
    }
    return CalcStart::Started;
}

bool SpreadsheetService::Call(int object, CalcCallKind kind, const CString& member,
                              const std::vector<CalcArgument>& args, CalcValue& result, CalcFault& fault) {
    std::string reply;
    // A helper that is gone or silent is reported as an ordinary fault, so callers handle one kind
    // of failure. ParseReply is not reached here, so result is reset by hand.
    if (!m_process.Send(RequestLine(object, kind, member, args), reply)) {
        result = CalcValue();
        fault = CalcFault{CalcFaultKind::Unknown, 0, u"The spreadsheet program does not answer."};
        return false;
    }
    return ParseReply(reply, result, fault);
}

// Makes the same exchange as Call but drops both the answer and the outcome of Send, so a failed
// release goes unnoticed.
void SpreadsheetService::Release(int object) {
    std::string reply;
    m_process.Send("RELEASE\t" + std::to_string(object) + "\n", reply);
}

// Also runs when nothing was started: at the top of Start, after a failed start and from the
// destructor. m_headless is left as it was.
void SpreadsheetService::End() {
    m_process.End();
    m_folder.Empty();
}

CString SpreadsheetService::FindPython() {
    return HelperProcess::FindPython();
}

} // namespace kv::office
