/*
 * Starts child programs through posix_spawn. Spawn does the shared work of turning the arguments
 * into an argv and describing the child's files, signals and session; RunProcessAndWait then
 * blocks in WaitFor, while StartProcess leaves that wait to a detached thread. A failure to start
 * comes back as FALSE with the thread's last error set, whereas what the program does later shows
 * only in its exit code.
 */
#include "platform/base/system/Process.h"

#include "platform/base/system/SystemError.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>

extern char** environ;

namespace kv {
namespace {
// Exit status 3 gives 3, death by signal 9 gives 128 + 9 = 137, and a failed wait gives -1.
int WaitFor(pid_t pid) {
    int status = 0;
    // A signal handled in this thread can interrupt the wait, so EINTR repeats it instead of
    // leaving the child uncollected.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    if (WIFSIGNALED(status)) {
        return 128 + WTERMSIG(status);
    }
    return -1;
}

bool Spawn(const std::vector<CString>& args, ProcessWindow window, bool newSession, pid_t& pid) {
    if (args.empty() || args[0].IsEmpty()) {
        SetLastSystemError(ERROR_INVALID_PARAMETER);
        return false;
    }
    // argv points into these strings, so the list is complete before the first pointer is taken
    // and outlives the spawn call.
    std::vector<std::string> utf8;
    utf8.reserve(args.size());
    for (const CString& a : args) {
        utf8.push_back(a.ToUtf8());
    }
    std::vector<char*> argv;
    for (std::string& a : utf8) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
    if (window == ProcessWindow::Hidden) {
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    // The child starts with default signal handling and nothing blocked, whatever the caller set.
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setsigmask(&attr, &none);
    short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
    // A session of its own separates the child from the caller's terminal.
    if (newSession) {
        flags |= POSIX_SPAWN_SETSID;
    }
    posix_spawnattr_setflags(&attr, flags);
    // posix_spawnp returns the error number itself, so rc rather than errno is mapped.
    const int rc = ::posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        SetLastErrorFromErrno(rc);
        return false;
    }
    return true;
}
} // namespace

BOOL RunProcessAndWait(const std::vector<CString>& args, ProcessWindow window, int* exitCode) {
    pid_t pid = 0;
    if (!Spawn(args, window, false, pid)) {
        return FALSE;
    }
    const int code = WaitFor(pid);
    if (exitCode) {
        *exitCode = code;
    }
    return TRUE;
}

BOOL StartProcess(const std::vector<CString>& args, ProcessWindow window, int* processId) {
    pid_t pid = 0;
    if (!Spawn(args, window, true, pid)) {
        return FALSE;
    }
    if (processId) {
        *processId = pid;
    }
    // Collects the child's exit status so that it does not linger as a zombie.
    std::thread([pid] { WaitFor(pid); }).detach();
    return TRUE;
}

// TRUE means that xdg-open was started; whether it found an application is not reported.
BOOL OpenWithDefaultApplication(const CString& fileOrAddress) {
    if (fileOrAddress.IsEmpty()) {
        SetLastSystemError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // A name starting with '-' would be read as an option.
    const CString target = fileOrAddress[0] == u'-' ? CString(u"./") + fileOrAddress : fileOrAddress;
    return StartProcess({CString(u"xdg-open"), target}, ProcessWindow::Normal);
}

DWORD GetCurrentProcessId() {
    return static_cast<DWORD>(::getpid());
}
} // namespace kv
