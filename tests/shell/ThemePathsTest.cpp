#include "shell/ThemePaths.h"

#include "ShellFixtures.h"

#include <gtest/gtest.h>

// The installed themes lie below the app folder a test or a tool sets, not the executable's; a
// name that is not plain leads nowhere.
TEST(ThemePaths, InstalledThemesFollowTheAppFolder) {
    kvtest::ScopedAppFolder app("/opt/kv");
    EXPECT_EQ(kv::InstalledThemesFolder(), "/opt/kv/Themes");
    const struct {
        const char* theme;
        const char* folder;
        const char* file;
        const char* sheet;
    } cases[] = {
        {"Harbour", "/opt/kv/Themes/Harbour", "/opt/kv/Themes/Harbour/kv_text.png",
         "/opt/kv/Themes/Harbour/Harbour.css"},
        {"..", "", "", ""},
        {"a/b", "", "", ""},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kv::InstalledThemeFolder(c.theme), c.folder) << c.theme;
        EXPECT_EQ(kv::InstalledThemeFile(c.theme, "kv_text.png"), c.file) << c.theme;
        EXPECT_EQ(kv::InstalledThemeStyleSheet(c.theme), c.sheet) << c.theme;
    }
}
