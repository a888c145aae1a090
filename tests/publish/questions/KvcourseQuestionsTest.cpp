// kvcourse publish on a saved course with question screens: each question screen gets its page
// file with its fragment and script entry.
#include "publish/questions/QuestionFixture.h"

#include "document/MetaMPage.h"
#include "objects/pictures/ComponentComposeImage.h"
#include "questions/quiz/ComponentFillBlanks.h"
#include "questions/quiz/ComponentMultipleChoice.h"

#include <gtest/gtest.h>

#ifdef KV_KVCOURSE
namespace {
using namespace kvtest;

void Layout(CMetaMPage* screen) {
    for (const auto& [part, box] : {std::pair{20, kBarBox}, std::pair{22, kTopBox}, std::pair{23, kBottomBox},
                                    std::pair{24, kDoneBox}}) {
        auto* picture = new CComponentComposeImage();
        picture->SetStyle(part);
        PlaceObject(screen, picture, box);
    }
}

TEST(KvcourseQuestions, ASavedCoursePublishesItsQuestionScreens) {
    KV_REQUIRE_NODE();
    kvtest::ScopedHome home;
    PageInstall install;
    FixtureCourse c;
    CMetaMPage* choice = c.Add("1", 3, FixtureCourse::List::Main, "Choice");
    Layout(choice);
    auto* mc = Place(choice, new CComponentMultipleChoice(), CRect(0, 0, 1008, 680));
    const CString options[5] = {u"Yes", u"No"};
    const BOOL correct[5] = {TRUE, FALSE};
    mc->SetQuestionText(u"Ready?");
    mc->SetChoices(options, correct);
    CMetaMPage* blanks = c.Add("2", 3, FixtureCourse::List::Main, "Blanks");
    Layout(blanks);
    auto* fb = Place(blanks, new CComponentFillBlanks(), CRect(0, 0, 1008, 680));
    fb->SetQuestionText(u"One and ****.");
    const CString words[10] = {u"two"};
    fb->SetWords(words);
    // An incomplete question: no words for its blank.
    CMetaMPage* unfinished = c.Add("3", 3, FixtureCourse::List::Main, "Unfinished");
    Layout(unfinished);
    Place(unfinished, new CComponentFillBlanks(), CRect(0, 0, 1008, 680))->SetQuestionText(u"A ****.");
    const std::string course = c.OutputFolder("Quiz Course.ksv");
    {
        kv::MessageBoxRecorder boxes;
        ASSERT_TRUE(c.doc.SaveCourseFile(CString(course)));
    }
    const std::string out = c.OutputFolder("published");
    const auto [code, said] =
        kvtest::Run(std::string("ASAN_OPTIONS=detect_leaks=0 KV_PROGRAM_FOLDER='") + install.Root() +
                    "/' '" KV_KVCOURSE "' publish '" + course + "' standalone '" + out + "' 2>&1");
    ASSERT_EQ(code, 0) << said;
    // The page files are the scripts directly in content, named after the course prefix (the file
    // name without its space, as the Publish view names them).
    std::vector<std::string> pages;
    for (const std::string& file : FilesBelow(out + "/content")) {
        if (file.rfind("quizcourse_", 0) == 0) {
            pages.push_back(file);
        }
    }
    ASSERT_EQ(pages.size(), 3u) << said; // two question screens and the background
    EXPECT_EQ(pages.back(), "quizcourse_bg.js");
    const PageRead first = ReadPage(out + "/content/" + pages[0]);
    EXPECT_EQ(first.check, 0);
    EXPECT_TRUE(Has(first.contents, "id=\"mcOption1\"")) << first.contents;
    EXPECT_EQ(first.scripts, "mcObj.question({'radio':false})");
    const PageRead second = ReadPage(out + "/content/" + pages[1]);
    EXPECT_TRUE(Has(second.contents, "One and <input type='text' class='kv-blank' id='fbBlank0'"))
        << second.contents;
    EXPECT_EQ(second.scripts, "fbObj.question([false])");
}
} // namespace
#endif
