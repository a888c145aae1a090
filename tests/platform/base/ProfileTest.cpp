/*
 * Tests the settings store with its sections and entries, the recent file list saved in it, the
 * user folders and the shortening of paths for menus. Settings are written, then ReloadRegistry
 * drops what is held in memory, so the values read afterwards must come from disk. A ScopedHome
 * keeps all this inside a temporary home folder.
 */
#include "platform/base/settings/Profile.h"
#include "platform/base/files/UserFolders.h"
#include "platform/base/settings/RecentFileList.h"
#include "platform/base/settings/Registry.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {
// m_home is built before SetUp and destroyed after TearDown, so both reloads run while the
// temporary home is in place and no test sees the values of the one before.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        kv::ReloadRegistry();
        kv::SetProfileRegistryKey("Dunmarle", "Kestrova 8");
    }
    void TearDown() override { kv::ReloadRegistry(); }
    kvtest::ScopedHome m_home;
};
} // namespace

TEST_F(ProfileTest, ValuesSurviveARestartOfTheStore) {
    EXPECT_EQ(kv::GetProfileRegistryKey(), "Software\\Dunmarle\\Kestrova 8");
    EXPECT_TRUE(kv::WriteProfileInt("splt\\init_v3", "VertSplitPos", -20));
    EXPECT_TRUE(kv::WriteProfileString("Settings", "ApplicationLook", "Office 2007 (Blue)"));
    kv::ReloadRegistry();

    // GetProfileInt returns an unsigned number, so -20 comes back as 4294967276 and the cast
    // restores the sign. Section and entry names are found whatever their case.
    EXPECT_EQ(static_cast<int>(kv::GetProfileInt("SPLT\\init_v3", "vertsplitpos", 0)), -20);
    EXPECT_EQ(kv::GetProfileString("settings", "ApplicationLook"), "Office 2007 (Blue)");
    // Missing entries and entries of the other type give the default.
    EXPECT_EQ(kv::GetProfileInt("Settings", "ApplicationLook", 7), 7u);
    EXPECT_EQ(kv::GetProfileString("splt\\init_v3", "VertSplitPos", "none"), "none");
    EXPECT_EQ(kv::GetProfileString("Nothing", "Here", "dflt"), "dflt");

    HKEY key = nullptr;
    // A backslash in a section name makes nested keys: "splt\init_v3" is the key init_v3 below
    // splt.
    ASSERT_EQ(
        RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Dunmarle\\Kestrova 8\\splt\\init_v3", 0, KEY_READ, &key),
        ERROR_SUCCESS);
    RegCloseKey(key);

    // A null value deletes the entry, so the next read gives the default.
    EXPECT_TRUE(kv::WriteProfileString("Settings", "ApplicationLook", nullptr));
    EXPECT_EQ(kv::GetProfileString("Settings", "ApplicationLook", "gone"), "gone");
    // A null entry name deletes the whole section, including the nested init_v3 below it.
    EXPECT_TRUE(kv::WriteProfileString("splt", nullptr, nullptr));
    EXPECT_EQ(kv::GetProfileInt("splt\\init_v3", "VertSplitPos", 5), 5u);
}

TEST_F(ProfileTest, RecentFileListKeepsTheNewestFirst) {
    CRecentFileList list(57616, "Recent File List", "File%d", 4);
    // Six names go into four places. After the fifth the list is e, d, c, b, with a.ksv pushed
    // out. The sixth makes it B.KSV, e, d, c.
    for (const char* f : {"/c/a.ksv", "/c/b.ksv", "/c/c.ksv", "/c/d.ksv", "/c/e.ksv", "/c/B.KSV"}) {
        list.Add(f);
    }
    EXPECT_EQ(list[0], "/c/B.KSV");
    EXPECT_EQ(list[1], "/c/e.ksv");
    EXPECT_EQ(list[2], "/c/d.ksv");
    EXPECT_EQ(list[3], "/c/c.ksv");
    // Positions count from 0, so this removes e.ksv and the later names move up.
    list.Remove(1);
    list.WriteList();
    kv::ReloadRegistry();

    CRecentFileList again(57616, "Recent File List", "File%d", 4);
    again.ReadList();
    EXPECT_EQ(again[0], "/c/B.KSV");
    EXPECT_EQ(again[1], "/c/d.ksv");
    EXPECT_EQ(again[2], "/c/c.ksv");
    EXPECT_EQ(again[3], "");
    // Stored entry names count from 1, so list position 2 is File3. With three names left, File4
    // has no value and the default comes back.
    EXPECT_EQ(kv::GetProfileString("Recent File List", "File3"), "/c/c.ksv");
    EXPECT_EQ(kv::GetProfileString("Recent File List", "File4", "unused"), "unused");
}

TEST(UserFolders, FollowTheXdgFolders) {
    kvtest::ScopedHome home;
    const std::string root = home.dir().path().string();
    EXPECT_EQ(kv::GetUserDataFolder(), CString::FromUtf8(root + "/.local/share"));
    EXPECT_EQ(kv::GetUserConfigFolder(), CString::FromUtf8(root + "/.config"));
    // Unset or relative values fall back to the folders below HOME.
    setenv("XDG_DATA_HOME", "relative/path", 1);
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(kv::GetUserDataFolder(), CString::FromUtf8(root + "/.local/share"));
    EXPECT_EQ(kv::GetUserConfigFolder(), CString::FromUtf8(root + "/.config"));

    const CString program = kv::GetProgramFolder();
    // The program folder ends in a slash, unlike the user folders above.
    EXPECT_EQ(program.Right(1), "/");
    EXPECT_EQ(program.ToUtf8(), std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/");
    EXPECT_EQ(kv::GetProgramVersionText(), KV_PROGRAM_VERSION);
}

TEST(RecentFileMenu, LongPathsLoseTheirMiddleAndKeepTheirStartAndFileName) {
    struct Case {
        const char16_t* path;
        int max;
        const char16_t* shown;
    };
    // The limit counts UTF-16 code units, and the ellipsis takes one. In the second case 18 for
    // the start, 1 and 11 for "/course.ksv" make exactly 30. In the third the file name alone is
    // over the limit, so it is cut as well: 10 + 1 + 9 = 20. With 15 one emoji fits, 3 + 2 + 1 +
    // 9; with 14 it does not, and the result has just 13.
    const Case cases[] = {
        {u"/home/ann/course.ksv", 60, u"/home/ann/course.ksv"}, // short enough: unchanged
        {u"/home/ann/courses/2026/spring/safety/harbour/course.ksv", 30,
         u"/home/ann/courses/\u2026/course.ksv"},
        {u"/a/very-long-course-file-name-that-goes-on-and-on.ksv", 20, u"/a/very-lo\u2026nd-on.ksv"},
        {u"/x/\U0001F600\U0001F600\U0001F600\U0001F600/name.ksv", 15, u"/x/\U0001F600\u2026/name.ksv"},
        // A cut never splits a character of two code units.
        {u"/x/\U0001F600\U0001F600\U0001F600\U0001F600/name.ksv", 14, u"/x/\u2026/name.ksv"},
    };
    for (const Case& c : cases) {
        const CString shown = kv::ShortenPathForMenu(CString(c.path), c.max);
        EXPECT_EQ(shown, CString(c.shown)) << CString(c.path).ToUtf8();
        EXPECT_LE(shown.GetLength(), c.max) << CString(c.path).ToUtf8();
    }
}
