/*
 * Uploads files over FTP with TLS through one libcurl handle that lives from Logon to Logoff.
 * Logon checks the address, sets the options that hold for the whole session and logs on with a
 * perform that moves no file. UploadFile then reuses the handle, and with it the open connection,
 * and changes only the transfer options. StatusOf folds libcurl's result into an FtpsStatus, and
 * FailureText words it for LastError. A failed Logon leaves no handle behind, while a failed
 * upload keeps the session.
 */
#include "platform/net/FtpsClient.h"

#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/net/CurlLibrary.h"

#include <cstdio>
#include <string>

namespace kv::net {
namespace {
// host[:port] -> host and port; false for a text that is no plain host name or address.
bool SplitHost(const CString& text, int defaultPort, std::string& host, long& port) {
    CString h = text;
    h.Trim();
    port = defaultPort;
    const int colon = h.ReverseFind(u':');
    // Just one colon counts as a port separator: "host:2121" gives "host" and 2121. With two or
    // more, as in an IPv6 address, nothing is split and the character check below refuses the
    // text.
    if (colon >= 0 && h.Find(u':') == colon) {
        const CString digits = h.Mid(colon + 1);
        // Five digits at most keep std::stol in range; "99999" passes here and fails the 65535
        // limit below.
        if (digits.IsEmpty() || digits.GetLength() > 5 || digits.SpanIncluding(u"0123456789") != digits) {
            return false;
        }
        port = std::stol(digits.ToUtf8());
        h = h.Left(colon);
    }
    if (h.IsEmpty() || port <= 0 || port > 65535) {
        return false;
    }
    // The host is pasted into a URL, so characters that would change its meaning there, such as
    // '/', '@' or '?', are refused.
    for (int i = 0; i < h.GetLength(); ++i) {
        const char16_t c = h[i];
        const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                        c == u'.' || c == u'-' || c == u'_';
        if (!ok) {
            return false;
        }
    }
    host = h.ToUtf8();
    return true;
}

FtpsStatus StatusOf(CURLcode code) {
    switch (code) {
    case CURLE_OK:
        return FtpsStatus::Ok;
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
        return FtpsStatus::TlsRefused;
    case CURLE_LOGIN_DENIED:
        return FtpsStatus::LogonFailed;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_WEIRD_SERVER_REPLY:
        return FtpsStatus::ConnectFailed;
    case CURLE_ABORTED_BY_CALLBACK:
        return FtpsStatus::Aborted;
    case CURLE_READ_ERROR:
        return FtpsStatus::FileError;
    default:
        return FtpsStatus::TransferFailed;
    }
}

// Handed to both callbacks as their user pointer. It owns neither member: UploadFile closes the
// file, and the progress function belongs to its caller.
struct UploadSource {
    std::FILE* file = nullptr;
    const TransferProgress* progress = nullptr;
};

// libcurl passes a size of 1, so fread's item count is also the byte count it expects back. fread
// answers 0 both at the end of the file and on an error; ferror tells them apart, as a plain 0
// would end the upload as if complete.
size_t ReadChunk(char* buffer, size_t size, size_t count, void* user) {
    auto* src = static_cast<UploadSource*>(user);
    const size_t n = std::fread(buffer, size, count, src->file);
    if (n == 0 && std::ferror(src->file)) {
        return CURL_READFUNC_ABORT;
    }
    return n;
}

// libcurl goes on at 0 and stops at any other value, so the callback's answer is turned round. An
// empty std::function is skipped because calling one throws.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t uploadTotal, curl_off_t uploaded) {
    auto* src = static_cast<UploadSource*>(user);
    if (src->progress != nullptr && *src->progress) {
        return (*src->progress)(static_cast<std::uint64_t>(uploaded), static_cast<std::uint64_t>(uploadTotal))
                   ? 0
                   : 1;
    }
    return 0;
}
} // namespace

// libcurl writes to errorBuffer by address while the handle lives, so the buffer sits beside the
// handle in a heap object that does not move.
struct FtpsClient::Impl {
    CURL* curl = nullptr;
    std::string baseUrl; // "ftp://host:port/"
    std::string password;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool loggedOn = false;

