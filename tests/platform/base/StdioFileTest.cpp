#include "platform/base/files/StdioFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {
TEST(StdioFile, TextModeLinesAreEightBit) {
    kvtest::TempDir dir;
    dir.Write("in.txt", "caf\xE9\r\nsecond\nlast");
    CStdioFile f(CString(dir / "in.txt"), CFile::modeRead | CFile::typeText);
    CString line;
    ASSERT_TRUE(f.ReadString(line));
    EXPECT_EQ(line, CString(u"caf\u00E9"));
    ASSERT_TRUE(f.ReadString(line));
    EXPECT_EQ(line, CString("second"));
    ASSERT_TRUE(f.ReadString(line));
    EXPECT_EQ(line, CString("last"));
    EXPECT_FALSE(f.ReadString(line));
    EXPECT_TRUE(line.IsEmpty());
}

TEST(StdioFile, BufferFormKeepsTheLineFeed) {
    kvtest::TempDir dir;
    dir.Write("in.txt", "ab\ncdef");
    CStdioFile f(CString(dir / "in.txt"), CFile::modeRead);
    char16_t buf[4];
    ASSERT_NE(f.ReadString(buf, 4), nullptr);
    EXPECT_EQ(std::u16string(buf), u"ab\n");
    ASSERT_NE(f.ReadString(buf, 4), nullptr);
    EXPECT_EQ(std::u16string(buf), u"cde");
    ASSERT_NE(f.ReadString(buf, 4), nullptr);
    EXPECT_EQ(std::u16string(buf), u"f");
    EXPECT_EQ(f.ReadString(buf, 4), nullptr);
}

TEST(StdioFile, WritingTranslatesLineEndsOnlyInTextMode) {
    kvtest::TempDir dir;
    {
        CStdioFile f(CString(dir / "t.txt"), CFile::modeCreate | CFile::modeWrite);
        f.WriteString(CString(u"\u00E9\n\u4E2D"));
        EXPECT_EQ(f.GetLength(), 4u);
    }
    EXPECT_EQ(kvtest::ReadBytes(dir / "t.txt"), "\xE9\r\n?");
    {
        CStdioFile f(CString(dir / "b.txt"), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        f.WriteString("a\nb");
    }
    EXPECT_EQ(kvtest::ReadBytes(dir / "b.txt"), "a\nb");
}
} // namespace
