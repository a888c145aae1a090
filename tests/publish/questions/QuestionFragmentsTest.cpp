// Every question kind on a question screen: its page file parses in node, holds the elements the
// question run-time looks for, and reads as its golden text.
#include "publish/questions/QuestionFixture.h"

#include "document/MetaMPage.h"
#include "publish/pages/StoryMaker.h"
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
#include "questions/quiz/FreeFormIds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {
using namespace kvtest;

// One row of the table. The name is both the trace label and the golden file's name, topPart goes
// to StandardLayout, and build runs on the page after that layout is in place.
struct Kind {
    const char* name;
    int topPart;
    std::function<void(QuestionPage&)> build;
    std::vector<std::string> elements; // what the run-time finds in the contents
};

void MultipleChoice(QuestionPage& p) {
    auto* q = p.Add(new CComponentMultipleChoice());
    q->SetQuestionText(StoredRtf({Paragraph({Plain(u"Which numbers are "), Bold(u"prime"), Plain(u"?")})}));
    const CString options[5] = {u"2", u"3", u"4", u"5", u""};
    // The flags go with the options by index: 2, 3 and 5 are right and 4 is wrong. The fifth slot
    // stays empty, so mcOption3 is the last option the table asks for.
    const BOOL correct[5] = {TRUE, TRUE, FALSE, TRUE, FALSE};
    q->SetChoices(options, correct);
}

void Branching(QuestionPage& p) {
    // The fixture makes a screen of type 3, while a branching question belongs on one of type 12,
    // so the type is changed before the question is added.
    p.screen->SetType(12);
    auto* q = p.Add(new CComponentMCBranching());
    q->SetQuestionText(u"Where do you want to go next?");
    const CString options[5] = {u"The basics", u"Advanced topics", u"A review", u"", u""};
    // Targets pair with the option texts by index, and the two unused slots are empty in both
    // arrays.
    const CString keys[5] = {u"basics", u"advanced", u"review", u"", u""};
    q->SetOptionTexts(options);
    q->SetBranchTargets(keys);
}

void TrueFalse(QuestionPage& p) {
    auto* q = p.Add(new CComponentTrueFalse());
    q->SetInstruction(u"Decide whether the statement is true.");
    q->SetStatement(u"The sky is \"green\" at noon.");
    const CString options[5] = {u"True", u"False", u"", u"", u""};
    // The second flag is the set one, which makes "False" the right answer to the statement.
    const BOOL correct[5] = {FALSE, TRUE, FALSE, FALSE, FALSE};
    q->SetChoices(options, correct);
}

void FillBlanks(QuestionPage& p) {
    auto* q = p.Add(new CComponentFillBlanks());
    q->SetInstruction(u"Fill in the blanks.");
    q->SetQuestionText(u"Paris is the capital of ****. Berlin lies in ****.");
    // The text has two **** markers and two words are given, which lead to fbBlank0 and fbBlank1.
    // The other eight entries are empty strings.
    const CString words[10] = {u"France", u"Germany;Deutschland"};
    q->SetWords(words);
}

void Dropdown(QuestionPage& p) {
    auto* q = p.Add(new CComponentDropdown());
    q->SetInstruction(u"Choose the right words.");
    q->SetQuestionText(u"Water is **** and ice is ****.");
    // Entry i belongs to the marker with the same index, and semicolons split it into the options
    // of one list. "wet;dry;hot" is why the table expects an option of its own for "dry".
    const CString answers[10] = {u"wet;dry;hot", u"cold;warm"};
    q->SetAnswers(answers);
}

void CompleteParagraph(QuestionPage& p) {
    // There is one picture of part 25 for each of the two words, and both lie inside the bottom
    // panel, which spans 210 to 550 from top to bottom.
    p.AddPart(25, CRect(100, 420, 200, 450));
    p.AddPart(25, CRect(250, 420, 350, 450));
    auto* q = p.Add(new CComponentCompleteParagraph());
    q->SetInstruction(u"Drag the words into place.");
    q->SetQuestionText(u"The **** sat on the ****.");
    const CString words[10] = {u"cat", u"mat"};
    q->SetWords(words);
}

void MatchPairs(QuestionPage& p) {
    auto* q = p.Add(new CComponentMatchPairs());
    q->SetQuestionText(u"Match each animal with its sound.");
    const CString left[5] = {u"Dog", u"Cat", u"Cow"};
    const CString right[5] = {u"Bark", u"Meow", u"Moo"};
    // Only the second pair names a picture, and its path is not meant to exist. The page must
    // still be written without a message box, which the test checks.
    const CString pictures[5] = {u"", u"/nowhere/cat.png"};
    q->SetLeftTexts(left);
    q->SetRightTexts(right);
    q->SetLeftImages(pictures);
}

