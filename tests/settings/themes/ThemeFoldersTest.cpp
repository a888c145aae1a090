/*
 * Checks how theme names turn into paths and how button sets and sundry controls are loaded from a
 * themes folder. Most tests build a ThemesTree in a temporary folder, call the loaders on it and
 * read back the font family of the loaded set, which says which file it came from. Path functions
 * are also checked with fixed strings that need no disk. Several tests change the tree between two
 * loads into the same settings object, so the order of steps inside them matters: later checks
 * compare against what the earlier load left behind.
 */
#include "settings/themes/ThemeFolders.h"
#include "settings/themes/ThemeButtonSets.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace {
// The font name carries the theme and the size, so the face read back from a loaded set identifies
// its source file: ButtonsXml("Second", "small") yields the face "Second small".
std::string ButtonsXml(const std::string& theme, const std::string& size) {
    return "<buttons><font type='nav'><name>" + theme + " " + size +
           "</name></font>"
           "<button type='next' left='1'/></buttons>";
}

// Themes/ with Classical (all sizes), Second (no medium set), NoSheet (no style sheet) and a
// stray file.
struct ThemesTree {
    // The gaps are what the tests rely on. Second lacks a medium set, so size 1 has to come from
    // elsewhere, and NoSheet has a style sheet whose name does not match its folder.
    ThemesTree() {
        for (const char* size : {"small", "medium", "regular"}) {
            dir.Write("Themes/Classical/buttons/" + std::string(size) + "/buttons.xml",
                      ButtonsXml("Classical", size));
        }
        dir.Write("Themes/Classical/Classical.css", ":::bodyfontsize default: 12px\n");
        dir.Write("Themes/Second/Second.css", ":::bodyfontsize default: 10px\n");
        dir.Write("Themes/Second/buttons/small/buttons.xml", ButtonsXml("Second", "small"));
        dir.Write("Themes/Second/buttons/regular/buttons.xml", ButtonsXml("Second", "regular"));
        dir.Write("Themes/NoSheet/buttons/regular/buttons.xml", ButtonsXml("NoSheet", "regular"));
        dir.Write("Themes/NoSheet/Other.css", "");
        dir.Write("Themes/loose.css", "");
        dir.Write("Themes/sundry_controls.xml", "<controls><control type='timer'/></controls>");
    }
    CString Themes() const { return CString::FromUtf8(dir / "Themes"); }
    // Open to the tests, which add, overwrite and remove files in the tree after it is built.
    kvtest::TempDir dir;
};

// Gives "none" when no set is held, so one string comparison covers both a loaded and a freed set
// without touching a null pointer.
CString NavFace(const kv::ThemeButtonSettings& s) {
    return s.NavButtonSet ? s.NavButtonSet->GetFontFamily(0) : "none";
}
CString SundryFace(const kv::ThemeButtonSettings& s) {
    return s.SundryButtonSet ? s.SundryButtonSet->GetFontFamily(0) : "none";
}
} // namespace

TEST(ThemeFolders, PathsOfTheThemeFiles) {
    EXPECT_EQ(kv::GetThemesFolder("/opt/kestrova/"), "/opt/kestrova/Themes");
    // A root without its closing slash must give the same folder as one with it.
    EXPECT_EQ(kv::GetThemesFolder("/opt/kestrova"), "/opt/kestrova/Themes");
    EXPECT_EQ(kv::GetThemeStyleSheetPath("/t/Themes", "Classical"), "/t/Themes/Classical/Classical.css");
    EXPECT_EQ(kv::GetThemeButtonsPath("/t/Themes", "A", 0), "/t/Themes/A/buttons/small/buttons.xml");
    EXPECT_EQ(kv::GetThemeButtonsPath("/t/Themes", "A", 1), "/t/Themes/A/buttons/medium/buttons.xml");
    // Sizes 0 and 1 name small and medium; a number outside the range, here 7, ends at regular
    // just as 2 does.
    EXPECT_EQ(kv::GetThemeButtonsPath("/t/Themes", "A", 7), "/t/Themes/A/buttons/regular/buttons.xml");
    EXPECT_EQ(kv::GetSundryControlsPath("/t/Themes"), "/t/Themes/sundry_controls.xml");
}

