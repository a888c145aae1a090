// The preferences script: a new course byte for byte, the options that change its lines, hostile
// settings in node, the branching pushes against the trees, and the run step's file.
#include "publish/scripts/PrefsScript.h"
#include "document/KestrovaDoc.h"
#include "objects/pictures/ComponentTopicImage.h"
#include "objects/text/ComponentTopicLabel.h"
#include "publish/engine/Publish.h"
#include "publish/engine/PublishFile.h"
#include "publish/fixture/FixtureCourse.h"
#include "publish/scripts/BranchingTrees.h"
#include "publish/scripts/ScriptNode.h"
#include "questions/ComponentRemediation.h"
#include "questions/quiz/ComponentMCBranching.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {
using kv::scripts::PrefsRun;

// Gives the run that the tests start from: mode 4, with a blank in the prefix. A test that needs
// another mode or option changes the copy it gets, so no setting passes from one test to the next.
PrefsRun StandaloneRun() {
    PrefsRun run;
    run.mode = 4;
    run.prefix = u"my course";
    run.programVersion = u"3.0";
    return run;
}

// Writes the whole script into memory, so the text can be compared without a folder or an engine.
// The time zone is set for the process and stays set after the call.
CString Prefs(const CKestrovaDoc& doc, const PrefsRun& run) {
    // The expiry date is written in local time: the golden files are made in UTC.
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    kv::StringOutput out;
    kv::scripts::WritePrefsScript(doc, run, out);
    return out.Text();
}

