/*
 * Checks the text each token writer puts into a page or a style sheet. Gen() builds the writers
 * for a course, picks one by token name and returns what it writes for a given mode and default.
 * One golden file covers all tokens with a single rich set of settings, and the edge-case tests
 * cover the branches that one set cannot reach. Publish hosts, page size and layout scale are
 * global state, so a test that changes them has to put them back.
 */
#include "document/TestKinds.h"
#include "objects/simple/ComponentFacebookComments.h"
#include "publish/engine/GenerateTriggerBase.h"
#include "publish/engine/Publish.h"
#include "publish/engine/PublishFile.h"
#include "publish/fixture/FixtureCourse.h"
#include "settings/themes/ButtonsFromXML.h"
#include "settings/themes/SundryControlsFromXML.h"
#include "shell/AppState.h"
#include "shell/CoursePage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

using kvtest::FixtureCourse;
using kvtest::FixtureInstall;

namespace {
// The writers are made anew for each call, so a test can change the document between calls and see
// the effect at once. Defaults stand for a mode 4 run with a directive that has no default text.
std::string Gen(CKestrovaDoc& doc, const char* token, int mode = 4, const char16_t* def = u"",
                const char16_t* prefix = u"Pre") {
    auto writers = kv::MakeTokenWriters(&doc);
    auto it = writers.find(CString(token));
    EXPECT_NE(it, writers.end()) << token;
    // EXPECT_NE does not stop the function, so this check keeps the end iterator from being
    // dereferenced. The returned text matches no expected output.
    if (it == writers.end()) {
        return "<no writer>";
    }
    kv::StringOutput out;
    it->second->Generate(&out, prefix, mode, def);
    return out.Text().ToUtf8();
}

// Restores the page size and the layout scale a test changes.
struct PageSize {
    PageSize(int w, int h, float scale) {
        kv::SetCoursePageSize(w, h);
        // The scale is given separately and not worked out from the size, so a test has to pass a
        // pair that belongs together.
        kv::GetAppState().m_fPageScale = scale;
    }
    // Restores the base size and a scale of 1, not the values found before. Two of these objects
    // must therefore not be nested.
    ~PageSize() {
        kv::SetCoursePageSize(kv::kBasePageWidth, kv::kBasePageHeight);
        kv::GetAppState().m_fPageScale = 1.0f;
    }
};

// The settings every golden line is written from.
void GoldenSettings(FixtureCourse& c) {
    // The values include blanks, capitals, & and <, so that changes to names and markup show in
    // the golden lines. Changing a value here can change those lines, and the golden file then has
    // to be renewed too.
    CKestrovaDoc& d = c.doc;
    d.CourseName = u"Safety & <Health>";
    d.Logo = TRUE;
    d.LogoImage = u"/course/Logo File.PNG";
    d.SignIn = TRUE;
    d.BackgroundAudio = TRUE;
    d.BackgroundAudioFile = u"/media/Theme Song.MP3";
    d.LoopBackgroundAudio = TRUE;
    d.Accessibility = TRUE;
    d.AccessibilityLanguage = u"en-GB";
    d.MultipleTopicCourse = 1;
    d.SwapTopAndNavigationBars = TRUE;
    d.HelpScreenId = 7;
    d.DeviceName = u"iPad - landscape";
    d.CourseWidth = 1024;
    d.CourseHeight = 768;
    d.EmulationMode = TRUE;
    d.RightToLeft = TRUE;
    d.UseCustomBackground = TRUE;
    d.BgColor = RGB(0x10, 0x20, 0x30);
    d.BgImage = u"/x/Paper.JPG";
    d.UseBgImgTile = 0;
    d.FontName[0] = u"Verdana";
    d.FontFamily[0] = u"Geneva, sans-serif";
    d.FontColor[0] = RGB(1, 2, 3);
    d.FontSizePoints[4] = u"14";
    d.FontWeight[5] = u"bold";
    d.TopPanelUseBgColor = FALSE;
    d.TopPanelUseBgImage = TRUE;
    d.TopPanelBgImage = u"/x/panel.png";
    d.TopPanelBgRepeat = TRUE;
    d.TopPanelBorder = TRUE;
    d.TopPanelValue3 = 0;
    d.TopPanelValue4 = RGB(0xAA, 0xBB, 0xCC);
    d.BottomPanelBorder = FALSE;
    d.QBarHeight = 31;
    d.ProgressBarVertical = TRUE;
    d.Buttons[kv::kBtnNext].Label = u"Go <on>";
    d.Buttons[kv::kBtnBack].UseThemeImage = FALSE;
    d.Buttons[kv::kBtnOutline].Use = TRUE;
    d.GlossaryFolderScreen = c.Add("G1", 9, FixtureCourse::List::Glossary);
    // CRect takes left, top, right and bottom, so part 13 is 200 wide and 12 high. The edge-case
    // tests show 13 behind the progress bar, 14 behind the timer and 17 behind the banner.
    c.AddBackgroundPart(0, CRect(900, 600, 975, 653));
    c.AddBackgroundPart(13, CRect(100, 20, 300, 32));
    c.AddBackgroundPart(14, CRect(700, 10, 760, 40));
    c.AddBackgroundPart(17, CRect(600, 40, 900, 60));
    auto nav = std::make_shared<ButtonsFromXML>();
    nav->m_fonts[0].m_strName = u"Tahoma";
    nav->m_fonts[0].m_strFamily = u", sans-serif";
    nav->m_fonts[0].m_strSize = u"13";
    nav->m_fonts[0].m_strWeight = u"bold";
    nav->m_fonts[0].m_strSmallCaps = u"yes";
    nav->m_fonts[0].m_strAlignment = u"left";
    nav->m_fonts[0].m_nXOffset = 4;
    nav->m_fonts[0].m_nYOffset = 5;
    nav->m_fonts[0].m_crNormal = RGB(0xFF, 0, 0);
    d.NavButtonSet = nav;
    auto sundry = std::make_shared<SundryControlsFromXML>();
    auto timer = std::make_unique<SundryControlFromXML>();
    timer->SetType(u"timer");
    timer->Set(d.SundryButtonSize, 0, 4, 0, 18);
    // The control is filled in before this line because the move leaves the local pointer empty.
    sundry->m_controls.push_back(std::move(timer));
    d.SundryControls = sundry;
    auto* box = new CComponentFacebookComments();
    // The box needs an app id to matter, since a comments box without one makes fbappid write
    // nothing.
    box->m_strAppId = u"12345";
    c.Add("1")->Components.AddTail(box);
}

// Keeps the output of a token on one line of the golden file. The backslash is escaped as well, so
// a real line end and a written-out \n stay distinguishable.
std::string Escape(const std::string& s) {
    std::string out;
    for (char ch : s) {
        if (ch == '\n') {
            out += "\\n";
        } else if (ch == '\t') {
            out += "\\t";
        } else if (ch == '\\') {
            out += "\\\\";
        } else {
            out += ch;
        }
    }
    return out;
}
} // namespace

