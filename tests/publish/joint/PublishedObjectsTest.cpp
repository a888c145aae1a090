// Page objects, activities and the theme's buttons of courses saved as an author saves them,
// published by kvcourse from the installed data folder: the published files, and the course in
// Chromium under the published run-time (tests/runtime/published/objects.js).
#include "publish/joint/JointCourse.h"

#include "document/CourseProfile.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/builders/ActivityScreens.h"
#include "document/builders/ResultScreens.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentBackgroundImage.h"
#include "objects/pictures/ComponentComposeImage.h"
#include "objects/text/ComponentTextbox.h"
#include "publish/pages/PageFixture.h"
#include "publish/pages/StoryMaker.h"
#include "publish/questions/QuestionFixture.h"
#include "questions/activities/ComponentCrossword.h"
#include "questions/activities/ComponentFlashQuestion.h"
#include "questions/activities/ComponentJigsaw.h"
#include "questions/activities/ComponentSlider.h"
#include "questions/activities/ComponentWordsearch.h"
#include "questions/quiz/ComponentCompleteParagraph.h"
#include "questions/quiz/ComponentMatchPairs.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "questions/quiz/ComponentPartIdentification.h"
#include "shell/ImageFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace {
using namespace kvtest;

// The theme's button parts as the theme's pictures give them: each the whole three-state picture
// (72 x 156); the Done part likewise (96 x 102), placed where the whole pictures overlap.
constexpr CRect kBackPart(852, 624, 924, 780), kNextPart(928, 624, 1000, 780), kDonePart(880, 560, 976, 662);

void ObjectPart(CMetaMPage* screen, int style, const CRect& rect) {
    auto* picture = new CComponentComposeImage();
    picture->SetStyle(style);
    PlaceObject(screen, picture, rect);
}

void QuestionLayout(CMetaMPage* screen, CComponentBase* question, int topPart) {
    ObjectPart(screen, 20, kBarBox);
    ObjectPart(screen, topPart, kTopBox);
    ObjectPart(screen, 23, CRect(20, 210, 988, 550));
    ObjectPart(screen, 24, kDonePart);
    PlaceObject(screen, question, CRect(0, 0, 1008, 680));
}

