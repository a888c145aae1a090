/*
 * Checks that settings texts can be stored in protected form and read back by the same user only.
 * ProtectText makes the stored form with a key kept in a file under the user's home, and
 * UnprotectText reverses it. Text without the protection marker passes through unchanged, while
 * marked text that does not open with the current key fails. Each ScopedHome stands for one user,
 * so a change of scope is a change of key.
 */
#include "platform/base/settings/DataProtection.h"
#include "platform/base/settings/IniFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {
// Gives the UTF-16 units as raw bytes, two for each unit, so that a search through a file's bytes
// also finds text that was stored unconverted.
std::string Utf16Bytes(const CString& s) {
    return std::string(reinterpret_cast<const char*>(s.c_str()), static_cast<size_t>(s.GetLength()) * 2);
}

// The mask keeps the set-id and sticky bits besides the nine permission bits, so a comparison with
// 0600 fails on any extra bit. If stat fails, the zeroed struct gives 0, which fails it too.
mode_t Mode(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}
} // namespace

TEST(DataProtection, ProtectedBytesNeverHoldTheClearText) {
    kvtest::ScopedHome home;
    const CString password = "Pa$$w0rd-caf\xC3\xA9";
    CString stored;
    ASSERT_TRUE(kv::ProtectText(password, stored));
    EXPECT_TRUE(kv::IsProtectedText(stored));
    EXPECT_EQ(stored.Find(password), -1);

    const CString ini = CString::FromUtf8(home.dir() / "ksv.ini");
    ASSERT_TRUE(WritePrivateProfileString("Settings", "LANDbPassword", stored, ini));
    const std::string bytes = kvtest::ReadBytes(ini.ToUtf8());
    EXPECT_EQ(bytes.find(password.ToUtf8()), std::string::npos);
    EXPECT_EQ(bytes.find(Utf16Bytes(password)), std::string::npos);

    CString read, clear;
    // The value goes through the settings file and back, which shows that the stored form survives
    // as an ini value.
    GetPrivateProfileString("Settings", "LANDbPassword", "", read, ini);
    ASSERT_TRUE(kv::UnprotectText(read, clear));
    EXPECT_EQ(clear, password);

    // A fresh nonce each time.
    CString again;
    ASSERT_TRUE(kv::ProtectText(password, again));
    EXPECT_NE(again, stored);

    // The key file is the owner's alone.
    const std::string key = kv::GetDataProtectionKeyPath().ToUtf8();
    EXPECT_EQ(key, (home.dir().path() / ".config/kestrova/protection.key").string());
    EXPECT_EQ(Mode(key), 0600u);
    EXPECT_EQ(fs::file_size(key), 32u);
    ::chmod(key.c_str(), 0644);
    // The mode was just widened to 0644. Merely opening a value has to bring the key file back to
    // 0600.
    ASSERT_TRUE(kv::UnprotectText(stored, clear));
    EXPECT_EQ(Mode(key), 0600u);
}

TEST(DataProtection, ClearLegacyValuesReadUnchanged) {
    kvtest::ScopedHome home;
    CString clear;
    // The third text begins like the marker but lacks the rest of it, so it counts as clear text.
    for (const char* legacy : {"secret", "", "{kv-protected", "C:\\path"}) {
        EXPECT_FALSE(kv::IsProtectedText(legacy));
        ASSERT_TRUE(kv::UnprotectText(legacy, clear));
        EXPECT_EQ(clear, legacy);
    }
    // Reading never makes a key.
    EXPECT_FALSE(fs::exists(kv::GetDataProtectionKeyPath().ToUtf8()));
    CString empty;
    ASSERT_TRUE(kv::ProtectText("", empty));
    EXPECT_EQ(empty, "");
}

TEST(DataProtection, ValuesThatCannotBeOpenedFail) {
    CString stored;
    {
        kvtest::ScopedHome home;
        ASSERT_TRUE(kv::ProtectText("secret", stored));
        CString damaged = stored;
        const int middle = damaged.GetLength() / 2;
        // A becomes B and any other character becomes A, so the text differs whatever stood there.
        // Both are base64 letters, so the decoder cannot be what objects.
        damaged.SetAt(middle, damaged[middle] == u'A' ? u'B' : u'A');
        // Starts out filled, so the empty result below proves that the failing call cleared it.
        CString clear = "x";
        EXPECT_FALSE(kv::UnprotectText(damaged, clear));
        EXPECT_EQ(clear, "");
        EXPECT_FALSE(kv::UnprotectText(stored.Left(20), clear));
        EXPECT_FALSE(kv::UnprotectText("{kv-protected:1}not base64!", clear));
    }
    // Another user (another key), and a user without a key.
    kvtest::ScopedHome other;
    CString clear;
    // This home has no key yet. After ProtectText below it has one, but a different one, so the
    // same value is tried against both situations.
    EXPECT_FALSE(kv::UnprotectText(stored, clear));
    CString mine;
    ASSERT_TRUE(kv::ProtectText("mine", mine));
    EXPECT_FALSE(kv::UnprotectText(stored, clear));
    EXPECT_TRUE(kv::UnprotectText(mine, clear));
    EXPECT_EQ(clear, "mine");
}
