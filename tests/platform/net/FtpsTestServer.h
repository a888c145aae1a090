// A loopback FTP server (pyftpdlib under Debian's python3) started for one test and stopped with
// the object: with explicit TLS required and a certificate made for 127.0.0.1, or without TLS.
#pragma once

#include "support/TempDir.h"
#include "support/ToolCheck.h"

#include <string>

namespace kvtest {
class FtpsTestServer {
public:
    enum class Mode { Tls, Plain };
    FtpsTestServer(Mode mode, const std::string& user, const std::string& password);
    ~FtpsTestServer();
    FtpsTestServer(const FtpsTestServer&) = delete;
    FtpsTestServer& operator=(const FtpsTestServer&) = delete;

    // False (with Problem()) when the server could not be started.
    bool Started() const { return m_port > 0; }
    const std::string& Problem() const { return m_problem; }
    int Port() const { return m_port; }
    std::string Host() const { return "127.0.0.1:" + std::to_string(m_port); }
    // The certificate a client must trust (TLS mode).
    std::string CaFile() const { return m_certs / "ca.pem"; }
    // The folder the user logs on into.
    std::string Root() const { return m_root.path().string(); }

private:
    TempDir m_root;
    TempDir m_certs;
    int m_pid = -1;
    int m_port = 0;
    std::string m_problem;
};

// Skips the test when the server cannot run here, and fails it instead under CI=true.
#define KV_REQUIRE_FTP_SERVER(server)                                                                        \
    do {                                                                                                     \
        if (!(server).Started()) {                                                                           \
            KV_REQUIRE_OR_SKIP("FTP test server: " + (server).Problem());                                    \
        }                                                                                                    \
    } while (0)
} // namespace kvtest