// The course of the browser check: screens named after what it does on them.
void BuildObjectsCourse(FixtureCourse& c) {
    ASSERT_TRUE(kv::LoadCourseProfile(c.doc, CString(KV_DATA_DIR "/kv_profile.kvp")));
    c.doc.Theme = u"Classical";
    c.doc.CourseName = u"Safety at Sea";
    c.doc.ShowQBar = TRUE;
    c.doc.QBarHeight = 30;
    c.doc.Buttons[kv::kBtnDone].Use = TRUE;
    c.doc.Buttons[kv::kBtnDone].Label = u"Done";
    c.doc.Buttons[kv::kBtnQuit].Use = FALSE;
    for (const auto& [part, rect] : {std::pair{CComponentBackgroundImage::kBack, kBackPart},
                                     std::pair{CComponentBackgroundImage::kNext, kNextPart}}) {
        auto* button = new CComponentBackgroundImage();
        button->SetPart(part);
        button->SetPosition(rect, FALSE);
        button->SetPage(c.doc.BackgroundScreen);
        c.doc.BackgroundScreen->Components.AddTail(button);
    }
    int key = 0;
    auto screen = [&](int type, const char* name) {
        return c.Add(std::to_string(++key).c_str(), type, FixtureCourse::List::Main, name);
    };

    CMetaMPage* welcome = screen(kv::pt_document, "texts");
    auto* word = Place(welcome, new CComponentTextbox(nullptr), CRect(40, 90, 240, 200));
    word->GetEdit().SetStory(
        MakeStory({Paragraph({Plain(u"Pneumonoultramicroscopicsilicovolcanoconiosis is a word.")})}));
    std::u16string longText;
    for (int i = 0; i < 40; ++i) {
        longText += u"Every line of this text box adds to what must scroll. ";
    }
    auto* scrolled = Place(welcome, new CComponentTextbox(nullptr), CRect(300, 90, 600, 200));
    scrolled->GetEdit().SetStory(MakeStory({Paragraph({Plain(longText)})}));

    {
        auto* q = new CComponentMultipleChoice();
        q->SetQuestionText(StoredRtf({Paragraph({Plain(u"Which is a colour?")})}));
        const CString options[5] = {u"Table", u"Blue", u"Chair", u"", u""};
        const BOOL correct[5] = {FALSE, TRUE, FALSE, FALSE, FALSE};
        q->SetChoices(options, correct);
        q->SetValid(TRUE, FALSE);
        QuestionLayout(screen(kv::pt_question, "mc"), q, 22);
    }
    {
        auto* q = new CComponentCompleteParagraph();
        q->SetInstruction(u"Drag the words into place.");
        q->SetQuestionText(u"The **** sat on the **** in a ****.");
        const CString words[10] = {u"cat", u"mat", u"hat"};
        q->SetWords(words);
        q->SetValid(TRUE, FALSE);
        CMetaMPage* cp = screen(kv::pt_question, "cp");
        QuestionLayout(cp, q, 21);
        ObjectPart(cp, 25, CRect(100, 420, 200, 450));
        ObjectPart(cp, 25, CRect(250, 420, 350, 450));
        ObjectPart(cp, 25, CRect(400, 420, 500, 450));
    }
    {
        // Three pairs in a panel 100 pixels high.
        auto* q = new CComponentMatchPairs();
        q->SetQuestionText(u"Match each part of a ship with its place.");
        const CString left[5] = {u"Bow", u"Stern", u"Keel"};
        const CString right[5] = {u"The front", u"The back", u"The bottom"};
        q->SetLeftTexts(left);
        q->SetRightTexts(right);
        q->SetValid(TRUE, FALSE);
        CMetaMPage* mp = screen(kv::pt_question, "mp");
        ObjectPart(mp, 20, kBarBox);
        ObjectPart(mp, 22, CRect(20, 50, 988, 440));
        ObjectPart(mp, 23, CRect(20, 450, 988, 550));
        ObjectPart(mp, 24, kDonePart);
        PlaceObject(mp, q, CRect(0, 0, 1008, 680));
    }
    const std::string picture = Jpeg(c.OutputFolder("pictures/harbour.jpg"), 600, 400);
    {
        // A picture taller than the panel below the question, with a target near its foot.
        auto* q = new CComponentPartIdentification();
        q->SetQuestionText(StoredRtf({Paragraph({Plain(u"Click the bow and the keel.")})}));
        q->SetImageFile(CString::FromUtf8(Jpeg(c.OutputFolder("pictures/boat.jpg"), 400, 600)));
        q->SetTargetCount(2);
        q->SetTargetsToMatch(2);
        q->SetTargetRect(20, 20, 120, 120, 0);
        q->SetTargetRect(250, 450, 380, 580, 1);
        q->SetValid(TRUE, FALSE);
        QuestionLayout(screen(kv::pt_question, "pi"), q, 22);
    }
    // The puzzles as the builders make their screens, heading picture and all.
    auto* jigsaw = dynamic_cast<CComponentJigsaw*>(
        kv::AddJigsawScreen(c.doc, u"jigsaw", std::to_string(++key).c_str(), nullptr)
            ->ComponentsOfType(kv::kJigsaw)
            .front());
    jigsaw->SetInstructionShown(FALSE);
    jigsaw->SetClueButton(FALSE);
    jigsaw->SetPicture(CString::FromUtf8(picture));
    jigsaw->SetValid(TRUE, FALSE);
    auto* slider = dynamic_cast<CComponentSlider*>(
        kv::AddSliderScreen(c.doc, u"sliding", std::to_string(++key).c_str(), nullptr)
            ->ComponentsOfType(kv::kSlider)
            .front());
    slider->SetInstructionShown(FALSE);
    slider->SetPicture(CString::FromUtf8(picture));
    slider->SetValid(TRUE, FALSE);
    auto* crossword = dynamic_cast<CComponentCrossword*>(
        kv::AddCrosswordScreen(c.doc, u"crossword", std::to_string(++key).c_str(), nullptr)
            ->ComponentsOfType(kv::kCrossword)
            .front());
    crossword->SetRows({{u"1", u"A sea animal with eight arms", u"OCTOPUS"},
                        {u"2", u"Where ships stop", u"PORT"},
                        {u"3", u"The back of a ship", u"STERN"},
                        {u"4", u"Frozen water", u"ICE"},
                        {u"5", u"It guides ships at night", u"LIGHTHOUSE"}});
    crossword->SetSolveButton(TRUE);
    crossword->SetRestartButton(TRUE);
    crossword->SetValid(TRUE, FALSE);
    auto* search = dynamic_cast<CComponentWordsearch*>(
        kv::AddWordsearchScreen(c.doc, u"wordsearch", std::to_string(++key).c_str(), nullptr)
            ->ComponentsOfType(kv::kWordsearch)
            .front());
    std::vector<kv::WordsearchRow> words;
    for (const char16_t* w :
         {u"ANCHOR", u"BUOY", u"CABIN", u"DECK", u"HULL", u"KEEL", u"MAST", u"OAR", u"SAIL", u"WAVE"}) {
        words.push_back({CString::Formatted(u"%d", static_cast<int>(words.size()) + 1), w});
    }
    search->SetRows(words);
    search->SetRestartButton(TRUE);
    search->SetValid(TRUE, FALSE);
    {
        auto* flash = new CComponentFlashQuestion(nullptr);
        flash->SetSWFFile(u"quiz.swf");
        flash->SetValid(TRUE, FALSE);
        CMetaMPage* f = screen(kv::pt_question, "flash");
        ObjectPart(f, 27, CRect(36, 92, 972, 580));
        PlaceObject(f, flash, CRect(0, 0, 1008, 680));
    }
    // The result screen as the builder makes it, in an installed library without its picture.
    c.doc.Buttons[kv::kBtnPrint].Rect = CRect();
    kv::AddResultsScreen(c.doc, u"result", std::to_string(++key).c_str(), nullptr);
}

