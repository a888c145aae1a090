/*
 * Builds small courses in memory, saves them and publishes them with the kvcourse tool, so that
 * tests can examine the output as a learner's browser would run it. The builders first set up the
 * navigation buttons and the question settings, then add screens in the order of the course, with
 * outline keys that give each screen its place. SaveAndPublish writes the document to a course
 * file and runs the tool on it as a separate process, so only what the file holds reaches the
 * published folder. That folder then goes to RunBrowserCheck, which runs a node script on it.
 */
#include "publish/joint/JointCourse.h"

#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/builders/ResultScreens.h"
#include "objects/pictures/ComponentBackgroundImage.h"
#include "objects/pictures/ComponentComposeImage.h"
#include "objects/text/ComponentTextbox.h"
#include "platform/base/system/MessageBox.h"
#include "platform/image/CxImage.h"
#include "publish/pages/PageFixture.h"
#include "publish/pages/StoryMaker.h"
#include "publish/questions/QuestionFixture.h"
#include "questions/ComponentQuestion.h"
#include "questions/quiz/ComponentCompleteParagraph.h"
#include "questions/quiz/ComponentDropdown.h"
#include "questions/quiz/ComponentFillBlanks.h"
#include "questions/quiz/ComponentFreeFormText.h"
#include "questions/quiz/ComponentLikert.h"
#include "questions/quiz/ComponentMCBranching.h"
#include "questions/quiz/ComponentMatchPairs.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "questions/quiz/ComponentPartIdentification.h"
#include "questions/quiz/ComponentTrueFalse.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kvtest {
namespace {
// The last outline key Screen gave out, shared by the whole process. A builder that numbers its
// screens through Screen sets it back to 0 first; otherwise a second fifteen-screen course in the
// same run would begin at key 16.
int g_key = 0;

CMetaMPage* Screen(FixtureCourse& c, int type, const char* name) {
    return c.Add(std::to_string(++g_key).c_str(), type, FixtureCourse::List::Main, name);
}

void Part(CMetaMPage* screen, int part, const CRect& rect) {
    auto* picture = new CComponentComposeImage();
    picture->SetStyle(part);
    PlaceObject(screen, picture, rect);
}

// Takes the key from the caller and leaves g_key alone, because nested keys such as "2_1_1" can't
// come from a plain counter.
CMetaMPage* Add(FixtureCourse& c, const char* key, int type, const char* name) {
    return c.Add(key, type, FixtureCourse::List::Main, name);
}
} // namespace

// Puts the bar, top, bottom and Done parts on the screen before the question itself, and marks the
// question valid last, once it has its content and its place. The caller therefore fills in the
// question's texts and answers before passing it here. topPart is the style of the part in the top
// box, 22 or 21 in these courses.
void Questions(CMetaMPage* screen, CComponentQuestion* q, int topPart) {
    Part(screen, 20, kBarBox);
    Part(screen, topPart, kTopBox);
    Part(screen, 23, kBottomBox);
    Part(screen, 24, kDoneBox);
    PlaceObject(screen, q, CRect(0, 0, 1008, 680));
    q->SetValid(TRUE, FALSE);
}

namespace {
CMetaMPage* QuestionScreen(FixtureCourse& c, const char* name, CComponentQuestion* q, int topPart = 22,
                           int type = kv::pt_question) {
    CMetaMPage* screen = Screen(c, type, name);
    Questions(screen, q, topPart);
    return screen;
}
} // namespace

CComponentMultipleChoice* ColourChoice() {
    auto* q = new CComponentMultipleChoice();
    q->SetQuestionText(StoredRtf({Paragraph({Plain(u"Which is a colour?")})}));
    const CString options[5] = {u"Table", u"Blue", u"Chair", u"", u""};
    // Runs parallel to the options: the TRUE at index 1 makes Blue the right answer.
    const BOOL correct[5] = {FALSE, TRUE, FALSE, FALSE, FALSE};
    q->SetChoices(options, correct);
    return q;
}