TEST(TokenWriters, EveryTokenIsRegisteredOnce) {
    FixtureCourse c;
    auto writers = kv::MakeTokenWriters(&c.doc);
    // The sizes catch a writer that is registered but not listed, and the loop catches a listed
    // name without a writer.
    EXPECT_EQ(writers.size(), kv::TokenNames().size());
    for (const char* name : kv::TokenNames()) {
        EXPECT_EQ(writers.count(CString(name)), 1u) << name;
    }
}

// One line per token: "token => output" with \n, \t and \\ written out. The golden file holds the
// lines every writer must produce for the settings above, mode 5, default "D".
TEST(TokenWriters, GoldenLinesForEveryToken) {
    FixtureInstall install;
    FixtureCourse c;
    GoldenSettings(c);
    // Without these hosts the tokens that depend on them would write nothing, and the golden lines
    // would not cover their output.
    kv::GetPublishHosts().socialScriptHost = u"https://social.example";
    kv::GetPublishHosts().appWrapperHost = u"http://localhost:58888";
    std::ostringstream actual;
    for (const char* token : kv::TokenNames()) {
        actual << token << " => " << Escape(Gen(c.doc, token, 5, u"D")) << "\n";
    }
    // The hosts are global, so they are cleared before the comparison. HeadEdgeCases relies on
    // finding them empty.
    kv::GetPublishHosts() = {};
    const std::string golden = std::string(KV_TEST_SOURCE_DIR) + "/publish/engine/golden/tokens.txt";
    if (std::getenv("KV_UPDATE_GOLDEN") != nullptr) {
        // The stream is a temporary object, so the file is flushed and closed at the end of this
        // statement. The comparison below then reads the fresh file, and an update run passes.
        std::ofstream(golden) << actual.str();
    }
    EXPECT_EQ(actual.str(), kvtest::ReadFile(golden));
}

