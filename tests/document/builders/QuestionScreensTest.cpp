// Question screens: the screen, its object and the panel placeholders around it.
#include "document/builders/BuilderFixture.h"

#include "document/PageTypes.h"
#include "document/builders/DocumentBuilders.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentComposeImage.h"
#include "questions/quiz/ComponentFreeFormText.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "questions/quiz/ComponentTrueFalse.h"

#include <functional>

namespace kvtest {
namespace {
using Builder = std::function<CMetaMPage*(CKestrovaDoc&, CMetaMPage*)>;

// One row of the table: the builder to call and what it must produce. The code is compared with
// the type of the question object, the screen type with the type of the screen that holds it.
struct QuestionCase {
    const char* name;
    int code;
    int screenType;
    Builder build;
};

// Two of the five slots stay empty, so the builders are also run with fewer choices than they can
// take. The word list below likewise fills two of its ten.
const kv::FiveTexts kChoices{u"A", u"B", u"C", CString(), CString()};
const kv::FiveFlags kCorrect{TRUE, FALSE, FALSE, FALSE, FALSE};
const kv::TenTexts kWords{u"cat", u"dog"};

// The order of the rows matters: other tests pick multiple choice, true/false and complete the
// paragraph by the indexes 0, 1 and 2. Add new kinds at the end. The builders take the screen to
// insert after, or null.
std::vector<QuestionCase> AllQuestionKinds() {
    return {
        {"multiple choice", kv::kMultipleChoice, kv::pt_question,
         [](CKestrovaDoc& d, CMetaMPage* a) {
             // The last argument is the true/false flag of the multiple choice builder; true/false
             // questions proper have their own builder in the next row.
             return kv::AddMultipleChoiceScreen(d, u"Q", u"1.1", a, u"Which?", kChoices, kCorrect, u"Yes",
                                                u"No", FALSE);
         }},
        {"true/false", kv::kTrueFalse, kv::pt_question,
         [](CKestrovaDoc& d, CMetaMPage* a) {
             return kv::AddTrueFalseScreen(d, u"Q", u"1.1", a, u"Sky is blue", {u"True", u"False"}, kCorrect,
                                           u"Yes", u"No", TRUE, u"Choose one");
         }},
        {"complete the paragraph", kv::kCompleteParagraph, kv::pt_question,
         [](CKestrovaDoc& d, CMetaMPage* a) {
             // Each run of four asterisks marks a gap in the paragraph; here two gaps meet the two
             // words of the list.
             return kv::AddCompleteParagraphScreen(d, u"Q", u"1.1", a, u"Fill", u"The **** sat on the ****",
                                                   kWords, u"Yes", u"No");
         }},
        {"dropdown", kv::kDropdown, kv::pt_question,
         [](CKestrovaDoc& d, CMetaMPage* a) {
             return kv::AddDropdownScreen(d, u"Q", u"1.1", a, u"Pick", u"The ****", kWords, u"Yes", u"No");
         }},
        {"fill in the blanks", kv::kFillBlanks, kv::pt_question,
         [](CKestrovaDoc& d, CMetaMPage* a) {
             return kv::AddFillBlanksScreen(d, u"Q", u"1.1", a, u"Type", u"The ****", kWords, u"Yes", u"No");
         }},
        {"match the pairs", kv::kMatchPairs, kv::pt_question,
         [](CKestrovaDoc& d, CMetaMPage* a) {
             return kv::AddMatchPairsScreen(d, u"Q", u"1.1", a, u"Match", kChoices, {}, kChoices, {}, u"Yes",
                                            u"No", TRUE);
         }},
        {"part identification", kv::kPartIdentification, kv::pt_question,
         [](CKestrovaDoc& d, CMetaMPage* a) {
             return kv::AddPartIdentificationScreen(d, u"Q", u"1.1", a, u"Find it", CString(),
                                                    {CRect(1, 2, 30, 40), CRect(5, 6, 70, 80)}, u"Yes", u"No",
                                                    2, 1, TRUE, RGB(0, 255, 0));
         }},
        {"branching", kv::kMCBranching, kv::pt_branching_question,
         [](CKestrovaDoc& d, CMetaMPage* a) {
             // The one row whose screen has a type other than pt_question, which is why the table
             // carries the screen type at all.
             return kv::AddBranchingQuestionScreen(d, u"Q", u"1.1", a, u"Where?", kChoices,
                                                   {u"2.1", u"3.1", CString(), CString(), CString()}, u"Go");
         }},
        {"Likert", kv::kLikert, kv::pt_question,
         [](CKestrovaDoc& d, CMetaMPage* a) {
             // The remaining settings keep their defaults, so the builder is run with little more
             // than a question and an end value.
             kv::LikertSettings s;
             s.Question = u"How much?";
             s.End = 10.0f;
             return kv::AddLikertScreen(d, u"Q", u"1.1", a, s);
         }},
        {"free-form text", kv::kFreeFormText, kv::pt_question,
         [](CKestrovaDoc& d, CMetaMPage* a) { return kv::AddFreeFormTextScreen(d, a, u"1.1"); }},
    };
}
} // namespace

class QuestionScreens : public BuilderTest {};

// Builds each kind into the same document, one after another, so the ids and the place in the list
// are checked with a growing list as well as an empty one.
TEST_F(QuestionScreens, EveryKindGetsItsScreenObjectAndPanelParts) {
    WriteTheme("Fixture");
    // The question bar and both buttons are switched on before the builds, because the part
    // numbers expected below belong to these settings.
    doc.ShowQBar = TRUE;
    doc.Buttons[kv::kBtnDone].Use = TRUE;
    doc.Buttons[kv::kBtnPrint].Use = TRUE;
    // Holds the kinds that deviate; a kind not listed here must have the parts 20, 22, 23 and 24.
    // The two listed gap kinds have 21 in place of 22 and five each of 25 and 26, whether or not
    // five words are used; free-form text has 30 in addition.
    const std::map<int, std::vector<int>> expected = {
        {kv::kCompleteParagraph, {20, 21, 23, 24, 25, 25, 25, 25, 25, 26, 26, 26, 26, 26}},
        {kv::kDropdown, {20, 21, 23, 24, 25, 25, 25, 25, 25, 26, 26, 26, 26, 26}},
        {kv::kFreeFormText, {20, 22, 23, 24, 30}},
    };
    for (const QuestionCase& c : AllQuestionKinds()) {
        SCOPED_TRACE(c.name);
        // Read before the build, since the builder takes this id and moves the counter on by one.
        const int id = doc.NextScreenId;
        CMetaMPage* screen = c.build(doc, nullptr);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->GetId(), id);
        EXPECT_EQ(doc.NextScreenId, id + 1);
        EXPECT_EQ(screen->GetType(), c.screenType);
        EXPECT_EQ(screen->GetIndex(), -1);
        EXPECT_EQ(screen->GetOutlineKey(), CString(u"1.1"));
        EXPECT_EQ(doc.Screens.GetTail(), screen) << "appended at the end of the main screens";
        // GetHead must not be called on an empty list, so the test stops here instead of going on
        // to the next line.
        ASSERT_FALSE(screen->Components.IsEmpty());
        CComponentBase* question = screen->Components.GetHead();
        EXPECT_EQ(question->GetType(), c.code) << "the question lies below its parts";
        EXPECT_EQ(question->GetRect(), CRect(0, 0, 1008, 680));
        const auto it = expected.find(c.code);
        EXPECT_EQ(PartNumbers(*screen),
                  it != expected.end() ? it->second : std::vector<int>({20, 22, 23, 24}));
    }
    // Checked once after the loop: none of the builds may have brought up a message.
    EXPECT_TRUE(messages.Texts().empty());
}