TEST(ThemeFolders, EnumerationListsExactlyTheFoldersWithTheirStyleSheet) {
    ThemesTree tree;
    std::vector<CString> themes = kv::EnumerateThemes(tree.Themes());
    // Sorted before comparing, so the check does not hang on the order in which the directory is
    // read.
    std::vector<CString> sorted = kv::SortThemeNames(themes);
    // NoSheet is left out because Other.css is not NoSheet.css, and the loose files are left out
    // because they are not folders.
    EXPECT_EQ(sorted, (std::vector<CString>{"Classical", "Second"}));
    // Letter case does not count in the order: plain byte order would give Alpha, Gamma, alpha,
    // beta instead.
    EXPECT_EQ(kv::SortThemeNames({"beta", "Alpha", "alpha", "Gamma"}),
              (std::vector<CString>{"Alpha", "alpha", "beta", "Gamma"}));
    EXPECT_TRUE(kv::EnumerateThemes(CString::FromUtf8(tree.dir / "nothing")).empty());
}

TEST(ThemeFolders, AMissingSizeFallsBackToClassicalAndSwitchesMixAndMatchOn) {
    ThemesTree tree;
    kv::ThemeButtonSettings s;
    // Medium is the size Second lacks, so the navigation set forces the fallback.
    s.NavButtonSize = 1;
    // Second does have a regular set. That the sundry face still comes from Classical shows that
    // the navigation fallback, handled first, switches the theme for the rest of the load.
    s.SundryButtonSize = 2;
    kv::ThemeButtonSetsReport r = kv::LoadThemeButtonSets(tree.Themes(), "Second", s);
    EXPECT_TRUE(r.usedFallback);
    // Falling back is a normal outcome and produces no message for the user.
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(NavFace(s), "Classical medium");
    EXPECT_EQ(SundryFace(s), "Classical regular"); // Classical from then on
    EXPECT_EQ(s.MixThemes, 1);
    EXPECT_EQ(s.ButtonsTheme, "Classical");

    // The counter-case: small and regular both exist in Second, so nothing is switched and the mix
    // flag stays 0.
    kv::ThemeButtonSettings own;
    own.NavButtonSize = 0;
    own.SundryButtonSize = 2;
    r = kv::LoadThemeButtonSets(tree.Themes(), "Second", own);
    EXPECT_FALSE(r.usedFallback);
    EXPECT_EQ(NavFace(own), "Second small");
    EXPECT_EQ(SundryFace(own), "Second regular");
    EXPECT_EQ(own.MixThemes, 0);
    EXPECT_EQ(own.ButtonsTheme, "Second");

    // only the sundry size is missing
    kv::ThemeButtonSettings sundry;
    // Here the navigation set loads from Second before the sundry set falls back. It is not
    // reloaded, so the two sets end up from different themes while ButtonsTheme already says
    // Classical.
    sundry.NavButtonSize = 2;
    sundry.SundryButtonSize = 1;
    kv::LoadThemeButtonSets(tree.Themes(), "Second", sundry);
    EXPECT_EQ(NavFace(sundry), "Second regular");
    EXPECT_EQ(SundryFace(sundry), "Classical medium");
    EXPECT_EQ(sundry.ButtonsTheme, "Classical");
}

