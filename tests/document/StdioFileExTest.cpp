/*
 * Checks CStdioFileEx from both sides: exact bytes go to disk and the decoded lines are compared,
 * or strings are written and the raw bytes are compared. ReadAll and Write cover the plain open,
 * choose code page, transfer sequence. Tests about seeking, open flags or failures drive the
 * object themselves. The last test covers the buffer holder CTemplateSmartPtrArray, which needs no
 * file.
 */
#include "document/StdioFileEx.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
// The code page is set before the first ReadString, so the start of the file is already read under
// it. ReadString must return true for a last line without LF and false only when nothing is left,
// with the line emptied.
std::vector<CString> ReadAll(const std::string& path, UINT codePage = CStdioFileEx::kSystemCodePage) {
    auto f = std::make_unique<CStdioFileEx>();
    EXPECT_TRUE(f->Open(CString(path), CFile::modeRead | CFile::typeText));
    f->SetCodePage(codePage);
    std::vector<CString> lines;
    CString line;
    while (f->ReadString(line)) {
        lines.push_back(line);
    }
    EXPECT_TRUE(line.IsEmpty());
    return lines;
}

// The setters are called only for values other than the defaults, so the default cases test the
// object just as Open leaves it. Close comes before ReadBytes so that all output has reached the
// file.
std::string Write(const kvtest::TempDir& dir, UINT codePage, BOOL bom, const std::vector<CString>& texts) {
    auto f = std::make_unique<CStdioFileEx>();
    EXPECT_TRUE(f->Open(CString(dir / "out.txt"), CFile::modeCreate | CFile::modeWrite));
    if (!bom) {
        f->SetUseBOM(FALSE);
    }
    if (codePage != CStdioFileEx::kSystemCodePage) {
        f->SetCodePage(codePage);
    }
    for (const CString& t : texts) {
        f->WriteString(t);
    }
    f->Close();
    return kvtest::ReadBytes(dir / "out.txt");
}

TEST(StdioFileEx, ReadsUtf16FilesByTheirMark) {
    kvtest::TempDir dir;
    // The length is given because a plain C string would end at the first zero byte: 2 mark bytes
    // plus 5 units of 2 bytes make 12.
    dir.Write("u16.txt", std::string("\xFF\xFE"
                                     "A\0\r\0\n\0B\0\xE9\0",
                                     12));
    EXPECT_EQ(ReadAll(dir / "u16.txt"), (std::vector<CString>{"A", CString(u"B\u00E9")}));
    // A file that ends inside a unit keeps what it has and ends with U+FFFD.
    dir.Write("odd.txt", std::string("\xFF\xFE"
                                     "A\0B",
                                     5));
    EXPECT_EQ(ReadAll(dir / "odd.txt"), (std::vector<CString>{CString(u"A\uFFFD")}));
}

TEST(StdioFileEx, ReadsAnsiLinesWithoutTheirLineEnds) {
    kvtest::TempDir dir;
    // Only the one CR right before the LF goes.
    dir.Write("a.txt", "x\r\ny\n\ncaf\xE9\r\r\nlast");
    // The two LFs in a row give an empty line, which counts as a line. CR CR LF loses one CR and
    // keeps the other.
    EXPECT_EQ(ReadAll(dir / "a.txt"), (std::vector<CString>{"x", "y", "", CString(u"caf\u00E9\r"), "last"}));
    dir.Write("empty.txt", "");
    auto f = std::make_unique<CStdioFileEx>();
    ASSERT_TRUE(f->Open(CString(dir / "empty.txt"), CFile::modeRead));
    EXPECT_FALSE(f->IsUtf16Text());
    // Starts out non-empty, so the check below proves that a failed read clears the string.
    CString line("x");
    EXPECT_FALSE(f->ReadString(line));
    EXPECT_TRUE(line.IsEmpty());
    // A one-byte FF file is not UTF-16.
    dir.Write("ff.txt", "\xFF");
    EXPECT_EQ(ReadAll(dir / "ff.txt"), (std::vector<CString>{CString(u"\u00FF")}));
}

TEST(StdioFileEx, LongLinesComeBackWhole) {
    kvtest::TempDir dir;
    const std::string longLine(10000, 'w');
    dir.Write("long.txt", longLine + "\r\n" + std::string(4096, 'v') + "\n" + "end");
    const auto lines = ReadAll(dir / "long.txt");
    ASSERT_EQ(lines.size(), 3u);
    // One ReadString call must return the whole line, however many internal blocks it spans, and
    // must not lose the start of the next.
    EXPECT_EQ(lines[0], CString(u'w', 10000));
    EXPECT_EQ(lines[1], CString(u'v', 4096));
    std::string wide("\xFF\xFE", 2);
    for (int i = 0; i < 9000; ++i) {
        // Low byte first: 14 20 is the unit 0x2014. With no LF in the file, all 9000 units form
        // one line.
        wide += std::string("\x14\x20", 2); // U+2014
    }
    dir.Write("long16.txt", wide);
    const auto wlines = ReadAll(dir / "long16.txt");
    ASSERT_EQ(wlines.size(), 1u);
    EXPECT_EQ(wlines[0], CString(u'\u2014', 9000));
}

TEST(StdioFileEx, Utf8MarkIsSkippedOnlyAtTheStart) {
    kvtest::TempDir dir;
    dir.Write("bom.txt", "\xEF\xBB\xBF"
                         "caf\xC3\xA9\n\xEF\xBB\xBFx");
    // The same three bytes at the start of line two are text and decode to U+FEFF.
    EXPECT_EQ(ReadAll(dir / "bom.txt", CP_UTF8),
              (std::vector<CString>{CString(u"caf\u00E9"), CString(u"\uFEFFx")}));
    dir.Write("nobom.txt", "abc\n");
    EXPECT_EQ(ReadAll(dir / "nobom.txt", CP_UTF8), (std::vector<CString>{"abc"}));
    // In the ANSI page the mark bytes are ordinary characters.
    EXPECT_EQ(ReadAll(dir / "bom.txt")[0], CString(u"\u00EF\u00BB\u00BFcaf\u00C3\u00A9"));
}

