/*
 * Checks reading, copying and comparing whole files. Only regular files are accepted, and a
 * refusal leaves the caller's buffer or the existing target as it was and sets a system error that
 * tells the reason. Copies replace the target as a new file instead of writing into it. FileStamp
 * ties the functions together: a copy can report the stamps of what it read and wrote, or insist
 * on a given stamp of its source, and the tests compare these with GetFileStamp.
 */
#include "platform/base/files/FileBytes.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/system/SystemError.h"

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
    // This device never ends, so it has to be refused by its type, before any reading up to the
    // limit.
    fs::create_symlink("/dev/zero", dir / "zero.xml");
    ASSERT_EQ(::mkfifo((dir / "fifo.xml").c_str(), 0600), 0);
    fs::create_directory(dir / "folder.xml");

    std::string bytes;
    // The limit is inclusive: five bytes pass with a limit of 5, and the first case below fails
    // with 4.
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
    // A folder reports another error than the FIFO and the device do. The last name differs from
    // an existing file in case only and must not be found.
    for (const Case& c :
         {Case{"a.xml", 4, ERROR_FILE_TOO_LARGE}, Case{"zero.xml", 1 << 20, ERROR_BAD_FILE_TYPE},
          Case{"fifo.xml", 1 << 20, ERROR_BAD_FILE_TYPE}, Case{"folder.xml", 1 << 20, ERROR_ACCESS_DENIED},
          Case{"A.xml", 1 << 20, ERROR_FILE_NOT_FOUND}}) {
        // Refilled for each case, so the check below shows that a failed read leaves the buffer
        // alone.
        bytes = "kept";
        EXPECT_FALSE(kv::ReadFileBytes(CString::FromUtf8(dir / c.name), bytes, c.limit)) << c.name;
        EXPECT_EQ(kv::GetLastSystemError(), c.error) << c.name;
        EXPECT_EQ(bytes, "kept") << c.name;
    }
    // A FIFO without a writer is refused, not waited on.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(CopyFileAtomic, CopiesTheBytesAsANewFileAndRefusesWhatIsNoRegularFile) {
    kvtest::TempDir dir;
    // Larger than one buffer of the read-and-write path, with every byte value.
    std::string big(200000, '\0');
    for (size_t i = 0; i < big.size(); ++i) {
        // 7 and 256 share no factor, so the values run through all 256 bytes before they repeat.
        big[i] = static_cast<char>(i * 7 % 256);
    }
    const struct {
        const char* name;
        std::string bytes;
    } sources[] = {{"empty", ""}, {"small", "abc"}, {"big", big}};
    for (const auto& source : sources) {
        SCOPED_TRACE(source.name);
        const CString from = CString::FromUtf8(dir.Write(std::string("src/") + source.name, source.bytes));
        const CString to = CString::FromUtf8(dir / (std::string("out/") + source.name));
        // The copy does not make the target's folder, as the last check of this test shows.
        fs::create_directories(dir / "out");
        kv::FileStamp read;
        // Receives the stamp of the source as it was read, which must equal the one taken
        // separately below.
        ASSERT_TRUE(kv::CopyFileAtomic(from, to, &read));
        std::string copied;
        ASSERT_TRUE(kv::ReadFileBytes(to, copied));
        // A plain truth check keeps 200000 bytes out of the message when it fails.
        EXPECT_TRUE(copied == source.bytes);
        kv::FileStamp stamp;
        ASSERT_TRUE(kv::GetFileStamp(from, stamp));
        EXPECT_TRUE(read == stamp);
    }

    // A target that is there is replaced whole and keeps its permissions; no temporary is left.
    const CString from = CString::FromUtf8(dir / "src/small");
    // Much longer than the three bytes that replace it, so a write into the old file without
    // cutting it would leave a visible tail.
    const CString kept = CString::FromUtf8(dir.Write("out/kept", std::string(5000, 'x')));
    ASSERT_EQ(::chmod(kept.ToUtf8().c_str(), 0640), 0);
    ASSERT_TRUE(kv::CopyFileAtomic(from, kept));
    std::string bytes;
    ASSERT_TRUE(kv::ReadFileBytes(kept, bytes));
    EXPECT_EQ(bytes, "abc");
    struct stat st {};
    ASSERT_EQ(::stat(kept.ToUtf8().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    for (const auto& entry : fs::directory_iterator(dir / "out")) {
        // With start position 0, rfind can match only at the beginning, so this asks whether the
        // name starts with the prefix of the temporaries.
        EXPECT_NE(entry.path().filename().string().rfind(".~", 0), 0u) << entry.path();
    }

    // What is no regular file is not copied, without waiting on a FIFO, and the target stays.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_directory(dir / "folder");
    const struct {
        const char* name;
        DWORD error;
    } refused[] = {
        {"fifo", ERROR_BAD_FILE_TYPE}, {"folder", ERROR_ACCESS_DENIED}, {"missing", ERROR_FILE_NOT_FOUND}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        EXPECT_FALSE(kv::CopyFileAtomic(CString::FromUtf8(dir / r.name), kept));
        EXPECT_EQ(kv::GetLastSystemError(), r.error);
        // Read again after every refusal, since a copy that prepared the target before checking
        // the source would already have damaged it.
        ASSERT_TRUE(kv::ReadFileBytes(kept, bytes));
        EXPECT_EQ(bytes, "abc");
    }
    // A folder that is not there fails the write.
    EXPECT_FALSE(kv::CopyFileAtomic(from, CString::FromUtf8(dir / "none/x")));
}

TEST(CopyFileAtomic, CopiesOnlyTheVersionOfTheSourceAskedForAndStampsTheCopy) {
    kvtest::TempDir dir;
    const CString from = CString::FromUtf8(dir.Write("src/course", "first bytes"));
    const CString to = CString::FromUtf8(dir.Write("out/course", "old"));
    kv::FileStamp asked;
    // This stamp is outdated by the rewrite that follows. Both texts have eleven bytes, so the
    // size alone could not give the change away.
    ASSERT_TRUE(kv::GetFileStamp(from, asked));
    // Rewritten since (same size): refused, the target as it was.
    ASSERT_TRUE(kv::WriteFileAtomic(from, "other bytes"));
    kv::AtomicCopy how;
    // A pointer, so the later GetFileStamp into asked changes which version is expected without
    // setting this field again.
    how.expected = &asked;
    EXPECT_FALSE(kv::CopyFileAtomic(from, to, how));
    // A source of the wrong version has an error code of its own, distinct from those for a
    // missing file or a wrong file type.
    EXPECT_EQ(kv::GetLastSystemError(), static_cast<DWORD>(ERROR_INVALID_DATA));
    EXPECT_EQ(kvtest::ReadBytes(to.ToUtf8()), "old");

    // The version asked for, synced, with the mode of a new file and the copy's stamp as it stands.
    ASSERT_TRUE(kv::GetFileStamp(from, asked));
    kv::FileStamp written;
    how.written = &written;
    how.sync = true;
    how.newMode = 0600;
    const CString fresh = CString::FromUtf8(dir / "out/fresh");
    ASSERT_TRUE(kv::CopyFileAtomic(from, fresh, how));
    EXPECT_EQ(kvtest::ReadBytes(fresh.ToUtf8()), "other bytes");
    kv::FileStamp now;
    ASSERT_TRUE(kv::GetFileStamp(fresh, now));
    EXPECT_TRUE(written == now);
    struct stat st {};
    ASSERT_EQ(::stat(fresh.ToUtf8().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Over a file that is there too.
    ASSERT_TRUE(kv::CopyFileAtomic(from, to, how));
    ASSERT_TRUE(kv::GetFileStamp(to, now));
    EXPECT_TRUE(written == now);
    EXPECT_EQ(kvtest::ReadBytes(to.ToUtf8()), "other bytes");
}

TEST(FileHoldsBytes, OnlyTheSameBytesOfARegularFileAreHeld) {
    kvtest::TempDir dir;
    // More than one piece of the comparison, with every byte value.
    std::string big(600000, '\0');
    for (size_t i = 0; i < big.size(); ++i) {
        // 13 is odd, so here too every byte value occurs.
        big[i] = static_cast<char>(i * 13 % 256);
    }
    const CString file(dir.Write("course.ksv", big).c_str());
    fs::create_directory(dir / "folder.ksv");
    std::string changed = big;
    // Flips one bit far into the file and leaves the size alone, so neither a comparison of sizes
    // nor one of the beginning would notice it.
    changed[500000] ^= 1;
    // The rows one byte shorter and longer make sure that a matching beginning is not enough. The
    // folder is asked about with no bytes at all and must still be refused instead of counting as
    // empty.
    const struct {
        const char* name;
        CString path;
        std::string bytes;
        bool held;
    } cases[] = {
        {"the same bytes", file, big, true},
        {"one byte changed", file, changed, false},
        {"one byte fewer", file, big.substr(0, big.size() - 1), false},
        {"one byte more", file, big + "x", false},
        {"no file", CString::FromUtf8(dir / "missing.ksv"), big, false},
        {"a folder", CString::FromUtf8(dir / "folder.ksv"), "", false},
    };
    for (const auto& c : cases) {
        kv::FileStamp stamp;
        EXPECT_EQ(kv::FileHoldsBytes(c.path, c.bytes, &stamp), c.held) << c.name;
    }
    kv::FileStamp stamp;
    kv::FileStamp now;
    // The stamp handed back belongs to the file that was compared, so a caller can later tell
    // whether that file has changed.
    ASSERT_TRUE(kv::FileHoldsBytes(file, big, &stamp));
    ASSERT_TRUE(kv::GetFileStamp(file, now));
    EXPECT_TRUE(stamp == now);
}