// A stored theme name becomes a path only when it is one plain folder name: "../evil" and
// "Classical/../Classical" read Classical's buttons and the course's buttons become Classical's.
TEST(ThemeFolders, ThemeNamesThatAreNotPlainNeverBecomePaths) {
    ThemesTree tree;
    // A complete theme placed beside Themes, where "../evil" would lead. Because the files exist,
    // an empty path or a fallback proves that the name was refused, not that a file was missing.
    tree.dir.Write("evil/buttons/regular/buttons.xml", ButtonsXml("evil", "regular"));
    tree.dir.Write("evil/evil.css", "");
    for (const char* name :
         {"../evil", "Classical/../Classical", "..\\evil", "..", ".", "", "Clas\nsical", "/abs"}) {
        // Refusal shows as an empty string from each of the four path functions, so a caller has
        // to test for an empty path.
        EXPECT_EQ(kv::GetThemeFolder(tree.Themes(), name), "") << name;
        EXPECT_EQ(kv::GetThemeFilePath(tree.Themes(), name, "top.png"), "") << name;
        EXPECT_EQ(kv::GetThemeStyleSheetPath(tree.Themes(), name), "") << name;
        EXPECT_EQ(kv::GetThemeButtonsPath(tree.Themes(), name, 2), "") << name;
        if (*name == 0) {
            continue; // an empty theme loads nothing at all
        }
        kv::ThemeButtonSettings s;
        kv::ThemeButtonSetsReport r = kv::LoadThemeButtonSets(tree.Themes(), name, s);
        EXPECT_TRUE(r.usedFallback) << name;
        // The untouched settings ask for the regular size, which evil also has; its face would
        // read "evil regular" had the name been followed.
        EXPECT_EQ(NavFace(s), "Classical regular") << name;
        EXPECT_EQ(s.ButtonsTheme, "Classical") << name;
    }
    // The limit to one plain folder applies to the theme name; the file part may contain
    // subfolders.
    EXPECT_EQ(kv::GetThemeFilePath("/t/Themes", "Harbour", "buttons/small/nav_next.png"),
              "/t/Themes/Harbour/buttons/small/nav_next.png");
    // Accented letters, blanks and dots at the end are still a plain name, unlike a name that is
    // just "." or "..".
    EXPECT_EQ(kv::GetThemeFolder("/t/Themes", "Caf\u00e9 ..."), CString(u"/t/Themes/Caf\u00e9 ..."));
}

TEST(ThemeFolders, UnreadableSetsAreReportedAndKeepTheSundrySet) {
    ThemesTree tree;
    kv::ThemeButtonSettings s;
    s.NavButtonSize = 1;
    s.SundryButtonSize = 1;
    // Fills both sets first, so that the next load can tell a kept set from a freed one.
    kv::LoadThemeButtonSets(tree.Themes(), "Classical", s);
    ASSERT_EQ(SundryFace(s), "Classical medium");

    // neither Second nor Classical has a medium set now
    std::filesystem::remove(tree.dir.path() / "Themes/Classical/buttons/medium/buttons.xml");
    kv::ThemeButtonSetsReport r = kv::LoadThemeButtonSets(tree.Themes(), "Second", s);
    // The message names Classical's file, the last one tried, although Second was asked for.
    CString path = tree.Themes() + "/Classical/buttons/medium/buttons.xml";
    // One message for the navigation set and one for the sundry set. The assertion also guards the
    // index below.
    ASSERT_EQ(r.messages.size(), 2u);
    EXPECT_EQ(r.messages[0], "Unable to read file '" + path + "'.\n\nTheme is incomplete or damaged.");
    EXPECT_EQ(NavFace(s), "none");                // freed and not replaced
    EXPECT_EQ(SundryFace(s), "Classical medium"); // kept

    // The XML is never closed, so the file exists but cannot be parsed. That is reported against
    // Second's own file and does not switch to Classical, as a missing file would: the sundry set
    // still loads as "Second small".
    tree.dir.Write("Themes/Second/buttons/regular/buttons.xml", "<buttons><font>");
    s.NavButtonSize = 2;
    s.SundryButtonSize = 0;
    r = kv::LoadThemeButtonSets(tree.Themes(), "Second", s);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_NE(r.messages[0].Find("Second/buttons/regular/buttons.xml"), -1);
    EXPECT_EQ(SundryFace(s), "Second small");

    // An empty theme name is no error: the load reports nothing and leaves the stored theme name
    // alone.
    kv::ThemeButtonSettings none;
    none.ButtonsTheme = "kept";
    r = kv::LoadThemeButtonSets(tree.Themes(), "", none);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(none.ButtonsTheme, "kept");
}

