#include "platform/office/SpreadsheetService.h"

#include "platform/office/LibreOfficeService.h"
#include "platform/base/ChildProcess.h"
#include "platform/base/FileOps.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <thread>

extern char** environ;

namespace kv::office {
namespace fs = std::filesystem;

namespace {
std::string CalcEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

std::vector<std::string> CalcFields(const std::string& line) {
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\t') {
            fields.emplace_back();
        } else if (c == '\\' && i + 1 < line.size()) {
            const char n = line[++i];
            fields.back() += n == 't' ? '\t' : n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

CalcFaultKind CalcFaultOf(const std::string& code) {
    static const std::pair<const char*, CalcFaultKind> kinds[] = {
        {"member", CalcFaultKind::MemberNotFound},   {"param", CalcFaultKind::ParameterNotFound},
        {"type", CalcFaultKind::TypeMismatch},       {"name", CalcFaultKind::UnknownName},
        {"nonamed", CalcFaultKind::NoNamedArguments}, {"exc", CalcFaultKind::Exception},
        {"overflow", CalcFaultKind::Overflow},       {"count", CalcFaultKind::BadParameterCount},
        {"optional", CalcFaultKind::ParameterNotOptional},
    };
    for (const auto& [name, kind] : kinds) {
        if (code == name) {
            return kind;
        }
    }
    return CalcFaultKind::Unknown;
}

bool CalcNumber(const std::string& text, long long& n) {
    if (text.empty() || text.size() > 20) {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    n = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && end != nullptr && *end == 0;
}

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
    const fs::path real = fs::canonical(fs::u8path(soffice.ToUtf8()), ec);
    if (ec) {
        return false;
    }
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

SpreadsheetService::SpreadsheetService(int timeLimitSeconds) : m_timeLimit(timeLimitSeconds) {}

SpreadsheetService::~SpreadsheetService() { End(); }

CString SpreadsheetService::FindPython() {
    if (const char* own = std::getenv("KV_PYTHON"); own != nullptr && *own != 0) {
        return access(own, X_OK) == 0 ? CString::FromUtf8(own) : CString();
    }
    // The system's Python carries the office suite's bridge; one found first in PATH may not.
    for (const char* candidate : {"/usr/bin/python3", "/usr/local/bin/python3"}) {
        if (access(candidate, X_OK) == 0) {
            return CString::FromUtf8(candidate);
        }
    }
    return CString();
}

std::string SpreadsheetService::RequestLine(int object, CalcCallKind kind, const CString& member,
                                            const std::vector<CalcArgument>& args) {
    static const char* const kinds[] = {"get", "put", "method"};
    std::string line = "CALL\t";
    line.append(std::to_string(object)).append("\t").append(kinds[static_cast<int>(kind)]).append("\t");
    line.append(CalcEscape(member.ToUtf8())).append("\t").append(std::to_string(args.size()));
    for (const CalcArgument& a : args) {
        line.append("\t").append(CalcEscape(a.name.ToUtf8())).append("\t");
        switch (a.value.kind) {
        case CalcValue::Kind::Int: line.append("i\t").append(std::to_string(a.value.number)); break;
        case CalcValue::Kind::Bool: line.append(a.value.number != 0 ? "b\t1" : "b\t0"); break;
        case CalcValue::Kind::String: line.append("s\t").append(CalcEscape(a.value.text.ToUtf8())); break;
        case CalcValue::Kind::Object: line.append("o\t").append(std::to_string(a.value.number)); break;
        case CalcValue::Kind::Empty: line.append("s\t"); break;
        }
    }
    line.append("\n");
    return line;
}

bool SpreadsheetService::ParseReply(const std::string& line, CalcValue& result, CalcFault& fault) {
    result = CalcValue();
    fault = CalcFault();
    const std::vector<std::string> f = CalcFields(line);
    if (f[0] == "OK" && f.size() == 3 && f[1].size() == 1) {
        long long n = 0;
        switch (f[1][0]) {
        case 'e': return true;
        case 's': result = CalcValue::String(CString::FromUtf8(f[2])); return true;
        case 'i':
        case 'b':
        case 'o':
            if (!CalcNumber(f[2], n)) {
                break;
            }
            result.kind = f[1][0] == 'i' ? CalcValue::Kind::Int
                          : f[1][0] == 'b' ? CalcValue::Kind::Bool
                                           : CalcValue::Kind::Object;
            result.number = result.kind == CalcValue::Kind::Bool ? (n != 0 ? 1 : 0) : n;
            if (result.kind == CalcValue::Kind::Object && (n <= 0 || n > 0x7fffffff)) {
                break;
            }
            return true;
        default: break;
        }
    } else if (f[0] == "ERR" && f.size() == 4) {
        long long n = 0;
        fault.kind = CalcFaultOf(f[1]);
        fault.argument = CalcNumber(f[2], n) && n >= 0 && n < 1000 ? static_cast<int>(n) : 0;
        fault.description = CString::FromUtf8(f[3]);
        return false;
    }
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
    m_headless = !visible || CalcHeadlessAsked();
    if (!m_headless && !CalcHasDesktop()) {
        error = u"there is no desktop to show the spreadsheet on";
        return CalcStart::CannotStart;
    }
    if (!m_headless && !CalcHasWindowSystem(soffice)) {
        error = u"the installed LibreOffice cannot open windows (install libreoffice-calc)";
        return CalcStart::CannotStart;
    }
    std::error_code ec;
    const fs::path base = tempFolder.IsEmpty() ? fs::temp_directory_path(ec) : fs::u8path(tempFolder.ToUtf8());
    fs::create_directories(base, ec);
    m_folder = kv::CreateTempFolder(CString::FromUtf8(base.string()), u"calc-");
    if (m_folder.IsEmpty()) {
        error = u"no temporary folder can be made for the spreadsheet";
        return CalcStart::CannotStart;
    }
    const std::string folder = m_folder.ToUtf8() + "/";
    fs::create_directories(folder + "pictures", ec);
    {
        std::ofstream script(folder + "calc_bridge.py", std::ios::binary);
        script << kCalcBridgeScript;
        if (!script) {
            error = u"the spreadsheet helper cannot be written";
            End();
            return CalcStart::CannotStart;
        }
    }
    // The pipe's name only has to be unique on this machine while the session lives.
    const std::string pipe = "kvcalc" + std::to_string(getpid()) + "_" + fs::u8path(m_folder.ToUtf8()).filename().string();
    std::vector<std::string> args = {python.ToUtf8(), folder + "calc_bridge.py", soffice.ToUtf8(),
                                     folder + "profile", pipe, folder + "pictures", m_headless ? "1" : "0",
                                     std::to_string(m_timeLimit)};
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    int in[2];
    int out[2];
    if (pipe2(in, O_CLOEXEC) != 0) {
        error = u"the spreadsheet helper cannot be started";
        End();
        return CalcStart::CannotStart;
    }
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        error = u"the spreadsheet helper cannot be started";
        End();
        return CalcStart::CannotStart;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const pid_t pid = SpawnInOwnGroup(argv.data(), &actions);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    m_toChild = in[1];
    m_fromChild = out[0];
    if (pid < 0) {
        error = u"the spreadsheet helper cannot be started";
        End();
        return CalcStart::CannotStart;
    }
    m_pid = pid;
    std::string first;
    if (!ReadLine(first, m_timeLimit) || first != "READY") {
        const bool noBridge = first == "NOUNO";
        error = noBridge ? u"the LibreOffice bridge for Python (python3-uno) is not installed"
                : first == "NOSTART" ? u"LibreOffice Calc did not start"
                                     : u"LibreOffice Calc did not answer in time";
        End();
        return noBridge ? CalcStart::NotInstalled : CalcStart::CannotStart;
    }
    return CalcStart::Started;
}

bool SpreadsheetService::ReadLine(std::string& line, int seconds) {
    line.clear();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        const std::size_t end = m_pending.find('\n');
        if (end != std::string::npos) {
            line = m_pending.substr(0, end);
            m_pending.erase(0, end + 1);
            return true;
        }
        if (m_fromChild < 0 || m_pending.size() > (64u << 20)) {
            return false;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd p{m_fromChild, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), 1000)));
        if (ready < 0 && errno != EINTR) {
            return false;
        }
        if (ready <= 0) {
            continue;
        }
        char buffer[4096];
        const ssize_t n = read(m_fromChild, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        m_pending.append(buffer, static_cast<std::size_t>(n));
    }
}

bool SpreadsheetService::Send(const std::string& line, std::string& reply) {
    if (m_pid <= 0 || m_toChild < 0) {
        return false;
    }
    // A helper that went away must not end the program with SIGPIPE: the signal is held back
    // for the write and a pending one is taken before it is let through again.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t old;
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &old);
    std::size_t done = 0;
    bool written = true;
    while (done < line.size()) {
        const ssize_t n = write(m_toChild, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            written = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (!written) {
        const timespec none{0, 0};
        while (sigtimedwait(&pipeSignal, nullptr, &none) == SIGPIPE) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    return written && ReadLine(reply, m_timeLimit);
}

bool SpreadsheetService::Call(int object, CalcCallKind kind, const CString& member,
                              const std::vector<CalcArgument>& args, CalcValue& result, CalcFault& fault) {
    std::string reply;
    if (!Send(RequestLine(object, kind, member, args), reply)) {
        result = CalcValue();
        fault = CalcFault{CalcFaultKind::Unknown, 0, u"The spreadsheet program does not answer."};
        return false;
    }
    return ParseReply(reply, result, fault);
}

void SpreadsheetService::Release(int object) {
    std::string reply;
    Send("RELEASE\t" + std::to_string(object) + "\n", reply);
}

void SpreadsheetService::End() {
    if (m_toChild >= 0) {
        close(m_toChild); // the helper ends Calc and itself when its input ends
        m_toChild = -1;
    }
    if (m_pid > 0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        int status = 0;
        while (waitpid(m_pid, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // Whatever is left of the group (Calc's own processes included) ends with it, and has
        // ended before the session's folder is removed.
        EndProcessGroup(m_pid, 10000);
        while (waitpid(m_pid, &status, WNOHANG) == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        m_pid = -1;
    }
    if (m_fromChild >= 0) {
        close(m_fromChild);
        m_fromChild = -1;
    }
    m_pending.clear();
    if (!m_folder.IsEmpty()) {
        std::error_code ec;
        fs::remove_all(fs::u8path(m_folder.ToUtf8()), ec);
        m_folder.Empty();
    }
}
} // namespace kv::office
