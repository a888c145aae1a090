// Archives of a generated course folder, checked by unzip, zipinfo, Python's zipfile and zlib.
#include "publish/zip/ZipArchive.h"

#include "ZipCorpus.h"
#include "ZipTestSupport.h"
#include "support/TempDir.h"

#include "platform/base/strings/CString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace {

// Builds the archive afresh for each test: corpus on disk, one entry per file in corpus order,
// then the finished bytes read back. dir must stay ahead of zipPath, which is initialised from it.
// The checks here are EXPECT because ASSERT returns from the function, which a constructor does
// not allow.
struct CourseArchive {
    kvtest::TempDir dir;
    std::vector<kvtest::CorpusFile> files = kvtest::MakeCourseCorpus();
    std::string zipPath = dir / "course.zip";
    std::string bytes;

    CourseArchive() {
        kvtest::WriteCorpus(dir.path() / "course", files);
        DWORD rc = ZIP_OK;
        ZipHandle* zip = CreateZipArchive(CString::FromUtf8(zipPath).c_str(), 0, ZIP_KIND_FILENAME, &rc);
        EXPECT_EQ(rc, ZIP_OK);
        EXPECT_NE(zip, nullptr);
        for (const auto& f : files) {
            // The publisher names entries by their path below the folder, with backslashes.
            std::string entry = f.path;
            // The tests expect names with "/" in the archive, so this also covers the writer
            // turning the backslashes back.
            std::replace(entry.begin(), entry.end(), '/', '\\');
            std::string source = (dir.path() / "course" / f.path).string();
            EXPECT_EQ(ZipAddFile(zip, CString::FromUtf8(entry).c_str(), CString::FromUtf8(source).c_str(), 0,
                                 ZIP_KIND_FILENAME),
                      ZIP_OK)
                << f.path;
        }
        EXPECT_FALSE(IsZipReaderHandle(zip));
        EXPECT_EQ(CloseZipArchive(zip), ZIP_OK);
        // Read only after the close, which writes the directory.
        bytes = kvtest::ReadBytes(zipPath);
    }
};

TEST(ZipArchive, CourseFolderPassesUnzipTest) {
    CourseArchive a;
    kvtest::CommandResult r = kvtest::RunCommand("unzip -t " + kvtest::Quote(a.zipPath));
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("No errors detected"), std::string::npos) << r.output;
}

// The script prints the testzip result first, then one line per entry, such as
// "content/one.txt|8|2|1" for the deflated file of one byte. The corpus names hold no "|", so the
// first one ends the key.
TEST(ZipArchive, CourseFolderPassesPythonZipfile) {
    CourseArchive a;
    const char* script =
        "import sys, zipfile\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "bad = z.testzip()\n"
        "print('testzip', bad)\n"
        "for i in z.infolist():\n"
        "    print('%s|%d|%d|%d' % (i.filename, i.compress_type, i.flag_bits, i.file_size))\n";
    kvtest::TempDir scripts;
    std::string py = scripts.Write("check.py", script);
    kvtest::CommandResult r =
        kvtest::RunCommand("python3 " + kvtest::Quote(py) + " " + kvtest::Quote(a.zipPath));
    ASSERT_EQ(r.status, 0) << r.output;
    std::istringstream lines(r.output);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "testzip None");
    std::map<std::string, std::string> seen;
    while (std::getline(lines, line)) {
        seen[line.substr(0, line.find('|'))] = line.substr(line.find('|') + 1);
    }
    // A name listed twice would collapse into one key and show up here as a wrong count.
    ASSERT_EQ(seen.size(), a.files.size());
    for (const auto& f : a.files) {
        // A byte above 0x7F means the name is not plain ASCII and needs flag 0x800. The accented
        // page is expected with method 8 and flags 2 + 2048 = 2050.
        bool utf8 = std::any_of(f.path.begin(), f.path.end(), [](char c) { return (c & 0x80) != 0; });
        std::string expected = std::string(f.stored ? "0|" : "8|") +
                               std::to_string((f.stored ? 0 : 2) | (utf8 ? 0x800 : 0)) + "|" +
                               std::to_string(f.bytes.size());
        EXPECT_EQ(seen[f.path], expected) << f.path;
    }
}