void Likert(QuestionPage& p) {
    auto* q = p.Add(new CComponentLikert());
    q->SetQuestionText(u"How sure are you?");
    q->SetUseNumbers(TRUE);
    // Whole-number mode would write the values without decimals, so it is off here to let 7.5 and
    // 0.5 keep the one decimal set below.
    q->SetSnapToWhole(FALSE);
    q->SetDecimals(1);
    q->SetStart(0.0F);
    q->SetEnd(10.0F);
    q->SetCorrectValue(7.5F);
    q->SetTolerance(0.5F);
    q->SetStartLabel(u"Not at all");
    q->SetEndLabel(u"Completely");
    q->SetMarkers(5);
}

void PartIdentification(QuestionPage& p) {
    const std::string picture = p.course.OutputFolder("pictures") + "/house.png";
    // An output stream does not create folders, so the folder has to exist before the picture is
    // written.
    std::filesystem::create_directories(std::filesystem::path(picture).parent_path());
    // The stream is a temporary and closes at the end of this statement, so the picture is
    // complete on disk before the question names it. The page is expected to refer to it as
    // images/questions/house.png, with the file name kept and the folder replaced.
    std::ofstream(picture, std::ios::binary) << SmallPng(0x3366CC);
    auto* q = p.Add(new CComponentPartIdentification());
    q->SetQuestionText(u"Click the roof and the door.");
    q->SetImageFile(CString(picture));
    q->SetTargetCount(2);
    q->SetTargetRect(1, 0, 7, 2, 0);
    q->SetTargetRect(3, 3, 5, 6, 1);
    q->SetHighlightColour(RGB(0x12, 0x34, 0x56));
}

void FreeText(QuestionPage& p) {
    p.AddPart(30, CRect(760, 570, 860, 610));
    // A free-form question has an id that its scripts write out as qnum. Setting the counter
    // before the question is made keeps the golden text the same whichever tests ran earlier.
    kv::SetIdCounter('K', 'A');
    auto* q = p.Add(new CComponentFreeFormText());
    q->SetInstruction(u"Explain in your own words.");
    q->SetKeyword(0, u"light");
    q->SetKeyword(1, u"water;rain");
    // One is within the two keywords set above. A number larger than the keyword count would be
    // written as 0.
    q->m_nNumberToMatch = 1;
    q->m_bShowPrintButton = TRUE;
}

const std::vector<Kind>& Kinds() {
    // The table is built once, on the first call. Elements are matched as plain text, so the quote
    // style counts: the blanks' ids are looked for in single quotes, the other ids in double
    // quotes.
    static const std::vector<Kind> kinds = {
        {"mc.js",
         22,
         MultipleChoice,
         {"id=\"mcOption0\"", "id=\"mcOption3\"", "id=\"ksvStem\"", "id=\"ksvDone\""}},
        {"branching.js", 22, Branching, {"id=\"mcOption2\"", "id=\"ksvStem\""}},
        {"tf.js", 22, TrueFalse, {"id=\"mcOption1\"", "id=\"ksvStatement\""}},
        {"fb.js", 22, FillBlanks, {"id='fbBlank0'", "id='fbBlank1'"}},
        {"dd.js", 21, Dropdown, {"id=\"ddSelect0\"", "id=\"ddSelect1\"", "<option value='dry'>dry</option>"}},
        {"cp.js",
         21,
         CompleteParagraph,
         {"id=\"cpDrag0\"", "id=\"cpDrag1\"", "id=\"cpDrop1\"", ">mat</button>"}},
        {"mp.js",
         22,
         MatchPairs,
         {"id=\"mpOption2\"", "id=\"mpTarget2\"", "id=\"mpZoom\"", "data-name=\"3l1\""}},
        {"sr.js", 22, Likert, {"id=\"srSlider\""}},
        {"pi.js",
         22,
         PartIdentification,
         {"id=\"piTarget1\"", "id=\"piPicture\"", "images/questions/house.png"}},
        {"ft.js", 22, FreeText, {"id=\"optionFT\"", "id=\"ksvPrint\""}},
    };
    return kinds;
}

TEST(QuestionFragments, EveryKindsPageFileParsesAndMatchesItsGolden) {
    KV_REQUIRE_NODE();
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        // Each kind gets a page of its own, so that screen type, placed objects and recorded
        // message boxes do not carry over to the next.
        QuestionPage p;
        p.StandardLayout(kind.topPart);
        kind.build(p);
        const std::string file = p.PageFile();
        // PageFile gives an empty string when there is no file to read, and the checks below would
        // then say nothing useful.
        ASSERT_FALSE(file.empty());
        const PageRead read = ReadPage(p.PagePath());
        EXPECT_EQ(read.check, 0) << file;
        EXPECT_EQ(read.error, "") << file;
        // "<~" opens a template placeholder, so one left in the contents means that nothing
        // replaced it.
        EXPECT_FALSE(Has(read.contents, "<~")) << read.contents;
        for (const std::string& element : kind.elements) {
            EXPECT_TRUE(Has(read.contents, element)) << element << "\n" << read.contents;
        }
        EXPECT_TRUE(p.boxes.Texts().empty());
        // The checks above are expectations and do not stop the test, so the golden text is
        // compared, or rewritten on request, even when one of them has failed.
        ExpectGolden(file, kind.name);
    }
}
} // namespace