// Reads in binary mode so that line ends are compared as they are stored. A golden file that
// cannot be opened gives an empty string, so the comparison fails and shows the full text.
std::string Golden(const std::string& name) {
    std::ifstream in(std::string(KV_TEST_SOURCE_DIR) + "/publish/scripts/golden/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Compares with the golden file; KV_UPDATE_GOLDEN=1 rewrites it.
void ExpectGolden(const CString& text, const std::string& name) {
    const std::string path = std::string(KV_TEST_SOURCE_DIR) + "/publish/scripts/golden/" + name;
    // The rewrite comes before the comparison, so an update run compares the text with itself and
    // passes; the change then shows only in the golden file. The temporary stream closes at the
    // end of its statement, so Golden reads a finished file.
    if (const char* update = std::getenv("KV_UPDATE_GOLDEN");
        update != nullptr && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary) << text.ToUtf8();
    }
    EXPECT_EQ(text.ToUtf8(), Golden(name)) << name;
}

// Finds whole lines only: the line feed put in front of the text lets its first line match, and
// the one after the wanted line rules out longer lines. The wanted text may itself hold line
// feeds, which checks several lines in a row.
bool HasLine(const CString& text, const CString& line) {
    return (u"\n" + text).Find(u"\n" + line + u"\n") >= 0;
}

// Adds a screen of type 0 to the main list. The topic pictures and labels that fill
// ksvPrefs.topicLabels are put on it.
CMetaMPage* MenuScreen(kvtest::FixtureCourse& course) {
    return course.Add("1", 0, kvtest::FixtureCourse::List::Main, "Menu");
}

void AddTopic(CKestrovaDoc& doc, const char* name, const char* banner, const char* assessable) {
    doc.ImportTopics.AddTail(new CTopic(u"1", CString(name), CString(banner), u"", CString(assessable)));
}

// Puts a topic picture on the screen. The position counts from 0 and is the place of the name in
// ksvPrefs.topicLabels, whatever the order in which the pictures were added.
CComponentTopicImage* TopicPicture(CMetaMPage* screen, int position, const CString& name) {
    auto* picture = new CComponentTopicImage();
    picture->SetTopicNumber(position);
    picture->SetTopicName(name);
    screen->Components.AddTail(picture);
    return picture;
}

// An untouched document pins the starting values: a changed default, a moved line or a different
// blank shows up here first.
TEST(PrefsScript, NewCourseByteForByte) {
    CKestrovaDoc doc;
    ExpectGolden(Prefs(doc, StandaloneRun()), "new_course_prefs.js");
}

// Sets many options together and compares the whole script, so the order of the lines is checked
// too, which the single line cases further down do not do.
TEST(PrefsScript, EveryOptionChangedByteForByte) {
    kvtest::FixtureCourse course;
    CKestrovaDoc& doc = course.doc;
    // The stored name holds a backslash in front of each quote, so the golden file shows what
    // becomes of a name that already looks escaped.
    doc.CourseName = u"Safety \\\"first\\\" course";
    doc.CourseCode = u"S-1";
    // Blanks at both ends, a CR LF and a tab give the trimming of the description something to do.
    doc.CourseDescription = u"  Two\r\nlines\t ";
    doc.MultipleTopicCourse = TRUE;
    doc.ProgressBarVertical = FALSE; // a vertical bar
    doc.AutoProgressAfterFeedback = TRUE;
    doc.ProgressBarMoveType = TRUE;
    doc.ShowStartPage = 1;
    doc.MainMenuOnlyList = TRUE;
    doc.LogoImage = u"/course/media/logo.png";
    doc.DelayNextButton = 1;
    doc.NextButtonDelayTimer = 1;
    doc.NextButtonDelay = u"12";
    doc.Accessibility = 1;
    doc.AccessibilityTitle = u"Course";
    doc.DeviceName = u"Tablet landscape";
    doc.FontSizePoints[0] = u"10";
    doc.Buttons[kv::kBtnNext].Use = 0;
    doc.Buttons[kv::kBtnNext].Option = 1;
    doc.Buttons[kv::kBtnMenu].Option = 1;
    doc.TimeBetweenScreens = 9;
    doc.McToggleType = 3;
    doc.LastAssessmentTopic = 1;
    doc.SetTimeLimitPerQuestion = 1;
    doc.TimeLimitType = 1;
    doc.SetQuestionCountFromPool = 1;
    doc.SetPercentagePassMark = 0;
    doc.SignIn = 1;
    doc.EmailAddress = u"it's \"me\"@example.org";
    doc.LmsOpensNewWindow = 1;
    doc.SetExpiryDate = 1;
    // The time is built before Prefs switches to UTC. Noon keeps the day at 17 for a local zone
    // less than twelve hours away from UTC, while midnight would move it to the 16th east of
    // Greenwich.
    doc.ExpiryDate = CTime(2031, 5, 17, 12, 0, 0);
    doc.OutlineActive = 1;
    doc.HelpScreenId = 0;
    doc.DatabaseBranches = {u"red", u"", u"blue"};
    AddTopic(doc, "Intro", "Intro banner", "TRUE");
    AddTopic(doc, "Practice", "Practice banner", "false");
    CMetaMPage* menu = MenuScreen(course);
    // The second topic's picture goes in first, so labels taken in screen order instead of by
    // topic number would come out swapped.
    TopicPicture(menu, 1, u"Practice");
    TopicPicture(menu, 0, u"Intro");
    course.Add("2", 6, kvtest::FixtureCourse::List::Main, "Test")->SetPublishId(u"2_1a");
    course.Add("G1", 9, kvtest::FixtureCourse::List::Glossary, "Glossary");
    course.Add("G2", 9, kvtest::FixtureCourse::List::Glossary, "Term");
    PrefsRun run = StandaloneRun();
    run.mode = 1;
    // The ids come as ready script text with their own quotes, and name the publish id given to
    // the type 6 screen above.
    run.assessmentIds = u"\"2_1a\"";
    // The run passes the custom feedback as a callback that writes straight into the script, so
    // one comment line is enough to show in the golden file where that part lands.
    run.customFeedback = [](kv::TextOutput& out) {
        out.WriteString(u"/* custom feedback for specific questions */\n");
    };
    ExpectGolden(Prefs(doc, run), "changed_course_prefs.js");
}

// One setting changed from a new course, and the line it must give (or must not, with "!").
struct LineCase {
    const char* what;
    // Gets a new course and a fresh StandaloneRun, and changes only what the case is about.
    std::function<void(kvtest::FixtureCourse&, PrefsRun&)> change;
    // A plain entry must be a whole line of the script. An entry with "!" forbids every line that
    // begins with the rest of it, so "!ksvPrefs.table2" needs no value.
    std::vector<const char16_t*> lines;
};

TEST(PrefsScript, OptionsGiveTheirLines) {
    const std::vector<LineCase> cases = {
        {"topic pictures at 0 and 2 with 4 topics",
         [](kvtest::FixtureCourse& c, PrefsRun&) {
             // Four topics make four places. The pictures fill places 2 and 0, places 1 and 3 stay
             // empty strings, and the second picture for place 2 loses to the one added before it.
             for (const char* t : {"A", "B", "C", "D"})
                 AddTopic(c.doc, t, "b", "TRUE");
             CMetaMPage* menu = MenuScreen(c);
             TopicPicture(menu, 2, u"Third");
             TopicPicture(menu, 0, u"First");
             TopicPicture(menu, 2, u"Dropped");
         },
         {u"ksvPrefs.topicLabels = [\"First\", \"\", \"Third\", \"\"];"}},
        {"a quoted topic name, a banner with a line feed, a position below 0",
         [](kvtest::FixtureCourse& c, PrefsRun&) {
             // Position -3 counts as 0, so the only topic gets this label. The line feed in the
             // banner must be written as an escape, since a raw one would end the script string.
             AddTopic(c.doc, "A", "two\nlines", "TRUE");
             TopicPicture(MenuScreen(c), -3, u"Say \"hi\"");
         },
         {u"ksvPrefs.topicLabels = [\"Say \\\"hi\\\"\"];", u"ksvPrefs.bannerNames = [\"two\\nlines\"];"}},
        {"a topic label names its linked screen",
         [](kvtest::FixtureCourse& c, PrefsRun&) {
             // The course has no topics, so the positions alone set the length: the picture at 5
             // gives six places. The label is given no topic number and lands in place 0 with the
             // name of its target screen.
             CMetaMPage* menu = MenuScreen(c);
             CMetaMPage* target = c.Add("2", 2, kvtest::FixtureCourse::List::Main, "Linked");
             auto* label = new CComponentTopicLabel(nullptr);
             label->SetTargetScreen(static_cast<unsigned>(target->GetId()));
             menu->Components.AddTail(label);
             TopicPicture(menu, 5, u"Unlinked labels give nothing");
         },
         {u"ksvPrefs.topicLabels = [\"Linked\", \"\", \"\", \"\", \"\", \"Unlinked labels give nothing\"];"}},
        {"LMS mode",
         [](kvtest::FixtureCourse&, PrefsRun& r) { r.mode = 3; },
         {u"ksvPrefs.table = \"\";", u"ksvPrefs.LMS = true;", u"ksvObj.projectType = \"scorm\";",
          u"!ksvPrefs.table2", u"!ksvObj.background"}},
        {"LAN mode encodes the connection text",
         [](kvtest::FixtureCourse& c, PrefsRun& r) {
             // With UseLANDbDSN at 0 the text is joined from its parts: P gets a semicolon, "D;"
             // already ends in one and gets no second, and S closes it. The prefix is the key and
             // repeats along the text as a, b, a, b, a.
             r.mode = 1;
             r.prefix = u"ab";
             c.doc.UseLANDbDSN = 0;
             c.doc.LANDbProvider = u"P";
             c.doc.LANDbDataSource = u"D;";
             c.doc.LANDbSundry = u"S";
         },
         // "P;D;S" with the key "ab": 80+97, 59+98, 68+97, 59+98, 83+97.
         {u"ksvPrefs.localDB = true;", u"ksvObj.background = \"177-157-165-157-180-\";",
          u"ksvPrefs.table = \"Table1\";", u"ksvPrefs.table2 = \"Table2\";"}},
        {"Standalone never carries the connection text",
         [](kvtest::FixtureCourse& c, PrefsRun&) { c.doc.LANDbPassword = u"secret"; },
         {u"ksvObj.background = \"\";"}},
        {"lesson export with the web mode",
         [](kvtest::FixtureCourse& c, PrefsRun& r) {
             // The lesson export decides both the project type and the suffix, even though UseASP
             // is set as well.
             r.mode = 2;
             r.lessonExport = true;
             c.doc.UseASP = 1;
         },
         {u"ksvObj.projectType = \"vorlani\";", u"ksvObj.projectSuf = \".htm\";"}},
        {"PHP server scripts",
         [](kvtest::FixtureCourse& c, PrefsRun& r) {
             r.mode = 2;
             c.doc.UseASP = 0;
         },
         {u"ksvObj.projectSuf = \".php\";", u"ksvPrefs.table = \"Table1\";", u"ksvPrefs.webDB = true;"}},
        {"tracking address without scheme or slash",
         [](kvtest::FixtureCourse& c, PrefsRun& r) {
             r.mode = 5;
             c.doc.TrackingURL = u"example.org/app";
         },
         {u"ksvPrefs.appURL =\"http://example.org/app/tracking/\";", u"ksvObj.projectType = \"app\";"}},
        {"tracking address with a secure scheme in capitals",
         [](kvtest::FixtureCourse& c, PrefsRun& r) {
             // The scheme is recognised in capitals and kept as typed, so nothing goes in front;
             // the slash at the end is not doubled.
             r.mode = 6;
             c.doc.TrackingURL = u"HTTPS://example.org/";
         },
         {u"ksvPrefs.appURL =\"HTTPS://example.org/tracking/\";"}},
        {"tracking address with another scheme",
         [](kvtest::FixtureCourse& c, PrefsRun& r) {
             r.mode = 5;
             c.doc.TrackingURL = u"ftp://example.org";
         },
         {u"ksvPrefs.appURL =\"http://ftp://example.org/tracking/\";"}},
        {"Next hidden",
         [](kvtest::FixtureCourse& c, PrefsRun&) { c.doc.Buttons[kv::kBtnNext].Use = 0; },
         {u"ksvPrefs.nextVisible = false;", u"ksvPrefs.nextTime = 6;"}},
        {"768 x 1024 window",
         [](kvtest::FixtureCourse&, PrefsRun& r) {
             // The page is taller than wide, and that is what turns the orientation to portrait.
             r.pageWidth = 768;
             r.pageHeight = 1024;
         },
         {u"ksvPrefs.winSize = [768, 1024];", u"ksvPrefs.orientation = \"portrait\";"}},
        {"toggle type 7",
         [](kvtest::FixtureCourse& c, PrefsRun&) { c.doc.McToggleType = 7; },
         {u"ksvPrefs.useMCToggleBtn = 0;"}},
        {"no expiry",
         [](kvtest::FixtureCourse&, PrefsRun&) {},
         {u"ksvPrefs.expiry.isSet   = false;", u"ksvPrefs.expiry.year  = 1970;"}},
        {"no branching",
         [](kvtest::FixtureCourse&, PrefsRun&) {},
         {u"ksvPrefs.branching.activate = false;\nksvPrefs.branching.allkeys    = [];\nksvPrefs.checkBranching = function(lc) {"}},
        {"a delay that is not a number",
         [](kvtest::FixtureCourse& c, PrefsRun&) {
             // The delay stands in the script without quotes, so a text that is not a number must
             // become 0. Copied as it is, the part after the semicolon would run as script.
             c.doc.DelayNextButton = 1;
             c.doc.NextButtonDelay = u"5; alert(1)";
         },
         {u"ksvPrefs.nextBtnDelay                     = 0;"}},
        {"an empty exit value",
         [](kvtest::FixtureCourse& c, PrefsRun&) { c.doc.ScormExit12 = u""; },
         {u"ksvPrefs.cmiExit = \"suspend\";"}},
        {"other exit values stay expressions",
         [](kvtest::FixtureCourse& c, PrefsRun&) {
             // The exit setting holds script text, here two quote characters, and is written as it
             // stands to give an empty script string. SCORM12 at 0 selects the 2004 setting and
             // the version line that goes with it.
             c.doc.SCORM12 = 0;
             c.doc.ScormExit2004 = u"\"\"";
         },
         {u"ksvPrefs.cmiExit = \"\";", u"ksvPrefs.LMSversion = 2004;"}},
    };
    for (const LineCase& c : cases) {
        kvtest::FixtureCourse course;
        PrefsRun run = StandaloneRun();
        c.change(course, run);
        const CString text = Prefs(course.doc, run);
        for (const char16_t* expected : c.lines) {
            const CString line(expected);
            if (line.Left(1) == u"!") {
                // Without a line feed after the searched text this matches the beginning of a
                // line, which is what makes the forbidden entries work as prefixes.
                EXPECT_LT(text.Find(u"\n" + line.Mid(1)), 0) << c.what << ": " << line.Mid(1).ToUtf8();
            } else {
                EXPECT_TRUE(HasLine(text, line)) << c.what << ": " << line.ToUtf8();
            }
        }
    }
}

TEST(PrefsScript, HostileSettingsParseAndReadBackEqual) {
    KV_REQUIRE_NODE();
    // Each part can break a script string in its own way: both kinds of quote, a backslash, a line
    // feed, the two Unicode line separators, a closing script tag, and a last backslash that would
    // escape the closing quote.
    const CString hostile = u"a\"b'c\\d\ne\u2028f\u2029g</script>h\\";
    kvtest::FixtureCourse course;
    CKestrovaDoc& doc = course.doc;
    doc.CourseCode = hostile;
    doc.CourseAuthor = hostile;
    doc.SignInName = hostile;
    doc.AccessibilityTitle = hostile;
    doc.OutlineLabel = hostile;
    doc.FontName[2] = hostile;
    doc.FontWeight[2] = hostile;
    doc.Buttons[kv::kBtnSearch].Label = hostile;
    doc.CourseName = hostile;
    doc.CourseDescription = hostile;
    doc.FeedBackWrong = hostile;
    doc.ExpiryMessage = hostile;
    doc.LANDbTable2Name = hostile;
    doc.DatabaseBranches = {hostile};
    course.Add("G1", 9, kvtest::FixtureCourse::List::Glossary, "x");
    course.Add("G2", 9, kvtest::FixtureCourse::List::Glossary, "y")->SetName(hostile);
    doc.GlossaryScreens.GetHead()->SetName(hostile);
    PrefsRun run = StandaloneRun();
    // Mode 1 writes ksvPrefs.table2 from the table name set above, and that value is read back
    // below.
    run.mode = 1;
    run.lineColour = hostile;
    const CString text = Prefs(doc, run);
    // The syntax check runs first, so a broken string is reported as node's own parse error and
    // not as a wrong number of values.
    ASSERT_EQ(kvtest::NodeCheckError(text), "");
    const std::vector<std::string> values = kvtest::NodeValues(
        text, {"ksvPrefs.courseCode", "ksvPrefs.courseAuthor", "ksvPrefs.labelName",
               "ksvPrefs.accessible.title", "ksvPrefs.outline.label", "ksvPrefs.outline.font",
               "ksvPrefs.outline.weight", "ksvPrefs.search.label", "ksvObj.lineColour", "ksvPrefs.table2",
               "ksvPrefs.glossaryLabel", "ksvPrefs.branching.allkeys[0][0]", "ksvPrefs.branching.key.length",
               "ksvPrefs.checkBranching('x')", "ksvPrefs.courseDesc"});
    // A failed run gives a single entry that holds node's output, so the message shows it when the
    // count is wrong.
    ASSERT_EQ(values.size(), 15u) << (values.empty() ? "" : values[0]);
    // The first twelve expressions must come back as the hostile text itself. A new setting of
    // that kind goes before the key length in the list, and then this bound, the count and the
    // later indexes all move.
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(values[i], hostile.ToUtf8()) << i;
    }
    // One keyword makes one tree, so the key array has one entry. Calling checkBranching on the
    // next line shows that the function also runs and does not merely parse.
    EXPECT_EQ(values[12], "1");
    EXPECT_EQ(values[13], "true");
    // The trimmed values keep every character but the tab, which becomes a blank, and the ends.
    EXPECT_EQ(values[14], hostile.ToUtf8());
}

