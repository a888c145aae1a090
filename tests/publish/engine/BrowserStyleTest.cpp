// The expanded style sheets of the installed themes, loaded in Chromium: the computed styles show
// the course's fonts, colours, panels and progress bar.
#include "publish/engine/Publish.h"
#include "publish/fixture/FixtureCourse.h"
#include "shell/ProgramInfo.h"
#include "support/ToolCheck.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {
// Returns what the command prints to its standard output. The exit status is not passed on, so a
// command that could not start and one that printed nothing both give an empty string, which the
// caller has to check. The deleter pclose waits for the command to end.
std::string RunCommand(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        return out;
    }
    std::array<char, 4096> buffer{};
    // fgets takes at most 4095 characters at a time; a longer line simply arrives in several
    // pieces that are joined here.
    while (fgets(buffer.data(), buffer.size(), pipe.get()) != nullptr) {
        out += buffer.data();
    }
    return out;
}

// Single quotes keep the shell from splitting or expanding the text, which must therefore hold no
// apostrophe itself.
std::string Quote(const std::string& s) {
    return "'" + s + "'";
}

// The ids and the class are the ones the selectors below ask for. The style sheet is linked by a
// relative path, so the page has to be saved in the folder that holds scripts.
const char* kPage =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
    "<link type=\"text/css\" rel=\"stylesheet\" href=\"scripts/course.css\"></head><body>"
    "<p id=\"coursetitle\">Course</p><div id=\"toppanel\">Q</div><div id=\"bottompanel\">A</div>"
    "<div id=\"navProgressBar\"><div id=\"progBezel\"><div id=\"progBar\"></div></div></div>"
    "<a class=\"nav\" href=\"#\"><span>Next</span></a></body></html>";
} // namespace

TEST(BrowserStyle, ClassicalAndHarbourStyleSheetsApplyTheSettings) {
    const std::string runtime = std::string(KV_TEST_SOURCE_DIR) + "/runtime";
    const bool haveBrowser = std::filesystem::exists("/usr/bin/chromium") &&
                             std::filesystem::exists(runtime + "/node_modules/playwright-core");
    if (!haveBrowser) {
        KV_REQUIRE_OR_SKIP("chromium or playwright-core is missing");
    }
    kv::SetAppFolder(CString(std::string(KV_DATA_DIR) + "/"));
    for (const char* theme : {"Classical", "Harbour"}) {
        kvtest::FixtureCourse c;
        CKestrovaDoc& d = c.doc;
        d.Theme = theme;
        d.FontName[0] = u"Liberation Serif";
        d.FontFamily[0] = u"serif";
        d.FontColor[0] = RGB(0x12, 0x34, 0x56);
        // 15 points at 96 pixels and 72 points to the inch make the 20px expected for the body.
        d.FontSizePoints[0] = u"15";
        // Index 1 is looked up on the course title and index 0 on the body. The colours come back
        // in decimal: AB, CD, EF as 171, 205, 239.
        d.FontColor[1] = RGB(0xAB, 0xCD, 0xEF);
        d.FontSizePoints[1] = u"30";
        d.TopPanelUseBgColor = FALSE;
        d.TopPanelUseBgImage = FALSE;
        d.TopPanelBgColor = RGB(0x11, 0x22, 0x33);
        d.TopPanelBorder = TRUE;
        d.TopPanelValue3 = 0;
        d.TopPanelValue4 = RGB(0x44, 0x55, 0x66);
        d.BottomPanelBorder = FALSE;
        d.ProgressBarVertical = TRUE;
        c.AddBackgroundPart(13, CRect(10, 10, 210, 22));
        const std::string out = c.OutputFolder();
        CPublish engine(&d, CString(out), u"course", &c.tree);
        engine.SetPublishMode(4);
        // The folders must exist before the style sheet is created and the test page is put beside
        // it.
        ASSERT_EQ(engine.BuildTargetDirectoryAndSubDirectories(CString(out), FALSE), 1);
        ASSERT_TRUE(engine.CreateKsvCss()) << engine.StepError.ToUtf8();
        kvtest::TempDir profile;
        const std::string page = out + "/content/test.htm";
        // The temporary stream is closed at the end of this statement, so the page is complete on
        // disk before the browser opens it.
        std::ofstream(page) << kPage;
        const std::string json =
            RunCommand("node " + Quote(runtime + "/computed-style.js") + " " + Quote(page) + " " +
                       Quote(profile.path().string()) +
                       " 'body:font-family,color,font-size' '#coursetitle:color,font-size'"
                       " '#toppanel:background-color,border-top-color,border-top-width'"
                       " '#bottompanel:border-top-width' '#progBar:border-top-width,border-top-color,width'"
                       " 'a.nav span:font-size'");
        ASSERT_FALSE(json.empty()) << theme;
        // Each entry is a piece of the JSON text, named by selector and property, so the script's
        // spacing and quoting count too. The font name has quotes of its own, which JSON escapes
        // once more.
        for (const char* expected :
             {"\"body font-family\":\"\\\"Liberation Serif\\\", serif\"",
              "\"body color\":\"rgb(18, 52, 86)\"", "\"body font-size\":\"20px\"",
              "\"#coursetitle color\":\"rgb(171, 205, 239)\"", "\"#coursetitle font-size\":\"30px\"",
              "\"#toppanel background-color\":\"rgb(17, 34, 51)\"",
              "\"#toppanel border-top-color\":\"rgb(68, 85, 102)\"",
              "\"#bottompanel border-top-width\":\"0px\"", "\"#progBar border-top-width\":\"1px\"",
              "\"#progBar border-top-color\":\"rgb(77, 76, 231)\"", "\"#progBar width\":\"0px\""}) {
            EXPECT_NE(json.find(expected), std::string::npos) << theme << ": " << expected << "\n" << json;
        }
    }
    kv::SetAppFolder(CString());
}
