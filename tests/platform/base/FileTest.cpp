/*
 * Checks CFile on real files and CMemFile in memory, mainly what the file position, the length and
 * the open flags do to the bytes. The disk tests each work in a temporary folder of their own and
 * then read the result back through kvtest::ReadBytes, so the check does not depend on CFile's own
 * reading. The file is closed before that, by Close or by leaving a scope. Failed opens are
 * checked both ways: Open returns false and fills a record, the constructor throws.
 */
#include "platform/base/files/File.h"
#include "platform/base/files/Path.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
TEST(File, WriteSeekReadAndLength) {
    kvtest::TempDir dir;
    const CString path = CString(dir / "a.bin");
    CFile f;
    ASSERT_TRUE(f.Open(path, CFile::modeCreate | CFile::modeReadWrite));
    f.Write("hello world", 11);
    EXPECT_EQ(f.GetLength(), 11u);
    EXPECT_EQ(f.GetPosition(), 11u);
    // The offset counts from the end and the result is the new absolute position: 11 - 5 = 6,
    // where "world" begins.
    EXPECT_EQ(f.Seek(-5, CFile::end), 6u);
    char buf[16] = {};
    // Asking for 16 bytes with 5 left is a short read, not an error. The zeroed buffer supplies
    // the terminator that EXPECT_STREQ needs.
    EXPECT_EQ(f.Read(buf, sizeof buf), 5u);
    EXPECT_STREQ(buf, "world");
    EXPECT_EQ(f.Read(buf, sizeof buf), 0u);
    f.SetLength(5);
    EXPECT_EQ(f.GetLength(), 5u);
    EXPECT_EQ(f.GetFilePath(), path);
    EXPECT_EQ(f.GetFileName(), CString("a.bin"));
    EXPECT_EQ(f.GetFileTitle(), CString("a"));
    f.Close();
    EXPECT_FALSE(f.IsOpen());
    EXPECT_EQ(kvtest::ReadBytes(dir / "a.bin"), "hello");
}

TEST(File, CreateTruncatesUnlessNoTruncate) {
    kvtest::TempDir dir;
    dir.Write("t.txt", "abcdef");
    const CString path = CString(dir / "t.txt");
    {
        // modeNoTruncate keeps the six bytes already there, and SeekToEnd puts the "g" after them
        // instead of over the "a".
        CFile f(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::shareDenyWrite);
        f.SeekToEnd();
        f.Write("g", 1);
    }
    EXPECT_EQ(kvtest::ReadBytes(dir / "t.txt"), "abcdefg");
    {
        CFile f(path, CFile::modeCreate | CFile::modeWrite);
        f.Write("x", 1);
    }
    EXPECT_EQ(kvtest::ReadBytes(dir / "t.txt"), "x");
}

TEST(File, OpenFailuresFillTheRecordAndTheConstructorThrows) {
    kvtest::TempDir dir;
    CFile f;
    CFileException e;
    const CString missing = CString(dir / "missing.txt");
    EXPECT_FALSE(f.Open(missing, CFile::modeRead, &e));
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(e.m_strFileName, missing);
    EXPECT_EQ(e.GetErrorMessage(), missing + " was not found.");
    // A missing parent folder gives the same cause as a missing file, even with modeCreate.
    EXPECT_FALSE(f.Open(CString(dir / "no/such/folder/x.txt"), CFile::modeCreate | CFile::modeWrite, &e));
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    EXPECT_FALSE(f.Open(CString(dir.path().string()), CFile::modeRead, &e));
    EXPECT_EQ(e.m_cause, CFileException::accessDenied);
    EXPECT_EQ(e.GetErrorMessage(), "Access to " + CString(dir.path().string()) + " was denied.");
    try {
        // A constructor has no result to return, so the failure arrives as an exception; reaching
        // the next line means nothing was thrown.
        CFile g(missing, CFile::modeRead);
        ADD_FAILURE();
    } catch (const CFileException& ex) {
        EXPECT_EQ(ex.m_cause, CFileException::fileNotFound);
    }
}

TEST(File, OpensExactlyTheNameItIsGiven) {
    kvtest::TempDir dir;
    dir.Write("A.txt", "upper");
    dir.Write("Course.zip", "old archive");
    CFile f;
    // a.txt is not there: reading it fails rather than reading A.txt.
    EXPECT_FALSE(f.Open(CString(dir / "a.txt"), CFile::modeRead));
    // Creating course.zip makes a new file beside Course.zip, which keeps its bytes.
    ASSERT_TRUE(f.Open(CString(dir / "course.zip"), CFile::modeCreate | CFile::modeWrite));
    EXPECT_EQ(f.GetFilePath(), CString(dir / "course.zip"));
    f.Write("new", 3);
    f.Close();
    EXPECT_EQ(kvtest::ReadBytes(dir / "Course.zip"), "old archive");
    EXPECT_EQ(kvtest::ReadBytes(dir / "course.zip"), "new");
    // With the fallback asked for, another spelling reads the file that is there.
    ASSERT_TRUE(f.Open(kv::ResolveExistingPath(CString(dir / "a.TXT")), CFile::modeRead));
    char buf[8] = {};
    EXPECT_EQ(f.Read(buf, 8), 5u);
}

TEST(File, MemoryFile) {
    CMemFile m;
    m.Write("abc", 3);
    m.Seek(1, CFile::begin);
    m.Write("XYZ", 3);
    // Writing three bytes at position 1 replaces "bc" and grows the content from 3 to 4 bytes.
    EXPECT_EQ(m.Bytes(), "aXYZ");
    m.SeekToBegin();
    char b[8] = {};
    EXPECT_EQ(m.Read(b, 8), 4u);
    // The read left the position at 4, so -10 would lead to -6, before the start.
    EXPECT_THROW(m.Seek(-10, CFile::current), CFileException);
    // A write beyond the end leaves zeros in the gap.
    m.Seek(6, CFile::begin);
    m.Write("!", 1);
    // The length 7 is given because the zeros would otherwise end the literal: 4 old bytes, 2 of
    // gap, 1 written.
    EXPECT_EQ(m.Bytes(), std::string("aXYZ\0\0!", 7));
}
} // namespace
