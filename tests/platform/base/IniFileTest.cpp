/*
 * Checks the profile string functions on settings files, both through what a lookup returns and
 * through the exact bytes left on disk. Values go in with WritePrivateProfileString and come back
 * through the Get helper or GetPrivateProfileInt. The byte comparisons guard what a lookup cannot
 * show: untouched lines, line ends, encoding and the escaped form of a value. Later tests cover
 * the parsed text that is shared between calls, counted by kv::IniFilesParsed, and the escaping
 * functions on their own.
 */
#include "platform/base/settings/IniFile.h"
#include "platform/base/settings/IniDocument.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;
using kvtest::ReadBytes;

namespace {
CString Get(const CString& file, const char* section, const char* key, const char* dflt = "<none>") {
    CString value;
    GetPrivateProfileString(section, key, dflt, value, file);
    return value;
}
} // namespace

TEST(IniFile, FirstWriteCreatesTheFile) {
    kvtest::TempDir dir;
    const CString file = CString::FromUtf8(dir / "ksv.ini");
    // There is no file yet, so the default comes back, and its trailing blanks are cut off.
    EXPECT_EQ(Get(file, "Settings", "UseCustomised", "FALSE  "), "FALSE");
    EXPECT_TRUE(WritePrivateProfileString("Settings", "UseCustomised", "TRUE", file));
    EXPECT_EQ(ReadBytes(dir / "ksv.ini"), "[Settings]\nUseCustomised=TRUE\n");
    EXPECT_EQ(Get(file, "settings", "usecustomised"), "TRUE");
    // The folder must exist.
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", CString::FromUtf8(dir / "missing/ksv.ini")));
}

TEST(IniFile, ReplacesInPlaceIgnoringCase) {
    kvtest::TempDir dir;
    // The sample mixes what an edit must leave alone: CRLF line ends, a comment, blanks around
    // "=", and a value ending in a backslash, which must not join the next line to it.
    const std::string before = "; defaults\r\n[Library]\r\nImage Root Path=C:\\Lib\\\r\n\r\n[settings]\r\n"
                               "Theme = Classic\r\nFooterText=old\r\nOther=1\r\n\r\n[Last]\r\nx=1\r\n";
    const CString file = CString::FromUtf8(dir.Write("ksv.ini", before));
    EXPECT_TRUE(WritePrivateProfileString("SETTINGS", "footertext", "new", file));
    EXPECT_TRUE(WritePrivateProfileString("Settings", "Added", "2", file));
    EXPECT_TRUE(WritePrivateProfileString("New", "k", "v", file));
    // The key and section keep the spelling they have in the file. Added goes after the last key
    // of its section, before the blank line, and the new section goes to the end. New lines take
    // over the CRLF of the file.
    EXPECT_EQ(
        ReadBytes(dir / "ksv.ini"),
        "; defaults\r\n[Library]\r\nImage Root Path=C:\\Lib\\\r\n\r\n[settings]\r\n"
        "Theme = Classic\r\nFooterText=new\r\nOther=1\r\nAdded=2\r\n\r\n[Last]\r\nx=1\r\n[New]\r\nk=v\r\n");
    EXPECT_EQ(Get(file, "Settings", "THEME"), "Classic");

    // Deleting: a null value removes the key, a null key the section; a missing one changes nothing.
    EXPECT_TRUE(WritePrivateProfileString("settings", "Other", nullptr, file));
    // The section goes from its header up to the next header, including the blank line between
    // them; the comment above it stays.
    EXPECT_TRUE(WritePrivateProfileString("library", nullptr, nullptr, file));
    EXPECT_TRUE(WritePrivateProfileString("Nowhere", nullptr, nullptr, file));
    EXPECT_EQ(
        ReadBytes(dir / "ksv.ini"),
        "; defaults\r\n[settings]\r\nTheme = Classic\r\nFooterText=new\r\nAdded=2\r\n\r\n[Last]\r\nx=1\r\n"
        "[New]\r\nk=v\r\n");
    // Deleting from a file that does not exist succeeds, as there is nothing to remove, and must
    // not create the file.
    EXPECT_TRUE(WritePrivateProfileString("S", "k", nullptr, CString::FromUtf8(dir / "other.ini")));
    EXPECT_FALSE(fs::exists(dir / "other.ini"));
}

