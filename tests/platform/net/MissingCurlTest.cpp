// libcurl is opened on first use. Where it cannot be (here: looked for under a name that does not
// exist), logging on fails with a message that names it, and nothing is left half connected.
#include "platform/net/CurlLibrary.h"
#include "platform/net/FtpsClient.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Before any test, and so before the first use of the library.
const bool g_curlHidden = [] {
    kv::net::CurlLibrary().UseLibrariesForTesting({"libkv-missing-curl.so.4"});
    return true;
}();

TEST(MissingCurl, LogonFailsWithTheLibraryNamed) {
    ASSERT_TRUE(g_curlHidden);
    kvtest::TempDir dir;
    kv::net::FtpsClient client;
    kv::net::FtpsLogon logon;
    logon.host = u"127.0.0.1";
    logon.user = u"author";
    logon.password = u"secret";
    EXPECT_EQ(client.Logon(logon), kv::net::FtpsStatus::ConnectFailed);
    EXPECT_FALSE(client.IsLoggedOn());
    const std::string error = client.LastError().ToUtf8();
    EXPECT_NE(error.find("libkv-missing-curl.so.4 could not be loaded"), std::string::npos) << error;
    EXPECT_EQ(client.UploadFile(CString(dir.Write("page.html", "<p>").c_str())),
              kv::net::FtpsStatus::NotConnected);
    client.Logoff();
    EXPECT_EQ(kv::net::CurlLibrary().Get(), nullptr);
}
} // namespace