// A buttons.xml or style sheet that is no regular file is refused at once, never read whole or
// waited on.
TEST(ThemeFolders, FilesThatAreNoRegularFilesAreRefusedAtOnce) {
    ThemesTree tree;
    const std::filesystem::path classical = tree.dir.path() / "Themes/Classical";
    std::filesystem::remove(classical / "buttons/regular/buttons.xml");
    // The link leads to a device that never reaches an end of file, so reading it whole would not
    // finish.
    std::filesystem::create_symlink("/dev/zero", classical / "buttons/regular/buttons.xml");
    std::filesystem::remove(classical / "buttons/small/buttons.xml");
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here.
    ASSERT_EQ(::mkfifo((classical / "buttons/small/buttons.xml").c_str(), 0600), 0);
    std::filesystem::remove(classical / "Classical.css");
    ASSERT_EQ(::mkfifo((classical / "Classical.css").c_str(), 0600), 0);

    const auto start = std::chrono::steady_clock::now();
    kv::ThemeButtonSettings s;
    s.NavButtonSize = 2;
    s.SundryButtonSize = 0;
    kv::ThemeButtonSetsReport r = kv::LoadThemeButtonSets(tree.Themes(), "Classical", s);
    // One message for the link behind the regular set and one for the FIFO behind the small set.
    EXPECT_EQ(r.messages.size(), 2u);
    EXPECT_EQ(NavFace(s), "none");
    // A theme whose style sheet cannot be read is not offered.
    const std::vector<CString> themes = kv::EnumerateThemes(tree.Themes());
    EXPECT_EQ(std::find(themes.begin(), themes.end(), CString("Classical")), themes.end());
    // The clock covers both the load and the enumeration, which meets the FIFO that replaced
    // Classical.css.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST(ThemeFolders, SundryControlsLoadMissingAndDamaged) {
    ThemesTree tree;
    std::unique_ptr<SundryControlsFromXML> controls;
    CString message;
    EXPECT_EQ(kv::LoadSundryControls(tree.Themes(), controls, message), kv::SundryControlsLoad::Loaded);
    ASSERT_TRUE(controls);
    EXPECT_TRUE(controls->FindControl(kControlTimer));
    // Kept to compare identity only; the unique_ptr still owns the object.
    SundryControlsFromXML* before = controls.get();

    tree.dir.Write("Themes/sundry_controls.xml", "<controls><control>");
    EXPECT_EQ(kv::LoadSundryControls(tree.Themes(), controls, message), kv::SundryControlsLoad::Damaged);
    EXPECT_EQ(message, "Unable to read file '" + tree.Themes() +
                           "/sundry_controls.xml'.\n\nTheme is incomplete or damaged.");
    // A damaged file must leave the earlier controls in place, as the very same object and not an
    // equal copy.
    EXPECT_EQ(controls.get(), before);

    std::filesystem::remove(tree.dir.path() / "Themes/sundry_controls.xml");
    // An absent file is told apart from a damaged one, with its own result and a message that says
    // the program cannot go on.
    EXPECT_EQ(kv::LoadSundryControls(tree.Themes(), controls, message), kv::SundryControlsLoad::Missing);
    EXPECT_EQ(message, "Kestrova 'Themes' folder is incomplete:\n   - file 'sundry_controls.xml' is missing."
                       "\n\nUnable to continue.");
}

TEST(ThemeFolders, InstalledFilesAreFoundInAnyLetterCase) {
    kvtest::TempDir dir;
    // The sheet and the button folders differ in case from the names the code builds, so an exact
    // lookup would miss them on a case-sensitive file system. Classical is not in this tree, hence
    // a fallback could not hide such a miss.
    dir.Write("Themes/Sunny/sunny.CSS", ":::bodyfontsize default: 12px\n");
    dir.Write("Themes/Sunny/Buttons/Regular/BUTTONS.xml", ButtonsXml("Sunny", "regular"));
    CString themes = CString::FromUtf8(dir / "Themes");
    EXPECT_EQ(kv::EnumerateThemes(themes), (std::vector<CString>{"Sunny"}));
    kv::ThemeButtonSettings s;
    kv::ThemeButtonSetsReport r = kv::LoadThemeButtonSets(themes, "Sunny", s);
    EXPECT_FALSE(r.usedFallback);
    EXPECT_EQ(NavFace(s), "Sunny regular");
}
