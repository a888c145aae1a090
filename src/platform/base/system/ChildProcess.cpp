/*
 * Starts programs as leaders of their own process groups and ends them group by group. Start
 * records the pid; WaitFor polls it and Kill ends it at once, and both signal the group before
 * they reap the leader, because the unreaped leader keeps the group id from being reused. After
 * that m_pid stays set and m_ended alone says that the number must not be signalled again. The
 * object has no lock, so calls on it must not overlap.
 */
#include "platform/base/system/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

extern char** environ;

namespace kv {
namespace {
// Folds a wait status into one number: a child ended by SIGKILL (9) gives 137, the same as one
// that exits with 137 itself.
int ChildExitCode(int status) {
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    if (WIFSIGNALED(status)) {
        return 128 + WTERMSIG(status);
    }
    return -1;
}

// Whether a process of the group is alive: one that is not a zombie waiting to be reaped.
bool GroupHasLiveMember(int group) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        std::ifstream in(entry.path() / "stat");
        std::string stat;
        std::getline(in, stat);
        // pid (command) state ppid pgrp ...: the command may hold spaces and parentheses.
        const std::size_t close = stat.rfind(')');
        // A process that ended after the directory was listed can leave the line empty; it is
        // passed over.
        if (close == std::string::npos) {
            continue;
        }
        char state = 0;
        int parent = 0;
        int pgrp = 0;
        // For "42 (a) b) S 1 40" the scan starts after the last parenthesis and reads state S,
        // parent 1 and group 40.
        if (std::sscanf(stat.c_str() + close + 1, " %c %d %d", &state, &parent, &pgrp) == 3 &&
            pgrp == group && state != 'Z' && state != 'X') {
            return true;
        }
    }
    return false;
}
} // namespace

bool EndProcessGroup(int group, int milliseconds) {
    // Zero is turned away first because kill would take it as the caller's own group.
    if (group <= 0 || ::kill(-group, SIGKILL) != 0) {
        return true; // no such group: nothing runs in it
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    // SIGKILL takes effect some time after kill returns, hence the polling. Zombies do not count,
    // so this can finish while the leader still waits for its parent to reap it.
    while (GroupHasLiveMember(group)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

int SpawnInOwnGroup(char* const argv[], const posix_spawn_file_actions_t* actions) {
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    // Zero makes the child's own pid its group id, which is why callers can signal the group as
    // -pid.
    posix_spawnattr_setpgroup(&attr, 0);
    sigset_t none;
    sigemptyset(&none);
    // A blocked or ignored signal is inherited through exec, so both the mask and the ignored
    // signals are reset here; otherwise the program might not react to SIGTERM.
    posix_spawnattr_setsigmask(&attr, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    pid_t pid = -1;
    const bool inPath = std::string(argv[0]).find('/') == std::string::npos;
    const int rc = inPath ? posix_spawnp(&pid, argv[0], actions, &attr, argv, environ)
                          : posix_spawn(&pid, argv[0], actions, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    return rc == 0 ? static_cast<int>(pid) : -1;
}

ChildProcess::~ChildProcess() {
    Kill();
}

// Refuses an empty argument list and a child still running; once the child has ended, the same
// object can start another.
bool ChildProcess::Start(const std::vector<CString>& args, const CString& errorFile) {
    if (args.empty() || IsRunning()) {
        return false;
    }
    std::vector<std::string> narrow;
    narrow.reserve(args.size());
    for (const CString& a : args) {
        narrow.push_back(a.ToUtf8());
    }
    std::vector<char*> argv;
    // The pointers lead into the strings of narrow, so that vector must be complete before they
    // are taken and must outlive the spawn.
    for (std::string& a : narrow) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    const std::string errors = errorFile.IsEmpty() ? std::string("/dev/null") : errorFile.ToUtf8();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // The file is emptied when it exists, created for the owner alone when it does not, and
    // refused when its name is a symbolic link.
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW,
                                     0600);
    const int pid = SpawnInOwnGroup(argv.data(), &actions);
    posix_spawn_file_actions_destroy(&actions);
    if (pid < 0) {
        return false;
    }
    m_pid = pid;
    m_ended = false;
    m_exitCode = 0;
    return true;
}

bool ChildProcess::WaitFor(int milliseconds, int* exitCode) {
    if (m_pid <= 0) {
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!m_ended) {
        // Seen ended but not yet reaped, so that its group id cannot be taken by another process
        // while the helpers it left behind are ended.
        siginfo_t info{};
        // With WNOHANG the call also returns 0 when the child still runs, leaving si_pid at 0, so
        // the pid has to be compared as well.
        const int seen = ::waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOHANG | WNOWAIT);
        if (seen == 0 && info.si_pid == m_pid) {
            ::kill(-m_pid, SIGKILL);
            int status = 0;
            // The child has already ended, so this returns without a real wait; it repeats when a
            // signal interrupts it.
            while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
            }
            m_ended = true;
            m_exitCode = ChildExitCode(status);
            break;
        }
        // There is no child left to wait for, for instance because it was reaped elsewhere. It is
        // marked ended with -1, so later calls return at once.
        if (seen < 0 && errno != EINTR) {
            m_ended = true;
            m_exitCode = -1;
            break;
        }
        // The deadline is tested after the look at the child, so a wait of 0 milliseconds still
        // polls once.
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (exitCode != nullptr) {
        *exitCode = m_exitCode;
    }
    return true;
}

// Does nothing before a start or after the end, so it can be repeated and the destructor can call
// it regardless. Otherwise it blocks until the leader is reaped.
void ChildProcess::Kill() {
    if (m_pid <= 0 || m_ended) {
        return;
    }
    ::kill(-m_pid, SIGKILL);
    int status = 0;
    while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_ended = true;
    m_exitCode = ChildExitCode(status);
}
} // namespace kv