TEST(IniFile, FirstSectionAndKeyWin) {
    kvtest::TempDir dir;
    // Ignoring case, k and K are one key, and [A] and [a] one section. A lookup stops at the first
    // matching section, so the key "only" in the second is not found.
    const CString file = CString::FromUtf8(dir.Write("a.ini", "[A]\nk=1\nK=2\n[a]\nk=3\nonly=4\n"));
    EXPECT_EQ(Get(file, "a", "k"), "1");
    EXPECT_EQ(Get(file, "A", "only"), "<none>");
    EXPECT_TRUE(WritePrivateProfileString("a", "K", "9", file));
    // A write picks the same line as a lookup, the first k; the later duplicates stay as they
    // were.
    EXPECT_EQ(ReadBytes(dir / "a.ini"), "[A]\nk=9\nK=2\n[a]\nk=3\nonly=4\n");
}

TEST(IniFile, LongAndMultiLineValuesSurviveARoundTrip) {
    kvtest::TempDir dir;
    const CString file = CString::FromUtf8(dir / "ksv.ini");
    // 300 characters but 450 bytes in UTF-8, as the accented letter takes two, so the length check
    // below counts characters.
    const CString longValue = CString(u'x', 150) + CString(u'\xE9', 150);
    // Real line breaks next to a backslash followed by n; the two must not be confused when the
    // value is read back.
    const CString multiLine = "first line\r\nsecond \\n line\nthird";
    // Stored as it is, this value would start a section of its own, so the lookup of [Evil] below
    // must find nothing.
    const CString injection = "x\n[Evil]\nkey=1";
    EXPECT_TRUE(WritePrivateProfileString("Settings", "FooterText", longValue, file));
    EXPECT_TRUE(WritePrivateProfileString("Settings", "Description", multiLine, file));
    EXPECT_TRUE(WritePrivateProfileString("Settings", "Title", injection, file));
    EXPECT_TRUE(WritePrivateProfileString("Settings", "Path", "C:\\Temp\\new", file));
    EXPECT_EQ(Get(file, "Settings", "FooterText").GetLength(), 300);
    EXPECT_EQ(Get(file, "Settings", "FooterText"), longValue);
    EXPECT_EQ(Get(file, "Settings", "Description"), multiLine);
    EXPECT_EQ(Get(file, "Settings", "Title"), injection);
    EXPECT_EQ(Get(file, "Settings", "Path"), "C:\\Temp\\new");
    EXPECT_EQ(Get(file, "Evil", "key"), "<none>");
    // Trimming or the removal of quotes would change these values if they were stored plainly.
    for (const char* exact : {"  padded  ", "\"quoted\"", "tab\t"}) {
        EXPECT_TRUE(WritePrivateProfileString("Exact", "v", exact, file));
        EXPECT_EQ(Get(file, "Exact", "v"), exact);
    }
    // Removes the extra section so that the line count below covers [Settings] alone.
    EXPECT_TRUE(WritePrivateProfileString("Exact", nullptr, nullptr, file));
    const std::string bytes = ReadBytes(dir / "ksv.ini");
    // The stored value starts with the mark \: which tells the reader to undo escapes; line breaks
    // and backslashes follow in escaped form.
    EXPECT_NE(bytes.find("Description=\\:first line\\r\\nsecond \\\\n line\\nthird\n"), std::string::npos);
    EXPECT_NE(bytes.find("Path=\\:C:\\\\Temp\\\\new\n"), std::string::npos);
    // One header and four keys make five lines, so no line break inside a value reached the file
    // as a real one.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 5);
}

TEST(IniFile, LegacyValuesReadAsTheyAre) {
    kvtest::TempDir dir;
    // None of these values has the \: mark, so their backslashes are plain text, even where \n or
    // \T looks like an escape. Outer blanks and tabs are trimmed, and one surrounding pair of
    // quotes is removed, which keeps the blanks inside it.
    const CString file = CString::FromUtf8(dir.Write(
        "old.ini",
        "[Library]\nImage Root Path=C:\\Program Files\\Kestrova\\Library\\\nNet=\\\\server\\new\\share\n"
        "Dir=C:\\new\\Temp\nQuoted=\"  padded  \"\nSpaced =   a b   \nTabbed=\tx\t\n"));
    EXPECT_EQ(Get(file, "Library", "Image Root Path"), "C:\\Program Files\\Kestrova\\Library\\");
    EXPECT_EQ(Get(file, "Library", "Net"), "\\\\server\\new\\share");
    EXPECT_EQ(Get(file, "Library", "Dir"), "C:\\new\\Temp");
    EXPECT_EQ(Get(file, "Library", "Quoted"), "  padded  ");
    EXPECT_EQ(Get(file, "Library", "Spaced"), "a b");
    EXPECT_EQ(Get(file, "Library", "Tabbed"), "x");
}