// The preferences script pushes one key list for each tree that BranchingTrees returns, and starts
// ksvPrefs.branching.key with one -1 for each. If the two counts drifted apart, an index into one
// list would miss its partner in the other.
TEST(PrefsScript, PushesMatchTheTreesOfTheKeysScript) {
    struct Case {
        const char* what;
        // The keywords that are not empty share one tree, so k1 and k3 give a single -1. Each
        // branching or remediation screen adds one more, with or without a question on it.
        std::vector<CString> keywords;
        std::vector<int> screens; // 12 branching (with a question), -12 without one, 8 remediation
        const char16_t* keys;
    };
    const std::vector<Case> cases = {
        {"keywords only", {u"k1", u"", u"k3"}, {}, u"ksvPrefs.branching.key = [-1];"},
        {"two branching screens", {}, {12, 12}, u"ksvPrefs.branching.key = [-1,-1];"},
        {"keywords and a remediation screen", {u"k"}, {8}, u"ksvPrefs.branching.key = [-1,-1];"},
        {"a branching screen without its question",
         {},
         {-12, 8, 12},
         u"ksvPrefs.branching.key = [-1,-1,-1];"},
    };
    for (const Case& c : cases) {
        kvtest::FixtureCourse course;
        course.doc.DatabaseBranches = c.keywords;
        int n = 0;
        for (int type : c.screens) {
            // A negative number gives the same screen type but skips the question below, so -12 is
            // a branching screen that has no targets.
            CMetaMPage* screen = course.Add(std::to_string(++n).c_str(), type < 0 ? -type : type);
            if (type == 12) {
                auto* question = new CComponentMCBranching();
                // The blanks around "left" and the three empty targets must not reach the script:
                // the pushed list is just "left" and "right".
                const CString keys[5] = {u" left ", u"", u"right", u"", u""};
                question->SetBranchTargets(keys);
                screen->Components.AddTail(question);
            }
        }
        const CString text = Prefs(course.doc, StandaloneRun());
        const auto trees = kv::scripts::BranchingTrees(course.doc);
        int pushes = 0;
        for (int at = text.Find(u"ksvPrefs.branching.allkeys.push("); at >= 0;
             at = text.Find(u"ksvPrefs.branching.allkeys.push(", at + 1)) {
            ++pushes;
        }
        EXPECT_EQ(static_cast<size_t>(pushes), trees.size()) << c.what;
        EXPECT_TRUE(HasLine(text, c.keys)) << c.what;
        // Only a question supplies these targets, so the line is looked for only in the cases
        // whose last screen has one.
        if (!c.screens.empty() && c.screens.back() == 12) {
            EXPECT_TRUE(HasLine(text, u"ksvPrefs.branching.allkeys.push([\"left\",\"right\"]);")) << c.what;
        }
    }
}