std::string PageFileOf(const std::string& published, const std::string& name) {
    const std::regex named("\"pagename\": \"" + name + "\"");
    for (const auto& entry : std::filesystem::directory_iterator(published + "/content")) {
        if (entry.path().extension() == ".js") {
            const std::string text = ReadFile(entry.path().string());
            if (std::regex_search(text, named)) {
                return text;
            }
        }
    }
    return {};
}

// The published files: the Flash question's snippet, the activity pictures of a course published
// as opened, the result screen without a picture file and with its Print button placed, the
// theme's buttons at one state's size, the scripts of the sign-in pages.
TEST(PublishedObjects, PublishedFilesHoldEveryObjectWithItsPicture) {
    ScopedHome home;
    FixtureCourse c;
    BuildObjectsCourse(c);
    std::string said;
    const std::string out = SaveAndPublish(c, "objects", "standalone", said);
    ASSERT_FALSE(out.empty()) << said;
    EXPECT_EQ(said.find("FATAL"), std::string::npos) << said;

    EXPECT_NE(PageFileOf(out, "flash").find("kv-question-flash"), std::string::npos);
    std::smatch m;
    for (const char* name : {"jigsaw", "sliding"}) {
        const std::string page = PageFileOf(out, name);
        ASSERT_TRUE(std::regex_search(page, m, std::regex(R"(data-data=\\\"([^\\"]*)\\\")"))) << page;
        ASSERT_FALSE(m[1].str().empty()) << name;
        EXPECT_TRUE(std::filesystem::exists(out + "/content/media/activities/" + m[1].str() + ".jpg"))
            << m[1].str();
    }
    const std::string result = PageFileOf(out, "result");
    ASSERT_FALSE(result.empty());
    EXPECT_EQ(result.find("<img"), std::string::npos) << result;
    ASSERT_TRUE(std::regex_search(
        result, m,
        std::regex(
            R"(kv-print-button\\" style=\\"position:absolute; left:(\d+)px; top:(\d+)px; width:(\d+)px; height:(\d+)px)")))
        << result;
    EXPECT_GT(std::stoi(m[1]), 0);
    EXPECT_GT(std::stoi(m[2]), 0);
    EXPECT_GT(std::stoi(m[3]), 0);

    const std::string index = ReadFile(out + "/content/ind.htm");
    for (const char* id : {"navback", "navnext"}) {
        EXPECT_NE(index.find(std::string("<a id=\"") + id +
                             "\" href=\"#\" class=\"nav\" style=\"width:72px;height:52px;"),
                  std::string::npos)
            << index;
    }
    EXPECT_NE(PageFileOf(out, "mc").find("width:96px; height:34px;"), std::string::npos);
    for (const char* script : {"signin.js", "register.js"}) {
        EXPECT_TRUE(std::filesystem::exists(out + "/content/" + script)) << script;
    }
}