// The right answer is fixed at index 1, False, whatever the text says, so callers must pass a
// statement that really is false.
CComponentTrueFalse* FalseStatement(const char16_t* statement) {
    auto* q = new CComponentTrueFalse();
    q->SetInstruction(u"Decide whether the statement is true.");
    q->SetStatement(statement);
    const CString options[5] = {u"True", u"False", u"", u"", u""};
    const BOOL correct[5] = {FALSE, TRUE, FALSE, FALSE, FALSE};
    q->SetChoices(options, correct);
    return q;
}

void QuestionSettings(FixtureCourse& c) {
    c.doc.ShowQBar = TRUE;
    c.doc.QBarHeight = 30;
    c.doc.Buttons[kv::kBtnDone].Use = TRUE;
    c.doc.Buttons[kv::kBtnDone].Label = u"Done";
}

namespace {
void Text(FixtureCourse& c, const char* name, const char16_t* text) {
    CMetaMPage* screen = Screen(c, kv::pt_document, name);
    auto* box = Place(screen, new CComponentTextbox(nullptr), CRect(40, 90, 640, 200));
    box->GetEdit().SetStory(MakeStory({Paragraph({Plain(text)})}));
}

// Ties a screen to one branch of a branching question. The record copies the question screen's id
// and outline key, so that screen must already be in the course. Branches count from 0 in the
// order of the question's options.
void InBranch(CMetaMPage* screen, const CMetaMPage* tree, int branch) {
    BranchRecord r;
    r.TreeScreenId = tree->GetId();
    r.TreeKey = tree->GetOutlineKey();
    r.BranchNumbers = {branch};
    screen->SetBranches({r});
}
} // namespace

void AddNavigationButtons(FixtureCourse& c) {
    const struct {
        int part;
        CRect rect;
    } parts[] = {{CComponentBackgroundImage::kBack, CRect(820, 640, 900, 670)},
                 {CComponentBackgroundImage::kNext, CRect(910, 640, 990, 670)}};
    // The Quit button has no part here: it is switched off.
    c.doc.Buttons[kv::kBtnQuit].Use = FALSE;
    for (const auto& p : parts) {
        auto* button = new CComponentBackgroundImage();
        button->SetPart(p.part);
        button->SetPosition(p.rect, FALSE);
        // These buttons go straight into the background screen's component list instead of through
        // PlaceObject, so their position and page are set by hand here.
        button->SetPage(c.doc.BackgroundScreen);
        c.doc.BackgroundScreen->Components.AddTail(button);
    }
}

