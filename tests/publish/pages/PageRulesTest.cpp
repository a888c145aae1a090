// Rules of the page file as a whole: the byte-order mark by mode, a file that cannot be written,
// author text of every kind pushed through every writer, activity data files and their companions.
#include "publish/pages/ActivityWriters.h"
#include "publish/pages/PageFixture.h"
#include "publish/pages/ScreenPageFile.h"
#include "publish/pages/StoryMaker.h"
#include "publish/questions/PageFileWriters.h"

#include "document/MetaMPage.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/simple/ComponentLink.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/base/system/MessageBox.h"
#include "publish/engine/Publish.h"
#include "publish/engine/PublishFile.h"
#include "questions/activities/ComponentCrossword.h"
#include "questions/activities/ComponentFlashQuestion.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
using namespace kvtest;

// The members are initialised in the order they are declared: screen and out both call into
// course, so they must stay below it. The id 1_1 set in the constructor gives the page file its
// name, course_1_1.js.
struct PageRules : ::testing::Test {
    PageInstall install;
    FixtureCourse course;
    CMetaMPage* screen = course.Add("1", 2, FixtureCourse::List::Main, "One");
    std::string out = course.OutputFolder("out");
    kv::MessageBoxRecorder boxes;
    PageRules() { screen->SetPublishId(u"1_1"); }
};

TEST_F(PageRules, ByteOrderMarkByModeAndServerScripts) {
    // Modes 0, 1, 3 and 4 expect the mark with UseASP off. Modes 2 and 5 expect it only when
    // UseASP is on, so each appears twice; mode 6 is checked with it off.
    const struct {
        int mode;
        BOOL useAsp;
        bool bom;
    } cases[] = {{4, FALSE, true},  {1, FALSE, true},  {3, FALSE, true},  {0, FALSE, true}, {2, TRUE, true},
                 {2, FALSE, false}, {5, FALSE, false}, {6, FALSE, false}, {5, TRUE, true}};
    for (const auto& c : cases) {
        course.doc.UseASP = c.useAsp;
        kv::PageContext context = TestContext(course, out, c.mode);
        kv::WriteScreenPageFile(context, screen);
        const std::string text = ReadFile(out + "/content/course_1_1.js");
        EXPECT_EQ(text.substr(0, 3) == "\xEF\xBB\xBF", c.bom) << "mode " << c.mode << " asp " << c.useAsp;
        // Past the three bytes of the mark the file must be the same in each case: neither the
        // mode nor UseASP may change the text of an empty page.
        EXPECT_EQ(
            text.substr(c.bom ? 3 : 0),
            "ksv.updatePage({\n\"nonordinary\": false,\n\"currentpage\": \"1_1\",\n\"pagename\": \"One\",\n"
            "\"scriptstorun\": [],\n\"contents\":\t\"\"\n});\n");
    }
}

// Forces the write to fail by putting a folder where the page file should go, then checks that the
// message names the step and the screen "One", not the second screen.
TEST_F(PageRules, APageFileThatCannotBeWrittenFailsTheStepNamingItsScreen) {
    kv::InstallPageFileWriters();
    course.Add("2", 2, FixtureCourse::List::Main, "Two");
    course.FillTree();
    CPublish engine(&course.doc, CString(out), u"course", &course.tree);
    // The run numbers the screens itself: every step but the page files succeeds unrun.
    engine.StepOverride = [&](const CString& name) {
        // The folder is made inside the override because its name needs the publish id the run
        // gives the screen. Made before the run, it could carry the wrong id and block nothing.
        // Returning -1 then lets the real step run, while 1 reports success without running it.
        if (name == u"BuildContents") {
            std::filesystem::create_directories(out + "/content/course_" + screen->GetPublishId().ToUtf8() +
                                                ".js");
            return -1;
        }
        // The step that makes the target folders also runs for real; the remaining steps are only
        // reported as successful.
        return name == u"BuildTargetDirectoryAndSubDirectories" ? -1 : 1;
    };
    engine.PublishStandalone();
    // Stops here when no message was shown, since the searches below would then say nothing
    // useful.
    ASSERT_FALSE(boxes.Texts().empty());
    const std::string all = [&] {
        std::string s;
        for (const CString& t : boxes.Texts())
            s += t.ToUtf8() + "\n";
        return s;
    }();
    EXPECT_NE(all.find("Error occurs at BuildContents"), std::string::npos) << all;
    EXPECT_NE(all.find("could not be written: One."), std::string::npos) << all;
    // One failed screen must not leave the output without course_bg.js.
    EXPECT_TRUE(std::filesystem::exists(out + "/content/course_bg.js"));
}

