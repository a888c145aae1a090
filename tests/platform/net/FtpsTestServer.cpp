/*
 * Runs the Python FTP server as a child process for the life of the object. The constructor blocks
 * until the child prints its port or closes its output; a failure leaves its reason in m_problem.
 */
#include "FtpsTestServer.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kvtest {
namespace {
const char* kPython = "/usr/bin/python3";
std::string ScriptPath() {
    return std::string(KV_TEST_SOURCE_DIR) + "/platform/net/ftps_server.py";
}
} // namespace

FtpsTestServer::FtpsTestServer(Mode mode, const std::string& user, const std::string& password) {
    if (access(kPython, X_OK) != 0) {
        m_problem = "no /usr/bin/python3 (install python3-pyftpdlib and python3-openssl)";
        return;
    }
    int out[2];
    if (pipe(out) != 0) {
        m_problem = "no pipe";
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string script = ScriptPath();
    const std::string root = Root();
    const std::string certs = m_certs.path().string();
    const char* modeText = mode == Mode::Tls ? "tls" : "plain";
    const char* argv[] = {kPython,          script.c_str(), root.c_str(),  user.c_str(),
                          password.c_str(), modeText,       certs.c_str(), nullptr};
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, kPython, &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Without this the pipe would stay open after the child's death, and fgets would wait forever.
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        // posix_spawn returns the error number itself, so errno is not used.
        m_problem = std::string("cannot start python3: ") + std::strerror(rc);
        return;
    }
    m_pid = pid;
    FILE* f = fdopen(out[0], "r");
    char line[128] = {};
    // "PORT 2121" gives 2121, read from index 5 on.
    if (f != nullptr && std::fgets(line, sizeof(line), f) != nullptr && std::strncmp(line, "PORT ", 5) == 0) {
        m_port = std::atoi(line + 5);
    } else {
        m_problem = "the server did not start (is python3-pyftpdlib installed?)";
    }
    if (f != nullptr) {
        std::fclose(f);
    }
}

FtpsTestServer::~FtpsTestServer() {
    // Also guards kill, since 0 or -1 would signal many processes. Waiting reaps the child before
    // member folders such as m_certs are destroyed.
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
    }
}
} // namespace kvtest
