// Every activity kind on a screen made as the builders make it, in a course of the Classical theme
// saved as an author saves it and published by kvcourse from the installed data folder: the
// published boxes, and the course played in Chromium by mouse and by keyboard
// (tests/runtime/published/activities.js).
#include "publish/joint/JointCourse.h"

#include "document/CourseProfile.h"
#include "document/MetaMPage.h"
#include "document/builders/ActivityScreens.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentBackgroundImage.h"
#include "objects/pictures/ComponentComposeImage.h"
#include "publish/pages/PageFixture.h"
#include "questions/activities/ComponentCrossword.h"
#include "questions/activities/ComponentHangman.h"
#include "questions/activities/ComponentJigsaw.h"
#include "questions/activities/ComponentMemory.h"
#include "questions/activities/ComponentSlider.h"
#include "questions/activities/ComponentTicTacKnow.h"
#include "questions/activities/ComponentWordsearch.h"
#include "shell/ProgramInfo.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <regex>

namespace {
using namespace kvtest;

template <class T> T* ActivityOf(CMetaMPage* screen, int code) {
    auto* object = dynamic_cast<T*>(screen->ComponentsOfType(code).front());
    EXPECT_NE(object, nullptr) << code;
    return object;
}

CComponentBase* HeadingOf(CMetaMPage* screen) {
    const auto parts = screen->ComponentsOfType(kv::kComposeImage);
    return parts.empty() ? nullptr : parts.front();
}

// The course of the browser check: one screen of each kind, named after it, and two screens whose
// heading the author dragged across the page's left edge ("dragged jigsaw", "dragged memory").
void BuildActivitiesCourse(FixtureCourse& c) {
    ASSERT_TRUE(kv::LoadCourseProfile(c.doc, CString(KV_DATA_DIR "/kv_profile.kvp")));
    c.doc.Theme = u"Classical";
    c.doc.CourseName = u"Harbour Games";
    c.doc.Buttons[kv::kBtnQuit].Use = FALSE;
    for (const auto& [part, rect] :
         {std::pair{CComponentBackgroundImage::kBack, CRect(852, 624, 924, 676)},
          std::pair{CComponentBackgroundImage::kNext, CRect(928, 624, 1000, 676)}}) {
        auto* button = new CComponentBackgroundImage();
        button->SetPart(part);
        button->SetPosition(rect, FALSE);
        button->SetPage(c.doc.BackgroundScreen);
        c.doc.BackgroundScreen->Components.AddTail(button);
    }
    int key = 0;
    auto add = [&](auto builder, const char16_t* name) {
        return builder(c.doc, name, std::to_string(++key).c_str(), nullptr);
    };

    auto* crossword =
        ActivityOf<CComponentCrossword>(add(&kv::AddCrosswordScreen, u"crossword"), kv::kCrossword);
    crossword->SetRows({{u"1", u"A sea animal with eight arms", u"OCTOPUS"},
                        {u"2", u"Where ships stop", u"PORT"},
                        {u"3", u"The back of a ship", u"STERN"},
                        {u"4", u"Frozen water", u"ICE"},
                        {u"5", u"It guides ships at night", u"LIGHTHOUSE"}});
    crossword->SetTimerOn(FALSE);
    crossword->SetValid(TRUE, FALSE);

    // An author's full-size crossword: ten long words, the longest answers the panel takes.
    auto* longCrossword =
        ActivityOf<CComponentCrossword>(add(&kv::AddCrosswordScreen, u"long crossword"), kv::kCrossword);
    longCrossword->SetRows({{u"1", u"Climbing high peaks", u"MOUNTAINEERING"},
                            {u"2", u"Water falling from a cliff", u"WATERFALLS"},
                            {u"3", u"How plants make food from light", u"PHOTOSYNTHESIS"},
                            {u"4", u"A group of islands", u"ARCHIPELAGO"},
                            {u"5", u"A tube of mirrors and coloured glass", u"KALEIDOSCOPE"},
                            {u"6", u"Rain with lightning", u"THUNDERSTORM"},
                            {u"7", u"It was a caterpillar", u"BUTTERFLY"},
                            {u"8", u"It guides ships at night", u"LIGHTHOUSE"},
                            {u"9", u"Stars that make a picture", u"CONSTELLATION"},
                            {u"10", u"The smallest bird", u"HUMMINGBIRD"}});
    longCrossword->SetValid(TRUE, FALSE);

    auto* hangman = ActivityOf<CComponentHangman>(add(&kv::AddHangmanScreen, u"hangman"), kv::kHangman);
    hangman->SetTitle(u"Ships");
    hangman->SetRows({{u"1", u"It holds a ship in place", u"anchor"}, {u"2", u"Wind fills it", u"sail"}});
    hangman->SetNextButton(TRUE);
    hangman->SetClueButton(TRUE);
    hangman->SetValid(TRUE, FALSE);

    auto* search =
        ActivityOf<CComponentWordsearch>(add(&kv::AddWordsearchScreen, u"wordsearch"), kv::kWordsearch);
    std::vector<kv::WordsearchRow> words;
    for (const char16_t* w :
         {u"ANCHOR", u"BUOY", u"CABIN", u"DECK", u"HULL", u"KEEL", u"MAST", u"OAR", u"SAIL", u"WAVE"}) {
        words.push_back({CString::Formatted(u"%d", static_cast<int>(words.size()) + 1), w});
    }
    search->SetRows(words);
    search->SetTimerOn(FALSE);
    search->SetValid(TRUE, FALSE);

    // Nine questions whose right option is B: "Right n".
    auto* tictac =
        ActivityOf<CComponentTicTacKnow>(add(&kv::AddTicTacKnowScreen, u"tictacknow"), kv::kTicTacKnow);
    std::vector<kv::TicTacKnowRow> questions;
    for (int n = 1; n <= kv::kTicTacKnowQuestionsNeeded; ++n) {
        const CString i = CString::Formatted(u"%d", n);
        questions.push_back(
            {i, u"Question " + i + u"?", u"Wrong " + i, u"Right " + i, u"Wrong too " + i, u"Not " + i, u"B"});
    }
    tictac->SetRows(questions);
    tictac->SetValid(TRUE, FALSE);

    std::vector<CString> cards;
    for (int n = 0; n < 4; ++n) {
        cards.push_back(CString::FromUtf8(
            Jpeg(c.OutputFolder("pictures/card" + std::to_string(n) + ".jpg"), 120 + 30 * n, 100)));
    }
    auto* memory = ActivityOf<CComponentMemory>(add(&kv::AddMemoryScreen, u"memory"), kv::kMemory);
    memory->SetInstructionShown(FALSE);
    memory->SetPictures(cards);
    memory->SetValid(TRUE, FALSE);

    const CString picture = CString::FromUtf8(Jpeg(c.OutputFolder("pictures/harbour.jpg"), 900, 500));
    auto* jigsaw = ActivityOf<CComponentJigsaw>(add(&kv::AddJigsawScreen, u"jigsaw"), kv::kJigsaw);
    jigsaw->SetPicture(picture);
    jigsaw->SetInstruction(u"Put the harbour together.");
    jigsaw->SetValid(TRUE, FALSE);
    auto* slider = ActivityOf<CComponentSlider>(add(&kv::AddSliderScreen, u"sliding"), kv::kSlider);
    slider->SetPicture(picture);
    slider->SetInstructionShown(FALSE);
    slider->SetValid(TRUE, FALSE);

    // Headings dragged by the author: one a pixel off the page's frame, one partly off the page.
    CMetaMPage* dragged = add(&kv::AddJigsawScreen, u"dragged jigsaw");
    auto* second = ActivityOf<CComponentJigsaw>(dragged, kv::kJigsaw);
    second->SetPicture(picture);
    second->SetInstructionShown(FALSE);
    second->SetClueButton(FALSE);
    second->SetValid(TRUE, FALSE);
    HeadingOf(dragged)->SetPosition(CRect(1, 92, 1007, 580), TRUE);
    CMetaMPage* draggedMemory = add(&kv::AddMemoryScreen, u"dragged memory");
    auto* third = ActivityOf<CComponentMemory>(draggedMemory, kv::kMemory);
    third->SetInstructionShown(FALSE);
    third->SetPictures({cards[0], cards[1]});
    third->SetColumns(2);
    third->SetValid(TRUE, FALSE);
    HeadingOf(draggedMemory)->SetPosition(CRect(-40, 70, 1040, 600), TRUE);
    // Saving copies the memory game's card back from the installed data folder, as the
    // application does.
    kv::SetAppFolder(CString(KV_DATA_DIR "/"));
}

// The boxes of the published page files: left, top, width and height of each activity's box.
std::vector<std::array<int, 4>> PublishedBoxes(const std::string& published) {
    std::vector<std::array<int, 4>> boxes;
    const std::regex box(
        R"(kv-activity\\" data-player=\\"\w+\\" style=\\"position:absolute; left:(-?\d+)px; top:(-?\d+)px; width:(\d+)px; height:(\d+)px)");
    for (const auto& entry : std::filesystem::directory_iterator(published + "/content")) {
        if (entry.path().extension() != ".js") {
            continue;
        }
        const std::string text = ReadFile(entry.path().string());
        for (auto m = std::sregex_iterator(text.begin(), text.end(), box); m != std::sregex_iterator(); ++m) {
            boxes.push_back({std::stoi((*m)[1]), std::stoi((*m)[2]), std::stoi((*m)[3]), std::stoi((*m)[4])});
        }
    }
    return boxes;
}

// Every activity box lies inside the page's frame: 3 pixels in from the left, 1 from the right.
TEST(PublishedActivities, EveryBoxLiesInsideThePageFrame) {
    ScopedHome home;
    FixtureCourse c;
    BuildActivitiesCourse(c);
    std::string said;
    const std::string out = SaveAndPublish(c, "activities", "standalone", said);
    ASSERT_FALSE(out.empty()) << said;
    const auto boxes = PublishedBoxes(out);
    EXPECT_EQ(boxes.size(), 10u) << said;
    for (const auto& [left, top, width, height] : boxes) {
        SCOPED_TRACE(testing::Message() << left << "," << top << " " << width << "x" << height);
        EXPECT_GE(left, 3);
        EXPECT_LE(left + width, 1007);
        EXPECT_GE(top, 0);
        EXPECT_LE(top + height, 680);
        EXPECT_GT(width, 400);
        EXPECT_GT(height, 300);
    }
}

// In Chromium from file://: each activity is played to its end by mouse and by keyboard, with
// every control inside the page's frame and under the pointer, and no console error.
TEST(PublishedActivities, EveryActivityPlaysByMouseAndKeyboardInTheBrowser) {
    KV_REQUIRE_NODE();
    ScopedHome home;
    FixtureCourse c;
    BuildActivitiesCourse(c);
    std::string said;
    const std::string out = SaveAndPublish(c, "activities", "standalone", said);
    ASSERT_FALSE(out.empty()) << said;
    KV_BROWSER_CHECK("activities.js", "'" + out + "' '" + c.OutputFolder("browser") + "'");
}
} // namespace