// The Flash question's snippet is its question template, written through the activities' writer;
// without that template the run fails naming the screen and the object, and never succeeds.
TEST_F(PageRules, AnObjectWhoseSnippetCannotBeWrittenFailsTheRunNamingIt) {
    kv::InstallPageFileWriters();
    auto* flash = Place(screen, new CComponentFlashQuestion(nullptr), CRect(0, 0, 1008, 680));
    flash->SetSWFFile(u"quiz.swf");
    flash->SetValid(TRUE, FALSE);
    kv::PageContext context = TestContext(course, out);
    // Written first with the template in place, without a message box. This proves that the object
    // is set up properly, so the failure below can only come from the removed template.
    kv::WriteScreenPageFile(context, screen);
    EXPECT_NE(ReadFile(out + "/content/course_1_1.js").find("kv-question-flash"), std::string::npos);
    EXPECT_TRUE(boxes.Texts().empty());

    install.Remove("source/PlaceHolderText/questions/question_flash.txt");
    course.FillTree();
    CPublish engine(&course.doc, CString(out), u"course", &course.tree);
    engine.StepOverride = [&](const CString& name) {
        // Only these two steps run for real, as in the test above; the page step needs the target
        // folders.
        return name == u"BuildContents" || name == u"BuildTargetDirectoryAndSubDirectories" ? -1 : 1;
    };
    engine.PublishStandalone();
    std::string all;
    for (const CString& t : boxes.Texts()) {
        all += t.ToUtf8() + "\n";
    }
    EXPECT_NE(all.find("Error occurs at BuildContents"), std::string::npos) << all;
    EXPECT_NE(all.find("could not be written: One (CComponentFlashQuestion: Could not open file"),
              std::string::npos)
        << all;
    // An error message alone is not enough: the run must not also report success afterwards.
    EXPECT_EQ(all.find("completed successfully"), std::string::npos) << all;
}

TEST_F(PageRules, AuthorTextInEveryWriterKeepsThePageParsingAndTheTextUnchanged) {
    KV_REQUIRE_NODE();
    // Each piece endangers another layer: quotes and backslash end or alter string literals and
    // attributes, the script end tag closes an inline script, U+2028 counts as a line end in older
    // JavaScript, the emoji takes two UTF-16 units, and the ampersand and <b> are markup.
    const std::u16string stress = u"q\"u'o \\ </script> \u2028 \u00fc\u6f22\U0001F600 & <b>";
    // Adds a backslash and the letter n, two characters rather than a line break.
    screen->SetName(CString(stress) + u"\\n");
    auto* box = Place(screen, new CComponentTextbox(nullptr), CRect(0, 0, 300, 100));
    box->GetEdit().SetStory(MakeStory({Paragraph({Plain(stress)})}));
    // The link covers the leading q of the stress text. The box therefore shows q inside the
    // anchor and the rest behind it, which is why its text is searched for without the first
    // character and does not add to the count of two.
    box->InsertLink(u"q", 0, 0, -1, CString(u"https://x.example/?") + CString(stress), FALSE, FALSE, FALSE, 0,
                    0, CString(stress));
    auto* box2 = Place(screen, new CComponentTextbox2(nullptr), CRect(0, 100, 300, 200));
    // This box is expected to write the emoji as the single reference &#128512;, the whole code
    // point, not one reference for each of its two UTF-16 units.
    box2->GetControl().SetStory(MakeStory({Paragraph({Plain(stress)})}));
    auto* table = Place(
        screen, new CComponentTable(nullptr, 1, 1, 1, 1, 1, 0, CString(stress), 0, FALSE, 0, FALSE, 0, 0),
        CRect(0, 200, 300, 300));
    table->SetCellText(CString(stress), 0, 0);
    auto* image = Place(screen, new CComponentImage(nullptr), CRect(0, 300, 100, 400));
    image->SetImageFile(u"/pictures/stress.png");
    image->SetAltText(CString(stress));
    image->SetTitleText(CString(stress));
    auto* flip = Place(screen, new CComponentImage(nullptr), CRect(100, 300, 200, 400));
    flip->SetFlipCard(TRUE);
    flip->SetFlipcardString6(CString(stress));
    auto* link = Place(screen, new CComponentLink(nullptr), CRect(0, 400, 100, 420));
    link->SetLinkTarget(CString(stress));
    kv::PageContext context = TestContext(course, out);
    kv::WriteScreenPageFile(context, screen);
    const PageRead page = ReadPage(out + "/content/course_1_1.js");
    // Checked with ASSERT because the contents mean nothing if the file does not parse or
    // evaluate.
    ASSERT_EQ(page.check, 0);
    ASSERT_EQ(page.error, "");
    // In element text only the angle brackets and the ampersand become references. Quotes, the
    // backslash and U+2028 come back as they were, because node has already undone the JavaScript
    // escapes of the file.
    const std::string escaped =
        CString(u"q\"u'o \\ &lt;/script&gt; \u2028 \u00fc\u6f22\U0001F600 &amp; &lt;b&gt;").ToUtf8();
    // The table cell and the flip card's back hold the text as markup text, the text box after its link.
    size_t count = 0;
    for (size_t at = page.contents.find(escaped); at != std::string::npos;
         at = page.contents.find(escaped, at + 1)) {
        ++count;
    }
    EXPECT_EQ(count, 2u) << page.contents;
    EXPECT_NE(page.contents.find(">q</a>" + escaped.substr(1) + "</p>"), std::string::npos) << page.contents;
    // The exporter of the second text box writes references for quotes and characters beyond ASCII.
    EXPECT_NE(
        page.contents.find("q&quot;u'o \\ &lt;/script&gt; &#8232; &#252;&#28450;&#128512; &amp; &lt;b&gt;"),
        std::string::npos)
        << page.contents;
    // Attributes: the picture's titles, the link's address and title, the summary.
    EXPECT_NE(page.contents.find("title='q&#34;u&#39;o \\ &#60;/script&#62;"), std::string::npos)
        << page.contents;
    EXPECT_NE(page.contents.find("title=\"q&quot;u&#39;o \\ &lt;/script&gt;"), std::string::npos)
        << page.contents;
    // The summary stands in single quotes and drops the apostrophe instead of escaping it: u'o is
    // expected as uo.
    EXPECT_NE(page.contents.find("summary='q&quot;uo \\ &lt;/script&gt;"), std::string::npos)
        << page.contents;
    const std::string file = ReadFile(out + "/content/course_1_1.js");
    EXPECT_NE(file.find("\"pagename\": \"q\\\"u\\'o \\\\ <\\/script> \\u2028"), std::string::npos) << file;
    EXPECT_EQ(file.find("</script>"), std::string::npos);
}

