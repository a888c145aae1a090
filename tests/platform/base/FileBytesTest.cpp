#include "platform/base/FileBytes.h"
#include "platform/base/SystemError.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>

namespace fs = std::filesystem;

TEST(ReadFileBytes, ReadsOnlyRegularFilesUpToTheLimit) {
    kvtest::TempDir dir;
    dir.Write("a.xml", "12345");
    fs::create_symlink(dir / "a.xml", dir / "link.xml");
    fs::create_symlink("/dev/zero", dir / "zero.xml");
    ASSERT_EQ(::mkfifo((dir / "fifo.xml").c_str(), 0600), 0);
    fs::create_directory(dir / "folder.xml");

    std::string bytes;
    ASSERT_TRUE(kv::ReadFileBytes(CString::FromUtf8(dir / "a.xml"), bytes, 5));
    EXPECT_EQ(bytes, "12345");
    ASSERT_TRUE(kv::ReadFileBytes(CString::FromUtf8(dir / "link.xml"), bytes));
    EXPECT_EQ(bytes, "12345");

    struct Case {
        const char* name;
        std::uint64_t limit;
        DWORD error;
    };
    const auto start = std::chrono::steady_clock::now();
    for (const Case& c :
         {Case{"a.xml", 4, ERROR_FILE_TOO_LARGE}, Case{"zero.xml", 1 << 20, ERROR_BAD_FILE_TYPE},
          Case{"fifo.xml", 1 << 20, ERROR_BAD_FILE_TYPE}, Case{"folder.xml", 1 << 20, ERROR_ACCESS_DENIED},
          Case{"A.xml", 1 << 20, ERROR_FILE_NOT_FOUND}}) {
        bytes = "kept";
        EXPECT_FALSE(kv::ReadFileBytes(CString::FromUtf8(dir / c.name), bytes, c.limit)) << c.name;
        EXPECT_EQ(kv::GetLastSystemError(), c.error) << c.name;
        EXPECT_EQ(bytes, "kept") << c.name;
    }
    // A FIFO without a writer is refused, not waited on.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}
