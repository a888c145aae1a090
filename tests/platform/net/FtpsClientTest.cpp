/*
 * Runs the FTPS client against a real server process and compares what arrives in the server's
 * folder with what was sent. Each test starts its own server and checks it with
 * KV_REQUIRE_FTP_SERVER before using it. LogonFor builds a logon that works; the refusal cases
 * change a single field or the server's mode, so each expected status has one cause. Uploads need
 * a successful Logon first, and their progress callback both observes the transfer and decides
 * whether it goes on.
 */
#include "FtpsTestServer.h"

#include "platform/net/FtpsClient.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using kv::net::FtpsClient;
using kv::net::FtpsLogon;
using kv::net::FtpsStatus;
using kvtest::FtpsTestServer;

namespace {
const char* kUser = "uploader";
// The quotes and the backslash have to reach the server's argument list and the client's logon
// unchanged, or no logon succeeds.
const char* kPassword = "s3cr'et\"pw\\x";

FtpsLogon LogonFor(const FtpsTestServer& server, const char* password = kPassword) {
    FtpsLogon l;
    l.host = CString(server.Host());
    l.user = CString(kUser);
    l.password = CString(password);
    l.caFile = CString(server.CaFile());
    l.connectTimeoutSeconds = 10;
    l.stallTimeoutSeconds = 20;
    return l;
}

// Bytes that use every byte value, so a text-mode transfer would show.
std::string BinaryBytes(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) {
        // 7 is odd, so each run of 256 indexes covers every byte value. The i / 256 term shifts
        // the pattern by one per run (index 0 gives 0, index 256 gives 1), so neighbouring blocks
        // differ and a lost one shows.
        s[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
    }
    // A CR LF pair followed by a bare LF: a line end conversion in either direction would alter
    // one of them. The fixed indexes need n to be at least 13.
    s[10] = '\r';
    s[11] = '\n';
    s[12] = '\n';
    return s;
}
} // namespace

TEST(FtpsClient, UploadsUnderTheFileNameByteEqualAndReportsProgress) {
    FtpsTestServer server(FtpsTestServer::Mode::Tls, kUser, kPassword);
    KV_REQUIRE_FTP_SERVER(server);
    kvtest::TempDir local;
    // The extra 17 bytes make the last block a partial one.
    const std::string bytes = BinaryBytes(3 * 1024 * 1024 + 17);
    const std::string path = local.Write("ABC_20260102-030405.zip", bytes);

    FtpsClient client;
    ASSERT_EQ(client.Logon(LogonFor(server)), FtpsStatus::Ok) << client.LastError().ToUtf8();
    std::uint64_t lastSent = 0;
    std::uint64_t lastTotal = 0;
    bool backwards = false;
    ASSERT_EQ(client.UploadFile(CString(path),
                                [&](std::uint64_t sent, std::uint64_t total) {
                                    // Stays true once the count has dropped, so a single step back
                                    // anywhere in the transfer is caught at the end.
                                    backwards = backwards || sent < lastSent;
                                    lastSent = sent;
                                    lastTotal = total;
                                    return true;
                                }),
              FtpsStatus::Ok)
        << client.LastError().ToUtf8();
    client.Logoff();
    EXPECT_FALSE(client.IsLoggedOn());
    EXPECT_EQ(kvtest::ReadBytes(server.Root() + "/ABC_20260102-030405.zip"), bytes);
    EXPECT_EQ(lastSent, bytes.size());
    EXPECT_EQ(lastTotal, bytes.size());
    EXPECT_FALSE(backwards);
}

