// The script entries of every question kind, the slider's and the free-form question's "argues"
// members, and the branching number.
#include "publish/questions/QuestionFixture.h"

#include "document/MetaMPage.h"
#include "publish/pages/PageObjectWriters.h"
#include "publish/questions/QuestionWriters.h"
#include "questions/activities/ComponentFlashQuestion.h"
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

#include <functional>

namespace {
using namespace kvtest;

// Sets the three flags that choose the form of the mcObj.question call. True/false wins over the
// other two, and feedback per option shows up only together with radio: with check boxes it leaves
// no trace in the script.
CComponentMultipleChoice* Choice(BOOL trueFalse, BOOL radio, BOOL perOption) {
    auto* q = new CComponentMultipleChoice();
    q->SetTrueFalse(trueFalse);
    q->SetOneAnswer(radio);
    q->SetFeedbackPerOption(perOption);
    return q;
}

TEST(QuestionScripts, EachKindCreatesItsRunTimeObject) {
    struct Case {
        const char* name;
        // A factory and not a finished object, so that each question is created inside the loop,
        // after its fixture has been set up.
        std::function<CComponentBase*()> make;
        // Compared with the complete output, so a second entry or any extra text fails the case.
        std::string scripts;
    };
    const std::vector<Case> cases = {
        {"complete the paragraph", [] { return new CComponentCompleteParagraph(); },
         "\"ksvObj.cpQ = new cpObj()\""},
        {"dropdown", [] { return new CComponentDropdown(); }, "\"ksvObj.ddQ = new DDobj()\""},
        {"flash question", [] { return new CComponentFlashQuestion(); },
         "\"ksvObj.swfQ = new CustomObj('swf')\""},
        {"fill in the blanks",
         [] {
             auto* q = new CComponentFillBlanks();
             // The flag is passed on as the call's argument: [true] here, and [false] in the next
             // case, where the question keeps its default.
             q->SetCaseSensitive(TRUE);
             return q;
         },
         "\"fbObj.question([true])\""},
        {"fill in the blanks, any case", [] { return new CComponentFillBlanks(); },
         "\"fbObj.question([false])\""},
        {"match the pairs", [] { return new CComponentMatchPairs(); }, "\"mpObj.question(true)\""},
        {"true/false", [] { return new CComponentTrueFalse(); },
         "\"mcObj.question({'radio':true, 'tf':true})\""},
        {"multiple choice as true/false and radio: the true/false form wins",
         [] { return Choice(TRUE, TRUE, TRUE); }, "\"mcObj.question({'radio':true, 'tf':true})\""},
        {"multiple choice, radio with feedback per option", [] { return Choice(FALSE, TRUE, TRUE); },
         "\"mcObj.question({'radio':true, 'tf':false, 'indi':true})\""},
        {"multiple choice, radio", [] { return Choice(FALSE, TRUE, FALSE); },
         "\"mcObj.question({'radio':true})\""},
        {"multiple choice, check boxes", [] { return Choice(FALSE, FALSE, TRUE); },
         "\"mcObj.question({'radio':false})\""},
        {"part identification",
         [] {
             auto* q = new CComponentPartIdentification();
             q->SetTargetsToMatch(3);
             // RGB keeps red in the lowest byte, so this number is 0xFFB00A, while the script
             // needs red first: '#0AB0FF'. The 0A also shows that a channel below 0x10 keeps its
             // leading zero.
             q->SetHighlightColour(RGB(0x0A, 0xB0, 0xFF));
             return q;
         },
         "\"piObj.question(3, '#0AB0FF')\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestionPage p;
        CComponentBase* q = c.make();
        // Placed directly and not through Add, because the factory returns the base class and Add
        // needs a question.
        PlaceObject(p.screen, q, CRect(0, 0, 1008, 680));
        EXPECT_EQ(p.Scripts(*q), c.scripts);
    }
}

TEST(QuestionScripts, EntriesFollowTheScriptsBeforeThemAfterASeparator) {
    QuestionPage p;
    auto* q = p.Add(new CComponentDropdown());
    // The Scripts helper starts from an empty page state, so the writer is run here on a state
    // that already holds an entry. The result shows that ", " is put between the old text and the
    // new.
    kv::PageState page(p.context, p.screen);
    page.scripts = u"\"first()\"";
    kv::FindPageObjectWriter(q->GetType())->scripts(*q, page);
    EXPECT_EQ(page.scripts.ToUtf8(), "\"first()\", \"ksvObj.ddQ = new DDobj()\"");
}

TEST(QuestionScripts, BranchingNumbersCountBranchingAndReviewScreens) {
    QuestionPage p;
    // This screen has no branching question on it, yet it takes number 2, which moves the screen
    // after it to 3.
    CMetaMPage* review = p.course.Add("4", 8, FixtureCourse::List::Main, "Review");
    CMetaMPage* second = p.course.Add("5", 12, FixtureCourse::List::Main, "Second");
    p.screen->SetType(12);
    auto* first = p.Add(new CComponentMCBranching());
    auto* later = new CComponentMCBranching();
    PlaceObject(second, later, CRect(0, 0, 1008, 680));
    EXPECT_EQ(p.Scripts(*first), "\"mcObj.question({'tree':1})\"");
    // The Scripts helper is bound to the fixture's own screen, so the second screen needs a page
    // state of its own to be numbered by its place in the course.
    kv::PageState page(p.context, second);
    kv::FindPageObjectWriter(later->GetType())->scripts(*later, page);
    EXPECT_EQ(page.scripts.ToUtf8(), "\"mcObj.question({'tree':3})\"");
    EXPECT_EQ(kv::BranchingNumber(p.context, review), 2);
    // The keyword tree of database branching comes first.
    p.course.doc.DatabaseBranches.push_back(u"keyword");
    // With one database branch in the document, the same question on the same screen goes from 1
    // to 2.
    EXPECT_EQ(p.Scripts(*first), "\"mcObj.question({'tree':2})\"");
    kv::PageState none(p.context, p.screen);
    // Number 0 stands for no branching tree and adds no entry at all.
    kv::AddBranchingScript(none, 0);
    EXPECT_EQ(none.scripts.ToUtf8(), "");
}

// The closing entries that both modes share. They copy the members of "argues" to the slider
// object and call init() last, so that it starts with all the values in place.
const char* kSliderScripts =
    "\"ksvObj.sliderQ.start = o.argues.start\",\"ksvObj.sliderQ.end = o.argues.end\","
    "\"ksvObj.sliderQ.range = o.argues.range\",\"ksvObj.sliderQ.labels = o.argues.labels\","
    "\"ksvObj.sliderQ.words = o.argues.words\",\"ksvObj.sliderQ.numMarkers = o.argues.numMarkers\","
    "\"ksvObj.sliderQ.init()\"";

TEST(QuestionScripts, SliderArguesInWordsAndNumbersModes) {
    QuestionPage p;
    auto* q = p.Add(new CComponentLikert());
    q->SetUseNumbers(FALSE);
    // Semicolons separate the words. The quotes around "high" come out as \x22 in the list of
    // words, whereas those in the start label below come out as a backslash and a quote.
    q->SetWordValues(u"low;mid;\"high\"");
    // These three values are set to show that words mode ignores them: start, end and range are
    // all written as 0.
    q->SetStart(3.0F);
    q->SetEnd(9.0F);
    q->SetTolerance(1.0F);
    q->SetDecimals(2);
    q->SetSnapToWhole(FALSE);
    q->SetStartLabel(u"Say \"no\"");
    q->SetEndLabel(u"Yes");
    q->SetMarkers(3);
    q->SetShowFill(FALSE);
    EXPECT_EQ(p.Scripts(*q), std::string("\"argues\": {\n\t\"start\": 0,\n\t\"end\" : 0,\n\t\"range\" : 0,\n"
                                         "\t\"labels\" : [\"Say \\\"no\\\"\", \"Yes\"],\n"
                                         "\t\"words\" : [\"low\",\"mid\",\"\\x22high\\x22\"],\n"
                                         "\t\"numMarkers\" : 3\n},\n"
                                         "\"ksvObj.sliderQ = new srObj(true,true,true,false,false,2)\",") +
                                 kSliderScripts);

    // The same question is used again. Its words are still stored, but in numbers mode the list is
    // written empty, and the values appear with the two decimals set above: 1.5 becomes 1.50. The
    // srObj arguments are the same in both modes.
    q->SetUseNumbers(TRUE);
    q->SetStart(1.5F);
    q->SetEnd(7.25F);
    q->SetTolerance(0.5F);
    EXPECT_EQ(p.Scripts(*q),
              std::string("\"argues\": {\n\t\"start\": 1.50,\n\t\"end\" : 7.25,\n\t\"range\" : 0.50,\n"
                          "\t\"labels\" : [\"Say \\\"no\\\"\", \"Yes\"],\n\t\"words\" : [],\n"
                          "\t\"numMarkers\" : 3\n},\n"
                          "\"ksvObj.sliderQ = new srObj(true,true,true,false,false,2)\",") +
                  kSliderScripts);

    // Whole numbers: no decimals in the values, and the snap flag.
    q->SetSnapToWhole(TRUE);
    const std::string whole = p.Scripts(*q);
    EXPECT_TRUE(Has(whole, "\"start\": 2,\n\t\"end\" : 7,")) << whole;
    EXPECT_TRUE(Has(whole, "new srObj(true,true,true,false,true,2)")) << whole;
}

TEST(QuestionScripts, FreeTextArguesAndNumberToMatch) {
    struct Case {
        int match;
        int keywords;
        int num;
    };
    // The number to match is kept only from 1 up to the count of keywords. Two of two stays 2,
    // while three of two, one of none and zero of three are all written as 0.
    for (const Case c : {Case{3, 2, 0}, Case{2, 2, 2}, Case{1, 0, 0}, Case{0, 3, 0}}) {
        SCOPED_TRACE(c.match);
        QuestionPage p;
        auto* q = p.Add(new CComponentFreeFormText());
        for (int k = 0; k < c.keywords; ++k) {
            // Every second slot is filled, so that keywords have to be counted and not taken from
            // the last slot in use. With two keywords in slots 0 and 2, counting up to the last
            // slot would give 3 and let the number 3 of the first case through.
            q->SetKeyword(k * 2, u"word");
        }
        q->m_nNumberToMatch = c.match;
        q->m_bStoreResponse = TRUE;
        q->m_nMaxCharacters = 400;
        q->m_bCaseSensitive = TRUE;
        q->m_bEmailResponse = TRUE;
        // The question's id is read back from the question, so the test does not depend on where
        // the id counter stands. The email flag and the table name are not arguments of ftObj.
        // They are set on the object, so their entries have to follow the one that creates it.
        const std::string expected =
            "\"argues\": {\n\"num\": " + std::to_string(c.num) +
            ",\n\"rec\": true,\n\"lim\": 400,\n\"ev\": true,\n\"whole\": true,\n\"caseSen\": true,\n\"mem\": "
            "false,\n"
            "\"prnt\": false,\n\"qnum\": '" +
            q->GetQuestionId().ToUtf8() +
            "',\n\"eml\": true\n},\n"
            "\"o.argues.obj = document.getElementById('optionFT')\","
            "\"ksvObj.ftQ = new "
            "ftObj(o.argues.obj,o.argues.num,o.argues.rec,o.argues.lim,o.argues.ev,o.argues.whole,"
            "o.argues.caseSen,o.argues.mem,o.argues.prnt,o.argues.qnum);\","
            "\"ksvObj.ftQ.email = o.argues.eml || false\",\"ksvObj.ftQ.tableName = ksvPrefs.table2 || "
            "'Table2'\"";
        EXPECT_EQ(p.Scripts(*q), expected);
    }
}
} // namespace
