// Byte-level checks of the records the ZIP writer writes.
#include "publish/zip/ZipArchive.h"

#include "ZipTestSupport.h"
#include "support/TempDir.h"

#include "platform/base/files/FileOps.h"
#include "platform/base/strings/CString.h"
#include "platform/base/system/Clock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <thread>

namespace {

constexpr std::int64_t kNow = 1700000000;      // 2023-11-14 22:13:20 UTC
constexpr std::int64_t kFileTime = 1500000000; // 2017-07-14 02:40:00 UTC

// Low byte first, as ZIP stores its numbers: Le16(20) gives 14 00 in hex. The braces build a
// string of exactly two chars, so a zero byte is kept.
std::string Le16(unsigned v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}
std::string Le32(std::uint32_t v) {
    return Le16(v & 0xFFFF) + Le16(v >> 16);
}

// DOS time (low half) and date (high half) of the local time at t.
std::uint32_t DosDateTime(std::int64_t t) {
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    // Years count from 1980 and months from 1, while tm counts from 1900 and 0. For kNow in UTC,
    // 43, 11 and 14 pack to 0x576E, and the time below packs 22, 13 and 20 / 2 to 0xB1AA.
    std::uint32_t date =
        static_cast<std::uint32_t>(((tm.tm_year + 1900 - 1980) << 9) | ((tm.tm_mon + 1) << 5) | tm.tm_mday);
    std::uint32_t time = static_cast<std::uint32_t>((tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2));
    return (date << 16) | time;
}

// Runs adds on an archive that writes into a vector and returns the bytes after the close. The
// checks are EXPECT because gtest's ASSERT macros can't be used in a function that returns a
// value.
std::string MemoryArchive(const std::function<void(ZipHandle*)>& adds) {
    std::vector<BYTE> out;
    ZipHandle* zip = CreateZipArchive(&out, 1024, ZIP_KIND_MEMORY);
    EXPECT_NE(zip, nullptr);
    adds(zip);
    EXPECT_EQ(CloseZipArchive(zip), ZIP_OK);
    return {out.begin(), out.end()};
}

// Some callers pass a literal, which becomes a string that dies with their statement, so the
// writer has to be done with the data when ZipAddFile returns.
DWORD AddMemory(ZipHandle* zip, const char16_t* name, const std::string& data) {
    return ZipAddFile(zip, name, data.data(), static_cast<DWORD>(data.size()), ZIP_KIND_MEMORY);
}

TEST(ZipHeaders, EmptyArchiveIsTheEndRecordAlone) {
    std::string bytes = MemoryArchive([](ZipHandle*) {});
    // Without entries, the 18 bytes after the signature (disk numbers, counts, directory size and
    // offset, comment length) are all zero.
    EXPECT_EQ(bytes, std::string("PK\x05\x06", 4) + std::string(18, '\0'));

    kvtest::TempDir dir;
    ZipHandle* zip = CreateZipArchive(CString::FromUtf8(dir / "empty.zip").c_str(), 0, ZIP_KIND_FILENAME);
    ASSERT_NE(zip, nullptr);
    EXPECT_EQ(CloseZipArchive(zip), ZIP_OK);
    EXPECT_EQ(kvtest::ReadBytes(dir / "empty.zip"), bytes);
}

TEST(ZipHeaders, DeflatedEntryFromMemoryByteByByte) {
    // Memory data has no file time, so the entry takes the clock's, set here in milliseconds
    // before the archive is built.
    kv::ManualClock clock(kNow * 1000);
    const std::string text = "<html><body><p>Screen one, screen one, screen one.</p></body></html>\n";
    std::string a =
        MemoryArchive([&](ZipHandle* zip) { EXPECT_EQ(AddMemory(zip, u"page.html", text), ZIP_OK); });
    kvtest::ParsedZip z = kvtest::ParseZip(a);
    ASSERT_TRUE(z.ok) << z.error;
    ASSERT_EQ(z.central.size(), 1u);
    const auto& e = z.central[0];
    const std::uint32_t dos = DosDateTime(kNow);
    const std::string times = Le32(static_cast<std::uint32_t>(kNow));

    // The compressed size comes from the parsed entry because it depends on the deflater. The
    // extra field is a 4-byte head and 13 bytes of content: a flag byte and three 4-byte times.
    // With the 9-byte name the header takes 30 + 9 + 17 = 56 bytes.
    std::string local = std::string("PK\x03\x04", 4) + Le16(20) + Le16(2) + Le16(8) + Le32(dos) +
                        Le32(kvtest::ZlibCrc(text)) + Le32(e.compressedSize) +
                        Le32(static_cast<std::uint32_t>(text.size())) + Le16(9) + Le16(17) + "page.html" +
                        "UT" + Le16(13) + "\x07" + times + times + times;
    EXPECT_EQ(a.substr(0, local.size()), local);

    // The central extra field holds one time, so it is 4 + 5 = 9 bytes, though its flag byte stays
    // 7 as in the local header. The attributes' upper half, 0x8000, is the Unix type of a regular
    // file without permission bits. The header takes 46 + 9 + 9 = 64 bytes.
    std::string central = std::string("PK\x01\x02", 4) + Le16(0x0B17) + Le16(20) + Le16(2) + Le16(8) +
                          Le32(dos) + Le32(kvtest::ZlibCrc(text)) + Le32(e.compressedSize) +
                          Le32(static_cast<std::uint32_t>(text.size())) + Le16(9) + Le16(9) + Le16(0) +
                          Le16(0) + Le16(0) + Le32(0x80000000) + Le32(0) + "page.html" + "UT" + Le16(5) +
                          "\x07" + times;
    EXPECT_EQ(a.substr(z.directoryOffset, central.size()), central);
    // No data descriptor lies between the packed data and the directory. This also ties the
    // compressed size, taken from the archive itself, to the real layout.
    EXPECT_EQ(z.directoryOffset, local.size() + e.compressedSize);

    std::string end = std::string("PK\x05\x06", 4) + Le16(0) + Le16(0) + Le16(1) + Le16(1) +
                      Le32(static_cast<std::uint32_t>(central.size())) + Le32(z.directoryOffset) + Le16(0);
    EXPECT_EQ(a.substr(a.size() - 22), end);
    EXPECT_EQ(a.size(), z.directoryOffset + central.size() + 22);

    bool ok = false;
    EXPECT_EQ(kvtest::EntryData(a, e, &ok), text);
    EXPECT_TRUE(ok);
}

TEST(ZipHeaders, MethodFollowsTheExtensionAndBackslashesBecomeSlashes) {
    struct Case {
        const char16_t* name;
        const char* written;
        bool stored;
    };
    // The last extension decides, whatever its case, so notes.zip.txt is deflated. A dot in a
    // folder name doesn't count, and a name with no extension, or nothing after its dot, is
    // deflated.
    const Case cases[] = {
        {u"Data.ZIP", "Data.ZIP", true},
        {u"movie.gz", "movie.gz", true},
        {u"old.Z", "old.Z", true},
        {u"a.zoo", "a.zoo", true},
        {u"b.ARC", "b.ARC", true},
        {u"c.lzh", "c.lzh", true},
        {u"d.arj", "d.arj", true},
        {u"e.TGZ", "e.TGZ", true},
        {u"old.z", "old.z", true},
        {u"page.html", "page.html", false},
        {u"README", "README", false},
        {u"ends.", "ends.", false},
        {u"notes.zip.txt", "notes.zip.txt", false},
        {u"pack.zip\\inner", "pack.zip/inner", false},
        {u"content\\scripts\\a.js", "content/scripts/a.js", false},
    };
    // One repeated letter deflates to under 100 bytes while a stored entry keeps all 3000, so the
    // size check below shows which method really ran.
    const std::string data(3000, 'k');
    std::string a = MemoryArchive([&](ZipHandle* zip) {
        for (const Case& c : cases) {
            EXPECT_EQ(AddMemory(zip, c.name, data), ZIP_OK) << c.written;
        }
    });
    kvtest::ParsedZip z = kvtest::ParseZip(a);
    ASSERT_TRUE(z.ok) << z.error;
    ASSERT_EQ(z.central.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& e = z.central[i];
        SCOPED_TRACE(cases[i].written);
        EXPECT_EQ(e.name, cases[i].written);
        EXPECT_EQ(e.local.name, cases[i].written);
        EXPECT_EQ(e.method, cases[i].stored ? 0 : 8);
        EXPECT_EQ(e.local.method, e.method);
        EXPECT_EQ(e.flags, cases[i].stored ? 0 : 2);
        EXPECT_EQ(e.local.flags, e.flags);
        if (cases[i].stored) {
            EXPECT_EQ(e.compressedSize, data.size());
        } else {
            EXPECT_LT(e.compressedSize, 100u);
        }
        EXPECT_EQ(e.uncompressedSize, data.size());
        bool ok = false;
        EXPECT_EQ(kvtest::EntryData(a, e, &ok), data);
    }
}

TEST(ZipHeaders, FolderEntryIsStoredWithASlashAndNoData) {
    kv::ManualClock clock(kNow * 1000);
    std::string a = MemoryArchive([](ZipHandle* zip) {
        // A slash is added to images but not doubled on media/.
        EXPECT_EQ(ZipAddFile(zip, u"images", nullptr, 0, ZIP_KIND_FOLDER), ZIP_OK);
        EXPECT_EQ(ZipAddFile(zip, u"media/", nullptr, 0, ZIP_KIND_FOLDER), ZIP_OK);
    });
    kvtest::ParsedZip z = kvtest::ParseZip(a);
    ASSERT_TRUE(z.ok) << z.error;
    ASSERT_EQ(z.central.size(), 2u);
    EXPECT_EQ(z.central[0].name, "images/");
    EXPECT_EQ(z.central[1].name, "media/");
    for (const auto& e : z.central) {
        EXPECT_EQ(e.method, 0);
        EXPECT_EQ(e.flags, 0);
        EXPECT_EQ(e.crc, 0u);
        EXPECT_EQ(e.compressedSize, 0u);
        EXPECT_EQ(e.uncompressedSize, 0u);
        EXPECT_EQ(e.local.compressedSize, 0u);
        // The upper half, 0x41C0, is the Unix mode of a directory with owner rights 0700; the low
        // 0x10 is the DOS directory bit.
        EXPECT_EQ(e.externalAttributes, 0x41C00010u);
        EXPECT_EQ(e.extra, "UT" + Le16(5) + "\x07" + Le32(static_cast<std::uint32_t>(kNow)));
    }
    // The first entry is a 30-byte header, the 7 characters of images/ and 17 bytes of extra data,
    // so the second starts at 54.
    EXPECT_EQ(z.central[1].localOffset, 30u + 7 + 17);
}

TEST(ZipHeaders, DiskFilesGiveTheirAttributesAndTimes) {
    kvtest::TempDir dir;
    // A minimal Windows program image: MZ at the start and, at 0x3C, the offset 0x80 of the PE
    // signature. notExe lacks just that signature, so the pair shows that the execute bit follows
    // the contents and not the .exe name.
    std::string exe(0x100, '\0');
    exe[0] = 'M';
    exe[1] = 'Z';
    exe[0x3C] = '\x80';
    exe.replace(0x80, 4, std::string("PE\0\0", 4));
    std::string notExe = exe;
    notExe.replace(0x80, 4, "XXXX");
    struct Case {
        const char* name;
        std::string bytes;
        bool readOnly;
        std::uint32_t attributes;
    };
    // The upper halves are Unix modes of regular files: 0x8180 has rights 0600, 0x8100 has 0400
    // and 0x81C0 has 0700. In the low byte, 0x20 is the DOS archive bit and 0x01 is read-only.
    const Case cases[] = {
        {"writable.txt", "some text", false, 0x81800020},
        {"readonly.txt", "some text", true, 0x81000021},
        {"tool.exe", exe, false, 0x81C00020},
        {"image.exe", notExe, false, 0x81800020},
    };
    for (const Case& c : cases) {
        std::string path = dir.Write(c.name, c.bytes);
        ASSERT_TRUE(kv::SetFileModifiedTime(CString::FromUtf8(path), kFileTime));
        if (c.readOnly) {
            // Done after the write, which needs a writable file. Of these rights the entry keeps
            // the owner's, 0400.
            ASSERT_EQ(chmod(path.c_str(), 0444), 0);
        }
    }
    std::string a = MemoryArchive([&](ZipHandle* zip) {
        for (const Case& c : cases) {
            EXPECT_EQ(ZipAddFile(zip, CString::FromUtf8(c.name).c_str(),
                                 CString::FromUtf8(dir / c.name).c_str(), 0, ZIP_KIND_FILENAME),
                      ZIP_OK);
        }
    });
    kvtest::ParsedZip z = kvtest::ParseZip(a);
    ASSERT_TRUE(z.ok) << z.error;
    ASSERT_EQ(z.central.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& e = z.central[i];
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(e.externalAttributes, cases[i].attributes);
        EXPECT_EQ((std::uint32_t{e.date} << 16) | e.time, DosDateTime(kFileTime));
        EXPECT_EQ(e.local.time, e.time);
        EXPECT_EQ(e.local.date, e.date);
        EXPECT_EQ(e.extra, "UT" + Le16(5) + "\x07" + Le32(static_cast<std::uint32_t>(kFileTime)));
        ASSERT_EQ(e.local.extra.size(), 17u);
        // The first 2 + 2 + 1 + 4 = 9 bytes end with the modification time. The test doesn't set
        // the other two times, so it can't predict them.
        EXPECT_EQ(e.local.extra.substr(0, 9),
                  "UT" + Le16(13) + "\x07" + Le32(static_cast<std::uint32_t>(kFileTime)));
        bool ok = false;
        EXPECT_EQ(kvtest::EntryData(a, e, &ok), cases[i].bytes);
    }
}

TEST(ZipHeaders, EmptyFileIsDeflatedToTwoBytes) {
    kvtest::TempDir dir;
    std::string path = dir.Write("empty.txt", "");
    std::string a = MemoryArchive([&](ZipHandle* zip) {
        EXPECT_EQ(ZipAddFile(zip, u"empty.txt", CString::FromUtf8(path).c_str(), 0, ZIP_KIND_FILENAME),
                  ZIP_OK);
    });
    kvtest::ParsedZip z = kvtest::ParseZip(a);
    ASSERT_TRUE(z.ok) << z.error;
    const auto& e = z.central.at(0);
    EXPECT_EQ(e.method, 8);
    EXPECT_EQ(e.flags, 2);
    EXPECT_EQ(e.compressedSize, 2u);
    EXPECT_EQ(e.uncompressedSize, 0u);
    EXPECT_EQ(e.crc, 0u);
    // Deflate's shortest stream: a final-block bit, two bits for fixed Huffman codes and a
    // seven-bit end-of-block code of zeros make 10 bits, padded to two bytes.
    EXPECT_EQ(a.substr(e.local.dataOffset, 2), std::string("\x03\x00", 2));
}

TEST(ZipHeaders, NamesBeyondAsciiAreUtf8WithFlagBit11) {
    std::string a = MemoryArchive([](ZipHandle* zip) {
        EXPECT_EQ(AddMemory(zip, u"caf\u00e9.html", "bonjour"), ZIP_OK);
        EXPECT_EQ(AddMemory(zip, u"my notes.txt", "notes"), ZIP_OK);
        // The emoji is two UTF-16 units but must become one four-byte UTF-8 sequence. The
        // extension behind it still counts, so the entry is stored.
        EXPECT_EQ(AddMemory(zip, u"\u65e5\u672c/\U0001F600.zip", "smile"), ZIP_OK);
    });
    kvtest::ParsedZip z = kvtest::ParseZip(a);
    ASSERT_TRUE(z.ok) << z.error;
    ASSERT_EQ(z.central.size(), 3u);
    EXPECT_EQ(z.central[0].name, "caf\xC3\xA9.html");
    // Bit 11 is 0x800 and marks a UTF-8 name; the 2 comes with deflating. The stored emoji entry
    // therefore has 0x800 alone.
    EXPECT_EQ(z.central[0].flags, 0x802);
    EXPECT_EQ(z.central[0].local.flags, 0x802);
    EXPECT_EQ(z.central[1].name, "my notes.txt");
    EXPECT_EQ(z.central[1].flags, 0x002);
    EXPECT_EQ(z.central[2].name, "\xE6\x97\xA5\xE6\x9C\xAC/\xF0\x9F\x98\x80.zip");
    EXPECT_EQ(z.central[2].flags, 0x800);
    EXPECT_EQ(z.central[2].method, 0);
}

TEST(ZipHeaders, NonSeekableOutputGetsDataDescriptors) {
    kv::ManualClock clock(kNow * 1000);
    // Seek and GetPosition both throw on this file, so the directory's offsets have to be counted
    // without asking it.
    kvtest::ScriptedFile pipe(false);
    const std::string text(5000, 'w');
    const std::string packed = "already packed bytes";
    ZipHandle* zip = CreateZipArchive(&pipe, 0, ZIP_KIND_HANDLE);
    ASSERT_NE(zip, nullptr);
    EXPECT_EQ(AddMemory(zip, u"page.html", text), ZIP_OK);
    EXPECT_EQ(AddMemory(zip, u"Data.zip", packed), ZIP_OK);
    EXPECT_EQ(ZipAddFile(zip, u"images", nullptr, 0, ZIP_KIND_FOLDER), ZIP_OK);
    EXPECT_EQ(CloseZipArchive(zip), ZIP_OK);
    const std::string& a = pipe.Bytes();

    kvtest::ParsedZip z = kvtest::ParseZip(a);
    ASSERT_TRUE(z.ok) << z.error;
    ASSERT_EQ(z.central.size(), 3u);
    const std::string* sources[] = {&text, &packed, nullptr};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& e = z.central[i];
        SCOPED_TRACE(e.name);
        // Bit 3 announces a data descriptor. The 2 that deflated entries carry in a seekable
        // archive is not set here.
        EXPECT_EQ(e.local.flags, 8);
        EXPECT_EQ(e.flags, 8);
        // The header goes out before the data is read, so the CRC isn't known yet.
        EXPECT_EQ(e.local.crc, 0u);
        std::size_t size = sources[i] ? sources[i]->size() : 0;
        EXPECT_EQ(e.local.uncompressedSize, size); // the announced size
        // A stored entry packs to its announced size, which can be given up front; a deflated size
        // is unknown until the data is through.
        EXPECT_EQ(e.local.compressedSize, e.method == 0 ? size : 0u);
        // The 16-byte descriptor directly follows the data, or the header in the case of the
        // folder.
        std::size_t d = e.local.dataOffset + e.compressedSize;
        std::string descriptor =
            std::string("PK\x07\x08", 4) + Le32(e.crc) + Le32(e.compressedSize) + Le32(e.uncompressedSize);
        EXPECT_EQ(a.substr(d, 16), descriptor);
        if (sources[i]) {
            EXPECT_EQ(e.crc, kvtest::ZlibCrc(*sources[i]));
            bool ok = false;
            EXPECT_EQ(kvtest::EntryData(a, e, &ok), *sources[i]);
        }
    }
    kvtest::TempDir dir;
    std::string path = dir.Write("streamed.zip", a);
    kvtest::CommandResult r = kvtest::RunCommand("unzip -t " + kvtest::Quote(path));
    EXPECT_EQ(r.status, 0) << r.output;
}