    ~Impl() { Close(); }
    // May run repeatedly: Logoff calls it, then the destructor again. Without a handle it never
    // touches Curl(), which matters when the library was never loaded.
    void Close() {
        if (curl != nullptr) {
            Curl().easy_cleanup(curl); // sends QUIT on the open connection
            curl = nullptr;
        }
        loggedOn = false;
        password.assign(password.size(), '\0');
        password.clear();
    }
};

FtpsClient::FtpsClient() : m_impl(std::make_unique<Impl>()) {}
FtpsClient::~FtpsClient() {
    Logoff();
}

bool FtpsClient::IsLoggedOn() const {
    return m_impl->loggedOn;
}

namespace {
// Puts the fixed sentence for the status first and libcurl's detail in brackets after it. When the
// error buffer stayed empty, the general text for the code takes its place.
CString FailureText(FtpsStatus status, CURLcode code, const char* detail, const std::string& password) {
    CString what;
    switch (status) {
    case FtpsStatus::TlsRefused:
        what = u"The server offers no secure (TLS) connection that could be checked.";
        break;
    case FtpsStatus::LogonFailed:
        what = u"The server refused the user name or password.";
        break;
    case FtpsStatus::ConnectFailed:
        what = u"The server could not be reached.";
        break;
    case FtpsStatus::Aborted:
        what = u"The transfer was cancelled.";
        break;
    case FtpsStatus::FileError:
        what = u"The file could not be read.";
        break;
    default:
        what = u"The transfer failed.";
        break;
    }
    std::string more = detail != nullptr && *detail != '\0' ? detail : Curl().easy_strerror(code);
    if (password.size() >= 3) {
        for (size_t at = more.find(password); at != std::string::npos; at = more.find(password)) {
            more.replace(at, password.size(), "***");
        }
    }
    return what + u" (" + CString::FromUtf8(more) + u")";
}
} // namespace

FtpsStatus FtpsClient::Logon(const FtpsLogon& logon) {
    // Ends an earlier session first; otherwise the new handle would overwrite the old one and leak
    // it.
    Logoff();
    m_error.Empty();
    std::string host;
    long port = 0;
    if (!SplitHost(logon.host, logon.port, host, port)) {
        m_error = u"The server address is not a host name or address.";
        return FtpsStatus::ConnectFailed;
    }
    // Has to precede the first use of Curl() below, which needs a loaded library.
    if (!CurlLibrary().Get()) {
        m_error = CurlLibrary().Error();
        return FtpsStatus::ConnectFailed;
    }
    Impl& d = *m_impl;
    d.curl = Curl().easy_init();
    if (d.curl == nullptr) {
        m_error = u"The network library could not be started.";
        return FtpsStatus::ConnectFailed;
    }
    d.baseUrl = "ftp://" + host + ":" + std::to_string(port) + "/";
    d.password = logon.password.ToUtf8();
    const std::string user = logon.user.ToUtf8();
    const std::string ca = logon.caFile.ToUtf8();
    CURL* c = d.curl;
    d.errorBuffer[0] = '\0';
    Curl().easy_setopt(c, CURLOPT_ERRORBUFFER, d.errorBuffer);
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    Curl().easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    Curl().easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "ftp");
    // Makes TLS a condition for the control and the data connection alike. CURLUSESSL_TRY would
    // carry on in clear text when the server declines.
    Curl().easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    Curl().easy_setopt(c, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
    Curl().easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // Sets the lowest version accepted; a newer one can still be negotiated.
    Curl().easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (!ca.empty()) {
        Curl().easy_setopt(c, CURLOPT_CAINFO, ca.c_str());
    }
    // libcurl copies string options, so the local user and ca may go out of scope after Logon.
    Curl().easy_setopt(c, CURLOPT_USERNAME, user.c_str());
    Curl().easy_setopt(c, CURLOPT_PASSWORD, d.password.c_str());
    Curl().easy_setopt(c, CURLOPT_CONNECTTIMEOUT, logon.connectTimeoutSeconds);
    Curl().easy_setopt(c, CURLOPT_FTP_RESPONSE_TIMEOUT, logon.stallTimeoutSeconds);
    // The two options work as a pair: with the default of 60, a transfer slower than 1 byte per
    // second for 60 seconds is ended.
    Curl().easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    Curl().easy_setopt(c, CURLOPT_LOW_SPEED_TIME, logon.stallTimeoutSeconds);
    Curl().easy_setopt(c, CURLOPT_FTP_USE_EPSV, 1L); // passive: EPSV, then PASV
    Curl().easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L); // TYPE I
    // Log on without a transfer; the connection stays open in the handle for the upload.
    Curl().easy_setopt(c, CURLOPT_URL, d.baseUrl.c_str());
    // Leaves out the folder listing that a URL ending in "/" would otherwise fetch.
    Curl().easy_setopt(c, CURLOPT_NOBODY, 1L);
    const CURLcode code = Curl().easy_perform(c);
    const FtpsStatus status = StatusOf(code);
    if (status != FtpsStatus::Ok) {
        // The text is built before Close, which empties the password passed here.
        m_error = FailureText(status, code, d.errorBuffer, d.password);
        d.Close();
        return status;
    }
    d.loggedOn = true;
    return FtpsStatus::Ok;
}