TEST(ZipArchive, ZipinfoShowsTheMethodOfEachEntry) {
    CourseArchive a;
    // The UTF-8 locale makes zipinfo print the accented name as it is, so that it can be found in
    // the line.
    kvtest::CommandResult r = kvtest::RunCommand("LC_ALL=C.UTF-8 zipinfo " + kvtest::Quote(a.zipPath));
    ASSERT_EQ(r.status, 0) << r.output;
    std::istringstream lines(r.output);
    std::string line;
    std::map<std::string, std::string> method;
    while (std::getline(lines, line)) {
        for (const auto& f : a.files) {
            // One name has a blank, so the name is matched as the end of the line rather than read
            // as a column. The blank before it keeps a path from matching the tail of a longer
            // one.
            if (line.size() > f.path.size() &&
                line.compare(line.size() - f.path.size(), f.path.size(), f.path) == 0 &&
                line[line.size() - f.path.size() - 1] == ' ') {
                std::istringstream fields(line);
                std::string field;
                for (int i = 0; i < 6 && fields >> field; ++i) {
                }
                method[f.path] = field; // the sixth column: rights, version, host, size, type, method
            }
        }
    }
    for (const auto& f : a.files) {
        // Level 8 shows as maximum compression.
        EXPECT_EQ(method[f.path], f.stored ? "stor" : "defX") << f.path << "\n" << r.output;
    }
}

TEST(ZipArchive, EveryEntryInflatesWithZlibToItsSourceWithItsCrc) {
    CourseArchive a;
    kvtest::ParsedZip z = kvtest::ParseZip(a.bytes);
    ASSERT_TRUE(z.ok) << z.error;
    ASSERT_EQ(z.entries, a.files.size());
    EXPECT_EQ(z.entriesOnDisk, z.entries);
    // Entries must lie end to end from offset 0: each local header starts where the data before it
    // ended, and the directory starts after the last one.
    std::size_t expectedOffset = 0;
    for (std::size_t i = 0; i < a.files.size(); ++i) {
        const auto& f = a.files[i];
        const auto& e = z.central[i];
        SCOPED_TRACE(f.path);
        EXPECT_EQ(e.name, f.path);
        EXPECT_EQ(e.method, f.stored ? 0 : 8);
        bool ok = false;
        std::string data = kvtest::EntryData(a.bytes, e, &ok);
        EXPECT_TRUE(ok);
        // Compared as a bool so that a mismatch does not print up to a megabyte of binary data.
        EXPECT_TRUE(data == f.bytes);
        EXPECT_EQ(e.crc, kvtest::ZlibCrc(f.bytes));
        EXPECT_EQ(e.uncompressedSize, f.bytes.size());
        // The local header carries the final values; no data descriptor follows the data.
        EXPECT_EQ(e.local.crc, e.crc);
        EXPECT_EQ(e.local.compressedSize, e.compressedSize);
        EXPECT_EQ(e.local.uncompressedSize, e.uncompressedSize);
        EXPECT_EQ(e.local.flags, e.flags);
        EXPECT_EQ(e.flags & 8, 0);
        EXPECT_EQ(e.localOffset, expectedOffset);
        expectedOffset = e.local.dataOffset + e.compressedSize;
        // Generated pages, scripts and styles repeat themselves enough to halve; random media does
        // not, and in tiny files there is little to gain.
        if (f.bytes.size() > 1000 && f.text) {
            EXPECT_LT(e.compressedSize, f.bytes.size() / 2);
        }
    }
    EXPECT_EQ(z.directoryOffset, expectedOffset);
}

} // namespace