// A file name that is a named pipe: the archive streams out with data descriptors.
TEST(ZipHeaders, NamedPipeTargetStreams) {
    kvtest::TempDir dir;
    std::string fifo = dir / "out.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    // Opening a named pipe for writing waits until it is opened for reading, so the reader must be
    // running before CreateZipArchive. It reads until the close ends the stream, which is why the
    // join comes after the close.
    std::thread reader([&] {
        std::ifstream in(fifo, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        received = ss.str();
    });
    ZipHandle* zip = CreateZipArchive(CString::FromUtf8(fifo).c_str(), 0, ZIP_KIND_FILENAME);
    ASSERT_NE(zip, nullptr);
    EXPECT_EQ(AddMemory(zip, u"page.html", std::string(20000, 'p')), ZIP_OK);
    EXPECT_EQ(CloseZipArchive(zip), ZIP_OK);
    reader.join();
    kvtest::ParsedZip z = kvtest::ParseZip(received);
    ASSERT_TRUE(z.ok) << z.error;
    EXPECT_EQ(z.central.at(0).flags, 8);
    bool ok = false;
    EXPECT_EQ(kvtest::EntryData(received, z.central[0], &ok), std::string(20000, 'p'));
}

TEST(ZipHeaders, OpenFileTargetStartsAtItsPosition) {
    kvtest::ScriptedFile file(true, std::string(100, 'p'));
    file.SeekToEnd();
    ZipHandle* zip = CreateZipArchive(&file, 0, ZIP_KIND_HANDLE);
    ASSERT_NE(zip, nullptr);
    EXPECT_EQ(AddMemory(zip, u"a.txt", "alpha"), ZIP_OK);
    EXPECT_EQ(CloseZipArchive(zip), ZIP_OK);
    const std::string& a = file.Bytes();
    EXPECT_EQ(a.substr(0, 100), std::string(100, 'p'));
    kvtest::ParsedZip z = kvtest::ParseZip(a);
    ASSERT_TRUE(z.ok) << z.error;
    // Offsets count from the start of the file, not of the archive. The directory lies at 100 + 30
    // + 5 + 17 = 152 plus the packed size.
    EXPECT_EQ(z.central.at(0).localOffset, 100u);
    EXPECT_EQ(z.directoryOffset, 100u + 30 + 5 + 17 + z.central[0].compressedSize);
}

// A source that is no disk file may yield more than its announced length: what was read is
// recorded, except where a stored entry's size has already gone out in a header that can't be
// rewritten.
TEST(ZipHeaders, SourceLongerThanAnnounced) {
    const std::string twenty = "01234567890123456789";
    {
        kvtest::ScriptedFile source(true, twenty);
        std::string a = MemoryArchive([&](ZipHandle* zip) {
            // The .zip name makes the entry stored, so its packed size is the 20 bytes read, not
            // the announced 10.
            EXPECT_EQ(ZipAddFile(zip, u"x.zip", &source, 10, ZIP_KIND_HANDLE), ZIP_OK);
        });
        kvtest::ParsedZip z = kvtest::ParseZip(a);
        ASSERT_TRUE(z.ok) << z.error;
        EXPECT_EQ(z.central.at(0).compressedSize, 20u);
        EXPECT_EQ(z.central.at(0).local.uncompressedSize, 20u);
        EXPECT_EQ(z.central.at(0).externalAttributes, 0x80000000u);
    }
    {
        kvtest::ScriptedFile source(true, twenty);
        kvtest::ScriptedFile pipe(false);
        ZipHandle* zip = CreateZipArchive(&pipe, 0, ZIP_KIND_HANDLE);
        ASSERT_NE(zip, nullptr);
        EXPECT_EQ(ZipAddFile(zip, u"x.zip", &source, 10, ZIP_KIND_HANDLE), ZIP_ERR_CHANGED);
        // The entry's bytes are out and cannot be taken back: the close reports the archive failed.
        EXPECT_EQ(CloseZipArchive(zip), ZIP_ERR_FAILED);
        kvtest::ParsedZip z = kvtest::ParseZip(pipe.Bytes());
        ASSERT_TRUE(z.ok) << z.error;
        // The failed entry's bytes stay in the output, but no central header points at them. The
        // end record is still written, so the parse succeeds with an empty directory.
        EXPECT_EQ(z.entries, 0);
    }
}

} // namespace