TEST(IniFile, Numbers) {
    kvtest::TempDir dir;
    const CString file = CString::FromUtf8(dir.Write("n.ini", "[N]\na=12abc\nb=-5\nc=abc\nd=\n"));
    // Reading stops at the first character that is not a digit, so "12abc" gives 12.
    EXPECT_EQ(GetPrivateProfileInt("N", "a", 7, file), 12u);
    // The result is unsigned, so a negative number has to be cast back before it is compared.
    EXPECT_EQ(static_cast<int>(GetPrivateProfileInt("N", "b", 7, file)), -5);
    // A key that is there but holds no number gives 0. The default 7 is for a missing key or a
    // missing file.
    EXPECT_EQ(GetPrivateProfileInt("N", "c", 7, file), 0u);
    EXPECT_EQ(GetPrivateProfileInt("N", "d", 7, file), 0u);
    EXPECT_EQ(GetPrivateProfileInt("N", "missing", 7, file), 7u);
    EXPECT_EQ(GetPrivateProfileInt("N", "a", 7, CString::FromUtf8(dir / "none.ini")), 7u);
}

TEST(IniFile, RefusesNamesThatWouldBreakTheFile) {
    kvtest::TempDir dir;
    const std::string before = "[S]\nk=v\n";
    const CString file = CString::FromUtf8(dir.Write("s.ini", before));
    // Each name here would be read back as something else: "=" ends the key early, a line break
    // splits the line, "]" ends the section name, and [T] looks like a header. An empty key is
    // refused too.
    EXPECT_FALSE(WritePrivateProfileString("S", "a=b", "v", file));
    EXPECT_FALSE(WritePrivateProfileString("S", "a\nb", "v", file));
    EXPECT_FALSE(WritePrivateProfileString("S]x", "a", "v", file));
    EXPECT_FALSE(WritePrivateProfileString("S", "", "v", file));
    EXPECT_FALSE(WritePrivateProfileString("S", "[T]", "v", file));
    EXPECT_EQ(ReadBytes(dir / "s.ini"), before);
}

