/*
 * Runs a helper as a child process and talks to it through two pipes, a line out and a line back.
 * The calls build on each other: MakeFolder writes the scripts, Spawn starts the child in its own
 * process group, Send writes a request and takes the reply through ReadLine, and End undoes all of
 * it. The process id, the two pipe ends, the unread input and the folder are the shared state, and
 * End resets each of them, so it can be called at any stage and more than once.
 */
#include "platform/office/HelperProcess.h"

#include "platform/base/files/FileOps.h"
#include "platform/base/system/ChildProcess.h"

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
#include <utility>

namespace kv::office {
namespace fs = std::filesystem;

CString HelperProcess::FindPython() {
    if (const char* own = std::getenv("KV_PYTHON"); own != nullptr && *own != 0) {
        // A KV_PYTHON that is set but cannot be executed gives an empty path; the system's Python
        // is not tried in its place.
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

std::string HelperProcess::Escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // A tab or line end inside a field would break the one-line, tab-separated protocol, so it is
    // sent as two characters. The backslash is doubled as well, which lets Fields tell a real tab
    // from the letters \t in the text.
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::vector<std::string> HelperProcess::Fields(const std::string& line) {
    // Starts with one field, so an empty line gives one empty field and not none. A real tab opens
    // the next field.
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\t') {
            fields.emplace_back();
        } else if (c == '\\' && i + 1 < line.size()) {
            // Takes the escaped character along with its backslash, so that \\t comes back as a
            // backslash and a t, not as a tab. An unknown escape gives the character itself, and a
            // lone backslash at the end of the line is kept.
            const char n = line[++i];
            fields.back() += n == 't' ? '\t' : n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

CString HelperProcess::MakeFolder(const CString& base, const CString& prefix, const char* scriptName,
                                  const char* scriptText) {
    // Ends an earlier session first, since its folder's path is about to be overwritten and could
    // no longer be removed.
    End();
    std::error_code ec;
    const fs::path root = base.IsEmpty() ? fs::temp_directory_path(ec) : fs::u8path(base.ToUtf8());
    fs::create_directories(root, ec);
    m_folder = kv::CreateTempFolder(CString::FromUtf8(root.string()), prefix);
    if (m_folder.IsEmpty()) {
        return CString();
    }
    for (const auto& [name, text] :
         {std::pair{scriptName, scriptText}, std::pair{"office_bridge.py", kOfficeBridgeScript}}) {
        std::ofstream script(m_folder.ToUtf8() + "/" + name, std::ios::binary);
        script << text;
        if (!script) {
            End();
            return CString();
        }
    }
    return m_folder;
}

bool HelperProcess::Spawn(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) {
        // The pointers lead into the strings of args, which must stay unchanged until the child
        // has been started.
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    int in[2];
    int out[2];
    // With O_CLOEXEC no other child keeps a copy of these ends; a stray copy of the write end
    // would hide the end of input from the helper. The dup2 actions below make descriptors 0 and 1
    // without that flag.
    if (pipe2(in, O_CLOEXEC) != 0) {
        return false;
    }
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const pid_t pid = SpawnInOwnGroup(argv.data(), &actions);
    posix_spawn_file_actions_destroy(&actions);
    // The child's ends are closed here so that ReadLine sees the end of the output once the child
    // is gone.
    close(in[0]);
    close(out[1]);
    // Stored before the result is checked, so that End closes both pipes after a failed start too.
    m_toChild = in[1];
    m_fromChild = out[0];
    if (pid < 0) {
        return false;
    }
    m_pid = pid;
    return true;
}

bool HelperProcess::ReadLine(std::string& line, int seconds) {
    line.clear();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        // One read may bring several lines or part of one. What follows the first line end stays
        // in m_pending for the next call, and a line already there is returned without looking at
        // the clock.
        const std::size_t end = m_pending.find('\n');
        if (end != std::string::npos) {
            line = m_pending.substr(0, end);
            m_pending.erase(0, end + 1);
            return true;
        }
        // More than 64 MiB without a line end counts as a failure, which bounds the memory a
        // helper can take up.
        if (m_fromChild < 0 || m_pending.size() > (64u << 20)) {
            return false;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd p{m_fromChild, POLLIN, 0};
        // Waits at most a second at a time and then works out the time left again; an interrupted
        // wait goes the same way.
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

bool HelperProcess::Send(const std::string& line, std::string& reply) {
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
        // A pipe may take just part of the line, so the loop goes on from the bytes already
        // written.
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
        // The signal of the failed write is still pending in this thread. It is taken with a zero
        // wait, because restoring the old mask would deliver it.
        while (sigtimedwait(&pipeSignal, nullptr, &none) == SIGPIPE) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    return written && ReadLine(reply, m_timeLimit);
}

void HelperProcess::End() {
    if (m_toChild >= 0) {
        close(m_toChild); // the helper ends Calc and itself when its input ends
        m_toChild = -1;
    }
    if (m_pid > 0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        int status = 0;
        // Gives the helper up to 20 seconds to leave by itself, looking every 20 ms.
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
