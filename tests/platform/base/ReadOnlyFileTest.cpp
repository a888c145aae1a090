// Lines read through the bounded buffer, reads mixed with lines, and a file that grows past its
// limit while it is read.
#include "platform/base/files/ReadOnlyFile.h"

#include "platform/base/system/SystemError.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(ReadOnlyFileTest, LinesAreCutAtTheirLimitAndReadPast) {
    kvtest::TempDir dir;
    const std::string big(200'000, 'y');
    const std::string path = dir.Write("lines.txt", "one\r\n\n" + big + "\nlast");
    kv::ReadOnlyFile file;
    ASSERT_TRUE(file.OpenToRead(CString::FromUtf8(path)));
    std::string line;
    bool cut = true;
    std::vector<std::pair<std::string, bool>> got;
    while (file.ReadLine(line, 1000, cut)) {
        got.emplace_back(line, cut);
    }
    // The carriage return stays in the line, and a last line without a line break still counts.
    // The long line gives its first 1000 bytes with the cut flag set, and the rest is skipped, so
    // the next call returns "last".
    EXPECT_EQ(got, (std::vector<std::pair<std::string, bool>>{
                       {"one\r", false}, {"", false}, {big.substr(0, 1000), true}, {"last", false}}));
    file.SeekToBegin();
    char head[5] = {};
    ASSERT_TRUE(file.ReadLine(line, 10, cut));
    // The position is the end of the line handed out, "one\r\n" with its 5 bytes, however far the
    // buffer has read ahead.
    EXPECT_EQ(file.GetPosition(), 5u);
    // Read goes on from there: the line feed of the empty line, then three y.
    EXPECT_EQ(file.Read(head, 4), 4u);
    EXPECT_EQ(std::string(head, 4), "\ny" + big.substr(0, 2));
}

TEST(ReadOnlyFileTest, AFileOverItsLimitIsRefusedAndOneGrowingPastItStops) {
    kvtest::TempDir dir;
    const std::string path = dir.Write("grow.txt", std::string(100, 'a'));
    kv::ReadOnlyFile file;
    // The limit is inclusive: 100 bytes are refused at 99 and accepted at 100.
    EXPECT_FALSE(file.OpenToRead(CString::FromUtf8(path), 99));
    EXPECT_EQ(kv::GetLastSystemError(), static_cast<DWORD>(ERROR_FILE_TOO_LARGE));
    EXPECT_EQ(file.OpenFailureText(u"grow.txt", u"test file"),
              u"'grow.txt' is larger than 99 bytes, the most a test file may be.");
    ASSERT_TRUE(file.OpenToRead(CString::FromUtf8(path), 100));
    // The temporary stream closes at the end of this statement, so the file has 5100 bytes before
    // the read.
    std::ofstream(path, std::ios::app) << std::string(5000, 'b');
    std::string line;
    bool cut = false;
    // The line limit of 1 << 20 is far above the file's size, so it is the file limit of 100 that
    // stops the read.
    EXPECT_THROW(file.ReadLine(line, 1 << 20, cut), CFileException);
}