TEST_F(PageRules, ActivityDataFilesAndTheirCompanionsHoldTheSameText) {
    KV_REQUIRE_NODE();
    CMetaMPage* activity = course.Add("2", 10, FixtureCourse::List::Main, "Crossword");
    activity->SetPublishId(u"3_2a");
    auto* crossword = Place(activity, new CComponentCrossword(nullptr), CRect(0, 0, 1008, 680));
    // The first row ends in a backslash, which would swallow the closing quote of a string literal
    // if left unescaped. The second holds U+2028 between two words.
    crossword->SetRows({{u"1", u"A \"fruit\" & more\\", u"APPLE"}, {u"2", u"Line\u2028break", u"PEAR"}});
    crossword->SetValid(TRUE, FALSE);
    // TestContext makes content/images and content/media only, so the folder for the data files
    // has to be made here.
    std::filesystem::create_directories(out + "/content/media/activities");
    kv::PageContext context = TestContext(course, out);
    kv::WriteScreenPageFile(context, activity);
    const std::string data = out + "/content/media/activities/course3_2a_crossword.txt";
    ASSERT_TRUE(std::filesystem::exists(data));
    EXPECT_EQ(ReadFile(data), "\xEF\xBB\xBF" + crossword->GetDataFileText().ToUtf8());
    // Evaluates the companion script with an empty ksv object and prints the text it stored. With
    // node -e the first extra argument is process.argv[1], and stdout.write adds no line break
    // that would spoil the comparison.
    const auto [code, text] =
        kvtest::Run("node -e \"const fs=require('fs');const vm=require('vm');const ksv={};"
                    "vm.runInNewContext(fs.readFileSync(process.argv[1],'utf8'),{ksv});"
                    "process.stdout.write(ksv.activityData['course3_2a_crossword'])\" '" +
                    out + "/content/media/activities/course3_2a_crossword.js'");
    EXPECT_EQ(code, 0) << text;
    // The three bytes cut off are the byte-order mark, which the text file has and the string in
    // the script does not.
    EXPECT_EQ(text, ReadFile(data).substr(3));
    EXPECT_EQ(ReadPage(out + "/content/course_3_2a.js").check, 0);
    // A data file that cannot be written fails the page.
    std::filesystem::remove_all(out + "/content/media/activities");
    // A folder in the place of the data file makes opening it fail. The earlier file had to be
    // removed first, or the folder could not be created under the same name.
    std::filesystem::create_directories(out + "/content/media/activities/course3_2a_crossword.txt");
    EXPECT_THROW(kv::WriteScreenPageFile(context, activity), kv::PublishFileError);
}
} // namespace