// A null insertion point appends and a screen given as insertion point gets the new one directly
// behind it. The three are built as first, last, middle and must be listed as first, middle, last.
TEST_F(QuestionScreens, InsertionPointAndTheFirstFreeForm) {
    CMetaMPage* first = AllQuestionKinds()[0].build(doc, nullptr);
    CMetaMPage* last = AllQuestionKinds()[1].build(doc, nullptr);
    CMetaMPage* middle = AllQuestionKinds()[2].build(doc, first);
    std::vector<CMetaMPage*> order;
    // GetNext returns the current element and moves the position on; the position becomes null
    // after the tail, which ends the loop.
    for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr;) {
        order.push_back(doc.Screens.GetNext(pos));
    }
    EXPECT_EQ(order, std::vector<CMetaMPage*>({first, middle, last}));
    // Ids follow the order of creation, not the place in the list: the middle screen was built
    // third and has the highest id.
    EXPECT_EQ(middle->GetId(), last->GetId() + 1);
}

// Runs the builder with the true/false flag off and on. The flag is stored in the question but
// changes neither the single answer nor the empty instruction.
TEST_F(QuestionScreens, MultipleChoiceIsAlwaysSingleAnswerWithNoInstruction) {
    for (BOOL trueFalse : {FALSE, TRUE}) {
        CMetaMPage* screen = kv::AddMultipleChoiceScreen(doc, u"Q", u"1", nullptr, u"Which?", kChoices,
                                                         kCorrect, u"Yes", u"No", trueFalse);
        // The cast gives null for an object of another class, and the assertion after it stops the
        // test before the pointer is used.
        auto* q = dynamic_cast<CComponentMultipleChoice*>(screen->Components.GetHead());
        ASSERT_NE(q, nullptr);
        EXPECT_TRUE(q->GetOneAnswer());
        EXPECT_EQ(q->GetTrueFalse(), trueFalse);
        EXPECT_TRUE(q->GetInstruction().IsEmpty());
        EXPECT_EQ(q->GetQuestionText(), CString(u"Which?"));
        EXPECT_EQ(q->GetCorrectFeedback(), CString(u"Yes"));
        EXPECT_EQ(q->GetQuestionFontFace(), doc.FontName[0]);
        EXPECT_EQ(q->GetQuestionFontSize(), 12);
    }
    // For contrast, the true/false builder takes an instruction; "Choose one" comes from its row
    // in the table.
    CMetaMPage* tf = AllQuestionKinds()[1].build(doc, nullptr);
    auto* t = dynamic_cast<CComponentTrueFalse*>(tf->Components.GetHead());
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->GetOneAnswer());
    EXPECT_EQ(t->GetInstruction(), CString(u"Choose one"));
}

// An empty course feedback has to arrive empty, not replaced by some default text, so the loop
// runs once with an empty text and once with a filled one.
TEST_F(QuestionScreens, FreeFormTakesTheCourseFeedbacks) {
    for (const char16_t* correct : {u"", u"Well done."}) {
        // Set before the build, because the question is filled from the document while it is being
        // created.
        doc.FeedBackCorrect = correct;
        CMetaMPage* screen = kv::AddFreeFormTextScreen(doc, nullptr, u"2");
        // The caller passes no name for this kind, so the builder supplies it.
        EXPECT_EQ(screen->GetName(), CString(u"Free form text question"));
        auto* q = dynamic_cast<CComponentFreeFormText*>(screen->Components.GetHead());
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->GetCorrectFeedback(), CString(correct));
        EXPECT_EQ(q->GetWrongFeedback(), doc.FeedBackWrong);
    }
}
} // namespace kvtest
