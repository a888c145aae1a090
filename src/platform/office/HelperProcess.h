// A helper script run by Python in a process group of its own, spoken to one line at a time on its
// standard input and output, with a session folder of its own that End removes. Closing its input
// asks it to end; whatever is left of its group is ended after a grace time.
#pragma once

#include "platform/base/strings/CString.h"

#include <sys/types.h>

#include <string>
#include <vector>

namespace kv::office {
class HelperProcess {
public:
    explicit HelperProcess(int timeLimitSeconds) : m_timeLimit(timeLimitSeconds) {}
    ~HelperProcess() { End(); }
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;

    // Makes the session folder (prefix + random letters) under base (the system's temporary
    // folder when empty) and writes the script into it, with office_bridge.py, which the office
    // helpers share; its path (ends without '/'), or empty.
    CString MakeFolder(const CString& base, const CString& prefix, const char* scriptName,
                       const char* scriptText);
    // Starts the argument vector (python, the script, its arguments); false when it cannot start.
    bool Spawn(std::vector<std::string> args);
    bool IsRunning() const { return m_pid > 0; }
    const CString& Folder() const { return m_folder; }

    // One line without its line end, waiting at most the seconds (false on time-out or end).
    bool ReadLine(std::string& line, int seconds);
    // Writes the line (which ends in '\n') and reads the reply within the time limit.
    bool Send(const std::string& line, std::string& reply);
    void End();

    // The Python program that has the office suite's UNO bridge (KV_PYTHON overrides), or empty.
    static CString FindPython();
    // A field escaped for a tab-separated line (\, tab, CR, LF) and the fields of such a line.
    static std::string Escape(const std::string& text);
    static std::vector<std::string> Fields(const std::string& line);

private:
    int m_timeLimit;
    CString m_folder;
    pid_t m_pid = -1;
    int m_toChild = -1;
    int m_fromChild = -1;
    std::string m_pending;
};
// The module the office helper scripts share (office_bridge.py).
extern const char* const kOfficeBridgeScript;
} // namespace kv::office