TEST(StdioFileEx, SeekToTheStartSkipsTheMarkAgain) {
    kvtest::TempDir dir;
    dir.Write("bom.txt", "\xEF\xBB\xBF"
                         "one\ntwo");
    auto f = std::make_unique<CStdioFileEx>();
    ASSERT_TRUE(f->Open(CString(dir / "bom.txt"), CFile::modeRead));
    f->SetCodePage(CP_UTF8);
    CString line;
    ASSERT_TRUE(f->ReadString(line));
    EXPECT_EQ(line, CString("one"));
    // The mark is the next thing in the file again. Unless it is skipped a second time, the line
    // would be U+FEFF followed by "one".
    f->Seek(0, CFile::begin);
    ASSERT_TRUE(f->ReadString(line));
    EXPECT_EQ(line, CString("one"));
    dir.Write("u16.txt", std::string("\xFF\xFE"
                                     "A\0\n\0",
                                     6));
    ASSERT_TRUE(f->Open(CString(dir / "u16.txt"), CFile::modeRead));
    ASSERT_TRUE(f->ReadString(line));
    f->Seek(0, CFile::begin);
    ASSERT_TRUE(f->ReadString(line));
    EXPECT_EQ(line, CString("A"));
}

TEST(StdioFileEx, UndecodableBytesBecomeReplacementCharacters) {
    kvtest::TempDir dir;
    // FF can't occur in UTF-8, and C3 needs a continuation byte but meets a space. Each gives one
    // U+FFFD, and the space survives.
    dir.Write("bad.txt", "ok\xFF\xC3 end\nnext");
    EXPECT_EQ(ReadAll(dir / "bad.txt", CP_UTF8),
              (std::vector<CString>{CString(u"ok\uFFFD\uFFFD end"), "next"}));
}

TEST(StdioFileEx, WritesTheCodePageWithoutAddingLineEnds) {
    kvtest::TempDir dir;
    // U+00E4 fits the ANSI page as E4, while U+4E2D has no place there and becomes '#'. No mark is
    // written, though marks are left on.
    EXPECT_EQ(Write(dir, CStdioFileEx::kSystemCodePage, TRUE, {CString(u"\u00E4\u4E2D"), CString("a\n")}),
              "\xE4#a\n");
    // The letter and its combining diaeresis are joined into U+00E4 first, so one byte comes out.
    EXPECT_EQ(Write(dir, 1252, TRUE, {CString(u"a\u0308")}), "\xE4");
    EXPECT_EQ(Write(dir, CP_UTF8, TRUE, {CString(u"\u00E9"), CString("\n"), CString()}),
              "\xEF\xBB\xBF\xC3\xA9\n");
    EXPECT_EQ(Write(dir, CP_UTF8, FALSE, {CString(u"\u00E9")}), "\xC3\xA9");
    // Even an empty string brings out the mark, so the file still shows its encoding.
    EXPECT_EQ(Write(dir, CP_UTF8, TRUE, {CString()}), "\xEF\xBB\xBF");
}

TEST(StdioFileEx, OpenRewritesTextModeToBinary) {
    kvtest::TempDir dir;
    auto f = std::make_unique<CStdioFileEx>();
    ASSERT_TRUE(f->Open(CString(dir / "w.txt"), CFile::modeCreate | CFile::modeWrite | CFile::typeText));
    // Text mode would turn each LF into CR LF on writing, and "a\r\nb\n" would reach the disk as
    // "a\r\r\nb\r\n".
    EXPECT_EQ(f->GetOpenFlags(), static_cast<UINT>(CFile::modeCreate | CFile::modeWrite | CFile::typeBinary));
    f->WriteString("a\r\nb\n");
    f->Close();
    EXPECT_EQ(kvtest::ReadBytes(dir / "w.txt"), "a\r\nb\n");
    CFileException e;
    EXPECT_FALSE(f->Open(CString(dir / "missing.txt"), CFile::modeRead, &e));
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
}

TEST(StdioFileEx, OpeningConstructorReadsAnsiAndThrowsWhenMissing) {
    kvtest::TempDir dir;
    dir.Write("a.txt", "caf\xE9\r\nz");
    CStdioFileEx f(CString(dir / "a.txt"), CFile::modeRead | CFile::typeText);
    CString line;
    ASSERT_TRUE(f.ReadString(line));
    EXPECT_EQ(line, CString(u"caf\u00E9"));
    // A constructor can't return FALSE as Open does, so the failure arrives as an exception.
    EXPECT_THROW(CStdioFileEx(CString(dir / "none.txt"), CFile::modeRead), CFileException);
}

TEST(TemplateSmartPtrArray, FreesOnlyWhatItOwns) {
    char local[4] = {'a', 'b', 'c', 'd'};
    // False means the holder only borrows the array. It lives on the stack, so freeing it would
    // corrupt memory.
    CTemplateSmartPtrArray<char> holder(local, false);
    EXPECT_FALSE(holder.OwnsBuffer());
    // Growing moves the four characters to a heap buffer, which the holder then owns.
    char* grown = holder.Grow(8, 4);
    EXPECT_TRUE(holder.OwnsBuffer());
    EXPECT_EQ(std::string(grown, 4), "abcd");
    holder.Assign(local, false); // frees the heap buffer (ASan checks for the leak)
    EXPECT_EQ(holder.Get(), local);
}
} // namespace
