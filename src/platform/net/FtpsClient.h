// An FTP client that speaks only FTP over explicit TLS (AUTH TLS, protected data channel): log on,
// upload one file in binary form over a passive data connection under the file's own name into
// the server's current folder, log off. The server's certificate and name are always checked,
// against the system's certificate store or a CA file. A server that offers no TLS is refused
// before the credentials are sent. Texts this client reports never hold the password.
#pragma once

#include "platform/base/strings/CString.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace kv::net {
struct FtpsLogon {
    CString host;  // a name or an address, optionally followed by ":port"
    int port = 21; // used when host names none
    CString user;
    CString password;
    CString caFile; // PEM certificates to trust instead of the system's store; empty: the system's
    long connectTimeoutSeconds = 30;
    long stallTimeoutSeconds = 60; // a transfer that moves no byte for this long fails
};

// Called while a file goes up: bytes sent so far and the file's size. Answering false aborts.
using TransferProgress = std::function<bool(std::uint64_t sent, std::uint64_t total)>;

enum class FtpsStatus {
    Ok,
    NotConnected,  // no log-on yet
    ConnectFailed, // the server could not be reached
    TlsRefused,    // the server offers no TLS, or its certificate or name did not check out
    LogonFailed,   // user name or password refused
    FileError,     // the local file cannot be read
    TransferFailed,
    Aborted, // the progress callback asked to stop
};

class FtpsClient {
public:
    FtpsClient();
    ~FtpsClient(); // logs off
    FtpsClient(const FtpsClient&) = delete;
    FtpsClient& operator=(const FtpsClient&) = delete;

    // Connects, secures the control channel and logs on.
    FtpsStatus Logon(const FtpsLogon& logon);
    // Uploads the local file as the file name part of its path.
    FtpsStatus UploadFile(const CString& localPath, const TransferProgress& progress = {});
    // Sends QUIT and closes the connection; nothing when not logged on.
    void Logoff();
    bool IsLoggedOn() const;
    // A sentence about the last failure (empty after success).
    const CString& LastError() const { return m_error; }

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    CString m_error;
};
} // namespace kv::net