FtpsStatus FtpsClient::UploadFile(const CString& localPath, const TransferProgress& progress) {
    m_error.Empty();
    Impl& d = *m_impl;
    if (!d.loggedOn) {
        m_error = u"Not logged on.";
        return FtpsStatus::NotConnected;
    }
    FileStatus st;
    // On Linux fopen also opens a folder for reading and can block on a pipe, so other kinds of
    // file are turned away first.
    if (!IsRegularFile(localPath) || !GetFileStatus(localPath, st)) {
        m_error = u"The file could not be read: " + localPath;
        return FtpsStatus::FileError;
    }
    UploadSource src;
    src.file = std::fopen(localPath.ToUtf8().c_str(), "rb");
    if (src.file == nullptr) {
        m_error = u"The file could not be read: " + localPath;
        return FtpsStatus::FileError;
    }
    src.progress = &progress;
    const std::string name = PathFileName(localPath).ToUtf8();
    // Escaping keeps characters such as blanks, '#' and '?' part of the name: "a b.txt" becomes
    // "a%20b.txt".
    char* escaped = Curl().easy_escape(d.curl, name.c_str(), static_cast<int>(name.size()));
    const std::string url = d.baseUrl + (escaped != nullptr ? escaped : "");
    Curl().free(escaped);
    CURL* c = d.curl;
    d.errorBuffer[0] = '\0';
    // Logon left this on, and it would suppress the transfer.
    Curl().easy_setopt(c, CURLOPT_NOBODY, 0L);
    Curl().easy_setopt(c, CURLOPT_UPLOAD, 1L);
    Curl().easy_setopt(c, CURLOPT_URL, url.c_str());
    Curl().easy_setopt(c, CURLOPT_READFUNCTION, &ReadChunk);
    Curl().easy_setopt(c, CURLOPT_READDATA, &src);
    // The size becomes the total that OnProgress passes on; the LARGE option takes sizes beyond 2
    // GB even where long has 32 bits.
    Curl().easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(st.size));
    Curl().easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    Curl().easy_setopt(c, CURLOPT_XFERINFODATA, &src);
    Curl().easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    const CURLcode code = Curl().easy_perform(c);
    std::fclose(src.file);
    // The handle outlives src, which is on this stack, so the pointers to it are withdrawn before
    // returning. The session options stay set for the next upload.
    Curl().easy_setopt(c, CURLOPT_UPLOAD, 0L);
    Curl().easy_setopt(c, CURLOPT_NOPROGRESS, 1L);
    Curl().easy_setopt(c, CURLOPT_READDATA, nullptr);
    Curl().easy_setopt(c, CURLOPT_XFERINFODATA, nullptr);
    const FtpsStatus status = StatusOf(code);
    if (status != FtpsStatus::Ok) {
        m_error = FailureText(status, code, d.errorBuffer, d.password);
    }
    return status;
}

// Leaves m_error as it is, so LastError still answers afterwards.
void FtpsClient::Logoff() {
    m_impl->Close();
}
} // namespace kv::net