// The LMS course that opens its own window keeps the icon its pages link.
TEST(PublishedObjects, TheSelfOpeningLmsCourseKeepsTheIconItsPagesLink) {
    ScopedHome home;
    FixtureCourse c;
    c.Add("1", kv::pt_document, FixtureCourse::List::Main, "one");
    c.doc.LmsOpensNewWindow = TRUE;
    std::string said;
    const std::string out = SaveAndPublish(c, "window", "lms", said);
    ASSERT_FALSE(out.empty()) << said;
    ASSERT_NE(ReadFile(out + "/content/ind.htm").find("scripts/pics/ksv.ico"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(out + "/content/scripts/pics/ksv.ico"));
}

// The installed profile's database-error texts in the published server configuration.
void ExpectDatabaseErrorTexts(const std::string& published) {
    const std::string config = ReadFile(published + "/content/include/kvconfig.php");
    EXPECT_NE(config.find("Unable to sign in: the course database cannot be reached."), std::string::npos)
        << config;
    EXPECT_NE(config.find("Unable to register: the course database cannot be reached."), std::string::npos)
        << config;
}

// The server course tells a learner that its database cannot be reached in the profile's words:
// in its configuration, and on the sign-in page served by php -S with no database server. A
// course saved without a profile of its own takes the installed one's.
TEST(PublishedObjects, TheServerCourseCarriesTheDatabaseErrorTexts) {
    KV_REQUIRE_NODE();
    ScopedHome home;
    {
        SCOPED_TRACE("a course without a profile of its own");
        FixtureCourse c;
        c.Add("1", kv::pt_document, FixtureCourse::List::Main, "one");
        ASSERT_FALSE(c.doc.ProfileEntries);
        c.doc.UseASP = FALSE; // a PHP server course, as the Publish view publishes it
        c.doc.SignIn = TRUE;
        std::string said;
        const std::string out = SaveAndPublish(c, "server", "web", said);
        ASSERT_FALSE(out.empty()) << said;
        ExpectDatabaseErrorTexts(out);
    }
    FixtureCourse c;
    c.Add("1", kv::pt_document, FixtureCourse::List::Main, "one");
    ASSERT_TRUE(kv::LoadCourseProfile(c.doc, CString(KV_DATA_DIR "/kv_profile.kvp")));
    c.doc.Theme = u"Classical";
    AddNavigationButtons(c);
    c.doc.UseASP = FALSE;
    c.doc.SignIn = TRUE;
    c.doc.MaySelfRegister = TRUE;
    c.doc.UseWebPHPStandardParameters = TRUE;
    c.doc.WebPHPDbType4Publish = u"mysql";
    c.doc.WebPHPServer = u"127.0.0.1:1"; // nothing listens there
    c.doc.WebPHPDatabase = u"kvtest";
    c.doc.WebPHPUserID = u"kvcourse";
    std::string said;
    const std::string out = SaveAndPublish(c, "server", "web", said);
    ASSERT_FALSE(out.empty()) << said;
    ExpectDatabaseErrorTexts(out);
    KV_BROWSER_CHECK("php-down.js", "'" + out + "' '" + c.OutputFolder("browser") + "'");
}

// In Chromium: the course title, the theme's buttons and Done, the word chips, long words and
// scrolling boxes, the question bar, the puzzles' pictures and labels, the sign-in page's scripts.
TEST(PublishedObjects, ObjectsShowAndAnswerInTheBrowser) {
    KV_REQUIRE_NODE();
    ScopedHome home;
    FixtureCourse c;
    BuildObjectsCourse(c);
    std::string said;
    const std::string out = SaveAndPublish(c, "objects", "standalone", said);
    ASSERT_FALSE(out.empty()) << said;
    KV_BROWSER_CHECK("objects.js", "'" + out + "' '" + c.OutputFolder("browser") + "'");
}
} // namespace