TEST(TokenWriters, HeadEdgeCases) {
    FixtureCourse c;
    CKestrovaDoc& d = c.doc;
    const char* meta = "<meta http-equiv=\"Content-Type\" content=\"text/html;charset=utf-8\">\n";
    for (const char16_t* setting :
         {u"Unicode (UTF-8) - [utf-8]", u"", u"Western", u"Western ] [windows-1252", u"[x]"}) {
        // The charset line is the same whatever the course setting says, even for a setting that
        // is empty or malformed.
        d.Charset = setting;
        EXPECT_EQ(Gen(d, "charset"), meta) << CString(setting).ToUtf8();
    }
    // The sign-in pages load the transport of their mode: the server's or the LAN's local one.
    const char* ajax = "<script type=\"text/javascript\" src=\"scripts/ksv_ajax.js\"></script>\n";
    const char* lan = "<script type=\"text/javascript\" src=\"scripts/ksv_loc.js\"></script>\n";
    // The two transports exclude each other: mode 1 gets only ksv_loc.js and mode 2 only
    // ksv_ajax.js.
    EXPECT_EQ(Gen(d, "lanjs", 1), lan);
    EXPECT_EQ(Gen(d, "ajaxjs", 1), "");
    EXPECT_EQ(Gen(d, "lanjs", 2), "");
    EXPECT_EQ(Gen(d, "ajaxjs", 2), ajax);
    // The player page loads the optional scripts only in the courses that use them: sign-in and
    // records with their transport, the results for the LMS or the course's server.
    const std::map<char, std::string> tags = {
        {'a', ajax},
        {'l', lan},
        {'c', "<script type=\"text/javascript\" src=\"scripts/ksv_credentials.js\"></script>\n"},
        {'t', "<script type=\"text/javascript\" src=\"scripts/ksv_tracking.js\"></script>\n"}};
    // Each row gives a mode, the two settings and the scripts expected in loading order. For
    // example mode 1 with sign-in gives "lct": the local transport, the credentials, then the
    // tracking. Mode 3 without either setting gives only "t", because the results script is loaded
    // there without a transport.
    const struct {
        int mode;
        BOOL signIn, record;
        const char* loaded; // credentialsjs then trackingjs: a ajax, l loc, c credentials, t tracking
    } optional[] = {
        {4, FALSE, FALSE, ""},   {0, FALSE, FALSE, ""},   {1, FALSE, FALSE, ""},   {2, FALSE, FALSE, ""},
        {5, FALSE, FALSE, ""},   {6, FALSE, FALSE, ""},   {3, FALSE, FALSE, "t"},  {1, TRUE, FALSE, "lct"},
        {1, FALSE, TRUE, "lct"}, {2, TRUE, FALSE, "act"}, {2, FALSE, TRUE, "act"}, {5, TRUE, TRUE, "act"},
        {6, TRUE, FALSE, "act"}, {3, TRUE, FALSE, "act"}, {4, FALSE, TRUE, "act"},
    };
    for (const auto& o : optional) {
        d.SignIn = o.signIn;
        d.RecordData = o.record;
        std::string want;
        for (const char* letter = o.loaded; *letter != 0; ++letter) {
            // A letter missing from the map throws here, so a mistyped row fails instead of
            // expecting too little.
            want += tags.at(*letter);
        }
        // Joining both outputs checks the order too, as credentialsjs has to write the transport
        // before the script that uses it.
        EXPECT_EQ(Gen(d, "credentialsjs", o.mode) + Gen(d, "trackingjs", o.mode), want)
            << "mode " << o.mode << " sign-in " << o.signIn << " record " << o.record;
    }
    d.SignIn = FALSE;
    d.RecordData = FALSE;
    // and, with its transport, where the PHP server e-mails answers; the results stay out.
    d.UseSendEmail = TRUE;
    // UseASP has not been touched in this test so far and still has the value the fixture course
    // starts with.
    EXPECT_EQ(Gen(d, "credentialsjs", 2), "") << "the ASP server";
    d.UseASP = FALSE;
    EXPECT_EQ(Gen(d, "credentialsjs", 2), ajax + tags.at('c'));
    EXPECT_EQ(Gen(d, "trackingjs", 2), "");
    EXPECT_EQ(Gen(d, "credentialsjs", 4), "");
    // These settings are put back because the checks below go on with the same document.
    d.UseASP = TRUE;
    d.UseSendEmail = FALSE;
    d.Encoded = TRUE;
    // Encoded makes no difference to the script that is loaded.
    EXPECT_EQ(Gen(d, "lanjs", 1), lan);
    EXPECT_EQ(Gen(d, "scripts", 3).find("ksv_scorm.js") != std::string::npos, true);
    EXPECT_EQ(Gen(d, "scripts", 4).find("ksv_scorm.js"), std::string::npos);
    // A landscape preset uses the device's height as the width of the page. Names are matched by
    // case, so "ipad - landscape" writes nothing, just like "Regular".
    const std::pair<const char16_t*, const char*> viewports[] = {
        {u"iPad - portrait", "<meta name=\"viewport\" content=\"width=device-width\">\n"},
        {u"iPad - landscape", "<meta name=\"viewport\" content=\"width=device-height\">\n"},
        {u"iPhone - landscape", "<meta name=\"viewport\" content=\"width=device-height\">\n"},
        {u"Regular", ""},
        {u"ipad - landscape", ""},
    };
    for (const auto& [preset, line] : viewports) {
        d.DeviceName = preset;
        EXPECT_EQ(Gen(d, "viewport"), line) << CString(preset).ToUtf8();
    }
    d.Accessibility = FALSE;
    // With accessibility off the default is written exactly as given, without a line end.
    EXPECT_EQ(Gen(d, "html", 4, u"<html class=\"x\">"), "<html class=\"x\">");
    EXPECT_EQ(Gen(d, "border"), "\tborder=\"thin\"\n");
    EXPECT_EQ(Gen(d, "scroll"), "\tscroll=\"no\" \n");
    d.CourseName = u"";
    EXPECT_EQ(Gen(d, "title"), "<title></title>\n");
    // An empty name leaves the title element empty, but the heading paragraph gets a non-breaking
    // space.
    EXPECT_EQ(Gen(d, "coursename"), "\t\t<p id=\"coursetitle\">&nbsp;</p>\n");
    // Outside hosts: nothing is fetched unless the author set a host.
    c.Add("1")->Components.AddTail(new CComponentFacebookComments());
    EXPECT_EQ(Gen(d, "fb"), "");
    EXPECT_EQ(Gen(d, "appsplashorient", 5), "");
    EXPECT_EQ(Gen(d, "fbappid"), "") << "a comments box without an app id";
}

