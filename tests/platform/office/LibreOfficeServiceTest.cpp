// The converter's child: its time limit and the files it leaves.
#include "platform/office/LibreOfficeService.h"
#include "platform/office/OfficeFixtures.h"
#include "platform/office/WordReaders.h"
#include "support/TempDir.h"
#include "support/ToolCheck.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;
using kv::office::LibreOfficeService;
using kv::office::RunWithTimeLimit;

namespace {
int CountKvOfficeFolders(const fs::path& folder) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder)) {
        // The comparison counts as 1 or 0. Searching from position 0 backwards can match only at
        // the beginning, so "my-kv-office-1" is not counted.
        n += e.path().filename().string().rfind("kv-office-", 0) == 0;
    }
    return n;
}

// Points TMPDIR at a folder of the test's own, so that other tests' converters are not counted.
class ScopedTmpDir {
public:
    explicit ScopedTmpDir(const std::string& path) {
        if (const char* old = std::getenv("TMPDIR")) {
            // The value is copied before setenv, which may invalidate the pointer from getenv.
            // m_had keeps an empty TMPDIR apart from an unset one.
            m_old = old;
            m_had = true;
        }
        setenv("TMPDIR", path.c_str(), 1);
    }
    ~ScopedTmpDir() {
        if (m_had) {
            setenv("TMPDIR", m_old.c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }

private:
    std::string m_old;
    bool m_had = false;
};
} // namespace

TEST(LibreOfficeService, AChildPastItsTimeLimitIsEndedWithItsGroup) {
    kvtest::TempDir dir;
    const std::string marker = dir / "late";
    const auto began = std::chrono::steady_clock::now();
    // The grandchild would write the marker after 3 s unless the group is killed.
    const int rc =
        RunWithTimeLimit({u"/bin/sh", u"-c", CString("(sleep 3; touch '" + marker + "') & sleep 30")}, 1);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    EXPECT_EQ(rc, -2);
    // The shell itself waits for sleep 30, so returning within 5 s shows that it was ended and not
    // waited for.
    EXPECT_LT(seconds, 5.0);
    // The marker is due about 3 s after the start, so 3.5 s more passes that moment however soon
    // the call returned.
    std::this_thread::sleep_for(std::chrono::milliseconds(3500));
    EXPECT_FALSE(fs::exists(marker));
    // An exit code comes back as it is. A program that cannot be started gives -1, apart from the
    // -2 of the time limit.
    EXPECT_EQ(RunWithTimeLimit({u"/bin/sh", u"-c", u"exit 3"}, 5), 3);
    EXPECT_EQ(RunWithTimeLimit({u"/nonexistent/program"}, 5), -1);
}

TEST(LibreOfficeService, ConvertsADocWithAPrivateProfileAndRemovesItsFiles) {
    std::string why;
    const std::string doc = kvtest::ConvertedFixture("layer.docx", "doc", &why);
    KV_REQUIRE_OR_SKIP(why);
    kvtest::TempDir own;
    // Set after the fixture is converted, so that only the service's folders are counted. Declared
    // after own, it is destroyed first, and TMPDIR is restored before own goes.
    ScopedTmpDir tmp(own.path().string());
    const int before = CountKvOfficeFolders(own.path());
    EXPECT_EQ(before, 0);
    {
        LibreOfficeService service(180);
        CString docx, error;
        ASSERT_TRUE(service.ConvertToDocx(CString(doc), docx, error)) << error.ToUtf8();
        EXPECT_EQ(CountKvOfficeFolders(own.path()), 1);
        // Three steps up from the file: for X/a/b/file.docx they give X/a/b, X/a and X, the folder
        // that also holds the profile.
        const fs::path folder = fs::path(docx.ToUtf8()).parent_path().parent_path().parent_path();
        EXPECT_TRUE(fs::exists(folder / "profile"));
        kv::office::WordDocument read;
        // The result must be read before End, which removes the folder it lies in.
        EXPECT_TRUE(kv::office::ReadDocx(docx, read, error)) << error.ToUtf8();
        EXPECT_GT(read.ParagraphCount(), 10);
        service.End();
        EXPECT_FALSE(fs::exists(folder));
    }
    EXPECT_EQ(CountKvOfficeFolders(own.path()), 0);
}

TEST(LibreOfficeService, AMissingProgramOrFileIsReported) {
    kvtest::TempDir dir;
    // The variable is set before the service is made and cleared at the end, so that later tests
    // in this process do not get the missing program.
    setenv("KV_SOFFICE", (dir / "none").c_str(), 1);
    LibreOfficeService service;
    CString docx, error;
    EXPECT_FALSE(service.ConvertToDocx(CString(dir / "a.doc"), docx, error));
    EXPECT_NE(error.ToUtf8().find("not installed"), std::string::npos);
    unsetenv("KV_SOFFICE");
}