// Screens get the keys 1 to 15 in the order of the calls below, so a screen inserted in the middle
// shifts the key of every later one.
void BuildEveryKindCourse(FixtureCourse& c) {
    g_key = 0;
    AddNavigationButtons(c);
    QuestionSettings(c);
    Text(c, "welcome", u"Welcome to the course.");
    QuestionScreen(c, "mc", ColourChoice());
    {
        auto* q = new CComponentMultipleChoice();
        q->SetQuestionText(StoredRtf({Paragraph({Plain(u"Which numbers are prime?")})}));
        const CString options[5] = {u"2", u"3", u"4", u"5", u""};
        const BOOL correct[5] = {TRUE, TRUE, FALSE, TRUE, FALSE};
        q->SetChoices(options, correct);
        QuestionScreen(c, "mcm", q);
    }
    QuestionScreen(c, "tf", FalseStatement(u"The sky is \"green\" at noon."));
    {
        auto* q = new CComponentFillBlanks();
        q->SetInstruction(u"Fill in the blanks.");
        q->SetQuestionText(u"The \"city of light\" is ****. Berlin lies in ****.");
        // One entry for each **** of the text, in order: Paris for the first, and for the second
        // two words parted by a semicolon.
        const CString words[10] = {u"Paris", u"Germany;Deutschland"};
        q->SetWords(words);
        QuestionScreen(c, "fb", q);
    }
    {
        auto* q = new CComponentDropdown();
        q->SetInstruction(u"Choose the right words.");
        q->SetQuestionText(u"Water is **** and ice is ****.");
        // Here an entry holds the choices of one list, parted by semicolons: three for the first
        // gap and two for the second.
        const CString answers[10] = {u"wet;dry;hot", u"cold;warm"};
        q->SetAnswers(answers);
        QuestionScreen(c, "dd", q, 21);
    }
    {
        auto* q = new CComponentCompleteParagraph();
        q->SetInstruction(u"Drag the words into place.");
        q->SetQuestionText(u"The **** sat on the ****.");
        const CString words[10] = {u"cat", u"mat"};
        q->SetWords(words);
        CMetaMPage* screen = QuestionScreen(c, "cp", q, 21);
        // One part of style 25 for each of the two words, side by side. They are added after
        // QuestionScreen, which creates the screen they lie on.
        Part(screen, 25, CRect(100, 420, 200, 450));
        Part(screen, 25, CRect(250, 420, 350, 450));
    }
    {
        auto* q = new CComponentMatchPairs();
        q->SetQuestionText(u"Match each animal with its sound.");
        const CString left[5] = {u"Dog", u"Cat", u"Cow"};
        const CString right[5] = {u"Bark", u"Meow", u"Moo"};
        q->SetLeftTexts(left);
        q->SetRightTexts(right);
        QuestionScreen(c, "mp", q);
    }
    {
        const std::string picture = c.OutputFolder("pictures") + "/house.png";
        // An output stream doesn't create missing folders and would fail silently, so the folder
        // is made first. The temporary stream on the next line closes at the end of its statement,
        // so the picture is complete on disk before the question is given its path.
        std::filesystem::create_directories(std::filesystem::path(picture).parent_path());
        std::ofstream(picture, std::ios::binary) << SmallPng(0x3366CC);
        auto* q = new CComponentPartIdentification();
        q->SetQuestionText(u"Click the roof and the door.");
        q->SetImageFile(CString(picture));
        q->SetTargetCount(2);
        q->SetTargetRect(1, 0, 7, 2, 0);
        q->SetTargetRect(3, 3, 5, 6, 1);
        QuestionScreen(c, "pi", q);
    }
    {
        auto* q = new CComponentLikert();
        q->SetQuestionText(u"How sure are you?");
        q->SetUseNumbers(TRUE);
        // The correct value, 7.5, lies between whole numbers, hence no snapping and one decimal.
        // With the tolerance of 0.5 the accepted answers run from 7.0 to 8.0.
        q->SetSnapToWhole(FALSE);
        q->SetDecimals(1);
        q->SetStart(0.0F);
        q->SetEnd(10.0F);
        q->SetCorrectValue(7.5F);
        q->SetTolerance(0.5F);
        q->SetStartLabel(u"Not at all");
        q->SetEndLabel(u"Completely");
        q->SetMarkers(5);
        QuestionScreen(c, "sr", q);
    }
    {
        auto* q = new CComponentFreeFormText();
        q->SetInstruction(u"Explain in your own words.");
        q->SetKeyword(0, u"light");
        q->SetKeyword(1, u"water;rain");
        q->m_nNumberToMatch = 1;
        CMetaMPage* screen = QuestionScreen(c, "ft", q);
        Part(screen, 30, CRect(760, 570, 860, 610));
    }
    // Declared outside the block because the two path screens further down refer to it.
    CMetaMPage* branch = nullptr;
    {
        auto* q = new CComponentMCBranching();
        q->SetQuestionText(u"Which path?");
        const CString options[5] = {u"The short path", u"The long path", u"", u"", u""};
        const CString keys[5] = {u"short", u"long", u"", u"", u""};
        q->SetOptionTexts(options);
        q->SetBranchTargets(keys);
        // The 22 repeats the default top part, only to reach the screen type after it.
        branch = QuestionScreen(c, "branch", q, 22, kv::pt_branching_question);
    }
    Text(c, "short path", u"The short path.");
    // Text returns nothing, so the new screen is fetched as the tail of the list. This call must
    // directly follow its Text call, or the branch would land on another screen.
    InBranch(c.doc.Screens.GetTail(), branch, 0);
    Text(c, "long path", u"The long path.");
    InBranch(c.doc.Screens.GetTail(), branch, 1);
    Text(c, "the end", u"The end of the course.");
}

