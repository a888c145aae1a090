/*
 * Checks what a theme contributes to a published course: button pictures chosen by their label,
 * the other pictures, the style sheet and two line colours. The engine reads the theme from the
 * fixture installation at each call and writes below content/scripts. When the course's theme
 * cannot be used, Classical takes its place and one warning says so.
 */
#include "publish/engine/Publish.h"
#include "publish/fixture/FixtureCourse.h"

#include <gtest/gtest.h>

using kvtest::FixtureCourse;
using kvtest::FixtureInstall;

TEST(ThemeOutput, ButtonPictureByLabel) {
    // The number picks the button and the label picks the variant. The match is case-sensitive:
    // "Next" gives the plain nav_next.png, but "next" is treated like an empty or unknown label
    // and gives variant 01.
    const std::tuple<int, const char16_t*, const char*> cases[] = {
        {0, u"Next", "nav_next.png"},       {0, u"", "nav_next01.png"},
        {0, u"next", "nav_next01.png"},     {0, u"Advance", "nav_next04.png"},
        {1, u"Backward", "nav_back04.png"}, {2, u"Home", "nav_menu02.png"},
        {3, u"End", "nav_quit04.png"},      {4, u"Evaluate", "btn_done05.png"},
        {5, u"Start", "btn_play02.png"},    {6, u"Pause", "btn_stop02.png"},
        {6, u"Halt", "btn_stop01.png"},
    };
    for (const auto& [button, label, picture] : cases) {
        EXPECT_EQ(kv::ButtonPictureForLabel(button, label).ToUtf8(), picture) << CString(label).ToUtf8();
    }
}

TEST(ThemeOutput, CopiesPicturesAndTheLabelledButtons) {
    FixtureInstall install;
    FixtureCourse c;
    c.doc.LblNext = u"";
    c.doc.LblBack = u"Previous";
    c.doc.NavButtonSize = 0;
    const std::string out = c.OutputFolder();
    CPublish engine(&c.doc, CString(out), u"c", &c.tree);
    engine.SetPublishMode(4);
    ASSERT_EQ(engine.BuildTargetDirectoryAndSubDirectories(CString(out), FALSE), 1);
    engine.CopyThemeToOutput();
    const std::string pics = out + "/content/scripts/pics/";
    // The picture is chosen by label, here variant 01 for the empty one, but it is stored under
    // the plain name.
    EXPECT_EQ(kvtest::ReadFile(pics + "mc/nav_next.png"), "Classical small nav_next01");
    EXPECT_FALSE(std::filesystem::exists(pics + "mc/nav_back.png")) << "the fixture has no nav_back02.png";
    EXPECT_EQ(kvtest::ReadFile(pics + "mc/btn_popup.png"), "Classical small btn_popup");
    EXPECT_TRUE(std::filesystem::exists(pics + "bg.jpg"));
    // These files belong to the theme itself and must not reach the pictures folder, whatever case
    // their names have there.
    for (const char* gone : {"classical.css", "description.txt", "nav.png", "top.png", "screendump.jpg"}) {
        EXPECT_FALSE(std::filesystem::exists(pics + gone)) << gone;
    }
    EXPECT_TRUE(engine.Warnings.empty());
}

TEST(ThemeOutput, ARemovedThemePublishesWithClassicalAndTheCourseKeepsItsTheme) {
    FixtureInstall install;
    // Three names that lead to no usable theme: one not installed, one with a path in it and an
    // empty one.
    for (const char* theme : {"Vanished", "../Harbour", ""}) {
        FixtureCourse c;
        c.doc.Theme = theme;
        const std::string out = c.OutputFolder();
        CPublish engine(&c.doc, CString(out), u"c", &c.tree);
        engine.SetPublishMode(4);
        ASSERT_EQ(engine.BuildTargetDirectoryAndSubDirectories(CString(out), FALSE), 1);
        engine.CopyThemeToOutput();
        EXPECT_EQ(kvtest::ReadFile(out + "/content/scripts/pics/bg.jpg"), "Classical bg.jpg") << theme;
        // The fallback applies to this output only, so the course must still hold the name it had.
        EXPECT_EQ(c.doc.Theme, CString(theme));
        ASSERT_EQ(engine.Warnings.size(), 1u);
        EXPECT_NE(engine.Warnings[0].Find(u"Classical"), -1);
        ASSERT_TRUE(engine.CreateKsvCss());
        EXPECT_NE(kvtest::ReadFile(out + "/content/scripts/c.css").find("font-family"), std::string::npos);
    }
}

TEST(ThemeOutput, LineColours) {
    FixtureInstall install;
    FixtureCourse c;
    CPublish engine(&c.doc, u"/unused", u"c", &c.tree);
    CString line;
    CString shadow;
    engine.GetThemeLineColours(line, shadow);
    EXPECT_EQ(line, CString(u" #ff0000")) << "the first color: is inside background-color, blank kept";
    EXPECT_EQ(shadow, CString(u"#808080"));

    install.Write(
        "themes/Classical/Classical.css",
        ".lineColour { color:#111111; }\n.lineShadow { color: #222222; }\n.lineColour { color:#333333; }\n"
        ".lineShadow {}\n");
    // The changed file is read again on the second call. The last .lineColour rule wins, so
    // #333333 replaces #111111, while the empty .lineShadow rule does not clear the earlier value.
    engine.GetThemeLineColours(line, shadow);
    EXPECT_EQ(line, CString(u"#333333"));
    EXPECT_EQ(shadow, CString(u" #222222"));
}