TEST(PrefsScript, TheStepWritesItsFileWithBomAndFailsOnAFileError) {
    kvtest::FixtureInstall install;
    kvtest::FixtureCourse course;
    // A password in the LAN mode is what brings the single warning checked below.
    course.doc.UseLANDbDSN = 1;
    course.doc.LANDbPassword = u"secret";
    const std::string out = course.OutputFolder();
    // The step is run alone here, without the step that builds the target folders, so its folder
    // must exist before it opens the file.
    std::filesystem::create_directories(out + "/content/scripts");
    {
        CPublish engine(&course.doc, CString(out), u"My Course", &course.tree);
        engine.SetPublishMode(kv::kModeLanDatabase);
        ASSERT_TRUE(engine.CreatePrefsJS(FALSE));
        // The engine is given "My Course", but the file name is in lower case.
        const std::string bytes = kvtest::ReadFile(out + "/content/scripts/my course_prefs.js");
        EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
        EXPECT_EQ(bytes.find('\r'), std::string::npos);
        EXPECT_NE(bytes.find("ksvObj.lineColour = \""), std::string::npos);
        ASSERT_EQ(engine.Warnings.size(), 1u);
        EXPECT_GE(engine.Warnings[0].Find(u"obfuscated"), 0);
    }
    {
        // The target folder does not exist, so the file cannot be opened. The failure goes to
        // StepError and not to the warnings, and the standalone mode adds no warning about the
        // connection text.
        CPublish engine(&course.doc, CString(out + "/missing"), u"x", &course.tree);
        engine.SetPublishMode(kv::kModeStandalone);
        EXPECT_FALSE(engine.CreatePrefsJS(FALSE));
        EXPECT_FALSE(engine.StepError.IsEmpty());
        EXPECT_TRUE(engine.Warnings.empty());
    }
}
} // namespace