namespace {
// The assessment course up to its second question.
void AssessmentQuestions(FixtureCourse& c) {
    AddNavigationButtons(c);
    QuestionSettings(c);
    c.doc.SetPercentagePassMark = TRUE;
    // With two questions, one right answer gives exactly 50 percent.
    c.doc.PercentagePassMark = 50;
    Add(c, "1", kv::pt_document, "welcome");
    Add(c, "2", kv::pt_asmt_folder, "final test");
    Add(c, "2_1", kv::pt_asmt_container, "questions");
    Questions(Add(c, "2_1_1", kv::pt_question, "q1"), ColourChoice(), 22);
    Questions(Add(c, "2_1_2", kv::pt_question, "q2"), FalseStatement(u"Ice is hot."), 22);
}
} // namespace

// The keys go on from 2_1_3 because the two questions hold 2_1_1 and 2_1_2; another question in
// AssessmentQuestions would mean renumbering here and in the builder below.
void BuildAssessmentCourse(FixtureCourse& c) {
    AssessmentQuestions(c);
    Add(c, "2_1_3", kv::pt_asmt_document, "result");
    Add(c, "2_1_4", kv::pt_asmt_document, "pass");
    Add(c, "2_1_5", kv::pt_asmt_document, "fail");
    Add(c, "3", kv::pt_document, "the end");
}

void BuildAssessmentCourseWithResultScreens(FixtureCourse& c) {
    AssessmentQuestions(c);
    // Starts at the second question, the last screen so far. Each call takes the screen before it
    // and returns its own, which keeps the order result, pass, fail.
    CMetaMPage* last = c.doc.Screens.GetTail();
    last = kv::AddResultsScreen(c.doc, u"result", u"2_1_3", last);
    last = kv::AddPassScreen(c.doc, u"pass", u"2_1_4", last);
    kv::AddFailScreen(c.doc, u"fail", u"2_1_5", last);
    Add(c, "3", kv::pt_document, "the end");
}

// Writes a colour gradient and returns the path it was given, even if saving fails; the failure is
// then recorded in the running test.
std::string Jpeg(const std::string& path, int width, int height) {
    CxImage picture(static_cast<DWORD>(width), static_cast<DWORD>(height), 24);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Red rises from 40 to at most 239 across the width and blue falls from 200 to no
            // lower than 51 down the height, so both fit a byte. At width 100, the last column has
            // red 40 + 19800 / 100 = 238.
            picture.SetPixelColor(x, y, RGB(40 + 200 * x / width, 60, 200 - 150 * y / height));
        }
    }
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    EXPECT_TRUE(picture.Save(CString::FromUtf8(path), CXIMAGE_FORMAT_JPG));
    return path;
}

// Returns the published folder, or an empty string on failure, with the reason or the tool's
// output in said. The name "resume" with mode "lms" gives resume.ksv and the folder resume-lms.
// The paths stand in single quotes on the command line and so must not contain one; the mode is
// unquoted and must be a single word.
std::string SaveAndPublish(FixtureCourse& c, const std::string& name, const std::string& mode,
                           std::string& said) {
    const std::string course = c.OutputFolder(name + ".ksv");
    {
        // Lives only for the save, so its scope ends before the tool is run.
        kv::MessageBoxRecorder boxes;
        if (!c.doc.SaveCourseFile(CString(course))) {
            said = "the course could not be saved";
            return {};
        }
    }
    const std::string out = c.OutputFolder(name + "-" + mode);
    // The tool lays text out with pango, whose font caches live as long as the process.
    const auto [code, text] = Run("ASAN_OPTIONS=detect_leaks=0 KV_PROGRAM_FOLDER='" KV_BUILT_DATA_DIR
                                  "/' '" KV_KVCOURSE "' publish '" +
                                  course + "' " + mode + " '" + out + "' 2>&1");
    // Set on success too, so a caller can show what the tool printed in either case.
    said = text;
    return code == 0 ? out : std::string();
}

// Returns the script's exit code and its output, with errors merged in. The arguments go into the
// command line as they are, so callers quote paths themselves.
std::pair<int, std::string> RunBrowserCheck(const std::string& script, const std::string& arguments) {
    return Run("node '" KV_TEST_SOURCE_DIR "/runtime/published/" + script + "' " + arguments + " 2>&1");
}
} // namespace kvtest