TEST(FtpsClient, RefusalsNameTheirCauseAndNeverTheirPassword) {
    FtpsTestServer tls(FtpsTestServer::Mode::Tls, kUser, kPassword);
    KV_REQUIRE_FTP_SERVER(tls);
    FtpsTestServer plain(FtpsTestServer::Mode::Plain, kUser, kPassword);
    KV_REQUIRE_FTP_SERVER(plain);

    struct Case {
        const char* what;
        FtpsLogon logon;
        FtpsStatus expected;
    };
    FtpsLogon wrongPassword = LogonFor(tls, "not-the-password-123");
    FtpsLogon untrusted = LogonFor(tls);
    untrusted.caFile = CString(); // the system's store does not know the test certificate
    // User and password are right here, so the refusal is due to the missing TLS alone: the client
    // must not go on in clear text.
    FtpsLogon noTls = LogonFor(plain);
    FtpsLogon badHost = LogonFor(tls);
    badHost.host = CString("evil.example/x?@");
    FtpsLogon closedPort = LogonFor(tls);
    // The host field may carry a port after a colon, here port 1.
    closedPort.host = CString("127.0.0.1:1");
    const Case cases[] = {
        {"wrong password", wrongPassword, FtpsStatus::LogonFailed},
        {"certificate not trusted", untrusted, FtpsStatus::TlsRefused},
        {"server without TLS", noTls, FtpsStatus::TlsRefused},
        {"not a host name", badHost, FtpsStatus::ConnectFailed},
        {"nobody listening", closedPort, FtpsStatus::ConnectFailed},
    };
    for (const Case& c : cases) {
        FtpsClient client;
        EXPECT_EQ(client.Logon(c.logon), c.expected) << c.what << ": " << client.LastError().ToUtf8();
        EXPECT_FALSE(client.IsLoggedOn()) << c.what;
        EXPECT_FALSE(client.LastError().IsEmpty()) << c.what;
        // Find gives a negative index when the text is absent. The search is for the password this
        // case used, which for the first row is the wrong one.
        EXPECT_LT(client.LastError().Find(c.logon.password), 0) << c.what;
    }
    EXPECT_TRUE(std::filesystem::is_empty(plain.Root()));
}

TEST(FtpsClient, AbortFromTheProgressCallbackStopsTheTransfer) {
    FtpsTestServer server(FtpsTestServer::Mode::Tls, kUser, kPassword);
    KV_REQUIRE_FTP_SERVER(server);
    kvtest::TempDir local;
    const std::string bytes = BinaryBytes(8 * 1024 * 1024);
    const std::string path = local.Write("big.zip", bytes);
    FtpsClient client;
    ASSERT_EQ(client.Logon(LogonFor(server)), FtpsStatus::Ok) << client.LastError().ToUtf8();
    const FtpsStatus status = client.UploadFile(
        CString(path), [&](std::uint64_t sent, std::uint64_t) { return sent < 256 * 1024; });
    EXPECT_EQ(status, FtpsStatus::Aborted);
    EXPECT_FALSE(client.LastError().IsEmpty());
    client.Logoff();
    // Requires only that the complete file did not arrive; a partial one may remain.
    EXPECT_NE(kvtest::ReadBytes(server.Root() + "/big.zip"), bytes);
}

TEST(FtpsClient, UploadNeedsALogonAndAReadableFile) {
    FtpsClient client;
    // The file does not exist either, so this also fixes the order: the connection is checked
    // before the file.
    EXPECT_EQ(client.UploadFile(u"/nonexistent/file.zip"), FtpsStatus::NotConnected);
    FtpsTestServer server(FtpsTestServer::Mode::Tls, kUser, kPassword);
    KV_REQUIRE_FTP_SERVER(server);
    ASSERT_EQ(client.Logon(LogonFor(server)), FtpsStatus::Ok) << client.LastError().ToUtf8();
    kvtest::TempDir local;
    // A folder exists but cannot be read as a file. The next call uses the same logon, so a file
    // error does not end the session.
    EXPECT_EQ(client.UploadFile(CString(local.path().string())), FtpsStatus::FileError);
    EXPECT_EQ(client.UploadFile(CString(local / "missing.zip")), FtpsStatus::FileError);
}
