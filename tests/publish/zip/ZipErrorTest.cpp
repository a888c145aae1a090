// Result codes of the ZIP writer, failed entries and the format's limits.
#include "publish/zip/ZipArchive.h"

#include "ZipTestSupport.h"
#include "support/TempDir.h"

#include "platform/base/files/File.h"
#include "platform/base/strings/CString.h"

#include <gtest/gtest.h>

#include <random>

#include <unistd.h>

namespace {

// Memory sources of size 0 are refused, so data must not be empty.
DWORD AddMemory(ZipHandle* zip, const char16_t* name, const std::string& data) {
    return ZipAddFile(zip, name, data.data(), static_cast<DWORD>(data.size()), ZIP_KIND_MEMORY);
}

// Four equally likely letters carry two bits each, so deflate can shrink this to about a quarter
// but hardly further: 40000 bytes stay near 10000 or more. Failure points inside an entry rely on
// that. The fixed seed gives the same text on each call.
std::string Noise(std::size_t n) {
    std::mt19937 rng(3);
    std::string s(n, '\0');
    for (auto& c : s) {
        c = static_cast<char>('a' + rng() % 4);
    }
    return s;
}

// unzip and Python's zipfile both accept the archive; returns the names zipfile lists.
std::string CheckedNames(const std::string& archive) {
    // A wrong CRC makes unzip exit with an error and the assert in the Python line fail, so both
    // show in the status. The result ends with the newline of print, which the expected strings
    // include.
    kvtest::TempDir dir;
    std::string path = dir.Write("check.zip", archive);
    kvtest::CommandResult u = kvtest::RunCommand("unzip -tq " + kvtest::Quote(path));
    EXPECT_EQ(u.status, 0) << u.output;
    kvtest::CommandResult p = kvtest::RunCommand(
        "python3 -c \"import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); assert z.testzip() is None; "
        "print(' '.join(z.namelist()))\" " +
        kvtest::Quote(path));
    EXPECT_EQ(p.status, 0) << p.output;
    return p.output;
}

TEST(ZipErrors, BadHandles) {
    EXPECT_EQ(ZipAddFile(nullptr, u"a.txt", "x", 1, ZIP_KIND_MEMORY), ZIP_ERR_ARGS);
    EXPECT_EQ(CloseZipArchive(nullptr), ZIP_ERR_ARGS);
    // Null gives true here, so a true answer does not prove that there is a handle.
    EXPECT_TRUE(IsZipReaderHandle(nullptr));

    // Setting kind to 1 is enough to have the writer calls refuse the handle. It lives on the
    // stack, so the refused close must not free it.
    ZipHandle reader;
    reader.kind = 1;
    EXPECT_EQ(ZipAddFile(&reader, u"a.txt", "x", 1, ZIP_KIND_MEMORY), ZIP_ERR_NOT_WRITER);
    EXPECT_EQ(CloseZipArchive(&reader), ZIP_ERR_NOT_WRITER);
    EXPECT_TRUE(IsZipReaderHandle(&reader));

    // The size given for a memory target has to be above 0 but is no upper limit: other tests pass
    // 64 and write more than that.
    std::vector<BYTE> out;
    ZipHandle* zip = CreateZipArchive(&out, 64, ZIP_KIND_MEMORY);
    ASSERT_NE(zip, nullptr);
    EXPECT_FALSE(IsZipReaderHandle(zip));
    EXPECT_EQ(CloseZipArchive(zip), ZIP_OK);
}

TEST(ZipErrors, TargetsThatCannotBeOpened) {
    kvtest::TempDir dir;
    std::vector<BYTE> out;
    CFile closed;
    struct Case {
        const char* what;
        const void* target;
        DWORD size;
        DWORD kind;
        DWORD code;
    };
    // A named string, because the table keeps only the pointer from c_str().
    const std::u16string missingFolder = CString::FromUtf8(dir / "no/such/folder/a.zip").str();
    const Case cases[] = {
        {"file in a missing folder", missingFolder.c_str(), 0, ZIP_KIND_FILENAME, ZIP_ERR_FILE},
        {"no file name", nullptr, 0, ZIP_KIND_FILENAME, ZIP_ERR_ARGS},
        {"file that is not open", &closed, 0, ZIP_KIND_HANDLE, ZIP_ERR_HANDLE_COPY},
        {"memory of size 0", &out, 0, ZIP_KIND_MEMORY, ZIP_ERR_MEMORY_SIZE},
        {"folder kind", &out, 10, ZIP_KIND_FOLDER, ZIP_ERR_ARGS},
        {"unknown kind", &out, 10, 7, ZIP_ERR_ARGS},
    };
    for (const Case& c : cases) {
        // Reset for each case so that a code left by the one before cannot pass.
        DWORD rc = ZIP_OK;
        EXPECT_EQ(CreateZipArchive(c.target, c.size, c.kind, &rc), nullptr) << c.what;
        EXPECT_EQ(rc, c.code) << c.what;
    }
}

TEST(ZipErrors, BadArgumentsOfAnAddLeaveTheArchiveUsable) {
    std::vector<BYTE> out;
    ZipHandle* zip = CreateZipArchive(&out, 64, ZIP_KIND_MEMORY);
    ASSERT_NE(zip, nullptr);
    // 0xD800 is the first half of a surrogate pair without its second, so the name cannot be
    // turned into UTF-8.
    const char16_t lone[] = {u'a', 0xD800, u'b', 0};
    // 259 characters is the longest name accepted; the limit is checked from both sides.
    const std::u16string longest(259, u'n');
    const std::u16string tooLong(260, u'n');
    EXPECT_EQ(ZipAddFile(zip, nullptr, "x", 1, ZIP_KIND_MEMORY), ZIP_ERR_ARGS);
    EXPECT_EQ(ZipAddFile(zip, u"", "x", 1, ZIP_KIND_MEMORY), ZIP_ERR_ARGS);
    EXPECT_EQ(ZipAddFile(zip, lone, "x", 1, ZIP_KIND_MEMORY), ZIP_ERR_ARGS);
    EXPECT_EQ(ZipAddFile(zip, tooLong.c_str(), "x", 1, ZIP_KIND_MEMORY), ZIP_ERR_ARGS);
    EXPECT_EQ(ZipAddFile(zip, u"a.txt", nullptr, 1, ZIP_KIND_MEMORY), ZIP_ERR_ARGS);
    EXPECT_EQ(ZipAddFile(zip, u"a.txt", "x", 0, ZIP_KIND_MEMORY), ZIP_ERR_ARGS);
    EXPECT_EQ(ZipAddFile(zip, u"a.txt", nullptr, 0, ZIP_KIND_FILENAME), ZIP_ERR_ARGS);
    EXPECT_EQ(ZipAddFile(zip, u"a.txt", "x", 1, 9), ZIP_ERR_ARGS);
    // None of the refusals may leave a header behind.
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(AddMemory(zip, longest.c_str(), "kept"), ZIP_OK);
    EXPECT_EQ(CloseZipArchive(zip), ZIP_OK);
    EXPECT_EQ(CheckedNames({out.begin(), out.end()}), std::string(259, 'n') + "\n");
}

TEST(ZipErrors, SourceThatCannotBeOpenedLeavesNoBytes) {
    kvtest::TempDir dir;
    std::vector<BYTE> out;
    ZipHandle* zip = CreateZipArchive(&out, 64, ZIP_KIND_MEMORY);
    ASSERT_NE(zip, nullptr);
    EXPECT_EQ(AddMemory(zip, u"first.txt", "first"), ZIP_OK);
    const std::size_t before = out.size();
    EXPECT_EQ(
        ZipAddFile(zip, u"missing.txt", CString::FromUtf8(dir / "missing.txt").c_str(), 0, ZIP_KIND_FILENAME),
        ZIP_ERR_FILE);
    // The path exists, but a folder cannot serve as a file source.
    EXPECT_EQ(
        ZipAddFile(zip, u"folder", CString::FromUtf8(dir.path().string()).c_str(), 0, ZIP_KIND_FILENAME),
        ZIP_ERR_FILE);
    // Nothing remains of either source: a stray local header here would sit between the two good
    // entries.
    EXPECT_EQ(out.size(), before);
    EXPECT_EQ(AddMemory(zip, u"second.txt", "second"), ZIP_OK);
    EXPECT_EQ(CloseZipArchive(zip), ZIP_OK);
    EXPECT_EQ(CheckedNames({out.begin(), out.end()}), "first.txt second.txt\n");
}

// Output that can't seek can't take back what a failed write may have left: the archive fails,
// later adds are refused, and the close writes the directory of the complete entries and reports
// the archive failed.
TEST(ZipErrors, AddAfterAFailureIsRefused) {
    kvtest::ScriptedFile pipe(false);
    ZipHandle* zip = CreateZipArchive(&pipe, 0, ZIP_KIND_HANDLE);
    ASSERT_NE(zip, nullptr);
    EXPECT_EQ(AddMemory(zip, u"first.html", Noise(40000)), ZIP_OK);
    pipe.failWrites = true;
    EXPECT_EQ(AddMemory(zip, u"second.html", Noise(40000)), ZIP_ERR_WRITE);
    // Writing works again from here, so the refusals below come from the failure the archive
    // remembers, not from the output.
    pipe.failWrites = false;
    EXPECT_EQ(AddMemory(zip, u"third.html", "third"), ZIP_ERR_FAILED);
    EXPECT_EQ(ZipAddFile(zip, u"images", nullptr, 0, ZIP_KIND_FOLDER), ZIP_ERR_FAILED);
    EXPECT_EQ(CloseZipArchive(zip), ZIP_ERR_FAILED);
    EXPECT_EQ(CheckedNames(pipe.Bytes()), "first.html\n");
}

// On output that can seek a failed entry is taken back whole and the archive goes on.
TEST(ZipErrors, FailedWriteOnSeekableOutputDropsOnlyThatEntry) {
    // The writer compresses .html and stores .gz, so the loop covers both ways of writing data.
    for (const char16_t* name : {u"second.html", u"second.gz"}) {
        kvtest::ScriptedFile file(true);
        ZipHandle* zip = CreateZipArchive(&file, 0, ZIP_KIND_HANDLE);
        ASSERT_NE(zip, nullptr);
        EXPECT_EQ(AddMemory(zip, u"first.html", Noise(40000)), ZIP_OK);
        // The data is about 10000 bytes compressed and 40000 stored, so 5000 more bytes end inside
        // it both times.
        file.failWritesAt = file.Bytes().size() + 5000; // in the middle of the entry's data
        EXPECT_EQ(AddMemory(zip, name, Noise(40000)), ZIP_ERR_WRITE);
        // The largest size_t, a position no write here reaches.
        file.failWritesAt = static_cast<std::size_t>(-1);
        EXPECT_EQ(AddMemory(zip, u"third.html", "third"), ZIP_OK);
        EXPECT_EQ(CloseZipArchive(zip), ZIP_OK);
        EXPECT_EQ(CheckedNames(file.Bytes()), "first.html third.html\n");
    }
}

// A source that fails while it is read fails its entry instead of ending it early.
TEST(ZipErrors, UnreadableSourceFailsItsEntry) {
    const std::string body = Noise(100000);
    for (const char16_t* name : {u"broken.html", u"broken.gz"}) {
        // Holds the same two good entries without the broken one, for comparing the size.
        std::vector<BYTE> reference;
        {
            ZipHandle* zip = CreateZipArchive(&reference, 64, ZIP_KIND_MEMORY);
            EXPECT_EQ(AddMemory(zip, u"before.txt", "before"), ZIP_OK);
            EXPECT_EQ(AddMemory(zip, u"after.txt", "after"), ZIP_OK);
            EXPECT_EQ(CloseZipArchive(zip), ZIP_OK);
        }
        kvtest::ScriptedFile source(true, body);
        // The first 30000 of 100000 bytes can be read, so the failure comes in the middle of the
        // source rather than at its start.
        source.failReadsAfter = 30000;
        std::vector<BYTE> out;
        ZipHandle* zip = CreateZipArchive(&out, 64, ZIP_KIND_MEMORY);
        ASSERT_NE(zip, nullptr);
        EXPECT_EQ(AddMemory(zip, u"before.txt", "before"), ZIP_OK);
        EXPECT_EQ(ZipAddFile(zip, name, &source, static_cast<DWORD>(body.size()), ZIP_KIND_HANDLE),
                  ZIP_ERR_READ);
        EXPECT_EQ(AddMemory(zip, u"after.txt", "after"), ZIP_OK);
        EXPECT_EQ(CloseZipArchive(zip), ZIP_OK);
        // Nothing of the failed entry stays: the archive is the one made without it (same clock second
        // aside).
        EXPECT_EQ(out.size(), reference.size());
        EXPECT_EQ(CheckedNames({out.begin(), out.end()}), "before.txt after.txt\n");
    }
}

// A disk file that loses all but its first 4 KiB once its first 4 KiB have been read.
class ShrinkingFile : public CFile {
public:
    // Cuts the file through its path while it is open, once, before the first read that starts at
    // 4096 or later. The position then lies at or past the new end, so that read and the ones
    // after it find no data, although the size taken at opening promised more.
    UINT Read(void* buffer, UINT count) override {
        if (!m_shrunk && GetPosition() >= 4096) {
            m_shrunk = true;
            EXPECT_EQ(::truncate(GetFilePath().ToUtf8().c_str(), 4096), 0);
        }
        return CFile::Read(buffer, count);
    }

private:
    bool m_shrunk = false;
};

// The size in the headers is the one taken when the file was opened: a file that shrinks while
// it is read fails its entry instead of becoming a truncated one.
TEST(ZipErrors, ASourceThatShrinksWhileReadFailsItsEntry) {
    for (const char16_t* name : {u"shrinks.html", u"shrinks.gz"}) {
        SCOPED_TRACE(CString(name).ToUtf8());
        kvtest::TempDir dir;
        const std::string path = dir.Write("source.html", Noise(100000));

        // Output that can seek: the entry is taken back and the archive goes on.
        {
            ShrinkingFile source;
            ASSERT_TRUE(source.Open(CString::FromUtf8(path), CFile::modeRead));
            std::vector<BYTE> out;
            ZipHandle* zip = CreateZipArchive(&out, 64, ZIP_KIND_MEMORY);
            EXPECT_EQ(AddMemory(zip, u"before.txt", "before"), ZIP_OK);
            // Size 0 for a handle leaves the size to be taken from the open file, unlike the calls
            // that pass body.size().
            EXPECT_EQ(ZipAddFile(zip, name, &source, 0, ZIP_KIND_HANDLE), ZIP_ERR_READ);
            EXPECT_EQ(AddMemory(zip, u"after.txt", "after"), ZIP_OK);
            EXPECT_EQ(CloseZipArchive(zip), ZIP_OK);
            EXPECT_EQ(CheckedNames({out.begin(), out.end()}), "before.txt after.txt\n");
        }
        // Output that can't seek: the entry's bytes are out already, so the archive fails.
        dir.Write("source.html", Noise(100000));
        {
            // The first part cut the file on disk, so it has been written again; a new object is
            // needed because each one shrinks its file only once.
            ShrinkingFile source;
            ASSERT_TRUE(source.Open(CString::FromUtf8(path), CFile::modeRead));
            kvtest::ScriptedFile pipe(false);
            ZipHandle* zip = CreateZipArchive(&pipe, 0, ZIP_KIND_HANDLE);
            EXPECT_EQ(AddMemory(zip, u"before.txt", "before"), ZIP_OK);
            EXPECT_EQ(ZipAddFile(zip, name, &source, 0, ZIP_KIND_HANDLE), ZIP_ERR_READ);
            EXPECT_EQ(AddMemory(zip, u"after.txt", "after"), ZIP_ERR_FAILED);
            EXPECT_EQ(CloseZipArchive(zip), ZIP_ERR_FAILED);
        }
    }
}

// Once the output has failed the source is read no further.
TEST(ZipErrors, CompressionStopsWhenTheOutputFails) {
    // 4 MiB of input makes about 1 MiB of output, far past the failure at 10000 bytes.
    const std::string body = Noise(4 << 20);
    kvtest::ScriptedFile source(true, body);
    kvtest::ScriptedFile pipe(false);
    ZipHandle* zip = CreateZipArchive(&pipe, 0, ZIP_KIND_HANDLE);
    ASSERT_NE(zip, nullptr);
    pipe.failWritesAt = 10000;
    EXPECT_EQ(ZipAddFile(zip, u"big.html", &source, static_cast<DWORD>(body.size()), ZIP_KIND_HANDLE),
              ZIP_ERR_WRITE);
    // 10000 output bytes stand for about 40000 of input; the bound of 1 MiB leaves room for data
    // read ahead into buffers.
    EXPECT_LT(source.GetPosition(), body.size() / 4);
    EXPECT_NE(CloseZipArchive(zip), ZIP_OK);
}

// Sources and targets are opened by their exact names: another spelling is another file.
TEST(ZipErrors, NamesAreNeverMatchedInAnotherCase) {
    // This needs a file system that tells case apart: "A.txt" and "Course.zip" exist at the start,
    // "a.txt" and "course.zip" do not.
    kvtest::TempDir dir;
    dir.Write("A.txt", "upper-case file");
    dir.Write("Course.zip", "an older archive");
    const CString target = CString::FromUtf8(dir / "course.zip");
    ZipHandle* zip = CreateZipArchive(target.c_str(), 0, ZIP_KIND_FILENAME);
    ASSERT_NE(zip, nullptr);
    EXPECT_EQ(ZipAddFile(zip, u"a.txt", CString::FromUtf8(dir / "a.txt").c_str(), 0, ZIP_KIND_FILENAME),
              ZIP_ERR_FILE);
    EXPECT_EQ(ZipAddFile(zip, u"A.txt", CString::FromUtf8(dir / "A.txt").c_str(), 0, ZIP_KIND_FILENAME),
              ZIP_OK);
    EXPECT_EQ(CloseZipArchive(zip), ZIP_OK);
    EXPECT_EQ(kvtest::ReadBytes(dir / "Course.zip"), "an older archive");
    EXPECT_EQ(CheckedNames(kvtest::ReadBytes(dir / "course.zip")), "A.txt\n");
}

// The end record counts entries in 16 bits, so 65535 is the most it can hold. Folder entries need
// no source data, which keeps so many adds cheap.
TEST(ZipErrors, MoreThan65535EntriesAreRefused) {
    std::vector<BYTE> out;
    ZipHandle* zip = CreateZipArchive(&out, 1 << 20, ZIP_KIND_MEMORY);
    ASSERT_NE(zip, nullptr);
    char16_t name[16];
    for (int i = 0; i < 65535; ++i) {
        std::string n = std::to_string(i);
        // Runs one past the digits to copy the terminator as well.
        for (std::size_t k = 0; k <= n.size(); ++k) {
            name[k] = static_cast<char16_t>(k < n.size() ? n[k] : 0);
        }
        // ASSERT, so that a failure stops the loop instead of being reported thousands of times.
        ASSERT_EQ(ZipAddFile(zip, name, nullptr, 0, ZIP_KIND_FOLDER), ZIP_OK) << i;
    }
    // Only the entry over the limit is refused; the archive stays good and closes normally.
    EXPECT_EQ(ZipAddFile(zip, u"one too many", nullptr, 0, ZIP_KIND_FOLDER), ZIP_ERR_LIMITS);
    EXPECT_EQ(CloseZipArchive(zip), ZIP_OK);
    std::string a(out.begin(), out.end());
    // The end record is the last 22 bytes, with the total count at its offset 10, hence 12 from
    // the end.
    EXPECT_EQ(kvtest::Le16(a, a.size() - 12), 65535);
    kvtest::TempDir dir;
    std::string path = dir.Write("many.zip", a);
    kvtest::CommandResult p = kvtest::RunCommand(
        "python3 -c \"import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); print(len(z.infolist()))\" " +
        kvtest::Quote(path));
    EXPECT_EQ(p.output, "65535\n");
}

TEST(ZipErrors, SourceOf4GiBIsRefusedBeforeAnythingIsWritten) {
    kvtest::TempDir dir;
    std::string path = dir / "huge.bin";
    {
        // In a scope of its own, so that the file is closed before the writer opens it.
        CFile f;
        ASSERT_TRUE(f.Open(CString::FromUtf8(path), CFile::modeCreate | CFile::modeWrite));
        // One more than a 32-bit size field can hold.
        f.SetLength(0x100000000ull); // sparse
    }
    std::vector<BYTE> out;
    ZipHandle* zip = CreateZipArchive(&out, 64, ZIP_KIND_MEMORY);
    ASSERT_NE(zip, nullptr);
    EXPECT_EQ(ZipAddFile(zip, u"huge.bin", CString::FromUtf8(path).c_str(), 0, ZIP_KIND_FILENAME),
              ZIP_ERR_LIMITS);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(AddMemory(zip, u"small.txt", "small"), ZIP_OK);
    EXPECT_EQ(CloseZipArchive(zip), ZIP_OK);
    EXPECT_EQ(CheckedNames({out.begin(), out.end()}), "small.txt\n");
}

// An archive that starts just below 4 GiB in its file: an entry that would end past the
// 32-bit offsets is dropped, a smaller one still fits, and the file is cut after the end record.
TEST(ZipErrors, EntryEndingPast4GiBIsDropped) {
    kvtest::TempDir dir;
    std::string path = dir / "late.zip";
    // This is 256 bytes below 4 GiB. The stored 1000 bytes of big.gz run past the limit, while the
    // folder entry, the directory and the end record need 49 + 57 + 22 = 128 and fit.
    const std::uint64_t base = 0xFFFFFF00u;
    CFile f;
    ASSERT_TRUE(f.Open(CString::FromUtf8(path), CFile::modeCreate | CFile::modeReadWrite));
    f.SetLength(base);
    f.Seek(static_cast<LONGLONG>(base), CFile::begin);
    ZipHandle* zip = CreateZipArchive(&f, 0, ZIP_KIND_HANDLE);
    ASSERT_NE(zip, nullptr);
    EXPECT_EQ(AddMemory(zip, u"big.gz", std::string(1000, 'b')), ZIP_ERR_LIMITS);
    EXPECT_EQ(ZipAddFile(zip, u"f", nullptr, 0, ZIP_KIND_FOLDER), ZIP_OK);
    EXPECT_EQ(CloseZipArchive(zip), ZIP_OK);
    // The name takes two bytes because a folder entry is written as "f/".
    const std::uint64_t local = 30 + 2 + 17;
    const std::uint64_t central = 46 + 2 + 9;
    // The exact length also shows that the bytes of the dropped entry are gone.
    EXPECT_EQ(f.GetLength(), base + local + central + 22);
    f.Seek(-22, CFile::end);
    std::string end(22, '\0');
    ASSERT_EQ(f.Read(end.data(), 22), 22u);
    // In the end record, offset 10 holds the total count, 12 the size of the directory and 16 its
    // start.
    EXPECT_EQ(kvtest::Le16(end, 10), 1);
    EXPECT_EQ(kvtest::Le32(end, 12), central);
    // Positions count from the start of the file, not from where the archive begins in it.
    EXPECT_EQ(kvtest::Le32(end, 16), base + local);
    f.Seek(static_cast<LONGLONG>(base + local), CFile::begin);
    std::string header(46, '\0');
    ASSERT_EQ(f.Read(header.data(), 46), 46u);
    EXPECT_EQ(header.substr(0, 4), "PK\x01\x02");
    // Offset 42 of a directory header holds the position of the local header; base still fits in
    // its 32 bits.
    EXPECT_EQ(kvtest::Le32(header, 42), base);
}

} // namespace