TEST(TokenWriters, AppOrientation) {
    // The host has to be set, otherwise the token writes nothing even in mode 5 and the search
    // below would fail.
    kv::GetPublishHosts().appWrapperHost = u"http://localhost:1";
    FixtureCourse c;
    const std::tuple<int, int, const char*> cases[] = {
        {680, 1008, "portrait"}, {1008, 680, "landscape"}, {700, 700, "landscape"}};
    // Portrait needs a height greater than the width. A square page of 700 x 700 counts as
    // landscape.
    for (const auto& [w, h, orientation] : cases) {
        c.doc.CourseWidth = w;
        c.doc.CourseHeight = h;
        EXPECT_NE(Gen(c.doc, "appsplashorient", 5)
                      .find(std::string("setRotateOrientation(\"") + orientation + "\")"),
                  std::string::npos);
        // Mode 4 writes nothing although the host is set, so the mode has to match as well.
        EXPECT_EQ(Gen(c.doc, "appsplashorient", 4), "");
    }
    kv::GetPublishHosts() = {};
}

TEST(TokenWriters, BodyEdgeCases) {
    FixtureCourse c;
    CKestrovaDoc& d = c.doc;
    // The label holds markup, which must reach the page escaped and show as text. Without a
    // background part for the button, its size and position are written as 0px.
    d.Buttons[kv::kBtnNext].Label = u"<b>Next</b>";
    EXPECT_EQ(
        Gen(d, "navnext"),
        "<a id=\"navnext\" href=\"#\" class=\"nav\" style=\"width:0px;height:0px; left:0px; top:0px; "
        "background-image:url(scripts/pics/nav_next.png);\"><span>&lt;b&gt;Next&lt;/b&gt;</span></a>\n");
    EXPECT_EQ(Gen(d, "navhelp"), "") << "no help screen";
    EXPECT_EQ(Gen(d, "navmenu"), "") << "a single-topic course";
    EXPECT_EQ(Gen(d, "navglossary"), "") << "no glossary folder";
    EXPECT_EQ(Gen(d, "navsearch"), "") << "the search button is not shown";
    // The banner without its part, and with it on a wider page.
    d.MultipleTopicCourse = 1;
    // Without part 17 the banner uses fixed values: 8px from the right, 40px from the top and
    // 200px wide.
    EXPECT_EQ(Gen(d, "bannernameunder"),
              "<p id='banner' style='right:8px; top:40px; width:200px;'>&nbsp;</p>\n");
    EXPECT_EQ(Gen(d, "bannernameover"), "");
    {
        PageSize page(1200, 680, 1.2f);
        // The distance from the right is the page width minus the part's right edge, 1200 - 1000 =
        // 200, and the width is 1000 - 600 = 400. The layout scale of 1.2 is not applied to these
        // numbers.
        c.AddBackgroundPart(17, CRect(600, 44, 1000, 60));
        EXPECT_EQ(Gen(d, "bannernameunder"),
                  "<p id='banner' style='right:200px; top:44px; width:400px;'>&nbsp;</p>\n");
        EXPECT_EQ(
            Gen(d, "bgimage"),
            "<img id=\"bg\" src=\"scripts/pics/bg.jpg\" alt=\"\" style=\"width:1200px; height:680px;\">\n");
    }
    // Progress bar both ways, and the timer without a type-1 sundry control.
    EXPECT_EQ(Gen(d, "progress"), "");
    EXPECT_EQ(Gen(d, "timer"), "");
    // The rectangle gives a bezel of 110 - 10 = 100 by 30 - 20 = 10 pixels. The bar inside is 2
    // pixels narrower, 98.
    c.AddBackgroundPart(13, CRect(10, 20, 110, 30));
    c.AddBackgroundPart(14, CRect(5, 6, 50, 26));
    d.ProgressBarVertical = FALSE;
    d.BarOption2 = FALSE;
    EXPECT_EQ(
        Gen(d, "progress"),
        "<div id=\"navProgressBar\" style=\"left:10px; top:20px;\">\n<div id=\"progBezel\" style=\"width:100px; "
        "height:10px;\">\n<div id=\"progBar\" style=\"width:98px;\"></div>\n</div>\n</div>\n");
    // The first 47 characters reach just past the opening of the span, so they cover the position
    // and leave the rest unchecked.
    EXPECT_EQ(Gen(d, "timer").substr(0, 47), "<p id=\"timer\" style=\"left:5px;top:6px;\">\n<span ");
    EXPECT_EQ(Gen(d, "additionalbgcontent"), "");
    // The banner, progress bar and timer parts added so far give no additional content. An object
    // of another kind has to be on the background screen before the token writes something.
    auto* other = new kvtest::TestShape(10);
    d.BackgroundScreen->Components.AddTail(other);
    EXPECT_NE(Gen(d, "additionalbgcontent"), "");
}