TEST(IniFile, Encodings) {
    kvtest::TempDir dir;
    // UTF-16LE with its mark stays UTF-16LE.
    const std::string utf16("\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0\xE9\0\r\0\n\0", 22);
    const CString wide = CString::FromUtf8(dir.Write("w.ini", utf16));
    EXPECT_EQ(Get(wide, "s", "K"), "\xC3\xA9");
    EXPECT_TRUE(WritePrivateProfileString("S", "n", "1", wide));
    // The appended line is five UTF-16 units, so 10 bytes. The literal is split before the 1,
    // because \0 followed directly by 1 would be read as a single octal escape.
    EXPECT_EQ(ReadBytes(dir / "w.ini"), utf16 + std::string("n\0=\0"
                                                            "1\0\r\0\n\0",
                                                            10));
    // Bytes that are not UTF-8 are the ANSI code page; the file is written back as UTF-8.
    const CString ansi = CString::FromUtf8(dir.Write("a.ini", "[S]\nk=caf\xE9 \x80\n"));
    // The byte E9 becomes an accented e and 80 the euro sign, as in Windows-1252, and Get returns
    // both as Unicode text.
    EXPECT_EQ(Get(ansi, "S", "k"), "caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_TRUE(WritePrivateProfileString("S", "n", "1", ansi));
    EXPECT_EQ(ReadBytes(dir / "a.ini"), "[S]\nk=caf\xC3\xA9 \xE2\x82\xAC\nn=1\n");
    // A mark is kept; a last line without a line end stays so.
    const CString bom = CString::FromUtf8(dir.Write("b.ini", "\xEF\xBB\xBF[S]\nk=1"));
    EXPECT_TRUE(WritePrivateProfileString("S", "k", "2", bom));
    EXPECT_EQ(ReadBytes(dir / "b.ini"), "\xEF\xBB\xBF[S]\nk=2");
}

// A file is parsed once for any number of lookups and writes, and every change made to it from
// outside is seen at the next lookup: another writer's rename, and a rewrite in place of the
// same size within the same clock tick (which can keep the file's stamp).
TEST(IniFile, LookupsComeFromOneParseUntilTheFileChanges) {
    kvtest::TempDir dir;
    std::string text = "[Settings]\n";
    for (int i = 0; i < 2000; ++i) {
        text += "Key" + std::to_string(i) + "=" + std::to_string(i * 7) + "\n";
    }
    const CString file = CString::FromUtf8(dir.Write("ksv.ini", text + "[Library]\nPath=/lib\n"));
    // The counter also includes files parsed by earlier tests, so the checks compare with its
    // value at this point.
    const std::uint64_t before = kv::IniFilesParsed();
    for (int i = 0; i < 2000; i += 3) {
        // The default -1 can never equal i * 7, so a failed lookup cannot pass unnoticed.
        ASSERT_EQ(GetPrivateProfileInt("settings", ("KEY" + std::to_string(i)).c_str(), -1, file),
                  static_cast<UINT>(i * 7));
    }
    EXPECT_EQ(Get(file, "Library", "Path"), "/lib");
    EXPECT_EQ(Get(file, "Library", "Key1"), "<none>");
    EXPECT_EQ(kv::IniFilesParsed(), before + 1);

    // Writes go through the same parsed text; the file and later lookups agree.
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(WritePrivateProfileString("Settings", ("Key" + std::to_string(i)).c_str(), "w", file));
    }
    EXPECT_TRUE(WritePrivateProfileString("Library", nullptr, nullptr, file));
    EXPECT_EQ(Get(file, "Settings", "Key49"), "w");
    // The loop wrote Key0 to Key49, so Key50 still has its first value, 50 * 7 = 350.
    EXPECT_EQ(Get(file, "Settings", "Key50"), "350");
    EXPECT_EQ(Get(file, "Library", "Path"), "<none>");
    // Fifty-one writes and the lookups after them added no parse: a file's own writes must not
    // make its parsed text count as outdated.
    EXPECT_EQ(kv::IniFilesParsed(), before + 1);
    EXPECT_EQ(ReadBytes(dir / "ksv.ini").find("[Library]"), std::string::npos);

    // Other writers.
    dir.Write("other.ini", "[Settings]\nKey1=other\n");
    fs::rename(dir / "other.ini", dir / "ksv.ini");
    EXPECT_EQ(Get(file, "Settings", "Key1"), "other");
    // "again" is as long as "other", so the file keeps its size of 22 bytes and size alone cannot
    // reveal the change.
    dir.Write("ksv.ini", "[Settings]\nKey1=again\n");
    EXPECT_EQ(Get(file, "Settings", "Key1"), "again");
    // Once the file is gone, the old text must not be used any more: the lookup gives the default,
    // and the next write starts a file without the earlier keys.
    fs::remove(dir / "ksv.ini");
    EXPECT_EQ(Get(file, "Settings", "Key1"), "<none>");
    EXPECT_TRUE(WritePrivateProfileString("Settings", "Key1", "new", file));
    EXPECT_EQ(ReadBytes(dir / "ksv.ini"), "[Settings]\nKey1=new\n");
}

TEST(IniDocument, EscapingIsUndoneOnlyForMarkedValues) {
    struct Case {
        const char* value;
        const char* stored;
    };
    // A value is stored plainly if reading it would give it back unchanged. Otherwise it gets the
    // \: mark and its backslashes are doubled. In "two  " just the last blank becomes \s, which is
    // enough to protect the one before it from trimming. A single quote mark at the start, as in
    // "half, needs nothing, since only a pair is removed.
    const Case cases[] = {
        {"plain", "plain"},
        {"a\\b", "\\:a\\\\b"},
        {"l1\r\nl2", "\\:l1\\r\\nl2"},
        {"\\:x", "\\:\\\\:x"},
        {"\\n", "\\:\\\\n"},
        {" padded\t", "\\: padded\\t"},
        {"two  ", "\\:two \\s"},
        {"\"quoted\"", "\\:\"quoted\""},
        {"'q'", "\\:'q'"},
        {"\"half", "\"half"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(kv::EscapeIniValue(c.value), c.stored);
        EXPECT_EQ(kv::UnescapeIniValue(c.stored), c.value);
    }
    EXPECT_EQ(kv::UnescapeIniValue("C:\\new"), "C:\\new");
    // After the mark, an unknown escape such as \x and a lone backslash at the end are kept as
    // they stand.
    EXPECT_EQ(kv::UnescapeIniValue("\\:a\\xb\\"), "a\\xb\\");
}