TEST(TokenWriters, StyleEdgeCases) {
    FixtureInstall install;
    FixtureCourse c;
    CKestrovaDoc& d = c.doc;
    // The family list already starts with the font's name, so the name is not written twice.
    // Another name is put in front of the list, and an empty one leaves no stray comma.
    d.FontName[0] = u"Arial";
    d.FontFamily[0] = u"Arial, sans-serif";
    EXPECT_EQ(Gen(d, "bodyfontfamily"), "\tfont-family: Arial, sans-serif;\n");
    d.FontName[0] = u"Tahoma";
    EXPECT_EQ(Gen(d, "bodyfontfamily"), "\tfont-family: Tahoma, Arial, sans-serif;\n");
    d.FontName[0] = u"";
    EXPECT_EQ(Gen(d, "bodyfontfamily"), "\tfont-family: Arial, sans-serif;\n");
    EXPECT_EQ(Gen(d, "titlefontsize"), Gen(d, "coursenamefontsize"));

    d.UseCustomBackground = FALSE;
    // With the custom background off, the colour line is written even when its default is empty,
    // while the image line is left out.
    EXPECT_EQ(Gen(d, "bodybackground", 4, u""), "\tbackground-color: ;\n");
    EXPECT_EQ(Gen(d, "backgroundimage", 4, u""), "");
    d.UseCustomBackground = TRUE;
    d.BgImage = u"";
    // A custom background without a picture writes nothing, and the default picture does not step
    // in.
    EXPECT_EQ(Gen(d, "backgroundimage", 4, u"url(pics/bg.jpg)"), "");
    d.BgImage = u"/a/Big Sky.PNG";
    // The folder is cut off, the blank removed and the name lowered, which gives bigsky.png.
    EXPECT_EQ(Gen(d, "backgroundimage"), "\tbackground-image: url(pics/bigsky.png);\n");

    {
        // Both directions grow by 1.5 here, so 20 becomes 30 on each.
        PageSize page(1512, 1020, 1.5f);
        EXPECT_EQ(Gen(d, "footerleft", 4, u"20"), "\tleft: 30px;\n");
        EXPECT_EQ(Gen(d, "footertop", 4, u"20"), "\ttop: 30px;\n");
    }
    {
        // Width and height differ here: the left offset stays 20, while the top offset is halved
        // to 10 with the page height.
        PageSize page(1008, 340, 1.0f);
        EXPECT_EQ(Gen(d, "footerleft", 4, u"20"), "\tleft: 20px;\n");
        EXPECT_EQ(Gen(d, "footertop", 4, u"20"), "\ttop: 10px;\n");
        // A default that is not a number counts as 0.
        EXPECT_EQ(Gen(d, "footertop", 4, u"abc"), "\ttop: 0px;\n");
    }

    // Theme colours: the course's own theme uses the directive's default, another theme its own.
    d.TopPanelBorder = TRUE;
    d.TopPanelValue3 = 1;
    // Classical is the course's own theme at this point, and "DEFAULT" below stands for it as
    // well, so both take the directive's colour.
    d.TopPanelText2 = u"Classical";
    EXPECT_EQ(Gen(d, "toppanelbordercolor", 4, u"#ABCDEF"), "\tborder-color: #ABCDEF;\n");
    d.TopPanelText2 = u"DEFAULT";
    EXPECT_EQ(Gen(d, "toppanelbordercolor", 4, u"#ABCDEF"), "\tborder-color: #ABCDEF;\n");
    // With Harbour as the course's theme, Classical becomes another theme. The colour is now taken
    // from Classical and the directive's default is ignored.
    d.Theme = u"Harbour";
    d.TopPanelText2 = u"Classical";
    EXPECT_EQ(Gen(d, "toppanelbordercolor", 4, u"#ABCDEF"), "\tborder-color: #123456;\n");
    d.TopPanelBorder = FALSE;
    EXPECT_EQ(Gen(d, "toppanelbordercolor", 4, u"#ABCDEF"), "");
    // With the border off the width is still written, as 0px, while the colour line disappears.
    EXPECT_EQ(Gen(d, "toppanelborderwidth", 4, u"2px"), "\tborder-width: 0px;\n");

    d.TopPanelUseBgImage = TRUE;
    // An image is requested but none is named, so the image line is dropped without using the
    // default. The repeat line depends only on the flags and is still written.
    d.TopPanelBgImage = u"";
    d.TopPanelBgRepeat = FALSE;
    EXPECT_EQ(Gen(d, "toppanelbgimage", 4, u"url(x.png)"), "");
    EXPECT_EQ(Gen(d, "toppanelbgrepeat", 4, u"repeat-x"), "\tbackground-repeat: no-repeat;\n");
    d.TopPanelUseBgImage = FALSE;
    d.TopPanelUseBgColor = TRUE;
    // A default of "none" writes no line at all, while a real picture in the default is passed on.
    EXPECT_EQ(Gen(d, "toppanelbgimage", 4, u"none"), "");
    EXPECT_EQ(Gen(d, "toppanelbgimage", 4, u"url(x.png)"), "\tbackground-image: url(x.png);\n");
    EXPECT_EQ(Gen(d, "toppanelbgrepeat", 4, u"repeat-x"), "");

    // Progress bar declarations by orientation.
    c.AddBackgroundPart(13, CRect(0, 0, 100, 10));
    std::string vertical;
    std::string horizontal;
    // The order of this list fixes the order of the joined text below. Tokens that do not apply to
    // the current direction add an empty string.
    const char* tokens[] = {"progbartop",        "progbarwidth",       "progbarbottom",
                            "progbarheight",     "progbarbordertop",   "progbarborderbottom",
                            "progbarborderleft", "progbarborderright", "progbarshadowleft",
                            "progbarshadowtop"};
    d.ProgressBarVertical = FALSE;
    for (const char* t : tokens) {
        vertical += Gen(d, t);
    }
    d.ProgressBarVertical = TRUE;
    for (const char* t : tokens) {
        horizontal += Gen(d, t);
    }
    // With ProgressBarVertical off the declarations are bottom, height and the left and right
    // borders. With it on they are top, width and the top and bottom borders. The two shadow lines
    // appear in both.
    EXPECT_EQ(vertical,
              " bottom: 0px;\n height:0%;\n border-left: 1px solid #4D4CE7;\n border-right: 1px solid "
              "#4D4CE7;\nleft: 2px;\ntop: 2px;\n");
    EXPECT_EQ(horizontal,
              " top:0px;\n width:0px;\n border-top: 1px solid #4D4CE7;\n border-bottom: 1px solid "
              "#4D4CE7;\nleft: 2px;\ntop: 2px;\n");

    // Without a button set every button-text token writes its default.
    EXPECT_EQ(Gen(d, "navspanfontcolor", 4, u"#FFFFFF"), "\tcolor: ##FFFFFF;\n");
    EXPECT_EQ(Gen(d, "sundryspanleft", 4, u"3px"), "\tleft: 3px;\n");
    EXPECT_EQ(Gen(d, "sundryspanfontvariant", 4, u"normal"), "\tfont-variant: normal;\n");
}
